/*
 * Drives a scene window controller the way a user would finish typing into each field, then checks
 * what reaches the stored scene row, the eighths change log and the alert queue. Each test adds
 * scenes through the fixture and opens a controller on one with window(). It then calls
 * controlTextDidEndEditing, which returns true when the edit is accepted and false when it is
 * refused or cancelled. Questions the controller asks are answered ahead of time with
 * env.ui.answerButton, and the shoot-day picker returns the fixture's pickedDay. Later tests cover
 * omitting and including, scene navigation, and a stopwatch that reads an injected clock.
 */
#include "SceneWindowFixture.h"
#include "ui/Messages.h"

namespace kestrix::test {
namespace {

using namespace Qt::StringLiterals;

// Gives these tests their own suite name over the shared scene-window fixture.
class SceneWindowFieldsTest : public SceneWindowFixture {};

TEST_F(SceneWindowFieldsTest, ShrinkingWithoutShootDaysLogsOneManualChangeDatedToday) {
    // The scene starts at 8 eighths; "6/8" leaves 6. No shoot day is active here, so the picker is
    // not asked.
    const Record scene = addScene(QStringLiteral("5"), 8);
    auto controller = window(scene);
    ASSERT_TRUE(controller->controlTextDidEndEditing(SceneField::Pages, QStringLiteral("6/8")));
    EXPECT_EQ(stored(scene).integer(QStringLiteral("scriptedEighths")), 6);
    // The log's third value is the size of the change (8 - 6 = 2). With no shoot day, the day
    // field is empty and the date is today.
    EXPECT_EQ(eighthsLog(), (std::vector<LoggedEighths>{{u"5"_s, 4, 2, u"M"_s, u""_s, today(), firstRevision}}));
}

TEST_F(SceneWindowFieldsTest, TheStoredLengthAgainWritesNothing) {
    const Record scene = addScene(QStringLiteral("5"), 8);
    auto controller = window(scene);
    // One page is 8 eighths, the length already stored, so both edits are accepted but nothing is
    // logged.
    EXPECT_TRUE(controller->controlTextDidEndEditing(SceneField::Pages, QStringLiteral("1")));
    EXPECT_TRUE(controller->controlTextDidEndEditing(SceneField::Eighths, QStringLiteral("8")));
    EXPECT_TRUE(eighthsLog().empty());
}

TEST_F(SceneWindowFieldsTest, ALengthWithoutRunningTimeSetsItFromTheEighths) {
    const Record scene = addScene(QStringLiteral("5"), 8, 0);
    auto controller = window(scene);
    // "1 4/8" is 12 eighths. Because no running time was stored, it becomes 90 seconds (12 × 7.5),
    // shown as 1:30.
    ASSERT_TRUE(controller->controlTextDidEndEditing(SceneField::Pages, QStringLiteral("1 4/8")));
    EXPECT_EQ(stored(scene).integer(QStringLiteral("estimatedRunningTime")), 90);
    EXPECT_EQ(controller->fieldText(SceneField::Ert), QStringLiteral("1:30"));
    // The change is 12 - 8 = 4. Growing carries 3 as the second value, where shrinking carried 4.
    EXPECT_EQ(eighthsLog(), (std::vector<LoggedEighths>{{u"5"_s, 3, 4, u"M"_s, u""_s, today(), firstRevision}}));
}

TEST_F(SceneWindowFieldsTest, BadEntriesAreRefusedAndChangeNothing) {
    // Each entry is refused: text instead of a number, a negative length, a numerator of 9
    // eighths, a fraction not in eighths, 75 seconds, a month of 13, an unknown weekday and an
    // unknown interior/exterior value.
    const Record scene = addScene(QStringLiteral("5"), 8, 60);
    const struct {
        SceneField field;
        const char* text;
    } cases[] = {
        {SceneField::Pages, "abc"},         {SceneField::Pages, "-1"},       {SceneField::Pages, "1 9/8"},
        {SceneField::Pages, "3/4"},         {SceneField::Eighths, "-2"},     {SceneField::Ert, "1:75"},
        {SceneField::Art, "x"},             {SceneField::ScriptDate, "13/45/2024"},
        {SceneField::ScriptDayOfWeek, "Funday"}, {SceneField::IntExt, "UNDERWATER"},
    };
    auto controller = window(scene);
    for (const auto& c : cases) {
        // Clearing first means the alert count below covers only this case.
        env.ui.clear();
        const QString before = controller->fieldText(c.field);
        EXPECT_FALSE(controller->controlTextDidEndEditing(c.field, QString::fromLatin1(c.text))) << c.text;
        // Each refusal shows exactly one alert.
        EXPECT_EQ(env.ui.shown().size(), 1u) << c.text;
        // The field falls back to the text it had before the edit.
        EXPECT_EQ(controller->fieldText(c.field), before) << c.text;
    }
    // After every refusal, the stored length, the running time and the log are still untouched.
    EXPECT_EQ(stored(scene).integer(QStringLiteral("scriptedEighths")), 8);
    EXPECT_EQ(stored(scene).integer(QStringLiteral("estimatedRunningTime")), 60);
    EXPECT_TRUE(eighthsLog().empty());
}

TEST_F(SceneWindowFieldsTest, TheShootDayPickerFilesTheChangeOrCancelsIt) {
    // An active main-unit day makes the controller ask the picker which day the change belongs to.
    const QString day = addActiveDay(QStringLiteral("Day 1"), QDate(2025, 3, 3));
    const Record scene = addScene(QStringLiteral("5"), 8);
    auto controller = window(scene);
    pickedDay = std::nullopt;
    // A cancelled picker refuses the whole edit, so the length stays at 8.
    EXPECT_FALSE(controller->controlTextDidEndEditing(SceneField::Eighths, QStringLiteral("10")));
    EXPECT_EQ(stored(scene).integer(QStringLiteral("scriptedEighths")), 8);
    pickedDay = day;
    ASSERT_TRUE(controller->controlTextDidEndEditing(SceneField::Eighths, QStringLiteral("10")));
    // Once a day is picked, the entry is filed under that day's uuid and that day's date rather
    // than today. The change is 10 - 8 = 2.
    EXPECT_EQ(eighthsLog(), (std::vector<LoggedEighths>{{u"5"_s, 3, 2, u"M"_s, day, u"2025-03-03"_s, firstRevision}}));
}

TEST_F(SceneWindowFieldsTest, RunningTimesComeFromMinutesAndSeconds) {
    const Record scene = addScene(QStringLiteral("5"));
    auto controller = window(scene);
    // Minutes and seconds arrive separately here: 2 and "05" give 2 × 60 + 5 = 125 seconds.
    ASSERT_TRUE(controller->setRunningTime(SceneField::Ert, QStringLiteral("2"), QStringLiteral("05")));
    // Typed "m:ss" text is parsed the same way: 1:10 gives 70 seconds.
    ASSERT_TRUE(controller->controlTextDidEndEditing(SceneField::Art, QStringLiteral("1:10")));
    EXPECT_EQ(stored(scene).integer(QStringLiteral("estimatedRunningTime")), 125);
    EXPECT_EQ(stored(scene).integer(QStringLiteral("actualRunningTime")), 70);
    // Running times are not lengths, so neither edit logs any eighths.
    EXPECT_TRUE(eighthsLog().empty());
}

TEST_F(SceneWindowFieldsTest, AnsweringNoToTheNumberQuestionKeepsTheNumber) {
    const Record scene = addScene(QStringLiteral("5"));
    auto controller = window(scene);
    // A NO answer to the controller's question refuses the new number and leaves "5" stored.
    env.ui.answerButton(QStringLiteral("NO"));
    EXPECT_FALSE(controller->controlTextDidEndEditing(SceneField::SceneNumber, QStringLiteral("6")));
    EXPECT_EQ(stored(scene).text(QStringLiteral("sceneNumber")), QStringLiteral("5"));
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE98A"));
}

TEST_F(SceneWindowFieldsTest, ANumberAnotherCurrentSceneHasIsRefused) {
    addScene(QStringLiteral("4"));
    const Record scene = addScene(QStringLiteral("5"));
    auto controller = window(scene);
    env.ui.answerButton(QStringLiteral("YES"));
    // The surrounding spaces are dropped before comparing, so " 4 " clashes with scene 4 and is
    // refused with the message naming "4".
    EXPECT_FALSE(controller->controlTextDidEndEditing(SceneField::SceneNumber, QStringLiteral(" 4 ")));
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE98").arg(QStringLiteral("4")));
    env.ui.answerButton(QStringLiteral("YES"));
    // "5A" belongs to no other scene, so it is accepted once YES is answered.
    EXPECT_TRUE(controller->controlTextDidEndEditing(SceneField::SceneNumber, QStringLiteral("5A")));
    EXPECT_EQ(stored(scene).text(QStringLiteral("sceneNumber")), QStringLiteral("5A"));
    // A number that is blank after trimming is refused.
    EXPECT_FALSE(controller->controlTextDidEndEditing(SceneField::SceneNumber, QStringLiteral("  ")));
}

TEST_F(SceneWindowFieldsTest, ANewLocationOrTimeOfDayIsAddedOnlyOnYes) {
    const Record scene = addScene(QStringLiteral("5"));
    auto controller = window(scene);
    env.ui.answerButton(QStringLiteral("NO"));
    // Answering NO to adding the unknown location refuses the edit and creates no location row.
    EXPECT_FALSE(controller->controlTextDidEndEditing(SceneField::Location, QStringLiteral("Lighthouse")));
    EXPECT_EQ(count(QStringLiteral("tblSceneLocation"), QStringLiteral("title = 'Lighthouse'")), 0);
    env.ui.answerButton(QStringLiteral("YES"));
    EXPECT_TRUE(controller->controlTextDidEndEditing(SceneField::Location, QStringLiteral("Lighthouse")));
    EXPECT_EQ(controller->fieldText(SceneField::Location), QStringLiteral("Lighthouse"));

    // The largest sortOrder is read before the add, because the new entry must sort one place
    // after it.
    int largest = 0;
    for (const Record& d : production().store().select(QStringLiteral("tblDayNight")))
        largest = std::max(largest, int(d.integer(QStringLiteral("sortOrder"))));
    env.ui.answerButton(QStringLiteral("YES"));
    // The text is typed in lower case but stored in upper case, as the title filter below expects.
    EXPECT_TRUE(controller->controlTextDidEndEditing(SceneField::TimeOfDay, QStringLiteral("magic hour")));
    const QList<Record> added =
        production().store().select(QStringLiteral("tblDayNight"), QStringLiteral("title = 'MAGIC HOUR'"));
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].integer(QStringLiteral("sortOrder")), largest + 1);
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Day/Night"));
}

TEST_F(SceneWindowFieldsTest, AHeadingMadeFromTheFieldsFollowsThem) {
    Record scene = addScene(QStringLiteral("5"));
    // Clearing the heading lets the controller build it from the location and time-of-day fields.
    scene.setValue(QStringLiteral("sceneHeading"), QString());
    production().save(scene);
    auto controller = window(scene);
    env.ui.answerButton(QStringLiteral("YES"));
    ASSERT_TRUE(controller->controlTextDidEndEditing(SceneField::Location, QStringLiteral("Quay")));
    ASSERT_TRUE(controller->controlTextDidEndEditing(SceneField::TimeOfDay, QStringLiteral("Day")));
    // The heading joins location and time of day with " - ", with the time of day in capitals.
    EXPECT_EQ(stored(scene).text(QStringLiteral("sceneHeading")), QStringLiteral("Quay - DAY"));
}

TEST_F(SceneWindowFieldsTest, OmittingAndIncludingAskAndLogTheEighths) {
    // The scene has 12 eighths and one shot.
    Record scene = addScene(QStringLiteral("5"), 12);
    addShot(scene.uuid());
    auto controller = window(scene);
    env.ui.answerButton(QStringLiteral("YES"));
    // Answering YES omits the scene, and MESSAGE92A is the last alert shown.
    ASSERT_TRUE(controller->omitIncludeScene());
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE92A"));
    EXPECT_TRUE(controller->isOmitted());
    EXPECT_EQ(controller->omitIncludeTitle(), Messages::text("INCLUDE"));
    // While omitted, the length can neither be edited nor set, but other fields such as the act
    // still accept edits.
    EXPECT_FALSE(controller->fieldEditable(SceneField::Pages));
    EXPECT_FALSE(controller->controlTextDidEndEditing(SceneField::Pages, QStringLiteral("2")));
    EXPECT_TRUE(controller->controlTextDidEndEditing(SceneField::Act, QStringLiteral("Two")));

    env.ui.answerButton(QStringLiteral("NO"));
    // NO cancels the include and returns false; the next YES includes the scene again.
    EXPECT_FALSE(controller->omitIncludeScene());
    env.ui.answerButton(QStringLiteral("YES"));
    ASSERT_TRUE(controller->omitIncludeScene());
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE91"));
    EXPECT_EQ(stored(scene).integer(QStringLiteral("includedFlag")), 1);
    // Omitting logs second value 2 and including logs 1, in that order, and both carry the full 12
    // eighths.
    EXPECT_EQ(eighthsLog(), (std::vector<LoggedEighths>{{u"5"_s, 2, 12, u"M"_s, u""_s, today(), firstRevision},
                                                         {u"5"_s, 1, 12, u"M"_s, u""_s, today(), firstRevision}}));
}

TEST_F(SceneWindowFieldsTest, WishListScenesLogNoChanges) {
    Record scene = addScene(QStringLiteral("W1"), 8, 60, true, 0, false);
    scene.setValue(QStringLiteral("wishListFlag"), 1);
    production().save(scene);
    // The second argument opens the window in wish-list mode.
    auto controller = window(scene, true);
    ASSERT_TRUE(controller->controlTextDidEndEditing(SceneField::Pages, QStringLiteral("2")));
    env.ui.answerButton(QStringLiteral("YES"));
    ASSERT_TRUE(controller->omitIncludeScene());
    // In wish-list mode, neither the length change nor the omit writes a log entry.
    EXPECT_TRUE(eighthsLog().empty());
}

TEST_F(SceneWindowFieldsTest, NextAndPreviousFollowTheList) {
    const Record one = addScene(QStringLiteral("1"));
    const Record two = addScene(QStringLiteral("2"));
    auto controller = window(one);
    // At the first scene there is no previous one, so the call returns false and stays put.
    EXPECT_FALSE(controller->scenePrevious());
    ASSERT_TRUE(controller->sceneNext());
    EXPECT_EQ(controller->sceneUUID(), two.uuid());
    // Scene "2" is last in the list, so there is no next scene.
    EXPECT_FALSE(controller->hasNextScene());
    ASSERT_TRUE(controller->scenePrevious());
    EXPECT_EQ(controller->sceneUUID(), one.uuid());
}

TEST_F(SceneWindowFieldsTest, TheStopwatchReadsOutAndStopsWithTheWindow) {
    QDateTime now(QDate(2025, 1, 1), QTime(9, 0));
    // The controller is built directly, with no day picker and with a clock that captures now by
    // reference, so changing now moves the stopwatch.
    auto controller = std::make_unique<SceneWindowController>(
        SceneWindowController::Services{production(), env.ui, env.notifications, {}, [&] { return now; }},
        episodeUUID(), false);
    controller->startStopStopwatch();
    // 75500 ms is 1 minute 15.5 seconds, which the stopwatch shows as "1:15.50".
    now = now.addMSecs(75500);
    EXPECT_EQ(controller->stopwatch().tick(), QStringLiteral("1:15.50"));
    // Closing the window stops a running stopwatch.
    controller->windowWillClose();
    EXPECT_FALSE(controller->stopwatch().isRunning());
}

}  // namespace
}  // namespace kestrix::test
