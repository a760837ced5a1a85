#pragma once

#include "support/QtPrinters.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points TOLVANE_HOME at a fresh temporary folder for the life of the object.
class IsolatedHome
{
public:
    IsolatedHome();
    ~IsolatedHome();
    IsolatedHome(const IsolatedHome &) = delete;
    IsolatedHome &operator=(const IsolatedHome &) = delete;

    [[nodiscard]] QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
    bool m_hadPrevious;
};

// The real configurations shared by every developer (read only: copy before changing).
[[nodiscard]] QString testDataPath(const QString &relative);

// Writes bytes to folder/relative, creating folders on the way. Returns the full name.
QString writeFile(const QString &folder, const QString &relative, const QByteArray &bytes);

// Copies a whole folder tree; returns false when any file could not be copied.
[[nodiscard]] bool copyTree(const QString &from, const QString &to);
