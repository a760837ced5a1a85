#pragma once

#include "settings/Options.h"

#include <QFont>

// Takes a font option into `font`: the name when it differs (compared in any case), the size
// when it differs and is a number. True when anything changed.
bool takeFontOption(QFont &font, const TFontOption &option);

void takeFontStyle(QFont &font, const TFontStyle &style);
