#pragma once

#include <QAbstractItemModel>
#include <QPointer>

class EditorManager;
class FileDocument;

// The files of the loaded configuration as the open-files tree shows them: the boot file as
// the root, every other file as its child, in the order of the set. A child's check box shows
// whether its panel is shown; ticking it shows or hides the panel. The nodes follow the
// documents and the editor manager through their signals.
class OpenFilesModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role
    {
        FileIndexRole = Qt::UserRole, // int: the file's index in the configuration
        MissingRole,  // bool: the file did not exist and was not created since, or is unreadable
        ModifiedRole, // bool: its text differs from the file
        InvalidRole,  // bool: the last check of its text found an error
        ActiveRole,   // bool: its panel is the active one
        OutsideRole,  // bool: it lies outside the boot file's folder tree (shown in italics)
    };

    // Shows the configuration `editors` holds, whenever one is loaded.
    explicit OpenFilesModel(EditorManager &editors, QObject *parent = nullptr);

    // The node of a file; invalid when the tree has none for it.
    [[nodiscard]] QModelIndex indexOf(int file) const;
    [[nodiscard]] static int fileOf(const QModelIndex &index);
    // The node text of a file other than the boot file: its short name, followed by its
    // shortened relative name when that has folders.
    [[nodiscard]] static QString nodeText(const FileDocument &document);
    // Whether the tick of a file may change now: not for a missing file nobody typed into.
    [[nodiscard]] bool tickAllowed(int file) const;

    [[nodiscard]] QModelIndex index(int row, int column,
                                    const QModelIndex &parent = {}) const override;
    [[nodiscard]] QModelIndex parent(const QModelIndex &child) const override;
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // The user ticked or unticked a file, and its panel followed.
    void fileTicked(int file);

private:
    void reset();
    void fileChanged(int file);
    void documentChanged(const FileDocument *document);
    [[nodiscard]] int nodeCount() const;

    EditorManager &m_editors;
    const FileDocument *m_active = nullptr;
};
