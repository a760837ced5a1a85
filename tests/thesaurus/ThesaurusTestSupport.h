#pragma once

#include "thesaurus/Thesaurus.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A thesaurus read from a text written into a temporary folder.
struct LoadedThesaurus
{
    QTemporaryDir folder;
    std::unique_ptr<TThesaurus> thesaurus;
    ThLoadResult result;
};

[[nodiscard]] std::unique_ptr<LoadedThesaurus> loadThesaurusText(const QString &text,
                                                                 int language = liEnglish);

// The item texts of a block, in order.
[[nodiscard]] QStringList itemTexts(const TSFilesItem &block);
