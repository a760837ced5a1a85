/*
 * Feeds fuzzer bytes, read as text, to the XML validator and ignores its verdict.
 */
#include "FuzzInput.h"

#include "validation/XmlChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)ValidateXML(fuzzText(data, size));
    return 0;
}
