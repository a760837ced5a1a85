/*
 * Builds, in memory, a small PE image that fileVersionFromImage can read, and names offsets tests
 * patch to corrupt it. buildPeImage lays out the MZ stub, the PE and COFF headers, an optional
 * header of PE32+ or PE32 form, one section header, three resource directory levels and a version
 * block whose fixed information holds the four given numbers. putU16 and putU32 write
 * little-endian values over bytes already in the image, so offset plus width must lie inside it.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

// A minimal Windows PE image with one ".rsrc" section that holds only a version resource.
// The file ends exactly where the version resource ends, so any shorter prefix is truncated.
struct PeImageLayout
{
    // Offsets in the image, for tests that corrupt one field.
    static constexpr int peHeader = 0x40;
    static constexpr int sectionData = 0x200;
    // The directories and data entry fill the first 0x58 bytes of the section; the version block
    // follows.
    static constexpr int versionInfo = sectionData + 0x58;
};

inline void putU16(QByteArray &image, int offset, quint16 value)
{
    qToLittleEndian(value, image.data() + offset);
}

inline void putU32(QByteArray &image, int offset, quint32 value)
{
    qToLittleEndian(value, image.data() + offset);
}

inline QByteArray buildPeImage(quint16 major, quint16 minor, quint16 release, quint16 build,
                               bool pe32Plus = true)
{
    constexpr int resourceVa = 0x1000;
    // 40 bytes of block header (lengths, type, the 15-character key, its terminator and padding)
    // plus 52 bytes of fixed information.
    constexpr int versionInfoSize = 40 + 52;
    constexpr int sectionSize = 0x58 + versionInfoSize;
    QByteArray image(PeImageLayout::sectionData + sectionSize, '\0');

    image[0] = 'M';
    image[1] = 'Z';
    putU32(image, 0x3C, PeImageLayout::peHeader);
    const int pe = PeImageLayout::peHeader;
    image.replace(pe, 4, QByteArray("PE\0\0", 4));
    const int coff = pe + 4;
    // 16 data directories of 8 bytes after 112 or 96 bytes of fields: 240 for PE32+, 224 for PE32.
    const int optionalSize = pe32Plus ? 112 + 16 * 8 : 96 + 16 * 8;
    putU16(image, coff, pe32Plus ? 0x8664 : 0x14C);
    putU16(image, coff + 2, 1); // one section
    putU16(image, coff + 16, quint16(optionalSize));
    const int optional = coff + 20;
    putU16(image, optional, pe32Plus ? 0x20B : 0x10B);
    putU32(image, optional + (pe32Plus ? 108 : 92), 16);
    const int directories = optional + (pe32Plus ? 112 : 96);
    putU32(image, directories + 2 * 8, resourceVa);
    putU32(image, directories + 2 * 8 + 4, sectionSize);

    const int section = optional + optionalSize;
    image.replace(section, 5, ".rsrc");
    putU32(image, section + 8, sectionSize);
    putU32(image, section + 12, resourceVa);
    putU32(image, section + 16, sectionSize);
    putU32(image, section + 20, PeImageLayout::sectionData);

    // Three directory levels (type 16, name 1, language 0x409), then the data entry.
    const int rsrc = PeImageLayout::sectionData;
    const auto directory = [&](int at, quint32 id, quint32 target) {
        putU16(image, at + 14, 1);
        putU32(image, at + 16, id);
        putU32(image, at + 20, target);
    };
    // The high bit marks a subdirectory; targets are offsets from the section start.
    directory(rsrc, 16, 0x80000000u | 0x18);
    directory(rsrc + 0x18, 1, 0x80000000u | 0x30);
    directory(rsrc + 0x30, 0x409, 0x48);
    // Address 0x1058 lies 0x58 into the section, whose data starts at file offset 0x200, so it
    // maps to versionInfo.
    putU32(image, rsrc + 0x48, resourceVa + 0x58);
    putU32(image, rsrc + 0x4C, versionInfoSize);

    const int info = PeImageLayout::versionInfo;
    putU16(image, info, versionInfoSize);
    putU16(image, info + 2, 52);
    const char16_t key[] = u"VS_VERSION_INFO";
    // The key's terminator is not written; it stays zero from the zero-filled image.
    for (int i = 0; key[i]; ++i)
        putU16(image, info + 6 + 2 * i, key[i]);
    putU32(image, info + 40, 0xFEEF04BD);
    putU32(image, info + 44, 0x00010000);
    // For 1, 2, 3, 4 the two words are 0x00010002 and 0x00030004.
    putU32(image, info + 48, (quint32(major) << 16) | minor);
    putU32(image, info + 52, (quint32(release) << 16) | build);
    return image;
}
