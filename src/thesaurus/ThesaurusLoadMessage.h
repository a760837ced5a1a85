#pragma once

#include "thesaurus/Thesaurus.h"

#include <QString>

// The error message start-up shows for a thesaurus that did not load completely, in the given
// language; empty when it did. The first matching reason wins: the file could not be read (with
// the reason the built-in file could not be written appended, if it could not), its text is not
// JSON (with the reader's position appended), or some section is missing.
[[nodiscard]] QString thesaurusLoadMessage(const ThLoadResult &result,
                                           int language = languageIndex());
