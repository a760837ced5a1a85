/*
 * Presents the loaded configuration's files as a two-level tree. File 0 is the single root, and
 * each other file is a child in configuration order, so a child's row is its file index minus one.
 * Every node carries its file index as internal id, which fileOf reads back. The editor manager's
 * opened and closed signals rebuild the whole model. Document, shown and active-panel signals only
 * redraw the affected node through documentChanged and fileChanged. Ticking a child's check box
 * goes through setData to the editor stack.
 */
#include "mainwindow/OpenFilesModel.h"

#include "config/ConfigInformation.h"
#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "mainwindow/EditorManager.h"
#include "settings/FailureText.h"
#include "settings/Language.h"

OpenFilesModel::OpenFilesModel(EditorManager &editors, QObject *parent)
    : QAbstractItemModel(parent), m_editors(editors)
{
    connect(&editors, &EditorManager::opened, this, &OpenFilesModel::reset);
    connect(&editors, &EditorManager::closed, this, &OpenFilesModel::reset);
    connect(&editors, &EditorManager::shownChanged, this, &OpenFilesModel::documentChanged);
    // The old active document is swapped out and redrawn along with the new one, so both nodes
    // update their ActiveRole; m_active is also reloaded on every reset.
    connect(&editors, &EditorManager::activeChanged, this, [this](FileDocument *document) {
        documentChanged(std::exchange(m_active, document));
        documentChanged(document);
    });
}

void OpenFilesModel::reset()
{
    beginResetModel();
    const TXCConfig *config = m_editors.config();
    m_active = m_editors.activeDocument();
    if (config) {
        // Each document's modified, state and validation signals redraw only that document's node
        // and leave the tree's structure as it is.
        for (const FileDocument *document : config->documents()) {
            const auto changed = [this, document] { documentChanged(document); };
            connect(document, &FileDocument::modifiedChanged, this, changed);
            connect(document, &FileDocument::stateChanged, this, changed);
            connect(document, &FileDocument::validationChanged, this, changed);
        }
        connect(config, &TXCConfig::documentRenamed, this, &OpenFilesModel::documentChanged);
    }
    endResetModel();
}

void OpenFilesModel::documentChanged(const FileDocument *document)
{
    // Without a configuration nothing is redrawn; an index the tree has no node for is dropped
    // later in fileChanged.
    if (const TXCConfig *config = m_editors.config())
        fileChanged(config->indexOf(document));
}

int OpenFilesModel::nodeCount() const
{
    const TXCConfig *config = m_editors.config();
    if (!config || config->count() == 0)
        return 0;
    // In single view only the boot file's root is shown, so a configuration of 5 files gives 1
    // node, otherwise 5; no configuration, or an empty one, gives 0.
    return config->singleView() ? 1 : config->count();
}

QModelIndex OpenFilesModel::indexOf(int file) const
{
    if (file < 0 || file >= nodeCount())
        return {};
    // The row is the position under the parent: file 0 is row 0 at the top level, and file 3 is
    // row 2 under the root.
    return createIndex(file == 0 ? 0 : file - 1, 0, quintptr(file));
}

int OpenFilesModel::fileOf(const QModelIndex &index)
{
    // An invalid index maps to -1, which flags and setData reject.
    return index.isValid() ? int(index.internalId()) : -1;
}

bool OpenFilesModel::tickAllowed(int file) const
{
    const FileDocument *document =
        m_editors.config() ? m_editors.config()->documentAt(file) : nullptr;
    return document && !document->isMissingAndUntouched();
}

QModelIndex OpenFilesModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    // Only one top-level row exists, the root; row r under the root is file r + 1, and nodes under
    // a child have no children.
    if (!parent.isValid())
        return row == 0 ? indexOf(0) : QModelIndex();
    if (fileOf(parent) != 0)
        return {};
    return indexOf(row + 1);
}

QModelIndex OpenFilesModel::parent(const QModelIndex &child) const
{
    // Every child's parent is the root; the root and invalid indexes have none.
    return fileOf(child) > 0 ? indexOf(0) : QModelIndex();
}

int OpenFilesModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return nodeCount() > 0 ? 1 : 0;
    // The root holds every node but itself, so 4 nodes give 3 children; in single view it has
    // none.
    return fileOf(parent) == 0 ? nodeCount() - 1 : 0;
}

int OpenFilesModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QString OpenFilesModel::nodeText(const FileDocument &document)
{
    const QString shortName = document.shortName();
    // A relative name no longer than the short name adds nothing, so only the short name is shown.
    if (document.relativeName().size() <= shortName.size())
        return shortName;
    return shortName + QStringLiteral(" [%1]").arg(
                           ShortenPath(document.relativeName(), 50, 3, QStringLiteral("...")));
}

QVariant OpenFilesModel::data(const QModelIndex &index, int role) const
{
    const int file = fileOf(index);
    const FileDocument *document =
        m_editors.config() ? m_editors.config()->documentAt(file) : nullptr;
    if (!document)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // The root shows only its short name, and because it returns nothing for CheckStateRole it
        // gets no check box.
        return file == 0 ? document->shortName() : nodeText(*document);
    case Qt::CheckStateRole:
        if (file == 0)
            return {};
        return m_editors.isShown(document) ? Qt::Checked : Qt::Unchecked;
    case FileIndexRole:
        return file;
    case MissingRole:
        // A file that is there but cannot be read gives the configuration no more than a
        // missing one does, and looks the same.
        return document->isMissingAndUntouched() ||
               document->state() == FileDocument::State::Unreadable;
    case ModifiedRole:
        return document->isModified();
    case InvalidRole:
        return document->validationFailed();
    case ActiveRole:
        return document == m_editors.activeDocument();
    case OutsideRole:
        return document->isOutsideFolder();
    // The tooltip is the full file name followed by one line per reported condition; with none of
    // them there is no tooltip.
    case Qt::ToolTipRole: {
        QStringList lines;
        if (document->isMissingAndUntouched())
            lines << localized(TextId::StatusFileNotFound);
        else if (document->state() == FileDocument::State::Unreadable)
            lines
                << localized(TextId::TreeFileUnreadable).arg(failureText(document->readFailure()));
        if (document->isOutsideFolder())
            lines << localized(TextId::MsgOutsideConfigFolder);
        if (lines.isEmpty())
            return {};
        return document->fileName() + u'\n' + lines.join(u'\n');
    }
    case Qt::FontRole:
        if (document->isOutsideFolder()) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

bool OpenFilesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int file = fileOf(index);
    const TXCConfig *config = m_editors.config();
    TEditor *editor = config ? m_editors.panel(config->documentAt(file)) : nullptr;
    // Only a child's check box can change, and only for a file with a panel whose tick is allowed;
    // any other edit is refused with false.
    if (role != Qt::CheckStateRole || file <= 0 || !editor || !tickAllowed(file))
        return false;
    const bool ticked = value.toInt() == Qt::Checked;
    // SetShown is asked only when the tick differs from the panel's current state.
    if (editor->Shown() != ticked)
        m_editors.stack()->SetShown(editor, ticked);
    // The stack may refuse (the last shown panel stays); the box shows what it did.
    fileChanged(file);
    emit fileTicked(file);
    // Returns true even when the stack refused, since the node has been redrawn to the panel's
    // real state.
    return true;
}

Qt::ItemFlags OpenFilesModel::flags(const QModelIndex &index) const
{
    const int file = fileOf(index);
    // Invalid indexes get no flags; the root is selectable but never checkable.
    if (file < 0)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (file > 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

void OpenFilesModel::fileChanged(int file)
{
    const QModelIndex node = indexOf(file);
    // Indexes without a node, such as -1 or a child in single view, emit nothing.
    if (node.isValid())
        emit dataChanged(node, node);
}
