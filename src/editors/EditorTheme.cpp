// The theme's colours on one panel and its edit control.
#include "editors/CaretColumnLine.h"
#include "editors/Editor.h"
#include "editors/LongLineNotice.h"
#include "editors/ThemeColors.h"
#include "editors/XCSynEditor.h"

#include <QLabel>
#include <QToolButton>

namespace {

// Sets a palette role on a widget that paints its own background.
void fillWith(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

void TEditor::applyThemeColors(int theme)
{
    m_appliedTheme = theme;
    const auto color = [theme](QStringView key) { return themeQColor(key, theme); };
    setAutoFillBackground(true);
    fillWith(this, QPalette::Window, color(u"sePanelColor"));
    fillWith(m_collapseButton, QPalette::Button, color(u"sePanelColor"));
    fillWith(m_collapseButton, QPalette::ButtonText, color(u"seHeaderFontColor"));
    setHeaderColor(color(m_active ? u"tvOpenFilesFontActiveFile" : u"seHeaderFontColor"));
    if (m_longLineNotice)
        m_longLineNotice->applyThemeColors(theme);
    if (!m_edit)
        return;

    using Sci = QsciScintilla;
    const QColor background = color(u"seMainColor");
    m_edit->SendScintilla(Sci::SCI_STYLESETBACK, Sci::STYLE_DEFAULT, background);
    // Without a colouring scheme the text is drawn in the default style only; its colours
    // then come from here. A scheme brings colours of its own for every style it uses.
    if (!m_edit->lexer()) {
        const QColor text = color(u"seActiveLineForeground");
        m_edit->SendScintilla(Sci::SCI_STYLESETFORE, Sci::STYLE_DEFAULT, text);
        for (int style = 0; style < Sci::STYLE_DEFAULT; ++style) {
            m_edit->SendScintilla(Sci::SCI_STYLESETBACK, static_cast<unsigned long>(style),
                                  background);
            m_edit->SendScintilla(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(style), text);
        }
    }
    fillWith(m_edit, QPalette::Base, background);
    // The control's scroll bars: the groove in the text's background, the handle in the frame's.
    fillWith(m_edit, QPalette::Window, background);
    fillWith(m_edit, QPalette::Button, color(u"sePanelColor"));
    m_edit->setSelectionBackgroundColor(color(u"seSelectedColorBackground"));
    m_edit->setSelectionForegroundColor(color(u"seSelectedColorForeground"));
    m_edit->setCaretLineBackgroundColor(color(u"seActiveLineBackground"));
    // The caret takes the colour of the text around it, readable on every background.
    m_edit->setCaretForegroundColor(color(u"seActiveLineForeground"));
    m_caretColumnLine->setColor(color(u"seCursorVerticalLineColor"));
    m_edit->SendScintilla(Sci::SCI_STYLESETFORE, Sci::STYLE_INDENTGUIDE,
                          color(u"seLeftSpaceIndentColor"));
    m_edit->SendScintilla(Sci::SCI_STYLESETBACK, Sci::STYLE_INDENTGUIDE, background);

    const QColor foldBar = color(u"seCodeFoldingFolderBarColor");
    const QColor foldLines = color(u"seCodeFoldingFolderBarLinesColor");
    m_edit->setFoldMarginColors(foldBar, foldBar);
    // The fold marks are not markers the control handed out, so its colour setters skip them.
    for (unsigned long marker = Sci::SC_MARKNUM_FOLDEREND; marker <= Sci::SC_MARKNUM_FOLDEROPEN;
         ++marker) {
        m_edit->SendScintilla(Sci::SCI_MARKERSETFORE, marker, foldBar);
        m_edit->SendScintilla(Sci::SCI_MARKERSETBACK, marker, foldLines);
    }

    m_edit->setMarginsBackgroundColor(color(u"seGutterColor"));
    m_edit->setMarginsForegroundColor(color(u"seGutterFontColor"));
    m_edit->setMarginBackgroundColor(ModifiedLineMargin, color(u"seGutterLineNormalColor"));
    m_edit->setMarkerBackgroundColor(color(u"seGutterLineModifiedColor"), ModifiedLineMarker);
    m_edit->setMarginBackgroundColor(GutterBorderMargin, color(u"seGutterBorderColor"));
    m_edit->viewport()->update();
}
