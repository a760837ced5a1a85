#include "FuzzFile.h"
#include "FuzzInput.h"

#include "thesaurus/Thesaurus.h"
#include "thesaurus/ThesaurusLoadMessage.h"

// Loading a thesaurus file, then what the editor builds from it for a file of the
// configuration: the completion lists of every mode and the code templates.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString fileName =
        writeFuzzFile(QStringLiteral("thesaurus.tolvane"), fuzzBytes(data, size));
    TThesaurus thesaurus(fileName, false, nullptr);
    const ThLoadResult result = thesaurus.Load(liEnglish);
    (void)thesaurusLoadMessage(result, liEnglish);
    for (int mode = 0; mode <= 3; ++mode) {
        QStringList insertList;
        QStringList itemList;
        RColumnsBiggest biggest;
        thesaurus.BuildWordList(insertList, itemList, biggest, mode % 2 == 0, false, mode,
                                QStringLiteral("hangar.xc"), liEnglish);
    }
    (void)thesaurus.BuildCodeTemplates(QStringLiteral("battle.xc"), false);
    for (const TICFilesItem &block : thesaurus.InsertWordBlocks())
        (void)TThesaurus::FindAlternatives(block, QStringLiteral("true"), false);
    return 0;
}
