/*
 * Tests scene heading recognition, which splits a heading into int/ext, location, extension and
 * time of day. It is checked through whole imports that fill the tblIntExt, tblSceneLocation and
 * tblDayNight lookups, and through SceneHeadingRecognizer directly with given int/ext titles and
 * time terms. A heading that is not recognized is stored as action without the heading flag,
 * unless the file itself marks it as a heading.
 */
#include "ImportTestSupport.h"
#include "script/import/SceneHeadingRecognizer.h"

namespace kestrix::test {
namespace {

// The extension and the time of day can differ. For the DAWN case the extension is DAWN, but no
// day/night record is set.
struct HeadingCase {
    const char* heading;
    const char* intExt;  // "" when the heading is action
    const char* location;
    const char* extension;
    const char* dayNight;  // "" when the scene gets none
    bool isHeading;
};

// "ROOF. LATER" shows that an unknown word before a period is taken as the int/ext, with the rest
// as the location. "I/E." is stored without its period.
const HeadingCase kHeadingCases[] = {
    {"INT. HOUSE - NIGHT", "INT.", "HOUSE", "NIGHT", "NIGHT", true},
    {"INT. HOUSE. NIGHT", "INT.", "HOUSE", "NIGHT", "NIGHT", true},
    {"INT. HOUSE", "INT.", "HOUSE", "", "", true},
    {"EXT. GARDEN, REAR - MAGIC HOUR", "EXT.", "GARDEN, REAR", "MAGIC HOUR", "MAGIC HOUR", true},
    {"INT./EXT. MOVING CAR - DAY", "INT./EXT.", "MOVING CAR", "DAY", "DAY", true},
    {"I/E. STATION PLATFORM - DAWN", "I/E", "STATION PLATFORM", "DAWN", "", true},
    {"ROOF. LATER", "ROOF", "LATER", "", "", true},
    {"INT. DETMER RESIDENCE - ANDREW'S ROOM", "INT.", "DETMER RESIDENCE - ANDREW'S ROOM", "", "", true},
    {"INT. FORD - MORNING - CONTINUOUS", "INT.", "FORD", "MORNING", "MORNING", true},
    {"INT. KITCHEN - CONTINUOUS", "INT.", "KITCHEN", "CONTINUOUS", "CONTINUOUS", true},
    {"INT. A.P. NEWSROOM (PARIS) - NIGHT", "INT.", "A.P. NEWSROOM (PARIS)", "NIGHT", "NIGHT", true},
    {"INT. TINY RESTAURANT (LA RUE 14) - NIGHT (1998)", "INT.", "TINY RESTAURANT (LA RUE 14)", "NIGHT", "NIGHT", true},
    {"EXT. PIER -- SUNSET", "EXT.", "PIER", "SUNSET", "SUNSET", true},
    {"INT. DR. SMITH'S OFFICE", "INT.", "DR. SMITH'S OFFICE", "", "", true},
    {"THE HOUSE AT NIGHT", "", "", "", "", false},
    {"Later that night", "", "", "", "", false},
};

class ImportHeadings : public ImportTest {};

TEST_F(ImportHeadings, HeadingsGiveIntExtLocationAndTimeOfDay) {
    ScriptBuilder script;
    int number = 0;
    // Each case becomes a scene numbered by its position, so the second loop finds the case again
    // by that number.
    for (const HeadingCase& c : kHeadingCases) script.scene(QString::number(++number), QString::fromUtf8(c.heading));
    importScript(script.build());

    number = 0;
    for (const HeadingCase& c : kHeadingCases) {
        SCOPED_TRACE(c.heading);
        const Record scene = currentScene(QString::number(++number));
        // titleOf is expected to give an empty string when a scene has no lookup UUID, as for the
        // action cases.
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
    // GOLDEN HOUR is a new time of day and is added once for two scenes. PIER and PIER SHED make
    // two locations. The unknown Q/R is added once as an int/ext, without a trailing period.
    importScript(ScriptBuilder()
                     .scene(QStringLiteral("1"), QStringLiteral("EXT. PIER - GOLDEN HOUR"))
                     .scene(QStringLiteral("2"), QStringLiteral("INT. PIER - GOLDEN HOUR"))
                     .scene(QStringLiteral("3"), QStringLiteral("Q/R. PIER SHED - DAY"))
                     .scene(QStringLiteral("4"), QStringLiteral("Q/R. PIER SHED - NIGHT"))
                     .build());
    EXPECT_EQ(countOf(QStringLiteral("tblDayNight")), dayNightsBefore + 1);
    EXPECT_EQ(countOf(QStringLiteral("tblSceneLocation")), 2);
    EXPECT_EQ(countOf(QStringLiteral("tblIntExt"), QStringLiteral("title = 'Q/R'")), 1);
    // The same location title in a later scene reuses the first scene's location record.
    EXPECT_EQ(currentScene(QStringLiteral("2")).text(QStringLiteral("sceneLocationUUID")),
              currentScene(QStringLiteral("1")).text(QStringLiteral("sceneLocationUUID")));
    // A new int/ext is found by its title from then on, and gives a time of day.
    EXPECT_EQ(
        titleOf(QStringLiteral("tblDayNight"), currentScene(QStringLiteral("4")).text(QStringLiteral("dayNightUUID"))),
        QStringLiteral("NIGHT"));
}

TEST_F(ImportHeadings, OmittedScenesKeepTheirHeadingUnread) {
    // The scene is built not included, and the test checks includedFlag 0. Its text is kept as the
    // slug rather than being split, yet it is still stored as a heading part.
    importScript(ScriptBuilder().scene(QStringLiteral("7"), QStringLiteral("OMITTED"), 0).build());
    const Record scene = currentScene(QStringLiteral("7"));
    EXPECT_EQ(scene.integer(QStringLiteral("includedFlag")), 0);
    EXPECT_EQ(scene.text(QStringLiteral("slug")), QStringLiteral("OMITTED"));
    EXPECT_EQ(parts(QStringLiteral("7")).first().integer(QStringLiteral("partType")), PartSceneHeading);
}

// Trailing commas, dots, ellipses and extra spaces are trimmed from the location. Parentheses are
// kept at either end.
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
        {"INT. ATTIC.", "ATTIC", ""},
        {"INT. CELLAR (OLD WING)", "CELLAR (OLD WING)", ""},
        {"INT. (NEW) CELLAR - DAY", "(NEW) CELLAR", "DAY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const RecognizedHeading heading = SceneHeadingRecognizer::recognize(QString::fromUtf8(c.heading), titles);
        EXPECT_EQ(heading.kind, RecognizedHeading::Kind::KnownIntExt);
        EXPECT_EQ(heading.locationTitle, QString::fromUtf8(c.location));
        // value_or("?") tells a missing extension apart from an empty one. "INT. ATTIC." is
        // expected to give an extension that is present but empty.
        EXPECT_EQ(heading.extension.value_or(QStringLiteral("?")), QString::fromUtf8(c.extension));
    }
}

// The time of day is the last segment that is a time term; continuity words
// after it are dropped, and stand in for it only when there is none.
TEST(ImportHeadingRecognizer, TheTimeOfDayIsTheLastTimeTerm) {
    const QStringList titles{QStringLiteral("INT."), QStringLiteral("EXT.")};
    // MORNING, NIGHT, DAWN and MIDNIGHT are found even though they are not in this list. GREEN
    // HOUR, which is in no list, stays part of the location.
    const TimeOfDayTerms terms({QStringLiteral("DAY"), QStringLiteral("LATER"), QStringLiteral("BLUE HOUR")});
    struct Case {
        const char* heading;
        const char* location;
        const char* timeOfDay;
    };
    // A lone segment after INT. is the location ("INT. DAY" has no time). Qualifiers such as
    // ANOTHER, AROUND, bracketed or parenthesized words, and text after a slash are dropped from
    // the time. "VARIOUS SHOTS" stays part of the location.
    const Case cases[] = {
        {"INT. FORD - MORNING - CONTINUOUS", "FORD", "MORNING"},
        {"INT. FORD - NIGHT - MOMENTS LATER - SAME", "FORD", "NIGHT"},
        {"INT. HALL - LATER - CONTINUOUS", "HALL", "LATER"},
        {"INT. HALL - KITCHEN - CONTINUOUS", "HALL - KITCHEN", "CONTINUOUS"},
        {"INT. HALL - KITCHEN - 20 MINUTES LATER", "HALL - KITCHEN", "20 MINUTES LATER"},
        {"INT. HALL - DAY - KITCHEN", "HALL", "DAY"},
        {"INT. DETMER RESIDENCE - ANDREW'S ROOM", "DETMER RESIDENCE - ANDREW'S ROOM", ""},
        {"EXT. PIER - BLUE HOUR", "PIER", "BLUE HOUR"},
        {"EXT. PIER - GREEN HOUR", "PIER - GREEN HOUR", ""},
        {"EXT. HALF-DARK FLAT - (PRESENT) DAY", "HALF-DARK FLAT", "DAY"},
        {"INT. HALLWAY - NIGHT [CONTINUOUS]", "HALLWAY", "NIGHT"},
        {"INT. HOUSE. NIGHT", "HOUSE", "NIGHT"},
        {"INT. ST. MARY'S. DAWN", "ST. MARY'S", "DAWN"},
        {"INT. DAY", "DAY", ""},
        {"INT. WILL'S CAR - DAY / DRIVING", "WILL'S CAR", "DAY"},
        {"EXT. SWAMP - ANOTHER DAY", "SWAMP", "DAY"},
        {"EXT. ROOF - AROUND MIDNIGHT", "ROOF", "MIDNIGHT"},
        {"EXT. ROOF - SHORTLY THEREAFTER", "ROOF", "SHORTLY THEREAFTER"},
        {"INT. BEDROOM - [THE NEXT] MORNING", "BEDROOM", "MORNING"},
        {"EXT. TOWN - VARIOUS SHOTS", "TOWN - VARIOUS SHOTS", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const RecognizedHeading heading =
            SceneHeadingRecognizer::recognize(QString::fromUtf8(c.heading), titles, terms);
        EXPECT_EQ(heading.locationTitle, QString::fromUtf8(c.location));
        EXPECT_EQ(heading.extension.value_or(QStringLiteral("?")), QString::fromUtf8(c.timeOfDay));
        // setsDayNight is expected to be true exactly when the case's timeOfDay string is not
        // empty.
        EXPECT_EQ(heading.setsDayNight, *c.timeOfDay != 0);
    }
}

TEST_F(ImportHeadings, TitlesAddedToTheDayNightListAreTimesOfDay) {
    // The title is in mixed case, yet the heading's BLUE HOUR matches it, so matching does not
    // depend on case.
    Record added = production().newRecord(QStringLiteral("tblDayNight"));
    added.setValue(QStringLiteral("title"), QStringLiteral("Blue Hour"));
    added.setValue(QStringLiteral("sortOrder"), 99);
    production().insert(added);
    const int dayNightsBefore = countOf(QStringLiteral("tblDayNight"));
    // Scene 1 has to use the added record. Scenes 2 and 3 have a sub-location after the dash,
    // which stays in the location and adds no day/night record.
    importScript(ScriptBuilder()
                     .scene(QStringLiteral("1"), QStringLiteral("EXT. PIER - BLUE HOUR - CONTINUOUS"))
                     .scene(QStringLiteral("2"), QStringLiteral("INT. DETMER RESIDENCE - ANDREW'S ROOM"))
                     .scene(QStringLiteral("3"), QStringLiteral("INT. DETMER RESIDENCE - KITCHEN"))
                     .build());
    EXPECT_EQ(currentScene(QStringLiteral("1")).text(QStringLiteral("dayNightUUID")), added.uuid());
    EXPECT_EQ(titleOf(QStringLiteral("tblSceneLocation"),
                      currentScene(QStringLiteral("2")).text(QStringLiteral("sceneLocationUUID"))),
              QStringLiteral("DETMER RESIDENCE - ANDREW'S ROOM"));
    EXPECT_EQ(countOf(QStringLiteral("tblDayNight")), dayNightsBefore);  // no sub-location became a time of day
}

// A heading the file itself marks as one keeps its text, whatever it says.
TEST_F(ImportHeadings, HeadingsMarkedInTheFileWithoutIntExtKeepTheirText) {
    ParsedScript script = ScriptBuilder()
                              .scene(QStringLiteral("1"), QStringLiteral("LATER"))
                              .scene(QStringLiteral("2"), QStringLiteral("BACK OUTSIDE WITH MARY AND HENRY"))
                              .scene(QStringLiteral("3"), QStringLiteral("THE HOUSE AT NIGHT"))
                              .build();
    // Only scenes 1 and 2 are marked. Scene 3, with no int/ext, falls back to action, with no
    // heading and no location.
    script.scenes[0].headingMarkedInFile = true;
    script.scenes[1].headingMarkedInFile = true;
    importScript(script);
    // For each scene the test checks the stored heading, the location title taken from the same
    // text, the heading flag, and the type of the first part.
    const struct {
        const char* number;
        const char* heading;
        bool isHeading;
    } expected[] = {{"1", "LATER", true}, {"2", "BACK OUTSIDE WITH MARY AND HENRY", true}, {"3", "", false}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.number);
        const Record scene = currentScene(QString::fromUtf8(e.number));
        EXPECT_EQ(scene.text(QStringLiteral("sceneHeading")), QString::fromUtf8(e.heading));
        EXPECT_EQ(titleOf(QStringLiteral("tblSceneLocation"), scene.text(QStringLiteral("sceneLocationUUID"))),
                  QString::fromUtf8(e.heading));
        EXPECT_EQ(scene.integer(QStringLiteral("hasHeadingFlag")), e.isHeading ? 1 : 0);
        EXPECT_EQ(parts(QString::fromUtf8(e.number)).first().integer(QStringLiteral("partType")),
                  e.isHeading ? PartSceneHeading : PartAction);
    }
}

}  // namespace
}  // namespace kestrix::test
