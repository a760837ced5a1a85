#pragma once

#include "settings/Options.h"
#include "settings/SettingsTarget.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// The font dialog: a screen font and one of the fixed sizes, and for the gutter a style. It is
// told its target when made; while it is open every choice is offered for preview (none for
// the drop-down lists), and what it returns is the choice, which the caller stores.
class TFFont : public QDialog
{
    Q_OBJECT

public:
    TFFont(TFontTarget target, const TFontOption &font, const TFontStyle &style,
           QWidget *parent = nullptr);

    [[nodiscard]] TFontTarget target() const { return m_target; }
    // The selected name and size text; empty parts where nothing is selected.
    [[nodiscard]] TFontOption chosenFont() const;
    [[nodiscard]] TFontStyle chosenStyle() const;
    // OK needs both a font and a size.
    [[nodiscard]] bool canAccept() const;

    [[nodiscard]] QListWidget *fontList() const { return m_fonts; }
    [[nodiscard]] QComboBox *sizeList() const { return m_sizes; }
    [[nodiscard]] QCheckBox *boldBox() const { return m_bold; }
    [[nodiscard]] QCheckBox *italicBox() const { return m_italic; }
    [[nodiscard]] QCheckBox *underlineBox() const { return m_underline; }
    [[nodiscard]] QPushButton *okButton() const { return m_ok; }
    [[nodiscard]] QPushButton *cancelButton() const { return m_cancel; }

signals:
    // The user changed the font, the size or a style box.
    void previewRequested(const TFontOption &font, const TFontStyle &style);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void choiceChanged();

    TFontTarget m_target;
    QLabel *m_faceLabel;
    QListWidget *m_fonts;
    QLabel *m_sizeLabel;
    QComboBox *m_sizes;
    QGroupBox *m_styleGroup;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
