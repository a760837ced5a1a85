#include "FuzzInput.h"

#include "json/JsonReader.h"

// The checker of both notations; the canonical one is a stricter walk of the same text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    (void)ValidateJSON(text, true);
    (void)ValidateJSON(text, false);
    return 0;
}
