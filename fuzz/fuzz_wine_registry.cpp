#include "FuzzInput.h"

#include "platform/WineRegistryFile.h"

namespace {

// Asks for the values discovery asks for, and a few short names a fuzzer finds quickly, in
// every key reachable within a few levels.
void walk(const WineRegistryFile &file, const QString &key, int depth)
{
    for (const char *name : {"", "a", "InstallLocation", "DisplayName"}) {
        (void)file.value(key, QString::fromLatin1(name));
        (void)file.stringValue(key, QString::fromLatin1(name));
    }
    if (depth == 0)
        return;
    const std::optional<QStringList> subkeys = file.subkeyNames(key);
    if (!subkeys)
        return;
    for (qsizetype i = 0; i < subkeys->size() && i < 8; ++i)
        walk(file, key.isEmpty() ? subkeys->at(i) : key + u'\\' + subkeys->at(i), depth - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const WineRegistryFile file = WineRegistryFile::parse(fuzzBytes(data, size));
    walk(file, QString(), 3);
    return 0;
}
