/*
 * Checks SlateNumbering's pure functions: the next slate under each method, the set of setup
 * letters, the scene part of a slate and reading the method from a setting. It then checks the
 * slates a shot window proposes under scene, running and day numbering, including across days and
 * for a wild track.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "shots/SlateNumbering.h"

namespace kestrix::test {
namespace {

TEST(ShotSlateNumbering, NextSlateOfEachMethod) {
    struct Case {
        SlateNumbering::Method method;
        const char* slate;
        const char* next;
    };
    // Under scene slates the letters skip I, O, S and Z, so 24H gives 24J and 24Y wraps to 24AA.
    // Doubled letters step as a pair (24AA gives 24BB) and grow at the end (24YY gives 24AAA).
    // Lower case input comes back upper case. Running slates drop any suffix (12B gives 13) and
    // start at 1 from a slate with no number. Day slates step the number after the dash.
    const Case cases[] = {
        {SlateNumbering::SceneSlates, "24", "24A"},   {SlateNumbering::SceneSlates, "24a", "24B"},
        {SlateNumbering::SceneSlates, "24H", "24J"},  {SlateNumbering::SceneSlates, "24N", "24P"},
        {SlateNumbering::SceneSlates, "24R", "24T"},  {SlateNumbering::SceneSlates, "24Y", "24AA"},
        {SlateNumbering::SceneSlates, "24AA", "24BB"}, {SlateNumbering::SceneSlates, "24YY", "24AAA"},
        {SlateNumbering::SceneSlates, "24I", "24J"},  {SlateNumbering::SceneSlates, "A24", "A24A"},
        {SlateNumbering::SceneSlates, "X", "XA"},     {SlateNumbering::RunningSlates, "12", "13"},
        {SlateNumbering::RunningSlates, "12B", "13"}, {SlateNumbering::RunningSlates, "PU", "1"},
        {SlateNumbering::DaySlates, "3-7", "3-8"},    {SlateNumbering::DaySlates, "12-19", "12-20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlateNumbering::nextSlate(c.method, QString::fromLatin1(c.slate)), QString::fromLatin1(c.next))
            << c.slate;
}

TEST(ShotSlateNumbering, SetupLettersSkipThoseThatReadAsDigits) {
    for (const QChar letter : {QLatin1Char('I'), QLatin1Char('O'), QLatin1Char('S'), QLatin1Char('Z')})
        EXPECT_FALSE(SlateNumbering::setupLetters().contains(letter));
    // Twenty-six letters less the four that read as digits leaves 22.
    EXPECT_EQ(SlateNumbering::setupLetters().size(), 22);
    // sceneOf strips the setup letters, so 24BB gives 24.
    EXPECT_EQ(SlateNumbering::sceneOf(QStringLiteral("24BB")), QStringLiteral("24"));
    EXPECT_EQ(SlateNumbering::methodFromSetting(QStringLiteral("3")), SlateNumbering::DaySlates);
    // A setting that is not recognised falls back to scene slates.
    EXPECT_EQ(SlateNumbering::methodFromSetting(QStringLiteral("x")), SlateNumbering::SceneSlates);
}

// No slate method is set here, so the window uses its default, which yields scene-based slates.
class ShotSlateProposals : public ShotFixture {};

TEST_F(ShotSlateProposals, SceneSlatesFollowTheFirstSceneAndItsSetupLetters) {
    addScene(QStringLiteral("24"));
    const QString day1 = addDay(1, QDate(2025, 3, 3));
    auto window = openWindow(day1);
    // Before any scene is covered the slate is "1", and covering scene 24 turns it into "24".
    EXPECT_EQ(window->slate(), QStringLiteral("1"));
    ASSERT_TRUE(window->addSceneToShot(QStringLiteral("24")));
    EXPECT_EQ(window->slate(), QStringLiteral("24"));
    ASSERT_EQ(window->cameras().size(), 1);  // covering a scene brings the first camera

    QStringList slates{window->slate()};
    for (int i = 0; i < 3; ++i) {
        // Each New Shot on the same scenes takes the next setup letter and keeps the one scene and
        // one camera.
        env.ui.answerButton(QStringLiteral("Yes"));  // same scenes
        window->setupNewShot();
        slates << window->slate();
    }
    EXPECT_EQ(slates, (QStringList{QStringLiteral("24"), QStringLiteral("24A"), QStringLiteral("24B"),
                                   QStringLiteral("24C")}));
    EXPECT_EQ(window->scenesInShot().size(), 1);
    EXPECT_EQ(window->cameras().size(), 1);
}

TEST_F(ShotSlateProposals, RunningAndDaySlatesAcrossDays) {
    struct Case {
        const char* method;
        QStringList expected;  // two setups on day 1, two on day 2, a wild track
    };
    // Running slates count on across days from 1 to 4. Day slates restart at 1 each day, with the
    // day number before the dash. A wild track gets WT1 under both methods.
    const Case cases[] = {
        {"2", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("WT1")}},
        {"3", {QStringLiteral("1-1"), QStringLiteral("1-2"), QStringLiteral("2-1"), QStringLiteral("2-2"),
               QStringLiteral("WT1")}},
    };
    for (const Case& c : cases) {
        // A new document per case keeps one method's slates from carrying over into the other.
        document = env.create(QStringLiteral("Slates%1.kestrixss").arg(QLatin1String(c.method)));
        setSetting(keys::SlateNumberingMethod, QString::fromLatin1(c.method));
        const QString day1 = addDay(1, QDate(2025, 3, 3));
        const QString day2 = addDay(2, QDate(2025, 3, 4));
        QStringList slates;
        for (const QString& day : {day1, day2}) {
            auto window = openWindow(day);
            slates << window->slate();
            // Rolling a take logs the setup, so New Shot moves to a new slate instead of reusing
            // this one.
            rollAndCut(*window, 10);
            window->setupNewShot();
            slates << window->slate();
            rollAndCut(*window, 10);
        }
        // The window is opened on day 2 with the "Wild Track" argument, and only its slate is
        // read.
        slates << openWindow(day2, QStringLiteral("Wild Track"))->slate();
        EXPECT_EQ(slates, c.expected) << c.method;
    }
}

}  // namespace
}  // namespace kestrix::test
