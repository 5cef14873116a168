/*
 * Checks how imported script text becomes page lengths. Lines per page are turned into eighths of
 * a page and running times, Courier text is wrapped by character count, and dual-dialogue halves
 * are paired. The fixture tests run whole imports through ImportTest and read back each part's
 * line count, each scene's eighths and running time, and dialogue numbers. They also cover page
 * breaks, blank lines before each kind of part, and text before the first heading.
 */
#include <algorithm>

#include "ImportTestSupport.h"
#include "model/ProductionSchema.h"
#include "script/import/SceneLength.h"
#include "script/import/ScriptLineCounter.h"

namespace kestrix::test {
namespace {

// With 54 lines a page one eighth is 6.75 lines: 10 lines is 1.48 eighths and gives 1, while 11 is
// 1.63 and gives 2.
TEST(ImportLengthRules, LinesBecomeEighthsRoundedHalfUp) {
    struct Case {
        int lines;
        const char* linesPerPage;
        int eighths;
    };
    // Zero lines still gives 1, so a scene never measures less than one eighth. 60 lines (8.89)
    // gives 9, and so does 64 (9.48). For these counts, the empty and "0" settings are expected to
    // give the same results as "54".
    const Case cases[] = {
        {10, "54", 1}, {11, "54", 2}, {0, "54", 1}, {3, "54", 1},  {54, "54", 8},
        {57, "57", 8}, {10, "", 1},   {11, "0", 2}, {60, "54", 9}, {64, "54", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // The setting arrives as text, so it is parsed here once and the result is passed to each
        // eighths calculation.
        const double perEighth = SceneLength::linesPerEighth(QString::fromUtf8(c.linesPerPage));
        EXPECT_EQ(SceneLength::eighthsForLines(c.lines, perEighth), c.eighths);
    }
}

TEST(ImportLengthRules, EighthsBecomeEstimatedRunningTime) {
    // Eight eighths, a full page, is expected to be 60 seconds; the other pairs are the expected
    // seconds for 1, 2, 3, 7, 9 and 17 eighths.
    const std::pair<int, int> cases[] = {{9, 67}, {1, 8}, {2, 15}, {3, 23}, {8, 60}, {7, 53}, {17, 127}};
    for (const auto& [eighths, seconds] : cases)
        EXPECT_EQ(SceneLength::estimatedRunningTime(eighths), seconds) << eighths;
}

TEST(ImportLengthRules, CourierWrapsWordsByCharacterCount) {
    struct Case {
        const char* text;
        int width;  // points; 72 points hold 10 characters
        int lines;
    };
    // At 7.2 points a character, 72 points fit 10 characters. "01234 67890" is 11 characters and
    // wraps at its space; 30 characters with no space break hard into 3 lines. Empty text is 0
    // lines, a blank line between others still counts, and width 0 means no wrapping.
    const Case cases[] = {
        {"", 72, 0},
        {"0123456789", 72, 1},
        {"01234 6789", 72, 1},
        {"01234 67890", 72, 2},
        {"0123456789ABCDEFGHIJKLMNOPQRST", 72, 3},
        {"one two three four five six", 72, 3},
        {"first\nsecond\n\nfourth", 72, 4},
        {"a very long line that never wraps", 0, 1},
        {"abc", 15, 2},
        {"abc", 14, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ScriptLineCounter::lines(QString::fromUtf8(c.text), c.width), c.lines);
    }
}

TEST(ImportLengthRules, HalvesOfDualDialoguePairUp) {
    const auto& tables = productionTableDefinitions();
    // The records need the real tblScriptPart definition so setValue accepts the partType and
    // lines fields; find_if assumes the table exists.
    const TableDefinition& scriptParts = *std::find_if(tables.begin(), tables.end(), [](const TableDefinition& table) {
        return QLatin1String(table.name) == QLatin1String("tblScriptPart");
    });
    auto part = [&](int type, int lines) {
        Record record(scriptParts);
        record.setValue(QStringLiteral("partType"), type);
        record.setValue(QStringLiteral("lines"), lines);
        return record;
    };
    // With type 1 as the heading and type 5 as a dual half: 2 + max(3, 6) + 4 = 12, so a pair of
    // halves adds only its longer half.
    EXPECT_EQ(SceneLength::sceneLines({part(1, 2), part(5, 3), part(5, 6), part(2, 4)}), 12);
    EXPECT_EQ(SceneLength::sceneLines({part(5, 3), part(5, 1), part(5, 7)}), 3);  // the lone half adds nothing
    // What comes before the first heading (an opening page, "FADE IN:") is not the scene's.
    EXPECT_EQ(SceneLength::sceneLines({part(2, 30), part(4, 2), part(1, 2), part(2, 4)}), 6);
    EXPECT_EQ(SceneLength::sceneLines({part(2, 30), part(2, 4)}), 34);  // a scene without a heading
}

class ImportLengths : public ImportTest {};

// The page is fixed at 54 lines so the eighths below are 11 / 6.75 = 1.63, which rounds to 2; 2
// eighths give 15 seconds.
TEST_F(ImportLengths, ScenesGetLinesEighthsAndRunningTimes) {
    production().setSettingValue(QStringLiteral("54"), QString::fromLatin1(keys::AverageLinesPerPage));
    // Action is 6 inches + 8 points wide: 61 characters a line.
    const QString line = QString(60, QLatin1Char('x'));
    QStringList nine;
    for (int i = 0; i < 9; ++i) nine << line;
    importScript(ScriptBuilder()
                     .scene(QStringLiteral("1"), QStringLiteral("INT. HOUSE - DAY"))
                     .action(nine.join(QLatin1Char('\n')))
                     .scene(QStringLiteral("2"), QStringLiteral("INT. HOUSE - NIGHT"))
                     .action(QStringLiteral("Short."))
                     .build());
    const QList<Record> first = parts(QStringLiteral("1"));
    EXPECT_EQ(first[0].integer(QStringLiteral("lines")), 1);      // first on the page: no blank line
    EXPECT_EQ(first[1].integer(QStringLiteral("lines")), 9 + 1);  // one blank line before action
    // Scene 2's heading (1 + 2 lines) and "Short." with its blank line (1 + 1) make 5 lines, under
    // 6.75, so scene 2 measures 1 eighth.
    EXPECT_EQ(parts(QStringLiteral("2"))[0].integer(QStringLiteral("lines")), 1 + 2);  // two before a heading
    const Record scene = currentScene(QStringLiteral("1"));
    EXPECT_EQ(scene.integer(QStringLiteral("scriptedEighths")), 2);  // 11 lines
    EXPECT_EQ(scene.integer(QStringLiteral("estimatedRunningTime")), 15);
    EXPECT_EQ(currentScene(QStringLiteral("2")).integer(QStringLiteral("scriptedEighths")), 1);
}

// Fifty action lines fill most of the first page, so scene 2's heading cannot fit together with
// its first part and both move to the next page.
TEST_F(ImportLengths, AHeadingMovesToTheNextPageWithItsFirstPart) {
    QStringList lines;
    for (int i = 0; i < 50; ++i) lines << QStringLiteral("Line %1").arg(i);
    importScript(ScriptBuilder()
                     .scene(QStringLiteral("1"), QStringLiteral("INT. HOUSE - DAY"))
                     .action(lines.join(QLatin1Char('\n')))
                     .scene(QStringLiteral("2"), QStringLiteral("INT. HOUSE - NIGHT"))
                     .action(QStringLiteral("One.\nTwo.\nThree."))
                     .build());
    // 1 + 51 lines used; 5 left: 2 blank + 1 heading + 1 blank + 3 action do not fit.
    EXPECT_EQ(parts(QStringLiteral("2"))[0].integer(QStringLiteral("lines")), 1);
    // The three action lines plus their one blank line.
    EXPECT_EQ(parts(QStringLiteral("2"))[1].integer(QStringLiteral("lines")), 4);
}

TEST_F(ImportLengths, DialogueIsMeasuredWithItsCueAndNumberedWhenAsked) {
    // The dialogue-numbering setting must be on before the import, or no part gets a dialogue
    // number.
    production().setSettingValue(QStringLiteral("1"), QString::fromLatin1(keys::NumberDialogueFlag));
    importScript(ScriptBuilder()
                     .scene(QStringLiteral("1"), QStringLiteral("INT. HOUSE - DAY"))
                     .dialogue(QStringLiteral("ANNA"), QStringLiteral("Yes."))
                     .action(QStringLiteral("She leaves."))
                     .dialogue(QStringLiteral("BEN"), QString())
                     .build());
    const QList<Record> stored = parts(QStringLiteral("1"));
    EXPECT_EQ(stored[1].integer(QStringLiteral("lines")), 2 + 1);  // cue, speech and the cue's blank line
    EXPECT_EQ(stored[3].integer(QStringLiteral("lines")), 1 + 1);  // an empty speech counts one line
    // Only dialogue parts are numbered, counting across the scene: the action between them gets no
    // number, so BEN's empty speech is 2.
    EXPECT_EQ(stored[1].text(QStringLiteral("dialogueNumber")), QStringLiteral("1"));
    EXPECT_EQ(stored[2].text(QStringLiteral("dialogueNumber")), QString());
    EXPECT_EQ(stored[3].text(QStringLiteral("dialogueNumber")), QStringLiteral("2"));
}

// An epigraph of 30 lines and a "FADE IN:" transition go before scene 1's heading; both are stored
// with the scene but not measured.
TEST_F(ImportLengths, AnOpeningBeforeTheFirstHeadingIsKeptButNotMeasured) {
    ParsedScript script = ScriptBuilder()
                              .scene(QStringLiteral("1"), QStringLiteral("INT. HOUSE - DAY"))
                              .action(QStringLiteral("Short."))
                              .build();
    QStringList epigraph;
    for (int i = 0; i < 30; ++i) epigraph << QStringLiteral("A southern story, line %1.").arg(i);
    // The opening copies the heading part so it keeps that part's scene and page fields; only its
    // type and text change.
    ParsedScriptPart opening = script.scriptParts.first();
    opening.partType = PartAction;
    opening.scriptText = epigraph.join(QLatin1Char('\n'));
    ParsedScriptPart fadeIn = opening;
    fadeIn.partType = PartTransition;
    fadeIn.scriptText = QStringLiteral("FADE IN:");
    script.scriptParts.prepend(fadeIn);
    script.scriptParts.prepend(opening);
    // After prepending, the page orders are renumbered 1..4 so the opening and transition sort
    // before the heading the builder gave 1.
    for (int i = 0; i < script.scriptParts.size(); ++i) script.scriptParts[i].pageOrder = i + 1;
    importScript(script);
    EXPECT_EQ(parts(QStringLiteral("1")).size(), 4);
    // Thirty lines counted into the scene would give several eighths; 1 shows only the heading and
    // "Short." were measured.
    EXPECT_EQ(currentScene(QStringLiteral("1")).integer(QStringLiteral("scriptedEighths")), 1);
}

}  // namespace
}  // namespace kestrix::test
