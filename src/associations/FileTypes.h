#pragma once

#include <QString>

#include <span>

// One file type that the program opens from the desktop.
struct RFileType
{
    const char16_t *Extension;   // with its dot
    const char16_t *ProgId;      // the type's programmatic identifier
    const char16_t *MimeType;    // the shared-mime-info type declared for it
    const char16_t *Description; // the type's comment in the file manager
};

// The four types, in the order ".xc", ".xvmconf", ".sample", ".tolvane".
[[nodiscard]] std::span<const RFileType> associatedFileTypes();

// What the registered application says about itself.
inline constexpr char16_t ApplicationTitle[] = u"Tolvane";
inline constexpr char16_t ApplicationDescription[] = u"Tolvane editor for XVM-Configs";
