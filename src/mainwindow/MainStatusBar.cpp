#include "mainwindow/MainStatusBar.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "settings/Language.h"
#include "settings/ValidationText.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

// A panel asks for its width but gives way when the window is narrower than all panels.
class TStatusPanel final : public QLabel
{
public:
    TStatusPanel(int width, QWidget *parent) : QLabel(parent), m_width(width) {}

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
    static constexpr int widths[PanelCount] = {100, 60, 100, 100, 140, 100, 160, 50};
    static constexpr Qt::Alignment alignments[PanelCount] = {
        Qt::AlignLeft,    Qt::AlignHCenter, Qt::AlignLeft,    Qt::AlignHCenter,
        Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft};
    for (int i = 0; i < PanelCount; ++i) {
        m_panels[size_t(i)] = new TStatusPanel(widths[i], this);
        m_panels[size_t(i)]->setObjectName(QStringLiteral("SBarPanel%1").arg(i));
        m_panels[size_t(i)]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[size_t(i)]->setAlignment(alignments[i] | Qt::AlignVCenter);
        addWidget(m_panels[size_t(i)], i == MessagePanel ? 1 : 0);
    }
    // A configuration-wide count has no place among the panels of one file, and the message
    // panel's text is overwritten by every command.
    m_references = new QLabel(this);
    m_references->setObjectName(QStringLiteral("SBarReferences"));
    m_references->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_references->hide();
    addPermanentWidget(m_references);
}

void TMainStatusBar::showReferenceCounts(int broken, int nearMisses)
{
    m_brokenReferences = broken;
    m_nearMissReferences = nearMisses;
    QString text;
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
    return index >= 0 && index < PanelCount ? m_panels[size_t(index)] : nullptr;
}

QString TMainStatusBar::panelText(int index) const
{
    const QLabel *label = panel(index);
    return label ? label->text() : QString();
}

void TMainStatusBar::setPanelText(int index, const QString &text)
{
    if (QLabel *label = panel(index); label && label->text() != text)
        label->setText(text);
}

void TMainStatusBar::setConfiguration(const TXCConfig *config, const TEditors *editors)
{
    disconnect(m_activeConnection);
    m_config = config;
    clearPanels();
    if (!config || !editors)
        return;
    const auto follow = [this, editors](int index) {
        if (index < 0)
            return;
        showFile(index);
        TEditor *editor = editors->Items(index);
        followEdit(editor ? editor->Edit() : nullptr);
    };
    m_activeConnection = connect(editors, &TEditors::activeChanged, this, follow);
    follow(editors->ActiveIndex());
}

void TMainStatusBar::followEdit(TXCSynEditor *edit)
{
    disconnect(m_editConnection);
    m_edit = edit;
    if (edit)
        m_editConnection =
            connect(edit, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { showCaret(); });
    showCaret();
}

// Line and column count from 1, in characters; the selection counts the lines it touches.
void TMainStatusBar::showCaret()
{
    if (!m_edit) {
        for (int i = CaretPanel; i <= EditModePanel; ++i)
            setPanelText(i, QString());
        return;
    }
    using Sci = QsciScintillaBase;
    const auto send = [this](unsigned int message, unsigned long wParam = 0, long lParam = 0) {
        return long(m_edit->SendScintilla(message, wParam, lParam));
    };
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    const long line = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long lineStart = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long column =
        send(Sci::SCI_COUNTCHARACTERS, static_cast<unsigned long>(lineStart), caret);
    setPanelText(CaretPanel, QStringLiteral("%1:%2").arg(line + 1, 3).arg(column + 1, 3));

    QString character;
    const long lineEnd = send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    if (caret < lineEnd) {
        const long next = send(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(caret));
        QByteArray bytes(qsizetype(next - caret), '\0');
        for (long i = caret; i < next; ++i)
            bytes[qsizetype(i - caret)] =
                char(send(Sci::SCI_GETCHARAT, static_cast<unsigned long>(i)));
        const QList<uint> code = QString::fromUtf8(bytes).toUcs4();
        if (!code.isEmpty())
            character = QStringLiteral("\\x") +
                        QString::number(code.first(), 16).toUpper().rightJustified(2, u'0');
    }
    setPanelText(CharacterPanel, character);

    const long start = send(Sci::SCI_GETSELECTIONSTART);
    const long end = send(Sci::SCI_GETSELECTIONEND);
    long lines = 0;
    if (end > start)
        lines = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end)) -
                send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start)) + 1;
    const long characters = send(Sci::SCI_COUNTCHARACTERS, static_cast<unsigned long>(start), end);
    setPanelText(SelectionPanel, QStringLiteral("%1:%2").arg(lines, 3).arg(characters, 3));
    setPanelText(EditModePanel, localized(send(Sci::SCI_GETOVERTYPE) ? TextId::EditModeOverwrite
                                                                     : TextId::EditModeInsert));
}

void TMainStatusBar::showFile(int index)
{

    for (QMetaObject::Connection &connection : m_documentConnections)
        disconnect(connection);
    m_document = m_config ? m_config->documentAt(index) : nullptr;
    m_shownFile = m_document ? index : -1;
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
    showFileState();
    showEncoding();
    showCheck();
}

void TMainStatusBar::showFileState()
{
    QString state;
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
    if (check && check->Enabled && check->HasResult) {
        setPanelText(ValidationPanel, ValidationText(check->Result));
        m_shownCheck = m_shownFile;
    } else {
        setPanelText(ValidationPanel, QString());
        m_shownCheck = -1;
    }
}

void TMainStatusBar::showMessage(const QString &text)
{
    setPanelText(MessagePanel, text);
}

void TMainStatusBar::showProgress(const QString &text)
{
    showMessage(text);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TMainStatusBar::retranslate()
{
    showCaret();
    showFileState();
    showCheck();
    showReferenceCounts(m_brokenReferences, m_nearMissReferences);
}

void TMainStatusBar::clearPanels()
{

    for (QMetaObject::Connection &connection : m_documentConnections)
        disconnect(connection);
    m_document = nullptr;
    m_shownFile = -1;
    m_shownCheck = -1;
    disconnect(m_editConnection);
    m_edit = nullptr;
    for (QLabel *label : m_panels)
        label->clear();
}

void TMainStatusBar::applyColors(const QColor &background, const QColor &text)
{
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
}
