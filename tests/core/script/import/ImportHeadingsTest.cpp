#include "ImportTestSupport.h"
#include "script/import/SceneHeadingRecognizer.h"

namespace kestrix::test {
namespace {

struct HeadingCase {
    const char* heading;
    const char* intExt;  // "" when the heading is action
    const char* location;
    const char* extension;
    const char* dayNight;  // "" when the scene gets none
    bool isHeading;
};

const HeadingCase kHeadingCases[] = {
    {"INT. HOUSE - NIGHT", "INT.", "HOUSE", "NIGHT", "NIGHT", true},
    {"INT. HOUSE. NIGHT", "INT.", "HOUSE", "NIGHT", "NIGHT", true},
    {"INT. HOUSE", "INT.", "HOUSE", "", "", true},
    {"EXT. GARDEN, REAR - MAGIC HOUR", "EXT.", "GARDEN, REAR", "MAGIC HOUR", "MAGIC HOUR", true},
    {"INT./EXT. MOVING CAR - DAY", "INT./EXT.", "MOVING CAR", "DAY", "DAY", true},
    {"I/E. STATION PLATFORM - DAWN", "I/E", "STATION PLATFORM", "DAWN", "", true},
    {"ROOF. LATER", "ROOF", "LATER", "", "", true},
    {"THE HOUSE AT NIGHT", "", "", "", "", false},
    {"Later that night", "", "", "", "", false},
};

class ImportHeadings : public ImportTest {};

TEST_F(ImportHeadings, HeadingsGiveIntExtLocationAndTimeOfDay) {
    ScriptBuilder script;
    int number = 0;
    for (const HeadingCase& c : kHeadingCases) script.scene(QString::number(++number), QString::fromUtf8(c.heading));
    importScript(script.build());

    number = 0;
    for (const HeadingCase& c : kHeadingCases) {
        SCOPED_TRACE(c.heading);
        const Record scene = currentScene(QString::number(++number));
        EXPECT_EQ(titleOf(QStringLiteral("tblIntExt"), scene.text(QStringLiteral("intExtUUID"))),
                  QString::fromUtf8(c.intExt));
        EXPECT_EQ(titleOf(QStringLiteral("tblSceneLocation"), scene.text(QStringLiteral("sceneLocationUUID"))),
                  QString::fromUtf8(c.location));
        EXPECT_EQ(scene.text(QStringLiteral("extension")), QString::fromUtf8(c.extension));
        EXPECT_EQ(titleOf(QStringLiteral("tblDayNight"), scene.text(QStringLiteral("dayNightUUID"))),
                  QString::fromUtf8(c.dayNight));
        EXPECT_EQ(scene.integer(QStringLiteral("hasHeadingFlag")), c.isHeading ? 1 : 0);
        EXPECT_EQ(parts(scene.text(QStringLiteral("sceneNumber"))).first().integer(QStringLiteral("partType")),
                  c.isHeading ? PartSceneHeading : PartAction);
    }
}

TEST_F(ImportHeadings, LookupsAreMadeOnceAndReused) {
    const int dayNightsBefore = countOf(QStringLiteral("tblDayNight"));
    importScript(ScriptBuilder()
                     .scene(QStringLiteral("1"), QStringLiteral("EXT. PIER - GOLDEN HOUR"))
                     .scene(QStringLiteral("2"), QStringLiteral("INT. PIER - GOLDEN HOUR"))
                     .scene(QStringLiteral("3"), QStringLiteral("Q/R. PIER SHED - DAY"))
                     .scene(QStringLiteral("4"), QStringLiteral("Q/R. PIER SHED - NIGHT"))
                     .build());
    EXPECT_EQ(countOf(QStringLiteral("tblDayNight")), dayNightsBefore + 1);
    EXPECT_EQ(countOf(QStringLiteral("tblSceneLocation")), 2);
    EXPECT_EQ(countOf(QStringLiteral("tblIntExt"), QStringLiteral("title = 'Q/R'")), 1);
    EXPECT_EQ(currentScene(QStringLiteral("2")).text(QStringLiteral("sceneLocationUUID")),
              currentScene(QStringLiteral("1")).text(QStringLiteral("sceneLocationUUID")));
    // A new int/ext is found by its title from then on, and gives a time of day.
    EXPECT_EQ(
        titleOf(QStringLiteral("tblDayNight"), currentScene(QStringLiteral("4")).text(QStringLiteral("dayNightUUID"))),
        QStringLiteral("NIGHT"));
}

TEST_F(ImportHeadings, OmittedScenesKeepTheirHeadingUnread) {
    importScript(ScriptBuilder().scene(QStringLiteral("7"), QStringLiteral("OMITTED"), 0).build());
    const Record scene = currentScene(QStringLiteral("7"));
    EXPECT_EQ(scene.integer(QStringLiteral("includedFlag")), 0);
    EXPECT_EQ(scene.text(QStringLiteral("slug")), QStringLiteral("OMITTED"));
    EXPECT_EQ(parts(QStringLiteral("7")).first().integer(QStringLiteral("partType")), PartSceneHeading);
}

TEST(ImportHeadingRecognizer, TrimsPunctuationAroundTheLocation) {
    const QStringList titles{QStringLiteral("INT."), QStringLiteral("EXT.")};
    struct Case {
        const char* heading;
        const char* location;
        const char* extension;
    };
    const Case cases[] = {
        {"INT. KITCHEN, - DAY", "KITCHEN", "DAY"},
        {"EXT.  ROAD...  - DUSK ", "ROAD", "DUSK"},
        {"INT. HALL - LATER - CONTINUOUS", "HALL - LATER", "CONTINUOUS"},
        {"INT. ATTIC.", "ATTIC", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const RecognizedHeading heading = SceneHeadingRecognizer::recognize(QString::fromUtf8(c.heading), titles);
        EXPECT_EQ(heading.kind, RecognizedHeading::Kind::KnownIntExt);
        EXPECT_EQ(heading.locationTitle, QString::fromUtf8(c.location));
        EXPECT_EQ(heading.extension.value_or(QStringLiteral("?")), QString::fromUtf8(c.extension));
    }
}

}  // namespace
}  // namespace kestrix::test
