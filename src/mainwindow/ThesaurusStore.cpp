/*
 * Holds the one thesaurus instance and whether it loaded completely. load replaces any earlier
 * instance, so the pointer is non-null afterwards even when loading was incomplete.
 */
#include "mainwindow/ThesaurusStore.h"

#include "platform/DataFolder.h"
#include "thesaurus/Thesaurus.h"

ThesaurusStore::ThesaurusStore() = default;

ThesaurusStore::~ThesaurusStore() = default;

ThLoadResult ThesaurusStore::load(bool settingsNew, TThesaurusQuestions *questions)
{
    m_thesaurus = std::make_unique<TThesaurus>(dataFilePath(QStringLiteral("thesaurus.tolvane")),
                                               settingsNew, questions);
    const ThLoadResult result = m_thesaurus->Load();
    m_loaded = result.Complete;
    return result;
}
