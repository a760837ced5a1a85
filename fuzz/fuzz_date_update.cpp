#include "FuzzInput.h"

#include "config/DateUpdate.h"

// The setter that writes the date into the mod's boot file on save: it must find the "date"
// key outside comments and strings in any text, and change nothing else.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString text = fuzzText(data, size);
    const QString before = text;
    if (!setDateInText(text, QStringLiteral("13.12.2026")) && text != before)
        __builtin_trap(); // a text without a date key is left alone
    return 0;
}
