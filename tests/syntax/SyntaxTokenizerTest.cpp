/*
 * Runs SyntaxTokenizer with the built-in scheme for theme 0, scheme 0, one line at a time, handing
 * each line the state that the line before returned. The styled helper turns runs into pieces of
 * text named by their rule, so the expected values read like the visible colouring. Later tests
 * compare raw runs and states instead. Together they check the style of each kind of token, ranges
 * that carry over line ends, restarting from a stored state, runs that cover every byte, and
 * states that cannot be used.
 */
#include "syntax/SyntaxTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Pieces = std::vector<std::pair<std::string, std::string>>;

const SyntaxScheme &programScheme()
{
    // The scheme is loaded once, on the first call, and every tokenizer in these tests is built
    // from this same object.
    static const SyntaxScheme scheme = *loadSyntaxScheme(0, 0).scheme;
    return scheme;
}

// The text split into its styled pieces, each with the name of the rule that coloured it; line
// ends are left out, the state is carried from line to line.
Pieces styled(const std::string &text, int state = 0)
{
    const SyntaxScheme &scheme = programScheme();
    const SyntaxTokenizer tokenizer(scheme);
    Pieces pieces;
    std::vector<SyntaxRun> runs;
    size_t lineStart = 0;
    // Each line keeps its own line end, so "a\nb" is fed as "a\n" and then "b", and the tokenizer
    // sees where a line comment stops.
    while (lineStart < text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        // With no further line feed, the last line runs to the end of the text.
        lineEnd = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
        const std::string line = text.substr(lineStart, lineEnd - lineStart);
        state = tokenizer.tokenizeLine(state, QByteArrayView(line.data(), qsizetype(line.size())),
                                       runs);
        for (const SyntaxRun &run : runs) {
            std::string piece = line.substr(size_t(run.start), size_t(run.length));
            // Line-end bytes are cut from each piece; a run of only CR LF becomes empty and is
            // skipped below, so it neither shows nor splits a merge.
            while (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r'))
                piece.pop_back();
            if (piece.empty())
                continue;
            // run.style is an index into scheme.rules, so the rule's name stands for the colour
            // given.
            const std::string name = scheme.rules[size_t(run.style)].name.toStdString();
            // Merging hides where the tokenizer splits its runs and joins a range that spans
            // lines, so the string parts ab and cd from two lines become one string piece.
            if (!pieces.empty() && pieces.back().second == name)
                pieces.back().first += piece;
            else
                pieces.emplace_back(piece, name);
        }
        lineStart = lineEnd;
    }
    return pieces;
}

// Rule names exactly as the scheme spells them; pieces are compared by these strings.
const std::string main_ = "SyntaxColoring";
const std::string str = "Strings \"..\"";
const std::string tag = "<>";
const std::string quoted = "Strings '..'";
const std::string htmlTag = "HTML-Tag";
const std::string htmlAttr = "HTML-Attr";
const std::string symbols = "Symbols";
const std::string block = "Remarks /*..*/";
const std::string line = "Remarks //..";
const std::string boolean = "Bool";
const std::string nullKey = "NumKey";
const std::string ref = "RefKey";
const std::string number = "Number";

struct StyleCase
{
    const char *name;
    std::string text;
    Pieces expected;
};

TEST(SyntaxTokenizer, StylesEachKindOfToken)
{
    // Inside a string, < opens the tag rule, font becomes HTML-Tag and color HTML-Attr, while <br>
    // stays one tag piece and <= is Symbols. Escapes are Symbols runs that leave the string open,
    // even inside a tag, and a string's closing quote also ends a tag still open in it. Comment
    // openers count only outside strings. $ref wins only as the whole string, and literals and
    // numbers only as whole words, so a letter glued on either side, Cyrillic included, cancels
    // them.
    const StyleCase cases[] = {
        {"key and number", R"("a": 1)", {{R"("a")", str}, {": ", main_}, {"1", number}}},
        {"tag with attribute and quoted value",
         R"("<font color='#FF0000'>x</font>")",
         {{"\"", str},
          {"<", tag},
          {"font", htmlTag},
          {" ", tag},
          {"color", htmlAttr},
          {"=", tag},
          {"'#FF0000'", quoted},
          {">", tag},
          {"x", str},
          {"</", tag},
          {"font", htmlTag},
          {">", tag},
          {"\"", str}}},
        {"a tag name inside a longer word is no tag",
         R"("<br>")",
         {{"\"", str}, {"<br>", tag}, {"\"", str}}},
        {"escapes do not end the string",
         R"("a\"b\\", 2)",
         {{"\"a", str},
          {R"(\")", symbols},
          {"b", str},
          {R"(\\)", symbols},
          {"\"", str},
          {", ", main_},
          {"2", number}}},
        {"a comparison opens no tag",
         R"("x<=y>z")",
         {{"\"x", str}, {"<=", symbols}, {"y>z\"", str}}},
        {"an escaped quote inside a tag keeps the string open",
         R"("<font face=\"A\">t")",
         {{"\"", str},
          {"<", tag},
          {"font", htmlTag},
          {" ", tag},
          {"face", htmlAttr},
          {"=", tag},
          {R"(\")", symbols},
          {"A", tag},
          {R"(\")", symbols},
          {">", tag},
          {"t\"", str}}},
        {"the string's quote closes an unbalanced tag",
         R"("{{hp<50?x:y}}", "x")",
         {{"\"{{hp", str}, {"<50?x:y}}", tag}, {"\"", str}, {", ", main_}, {"\"x\"", str}}},
        {"both comment forms",
         "/* c */ 1 // d \"e\"",
         {{"/* c */", block}, {" ", main_}, {"1", number}, {" ", main_}, {"// d \"e\"", line}}},
        {"a comment right after a term",
         "1/*c*/x",
         {{"1", number}, {"/*c*/", block}, {"x", main_}}},
        {"a file reference",
         R"(${"hotkeys.xc":"hotkeys"})",
         {{"$", ref},
          {"{", main_},
          {R"("hotkeys.xc")", str},
          {":", main_},
          {R"("hotkeys")", str},
          {"}", main_}}},
        {"$ref wins over the string",
         R"({"$ref": {"file": "a.xc"}})",
         {{"{", main_},
          {R"("$ref")", ref},
          {": {", main_},
          {R"("file")", str},
          {": ", main_},
          {R"("a.xc")", str},
          {"}}", main_}}},
        {"a longer string is no $ref",
         R"("$refs": "$ref")",
         {{R"("$refs")", str}, {": ", main_}, {R"("$ref")", ref}}},
        {"literals",
         "[true, false, null]",
         {{"[", main_},
          {"true", boolean},
          {", ", main_},
          {"false", boolean},
          {", ", main_},
          {"null", nullKey},
          {"]", main_}}},
        {"keys inside longer words are not keys",
         "trueish nullable xfalse true_",
         {{"trueish nullable xfalse true_", main_}}},
        {"numbers with signs, not glued to letters",
         "-12 +3 4a b5 6",
         {{"-12", number}, {" ", main_}, {"+3", number}, {" 4a b5 ", main_}, {"6", number}}},
        {"keys of strings and tags are not keys outside",
         "<b> =! true",
         {{"<b> =! ", main_}, {"true", boolean}}},
        {"a comment inside a string is text", R"("a // b /* c")", {{R"("a // b /* c")", str}}},
        {"Cyrillic is a word, not a delimiter",
         "\xd0\x96true \xd0\x96",
         {{"\xd0\x96true \xd0\x96", main_}}},
    };
    for (const StyleCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(styled(c.text), c.expected);
    }
}

TEST(SyntaxTokenizer, CarriesRangesAcrossLines)
{
    // The line end that styled drops sits inside each multi-line piece: the open range's state
    // goes into the next line, so the rest keeps the string or block comment rule. A line comment
    // ends at LF and at CR LF alike, since the next line's 1 is a Number again.
    const StyleCase cases[] = {
        {"a string over two lines",
         "\"ab\ncd\" 1",
         {{"\"abcd\"", str}, {" ", main_}, {"1", number}}},
        {"a block comment over three lines",
         "/* a\n{ b\n*/ 1",
         {{"/* a{ b*/", block}, {" ", main_}, {"1", number}}},
        {"a tag inside a string over two lines",
         "\"<font\ncolor='x'>t\"",
         {{"\"", str},
          {"<", tag},
          {"font", htmlTag},
          {"color", htmlAttr},
          {"=", tag},
          {"'x'", quoted},
          {">", tag},
          {"t\"", str}}},
        {"a line comment ends at LF", "// a\n1", {{"// a", line}, {"1", number}}},
        {"a line comment ends at CR LF", "// a\r\n1", {{"// a", line}, {"1", number}}},
    };
    for (const StyleCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(styled(c.text), c.expected);
    }
}

// Colouring that starts in the middle of the text from the state stored at the end of the line
// before must give what colouring the whole text gave.
TEST(SyntaxTokenizer, RestylingFromAStoredStateMatchesAFullPass)
{
    const std::vector<std::string> lines = {
        "{\r\n",
        "  \"format\": \"<font size='13'\r\n",
        "  color='#FFFFFF'>{{nick}}</font> \\\"\r\n",
        "  still text\", /* a comment\r\n",
        "  { still comment */ \"x\": [1, -2, true],\r\n",
        "  // last\r\n",
        "  \"$ref\": null\r\n",
        "}\r\n",
    };
    const SyntaxTokenizer tokenizer(programScheme());
    std::vector<int> states;
    std::vector<std::vector<SyntaxRun>> full;
    int state = 0;
    std::vector<SyntaxRun> runs;
    for (const std::string &text : lines) {
        state = tokenizer.tokenizeLine(state, QByteArrayView(text.data(), qsizetype(text.size())),
                                       runs);
        states.push_back(state);
        full.push_back(runs);
    }
    // states[1] ends in a tag inside a string, states[2] in the string after > closed the tag and
    // an escaped quote kept it open, and states[3] inside a block comment. After the line comment
    // in lines[5], nothing is open and the state is 0.
    EXPECT_EQ(SyntaxTokenizer::innermostRule(states[1]),
              programScheme().ruleIndex(QStringLiteral("<>")));
    EXPECT_EQ(SyntaxTokenizer::innermostRule(states[2]),
              programScheme().ruleIndex(QStringLiteral("Strings \"..\"")));
    EXPECT_EQ(SyntaxTokenizer::innermostRule(states[3]),
              programScheme().ruleIndex(QStringLiteral("Remarks /*..*/")));
    EXPECT_EQ(states[5], 0);
    // Restarting at each line but the first, from the state stored after the line before, every
    // later line must repeat its runs and end state; from 0 the pass would just be the full one
    // again.
    for (size_t from = 1; from < lines.size(); ++from) {
        SCOPED_TRACE(from);
        state = states[from - 1];
        for (size_t i = from; i < lines.size(); ++i) {
            state = tokenizer.tokenizeLine(
                state, QByteArrayView(lines[i].data(), qsizetype(lines[i].size())), runs);
            EXPECT_EQ(runs, full[i]);
            EXPECT_EQ(state, states[i]);
        }
    }
}

// Every byte of a line, its line end included, gets exactly one style, also where a token is
// cut off by the line's end.
TEST(SyntaxTokenizer, RunsCoverTheLineWithItsLineEnd)
{
    const SyntaxTokenizer tokenizer(programScheme());
    const std::pair<const char *, std::string> cases[] = {
        {"a comment after a string", "\"a\" // b\r\n"},
        {"an empty line", ""},
        {"a bare line end", "\n"},
        {"a lone carriage return", "1\r"},
        {"a cut escape", "\"\\"},
        {"a cut comment opening", "1 /"},
        {"a cut $ref", "\"$re"},
        {"a cut tag in a string", "\"<fon"},
        {"a number at the end", "-"},
        {"bytes above ASCII", "\"\xff\xfe<\x80\" \xc3"},
    };
    std::vector<SyntaxRun> runs;
    for (const auto &[name, text] : cases) {
        SCOPED_TRACE(name);
        // The second start state is computed once, from a line that leaves a string, a tag and a
        // quoted value open, so each case is also tried inside open ranges. tokenizeLine takes a
        // plain C string as its line as well.
        for (const int state : {0, tokenizer.tokenizeLine(0, "\"<a '", runs)}) {
            tokenizer.tokenizeLine(state, QByteArrayView(text.data(), qsizetype(text.size())),
                                   runs);
            int covered = 0;
            for (const SyntaxRun &run : runs) {
                // Runs must follow each other with no gap or overlap, be non-empty, and end
                // exactly at the line's length; for the empty line this means no runs at all.
                EXPECT_EQ(run.start, covered);
                EXPECT_GT(run.length, 0);
                covered += run.length;
            }
            EXPECT_EQ(covered, int(text.size()));
        }
    }
}

// A state written by another scheme, or garbage, must not index outside the rules.
TEST(SyntaxTokenizer, AnUnknownStateStartsAfresh)
{
    const SyntaxTokenizer tokenizer(programScheme());
    std::vector<SyntaxRun> runs;
    // For each of these values, tokenizeLine must return 0 after "1 true" and style the 1 as a
    // Number, just as it does from state 0.
    for (const int state : {7, 1 | (31 << 3), 1 | (0 << 3), -1}) {
        SCOPED_TRACE(state);
        EXPECT_EQ(tokenizer.tokenizeLine(state, "1 true", runs), 0);
        EXPECT_EQ(runs.front().style, programScheme().ruleIndex(QStringLiteral("Number")));
    }
}

} // namespace
