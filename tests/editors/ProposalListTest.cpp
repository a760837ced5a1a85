#include "editors/ProposalList.h"

#include <QFontMetrics>
#include <QImage>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString line(const QString &kind, const QString &text, const QString &block,
             const QString &description)
{
    return QStringLiteral("\\color{clPurple}%1\\column{}\\color{clBlack}%2\\column{}\\color{clRed}"
                          "%3\\column{}\\color{clBlack}%4")
        .arg(kind, text, block, description);
}

// The texts that size the columns are the longest by count of characters; in a proportional
// font other texts are wider, and each must still be drawn whole.
TEST(ProposalList, ColumnsHoldEveryTextWhole)
{
    const QString description = QStringLiteral("property that says what the line does, at length");
    const QStringList lines = {
        line(u"code"_qs, u"WWWW"_qs, u"@xvm.xc"_qs, description),
        line(u"code"_qs, u"iiiiii"_qs, u"illiterati"_qs, description),
    };
    TProposalList list(nullptr);
    list.setItems({u"WWWW"_qs, u"iiiiii"_qs}, lines, {u"code"_qs, u"iiiiii"_qs, u"illiterati"_qs});
    QFont bold = list.view()->font();
    bold.setBold(true);
    const QFontMetrics plainMetrics(list.view()->font());
    const QFontMetrics boldMetrics(bold);
    for (int row = 0; row < list.model().rowCount(); ++row) {
        const RProposalLine &shown = list.model().line(row);
        SCOPED_TRACE(shown.texts[1].toStdString());
        const std::array<int, 3> widths = list.columnWidths();
        EXPECT_GT(widths[0], plainMetrics.horizontalAdvance(shown.texts[0]));
        EXPECT_GT(widths[1], boldMetrics.horizontalAdvance(shown.texts[1]));
        EXPECT_GT(widths[2], plainMetrics.horizontalAdvance(shown.texts[2]));
        EXPECT_EQ(list.model().data(list.model().index(row), Qt::ToolTipRole).toString(),
                  description);
    }
}

// A list the user widened shows more of each description, not the part it showed before.
TEST(ProposalList, WideningShowsMoreOfTheDescription)
{
    const QString description = QString(200, u'M');
    TProposalList list(nullptr);
    list.setItems({u"t"_qs}, {line(u"prop"_qs, u"t"_qs, u"b.xc"_qs, description)},
                  {u"prop"_qs, u"t"_qs, u"b.xc"_qs});
    list.setListSize(300, 3);
    list.popupAt(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.resize(900, list.height());
    QTRY_COMPARE(list.listWidth(), 900);
    const QRect row = list.view()->visualRect(list.model().index(0));
    const QImage image = list.view()->viewport()->grab().toImage();
    // The row's own background, left of its first column.
    const QColor base = image.pixelColor(row.left(), row.center().y());
    int inked = 0;
    for (int x = 400; x < 850; ++x)
        for (int y = row.top(); y <= row.bottom(); ++y)
            inked += image.pixelColor(x, y) != base;
    EXPECT_GT(inked, 0) << "nothing drawn beyond the width the list first had";
}

} // namespace
