/*
 * Tests the timing report: scenes are grouped under their act, each act ends in a bold totals row,
 * and a last group holds the grand totals. The fixture's setScene writes act, eighths, estimated
 * and credited seconds, the include flag and a sortOrder taken from a counter that rises on every
 * call, so scenes are listed in the order they were set.
 */
#include <gtest/gtest.h>

#include "../PdfText.h"
#include "../ReportFixture.h"
#include "reports/lists/ReportTiming.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class Timing : public ReportFixture {
protected:
    // Takes the record by value and saves the copy; the caller's record keeps its old values.
    void setScene(Record scene, const QString& act, int eighths, int estimated, double credited, int included = 1) {
        scene.setValue(u"act"_s, act);
        scene.setValue(u"scriptedEighths"_s, eighths);
        scene.setValue(u"estimatedRunningTime"_s, estimated);
        scene.setValue(u"totalSecondsCredited"_s, credited);
        scene.setValue(u"includedFlag"_s, included);
        scene.setValue(u"sortOrder"_s, ++order);
        production().save(scene);
    }
    static QStringList texts(const ListTable::Row& row) {
        QStringList cells;
        for (const ListCell& cell : row.cells) cells << cell.text;
        return cells;
    }
    // Shared by every setScene call of one test, starting at 0, so the first scene gets sortOrder
    // 1.
    int order = 0;
};

TEST_F(Timing, ScenesStandInTheirActsWithEachActsTotalsAndOmittedScenesCountForNothing) {
    Record s12 = scene;
    setScene(s12, u"1"_s, 12, 90, 75.4);
    s12.setValue(u"stripBoardDayCreditedUUID"_s, dayUUID);
    production().save(s12);
    Record s13 = addScene(u"13"_s, false);
    setScene(s13, u"1"_s, 3, 30, 0);
    s13.setValue(u"stripBoardDayShootingStartedUUID"_s, dayUUID);
    production().save(s13);
    setScene(addScene(u"14"_s, false), u"2"_s, 8, 60, 0, 0);
    setScene(addScene(u"15"_s, false), u"2"_s, 5, 45, 40);

    const auto report = make(u"timing"_s);
    const QList<ListTable::Group>& groups = dynamic_cast<const ReportTiming&>(*report).table().groups();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].heading, u"Act 1"_s);
    const QString day = production().get(u"tblStripBoardDay"_s, dayUUID)->text(u"title"_s);
    // 12 eighths print as "1 4/8", 90 seconds as "1:30", 75.4 credited seconds as "1:15" without
    // the fraction; the last cell names the day the scene was credited.
    EXPECT_EQ(texts(groups[0].rows[0]), (QStringList{u"12"_s, u"INT. KITCHEN - DAY"_s, u"1 4/8"_s, u"1:30"_s, u"1:15"_s, day}));
    // A scene only started on the day shows that day's title with " *".
    EXPECT_EQ(texts(groups[0].rows[1]).last(), day + u" *"_s);
    // Act 1: 12 + 3 = 15 eighths, "1 7/8"; 90 + 30 = 120 seconds, "2:00"; credited 75.4 + 0,
    // "1:15".
    EXPECT_EQ(texts(groups[0].rows[2]), (QStringList{{}, u"Act Totals"_s, u"1 7/8"_s, u"2:00"_s, u"1:15"_s, {}}));
    EXPECT_TRUE(groups[0].rows[2].bold);
    // Scene 14 has includedFlag 0, so its row has just two cells and its 8 eighths and 60 seconds
    // are left out of the totals.
    EXPECT_TRUE(texts(groups[1].rows[0])[1].startsWith(u"Omitted as of"_s));
    EXPECT_EQ(texts(groups[1].rows[0]).size(), 2);
    // Act 2 totals come from scene 15 alone: 5/8, 0:45 and 40 credited seconds.
    EXPECT_EQ(texts(groups[1].rows[2]), (QStringList{{}, u"Act Totals"_s, u"5/8"_s, u"0:45"_s, u"0:40"_s, {}}));
    // Totals: 15 + 5 = 20 eighths, "2 4/8"; 120 + 45 = 165 seconds, "2:45"; 75.4 + 40 credited,
    // "1:55".
    EXPECT_EQ(texts(groups[2].rows[0]), (QStringList{{}, u"Totals"_s, u"2 4/8"_s, u"2:45"_s, u"1:55"_s, {}}));
    EXPECT_TRUE(PdfText::read(writePdf(*report)).allText().contains(u"TIMING REPORT"_s));
}

}  // namespace

}  // namespace kestrix::test
