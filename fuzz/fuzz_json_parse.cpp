#include "FuzzInput.h"

#include "json/JsonReader.h"
#include "json/SuperObject.h"

// Reading values in the extended notation, then the lookups that the thesaurus and the
// settings make on what was read, and the error text of a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    const RSOResult read = ParseJSON(text);
    if (read.Value) {
        (void)read.Value->find(u"property.files");
        (void)read.Value->find(u"system.date");
    } else {
        (void)ErrorToText(read.Error, QStringLiteral("<%Str> (%Line:%Column)"));
    }
    return 0;
}
