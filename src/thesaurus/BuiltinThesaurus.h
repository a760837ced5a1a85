#pragma once

#include <QByteArray>
#include <QString>

// The thesaurus that ships inside the program, byte for byte as it is written out.
[[nodiscard]] QByteArray builtinThesaurus();

// UTF-8 bytes of a thesaurus as text, without the byte-order mark the reader does not expect.
[[nodiscard]] QString thesaurusText(const QByteArray &bytes);
