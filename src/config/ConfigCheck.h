#pragma once

#include "config/ConfigInformation.h"
#include "document/TextCodec.h"
#include "validation/Validation.h"

#include <vector>

// Walks a configuration and checks every file as the editor's documents check them right after
// a load, without keeping any text: a UTF-8 file is checked and scanned for references in the
// bytes that were read, and never decoded unless its checker reads text (XML, INI). Returns one
// result per entry of `information`, at the same index; a missing or unreadable file, and one
// whose kind is not checked, has a result that is neither enabled nor present.
[[nodiscard]] std::vector<RValidInfo> checkConfigurationFiles(TXCConfigInformation &information,
                                                              const TextReadOptions &read,
                                                              const RValidationOptions &validation,
                                                              int sortType);

// The check of one text as read by the walk, in the bytes alone when that is all it has.
[[nodiscard]] RValidate checkReadText(const DecodedText &decoded, TXCFileKind kind);
