#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// What the user chose on a panel's bar about another program's change of its file.
enum class DiskBarChoice
{
    Reload,   // the file's text replaces the panel's, undoably
    KeepMine, // the panel's text stays and is what the next save writes
    Compare,  // the two texts side by side, line by line
};

// Stands above a panel's text while its document is modified and another program has changed
// the file: says so and offers the three ways out.
class TDiskChangeBar : public QFrame
{
    Q_OBJECT

public:
    explicit TDiskChangeBar(QWidget *parent);

    // The texts again, in the current language.
    void retranslate();

signals:
    void chosen(DiskBarChoice choice);

private:
    QLabel *m_text;
    QPushButton *m_reload;
    QPushButton *m_keepMine;
    QPushButton *m_compare;
};
