/*
 * Builds a demo production twice from the same fountain script and options, then compares the
 * builds through the text that linesOfDemo makes. The test checks that every camera of every
 * regular setup was lined on its own scenes' script parts, and that both builds line the same way.
 * linesOfDemo loads each regular shot in rowid order into one ShotScriptViewController and writes
 * one line per strip.
 */
#include <gtest/gtest.h>

#include "../readers/ReaderTestFiles.h"
#include "TestEnvironment.h"
#include "model/Production.h"
#include "script/lining/CameraLineRecords.h"
#include "script/lining/ShotLiningContextQuery.h"
#include "script/lining/ShotScriptViewController.h"
#include "shots/ShotKinds.h"
#include "shots/demo/DemoProductionBuilder.h"

namespace kestrix::test {
namespace {

// Every setup's lines as text: slate, camera, then each part's type, script
// part and fraction, in line order.
QStringList linesOfDemo(Production& production, UserInterface& ui) {
    QStringList lines;
    ShotScriptViewController script(production, ui);
    for (const Record& shot : production.store().select(QStringLiteral("tblShot"), QStringLiteral("shotType = ?"),
                                                        {shotkinds::kRegular}, QStringLiteral("rowid"))) {
        // Loading replaces the previous shot's strips, so each strip is read before the next shot
        // is loaded.
        script.load(ShotLiningContextQuery(production).forShot(shot.uuid()));
        for (int i = 0; i < script.stripCount(); ++i) {
            QString line =
                shot.text(QStringLiteral("slates")) + QLatin1Char(' ') + script.strip(i).title() + QLatin1Char(':');
            for (const Record& part : script.strip(i).sortedParts())
                line += QStringLiteral(" %1@%2:%3")
                            .arg(part.integer(QStringLiteral("lineType")))
                            .arg(script.column().indexOfScriptPart(part.text(QStringLiteral("scriptPartUUIDStart"))))
                            .arg(part.real(QStringLiteral("scriptPartPercentage")));
            lines << line;
        }
    }
    return lines;
}

class DemoLiningTest : public ::testing::Test {
protected:
    QStringList buildDemo(const QString& name) {
        DemoOptions options;
        options.days = 2;
        auto document = std::make_unique<Document>(env.app);
        DemoProductionBuilder(env.app).build(*document, env.path(name), QStringLiteral("Night Ferry"),
                                             ownFixture(QStringLiteral("night-ferry.fountain")), options);
        EXPECT_TRUE(document->currentProduction());
        // Returns an empty list when no production was made, which the caller's ASSERT_FALSE then
        // reports.
        if (!document->currentProduction()) return {};
        const int parts = document->currentProduction()->store().count(QStringLiteral("tblCameraLinePart"));
        EXPECT_GT(parts, 0);
        return linesOfDemo(*document->currentProduction(), env.ui);
    }

    TestEnvironment env;
};

TEST_F(DemoLiningTest, EveryCameraOfEverySetupIsLinedAndTheSameSeedLinesTheSame) {
    const QStringList first = buildDemo(QStringLiteral("First.kestrixss"));
    ASSERT_FALSE(first.isEmpty());
    for (const QString& line : first) {
        // ": 1@" can only follow the title's colon, because every later part comes after a
        // fraction, so this checks the type of the first part.
        EXPECT_TRUE(line.contains(QLatin1String(": 1@"))) << line.toStdString();   // starts on camera
        EXPECT_FALSE(line.contains(QLatin1String("@-1:"))) << line.toStdString();  // on its own scenes
    }
    // The second build is written to a different file, so equal lines also show that the lining
    // does not depend on the file name.
    EXPECT_EQ(buildDemo(QStringLiteral("Second.kestrixss")), first);
}

}  // namespace
}  // namespace kestrix::test
