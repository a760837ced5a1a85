#include "editors/Editor.h"

#include "editors/Editors.h"
#include "editors/TextCodec.h"
#include "editors/XCSynEditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSaveFile>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int initialPanelHeight = 502;
constexpr int modifiedLineMargin = 1;
constexpr int modifiedLineMarker = 0;

QsciScintilla::EolMode eolModeFor(const QString &lineBreak)
{
    if (lineBreak == QLatin1String("\n"))
        return QsciScintilla::EolUnix;
    if (lineBreak == QLatin1String("\r"))
        return QsciScintilla::EolMac;
    return QsciScintilla::EolWindows;
}

} // namespace

TEditor::TEditor(TEditors *Owner, bool Shown, const QString &HeaderText, int Index,
                 QMenu *PopupMenu, QWidget *ScrollBox, const REditorOptions &options)
    : QWidget(ScrollBox), m_owner(Owner), m_index(Index), m_header(new QLabel(this)),
      m_collapseButton(new QToolButton(this)), m_popupMenu(PopupMenu), m_options(options),
      m_shown(Shown)
{
    setObjectName(QStringLiteral("pPanel%1").arg(Index));
    resize(ScrollBox ? ScrollBox->width() : 0, initialPanelHeight);

    m_header->setObjectName(QStringLiteral("lHeader%1").arg(Index));
    m_header->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_header->setCursor(Qt::SplitVCursor);
    m_header->setTextFormat(Qt::PlainText);

    m_collapseButton->setObjectName(QStringLiteral("sbCollapse%1").arg(Index));
    m_collapseButton->setAutoRaise(true);
    m_collapseButton->setArrowType(Qt::DownArrow);
    m_collapseButton->setProperty("tag", Index);
    m_collapseButton->setFocusPolicy(Qt::NoFocus);

    applyOptions(options);
    SetHeader(HeaderText);
    setVisible(false);
}

TXCSynEditor *TEditor::Edit()
{
    ensureEdit();
    return m_edit;
}

void TEditor::ensureEdit()
{
    if (!m_edit)
        createEdit();
}

// The edit control costs far more memory than its text, so a panel makes it only when it is
// first needed: scrolled into view, focused, or used by a command. Until then the text waits
// in m_pendingText.
void TEditor::createEdit()
{
    m_edit = new TXCSynEditor(this, this);
    m_edit->setObjectName(QStringLiteral("sEdit%1").arg(m_index));
    m_edit->setProperty("tag", m_index);
    m_edit->setFrameStyle(QFrame::NoFrame);
    m_edit->setUtf8(true);
    m_edit->setCaretLineVisible(true);
    // The white theme's active-line colour, until the theme is applied to the panels.
    m_edit->setCaretLineBackgroundColor(QColor(0xF0, 0xF0, 0xF0));
    m_edit->setEdgeMode(QsciScintilla::EdgeNone);
    m_edit->setFoldMarginColors(palette().window().color(), palette().window().color());
    m_edit->SendScintilla(QsciScintilla::SCI_SETFOLDFLAGS, 16); // the collapsed line is shown
    m_edit->setTabWidth(4);
    m_edit->setMarginType(0, QsciScintilla::NumberMargin);
    m_edit->installKeyTable();
    if (m_popupMenu) {
        m_edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_edit, &QWidget::customContextMenuRequested, m_popupMenu,
                [this](const QPoint &at) { m_popupMenu->popup(m_edit->mapToGlobal(at)); });
    }
    m_edit->setMarginType(modifiedLineMargin, QsciScintilla::SymbolMargin);
    m_edit->setMarginMarkerMask(modifiedLineMargin, 1 << modifiedLineMarker);
    m_edit->markerDefine(QsciScintilla::FullRectangle, modifiedLineMarker);
    m_edit->setMarkerBackgroundColor(QColor(0x00, 0xFF, 0x00), modifiedLineMarker);
    applyEditOptions();

    m_loading = true;
    m_edit->setEolMode(eolModeFor(m_lineBreak));
    m_edit->setDocumentText(m_pendingText);
    m_pendingText.clear();
    m_loading = false;
    m_edit->setCursorPosition(0, 0);
    m_edit->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    m_edit->setModified(false);

    connect(m_edit, &QsciScintilla::textChanged, this, &TEditor::onTextChanged);
    connect(m_edit, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int, int linesAdded) {
                if (m_loading ||
                    !(type & (QsciScintilla::SC_MOD_INSERTTEXT | QsciScintilla::SC_MOD_DELETETEXT)))
                    return;
                const int first =
                    int(m_edit->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, position));
                for (int line = first; line <= first + std::max(linesAdded, 0); ++line)
                    m_edit->markerAdd(line, modifiedLineMarker);
            });
    resizeEvent(nullptr);
    m_edit->setVisible(true);
    if (m_owner)
        m_owner->editCreated(this);
}

TEditor::~TEditor() = default;

void TEditor::applyOptions(const REditorOptions &options)
{
    m_options = options;
    QFont headerFont(options.headerFontName, options.headerFontSize);
    headerFont.setBold(m_modified);
    m_header->setFont(headerFont);
    const int height = m_header->sizeHint().height();
    m_header->setFixedHeight(height);
    m_collapseButton->setFixedSize(height + 1, height);
    if (m_edit)
        applyEditOptions();
    resizeEvent(nullptr);
}

void TEditor::applyEditOptions()
{
    const REditorOptions &options = m_options;
    const QFont font(options.fontName, options.fontSize);
    m_edit->setFont(font);
    QFont gutterFont(options.fontName, options.gutterFontSize);
    gutterFont.setBold(options.gutterFontBold);
    m_edit->setMarginsFont(gutterFont);
    m_edit->setMarginLineNumbers(0, options.lineNumbers);
    m_edit->setMarginWidth(0, options.gutterVisible ? QStringLiteral("0000") : QString());
    m_edit->setMarginWidth(modifiedLineMargin,
                           options.gutterVisible && options.lineModificationMarks ? 4 : 0);
    m_edit->setFolding(options.codeFolding ? QsciScintilla::BoxedTreeFoldStyle
                                           : QsciScintilla::NoFoldStyle);
    m_edit->setWrapMode(options.wordWrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    m_edit->setWrapVisualFlags(options.wordWrapGlyph ? QsciScintilla::WrapFlagByText
                                                     : QsciScintilla::WrapFlagNone);
    m_edit->setHorizontalScrollBarPolicy(options.wordWrap ? Qt::ScrollBarAlwaysOff
                                                          : Qt::ScrollBarAsNeeded);
    m_edit->setIndentationsUseTabs(!options.tabsToSpaces);
    m_edit->setIndentationGuides(options.indentGuides);
    m_edit->setWhitespaceVisibility(options.specialCharacters ? QsciScintilla::WsVisible
                                                              : QsciScintilla::WsInvisible);
    m_edit->setEolVisibility(options.specialCharacters);
    m_edit->SendScintilla(QsciScintilla::SCI_SETVIRTUALSPACEOPTIONS,
                          options.caretPastEndOfLine ? QsciScintilla::SCVS_USERACCESSIBLE
                                                     : QsciScintilla::SCVS_NONE);
    m_edit->setCaretWidth(options.caretLine ? 1 : 2);
}

void TEditor::setHeaderColor(const QColor &color)
{
    QPalette headerPalette = m_header->palette();
    headerPalette.setColor(QPalette::WindowText, color);
    m_header->setPalette(headerPalette);
}

QString TEditor::EncodingName() const
{
    switch (m_encoding) {
    case xeANSI:
        return QStringLiteral("ANSI");
    case xeUnicode:
        return QStringLiteral("Unicode");
    case xeUTF8:
        return QStringLiteral("UTF-8");
    default:
        return QStringLiteral("Unknown");
    }
}

int TEditor::headerHeight() const
{
    return m_header->height();
}

QString TEditor::text() const
{
    return m_edit ? m_edit->documentText() : m_pendingText;
}

void TEditor::SetHeader(const QString &Text)
{
    const QString dashes(200, QLatin1Char('-'));
    m_header->setText(dashes + QLatin1Char(' ') + Text + QLatin1Char(' ') + dashes);
}

void TEditor::setCollapsedFlag(bool value)
{
    m_collapsed = value;
    m_collapseButton->setArrowType(value ? Qt::RightArrow : Qt::DownArrow);
}

void TEditor::resizeEvent(QResizeEvent *)
{
    const int headerHeight = m_header->height();
    m_header->setGeometry(0, 0, width(), headerHeight);
    m_collapseButton->move(width() - m_collapseButton->width(), 0);
    m_collapseButton->raise();
    if (m_edit)
        m_edit->setGeometry(0, headerHeight, width(), qMax(0, height() - headerHeight));
    // A collapsed panel that is made higher than its header, by a drag for instance, is open.
    if (m_collapsed && height() > headerHeight)
        setCollapsedFlag(false);
}

bool TEditor::LoadFromFile(const QString &FileName, TXCEncoding DefaultEncoding, bool AutoDetect)
{
    m_encoding = DecideEncoding(FileName, DefaultEncoding, AutoDetect);
    if (!QFileInfo::exists(FileName))
        return false;
    bool loaded = false;
    m_undecodable = false;
    QFile file(FileName);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) {
            if (const Result<QString> text = decodeText(bytes, m_encoding, &m_undecodable)) {
                m_lineBreak = firstLineBreak(text.value());
                if (m_lineBreak.isEmpty())
                    m_lineBreak = QStringLiteral("\r\n");
                if (m_edit) {
                    m_loading = true;
                    m_edit->setEolMode(eolModeFor(m_lineBreak));
                    m_edit->setDocumentText(text.value());
                    m_loading = false;
                } else {
                    m_pendingText = text.value();
                }
                loaded = true;
            }
        }
    }
    if (m_edit)
        m_edit->setCursorPosition(0, 0);
    clearUndo();
    SetModified(false);
    // Loading is a change of the text like any other; the result follows the new text.
    validateAfterChange();
    return loaded;
}

Result<void> TEditor::SaveToFile(const QString &FileName, bool AsCopy)
{
    // Bytes that did not decode show as replacement characters; writing those back would
    // destroy the original bytes, so the user has to reload in the right encoding or remove
    // them first.
    if (m_undecodable) {
        const qsizetype position = text().indexOf(QChar::ReplacementCharacter);
        if (position >= 0)
            return Failure{TextId::MsgUndecodableBytes, EncodingName(), position};
    }
    const Result<QByteArray> bytes = encodeText(text(), m_encoding);
    if (!bytes)
        return bytes.failure();
    const QString folder = QFileInfo(FileName).absolutePath();
    if (!QDir().mkpath(folder))
        return Failure{TextId::MsgCannotCreateFolder, folder};
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        return Failure{TextId::MsgSystemReason, file.errorString()};
    if (file.write(bytes.value()) != bytes.value().size() || !file.commit())
        return Failure{TextId::MsgSystemReason, file.errorString()};
    if (!AsCopy) {
        clearUndo();
        SetModified(false);
    }
    return {};
}

void TEditor::clearUndo()
{
    if (!m_edit)
        return;
    m_edit->markerDeleteAll(modifiedLineMarker);
    m_edit->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    m_edit->setModified(false);
}

void TEditor::SetModified(bool Value)
{
    if (Value == m_modified)
        return;
    m_modified = Value;
    if (!Value)
        clearUndo();
    QFont headerFont = m_header->font();
    headerFont.setBold(Value);
    m_header->setFont(headerFont);
    if (m_owner)
        m_owner->editorModifiedChanged(this);
}

void TEditor::SetActive(bool Value)
{
    if (m_owner)
        m_owner->activate(this, Value);
    else
        m_active = Value;
}

void TEditor::onTextChanged()
{
    if (m_loading)
        return;
    SetModified(m_edit->isUndoAvailable());
    validateAfterChange();
    if (m_owner)
        m_owner->editorTextChanged(this);
}

bool TEditor::ValidationFailed() const
{
    return m_validInfo.Enabled && m_validInfo.HasResult && m_validInfo.Result.Failed;
}

void TEditor::InitValidation(TXCFileKind Kind, bool OptionOn)
{
    m_fileKind = Kind;
    if (OptionOn)
        m_validInfo.Enabled = true;
}

void TEditor::SetValidation(bool Enabled)
{
    m_validInfo.Enabled = Enabled;
    if (Enabled)
        Validate();
    else
        m_validInfo.HasResult = false;
}

bool TEditor::Validate()
{
    const RValidInfo kept = m_validInfo;
    const RValidationOptions options =
        m_owner ? m_owner->validationOptions() : RValidationOptions{};
    // One conversion of the control's text per check; the checkers read it in place.
    const QString content = text();
    m_validInfo.Result = ValidateText(content, options.checkKind(m_fileKind));
    m_validInfo.Enabled = true;
    m_validInfo.HasResult = true;
    const RValidate &now = m_validInfo.Result;
    // The kind and the character take part as well: a text emptied to blanks, or a different
    // wrong character at the same place, changes the status text.
    return !kept.HasResult || kept.Result.Failed != now.Failed ||
           kept.Result.Offset != now.Offset || kept.Result.Kind != now.Kind ||
           kept.Result.Str != now.Str;
}

void TEditor::validateAfterChange()
{
    if (!m_validInfo.Enabled)
        return;
    if (Validate() && m_owner)
        m_owner->editorValidationChanged(this);
}
