/*
 * Reads the fixed file version from the bytes of a PE image without any system loader. ImageReader
 * gives bounds-checked little-endian numbers, PeImage checks the headers, collects the section
 * table and walks the resource tree by type, name and language down to the version data, and
 * fixedFileVersion checks the VS_VERSIONINFO header there and formats its two 32-bit version
 * words. A check that fails at any step ends the walk with nothing, so a malformed image gives an
 * empty string instead of a read past its end. GetFileVersionStr supplies the bytes of a file, and
 * programVersionStr falls back to the build's own numbers.
 */
#include "platform/FileVersion.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr quint32 resourceTypeVersion = 16;
constexpr quint32 fixedInfoSignature = 0xFEEF04BD;
// A resource directory has a 16-byte header, and its 8-byte entries start right after it.
constexpr qsizetype resourceDirectorySize = 16;
constexpr qsizetype sectionHeaderSize = 40;
constexpr qsizetype fixedInfoSize = 52;

// Bounds-checked little-endian reads: every offset comes from the file and is not trusted.
class ImageReader
{
public:
    explicit ImageReader(QByteArrayView image) : m_image(image) {}

    [[nodiscard]] std::optional<quint32> u16(qint64 offset) const { return number(offset, 2); }
    [[nodiscard]] std::optional<quint32> u32(qint64 offset) const { return number(offset, 4); }
    // Written as size <= length - offset instead of offset + size <= length, so a huge size taken
    // from the file cannot overflow the sum.
    [[nodiscard]] bool has(qint64 offset, qint64 size) const
    {
        return offset >= 0 && size >= 0 && offset <= m_image.size() &&
               size <= m_image.size() - offset;
    }
    [[nodiscard]] QByteArrayView bytes(qint64 offset, qint64 size) const
    {
        return has(offset, size) ? m_image.sliced(offset, size) : QByteArrayView();
    }

private:
    // Builds the value from its highest byte down, so the bytes 0x34 0x12 give 0x1234.
    [[nodiscard]] std::optional<quint32> number(qint64 offset, int size) const
    {
        if (!has(offset, size))
            return std::nullopt;
        quint32 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | quint8(m_image[offset + i]);
        return value;
    }

    QByteArrayView m_image;
};

// One section header: where the section lies in memory and how many of its bytes are stored in the
// file, and where.
struct Section
{
    quint32 virtualAddress;
    quint32 virtualSize;
    quint32 rawSize;
    quint32 rawOffset;
};

class PeImage
{
public:
    explicit PeImage(QByteArrayView image) : m_reader(image) {}

    // File offset of the version resource's data and its size.
    [[nodiscard]] std::optional<std::pair<qint64, qint64>> versionResource()
    {
        if (!readHeaders())
            return std::nullopt;
        const std::optional<qint64> root = fileOffset(m_resourceRva);
        if (!root)
            return std::nullopt;
        // Directory offset 0 is the root itself, whose entries are keyed by resource type.
        const std::optional<quint32> typeEntry = findEntry(*root, 0, resourceTypeVersion);
        // The version is the first name under the type, in its first language.
        const std::optional<quint32> nameEntry =
            typeEntry ? firstEntry(*root, *typeEntry, true) : std::nullopt;
        const std::optional<quint32> languageEntry =
            nameEntry ? firstEntry(*root, *nameEntry, true) : std::nullopt;
        // At the language level the offset must be clear of the high bit, because it then points
        // to a data entry and not to a further directory.
        if (!languageEntry || (*languageEntry & 0x80000000u))
            return std::nullopt;
        // A data entry holds the data's RVA and then its size, so the RVA still has to be mapped
        // to a file offset.
        const qint64 dataEntry = *root + *languageEntry;
        const std::optional<quint32> dataRva = m_reader.u32(dataEntry);
        const std::optional<quint32> dataSize = m_reader.u32(dataEntry + 4);
        const std::optional<qint64> dataOffset = dataRva ? fileOffset(*dataRva) : std::nullopt;
        if (!dataOffset || !dataSize || !m_reader.has(*dataOffset, *dataSize))
            return std::nullopt;
        return std::pair<qint64, qint64>(*dataOffset, *dataSize);
    }

    [[nodiscard]] const ImageReader &reader() const { return m_reader; }

private:
    bool readHeaders()
    {
        if (m_reader.bytes(0, 2) != "MZ")
            return false;
        // The u32 at 0x3C gives the offset where the "PE\0\0" signature must stand; the COFF
        // header follows it.
        const std::optional<quint32> peOffset = m_reader.u32(0x3C);
        if (!peOffset || m_reader.bytes(*peOffset, 4) != QByteArrayView("PE\0\0", 4))
            return false;
        const qint64 coff = qint64(*peOffset) + 4;
        const std::optional<quint32> sectionCount = m_reader.u16(coff + 2);
        const std::optional<quint32> optionalSize = m_reader.u16(coff + 16);
        if (!sectionCount || !optionalSize)
            return false;
        const qint64 optional = coff + 20;
        const std::optional<quint32> magic = m_reader.u16(optional);
        if (!magic || (*magic != 0x10B && *magic != 0x20B))
            return false;
        // The optional header's magic picks one of two layouts; in the plus layout the data
        // directory count sits at 108 instead of 92, and the directories at 112 instead of 96.
        const bool plus = *magic == 0x20B;
        const std::optional<quint32> directoryCount = m_reader.u32(optional + (plus ? 108 : 92));
        const qint64 directories = optional + (plus ? 112 : 96);
        // The resource table is data directory 2; it must lie inside the optional header.
        if (!directoryCount || *directoryCount < 3 ||
            directories + 3 * 8 > optional + *optionalSize)
            return false;
        const std::optional<quint32> resourceRva = m_reader.u32(directories + 2 * 8);
        // An RVA of 0 means the image has no resources.
        if (!resourceRva || *resourceRva == 0)
            return false;
        m_resourceRva = *resourceRva;

        // The section table starts right after the optional header, at the size that header
        // declares and not at a fixed size.
        const qint64 table = optional + *optionalSize;
        for (quint32 i = 0; i < *sectionCount; ++i) {
            const qint64 header = table + qint64(i) * sectionHeaderSize;
            if (!m_reader.has(header, sectionHeaderSize))
                return false;
            // The has() check above covers all 40 bytes, so each of these reads succeeds and may
            // be dereferenced.
            m_sections.push_back({*m_reader.u32(header + 12), *m_reader.u32(header + 8),
                                  *m_reader.u32(header + 16), *m_reader.u32(header + 20)});
        }
        return true;
    }

    // Maps an RVA through the section that contains it. For example, with a section at 0x1000,
    // virtual size 0x800, raw size 0x600 and raw offset 0x400, RVA 0x1200 gives file offset 0x600.
    // RVA 0x1700 lies in that section but past its raw bytes, so it gives nothing.
    [[nodiscard]] std::optional<qint64> fileOffset(quint32 rva) const
    {
        for (const Section &section : m_sections) {
            const qint64 start = section.virtualAddress;
            const qint64 size = qMax(section.virtualSize, section.rawSize);
            if (rva < start || rva >= start + size)
                continue;
            const qint64 delta = qint64(rva) - start;
            if (delta >= section.rawSize)
                return std::nullopt; // in memory only: not in the file
            return qint64(section.rawOffset) + delta;
        }
        return std::nullopt;
    }

    // The entry of a resource directory with the given numeric id; returns its offset field.
    [[nodiscard]] std::optional<quint32> findEntry(qint64 root, qint64 directory, quint32 id) const
    {
        const qint64 at = root + directory;
        const std::optional<quint32> named = m_reader.u16(at + 12);
        const std::optional<quint32> numbered = m_reader.u16(at + 14);
        if (!named || !numbered)
            return std::nullopt;
        // Named entries come before numbered ones, so both counts are scanned together.
        for (quint32 i = 0; i < *named + *numbered; ++i) {
            const qint64 entry = at + resourceDirectorySize + qint64(i) * 8;
            const std::optional<quint32> name = m_reader.u32(entry);
            const std::optional<quint32> offset = m_reader.u32(entry + 4);
            if (!name || !offset)
                return std::nullopt;
            // A name with the high bit set refers to a string, so only entries with plain numeric
            // ids can match.
            if (!(*name & 0x80000000u) && *name == id)
                return offset;
        }
        return std::nullopt;
    }

    // The first entry of the subdirectory that `entryOffset` points to.
    [[nodiscard]] std::optional<quint32> firstEntry(qint64 root, quint32 entryOffset,
                                                    bool mustBeDirectory) const
    {
        // The high bit of an entry's offset marks a subdirectory; it is masked off to get the
        // subdirectory's offset from the root.
        if (mustBeDirectory && !(entryOffset & 0x80000000u))
            return std::nullopt;
        const qint64 at = root + (entryOffset & 0x7FFFFFFFu);
        const std::optional<quint32> named = m_reader.u16(at + 12);
        const std::optional<quint32> numbered = m_reader.u16(at + 14);
        if (!named || !numbered || *named + *numbered == 0)
            return std::nullopt;
        // The offset field of the first entry sits 4 bytes into that entry, which follows the
        // 16-byte header.
        return m_reader.u32(at + resourceDirectorySize + 4);
    }

    ImageReader m_reader;
    quint32 m_resourceRva = 0;
    std::vector<Section> m_sections;
};

QString fixedFileVersion(const ImageReader &reader, qint64 offset, qint64 size)
{
    // VS_VERSIONINFO: length, value length, type, the key "VS_VERSION_INFO" in UTF-16 with its
    // terminator, padding to four bytes, then the fixed file information.
    static const QString key = QStringLiteral("VS_VERSION_INFO");
    const std::optional<quint32> length = reader.u16(offset);
    const std::optional<quint32> valueLength = reader.u16(offset + 2);
    // Requiring length <= size keeps every later read inside the bounds-checked resource data, and
    // the value must be large enough to hold the fixed information.
    if (!length || !valueLength || *length > size || *valueLength < fixedInfoSize)
        return {};
    for (qsizetype i = 0; i <= key.size(); ++i) {
        const std::optional<quint32> unit = reader.u16(offset + 6 + 2 * i);
        if (!unit || *unit != (i < key.size() ? key[i].unicode() : 0u))
            return {};
    }
    // The 15-letter key plus its terminator takes 32 bytes after the 6-byte header, which is 38;
    // rounding up to four gives 40, so the fixed information starts at offset + 40.
    const qint64 fixed = offset + ((6 + 2 * (key.size() + 1) + 3) & ~3);
    // Since fixed + 52 <= offset + length <= offset + size, the dereferenced reads below stay
    // inside the checked data.
    if (fixed + fixedInfoSize > offset + *length || reader.u32(fixed) != fixedInfoSignature)
        return {};
    const quint32 high = *reader.u32(fixed + 8);
    const quint32 low = *reader.u32(fixed + 12);
    return QStringLiteral("%1.%2.%3.%4")
        .arg(high >> 16)
        .arg(high & 0xFFFF)
        .arg(low >> 16)
        .arg(low & 0xFFFF);
}

} // namespace

QString fileVersionFromImage(QByteArrayView image)
{
    PeImage pe(image);
    const std::optional<std::pair<qint64, qint64>> resource = pe.versionResource();
    if (!resource)
        return {};
    return fixedFileVersion(pe.reader(), resource->first, resource->second);
}

QString GetFileVersionStr(const QString &fileName)
{
    QFile file(fileName);
    // The isFile check turns away folders and other non-regular names before any open.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    // Mapping avoids reading a large executable whole; a file that cannot be mapped is read.
    if (const uchar *mapped = file.map(0, file.size()))
        return fileVersionFromImage(
            QByteArrayView(reinterpret_cast<const char *>(mapped), file.size()));
    // When mapping fails, the whole file is read into memory.
    return fileVersionFromImage(file.readAll());
}

QString programVersionStr()
{
    // Without a QCoreApplication the executable's path is not known here, so only the build
    // numbers are used.
    const QString own = QCoreApplication::instance()
                            ? GetFileVersionStr(QCoreApplication::applicationFilePath())
                            : QString();
    if (!own.isEmpty())
        return own;
    // The build number is always 0 in this fallback.
    return QStringLiteral("%1.%2.%3.0")
        .arg(TOLVANE_VERSION_MAJOR)
        .arg(TOLVANE_VERSION_MINOR)
        .arg(TOLVANE_VERSION_PATCH);
}
