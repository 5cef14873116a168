/*
 * Checks the figures a progress report computes for one shoot day, using the fixture's helpers to
 * build days, scenes with scripted eighths and estimated seconds, credits, shots and script
 * changes. Each test calls figures() for a chosen day, optionally with other units, and compares
 * counts, eighths and seconds against values worked by hand. Several loops call setPartials before
 * each figures() call to run the same checks with partial credits off and on.
 */
#include "ProgressFixture.h"

namespace kestrix::test {
namespace {

using Change = ManualEighthsChangeLog::ChangeType;

class ProgressReportFiguresTest : public ProgressFixture {};

// Two scenes make 16 scripted eighths and 120 estimated seconds. With no credits the ratio and
// projection are zero, and the alternative projection is the whole 120 seconds not credited.
TEST_F(ProgressReportFiguresTest, NothingCreditedGivesRatioAndProjectionZero) {
    const QString day = addDay("2024-05-01");
    addScene(QStringLiteral("1"), 12, 90);
    addScene(QStringLiteral("2"), 4, 30);
    for (const bool partials : {false, true}) {
        setPartials(partials);
        const ProgressReportFigures f = figures(day);
        EXPECT_EQ(f.ratio(), 0.0) << partials;
        EXPECT_EQ(f.ratioText(), QStringLiteral("0"));
        EXPECT_EQ(f.projectedSeconds(), 0);
        EXPECT_EQ(f.eighthsNotCredited, 16);
        EXPECT_EQ(f.estimatedTimeNotCredited, 120);
        EXPECT_EQ(f.alternativeProjectedSeconds(), 120);
        EXPECT_EQ(f.scriptedScenes, 2);
        EXPECT_EQ(f.remainingEighths(), 16);
    }
}

TEST_F(ProgressReportFiguresTest, RatioAndProjectionFollowTheCreditedPages) {
    const QString first = addDay("2024-05-01");
    const QString second = addDay("2024-05-02");
    const QString one = addScene(QStringLiteral("1"), 8, 60);
    const QString two = addScene(QStringLiteral("2"), 16, 100);
    addScene(QStringLiteral("3"), 8, 50);
    credit(one, first, 8, 90, true);
    credit(two, second, 16, 150, true);
    const ProgressReportFigures f = figures(second);
    EXPECT_EQ(f.todayScenesCredited, 1);
    EXPECT_EQ(f.previousScenesCredited, 1);
    EXPECT_EQ(f.eighthsToDate(), 24);
    EXPECT_EQ(f.artToDate(), 240);
    EXPECT_EQ(f.ertToDate(), 160);
    // 4 minutes over 3 pages; 4 pages at that rate.
    EXPECT_DOUBLE_EQ(f.ratio(), 4.0 / 3.0);
    EXPECT_EQ(f.ratioText(), QStringLiteral("1.333333"));
    // The script totals 8 + 16 + 8 = 32 eighths, and four pages at 4/3 minutes each are 16/3
    // minutes, 320 seconds.
    EXPECT_EQ(f.projectedSeconds(), 320);
    // The alternative projection adds the actual 90 + 150 = 240 seconds to scene 3's uncredited
    // estimate of 50, giving 290.
    EXPECT_EQ(f.alternativeProjectedSeconds(), 290);
    // Only scene 2, credited on the report day, is listed. Its variance of 50 is its 150 actual
    // seconds less its 100 estimated.
    ASSERT_EQ(f.scenesFullyCredited.size(), 1);
    EXPECT_EQ(f.scenesFullyCredited.first().label, QStringLiteral("2"));
    EXPECT_EQ(f.scenesFullyCredited.first().varianceSeconds(), 50);
}

// A scene completed on a later report group is not credited yet, whatever it was credited.
TEST_F(ProgressReportFiguresTest, SceneCreditedOnALaterReportGroupCountsAsNotCredited) {
    const QString first = addDay("2024-05-01");
    const QString later = addDay("2024-05-02");
    const QString scene = addScene(QStringLiteral("1"), 8, 60);
    credit(scene, later, 8, 70, true);
    for (const bool partials : {false, true}) {
        setPartials(partials);
        // Reported on the earlier day, the scene counts neither today nor previously, and its full
        // 8 eighths and 60 seconds stay not credited.
        const ProgressReportFigures f = figures(first);
        EXPECT_EQ(f.todayScenesCredited + f.previousScenesCredited, 0) << partials;
        EXPECT_EQ(f.eighthsToDate(), 0);
        EXPECT_EQ(f.artToDate(), 0);
        EXPECT_EQ(f.eighthsNotCredited, 8);
        EXPECT_EQ(f.estimatedTimeNotCredited, 60);
        EXPECT_TRUE(f.scenesFullyCredited.isEmpty());
    }
}

// Main unit day 1 and the second unit share a report group. The second unit's scene and its
// one-camera setup should enter another day's figures only when otherUnits is true.
TEST_F(ProgressReportFiguresTest, OtherUnitsCountOnlyWhenIncluded) {
    const QString mainFirst = addDay("2024-05-01");
    const QString secondUnit = addDay("2024-05-01", secondUnitBlock());
    const QString mainNext = addDay("2024-05-02");
    ASSERT_EQ(integer(mainFirst, "reportGroup"), integer(secondUnit, "reportGroup"));
    const QString mainScene = addScene(QStringLiteral("1"), 8, 60);
    const QString unitScene = addScene(QStringLiteral("2"), 4, 20);
    credit(mainScene, mainFirst, 8, 60, true);
    credit(unitScene, secondUnit, 4, 25, true);
    const QString shot = addShot(secondUnit, QStringLiteral("50"), {unitScene});
    addRecordedTake(shot, 1, {QStringLiteral("A")});

    struct Case {
        const char* name;
        QString day;
        bool otherUnits;
        int todayScenes, previousScenes, previousEighths, previousSetups, todaySetups, notCreditedEighths;
    };
    // On the next main day alone, only the main scene's 8 eighths are previous, and the unit
    // scene's 4 stay not credited. Adding other units brings in the unit scene (12 eighths) and
    // its setup. Reporting the second unit alone counts its own scene and setup today and leaves
    // the main scene's 8 eighths not credited, though that credit is in the same report group.
    const QList<Case> cases{
        {"next main day alone", mainNext, false, 0, 1, 8, 0, 0, 4},
        {"next main day with other units", mainNext, true, 0, 2, 12, 1, 0, 0},
        {"first main day alone", mainFirst, false, 1, 0, 0, 0, 0, 4},
        {"first report group, all units", mainFirst, true, 2, 0, 0, 0, 1, 0},
        {"second unit alone", secondUnit, false, 1, 0, 0, 0, 1, 8},
    };
    for (const bool partials : {false, true}) {
        setPartials(partials);
        for (const Case& c : cases) {
            const ProgressReportFigures f = figures(c.day, c.otherUnits);
            SCOPED_TRACE(std::string(c.name) + (partials ? " with partials" : ""));
            EXPECT_EQ(f.todayScenesCredited, c.todayScenes);
            EXPECT_EQ(f.previousScenesCredited, c.previousScenes);
            EXPECT_EQ(f.previousEighthsCredited, c.previousEighths);
            EXPECT_EQ(f.previousSetups, c.previousSetups);
            EXPECT_EQ(f.todaySetups, c.todaySetups);
            EXPECT_EQ(f.eighthsNotCredited, c.notCreditedEighths);
        }
    }
}

// On the report day there are two Added records for scene 7, a Removed for 9 and a Grew for 1; the
// day before has a Shrank for 1 and an Added for 9.
TEST_F(ProgressReportFiguresTest, ScriptChangesCountEveryRecordAndListEachSceneOnce) {
    const QString before = addDay("2024-05-01");
    const QString day = addDay("2024-05-02");
    addScene(QStringLiteral("1"), 8, 60);
    addScene(QStringLiteral("7"), 6, 40);
    addScene(QStringLiteral("9"), 3, 15);
    logChange(QStringLiteral("7"), Change::Added, 6, day);
    logChange(QStringLiteral("7"), Change::Added, 6, day);
    logChange(QStringLiteral("9"), Change::Removed, 3, day);
    logChange(QStringLiteral("1"), Change::Grew, 2, day);
    logChange(QStringLiteral("1"), Change::Shrank, 1, before);
    logChange(QStringLiteral("9"), Change::Added, 3, before);
    const ProgressReportFigures f = figures(day);
    // The scene lists name scene 7 once despite its two Added records, while the counts below take
    // every record.
    EXPECT_EQ(f.scenesAddedToday, QStringList{QStringLiteral("7")});
    EXPECT_EQ(f.scenesCutToday, QStringList{QStringLiteral("9")});
    EXPECT_EQ(f.todayScenesAdded, 2);
    // 14 is 6 + 6 from scene 7's records plus scene 1's Grew of 2. The 80 seconds match scene 7's
    // 40-second estimate taken once per Added record.
    EXPECT_EQ(f.todayEighthsAdded, 14);
    EXPECT_EQ(f.todaySecondsAdded, 80);
    EXPECT_EQ(f.todayScenesCut, 1);
    EXPECT_EQ(f.todayEighthsCut, 3);
    EXPECT_EQ(f.previousScenesAdded, 1);
    EXPECT_EQ(f.previousEighthsAdded, 3);
    EXPECT_EQ(f.previousEighthsCut, 1);
    // Scripted 8 + 6 + 3 = 17, plus added 14 + 3 = 17, less cut 3 (the Removed) + 1 (the earlier
    // Shrank).
    EXPECT_EQ(f.currentEighths(), 17 + 17 - 4);
}

// With partials, every credit counts on its day and the day that reaches the
// scripted eighths completes the scene. Scene 6 has half its pages credited
// with more than its estimate: its time not credited stays at 0, not -30.
TEST_F(ProgressReportFiguresTest, PartialCreditsCompleteOnTheDayTheyReachTheScript) {
    const QString first = addDay("2024-05-01");
    const QString second = addDay("2024-05-02");
    const QString third = addDay("2024-05-03");
    const QString longScene = addScene(QStringLiteral("4"), 16, 120);
    const QString overCredited = addScene(QStringLiteral("5"), 8, 60);
    credit(longScene, first, 8, 50);
    credit(longScene, second, 8, 65);
    credit(overCredited, third, 12, 100);
    const QString shortOfItsLength = addScene(QStringLiteral("6"), 8, 40);
    credit(shortOfItsLength, first, 4, 70);
    setPartials(true);

    struct Case {
        const char* name;
        QString day;
        int todayScenes, previousScenes, todayEighths, previousEighths, todayERT, todayART;
        int notCreditedEighths, notCreditedSeconds, partialLines;
    };
    // Day 1 credits 8 eighths of scene 4 and 4 of scene 6, and prorates their estimates: 8/16 of
    // 120 plus 4/8 of 40 is 80. Time not credited is estimate less actual per scene: 120 - 50 = 70
    // for scene 4, 60 for untouched scene 5, and scene 6 clamped at 0. On day 3 scene 5's estimate
    // stays its full 60 despite 12 eighths. Partial lines hold only the day's credits that leave a
    // scene short: two on day 1, none later.
    const QList<Case> cases{
        {"half of the long scene", first, 0, 0, 12, 0, 80, 120, 16 + 4, 70 + 60, 2},
        {"the long scene completed", second, 1, 0, 8, 12, 60, 65, 8 + 4, 60, 0},
        {"scene 5 credited beyond its length", third, 1, 1, 12, 20, 60, 100, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressReportFigures f = figures(c.day);
        EXPECT_EQ(f.todayScenesCredited, c.todayScenes);
        EXPECT_EQ(f.previousScenesCredited, c.previousScenes);
        EXPECT_EQ(f.todayEighthsCredited, c.todayEighths);
        EXPECT_EQ(f.previousEighthsCredited, c.previousEighths);
        EXPECT_EQ(f.todayERTSeconds, c.todayERT);
        EXPECT_EQ(f.todayARTSeconds, c.todayART);
        EXPECT_EQ(f.eighthsNotCredited, c.notCreditedEighths);
        EXPECT_EQ(f.estimatedTimeNotCredited, c.notCreditedSeconds);
        EXPECT_EQ(f.partialCredits.size(), c.partialLines);
    }
}

// Shot 1's single take on cameras A and B counts as two previous setups, while shot 2's two takes
// on camera A make one. So setups go by camera, not by take. The take added with false as its last
// argument, the take added with 0, the wild track and the retake shot add no setup today.
TEST_F(ProgressReportFiguresTest, SetupsWildTracksRetakesAndRollsOfTheDay) {
    const QString before = addDay("2024-05-01");
    const QString day = addDay("2024-05-02");
    const QString scene = addScene(QStringLiteral("3"), 8, 60);
    const QString earlier = addShot(before, QStringLiteral("1"), {scene});
    addRecordedTake(earlier, 1, {QStringLiteral("A"), QStringLiteral("B")});
    const QString wide = addShot(day, QStringLiteral("2"), {scene});
    addRecordedTake(wide, 1, {QStringLiteral("A")});
    addRecordedTake(wide, 2, {QStringLiteral("A")});
    const QString unfinished = addShot(day, QStringLiteral("3"), {scene});
    addRecordedTake(unfinished, 1, {QStringLiteral("A")}, 12, false);
    const QString empty = addShot(day, QStringLiteral("4"), {scene});
    addRecordedTake(empty, 1, {QStringLiteral("A")}, 0);
    addShot(day, QStringLiteral("WT1"), {}, QStringLiteral("Wild Track"));
    addShot(day, QStringLiteral("5"), {scene}, QStringLiteral("Retake"));

    const ProgressReportFigures f = figures(day);
    EXPECT_EQ(f.previousSetups, 2);
    EXPECT_EQ(f.todaySetups, 1);
    ASSERT_EQ(f.setups.size(), 1);
    EXPECT_EQ(f.setups.first().text(), QStringLiteral("2"));
    EXPECT_EQ(f.todayWildTracks, 1);
    EXPECT_EQ(f.wildTracks.first().slate, QStringLiteral("WT1"));
    // The retake is listed by its scene's label, 3, not by its slate, 5.
    EXPECT_EQ(f.retakes, QStringList{QStringLiteral("3")});
    EXPECT_EQ(f.soundRolls, QStringList{QStringLiteral("S1")});
}

// Type-1 notes come back in sortOrder with surrounding whitespace trimmed, and the type-2 note is
// left out. Including other units puts the second unit's note last; the second unit alone shows
// only its own note.
TEST_F(ProgressReportFiguresTest, NotesOfTheDayAndOfItsReportGroup) {
    const QString main = addDay("2024-05-01");
    const QString unit = addDay("2024-05-01", secondUnitBlock());
    const auto note = [this](const QString& day, const char* text, int order, int type = 1) {
        insert(QStringLiteral("tblStripBoardDayNote"), {{QStringLiteral("stripBoardDayUUID"), day},
                                                        {QStringLiteral("noteType"), type},
                                                        {QStringLiteral("noteText"), QString::fromLatin1(text)},
                                                        {QStringLiteral("sortOrder"), order}});
    };
    note(main, "  Rain stopped play at noon.\n", 2);
    note(main, "Generator late.", 1);
    note(main, "Editor only.", 0, 2);
    note(unit, "Drone grounded.", 1);
    EXPECT_EQ(figures(main).productionNotes,
              (QStringList{QStringLiteral("Generator late."), QStringLiteral("Rain stopped play at noon.")}));
    EXPECT_EQ(figures(main, true).productionNotes.last(), QStringLiteral("Drone grounded."));
    EXPECT_EQ(figures(unit).productionNotes, QStringList{QStringLiteral("Drone grounded.")});
}

}  // namespace
}  // namespace kestrix::test
