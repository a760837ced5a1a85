/*
 * Decodes the input with fuzzText and parses it with ParseColorCode, once with each flag value.
 */
#include "FuzzInput.h"

#include "color/ColorCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    (void)ParseColorCode(text, true);
    (void)ParseColorCode(text, false);
    return 0;
}
