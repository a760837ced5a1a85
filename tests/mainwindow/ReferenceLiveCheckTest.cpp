#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/ReferenceUnderlines.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/ReferenceLiveCheck.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QTest>
#include <QToolTip>

namespace {

// The indicator's value at a UTF-16 offset of a panel's text, which is ASCII here.
bool underlined(TEditor *panel, int indicator, qsizetype offset)
{
    return panel->ensureEdit()->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT,
                                              static_cast<unsigned long>(indicator),
                                              long(offset)) != 0;
}

class ReferenceLiveCheckTest : public WindowTest
{
public:
    // @xvm.xc: one broken reference, one near miss (broken too) and one that resolves, all into
    // t.xc;
    // far.xc, whose panel is out of sight, has a broken reference of its own.
    void startWithReferences()
    {
        m_bootText = u"{\r\n  \"bad\": ${\"t.xc\":\"k.v\"},\r\n  \"near\": ${\"t.xc\":\"K\"},\r\n"
                     u"  \"ok\": ${\"t.xc\":\"k\"},\r\n  \"far\": ${\"far.xc\":\"g\"}\r\n}\r\n"_qs;
        writeFile(m_folder.path(), u"t.xc"_qs, "{ \"k\": { \"w\": 1 } }\r\n");
        writeFile(m_folder.path(), u"far.xc"_qs, "{ \"g\": 2, \"f\": ${\"nowhere\"} }\r\n");
        start(writeFile(m_folder.path(), u"@xvm.xc"_qs, m_bootText.toUtf8()));
        optionsSet().set(&TOptions::language, int(liEnglish));
        ASSERT_EQ(m_window->manager().config()->count(), 3);
        ASSERT_NE(m_window->manager().referenceCheck(), nullptr);
    }

    [[nodiscard]] qsizetype bootOffset(const QString &written) const
    {
        return m_bootText.indexOf(written);
    }

    [[nodiscard]] QString counts() const { return statusPanels(*m_window)->referenceCountsText(); }

    // Lets the re-check's timer run until the status bar shows `expected`.
    void waitForCounts(const QString &expected) const
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return counts() == expected; }))
            << qPrintable(counts()) << " instead of " << qPrintable(expected);
    }

    QString m_bootText;
};

TEST_F(ReferenceLiveCheckTest, BrokenReferencesAreUnderlinedCountedAndClearedByAFix)
{
    startWithReferences();
    // The check runs in the background; its findings come a moment after loading.
    waitForCounts(u"Broken references: 3, of them near misses: 1"_qs);
    TEditor *boot = editor(0);
    struct Row
    {
        const char16_t *written;
        bool broken;
    };
    const Row before[] = {
        {uR"(${"t.xc":"k.v"})", true},
        {uR"(${"t.xc":"K"})", true},
        {uR"(${"t.xc":"k"})", false},
        {uR"("bad")", false},
    };
    for (const Row &row : before) {
        const QString written = QString::fromUtf16(row.written);
        SCOPED_TRACE(written.toStdString());
        const qsizetype at = bootOffset(written);
        ASSERT_GE(at, 0);
        // The whole written extent, and nothing after it.
        for (const qsizetype offset : {at, at + written.size() - 1}) {
            EXPECT_EQ(underlined(boot, ReferenceUnderlines::BrokenIndicator, offset), row.broken);
        }
        EXPECT_FALSE(underlined(boot, ReferenceUnderlines::BrokenIndicator, at + written.size()));
    }

    // The panel of far.xc makes its control only now, and underlines what was found before.
    TEditor *far = editor(2);
    ASSERT_FALSE(far->hasEdit());
    const qsizetype nowhere = documentAt(2)->text().indexOf(u"${");
    EXPECT_TRUE(underlined(far, ReferenceUnderlines::BrokenIndicator, nowhere));

    // Fixing the target's key through its document clears the finding in the boot file.
    const qsizetype key = documentAt(1)->text().indexOf(u"\"w\"");
    documentAt(1)->replace(key + 1, 1, u"v");
    waitForCounts(u"Broken references: 2, of them near misses: 1"_qs);
    EXPECT_FALSE(underlined(boot, ReferenceUnderlines::BrokenIndicator,
                            bootOffset(u"${\"t.xc\":\"k.v\"}"_qs)));
    EXPECT_TRUE(underlined(far, ReferenceUnderlines::BrokenIndicator, nowhere));

    // Typing in the panel breaks it again, and moves the underline with the text.
    boot->ensureEdit()->insertAt(u"\r\n"_qs, 0, 0);
    documentAt(1)->replace(key + 1, 1, u"x");
    waitForCounts(u"Broken references: 3, of them near misses: 1"_qs);
    EXPECT_TRUE(underlined(boot, ReferenceUnderlines::BrokenIndicator,
                           bootOffset(u"${\"t.xc\":\"k.v\"}"_qs) + 2));

    ASSERT_TRUE(m_window->CloseConfig());
    EXPECT_EQ(m_window->manager().referenceCheck(), nullptr);
    EXPECT_EQ(counts(), QString());
}

TEST_F(ReferenceLiveCheckTest, HoveringAReferenceExplainsIt)
{
    startWithReferences();
    TReferenceLiveCheck *check = m_window->manager().referenceCheck();
    struct Row
    {
        const char16_t *written;
        qsizetype into; // characters into the written reference
        const char16_t *hover;
    };
    const Row rows[] = {
        {uR"(${"t.xc":"k"})", 0, u"${\"t.xc\":\"k\"}\n{ \"w\": 1 }\nthrough: t.xc"},
        {uR"(${"t.xc":"k"})", 12, u"${\"t.xc\":\"k\"}\n{ \"w\": 1 }\nthrough: t.xc"},
        {uR"(${"t.xc":"k.v"})", 3, uR"(reference ${"t.xc":"k.v"}: key "v" not found in t.xc)"},
        {uR"("ok")", 1, u""},
    };
    for (const Row &row : rows) {
        const QString written = QString::fromUtf16(row.written);
        SCOPED_TRACE(written.toStdString());
        EXPECT_EQ(check->hoverText(0, bootOffset(written) + row.into),
                  QString::fromUtf16(row.hover));
    }

    // A change not yet re-checked is taken in before the hover is worded.
    const qsizetype key = documentAt(1)->text().indexOf(u"\"w\"");
    documentAt(1)->replace(key + 1, 1, u"v");
    EXPECT_EQ(check->hoverText(0, bootOffset(u"${\"t.xc\":\"k\"}"_qs)),
              u"${\"t.xc\":\"k\"}\n{ \"v\": 1 }\nthrough: t.xc"_qs);

    // Resting the mouse on the reference in the panel shows it as a tooltip.
    TXCSynEditor *edit = editor(0)->ensureEdit();
    const int position = int(bootOffset(u"${\"t.xc\":\"k\"}"_qs) + 2);
    const int x = int(edit->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, position));
    const int y = int(edit->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, position));
    emit edit->SCN_DWELLSTART(position, x, y);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_TRUE(QToolTip::text().contains(u"through: t.xc"_qs)) << qPrintable(QToolTip::text());
    emit edit->SCN_DWELLEND(position, x, y);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

} // namespace
