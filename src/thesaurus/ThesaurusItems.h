#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// One entry of a thesaurus block: a property, a macro or a code.
struct RStringsItem
{
    enum Kind : quint8
    {
        Property = 0,
        Macro = 1,
        Code = 2
    };

    quint8 ItemKind = Property;
    QString Text;      // property text as typed, macro name, or code text with its cursor marker
    QString BlockName; // display name of the block the item was read in
    std::array<QString, 2> Descriptions; // Russian, English
    QString Key;                         // codes only
    bool InInsertList = false;           // codes only
    bool InPopupMenu = false;            // codes only
};
using AStringsItems = std::vector<RStringsItem>;

// A block of properties, macros or codes, named after a configuration file, "$for_all",
// "$for_other" or an auxiliary name that other blocks include.
struct TSFilesItem
{
    enum Kind : qint32
    {
        Ordinary = 0,
        ForOther = 1,
        ForAll = 2
    };

    qint32 BlockKind = Ordinary;
    QString Name;
    AStringsItems Items;
};
using ASFilesItems = std::vector<TSFilesItem>;

// A group of values that may replace one another, such as true and false.
struct RInterChangeablyItem
{
    std::array<QString, 2> Names; // Russian, English
    QStringList Words;
    qint32 Count = 0;
    bool FastReplace = false;
};
using AInterChangeablyItems = std::vector<RInterChangeablyItem>;

struct TICFilesItem
{
    QString Name;
    AInterChangeablyItems Groups;
};
using AICFilesItems = std::vector<TICFilesItem>;

// The longest texts of a completion list, by column; the list sizes its columns from them.
struct RColumnsBiggest
{
    QString KindLabel;
    QString LongestText;
    QString LongestBlock;
};
