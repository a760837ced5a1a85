#pragma once

#include <QString>
#include <QUrl>

class QWidget;
class TMainActions;
class TMessageBoxes;

// The Help menu: the mod's web pages and the About box.
class THelpCommands
{
public:
    THelpCommands(QWidget &window, TMainActions &actions, TMessageBoxes &boxes);

    // The page a link command opens in an interface language; empty for another id.
    [[nodiscard]] static QUrl pageOf(const QString &id, int language);
    // What the About box says in the current language.
    [[nodiscard]] static QString aboutText();

private:
    QWidget &m_window;
    TMessageBoxes &m_boxes;
};
