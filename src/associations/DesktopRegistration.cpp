/*
 * Registers the program with a freedesktop desktop for the current user, and undoes that
 * registration. Register builds the desktop entry, the shared-mime-info package and the icon
 * copies from the file-type table and writes them under DataHome, stopping at the first file that
 * fails. Only after that does it run the cache tools and make the program the default for the
 * types, writing mimeapps.list itself when xdg-mime is missing. Unregister removes the same files,
 * removes the folders they leave empty, strips our desktop file from both default lists and
 * refreshes the caches. Both collect every outcome in one RRegistrationReport instead of stopping
 * at the first error.
 */
#include "associations/DesktopRegistration.h"

#include "associations/FileTypes.h"
#include "platform/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

// Each size yields two icons, one for the application and one for documents, so icons() gives
// twelve pairs and ownFiles() gives fourteen names.
constexpr int iconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr char16_t applicationIconName[] = u"tolvane";
constexpr char16_t documentIconName[] = u"tolvane-document";
constexpr char16_t mimePackageName[] = u"tolvane.xml";
// The tools may wait on a busy disk, but never hold the window for long.
constexpr int toolTimeoutMs = 30000;

// Returns the cleaned absolute value, or the fallback when the variable is unset, empty or
// relative. cleanPath drops a trailing slash, so "/data/" becomes "/data", which keeps the
// comparison with top + '/' in removeEmptyFolders consistent.
QString folderFromEnvironment(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // The specifications ignore a relative value.
    return !value.isEmpty() && QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}

// The types come in the table's order, which fixes the order of the MimeType key, of the xdg-mime
// arguments and of the lines written to mimeapps.list.
QStringList ourMimeTypes()
{
    QStringList types;
    for (const RFileType &type : associatedFileTypes())
        types << QString::fromUtf16(type.MimeType);
    return types;
}

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Creates the parent folder before the atomic write, so a first registration works in a fresh
// DataHome; a failed mkpath reports the folder as the detail.
Result<void> writeFile(const QString &fileName, const QByteArray &bytes)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder))
        return Failure{FailureCode::CannotCreateFolder, folder};
    return writeFileAtomically(fileName, bytes);
}

// Removes `folder` and its parents while they are empty, up to `top` (kept).
void removeEmptyFolders(QString folder, const QString &top)
{
    // The prefix test stops the walk at top itself, since "top" does not start with "top/". A
    // folder that is not empty or cannot be removed also ends it. Example:
    // .../icons/hicolor/16x16/apps goes first, then 16x16, hicolor and icons, each only while it
    // is empty.
    while (folder.startsWith(top + u'/') && QDir(folder).isEmpty() && QDir().rmdir(folder))
        folder = QFileInfo(folder).absolutePath();
}

// Rewrites the lines of a mimeapps.list that name our types. `change` gets the line's section
// and its desktop files and returns the files to keep (none: the line goes). Sections other
// than those that list applications are left alone.
template <typename Change> QByteArray editDefaultList(const QByteArray &text, Change change)
{
    const QStringList types = ourMimeTypes();
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    QString section;
    QStringList kept;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        // A header line sets the section for the lines that follow it. Lines before any header
        // have an empty section and are kept unchanged.
        if (trimmed.startsWith(u'[')) {
            section = trimmed;
        } else if (const qsizetype equals = trimmed.indexOf(u'=');
                   equals > 0 &&
                   (section == u"[Default Applications]" || section == u"[Added Associations]")) {
            const QString key = trimmed.left(equals).trimmed();
            // Keys are compared after trimming, so an indented key matches too. The rewritten line
            // loses its spacing and always ends in ';'. For example, "x=a.desktop;tolvane.desktop"
            // with tolvane removed becomes "x=a.desktop;".
            if (types.contains(key)) {
                const QStringList files =
                    change(section, trimmed.mid(equals + 1).split(u';', Qt::SkipEmptyParts));
                // An empty result drops the line, and the continue skips the copy of the original.
                if (!files.isEmpty())
                    kept << key + u'=' + files.join(u';') + u';';
                continue;
            }
        }
        kept << line;
    }
    // Splitting and joining on '\n' keeps every other line byte for byte, including a final empty
    // line.
    return kept.join(u'\n').toUtf8();
}

} // namespace

RDesktopFolders RDesktopFolders::fromEnvironment()
{
    const QString home = QDir::homePath();
    return {folderFromEnvironment("XDG_DATA_HOME", home + QStringLiteral("/.local/share")),
            folderFromEnvironment("XDG_CONFIG_HOME", home + QStringLiteral("/.config"))};
}

TDesktopRegistration::TDesktopRegistration(RDesktopFolders folders, QString executable,
                                           QStringList toolPath)
    : m_folders(std::move(folders)), m_executable(std::move(executable)),
      m_toolPath(std::move(toolPath))
{
}

QString TDesktopRegistration::desktopEntryFile() const
{
    return m_folders.DataHome + QStringLiteral("/applications/") +
           QString::fromUtf16(DesktopFileName);
}

QString TDesktopRegistration::mimePackageFile() const
{
    return m_folders.DataHome + QStringLiteral("/mime/packages/") +
           QString::fromUtf16(mimePackageName);
}

std::vector<TDesktopRegistration::RIcon> TDesktopRegistration::icons() const
{
    std::vector<RIcon> result;
    for (const int size : iconSizes) {
        // For size 48, the resource :/tolvane/icons/tolvane-48.png goes to
        // DataHome/icons/hicolor/48x48/apps/tolvane.png, and the document icon goes to the
        // mimetypes folder beside it.
        const QString folder =
            m_folders.DataHome + QStringLiteral("/icons/hicolor/%1x%1/").arg(size);
        result.push_back(
            {QStringLiteral(":/tolvane/icons/%1-%2.png")
                 .arg(QString::fromUtf16(applicationIconName))
                 .arg(size),
             folder + QStringLiteral("apps/%1.png").arg(QString::fromUtf16(applicationIconName))});
        result.push_back(
            {QStringLiteral(":/tolvane/icons/%1-%2.png")
                 .arg(QString::fromUtf16(documentIconName))
                 .arg(size),
             folder +
                 QStringLiteral("mimetypes/%1.png").arg(QString::fromUtf16(documentIconName))});
    }
    return result;
}

QStringList TDesktopRegistration::ownFiles() const
{
    QStringList files{desktopEntryFile(), mimePackageFile()};
    for (const RIcon &icon : icons())
        files << icon.file;
    return files;
}

QString TDesktopRegistration::quoteExecArgument(const QString &argument)
{
    // Any one of these characters, or an empty argument, makes the whole argument quoted.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=%");
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);
    QString quoted;
    for (const QChar c : argument) {
        // Inside quotes these four are escaped with a backslash; "%" is a field code unless
        // doubled. The backslashes are then escaped once more as any string value is.
        if (needsQuotes && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            quoted += QStringLiteral("\\\\");
        if (c == u'%')
            quoted += u'%';
        // Worked example: /opt/My App/tolvane holds a space, so it becomes "/opt/My App/tolvane".
        // A backslash inside quotes becomes four backslashes, which string unescaping halves and
        // Exec unquoting halves again. A "%" becomes "%%" whether the argument is quoted or not.
        quoted += c == u'\\' ? QStringLiteral("\\\\") : QString(c);
    }
    return needsQuotes ? u'"' + quoted + u'"' : quoted;
}

QByteArray TDesktopRegistration::desktopEntry() const
{
    QString mimeTypes;
    for (const QString &type : ourMimeTypes())
        mimeTypes += type + u';';
    // All five values go through one multi-argument arg call, so a '%' inside a value, such as the
    // doubled one of a quoted Exec path, is not read as a placeholder. %f is not a numbered
    // placeholder, so it stays for the desktop to replace with the opened file.
    const QString text =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=%1\n"
                       "Comment=%2\n"
                       "Exec=%3 %f\n"
                       "Icon=%4\n"
                       "Terminal=false\n"
                       "Categories=Development;TextEditor;Utility;\n"
                       "MimeType=%5\n")
            .arg(QString::fromUtf16(ApplicationTitle), QString::fromUtf16(ApplicationDescription),
                 quoteExecArgument(m_executable), QString::fromUtf16(applicationIconName),
                 mimeTypes);
    return text.toUtf8();
}

QByteArray TDesktopRegistration::mimePackage()
{
    QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    // Each type is declared a subclass of text/plain with a glob of its extension, such as *.xc.
    // Only the description is escaped; the other values are fixed table entries.
    for (const RFileType &type : associatedFileTypes())
        text += QStringLiteral("  <mime-type type=\"%1\">\n"
                               "    <sub-class-of type=\"text/plain\"/>\n"
                               "    <comment>%2</comment>\n"
                               "    <icon name=\"%3\"/>\n"
                               "    <glob pattern=\"*%4\"/>\n"
                               "  </mime-type>\n")
                    .arg(QString::fromUtf16(type.MimeType),
                         xmlEscaped(QString::fromUtf16(type.Description)),
                         QString::fromUtf16(documentIconName), QString::fromUtf16(type.Extension));
    text += QStringLiteral("</mime-info>\n");
    return text.toUtf8();
}

void TDesktopRegistration::runTool(const QString &tool, const QStringList &arguments,
                                   RRegistrationReport &report) const
{
    // An empty toolPath searches the system PATH; otherwise only the given folders are searched. A
    // tool that is not found is listed as missing, not as failed.
    const QString program = m_toolPath.isEmpty() ? QStandardPaths::findExecutable(tool)
                                                 : QStandardPaths::findExecutable(tool, m_toolPath);
    if (program.isEmpty()) {
        report.MissingTools << tool;
        return;
    }
    QProcess process;
    // The tools get the same data and config folders the files were written to, so they update
    // those caches even when the folders differ from the user's environment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folders.DataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folders.ConfigHome);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A tool still running after the timeout is killed and reported as failed, as is one that
    // crashes or exits with a nonzero code.
    const bool done = process.waitForFinished(toolTimeoutMs);
    if (!done)
        process.kill();
    if (!done || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        report.FailedTools << tool;
}

QStringList TDesktopRegistration::defaultListFiles() const
{
    // The second is the older place, which some desktops still read and write.
    return {m_folders.ConfigHome + QStringLiteral("/mimeapps.list"),
            m_folders.DataHome + QStringLiteral("/applications/mimeapps.list")};
}

void TDesktopRegistration::writeDefaultsWithoutTool(RRegistrationReport &report) const
{
    // Only the first, newer list is written here; the older one is only edited by forgetDefaults.
    const QString fileName = defaultListFiles().constFirst();
    QFile file(fileName);
    QByteArray text;
    // A missing file starts from empty text. A file that exists but cannot be opened stops the
    // method here, so its contents are never written over.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            report.FilesDone = false;
            report.FailedFile = fileName;
            report.FailureReason = file.errorString();
            return;
        }
        text = file.readAll();
        file.close();
    }
    const QString ours = QString::fromUtf16(DesktopFileName);
    // Removes the old lines for our types from [Default Applications], whatever they named, while
    // lines in [Added Associations] stay. The fresh lines are inserted below.
    text = editDefaultList(text, [](const QString &section, const QStringList &files) {
        return section == u"[Default Applications]" ? QStringList() : files;
    });
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    // The header must match the whole untrimmed line. When it is absent it is appended, after a
    // final empty line is dropped so that no blank line comes before it.
    qsizetype section = lines.indexOf(QStringLiteral("[Default Applications]"));
    if (section < 0) {
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        lines << QStringLiteral("[Default Applications]");
        section = lines.size() - 1;
    }
    // Each type's line goes right under the header, in table order. Worked example: an empty file
    // gives the header, four type lines and an empty string, so the joined text ends in '\n'.
    for (const QString &type : ourMimeTypes())
        lines.insert(++section, type + u'=' + ours + u';');
    if (!lines.constLast().isEmpty())
        lines << QString();
    if (const Result<void> written = writeFile(fileName, lines.join(u'\n').toUtf8()); !written) {
        report.FilesDone = false;
        report.FailedFile = fileName;
        report.FailureReason = written.failure().detail;
    }
}

void TDesktopRegistration::forgetDefaults(RRegistrationReport &report) const
{
    const QString ours = QString::fromUtf16(DesktopFileName);
    // Both lists are edited, the newer place and the older one; a failure on one is recorded and
    // the other is still tried.
    for (const QString &fileName : defaultListFiles()) {
        QFile file(fileName);
        if (!file.exists())
            continue;
        if (!file.open(QIODevice::ReadOnly)) {
            report.FilesDone = false;
            report.FailedFile = fileName;
            report.FailureReason = file.errorString();
            continue;
        }
        const QByteArray text = file.readAll();
        file.close();
        // Drops our desktop file from every list of our types in both sections, and drops any line
        // left with no files.
        const QByteArray edited =
            editDefaultList(text, [&ours](const QString &, QStringList files) {
                files.removeAll(ours);
                return files;
            });
        // An unchanged list is not rewritten, so a list without our entries stays untouched.
        if (edited == text)
            continue;
        // The file already exists at this point, so no folder needs creating.
        if (const Result<void> written = writeFileAtomically(fileName, edited); !written) {
            report.FilesDone = false;
            report.FailedFile = fileName;
            report.FailureReason = written.failure().detail;
        }
    }
}

RRegistrationReport TDesktopRegistration::Register() const
{
    RRegistrationReport report;
    // After the first failure the remaining writes are skipped, so FailedFile names the first file
    // that failed.
    const auto write = [&report](const QString &fileName, const QByteArray &bytes) {
        if (!report.FilesDone)
            return;
        if (const Result<void> written = writeFile(fileName, bytes); !written) {
            report.FilesDone = false;
            report.FailedFile = fileName;
            report.FailureReason = written.failure().detail;
        }
    };
    write(desktopEntryFile(), desktopEntry());
    write(mimePackageFile(), mimePackage());
    for (const RIcon &icon : icons()) {
        QFile resource(icon.resource);
        // A resource that cannot be opened is reported like a failed write; the write call that
        // follows then does nothing, because FilesDone is false.
        if (report.FilesDone && !resource.open(QIODevice::ReadOnly)) {
            report.FilesDone = false;
            report.FailedFile = icon.resource;
            report.FailureReason = resource.errorString();
        }
        write(icon.file, resource.readAll());
    }
    // The tools only describe the files to the desktop's caches, so none of them runs unless every
    // file was written.
    if (!report.FilesDone)
        return report;

    runTool(QStringLiteral("update-mime-database"), {m_folders.DataHome + QStringLiteral("/mime")},
            report);
    runTool(QStringLiteral("update-desktop-database"),
            {m_folders.DataHome + QStringLiteral("/applications")}, report);
    // Counting the missing tools before xdg-mime runs tells whether xdg-mime itself was missing;
    // only then are the defaults written directly. An xdg-mime that ran and failed is only listed
    // in FailedTools.
    const qsizetype missingBefore = report.MissingTools.size();
    runTool(QStringLiteral("xdg-mime"),
            QStringList{QStringLiteral("default"), QString::fromUtf16(DesktopFileName)} +
                ourMimeTypes(),
            report);
    if (report.MissingTools.size() > missingBefore)
        writeDefaultsWithoutTool(report);
    return report;
}

RRegistrationReport TDesktopRegistration::Unregister() const
{
    RRegistrationReport report;
    // Every file is tried, but only the first failure is recorded; a file that is already gone
    // does not count as a failure.
    for (const QString &fileName : ownFiles()) {
        QFile file(fileName);
        if (file.exists() && !file.remove() && report.FilesDone) {
            report.FilesDone = false;
            report.FailedFile = fileName;
            report.FailureReason = file.errorString();
        }
    }
    // This runs after the files are removed, so the icon folders may now be empty.
    for (const RIcon &icon : icons())
        removeEmptyFolders(QFileInfo(icon.file).absolutePath(), m_folders.DataHome);
    forgetDefaults(report);

    const QString mimeFolder = m_folders.DataHome + QStringLiteral("/mime");
    // The tool runs only when the mime folder exists.
    if (QFileInfo(mimeFolder).isDir())
        runTool(QStringLiteral("update-mime-database"), {mimeFolder}, report);
    // Without the tool, the database would still describe our types from the files it made.
    for (const QString &type : ourMimeTypes()) {
        // For a type such as application/x-xvm-config, this is
        // DataHome/mime/application/x-xvm-config.xml.
        const QString described = mimeFolder + u'/' + type + QStringLiteral(".xml");
        if (QFile::exists(described) && !QFile::remove(described) && report.FilesDone) {
            report.FilesDone = false;
            report.FailedFile = described;
        }
    }
    const QString applications = m_folders.DataHome + QStringLiteral("/applications");
    // This runs last, after our desktop entry is gone, so the refreshed cache no longer lists it.
    if (QFileInfo(applications).isDir())
        runTool(QStringLiteral("update-desktop-database"), {applications}, report);
    return report;
}
