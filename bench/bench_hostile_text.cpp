// Every reader of untrusted text on its worst crafted input of about 1 MB: the shapes that once
// made a reader quadratic or worse. All of them must be linear; a figure above 50 ms for 1 MB
// means a reader went back to searching the text again and again.
#include "color/ColorCode.h"
#include "config/ConfigReferences.h"
#include "document/TextCodec.h"
#include "platform/FileVersion.h"
#include "platform/WineRegistryFile.h"
#include "settings/Settings.h"
#include "thesaurus/Thesaurus.h"
#include "validation/IniChecker.h"
#include "validation/XmlChecker.h"
#include "json/JsonReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype OneMegabyte = 1024 * 1024;

// `unit` repeated until the text holds about 1 MB, between `head` and `tail`.
QString repeated(const QString &head, const QString &unit, const QString &tail)
{
    QString text = head;
    text.reserve(OneMegabyte + tail.size() + unit.size());
    while (text.size() + unit.size() + tail.size() <= OneMegabyte)
        text += unit;
    return text + tail;
}

void report(benchmark::State &state, qsizetype characters)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * characters);
    state.counters["input_KB"] = double(characters) / 1024.0;
}

// JSON in each notation: a million-member object of short members, and nesting as deep as the
// text allows (each reader must refuse or read it without running out of stack).
const QString ManyMembers = repeated(u"{"_s, u"\"k\":[1,{\"a\":\"b\"}],"_s, u"\"end\":0}"_s);

void BM_JsonCanonicalManyMembers(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ValidateJSON(ManyMembers, true));
    report(state, ManyMembers.size());
}
BENCHMARK(BM_JsonCanonicalManyMembers)->Unit(benchmark::kMillisecond);

void BM_JsonExtendedManyMembers(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ValidateJSON(ManyMembers, false));
    report(state, ManyMembers.size());
}
BENCHMARK(BM_JsonExtendedManyMembers)->Unit(benchmark::kMillisecond);

void BM_JsonParseManyMembers(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseJSON(ManyMembers));
    report(state, ManyMembers.size());
}
BENCHMARK(BM_JsonParseManyMembers)->Unit(benchmark::kMillisecond);

// Line comments followed by one block comment: a finder that searches again for the other
// marker after each comment reads the rest of the text once per line.
const QString LineCommentsThenBlock = repeated({}, u"//\n"_s, u"/**/"_s);

void BM_CommentFinderLineComments(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TCommentPosition(LineCommentsThenBlock).positions().size());
    report(state, LineCommentsThenBlock.size());
}
BENCHMARK(BM_CommentFinderLineComments)->Unit(benchmark::kMillisecond);

// Opened references that are never closed: a scan that looks for the closing brace to the end
// of the text for each of them reads the rest of the text once per reference.
const QString UnclosedReferences = repeated({}, u"$ref{"_s, {});
const QString UnclosedMacros = repeated({}, u"${"_s, {});

void BM_ReferenceScanUnclosedRef(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GetFileReferences(UnclosedReferences));
    report(state, UnclosedReferences.size());
}
BENCHMARK(BM_ReferenceScanUnclosedRef)->Unit(benchmark::kMillisecond);

void BM_ReferenceScanUnclosedMacro(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GetFileReferences(UnclosedMacros));
    report(state, UnclosedMacros.size());
}
BENCHMARK(BM_ReferenceScanUnclosedMacro)->Unit(benchmark::kMillisecond);

// One tag with as many distinct attributes as fit in 1 MB.
QString crowdedTag()
{
    QString text = u"<a"_s;
    for (int i = 0; text.size() < OneMegabyte - 16; ++i)
        text += QStringLiteral(" a%1=\"\"").arg(i);
    return text + u"/>"_s;
}
const QString CrowdedTag = crowdedTag();

void BM_XmlCrowdedTag(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ValidateXML(CrowdedTag));
    report(state, CrowdedTag.size());
}
BENCHMARK(BM_XmlCrowdedTag)->Unit(benchmark::kMillisecond);

// Sections and keys without end, the checker's every state visited on each line.
const QString IniLines = repeated({}, u"[s]\r\nkey = value ; note\r\n\"q\"='v'\r\n"_s, {});

void BM_IniManyLines(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ValidateINI(IniLines));
    report(state, IniLines.size());
}
BENCHMARK(BM_IniManyLines)->Unit(benchmark::kMillisecond);

// One value continued over 1 MB of lines: joining by copying the joined part for each line is
// quadratic.
QByteArray continuedValue()
{
    QByteArray text = "WINE REGISTRY Version 2\n\n[Key] 1\n\"Long\"=hex(2):";
    while (text.size() < OneMegabyte - 64)
        text += "41,00,42,00,43,00,44,00,\\\n  ";
    return text + "00,00\n";
}
const QByteArray ContinuedValue = continuedValue();

void BM_WineRegistryContinuedValue(benchmark::State &state)
{
    for (auto _ : state) {
        const WineRegistryFile file = WineRegistryFile::parse(ContinuedValue);
        benchmark::DoNotOptimize(file.stringValue(u"Key"_s, u"Long"_s));
    }
    report(state, ContinuedValue.size());
}
BENCHMARK(BM_WineRegistryContinuedValue)->Unit(benchmark::kMillisecond);

// An image of 1 MB whose headers point the version search across all of it.
QByteArray peImage()
{
    QByteArray image(OneMegabyte, '\0');
    image[0] = 'M';
    image[1] = 'Z';
    // e_lfanew near the end, so that the reader must range-check rather than walk
    const quint32 offset = quint32(OneMegabyte - 8);
    memcpy(image.data() + 0x3C, &offset, 4);
    memcpy(image.data() + offset, "PE\0\0", 4);
    // "VS_VERSION_INFO" in UTF-16 sprinkled everywhere, for readers that scan for it
    const QString key = u"VS_VERSION_INFO"_s;
    for (qsizetype at = 0x100; at + 64 < offset; at += 4096)
        memcpy(image.data() + at, key.utf16(), size_t(key.size()) * 2);
    return image;
}
const QByteArray PeImage = peImage();

void BM_PeVersionCraftedImage(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(fileVersionFromImage(PeImage));
    report(state, PeImage.size());
}
BENCHMARK(BM_PeVersionCraftedImage)->Unit(benchmark::kMillisecond);

// Bytes that are almost UTF-8: every fourth sequence cut short, so detection must read all.
QByteArray almostUtf8()
{
    QByteArray bytes;
    while (bytes.size() < OneMegabyte)
        bytes += "\xD0\x9F\xD1\x80\xD0\xB8 \xE2\x82";
    return bytes;
}
const QByteArray AlmostUtf8 = almostUtf8();

void BM_TextDecoderAlmostUtf8(benchmark::State &state)
{
    for (auto _ : state) {
        const TXCEncoding encoding = decideEncoding(AlmostUtf8, u"@xvm.xc", TextReadOptions{});
        benchmark::DoNotOptimize(decodeText(AlmostUtf8, encoding));
    }
    report(state, AlmostUtf8.size());
}
BENCHMARK(BM_TextDecoderAlmostUtf8)->Unit(benchmark::kMillisecond);

// A colour code field that never ends.
const QString LongColour = repeated(u"0x"_s, u"F"_s, {});

void BM_ColorCodeLongText(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseColorCode(LongColour, true));
        benchmark::DoNotOptimize(ParseColorCode(LongColour, false));
    }
    report(state, LongColour.size());
}
BENCHMARK(BM_ColorCodeLongText)->Unit(benchmark::kMillisecond);

// Files read through their own file name.
QString writeTemporary(QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}

// 1 MB of blocks, each including the one after it: resolving by copying gives the first
// block every entry of the chain, which the bound on entries refuses.
QByteArray chainedThesaurus()
{
    QByteArray blocks;
    int i = 0;
    while (blocks.size() < OneMegabyte - 64) {
        blocks += "{\"b" + QByteArray::number(i) + "\":{\"include\":[\"b" +
                  QByteArray::number(i + 1) + "\"],\"words\":[{\"w\":[\"\",\"\"]}]}},";
        ++i;
    }
    return "{\"property\":{\"files\":[" + blocks + "{\"last\":{}}]}}";
}

void BM_ThesaurusIncludeChain(benchmark::State &state)
{
    QTemporaryDir folder;
    const QByteArray text = chainedThesaurus();
    const QString name = writeTemporary(folder, u"thesaurus.tolvane"_s, text);
    for (auto _ : state) {
        TThesaurus thesaurus(name, false, nullptr);
        benchmark::DoNotOptimize(thesaurus.Load(liEnglish));
    }
    report(state, text.size());
}
BENCHMARK(BM_ThesaurusIncludeChain)->Unit(benchmark::kMillisecond);

class QuietTarget final : public TSettingsTarget
{
public:
    void runCommand(const OptionDescriptor &, const OptionAction &, TOptions &) override {}
    void valueSet(QStringView) override {}
    void applyFont(TFontTarget) override {}
    void setFilesTreeWidth(int) override {}
    void showError(const QString &) override {}
    void writeLog(const QString &) override {}
};

// A settings file of 1 MB of unknown keys around the known ones.
void BM_SettingsManyKeys(benchmark::State &state)
{
    QByteArray text = "\xEF\xBB\xBF{\"system\":{\"version\":\"1\",\"options\":{";
    for (int i = 0; text.size() < OneMegabyte - 64; ++i)
        text += "\"k" + QByteArray::number(i) + "\":\"QUJD\",";
    text += "\"debugmod\":true}}}";
    QTemporaryDir folder;
    const QString name = writeTemporary(folder, u"settings.tolvane"_s, text);
    for (auto _ : state) {
        OptionsSet options;
        TSettings settings(name, options);
        QuietTarget target;
        settings.Load(target);
    }
    report(state, text.size());
}
BENCHMARK(BM_SettingsManyKeys)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
