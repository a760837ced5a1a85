/*
 * Checks each configuration file from what the walk read, choosing the text, the UTF-8 bytes, or a
 * decode made only here.
 */
#include "config/ConfigCheck.h"

#include <QHash>

RValidate checkReadText(const DecodedText &decoded, TXCFileKind kind)
{
    const QByteArrayView utf8 = decoded.utf8();
    // Text that was decoded already, or a file with no UTF-8 bytes kept, goes to the text check.
    if (!decoded.text.isNull() || utf8.isNull())
        return ValidateText(decoded.text, utf8, kind);
    // JSON kinds are checked in the UTF-8 bytes themselves; other kinds need text, so only they
    // pay for decoding.
    if (isJsonCheckKind(kind))
        return ValidateUtf8JSON(utf8, kind);
    return ValidateText(decodeText(decoded.bytes, xeUTF8).text, kind);
}

std::vector<RValidInfo> checkConfigurationFiles(TXCConfigInformation &information,
                                                const TextReadOptions &read,
                                                const RValidationOptions &validation, int sortType)
{
    // With UTF-8 decoding off, the visitor receives UTF-8 files as bytes, for checkReadText to
    // route.
    TextReadOptions bytesOnly = read;
    bytesOnly.decodeUtf8 = false;
    information.setReadOptions(bytesOnly);
    // By name, as the documents take their texts: the walk may sort its entries afterwards.
    QHash<QString, RValidate> results;
    information.setTextVisitor(
        [&results, &validation](const TXCFileInformation &entry, const DecodedText &decoded) {
            // optionOf decides whether the kind is checked at all; checkKind gives the kind handed
            // to the checker.
            if (validation.optionOf(entry.Kind))
                results.insert(entry.FileName,
                               checkReadText(decoded, validation.checkKind(entry.Kind)));
        });
    information.BuildFileList(normalizedSortType(sortType));
    // The visitor holds references to locals, so it is cleared before they go out of scope.
    information.setTextVisitor({});

    std::vector<RValidInfo> checks(information.Items.size());
    for (size_t i = 0; i < checks.size(); ++i) {
        const TXCFileInformation &entry = information.Items[i];
        if (entry.Missing || entry.Unreadable)
            continue;
        if (const auto found = results.constFind(entry.FileName); found != results.cend()) {
            checks[i].Enabled = true;
            checks[i].HasResult = true;
            checks[i].Result = *found;
        }
    }
    return checks;
}
