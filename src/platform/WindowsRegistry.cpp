/*
 * Reads the running Windows registry and maps the local computer's paths. Each call opens its key
 * afresh through OpenKey, which closes it at scope exit, so no handle outlives a call. readString
 * queries a value twice: once for its type and size, then into a buffer.
 */
#include "platform/WindowsRegistry.h"

#ifdef Q_OS_WIN

#include <QDir>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <iterator>
#include <vector>

namespace {

HKEY rootHandle(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::CurrentUser:
        return HKEY_CURRENT_USER;
    case RegistryRoot::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    case RegistryRoot::ClassesRoot:
        return HKEY_CLASSES_ROOT;
    }
    // Reached only for a value outside the enum.
    return HKEY_CURRENT_USER;
}

// An open key, closed when it goes out of scope.
class OpenKey
{
public:
    OpenKey(RegistryRoot root, const QString &path)
    {
        // A key that fails to open leaves a null handle, which each caller checks before using it.
        if (RegOpenKeyExW(rootHandle(root), reinterpret_cast<const wchar_t *>(path.utf16()), 0,
                          KEY_READ, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~OpenKey()
    {
        if (m_key)
            RegCloseKey(m_key);
    }
    OpenKey(const OpenKey &) = delete;
    OpenKey &operator=(const OpenKey &) = delete;

    [[nodiscard]] HKEY handle() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

} // namespace

bool WindowsRegistry::openKey(RegistryRoot root, const QString &key) const
{
    return OpenKey(root, key).handle() != nullptr;
}

std::optional<QString> WindowsRegistry::readString(RegistryRoot root, const QString &key,
                                                   const QString &name) const
{
    const OpenKey opened(root, key);
    if (!opened.handle())
        return std::nullopt;
    const auto *valueName = reinterpret_cast<const wchar_t *>(name.utf16());
    DWORD type = 0;
    DWORD size = 0;
    // The first query passes no buffer and only reports the type and the size in bytes. A value of
    // another type stops here.
    if (RegQueryValueExW(opened.handle(), valueName, nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    // The value may change between the two calls; room for one more terminator is kept.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 2, L'\0');
    // The size passed leaves out the last element, so the buffer always ends in a terminator. For
    // example, a 10-byte value gives 7 elements and a 12-byte limit.
    size = DWORD((buffer.size() - 1) * sizeof(wchar_t));
    if (RegQueryValueExW(opened.handle(), valueName, nullptr, &type,
                         reinterpret_cast<BYTE *>(buffer.data()), &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    QString text = QString::fromWCharArray(buffer.data(), qsizetype(size / sizeof(wchar_t)));
    // A stored string may carry its own terminator, or text after one, so it is cut at the first
    // null.
    const qsizetype end = text.indexOf(QChar(0));
    return end < 0 ? text : text.left(end);
}

std::optional<QStringList> WindowsRegistry::subkeyNames(RegistryRoot root, const QString &key) const
{
    const OpenKey opened(root, key);
    if (!opened.handle())
        return std::nullopt;
    QStringList names;
    wchar_t name[256]; // the longest key name Windows allows is 255 characters
    for (DWORD index = 0;; ++index) {
        DWORD length = DWORD(std::size(name));
        const LONG status = RegEnumKeyExW(opened.handle(), index, name, &length, nullptr, nullptr,
                                          nullptr, nullptr);
        // Any status but success, including the end of the list, stops the loop and keeps the
        // names read so far.
        if (status != ERROR_SUCCESS)
            break;
        names.append(QString::fromWCharArray(name, qsizetype(length)));
    }
    return names;
}

QString LocalWindowsComputer::nativePath(const QString &windowsPath) const
{
    const QString trimmed = windowsPath.trimmed();
    // Local Windows paths are already native. Only blanks are trimmed and separators turned, and a
    // blank path gives an empty one.
    return trimmed.isEmpty() ? QString() : QDir::fromNativeSeparators(trimmed);
}

QString LocalWindowsComputer::appDataFolder() const
{
    PWSTR folder = nullptr;
    QString roaming;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder)))
        roaming = QString::fromWCharArray(folder);
    // The folder string is freed whether or not the call succeeded.
    CoTaskMemFree(folder);
    return roaming.isEmpty() ? QString() : QDir::fromNativeSeparators(roaming);
}

#endif
