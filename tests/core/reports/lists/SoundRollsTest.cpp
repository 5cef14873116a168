/*
 * Tests the sound-rolls and wild-tracks list reports. The fixture's helpers create a setup on a
 * named sound roll, turn the newest shot into a wild track and count exact text items on the
 * canvas. The tests read the report's ListTable groups, cell texts and marks, check the headings
 * repeated with CONT when a roll breaks across pages, and check the PDF text.
 */
#include <gtest/gtest.h>

#include "../PdfText.h"
#include "../ReportFixture.h"
#include "reports/lists/ReportSoundRolls.h"
#include "reports/lists/ReportWildTracks.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class SoundRolls : public ReportFixture {
protected:
    // Tries the sound-rolls type first; otherwise the reference cast throws std::bad_cast if the
    // report is neither type.
    static const ListTable& table(const std::unique_ptr<BaseReport>& report) {
        if (const auto* sound = dynamic_cast<const ReportSoundRolls*>(report.get())) return sound->table();
        return dynamic_cast<const ReportWildTracks&>(*report).table();
    }
    void makeWildTrack(const QString& soundRoll, const QString& status) {
        auto window = newSetup({u"A001"_s}, soundRoll);
        take(*window, 8, status);
        // The newest shot by descending rowid is the one the setup just created, so this must run
        // before any other shot is added.
        const QString shotUUID = production().store().select(u"tblShot"_s, {}, {}, u"rowid DESC"_s).first().uuid();
        window.reset();
        // The shot is reloaded from the store after the window is released, then its shotType is
        // changed and saved.
        Record shot = *production().get(u"tblShot"_s, shotUUID);
        shot.setValue(u"shotType"_s, u"Wild Track"_s);
        production().save(shot);
    }
    static int count(const BaseReport& report, const QString& text) {
        int found = 0;
        // Only exact matches count, so counting "Sound Roll: S7" does not include "Sound Roll: S7
        // CONT".
        for (const ReportItem& item : report.canvas().items()) found += item.kind == ReportItem::Text && item.text == text;
        return found;
    }
};

TEST_F(SoundRolls, TheDaysClipsStandUnderTheirRollsAndWildTracksSaySo) {
    // Two cameras on roll S2 give two clips per take; the wild track is put on roll S1 afterwards.
    auto window = newSetup({u"A001"_s, u"B001"_s}, u"S2"_s);
    take(*window, 65, u"Circle"_s);
    take(*window, 12, u"Ignore"_s);
    window.reset();
    makeWildTrack(u"S1"_s, u"Hold"_s);

    const auto report = make(u"sound-rolls"_s);
    const QList<ListTable::Group>& groups = table(report).groups();
    // S1 is expected before S2 although its clip was created later.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].heading, u"Sound Roll: S1"_s);
    EXPECT_EQ(groups[1].heading, u"Sound Roll: S2"_s);
    ASSERT_EQ(groups[0].rows.size(), 1);
    // The wild track's cell 3 reads WILD TRACK and its Hold take is expected boxed in cell 4.
    EXPECT_EQ(groups[0].rows[0].cells[3].text, u"WILD TRACK"_s);
    EXPECT_TRUE(groups[0].rows[0].cells[4].boxed);
    // The Circle take comes first and is circled; 65 seconds print as 1:05.
    ASSERT_EQ(groups[1].rows.size(), 4);  // two takes on two cameras
    EXPECT_TRUE(groups[1].rows[0].cells[4].circled);
    EXPECT_EQ(groups[1].rows[0].cells[5].text, u"1:05"_s);
    // The Ignore take's first row is struck through and cell 5 reads Cut instead of a duration.
    EXPECT_TRUE(groups[1].rows[2].cells[4].struck);
    EXPECT_EQ(groups[1].rows[2].cells[5].text, u"Cut"_s);
    // A roll that fits on its page gets no CONT heading.
    EXPECT_EQ(count(*report, u"Sound Roll: S2 CONT"_s), 0);
    EXPECT_TRUE(PdfText::read(writePdf(*report)).allText().contains(u"Sound Roll: S1"_s));
}

TEST_F(SoundRolls, ARollRunningOverAPageBreakIsHeadedAgainWithCont) {
    auto window = newSetup({u"A001"_s}, u"S7"_s);
    // Fifty takes give enough rows for the roll to run onto a second page.
    for (int i = 0; i < 50; ++i) take(*window, 5);
    window.reset();
    const auto report = make(u"sound-rolls"_s);
    ASSERT_GE(report->pageCount(), 2);
    EXPECT_EQ(count(*report, u"Sound Roll: S7"_s), 1);
    // Every page after the first repeats the heading with CONT, e.g. three pages give one plain
    // heading and two CONT headings.
    EXPECT_EQ(count(*report, u"Sound Roll: S7 CONT"_s), report->pageCount() - 1);
    // pageText takes a zero-based index, so this is the second page.
    const QString text = PdfText::read(writePdf(*report)).pageText(1);
    EXPECT_TRUE(text.contains(u"CONT"_s)) << text.toStdString();
}

TEST_F(SoundRolls, WildTracksListOnlyWildTracksWithTheirRollsAndCuts) {
    auto window = newSetup({u"A001"_s}, u"S1"_s);
    take(*window, 5);
    window.reset();
    // The ordinary take on S1 must not appear; three wild tracks follow: Ignore on S1, no status
    // on S1, and one with no roll at all.
    makeWildTrack(u"S1"_s, u"Ignore"_s);
    makeWildTrack(u"S1"_s, {});
    makeWildTrack({}, {});

    const auto report = make(u"wild-tracks"_s);
    const QList<ListTable::Group>& groups = table(report).groups();
    ASSERT_EQ(groups.size(), 1);
    const QList<ListTable::Row>& rows = groups[0].rows;
    ASSERT_EQ(rows.size(), 3);
    struct Expected {
        QString roll;
        bool rollCircled;
        QString take;
    };
    // The Ignore wild track shows CUT and a circled roll, and a track without a roll shows "?";
    // cell 4 is "-" in every row.
    const QList<Expected> cases = {{u"S1"_s, true, u"CUT"_s}, {u"S1"_s, false, u"1"_s}, {u"?"_s, false, u"1"_s}};
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].cells[1].text, cases[i].roll);
        EXPECT_EQ(rows[i].cells[1].circled, cases[i].rollCircled);
        EXPECT_EQ(rows[i].cells[2].text, cases[i].take);
        EXPECT_EQ(rows[i].cells[4].text, u"-"_s);
    }
    EXPECT_TRUE(PdfText::read(writePdf(*report)).allText().contains(u"WILD TRACKS"_s));
}

}  // namespace

}  // namespace kestrix::test
