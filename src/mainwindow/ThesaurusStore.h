#pragma once

#include <memory>

class TThesaurus;
class TThesaurusQuestions;
struct ThLoadResult;

// The thesaurus of the running program, read once at start-up from the data folder; the
// completion, substitution and insert menus read it from here.
class ThesaurusStore
{
public:
    ThesaurusStore();
    ~ThesaurusStore();

    // Reads the working copy, writing it from the built-in one first when it is missing or older
    // (after `questions` agrees, when the user has a copy of their own).
    ThLoadResult load(bool settingsNew, TThesaurusQuestions *questions);

    // Null until start-up has read it.
    [[nodiscard]] const TThesaurus *thesaurus() const { return m_thesaurus.get(); }
    // Whether every part of it could be read.
    [[nodiscard]] bool loaded() const { return m_loaded; }

private:
    std::unique_ptr<TThesaurus> m_thesaurus;
    bool m_loaded = false;
};
