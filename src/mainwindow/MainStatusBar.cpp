/*
 * Shows the state of the active file and its editor in eight framed panels, plus two labels on the
 * right for reference counts and a game verdict that appear only when they have text. follow()
 * ties the bar to the editor manager. Each newly active document is watched for its modified
 * state, file state, encoding and validation, and its editor for caret moves, with the old
 * connections cut first so only the current pair writes. Counts are kept as numbers so
 * retranslate() can rebuild every localized text. Clicks and context-menu requests on panels are
 * re-emitted with the panel's index.
 */
#include "mainwindow/MainStatusBar.h"

#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "mainwindow/EditorManager.h"
#include "settings/Language.h"
#include "settings/ValidationText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {

// A panel asks for its width but gives way when the window is narrower than all panels.
class TStatusPanel final : public QLabel
{
public:
    TStatusPanel(int width, QWidget *parent) : QLabel(parent), m_width(width) {}

    // Only the width is fixed; the height still follows the label's own hint.
    QSize sizeHint() const override { return {m_width, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {8, QLabel::minimumSizeHint().height()}; }

private:
    int m_width;
};

} // namespace

TMainStatusBar::TMainStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("SBar"));
    setSizeGripEnabled(true);
    // Entry i belongs to panel i; for example panel 1 asks for 60 pixels and is centred.
    static constexpr int widths[PanelCount] = {100, 60, 100, 100, 140, 100, 160, 50};
    static constexpr Qt::Alignment alignments[PanelCount] = {
        Qt::AlignLeft,    Qt::AlignHCenter, Qt::AlignLeft,    Qt::AlignHCenter,
        Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft};
    for (int i = 0; i < PanelCount; ++i) {
        m_panels[size_t(i)] = new TStatusPanel(widths[i], this);
        m_panels[size_t(i)]->setObjectName(QStringLiteral("SBarPanel%1").arg(i));
        m_panels[size_t(i)]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[size_t(i)]->setAlignment(alignments[i] | Qt::AlignVCenter);
        // Messages quote searched texts and file names, which are never markup.
        m_panels[size_t(i)]->setTextFormat(Qt::PlainText);
        // A stretch of 1 gives the message panel all leftover width, while the others keep their
        // hinted width.
        addWidget(m_panels[size_t(i)], i == MessagePanel ? 1 : 0);
        // The filter lets eventFilter turn left clicks on any panel into panelClicked.
        m_panels[size_t(i)]->installEventFilter(this);
        m_panels[size_t(i)]->setContextMenuPolicy(Qt::CustomContextMenu);
        // `i` is captured by value, so each panel reports its own index, and the point is mapped
        // from panel to screen coordinates.
        connect(m_panels[size_t(i)], &QWidget::customContextMenuRequested, this,
                [this, i](const QPoint &at) {
                    emit panelMenuRequested(i, m_panels[size_t(i)]->mapToGlobal(at));
                });
    }
    // A configuration-wide count has no place among the panels of one file, and the message
    // panel's text is overwritten by every command.
    m_references = new QLabel(this);
    m_references->setObjectName(QStringLiteral("SBarReferences"));
    m_references->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_references->hide();
    // Permanent widgets sit at the right end of the bar, after all eight panels.
    addPermanentWidget(m_references);
    m_game = new QLabel(this);
    m_game->setObjectName(QStringLiteral("SBarGame"));
    m_game->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_game->hide();
    addPermanentWidget(m_game);
}

void TMainStatusBar::showGameVerdict(int errors, int warnings, bool loads)
{
    // The counts are kept so retranslate can rebuild the text. For example, errors 3, warnings 2
    // and loads false give the drops text with 3, then ", " and the warnings text with 2.
    m_gameCounts = GameCounts{errors, warnings, loads};
    QString text = loads ? localized(TextId::StatusGameLoads)
                         : localized(TextId::StatusGameDrops).arg(errors);
    if (warnings > 0)
        text += QStringLiteral(", ") + localized(TextId::StatusGameWarnings).arg(warnings);
    m_game->setText(text);
    m_game->show();
}

void TMainStatusBar::clearGameVerdict()
{
    m_gameCounts.reset();
    m_game->clear();
    m_game->hide();
}

QString TMainStatusBar::gameVerdictText() const
{
    return m_game->text();
}

void TMainStatusBar::showReferenceCounts(int broken, int nearMisses)
{
    m_brokenReferences = broken;
    m_nearMissReferences = nearMisses;
    QString text;
    // With both counts zero the text stays empty and the label is hidden. With broken 0 and
    // nearMisses 2, the broken text still shows its 0 before the near-miss part.
    if (broken > 0 || nearMisses > 0) {
        text = localized(TextId::StatusBrokenReferences).arg(broken);
        if (nearMisses > 0)
            text +=
                QStringLiteral(", ") + localized(TextId::StatusNearMissReferences).arg(nearMisses);
    }
    m_references->setText(text);
    m_references->setVisible(!text.isEmpty());
}

QString TMainStatusBar::referenceCountsText() const
{
    return m_references->text();
}

QLabel *TMainStatusBar::panel(int index) const
{
    // An index outside 0..PanelCount-1 gives null, which panelText and setPanelText treat as
    // nothing to do.
    return index >= 0 && index < PanelCount ? m_panels[size_t(index)] : nullptr;
}

QString TMainStatusBar::panelText(int index) const
{
    const QLabel *label = panel(index);
    return label ? label->text() : QString();
}

void TMainStatusBar::setPanelText(int index, const QString &text)
{
    // Caret moves call this often with unchanged texts, so only real changes reach the label.
    if (QLabel *label = panel(index); label && label->text() != text)
        label->setText(text);
}

void TMainStatusBar::follow(EditorManager &editors)
{
    connect(&editors, &EditorManager::activeChanged, this,
            [this, &editors](FileDocument *document) {
                // A null active document leaves the panels showing their last text; only `closed`
                // clears them.
                if (!document)
                    return;
                showDocument(document);
                followPanel(editors.panel(document));
            });
    connect(&editors, &EditorManager::closed, this, &TMainStatusBar::clearPanels);
}

bool TMainStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < PanelCount; ++i) {
            if (watched == m_panels[size_t(i)]) {
                emit panelClicked(i);
                break;
            }
        }
    }
    // The base result is returned, so the release still reaches the label.
    return QStatusBar::eventFilter(watched, event);
}

void TMainStatusBar::followPanel(TEditor *panel)
{
    // The previous editor is cut off first, so its caret moves no longer write here.
    disconnect(m_panelConnection);
    m_panel = panel;
    if (panel)
        m_panelConnection = connect(panel, &TEditor::caretMoved, this, &TMainStatusBar::showCaret);
    // With no editor, empty facts are passed, and showCaret clears the four caret panels.
    showCaret(panel ? panel->caretFacts() : CaretFacts{});
}

void TMainStatusBar::showCaret(const CaretFacts &facts)
{
    if (!m_panel || !m_panel->hasEdit()) {
        // This relies on CaretPanel through EditModePanel being consecutive indices.
        for (int i = CaretPanel; i <= EditModePanel; ++i)
            setPanelText(i, QString());
        return;
    }
    setPanelText(CaretPanel, QStringLiteral("%1:%2").arg(facts.line, 3).arg(facts.column, 3));
    setPanelText(CharacterPanel, facts.character);
    setPanelText(
        SelectionPanel,
        QStringLiteral("%1:%2").arg(facts.selectedLines, 3).arg(facts.selectedCharacters, 3));
    setPanelText(EditModePanel,
                 localized(facts.overwrite ? TextId::EditModeOverwrite : TextId::EditModeInsert));
}

void TMainStatusBar::showDocument(FileDocument *document)
{
    for (QMetaObject::Connection &connection : m_documentConnections)
        disconnect(connection);
    m_document = document;
    if (m_document) {
        m_documentConnections = {
            connect(m_document, &FileDocument::modifiedChanged, this,
                    &TMainStatusBar::showFileState),
            connect(m_document, &FileDocument::stateChanged, this, &TMainStatusBar::showFileState),
            connect(m_document, &FileDocument::encodingChanged, this,
                    &TMainStatusBar::showEncoding),
            connect(m_document, &FileDocument::validationChanged, this, &TMainStatusBar::showCheck),
        };
    }
    // All three panels are refreshed at once, which also clears them when the document is null.
    showFileState();
    showEncoding();
    showCheck();
}

FileDocument *TMainStatusBar::checkShown() const
{
    // Null unless the validation panel currently shows a result of the watched document.
    return m_checkShown ? m_document.data() : nullptr;
}

void TMainStatusBar::showFileState()
{
    QString state;
    // A modified file shows as modified even when it is also missing.
    if (m_document && m_document->isModified())
        state = localized(TextId::StatusModified);
    else if (m_document && m_document->state() == FileDocument::State::Missing)
        state = localized(TextId::StatusFileNotFound);
    setPanelText(ModifiedPanel, state);
}

void TMainStatusBar::showEncoding()
{
    setPanelText(EncodingPanel, m_document ? encodingName(m_document->encoding()) : QString());
}

void TMainStatusBar::showCheck()
{
    const RValidInfo *check = m_document ? &m_document->validInfo() : nullptr;
    // A result is shown only when checking is enabled and a result exists.
    m_checkShown = check && check->Enabled && check->HasResult;
    setPanelText(ValidationPanel, m_checkShown ? ValidationText(check->Result) : QString());
}

void TMainStatusBar::showMessage(const QString &text)
{
    setPanelText(MessagePanel, text);
    // A message longer than the panel is cut at its edge; the whole of it is one hover away.
    m_panels[size_t(MessagePanel)]->setToolTip(text);
}

void TMainStatusBar::showProgress(const QString &text)
{
    showMessage(text);
    // Lets the message paint during a long operation while keys and clicks wait, so no command
    // runs meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TMainStatusBar::retranslate()
{
    showCaret(m_panel ? m_panel->caretFacts() : CaretFacts{});
    showFileState();
    showCheck();
    showReferenceCounts(m_brokenReferences, m_nearMissReferences);
    // A cleared verdict has no stored counts and stays hidden.
    if (m_gameCounts)
        showGameVerdict(m_gameCounts->errors, m_gameCounts->warnings, m_gameCounts->loads);
}

void TMainStatusBar::clearPanels()
{

    // The same teardown as showDocument and followPanel, but the reference and game labels are
    // left as they are.
    for (QMetaObject::Connection &connection : m_documentConnections)
        disconnect(connection);
    m_document = nullptr;
    m_checkShown = false;
    disconnect(m_panelConnection);
    m_panel = nullptr;
    for (QLabel *label : m_panels)
        label->clear();
}

void TMainStatusBar::applyColors(const QColor &background, const QColor &text)
{
    // Both roles are set and the background is auto-filled, because labels do not paint a
    // background of their own without it.
    const auto recolor = [&](QWidget *widget) {
        QPalette colors = widget->palette();
        colors.setColor(QPalette::Window, background);
        colors.setColor(QPalette::WindowText, text);
        widget->setPalette(colors);
        widget->setAutoFillBackground(true);
    };
    recolor(this);
    for (QLabel *label : m_panels)
        recolor(label);
    recolor(m_references);
    recolor(m_game);
}
