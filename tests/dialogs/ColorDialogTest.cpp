/*
 * Drives the colour picker through its dialog wrapper and through its form, finding widgets by
 * object name and checking the values each group of fields shows. TColorPickDialog::Execute opens
 * the form and runs a callback on it. The callback presses buttons and returns the form's result,
 * and Color and OutFormat change only when that result is accepted. Most tests call prepare on the
 * form directly, which loads a colour, a result notation and a language, then type, click and read
 * fields. Each test calls prepare before using the form, so its history starts from the opening
 * colour alone.
 */
#include "dialogs/ColorDialog.h"

#include "dialogs/color/ColorField.h"
#include "settings/Language.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Pink is 255, 0, 128. It later shows as hex FF0080, C notation 0xFF0080, Pascal $8000FF and
// decimal 8388863, which is 0x8000FF with red in the low byte.
constexpr TColor Pink = makeColor(255, 0, 128);

// Looks up a child widget by object name. A missing one is reported as a test failure carrying the
// name, and null is returned.
template <typename T> T *control(TColorPick &pick, const char *name)
{
    T *found = pick.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Text of the named line edit, used to compare displayed values.
QString fieldText(TColorPick &pick, const char *name)
{
    return control<QLineEdit>(pick, name)->text();
}

TEST(ColorDialogTest, OkReturnsTheChoiceAndCancelLeavesThePropertiesAlone)
{
    using enum TStrFormat;
    // Per case, the notation the dialog opens with and the one left in OutFormat after OK. Bare
    // hex and no code come back as plain hex, and the others come back unchanged.
    const struct
    {
        const char *name;
        TStrFormat opened;
        TStrFormat returned;
    } cases[] = {
        {"RGB kept", sfRGB, sfRGB},
        {"Dec kept", sfDec, sfDec},
        {"C kept", sfC, sfC},
        {"Pascal kept", sfPascal, sfPascal},
        {"bare hex as Hex", sfUnpHex, sfHex},
        {"no code as Hex", sfNone, sfHex},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog per case, so no earlier choice carries over.
        TColorPickDialog dialog;
        dialog.Color = Pink;
        dialog.OutFormat = c.opened;
        // OK with no edits must still accept and write back the notation, including the two that
        // map to hex.
        EXPECT_TRUE(dialog.Execute(1, [](TColorPick &pick) {
            QTest::mouseClick(control<QPushButton>(pick, "bOK"), Qt::LeftButton);
            return pick.result();
        }));
        EXPECT_EQ(dialog.Color, Pink);
        EXPECT_EQ(dialog.OutFormat, c.returned);
    }

    // Cancel after inverting and switching to the first notation must leave both properties as
    // they were.
    TColorPickDialog dialog;
    dialog.Color = Pink;
    dialog.OutFormat = sfPascal;
    EXPECT_FALSE(dialog.Execute(1, [](TColorPick &pick) {
        pick.invert();
        control<QComboBox>(pick, "cbColorResult")->setCurrentIndex(0);
        QTest::mouseClick(control<QPushButton>(pick, "bCancel"), Qt::LeftButton);
        return pick.result();
    }));
    EXPECT_EQ(dialog.Color, Pink);
    EXPECT_EQ(dialog.OutFormat, sfPascal);

    // The same edits, accepted this time. Inverting 255, 0, 128 subtracts each channel from 255,
    // giving 0, 255, 127. Notation entry 0 is RGB, so ColorText renders "0,255,127".
    EXPECT_TRUE(dialog.Execute(0, [](TColorPick &pick) {
        pick.invert();
        control<QComboBox>(pick, "cbColorResult")->setCurrentIndex(0);
        pick.accept();
        return pick.result();
    }));
    EXPECT_EQ(dialog.Color, makeColor(0, 255, 127));
    EXPECT_EQ(dialog.OutFormat, sfRGB);
    EXPECT_EQ(dialog.ColorText(), QStringLiteral("0,255,127"));
}

TEST(ColorDialogTest, OpeningShowsTheColourInEveryGroup)
{
    TColorPick &pick = TColorPickDialog::form();
    pick.prepare(Pink, TStrFormat::sfC, 1);
    // Worked values for Pink. In HSL, red is the largest channel and blue about half of it, so the
    // hue falls about 30 degrees short of 360. Lightness is (255 + 0) / 2 of 255, which is 50. In
    // CMYK, K is 0 because red is full, and yellow is 100 − 128/255·100 ≈ 50. The result field
    // uses the C notation passed to prepare.
    const struct
    {
        const char *field;
        const char *text;
    } expected[] = {
        {"elH", "330"},      {"elS", "100"},  {"elL", "50"},
        {"elH_", "330"},     {"elS_", "100"}, {"elB_", "100"},
        {"eR", "255"},       {"eG", "0"},     {"eB", "128"},
        {"elHex", "FF0080"}, {"elC", "0"},    {"elM", "100"},
        {"elY", "50"},       {"elK", "0"},    {"elCIEL", "55"},
        {"elCIEa", "85"},    {"elCIEb", "4"}, {"eColorResult", "0xFF0080"},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.field);
        EXPECT_EQ(fieldText(pick, e.field), QString::fromLatin1(e.text));
    }
    // The blue slider holds the raw channel value 128.
    EXPECT_EQ(control<QSlider>(pick, "tbB")->value(), 128);
    // After prepare the history holds only the opening colour, so undo has nothing to return to.
    EXPECT_EQ(pick.history().colors(), std::vector<TColor>{Pink});
    EXPECT_FALSE(control<QToolButton>(pick, "sbUndo")->isEnabled());
}

// Keystrokes into the fields, each case on a freshly opened dialog: the field starts with a
// text, then the keys are typed at its end ("↑", "↓" and "⌫" stand for Up, Down and Backspace).
TEST(ColorDialogTest, FieldInputRules)
{
    // Worked cases. Hue 400 clamps to 360, which with Pink's saturation 100 and lightness 50 is
    // pure red. Three hex digits "123" are read as 12, 03, 00, so a lone last digit becomes the
    // low digit of its byte. Down on "000100" lowers the packed value 0x000100 (green 1, red in
    // the low byte) by one to 0x0000FF, which is red 255 and shows as "FF0000".
    const struct
    {
        const char *name;
        const char *field;
        const char *start;
        const char16_t *keys;
        const char *text;
        std::optional<TColor> color;
    } cases[] = {
        {"hue above the maximum", "elH", "", u"400", "360", makeColor(255, 0, 0)},
        {"emptied red is 0", "eR", "255", u"⌫⌫⌫", "0", makeColor(0, 0, 128)},
        {"letters are dropped", "eG", "", u"1x2y", "12", makeColor(255, 12, 128)},
        {"a lone minus waits", "elCIEa", "", u"-", "-", std::nullopt},
        {"minus in the a axis", "elCIEa", "", u"-200", "-128", std::nullopt},
        {"no minus in red", "eR", "", u"-5", "5", makeColor(5, 0, 128)},
        {"hex takes lower-case digits", "elHex", "", u"ab", "AB", makeColor(0xAB, 0, 0)},
        {"hex of three digits", "elHex", "", u"12g3", "123", makeColor(0x12, 0x03, 0)},
        {"up steps red", "eR", "7", u"↑", "8", makeColor(8, 0, 128)},
        {"up stops at the maximum", "elS", "100", u"↑", "100", std::nullopt},
        {"down stops at the minimum", "elCIEb", "-128", u"↓", "-128", std::nullopt},
        {"down in hex borrows", "elHex", "000100", u"↓", "FF0000", makeColor(255, 0, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from Pink in hex notation, so untouched channels have known values,
        // such as green 0 and blue 128 in the red cases.
        TColorPick &pick = TColorPickDialog::form();
        pick.prepare(Pink, TStrFormat::sfHex, 1);
        auto *field = control<TColorField>(pick, c.field);
        field->setText(QString::fromLatin1(c.start));
        // The cursor goes to the end, so typed keys append to the starting text as the cases
        // assume.
        field->setCursorPosition(int(field->text().size()));
        // The arrow and backspace markers are sent as key presses, and every other character is
        // typed as text.
        for (QChar key : QString::fromUtf16(c.keys)) {
            if (key == u'↑')
                QTest::keyClick(field, Qt::Key_Up);
            else if (key == u'↓')
                QTest::keyClick(field, Qt::Key_Down);
            else if (key == u'⌫')
                QTest::keyClick(field, Qt::Key_Backspace);
            else
                QTest::keyClicks(field, QString(key));
        }
        EXPECT_EQ(field->text(), QString::fromLatin1(c.text));
        // Cases with no colour given check only the text.
        if (c.color) {
            EXPECT_EQ(pick.newColor(), *c.color) << std::hex << pick.newColor();
        }
    }
}

// Black in CMYK is 0, 0, 0, 100: the fields being typed in keep what the user entered, while
// the other groups follow the colour.
TEST(ColorDialogTest, TheGroupBeingTypedInIsNotRewritten)
{
    TColorPick &pick = TColorPickDialog::form();
    pick.prepare(Pink, TStrFormat::sfHex, 1);
    // Typing 100 into K makes the colour black, packed as 0. M and Y keep Pink's 100 and 50 as
    // typed context, while RGB, HSL lightness and hex are rewritten for black.
    auto *black = control<TColorField>(pick, "elK");
    black->clear();
    QTest::keyClicks(black, QStringLiteral("100"));
    EXPECT_EQ(pick.newColor(), 0u);
    EXPECT_EQ(fieldText(pick, "elM"), QStringLiteral("100"));
    EXPECT_EQ(fieldText(pick, "elY"), QStringLiteral("50"));
    EXPECT_EQ(fieldText(pick, "eR"), QStringLiteral("0"));
    EXPECT_EQ(fieldText(pick, "elL"), QStringLiteral("0"));
    EXPECT_EQ(fieldText(pick, "elHex"), QStringLiteral("000000"));
}

TEST(ColorDialogTest, PastingKeepsOnlyWhatTheFieldTakes)
{
    TColorPick &pick = TColorPickDialog::form();
    pick.prepare(Pink, TStrFormat::sfHex, 1);
    auto *hex = control<TColorField>(pick, "elHex");
    hex->selectAll();
    // Of "#00ff7fzz", five digits survive. As with three digits, the lone last digit is the low
    // digit of blue, giving 00, FF, 07.
    QApplication::clipboard()->setText(QStringLiteral("#00ff7fzz"));
    QTest::keySequence(hex, QKeySequence::Paste);
    EXPECT_EQ(hex->text(), QStringLiteral("00FF7"));
    EXPECT_EQ(pick.newColor(), makeColor(0, 0xFF, 0x07));
}

TEST(ColorDialogTest, ToolsAndHistory)
{
    TColorPick &pick = TColorPickDialog::form();
    // Starting from black, one Lighter step gives 13 per channel. Invert then gives 255 − 13 =
    // 242, and web-safe rounds 242 up to 255.
    pick.prepare(makeColor(0, 0, 0), TStrFormat::sfHex, 1);
    QTest::mouseClick(control<QToolButton>(pick, "sbLighter"), Qt::LeftButton);
    EXPECT_EQ(pick.newColor(), makeColor(13, 13, 13));
    QTest::mouseClick(control<QToolButton>(pick, "sbInvers"), Qt::LeftButton);
    EXPECT_EQ(pick.newColor(), makeColor(242, 242, 242));
    QTest::mouseClick(control<QPushButton>(pick, "bWebSafe"), Qt::LeftButton);
    EXPECT_EQ(pick.newColor(), makeColor(255, 255, 255));

    auto *undo = control<QToolButton>(pick, "sbUndo");
    auto *redo = control<QToolButton>(pick, "sbRedo");
    // Two undos step back over web-safe and invert to 13.
    QTest::mouseClick(undo, Qt::LeftButton);
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(pick.newColor(), makeColor(13, 13, 13));
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(fieldText(pick, "eR"), QStringLiteral("13"));
    // A new change after undo drops the redo branch. The history keeps 0 and 13 and appends 12,
    // losing 242 and 255.
    QTest::mouseClick(control<QToolButton>(pick, "sbDarker"), Qt::LeftButton);
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(pick.history().colors(),
              (std::vector<TColor>{0, makeColor(13, 13, 13), makeColor(12, 12, 12)}));
    // Undo-begin jumps to the first entry and disables undo, and redo-end jumps to the last.
    QTest::mouseClick(control<QToolButton>(pick, "sbUndoBegin"), Qt::LeftButton);
    EXPECT_EQ(pick.newColor(), 0u);
    EXPECT_FALSE(undo->isEnabled());
    QTest::mouseClick(control<QToolButton>(pick, "sbRedoEnd"), Qt::LeftButton);
    EXPECT_EQ(pick.newColor(), makeColor(12, 12, 12));

    // Rejecting resets the history position to -1, which leaves undo disabled.
    pick.reject();
    EXPECT_EQ(pick.history().position(), -1);
    EXPECT_FALSE(undo->isEnabled());
}

TEST(ColorDialogTest, NamedColoursKeepTheColourAcrossLanguages)
{
    TColorPick &pick = TColorPickDialog::form();
    // Language 0 opens the names list in Russian, with index 0 current.
    pick.prepare(Pink, TStrFormat::sfHex, 0);
    auto *names = control<QComboBox>(pick, "cbNamedColors");
    EXPECT_EQ(pick.namesLanguage(), TColorNamesLanguage::Russian);
    EXPECT_EQ(names->currentIndex(), 0);
    const int apricot = names->findText(QStringLiteral(u"Абрикосовый"));
    ASSERT_GE(apricot, 0);
    // Choosing apricot by its Russian name sets FB CE B1.
    pick.chooseNamedColor(apricot);
    EXPECT_EQ(pick.newColor(), makeColor(0xFB, 0xCE, 0xB1));

    // Switching to English keeps the same colour under its English name and swaps which language
    // button is visible. The tooltip shows the name and #hex on two lines.
    pick.switchNamesLanguage();
    EXPECT_EQ(pick.namesLanguage(), TColorNamesLanguage::English);
    EXPECT_EQ(names->currentText(), QStringLiteral("Apricot"));
    EXPECT_TRUE(control<QToolButton>(pick, "sbNamedColorENG")->isVisibleTo(&pick));
    EXPECT_FALSE(control<QToolButton>(pick, "sbNamedColorRUS")->isVisibleTo(&pick));
    EXPECT_EQ(names->toolTip(), QStringLiteral("Apricot\r\n#FBCEB1"));

    // Nearest name: a colour one step off a named one finds it.
    pick.setNewColor(makeColor(0xFA, 0xCE, 0xB1));
    // Index 0 is set first so the search must pick the name itself. FA differs from apricot's FB
    // by one in red, and finding the name also snaps the colour to the named value.
    names->setCurrentIndex(0);
    pick.findNearestName();
    EXPECT_EQ(names->currentText(), QStringLiteral("Apricot"));
    EXPECT_EQ(pick.newColor(), makeColor(0xFB, 0xCE, 0xB1));

    // Opening again follows the interface language.
    pick.prepare(Pink, TStrFormat::sfHex, 0);
    // Preparing again resets the names to the given language, Russian for 0, even after the switch
    // to English.
    EXPECT_EQ(pick.namesLanguage(), TColorNamesLanguage::Russian);
}

TEST(ColorDialogTest, ResultNotationAndCopy)
{
    TColorPick &pick = TColorPickDialog::form();
    // Pascal notation lists the bytes blue, green, red, so FF0080 becomes $8000FF. Entry 1 of the
    // notation list is decimal: 0x8000FF = 8388863. Copy puts exactly that text on the clipboard.
    pick.prepare(Pink, TStrFormat::sfPascal, 1);
    auto *result = control<QLineEdit>(pick, "eColorResult");
    EXPECT_EQ(result->text(), QStringLiteral("$8000FF"));
    control<QComboBox>(pick, "cbColorResult")->setCurrentIndex(1);
    EXPECT_EQ(result->text(), QStringLiteral("8388863"));
    QTest::mouseClick(control<QToolButton>(pick, "sbCopy"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("8388863"));
}

TEST(ColorDialogTest, PipetteSamplesWithoutRecordingUntilReleased)
{
    TColorPick &pick = TColorPickDialog::form();
    pick.prepare(Pink, TStrFormat::sfHex, 1);
    // While sampling, each sample updates the fields but is not recorded, so the history keeps one
    // entry. Stopping records only the last sample.
    pick.startSampling();
    pick.sampleColor(makeColor(1, 2, 3));
    pick.sampleColor(makeColor(4, 5, 6));
    EXPECT_EQ(fieldText(pick, "elHex"), QStringLiteral("040506"));
    EXPECT_EQ(pick.history().colors().size(), 1u);
    pick.stopSampling();
    EXPECT_EQ(pick.history().colors(), (std::vector<TColor>{Pink, makeColor(4, 5, 6)}));
    // Where no pipette is available, the button's tooltip carries the localized notice for
    // language 1.
    if (!TColorPick::pipetteAvailable()) {
        EXPECT_EQ(control<QToolButton>(pick, "sbPipetka")->toolTip(),
                  localized(TextId::ColorPipetteUnavailable, 1));
    }
}

TEST(ColorDialogTest, TextsFollowTheLanguage)
{
    TColorPick &pick = TColorPickDialog::form();
    // Language 0 gives Russian texts and 1 gives English. A PNG of the form and one of a scheme
    // tab are saved per language into the build directory: tab 1 for language 0 and tab 2 for
    // language 1.
    for (int language : {0, 1}) {
        pick.prepare(Pink, TStrFormat::sfHex, language);
        EXPECT_EQ(pick.windowTitle(),
                  language == 0 ? QStringLiteral(u"Цвет") : QStringLiteral("Color"));
        EXPECT_EQ(control<QToolButton>(pick, "sbUndoBegin")->toolTip(),
                  localized(TextId::ColorUndoBegin, language));
        // Rendered for a look at the layout in both languages.
        const QString png = QDir(QStringLiteral(TOLVANE_BINARY_DIR))
                                .filePath(QStringLiteral("color-dialog-%1.png").arg(language));
        EXPECT_TRUE(pick.grab().save(png)) << png.toStdString();
        auto *pages = control<QTabWidget>(pick, "pcScheme");
        pages->setCurrentIndex(1 + language);
        EXPECT_TRUE(pages->grab().save(
            QDir(QStringLiteral(TOLVANE_BINARY_DIR))
                .filePath(QStringLiteral("color-page-%1.png").arg(1 + language))));
        // Back to the first tab, so the next pass starts there.
        pages->setCurrentIndex(0);
    }
}

} // namespace
