#pragma once

#include "syntax/SyntaxScheme.h"
#include "syntax/SyntaxTokenizer.h"

#include <Qsci/qscilexercustom.h>

#include <QFont>

#include <memory>
#include <vector>

// Colours an edit control with a syntax scheme. Only the lines the control asks for are
// coloured: each line starts from the state stored at the end of the line before it (the
// control's line state), and stores its own end state and fold level in turn, so an edit
// recolours from its line on, and only as far as the control shows.
class TSchemeLexer : public QsciLexerCustom
{
    Q_OBJECT

public:
    TSchemeLexer(const SyntaxScheme &scheme, int theme, int schemeIndex, const QFont &textFont,
                 QObject *parent);

    // The built-in scheme for (theme, scheme); null when it cannot be read.
    [[nodiscard]] static std::unique_ptr<TSchemeLexer> load(int theme, int schemeIndex,
                                                            const QFont &textFont);

    [[nodiscard]] const char *language() const override { return "XVM"; }
    [[nodiscard]] QString description(int style) const override;
    void styleText(int start, int end) override;

    [[nodiscard]] int theme() const { return m_theme; }
    [[nodiscard]] int schemeIndex() const { return m_schemeIndex; }
    [[nodiscard]] const SyntaxScheme &scheme() const { return m_scheme; }
    [[nodiscard]] const std::vector<TokenClass> &styleClasses() const { return m_classes; }
    [[nodiscard]] QFont textFont() const { return m_textFont; }
    // The panel's text font, with each rule's bold and italic.
    void setTextFont(const QFont &font);

private:
    void setLineStyles(qsizetype lineLength);

    SyntaxScheme m_scheme;
    SyntaxTokenizer m_tokenizer;
    std::vector<TokenClass> m_classes;
    int m_theme;
    int m_schemeIndex;
    QFont m_textFont;
    // Kept between calls so that colouring allocates nothing per line.
    std::vector<SyntaxRun> m_runs;
    QByteArray m_lineStyles;
};
