/*
 * Reads the raw, undecoded input bytes with fileVersionFromImage, discarding the result.
 */
#include "FuzzInput.h"

#include "platform/FileVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)fileVersionFromImage(fuzzBytes(data, size));
    return 0;
}
