#pragma once

class FileDocument;
class QWidget;
class TMessageBoxes;

// Asks before a save writes over a file that another program has changed since the document's
// text was read or last written. True when it may be written: nothing changed, or the user
// said so.
[[nodiscard]] bool mayOverwriteDiskChange(TMessageBoxes &boxes, QWidget *parent,
                                          const FileDocument &document);
