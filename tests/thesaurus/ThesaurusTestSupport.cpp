/*
 * Builds thesaurus fixtures for tests: loadThesaurusText writes the text as a file in the
 * LoadedThesaurus's own temporary folder and loads it, and itemTexts flattens a block's items into
 * strings.
 */
#include "ThesaurusTestSupport.h"

#include "support/TestFolders.h"

std::unique_ptr<LoadedThesaurus> loadThesaurusText(const QString &text, int language)
{
    auto loaded = std::make_unique<LoadedThesaurus>();
    const QString file = writeFile(loaded->folder.path(), QStringLiteral("thesaurus.tolvane"),
                                   QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    // The folder is a member of the same struct, so the file stays on disk for as long as the
    // loaded thesaurus does.
    loaded->thesaurus = std::make_unique<TThesaurus>(file, false, nullptr);
    loaded->result = loaded->thesaurus->Load(language);
    return loaded;
}

QStringList itemTexts(const TSFilesItem &block)
{
    QStringList texts;
    for (const RStringsItem &item : block.Items)
        texts.append(item.Text);
    return texts;
}
