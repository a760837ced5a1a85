/*
 * Helpers for test folders and files. IsolatedHome points TOLVANE_HOME at its own temporary folder
 * and, when destroyed, restores the earlier value or unsets the variable. The free functions
 * locate shared test data, write and read files, and copy trees.
 */
#include "support/TestFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// m_folder is declared first, so the temporary folder exists before its path goes into the
// variable.
IsolatedHome::IsolatedHome()
    : m_previous(qgetenv("TOLVANE_HOME")), m_hadPrevious(qEnvironmentVariableIsSet("TOLVANE_HOME"))
{
    qputenv("TOLVANE_HOME", m_folder.path().toLocal8Bit());
}

IsolatedHome::~IsolatedHome()
{
    if (m_hadPrevious)
        qputenv("TOLVANE_HOME", m_previous);
    else
        qunsetenv("TOLVANE_HOME");
}

QString testDataPath(const QString &relative)
{
    return QDir::cleanPath(QStringLiteral(TOLVANE_TESTDATA_DIR) + u'/' + relative);
}

QString missingTestData(const QString &relative)
{
    const QString path = testDataPath(relative);
    if (QFileInfo::exists(path))
        return {};
    return QStringLiteral("%1 is missing: the real XVM configuration comes from the folder "
                          "../shared/testdata beside the clone (CMake's TOLVANE_TESTDATA_DIR)")
        .arg(QDir::toNativeSeparators(path));
}

QString writeFile(const QString &folder, const QString &relative, const QByteArray &bytes)
{
    const QString name = QDir::cleanPath(folder + u'/' + relative);
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    // The full name is returned even when the file cannot be opened; nothing reports that failure.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return name;
}

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray utf16(QStringView text)
{
    // Copies the string's 16-bit units as they lie in memory, two bytes each.
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

QByteArray utf16WithMark(QStringView text)
{
    return utf16Mark + utf16(text);
}

bool copyTree(const QString &from, const QString &to)
{
    const QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    bool allCopied = true;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + u'/' + source.relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        // The loop continues after a failed copy, and QFile::copy also fails when the target
        // already exists. Only files are walked, hidden ones included, so empty folders are not
        // recreated.
        allCopied = QFile::copy(file, target) && allCopied;
    }
    return allCopied;
}
