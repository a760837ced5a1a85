#pragma once

#include <QDialog>

// The file on disk against the text in a panel, as the lines that differ with a few around
// them: lines only on disk marked "-", lines only in the editor "+". It only shows; the
// panel's bar decides.
class TDiskCompareDialog : public QDialog
{
    Q_OBJECT

public:
    TDiskCompareDialog(const QString &fileName, const QString &diskText, const QString &ownText,
                       QWidget *parent);
};
