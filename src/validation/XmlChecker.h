#pragma once

#include "json/JsonReader.h"

#include <QStringView>

// Checks that a text is acceptable XML: a prolog of declarations, processing instructions,
// comments and at most one document type declaration, then one root element. Text after the
// root element is not examined. Positions follow the rules of ValidateJSON. An empty text is
// not read and passes.
[[nodiscard]] RSOError ValidateXML(QStringView text);
