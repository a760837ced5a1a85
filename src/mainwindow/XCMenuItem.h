#pragma once

#include <QAction>

// A menu entry made at run time; a thesaurus entry names its block (-1 for the show-all list)
// and its item there.
class TXCMenuItem : public QAction
{
    Q_OBJECT

public:
    using QAction::QAction;
    ~TXCMenuItem() override;

    int BlockIndex = -1;
    int ItemIndex = -1;
};
