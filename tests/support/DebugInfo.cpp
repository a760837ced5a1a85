/*
 * Tells whether a 64-bit ELF file has a section named .debug_line. It reads the whole file, checks
 * the ELF magic and class, finds the section-name string table and compares each section's name. A
 * file that cannot be opened, a 32-bit file, any header lying past the end of the file, or a build
 * for another system all give false.
 */
#include "support/DebugInfo.h"

#include <QFile>

#include <cstring>

#ifdef __linux__
#include <elf.h>
#endif

bool hasDebugLines(const QString &binary)
{
#ifdef __linux__
    QFile file(binary);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    Elf64_Ehdr header;
    if (bytes.size() < qsizetype(sizeof header))
        return false;
    std::memcpy(&header, bytes.constData(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return false;
    const auto sectionAt = [&](qsizetype index, Elf64_Shdr &section) {
        // Section headers lie e_shentsize bytes apart, starting at e_shoff, and each one is
        // bounds-checked against the bytes read before it is copied.
        const qsizetype at = qsizetype(header.e_shoff) + index * qsizetype(header.e_shentsize);
        if (at < 0 || at + qsizetype(sizeof section) > bytes.size())
            return false;
        std::memcpy(&section, bytes.constData() + at, sizeof section);
        return true;
    };
    Elf64_Shdr names;
    if (header.e_shstrndx == SHN_UNDEF || !sectionAt(header.e_shstrndx, names))
        return false;
    for (qsizetype i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section;
        if (!sectionAt(i, section))
            return false;
        const qsizetype at = qsizetype(names.sh_offset) + qsizetype(section.sh_name);
        if (at < 0 || at >= bytes.size())
            continue;
        if (std::strncmp(bytes.constData() + at, ".debug_line", size_t(bytes.size() - at)) == 0)
            return true;
    }
#else
    Q_UNUSED(binary);
#endif
    return false;
}
