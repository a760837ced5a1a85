// The fonts of one panel: header, text and gutter.
#include "editors/Editor.h"
#include "editors/FontOption.h"
#include "editors/XCSynEditor.h"

#include <QLabel>

// Reads a Scintilla style back into a QFont, or returns a default QFont when there is no edit
// control. The point size is stored scaled by SC_FONT_SIZE_MULTIPLIER, so a stored 1050 with a
// multiplier of 100 gives 10.5 points.
QFont TEditor::styleFont(int style) const
{
    using Sci = QsciScintilla;
    if (!m_edit)
        return {};
    const auto number = static_cast<unsigned long>(style);
    // The name is read into a zeroed 256-byte buffer, which is then cut to the length the control
    // returns, so no trailing zeros reach the family name.
    QByteArray family(256, '\0');
    const auto length = m_edit->SendScintilla(Sci::SCI_STYLEGETFONT, number, family.data());
    family.truncate(qsizetype(length));
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(qreal(m_edit->SendScintilla(Sci::SCI_STYLEGETSIZEFRACTIONAL, number)) /
                       int(Sci::SC_FONT_SIZE_MULTIPLIER));
    font.setBold(m_edit->SendScintilla(Sci::SCI_STYLEGETBOLD, number) != 0);
    font.setItalic(m_edit->SendScintilla(Sci::SCI_STYLEGETITALIC, number) != 0);
    font.setUnderline(m_edit->SendScintilla(Sci::SCI_STYLEGETUNDERLINE, number) != 0);
    return font;
}

QFont TEditor::textFont() const
{
    return styleFont(QsciScintilla::STYLE_DEFAULT);
}

QFont TEditor::gutterFont() const
{
    return styleFont(QsciScintilla::STYLE_LINENUMBER);
}

// Every style of the control takes the text font's name and size, so that a colouring scheme
// keeps only its own bold and italic; the line numbers have the gutter's font.
void TEditor::setTextFont(const QFont &font)
{
    using Sci = QsciScintilla;
    // Calling QWidget::setFont directly skips any setFont override in the editor classes and sets
    // only the widget's own font.
    m_edit->QWidget::setFont(font);
    const QByteArray family = font.family().toUtf8();
    // Scales the size the way the control stores it: 10.5 points times a multiplier of 100 gives
    // 1050.
    const auto size = long(font.pointSizeF() * int(Sci::SC_FONT_SIZE_MULTIPLIER));
    for (unsigned long style = 0; style <= Sci::STYLE_LASTPREDEFINED; ++style) {
        // The line numbers keep the gutter's font, and the call tips keep their own style.
        if (style == Sci::STYLE_LINENUMBER || style == Sci::STYLE_CALLTIP)
            continue;
        m_edit->SendScintilla(Sci::SCI_STYLESETFONT, style, family.constData());
        m_edit->SendScintilla(Sci::SCI_STYLESETSIZEFRACTIONAL, style, size);
    }
    // Text that the font lacks (wide characters) falls back through Qt's font matching, so
    // the same font serves them.
    if (m_options.gutterNumber)
        m_gutterDigits = 0;
    // Runs after every style holds the new name and size.
    sizeGutter();
}

// Unlike the text font, the gutter's bold, italic and underline are set too, and only on the
// line-number style.
void TEditor::setGutterFont(const QFont &font)
{
    using Sci = QsciScintilla;
    constexpr unsigned long style = Sci::STYLE_LINENUMBER;
    m_edit->SendScintilla(Sci::SCI_STYLESETFONT, style, font.family().toUtf8().constData());
    m_edit->SendScintilla(Sci::SCI_STYLESETSIZEFRACTIONAL, style,
                          long(font.pointSizeF() * int(Sci::SC_FONT_SIZE_MULTIPLIER)));
    m_edit->SendScintilla(Sci::SCI_STYLESETBOLD, style, font.bold());
    m_edit->SendScintilla(Sci::SCI_STYLESETITALIC, style, font.italic());
    m_edit->SendScintilla(Sci::SCI_STYLESETUNDERLINE, style, font.underline());
    // Unlike setTextFont, this clears the digit count whether or not line numbers are shown.
    m_gutterDigits = 0;
    sizeGutter();
}

// Each font option is laid over a copy of the current font, so attributes the option does not set
// are kept. Only the gutter takes a style as well. The header is refitted after its font changes.
// Files tree and drop-down fonts are not handled here.
void TEditor::previewFont(TFontTarget target, const TFontOption &font, const TFontStyle &style)
{
    switch (target) {
    case TFontTarget::Headers: {
        QFont headerFont = m_header->font();
        takeFontOption(headerFont, font);
        m_header->setFont(headerFont);
        fitHeader();
        break;
    }
    case TFontTarget::Editors:
        if (m_edit) {
            QFont text = textFont();
            takeFontOption(text, font);
            setTextFont(text);
        }
        break;
    case TFontTarget::Gutter:
        if (m_edit) {
            QFont gutter = gutterFont();
            takeFontOption(gutter, font);
            takeFontStyle(gutter, style);
            setGutterFont(gutter);
        }
        break;
    case TFontTarget::FilesTree:
    case TFontTarget::DropDownLists:
        break;
    }
}

void TEditor::applyFontOption(TFontTarget target, const TOptions &options)
{
    // Stored first because setTextFont reads m_options.gutterNumber.
    m_options = options;
    switch (target) {
    case TFontTarget::Headers:
        // Headers and editors get an empty style, so they keep their own bold and italic.
        previewFont(target, options.headersFont, {});
        break;
    case TFontTarget::Editors:
        previewFont(target, options.editorsFont, {});
        break;
    case TFontTarget::Gutter:
        previewFont(target, options.gutterFont, options.gutterFontStyle);
        break;
    case TFontTarget::FilesTree:
    case TFontTarget::DropDownLists:
        break;
    }
}
