/*
 * Maps the extension of a file name, compared without regard to case, to the format the file is
 * checked in and the encoding it is read with. GetFileKind and GetConfigEncoding share one list of
 * JSON-like extensions.
 */
#include "base/FileKind.h"

#include <array>

namespace {

// .ptc and .json count as JSON-like here, alongside the four associated types.
constexpr std::array jsonLikeExtensions = {u".xvmconf", u".xc",      u".sample",
                                           u".ptc",     u".tolvane", u".json"};

bool isJsonLike(QStringView extension)
{
    for (const char16_t *candidate : jsonLikeExtensions)
        if (extension.compare(QStringView(candidate), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

QString fileKindShortName(TXCFileKind kind)
{
    // Every enum value returns from the switch; the final return covers a value outside the enum.
    switch (kind) {
    case fkConfig:
    case fkJSON:
    case fkJSONExtended:
        return QStringLiteral("JSON");
    case fkXML:
        return QStringLiteral("XML");
    case fkINI:
        return QStringLiteral("INI");
    case fkOther:
        return QStringLiteral("UNK");
    case fkEmpty:
        return QStringLiteral("EMPT");
    }
    return QStringLiteral("UNK");
}

QStringView fileExtension(QStringView fileName)
{
    // Scans back from the end, and a separator found before any dot means there is no extension.
    // Examples: "a.b/c" gives empty, "x.JSON" gives ".JSON", and ".bashrc" gives the whole name.
    for (qsizetype i = fileName.size() - 1; i >= 0; --i) {
        const QChar c = fileName[i];
        if (c == u'.')
            return fileName.mid(i);
        if (c == u'/' || c == u'\\' || c == u':')
            break;
    }
    return {};
}

TXCFileKind GetFileKind(const QString &FileName)
{
    if (FileName.isEmpty())
        return fkEmpty;
    const QStringView extension = fileExtension(FileName);
    if (extension.isEmpty())
        return fkOther;
    // Every JSON-like extension gives fkConfig, so fkJSON and fkJSONExtended never come from this
    // function.
    if (isJsonLike(extension))
        return fkConfig;
    if (extension.compare(u".xml", Qt::CaseInsensitive) == 0)
        return fkXML;
    if (extension.compare(u".ini", Qt::CaseInsensitive) == 0)
        return fkINI;
    return fkOther;
}

TXCEncoding GetConfigEncoding(QStringView FileName)
{
    // An empty extension is not JSON-like, so a name without an extension gets xeDetect.
    return isJsonLike(fileExtension(FileName)) ? xeUTF8 : xeDetect;
}
