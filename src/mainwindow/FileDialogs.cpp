/*
 * Holds the open and save filters as "|"-separated description and pattern pairs, and turns them
 * into Qt name filters. It also chooses which save-filter entry and default suffix fit a file's
 * extension, and shows the desktop's dialogs through QFileDialog. desktopFileDialogs returns one
 * shared instance, and callers depend only on the TFileDialogs interface.
 */
#include "mainwindow/FileDialogs.h"

#include <QFileDialog>

const QString OpenDialogFilter = QStringLiteral(
    "Config Files (*.xvmconf, *.xc, *.sample, *.ptc, *.tolvane, *.json, *.xml, "
    "*.ini)|*.xvmconf;*.xc;*.sample;*.ptc;*.tolvane;*.json;*.xml;*.ini|XVM-Config 3.5/4.0 Files "
    "(*.xvmconf, *.xc, *.sample)|*.xvmconf;*.xc;*.sample|ProTanki Config File (*.ptc)|*.ptc|"
    "Tolvane Сonfig File (*.tolvane)|*.tolvane|JavaScript Object Notation (*.json)|*.json|"
    "eXtensible Markup Language (*.xml)|*.xml|Microsoft Initialization File (*.ini)|*.ini|All "
    "Files (*.*)|*.*");

const QString SaveDialogFilter = QStringLiteral(
    "XVM-Config 4.0 Simple File (*.xc)|*.xc|XVM-Config 3.5 Main File (*.xvmconf)|*.xvmconf|"
    "ProTanki Config File (*.ptc)|*.ptc|Tolvane Сonfig File (*.tolvane)|*.tolvane|JavaScript "
    "Object Notation (*.json)|*.json|eXtensible Markup Language (*.xml)|*.xml|Microsoft "
    "Initialization File (*.ini)|*.ini|All Files (*.*)|*.*");

// The filter is split into description and pattern pairs, and a trailing odd part is dropped. The
// description's parenthesised tail is replaced by the real patterns joined with spaces. "X (*.a,
// *.b)|*.a;*.b" becomes "X (*.a *.b)", and "All Files (*.*)|*.*" becomes "All Files (*)".
QStringList qtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // A '(' at index 0 is not stripped, so a description that starts with a parenthesis is
        // kept whole.
        if (const qsizetype open = description.lastIndexOf(u'('); open > 0)
            description = description.left(open).trimmed();
        QStringList patterns = parts[i + 1].split(u';');
        for (QString &pattern : patterns) {
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        filters << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}

// Each "|*." marker opens one entry's first pattern, and the pattern up to the next "|" is
// compared with the extension, ignoring case. In SaveDialogFilter the markers count xc=1,
// xvmconf=2 and so on up to "*.*"=8, so "JSON" returns {5, "json"} with the pattern's own case.
RSaveFilterChoice saveFilterChoice(const QString &filter, const QString &extension)
{
    if (extension.isEmpty())
        return {};
    const QString marker = QStringLiteral("|*.");
    int counted = 0;
    for (qsizetype at = filter.indexOf(marker); at >= 0; at = filter.indexOf(marker, at + 1)) {
        ++counted;
        const qsizetype start = at + marker.size();
        const qsizetype end = filter.indexOf(u'|', start);
        const QString pattern = filter.mid(start, end < 0 ? -1 : end - start);
        if (pattern.compare(extension, Qt::CaseInsensitive) == 0)
            return {counted, pattern};
    }
    // With no match, the index is the number of markers counted, which is the last entry (All
    // Files) in SaveDialogFilter. The extension itself becomes the default suffix.
    return {counted, extension};
}

namespace {

class TQtFileDialogs final : public TFileDialogs
{
public:
    QString OpenFileName(QWidget *parent, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, {}, {}, qtNameFilters(filter).join(u";;"));
    }

    QString OpenFileNameIn(QWidget *parent, const QString &filter, const QString &folder) override
    {
        return QFileDialog::getOpenFileName(parent, {}, folder, qtNameFilters(filter).join(u";;"));
    }

    QString SaveFileName(QWidget *parent, const QString &fileName, const QString &filter,
                         const RSaveFilterChoice &choice) override
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        const QStringList filters = qtNameFilters(filter);
        dialog.setNameFilters(filters);
        // An index outside 1 to the number of filters, including the 0 given for no extension,
        // leaves Qt's default filter selected.
        if (choice.index > 0 && choice.index <= filters.size())
            dialog.selectNameFilter(filters[choice.index - 1]);
        dialog.setDefaultSuffix(choice.defaultSuffix);
        // The current name is preselected, so accepting the dialog unchanged returns the file's
        // own path.
        dialog.selectFile(fileName);
        // A rejected dialog, or one that returns no file, yields an empty string, which callers
        // treat as cancelled.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().first();
    }
};

} // namespace

TFileDialogs &desktopFileDialogs()
{
    // The instance is created on the first call and shared by every caller afterwards.
    static TQtFileDialogs dialogs;
    return dialogs;
}
