/*
 * Checks the decoded input text with ValidateINI and discards the result.
 */
#include "FuzzInput.h"

#include "validation/IniChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)ValidateINI(fuzzText(data, size));
    return 0;
}
