/*
 * Builds a four-day demo production from a small screenplay written to the test environment's
 * directory, then checks what the builder logged. The first test walks the schedule's accounting
 * days. On each day, the clips listed, the credits given and the scenes shot must agree, and the
 * clips counted across the days must match the clip table. The second test sums the eighths
 * credited to each scene against its scripted length.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "TestEnvironment.h"
#include "model/Production.h"
#include "shootdays/DayScenes.h"
#include "shootdays/SceneCredits.h"
#include "shootdays/ShootDaySchedule.h"
#include "shots/DayClipListing.h"
#include "shots/demo/DemoProductionBuilder.h"

namespace kestrix::test {
namespace {

// Six scenes, about six pages: a three-page scene that cannot be shot in
// one day, and two short exteriors without dialogue for the second unit.
QByteArray shortScript() {
    // Each scene is a heading, one action line and the given number of dialogue lines, alternating
    // ARNE and TESS. The boat scene's 44 lines make it the longest, and the exteriors get no
    // dialogue.
    QByteArray text = "Title: Short Shoot\n\n";
    const auto scene = [&text](const char* heading, int exchanges) {
        text += QByteArray(heading) + "\n\nThe room is quiet. Rain on the glass.\n\n";
        for (int line = 0; line < exchanges; ++line)
            text += (line % 2 ? "TESS\n" : "ARNE\n") + QByteArray("We said we would wait until the tide turned, and we did.\n\n");
    };
    scene("INT. KITCHEN - DAY #1#", 14);
    scene("EXT. HARBOUR - DAY #2#", 0);
    scene("INT. BOAT - NIGHT #3#", 44);
    scene("EXT. BEACH - DAWN #4#", 0);
    scene("INT. PUB - NIGHT #5#", 20);
    scene("INT. KITCHEN - DAY #6#", 6);
    return text;
}

class DemoProduction : public ::testing::Test {
protected:
    // The script file is closed before the builder reads it, so its contents are flushed.
    void SetUp() override {
        const QString script = env.path(QStringLiteral("short.fountain"));
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(shortScript());
        file.close();
        DemoOptions options;
        options.days = 4;
        document = std::make_unique<Document>(env.app);
        DemoProductionBuilder(env.app).build(*document, env.path(QStringLiteral("Demo.kestrixss")),
                                             QStringLiteral("Short Shoot"), script, options);
    }

    Production& production() { return *document->currentProduction(); }

    TestEnvironment env;
    std::unique_ptr<Document> document;
};

TEST_F(DemoProduction, EveryClipIsOnADayAndEveryCreditOnADayTheSceneWasShot) {
    ShootDaySchedule schedule(production());
    // units collects each day's unit UUID, and two distinct values are expected across the days.
    const QList<Record> days = schedule.accountingDaysInUse();
    QSet<QString> units;
    int clipsOnDays = 0;
    for (const Record& day : days) {
        units << schedule.unitUUIDForStripBoardDay(day);
        for (const LoggedClip& clip : DayClipListing(production()).clipsOfDay(day.uuid())) {
            EXPECT_FALSE(clip.start.isEmpty());
            ++clipsOnDays;
        }
        const QList<Record> shot = DayScenes(production(), schedule).scenesShotOn(day.uuid());
        QSet<QString> shotUUIDs;
        for (const Record& scene : shot) shotUUIDs << scene.uuid();
        for (const Record& credit : SceneCredits(production()).creditsForDay(day.uuid()))
            EXPECT_TRUE(shotUUIDs.contains(credit.text(QStringLiteral("sceneUUID")))) << day.text(QStringLiteral("title")).toStdString();
    }
    EXPECT_GT(clipsOnDays, 0);
    // Matching the count of non-deleted clip rows shows that the per-day listings together account
    // for as many clips as the table holds.
    EXPECT_EQ(clipsOnDays, production().store().count(QStringLiteral("tblClip"), QStringLiteral("DeletedFlag = 0")));
    EXPECT_EQ(units.size(), 2);  // the main unit and a second unit
}

// A scene credited on more than one strip board day counts as carried over. Each scene's credits
// must add up to both its scripted eighths and its total credited eighths, and its recorded
// credited day must be among those days.
TEST_F(DemoProduction, CreditedEighthsAddUpToTheScriptsWithTheLongSceneCarriedOver) {
    const QList<Record> scenes = production().store().select(
        QStringLiteral("tblScene"), QStringLiteral("DeletedFlag = 0 AND includedFlag = 1 AND currentVersionFlag = 1"));
    ASSERT_EQ(scenes.size(), 6);
    int scripted = 0;
    int credited = 0;
    int carriedOver = 0;
    for (const Record& scene : scenes) {
        const QList<Record> credits = SceneCredits(production()).creditsForScene(scene.uuid());
        QSet<QString> creditDays;
        int eighths = 0;
        for (const Record& credit : credits) {
            creditDays << credit.text(QStringLiteral("stripBoardDayUUID"));
            eighths += int(credit.integer(QStringLiteral("eighthsCredited")));
        }
        carriedOver += creditDays.size() > 1;
        scripted += int(scene.integer(QStringLiteral("scriptedEighths")));
        credited += eighths;
        EXPECT_EQ(eighths, scene.integer(QStringLiteral("scriptedEighths"))) << scene.text(QStringLiteral("sceneNumber")).toStdString();
        EXPECT_EQ(eighths, scene.integer(QStringLiteral("totalEighthsCredited")));
        EXPECT_TRUE(creditDays.contains(scene.text(QStringLiteral("stripBoardDayCreditedUUID"))));
    }
    EXPECT_EQ(credited, scripted);
    EXPECT_GE(carriedOver, 1);
}

}  // namespace
}  // namespace kestrix::test
