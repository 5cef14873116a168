/*
 * Tests the shoot-day book: days grouped under report-group headers, moving days between groups,
 * which controls a user may see and use, the clip and setup grids with drag-and-drop between days,
 * episode choice, adding slates and wild tracks, and the main-unit day chooser. Each test first
 * builds units, blocks, days, shots and clips through the fixture and then calls newDayBook, so
 * the book reads data added before it. Replies to prompts are queued with env.ui.answerButton
 * before the call that asks, and env.ui.last() holds the most recent alert.
 */
#include "ShootDayFixture.h"
#include "shootdays/DayClips.h"
#include "shootdays/SelectShootDayController.h"
#include "ui/Messages.h"

namespace kestrix {
namespace {

using ShootDayList = test::ShootDayFixture;

// Reduces list rows to text that is easy to compare: a day row keeps its first two space-separated
// words, and a header row is kept whole. For example, a day row that starts "Day 1 " followed by a
// date and then "\nSecond Unit" becomes "Day 1".
QStringList texts(const QList<ShootDayListRow>& rows) {
    QStringList result;
    for (const ShootDayListRow& row : rows)
        result << (row.isDay() ? row.text.section(QLatin1Char(' '), 0, 1) : row.text);
    return result;
}

// Both units have a day on 2024-05-02, and those two days share Report Group 2. The second unit's
// day is still titled "Day 1", so day numbers count within each unit.
TEST_F(ShootDayList, DaysAreGroupedUnderTheirReportGroups) {
    const QString secondBlock = addBlock(addUnit(QStringLiteral("Second Unit")), QStringLiteral("B"));
    addDay("2024-05-01");
    addDay("2024-05-02");
    addDay("2024-05-02", secondBlock);
    auto book = newDayBook();
    EXPECT_EQ(texts(book->shootDaysForList()),
              (QStringList{QStringLiteral("Report Group 1"), QStringLiteral("Day 1"), QStringLiteral("Report Group 2"),
                           QStringLiteral("Day 2"), QStringLiteral("Day 1")}));
    // Index 4 is the second unit's day. Its full text carries the unit title after a newline and
    // the date in the locale's short format.
    const ShootDayListRow& secondUnitDay = book->shootDaysForList()[4];
    EXPECT_TRUE(secondUnitDay.text.endsWith(QStringLiteral("\nSecond Unit")));
    EXPECT_TRUE(secondUnitDay.text.contains(QLocale().toString(date("2024-05-02"), QLocale::ShortFormat)));

    // Row indices count headers as well as days: 0 is the first header, 1 is Day 1, 2 is the
    // second header and 3 is Day 2.
    book->selectRow(2);  // a header selects nothing
    EXPECT_FALSE(book->currentlyEditingShootDay());
    book->selectRow(3);
    EXPECT_EQ(book->header().title, QStringLiteral("Day 2"));
    EXPECT_EQ(book->header().unitTitle, QStringLiteral("Main Unit"));
}

// The first day is already in group 1, so up is disabled and calling shootDayUp anyway leaves it
// there. Moving the second day up puts both days under one header, the selection stays on it, and
// down returns it to group 2.
TEST_F(ShootDayList, UpAndDownMoveTheDayBetweenReportGroups) {
    const QString first = addDay("2024-05-01");
    const QString second = addDay("2024-05-02");
    auto book = newDayBook();
    book->setCurrentlyEditingShootDay(first);
    EXPECT_FALSE(book->controls().upEnabled);
    book->shootDayUp();
    EXPECT_EQ(integer(first, "reportGroup"), 1);

    book->setCurrentlyEditingShootDay(second);
    ASSERT_TRUE(book->controls().upEnabled);
    book->shootDayUp();
    EXPECT_EQ(integer(second, "reportGroup"), 1);
    EXPECT_EQ(book->currentDayUUID(), second);
    EXPECT_EQ(texts(book->shootDaysForList()),
              (QStringList{QStringLiteral("Report Group 1"), QStringLiteral("Day 1"), QStringLiteral("Day 2")}));
    book->shootDayDown();
    EXPECT_EQ(integer(second, "reportGroup"), 2);
}

// The current user is neither the creator nor, at first, a unit member. The cases run in order,
// and the membership row inserted by the second case stays for the rest of the test.
TEST_F(ShootDayList, OnlyTheCreatorAndTheUnitsParticipantsChangeADay) {
    const QString secondUnit = addUnit(QStringLiteral("Second Unit"));
    const QString dayUUID = addDay("2024-05-01", addBlock(secondUnit, QStringLiteral("B")));
    const Record crew =
        insert(QStringLiteral("tblParticipant"), {{QStringLiteral("firstName"), QStringLiteral("Kim")}});
    production().setCurrentUser(crew);
    struct Case {
        const char* name;
        bool member;
        bool mayEdit;
    };
    for (const Case& c : {Case{"not in the unit", false, false}, Case{"in the unit", true, true}}) {
        SCOPED_TRACE(c.name);
        if (c.member)
            insert(QStringLiteral("tblUnitParticipant"),
                   {{QStringLiteral("unitUUID"), secondUnit}, {QStringLiteral("participantUUID"), crew.uuid()}});
        auto book = newDayBook();
        book->setCurrentlyEditingShootDay(dayUUID);
        const ShootDayControls shown = book->controls();
        // The panel shows in both cases. Only the editing controls, and whether a weather change
        // is accepted, follow membership.
        EXPECT_TRUE(shown.dayPanelVisible);
        EXPECT_EQ(shown.deleteVisible, c.mayEdit);
        EXPECT_EQ(shown.addSlateVisible, c.mayEdit);
        EXPECT_EQ(shown.addWildTrackVisible, c.mayEdit);
        EXPECT_EQ(shown.weatherEditable, c.mayEdit);
        EXPECT_EQ(book->changeWeatherNotes(QStringLiteral("Hail")), c.mayEdit);
    }
}

// With no day selected, the panel and its buttons are hidden. The window title is still "Shoot
// Days - " followed by the production title.
TEST_F(ShootDayList, NoDaySelectedHidesThePanelAndItsButtons) {
    addDay("2024-05-01");
    auto book = newDayBook();
    const ShootDayControls shown = book->controls();
    EXPECT_FALSE(shown.dayPanelVisible);
    EXPECT_FALSE(shown.deleteVisible);
    EXPECT_FALSE(shown.upDownVisible);
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Shoot Days - ") + production().title());
}

// Shot 9A gets take 2 at 10:15 before take 1 at 10:05, so the grid's order comes from start time
// and not from insertion. Two slates and one wild track give three slate clips across two shots.
TEST_F(ShootDayList, TheGridsShowTheDaysClipsAndASlateDroppedOnAnotherDayMovesThere) {
    const QString today = addDay("2024-05-03");
    const QString tomorrow = addDay("2024-05-04");
    const QString sceneUUID = addScene(QStringLiteral("9"), 8, 60);
    const QString shot = addShot(today, QStringLiteral("9A"), {sceneUUID});
    const QString laterShot = addShot(today, QStringLiteral("9B"), {sceneUUID});
    const QString wild = addShot(today, QStringLiteral("WT1"), {}, QStringLiteral("Wild Track"));
    const QString clip = addClip(shot, 2, QStringLiteral("05/03/2024 10:15:00"));
    addClip(shot, 1, QStringLiteral("05/03/2024 10:05:00"));
    addClip(laterShot, 1, QStringLiteral("05/03/2024 11:00:00"));
    const QString wildClip = addClip(wild, 1, QStringLiteral("05/03/2024 12:00:00"));

    auto book = newDayBook();
    book->setCurrentlyEditingShootDay(today);
    ASSERT_EQ(book->slateClips().size(), 3);
    EXPECT_EQ(book->slateClips()[0].takeNumber, 1);  // by start time
    EXPECT_EQ(book->slateClips()[0].slate, QStringLiteral("9A"));
    EXPECT_EQ(book->wildTrackClips().size(), 1);
    EXPECT_EQ(book->totalSlatesText(), Messages::text("TOTALSLATES").arg(2));
    EXPECT_EQ(book->totalSlateClipsText(), Messages::text("TOTALCLIPS").arg(3));
    EXPECT_EQ(book->totalWildTracksText(), Messages::text("TOTALWILDTRACKS").arg(1));
    // Start shooting is hidden here, where the day has shots. It is visible for the empty day in
    // the slate-adding test.
    EXPECT_FALSE(book->controls().startShootingVisible);
    EXPECT_EQ(book->setups().size(), 3);

    // Drag text that was not built by DayClips::dragText is refused.
    EXPECT_FALSE(book->dropOnShootDay(QStringLiteral("Something:") + clip, tomorrow));
    EXPECT_TRUE(book->dropOnShootDay(DayClips::dragText(DayClips::Kind::WildTracks, wildClip), tomorrow));
    EXPECT_EQ(book->wildTrackClips().size(), 1);

    // Dropping one slate clip moves its whole shot. Both 9A rows leave today's grid, the shot's
    // stripBoardDayUUID becomes tomorrow, and today drops from 3 setups to 2.
    EXPECT_TRUE(book->dropOnShootDay(DayClips::dragText(DayClips::Kind::Slates, clip), tomorrow));
    ASSERT_EQ(book->slateClips().size(), 1);  // every row of the moved shot left the grid
    EXPECT_EQ(book->slateClips()[0].slate, QStringLiteral("9B"));
    EXPECT_EQ(production().get(QStringLiteral("tblShot"), shot)->text(QStringLiteral("stripBoardDayUUID")), tomorrow);
    EXPECT_EQ(book->setups().size(), 2);
    // Tomorrow now lists 9A's two clips and scene 9.
    book->setCurrentlyEditingShootDay(tomorrow);
    EXPECT_EQ(book->slateClips().size(), 2);
    EXPECT_EQ(book->scenes().size(), 1);
}

// The inserted episode appears as the second choice, titled "Episode: " followed by its number.
// Choosing it writes the shot's episodeUUID and updates the setup row.
TEST_F(ShootDayList, ASetupsEpisodeIsChosenFromTheEpisodeMenu) {
    const QString today = addDay("2024-05-03");
    const QString shot = addShot(today, QStringLiteral("1A"), {});
    Record second = insert(QStringLiteral("tblEpisode"),
                           {{QStringLiteral("episodeNumber"), QStringLiteral("2")}, {QStringLiteral("sortOrder"), 2}});
    auto book = newDayBook();
    book->setCurrentlyEditingShootDay(today);
    const QList<DaySetups::EpisodeChoice> choices = book->episodeChoices();
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[1].title, QStringLiteral("Episode: 2"));
    book->changeSetupEpisode(shot, second.uuid());
    EXPECT_EQ(book->setups().first().episodeNumber, QStringLiteral("2"));
    EXPECT_EQ(production().get(QStringLiteral("tblShot"), shot)->text(QStringLiteral("episodeUUID")), second.uuid());
}

// The empty day shows start shooting. The connected lambda records each shot-window request as
// "dayUUID/type".
TEST_F(ShootDayList, AddingASlateAsksAndAsksForTheShotWindow) {
    const QString today = addDay("2024-05-03");
    auto book = newDayBook();
    book->setCurrentlyEditingShootDay(today);
    EXPECT_TRUE(book->controls().startShootingVisible);
    QStringList requested;
    QObject::connect(
        book.get(), &ShootDaysViewController::shotWindowRequested,
        [&](const QString& dayUUID, const QString& type) { requested << dayUUID + QLatin1Char('/') + type; });
    // The NO reply cancels the first addSlate, so no request is recorded. Only the YES attempt and
    // the wild track appear in the list.
    env.ui.answerButton(QStringLiteral("NO"));
    book->addSlate();
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("Are you sure you want to add a shot to shoot day: Day 1"));
    env.ui.answerButton(QStringLiteral("YES"));
    book->addSlate();
    book->addWildTrack();
    EXPECT_EQ(requested, (QStringList{today + QStringLiteral("/SHOT"), today + QStringLiteral("/Wild Track")}));
}

// Three days exist but the chooser lists two, leaving out the second unit's day. Each row reads
// "Day N - " followed by the short date.
TEST_F(ShootDayList, TheDayChooserListsTheMainUnitsDays) {
    const QString secondBlock = addBlock(addUnit(QStringLiteral("Second Unit")), QStringLiteral("B"));
    const QString first = addDay("2024-05-01");
    addDay("2024-05-01", secondBlock);
    const QString second = addDay("2024-05-02");
    SelectShootDayController chooser(production());
    ASSERT_EQ(chooser.rows().size(), 2);
    EXPECT_EQ(chooser.rows()[0].text,
              QStringLiteral("Day 1 - ") + QLocale().toString(date("2024-05-01"), QLocale::ShortFormat));
    // An index past the rows is refused. Index 1 picks the main unit's second day.
    EXPECT_FALSE(chooser.select(5));
    EXPECT_TRUE(chooser.select(1));
    EXPECT_EQ(chooser.selectedStripBoardDayUUID(), second);
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace kestrix
