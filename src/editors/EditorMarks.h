#pragma once

#include "textmarks/TextMarks.h"

#include <QColor>
#include <QObject>
#include <QStringList>

#include <array>
#include <optional>

class QPainter;
class QRect;
class TXCSynEditor;
struct TOptions;

// The colours a theme gives to the marks.
struct RMarkColors
{
    QColor brackets;
    QColor repeatedWords;
    std::array<QColor, TextMarks::StyleSlotCount> styles;

    [[nodiscard]] static RMarkColors fromTheme(int theme);
};

// What an edit control marks in its text: the bracket pair at the caret, the other occurrences
// of the selected text, colour bands under colour codes and the five user styles. Only the
// lines on screen are marked, through indicators of the control, and only when the control
// paints; the colour bands are drawn over the painted text.
class TEditorMarks : public QObject
{
    Q_OBJECT

public:
    // The control's indicators the marks use; later ones are drawn over earlier ones.
    enum Indicator
    {
        StyleIndicator = 20, // one per slot
        RepeatedWordsIndicator = StyleIndicator + TextMarks::StyleSlotCount,
        RepeatedWordsTextIndicator,
        BracketsIndicator,
        BracketsTextIndicator,
    };

    explicit TEditorMarks(TXCSynEditor *edit);

    [[nodiscard]] bool HighlightBrackets() const { return m_highlightBrackets; }
    void setHighlightBrackets(bool value);
    [[nodiscard]] QColor HighlightBracketsBColor() const { return m_bracketsBColor; }
    void setHighlightBracketsBColor(const QColor &color);
    [[nodiscard]] QColor HighlightBracketsFColor() const { return m_bracketsFColor; }
    void setHighlightBracketsFColor(const QColor &color);

    [[nodiscard]] bool HighlightRepeatedWords() const { return m_highlightRepeatedWords; }
    void setHighlightRepeatedWords(bool value);
    [[nodiscard]] QColor HighlightRepeatedWordsBColor() const { return m_repeatedWordsBColor; }
    void setHighlightRepeatedWordsBColor(const QColor &color);
    [[nodiscard]] QColor HighlightRepeatedWordsTColor() const { return m_repeatedWordsTColor; }
    void setHighlightRepeatedWordsTColor(const QColor &color);
    [[nodiscard]] bool HighlightRepeatedWordsCaseSensitivity() const
    {
        return m_repeatedWordsCaseSensitive;
    }
    void setHighlightRepeatedWordsCaseSensitivity(bool value);

    [[nodiscard]] bool ColorBars() const { return m_colorBars; }
    void setColorBars(bool value);
    [[nodiscard]] QStringList ColorBarsList() const { return m_colorBarsList; }
    void setColorBarsList(const QStringList &list);
    [[nodiscard]] int ColorBarsWidth() const { return m_colorBarsWidth; }
    void setColorBarsWidth(int width);

    [[nodiscard]] bool Styles() const { return m_styles; }
    void setStyles(bool value);
    [[nodiscard]] QColor StyleColor(int slot) const { return m_styleColors.at(size_t(slot)); }
    void setStyleColor(int slot, const QColor &color);
    [[nodiscard]] bool StylesCaseSensitivity() const { return m_stylesCaseSensitive; }
    void setStylesCaseSensitivity(bool value);
    // Slots count from 0.
    [[nodiscard]] QString styleText(int slot) const { return m_styleTexts.at(size_t(slot)); }
    [[nodiscard]] int styleCount() const { return m_styleCount; }
    void setStyle(int slot, const QString &text);
    void removeStyle(int slot);
    void removeAllStyles();

    // The switches from the options, and the theme's colours.
    void applyOptions(const TOptions &options);
    void setColors(const RMarkColors &colors);

    // The byte position of the bracket next to the caret.
    [[nodiscard]] std::optional<long> bracketAtCaret() const;
    // Moves the caret to the partner of the bracket at the caret, however far, and shows it.
    // False when there is no bracket or no partner.
    bool goToPairedBracket();

    // Marks the lines on screen now, when anything they depend on has changed.
    void refresh();
    // Draws the colour bands of the codes on screen; called after the control has painted.
    void paintColorBars(QPainter &painter);

private:
    struct RViewState
    {
        long firstLine = -1;
        long lastLine = -1;
        long caret = -1;
        long anchor = -1;
        long virtualSpace = 0;
        quint64 textVersion = 0;

        friend bool operator==(const RViewState &, const RViewState &) = default;
    };

    [[nodiscard]] RViewState viewState() const;
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    [[nodiscard]] QString textOf(long start, long end) const;
    [[nodiscard]] long bytePosition(long start, qsizetype units) const;
    [[nodiscard]] std::optional<long> partnerOf(long bracket, qsizetype limit) const;
    void defineIndicators();
    void defineIndicator(int indicator, int style, const QColor &color);
    void fill(int indicator, long start, long end);
    void changed();
    void markBrackets();
    void markRepeatedWords(long firstLine, long lastLine);
    void markStyles(long firstLine, long lastLine);
    void repaintBandBelow(long position);

    TXCSynEditor *m_edit;
    bool m_highlightBrackets = false;
    QColor m_bracketsBColor{0xFF, 0x8C, 0x8C};
    QColor m_bracketsFColor;
    bool m_highlightRepeatedWords = false;
    QColor m_repeatedWordsBColor{0x9B, 0xFF, 0x9B};
    QColor m_repeatedWordsTColor;
    bool m_repeatedWordsCaseSensitive = false;
    bool m_colorBars = false;
    QStringList m_colorBarsList = TextMarks::defaultColorBarsList();
    std::vector<TextMarks::RColorPattern> m_colorPatterns;
    int m_colorBarsWidth = 4;
    bool m_styles = false;
    TextMarks::TStyleTexts m_styleTexts;
    int m_styleCount = 0;
    std::array<QColor, TextMarks::StyleSlotCount> m_styleColors = {
        QColor(0x9B, 0xFF, 0xFF), QColor(0xFF, 0xCD, 0x9B), QColor(0xFF, 0xFF, 0x9B),
        QColor(0xBF, 0x8D, 0xFF), QColor(0x9B, 0xCD, 0x9B)};
    bool m_stylesCaseSensitive = false;

    // What the marks on screen were made for; they are made again when it changes.
    RViewState m_markedState;
    // Set when a property changed, so that the next paint marks anew.
    bool m_stale = true;
    bool m_marking = false;
    quint64 m_textVersion = 0;
};
