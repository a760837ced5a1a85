/*
 * Writes files of several encodings and forms, plus a boot file that refers to each one as a
 * reference object. It then compares the command line check with what the window shows. The
 * command line prints one "name: verdict" line per file, which are gathered into a table. The
 * window is then opened on the same boot file. For every referred document, the editor text, a
 * fresh read of the file and the validation panel must all agree with that table.
 */
#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "app/CliRunner.h"
#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainStatusBar.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QHash>

namespace {

// The files a configuration may hold, with and without marks, whole and cut short: the
// command line and the editor must read each to the same text and the same verdict.
TEST_F(WindowTest, TheCommandLineAndTheEditorAgreeOnEveryFile)
{
    struct Row
    {
        const char *name;
        QByteArray bytes;
    };
    const QString json = u"// Привет\r\n{ \"ключ\": \"значение\" }\r\n"_qs;
    const Row rows[] = {
        {"utf8-mark.xc", "\xEF\xBB\xBF" + json.toUtf8()},
        {"utf8-plain.xc", json.toUtf8()},
        {"unicode.xc", utf16WithMark(json)},
        {"unicode-bad.xc", utf16WithMark(u"{ \"a\": ]"_qs)},
        {"cut.xc", QByteArray("{ \"euro\": \"\xE2\x82")},
        {"odd.xc", utf16WithMark(u"{}"_qs) + 'x'},
        {"plain.xml", QByteArray("<a b=\"caf\xE9\"/>\r\n")},
        {"unicode.ini", utf16WithMark(u"[s]\r\nk=v\r\n"_qs)},
        {"broken.ini", QByteArray("[s\r\n")},
    };
    QByteArray boot = "{\r\n";
    for (const Row &row : rows) {
        writeFile(m_folder.path(), QString::fromLatin1(row.name), row.bytes);
        // Each row becomes a member whose value is ${"name":"x"}, so the boot file refers to every
        // file written above.
        boot += "  \"" + QByteArray(row.name) + "\": ${\"" + row.name + "\":\"x\"},\r\n";
    }
    boot += "  \"end\": 1\r\n}\r\n";
    // The boot path goes through agree/.., so both readers have to resolve a parent step to reach
    // the same file.
    const QString bootFile = writeFile(m_folder.path(), u"agree/../@xvm.xc"_qs, boot);

    const CliRun check = runTolvane({u"check"_qs, u"--lang"_qs, u"en"_qs, bootFile});
    // Some rows cannot pass, and the run must end with code 1; its error output is shown if it
    // does not.
    ASSERT_EQ(check.exitCode, 1) << check.err.toStdString();
    QHash<QString, QString> verdicts;
    for (const QString &line : check.out.split(u'\n', Qt::SkipEmptyParts)) {
        // Each line is split at its first ": ", with the file name to its left and the verdict to
        // its right.
        const qsizetype colon = line.indexOf(u": ");
        verdicts.insert(line.left(colon), line.mid(colon + 2));
    }

    start(bootFile);
    // English is chosen after the start so the panel text is in the same language as the --lang en
    // run.
    optionsSet().set(&TOptions::language, int(liEnglish));
    const TXCConfig *config = m_window->manager().config();
    // Index 0 is the boot file itself, so the referred files are indexes 1 to count - 1.
    ASSERT_EQ(config->count(), int(std::size(rows)) + 1);
    for (int i = 1; i < config->count(); ++i) {
        const QString name = config->documentAt(i)->relativeName();
        SCOPED_TRACE(name.toStdString());
        activate(i);
        EXPECT_EQ(editor(i)->ensureEdit()->documentText(), documentAt(i)->text());
        const Result<DecodedText> read = readTextFile(config->documentAt(i)->fileName(), {});
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(documentAt(i)->text(), read.value().text);
        ASSERT_TRUE(verdicts.contains(name));
        // Both write a line break at the error as its escape.
        EXPECT_EQ(statusPanels(*m_window)->panelText(TMainStatusBar::ValidationPanel),
                  verdicts.value(name));
    }
}

} // namespace
