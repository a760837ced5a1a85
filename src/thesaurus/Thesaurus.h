#pragma once

#include "base/Result.h"
#include "settings/Language.h"
#include "thesaurus/ThesaurusItems.h"
#include "json/JsonReader.h"
#include "json/TextHash.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// What a load of the thesaurus file managed to read.
struct ThLoadResult
{
    bool Complete = false; // every section was read
    bool FileRead = false; // the file existed and its text went to the reader
    bool PropertyRead = false;
    bool MacrosRead = false;
    bool CodeRead = false;
    bool InsertWordsRead = false;
    RSOError Error;                      // the reader's error when the text is not JSON at all
    std::optional<Failure> WriteFailure; // why the built-in thesaurus could not be written
    std::optional<Failure> ReadFailure;  // why the file could not be read
};

// The largest thesaurus read: the built-in one is about 160 KB.
inline constexpr qint64 maxThesaurusFileSize = 16LL * 1024 * 1024;

// The main window answers the one question the thesaurus has to ask at start-up.
class TThesaurusQuestions
{
public:
    virtual ~TThesaurusQuestions() = default;
    // The built-in thesaurus is newer than the file: may it overwrite the file?
    [[nodiscard]] virtual bool confirmThesaurusUpdate() = 0;
};

// The dictionary of property names, macros, code snippets and interchangeable values that the
// editors draw their completion lists and insert menus from. Loaded once at start-up.
class TThesaurus
{
public:
    enum WordListMode
    {
        PropertiesAndMacros = 0,
        PropertiesOnly = 1,
        MacrosOnly = 2,
        Codes = 3
    };

    // Writes the built-in thesaurus when the file is missing; on a start without current
    // settings, offers to replace an older file through questions (may be null: no question).
    TThesaurus(const QString &fileName, bool newSettings, TThesaurusQuestions *questions);

    // Reads the file; block display names are fixed in the interface language of this moment.
    ThLoadResult Load(int language = languageIndex());

    [[nodiscard]] const QString &FileName() const { return m_fileName; }
    [[nodiscard]] const ASFilesItems &PropertyBlocks() const { return m_propertyBlocks; }
    [[nodiscard]] const ASFilesItems &MacroBlocks() const { return m_macroBlocks; }
    [[nodiscard]] const ASFilesItems &CodeBlocks() const { return m_codeBlocks; }
    [[nodiscard]] const AICFilesItems &InsertWordBlocks() const { return m_insertWordBlocks; }
    [[nodiscard]] const TSFilesItem &AllWords() const { return m_allWords; }
    [[nodiscard]] const TSFilesItem &AllCodes() const { return m_allCodes; }
    [[nodiscard]] const QString &CursorSymbol() const { return m_cursorSymbol; }

    // Fills the two parallel lists of a completion list: what is inserted, and the display line
    // with its colour and column markup. FileName is the file's name without folder.
    void BuildWordList(QStringList &insertList, QStringList &itemList, RColumnsBiggest &biggest,
                       bool sortByName, bool showAll, int mode, const QString &fileName,
                       int language = languageIndex()) const;

    // The code templates of a file, one "[key | TOLVANE]" entry per code.
    [[nodiscard]] QString BuildCodeTemplates(const QString &fileName, bool showAll) const;

    // The words of the first group holding word, word itself left out.
    [[nodiscard]] static QStringList FindAlternatives(const TICFilesItem &block,
                                                      const QString &word, bool fastReplaceOnly);

    [[nodiscard]] int FindPropertyBlock(const QString &name) const;
    [[nodiscard]] int FindMacroBlock(const QString &name) const;
    [[nodiscard]] int FindCodeBlock(const QString &name) const;
    [[nodiscard]] int FindInsertWordBlock(const QString &name) const;

private:
    [[nodiscard]] Result<void> runCreationCheck(bool newSettings,
                                                TThesaurusQuestions *questions) const;
    void clear();
    bool readPropertySection(const TSuperObject &root, int language);
    bool readMacroSection(const TSuperObject &root, int language);
    bool readCodeSection(const TSuperObject &root, int language);
    bool readInsertWordSection(const TSuperObject &root);
    void addToAllWords(const RStringsItem &item);
    void addToAllCodes(const RStringsItem &item);
    void appendGroup(const ASFilesItems &blocks, const QString &fileName, bool codes,
                     bool sortByName, int language, QStringList &insertList, QStringList &itemList,
                     RColumnsBiggest &biggest) const;

    QString m_fileName;
    std::optional<Failure> m_writeFailure;
    ASFilesItems m_propertyBlocks;
    ASFilesItems m_macroBlocks;
    ASFilesItems m_codeBlocks;
    AICFilesItems m_insertWordBlocks;
    TSFilesItem m_allWords;
    TSFilesItem m_allCodes;
    QSet<TTextKey> m_allWordKeys;
    QSet<TTextKey> m_allCodeKeys;
    QString m_cursorSymbol = QStringLiteral("|");
    bool m_tooLarge = false; // a section's includes would exceed MaxResolvedEntries
};

// Shortens a block name for the narrow block column of a completion list.
[[nodiscard]] QString shortBlockName(const QString &name);
