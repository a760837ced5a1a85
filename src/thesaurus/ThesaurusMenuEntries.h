#pragma once

#include "thesaurus/Thesaurus.h"

#include <QString>
#include <QStringList>

#include <vector>

// One entry of the codes or macros submenu: its caption (the text, a tab, the right-hand
// text) and where its item lives: a block and an item index, or -1 and the index in the
// show-all list.
struct RThesaurusMenuEntry
{
    QString caption;
    int blockIndex = -1;
    int itemIndex = -1;
};

// The codes of a file's submenu, in menu order.
[[nodiscard]] std::vector<RThesaurusMenuEntry> codesMenuEntries(const TThesaurus &thesaurus,
                                                                const QString &fileName,
                                                                bool sortByName, bool showAll);

// The macros of a file's submenu, captioned and sorted by description.
[[nodiscard]] std::vector<RThesaurusMenuEntry> macrosMenuEntries(const TThesaurus &thesaurus,
                                                                 const QString &fileName,
                                                                 bool sortByName, bool showAll,
                                                                 int language = languageIndex());

// The item a menu entry names; null when the indices name nothing.
[[nodiscard]] const RStringsItem *codeOfEntry(const TThesaurus &thesaurus, int blockIndex,
                                              int itemIndex);
[[nodiscard]] const RStringsItem *macroOfEntry(const TThesaurus &thesaurus, int blockIndex,
                                               int itemIndex);

// A macro's description cut to the width of a menu: " " when empty, at most 50 characters.
[[nodiscard]] QString shortMacroCaption(const QString &description);

// A group of interchangeable words as the "Insert value" submenu shows it.
struct RValueGroup
{
    QString caption;
    QStringList words;
};

// The groups of the file's insert-word block (or "$for_other"), then those of "$for_all".
[[nodiscard]] std::vector<RValueGroup>
valueGroups(const TThesaurus &thesaurus, const QString &fileName, int language = languageIndex());

// The quick replacements of a word: fast groups of the file's block (or "$for_other"), else
// of "$for_all". `ownBlock` false leaves the file's block out (a thesaurus read in part).
[[nodiscard]] QStringList quickReplacements(const TThesaurus &thesaurus, const QString &fileName,
                                            const QString &word, bool ownBlock);
