/*
 * Checks FountainReader::read on shared .fountain fixtures and on inline bytes, and compares three
 * scripts with their Final Draft twins read through FinalDraftReader. readFixture resolves names
 * in the fountain folder, and partWithText finds the first part whose text starts with a given
 * prefix. The tests cover scene numbers, heading variants, comments and markup that are dropped,
 * forced elements, dual-dialogue carets, encodings and inputs that hold no script.
 */
#include <gtest/gtest.h>

#include "ReaderTestFiles.h"
#include "script/readers/FinalDraftReader.h"
#include "script/readers/FountainReader.h"

namespace kestrix {
namespace {

using test::fileBytes;
using test::scriptFixture;

// Prefixes "fountain/" so callers give bare file names.
ScriptReadResult readFixture(const char* name) {
    return FountainReader::read(fileBytes(scriptFixture(QStringLiteral("fountain/") + QLatin1String(name))));
}

// Returns the first part, in file order, whose text begins with start. With no match it records a
// non-fatal failure and returns a default part, so the calling test goes on with empty fields.
ParsedScriptPart partWithText(const ParsedScript& script, const QString& start) {
    for (const ParsedScriptPart& part : script.scriptParts)
        if (part.scriptText.startsWith(start)) return part;
    ADD_FAILURE() << "no part starts with " << start.toStdString();
    return {};
}

// Each Fountain file must give the same scene count, dual blocks, slugs and cues as the .fdx of
// the same script, up to letter case.
TEST(FountainReaderTest, ReadsTheSameScriptAsItsFinalDraftTwin) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const struct {
        const char* fountain;
        const char* finalDraft;
        int scenes;
        int dualBlocks;
    } twins[] = {
        {"big-fish.fountain", "fd11-bigfish.fdx", 192, 0},
        {"jc-littlewomen.fountain", "fd11-littlewomen-dual.fdx", 13, 9},
        {"jc-gumshoe-obfuscated.fountain", "fd11-gumshoe-obfuscated.fdx", 25, 0},
    };
    for (const auto& twin : twins) {
        SCOPED_TRACE(twin.fountain);
        const ScriptReadResult fountain = readFixture(twin.fountain);
        const ScriptReadResult finalDraft =
            FinalDraftReader::read(fileBytes(scriptFixture(QStringLiteral("fdx/") + QLatin1String(twin.finalDraft))));
        // These Fountain files carry no scene numbers, yet succeeded() is true: this code counts
        // as success, unlike ScriptReadUnreadable.
        EXPECT_EQ(fountain.code, ScriptReadNoSceneNumbers);
        EXPECT_TRUE(fountain.succeeded());
        ASSERT_EQ(fountain.script.scenes.size(), twin.scenes);
        EXPECT_EQ(test::dualDialogueBlocks(fountain.script), twin.dualBlocks);
        // Final Draft prints headings and cues in the capitals of their element
        // style; the Fountain export keeps the case they were typed in.
        EXPECT_EQ(test::slugs(fountain.script).join(QLatin1Char('|')).toUpper(),
                  test::slugs(finalDraft.script).join(QLatin1Char('|')));
        EXPECT_EQ(test::cueNames(fountain.script).join(QLatin1Char('|')).toUpper(),
                  test::cueNames(finalDraft.script).join(QLatin1Char('|')));
    }
}

TEST(FountainReaderTest, SceneNumbersBetweenHashesAndHeadingVariants) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    // Numbers between hashes are kept as written, letters, lower case and dashes included.
    const ScriptReadResult numbered = readFixture("nyousefi-scenenumbers.fountain");
    EXPECT_EQ(numbered.code, ScriptReadOk);
    EXPECT_EQ(test::sceneNumbers(numbered.script).join(QLatin1Char(' ')), QStringLiteral("1 1A 1a A1 I-1-A 1 110A"));  // "1." is 1
    EXPECT_EQ(numbered.script.scenes.last().slug, QStringLiteral("INT. HOUSE - DAY - FLASHBACK (1944)"));

    const ScriptReadResult partly = readFixture("screenplain-scene-numbers.fountain");
    EXPECT_EQ(test::sceneNumbers(partly.script).join(QLatin1Char(' ')), QStringLiteral("1 2 2A 2B 2-B"));

    // Sixteen headings are found among the variants (I./E., EST, lower case and one forced with
    // "."), while similar lines stay out.
    const ScriptReadResult variants = readFixture("nyousefi-sceneheaders.fountain");
    const QStringList slugs = test::slugs(variants.script);
    EXPECT_EQ(slugs.size(), 16);
    EXPECT_TRUE(slugs.contains(QStringLiteral("I./E. HOUSE - DAY")));
    EXPECT_TRUE(slugs.contains(QStringLiteral("EST HOUSE DAY")));
    EXPECT_TRUE(slugs.contains(QStringLiteral("KITCHEN")));  // forced with "."
    EXPECT_TRUE(slugs.contains(QStringLiteral("int. house - day")));
    EXPECT_FALSE(slugs.contains(QStringLiteral("ESTABLISHING")));
    EXPECT_FALSE(slugs.join(QLatin1Char('|')).contains(QStringLiteral("not a scene header")));
}

TEST(FountainReaderTest, CommentsMarkupTitlePageAndForcedElements) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const ScriptReadResult result = readFixture("aw-client.fountain");
    const ParsedScript& script = result.script;
    ASSERT_EQ(script.scenes.size(), 11);
    // Every part is checked for these words and for any '*', and the part is printed when a check
    // fails.
    for (const ParsedScriptPart& part : script.scriptParts) {
        EXPECT_FALSE(part.scriptText.contains(QStringLiteral("Ignored"))) << part.scriptText.toStdString();
        EXPECT_FALSE(part.scriptText.contains(QStringLiteral("note"))) << part.scriptText.toStdString();
        EXPECT_FALSE(part.scriptText.contains(QStringLiteral("Screenplay title")));
        EXPECT_FALSE(part.scriptText.contains(QLatin1Char('*')));
    }
    EXPECT_EQ(script.scenes[0].act, QStringLiteral("Act 1: basic blocks"));  // "# Act 1: ..." section
    // partWithText finds each part by its prefix; the whole text is then compared, so leftover
    // emphasis marks would fail.
    EXPECT_EQ(partWithText(script, QStringLiteral("Action. Action. Action")).scriptText,
              QStringLiteral("Action. Action. Action. Action."));
    EXPECT_EQ(partWithText(script, QStringLiteral("Normal test")).scriptText,
              QStringLiteral("Normal test, underline test, italic test, bold test, bold and italic test, underline and "
                             "italic test, underline and bold test, underline, bold and italic test."));
    // Centered text is read as general, and both TRANSITION: and FADE TO GREEN. become
    // transitions.
    EXPECT_EQ(partWithText(script, QStringLiteral("CENTERED")).partType, PartGeneral);
    EXPECT_EQ(partWithText(script, QStringLiteral("TRANSITION:")).partType, PartTransition);
    EXPECT_EQ(partWithText(script, QStringLiteral("FADE TO GREEN.")).partType, PartTransition);
    // "===" puts the forced heading on a new page.
    const ParsedScene& forced = script.scenes[3];
    EXPECT_EQ(forced.slug, QStringLiteral("FORCED HEADER"));
    // The forced heading's page is one more than the page of the part before the break.
    EXPECT_EQ(forced.scriptPageNumber.toInt(), partWithText(script, QStringLiteral("Page break test")).pageNumber.toInt() + 1);
    const ParsedScriptPart lyric = partWithText(script, QStringLiteral("Happy birthday"));
    EXPECT_EQ(lyric.character, QStringLiteral("McCABE"));  // forced with "@"
}

// A caret after a cue pairs that speech with the one before it, and both halves come out as
// PartDualDialogue in the same scene.
TEST(FountainReaderTest, DualDialogueCarets) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const ScriptReadResult result = readFixture("brick-and-steel.fountain");
    EXPECT_EQ(result.script.scenes.size(), 8);
    EXPECT_EQ(test::slugs(result.script).at(1), QStringLiteral("INT. TRAILER HOME - DAY"));
    const ParsedScriptPart left = partWithText(result.script, QStringLiteral("Screw retirement."));
    EXPECT_EQ(left.partType, PartDualDialogue);
    EXPECT_EQ(left.character, QStringLiteral("STEEL"));
    // The search stays inside the scene of the left half, found through its sceneID.
    const QList<ParsedScriptPart> scene = test::partsOfScene(result.script, left.sceneID);
    const auto right = std::find_if(scene.cbegin(), scene.cend(),
                                    [](const ParsedScriptPart& part) { return part.character == QLatin1String("BRICK"); });
    ASSERT_NE(right, scene.cend());
    EXPECT_EQ(std::prev(scene.cend())->partType, PartTransition);  // SMASH CUT TO:
    const auto pair = std::find_if(scene.cbegin(), scene.cend(), [](const ParsedScriptPart& part) {
        return part.partType == PartDualDialogue && part.character == QLatin1String("BRICK");
    });
    ASSERT_NE(pair, scene.cend());
    // Both halves carry the same text here, so only the cue tells them apart.
    EXPECT_EQ(pair->scriptText, QStringLiteral("Screw retirement."));

    // A minimal file of two speeches, the second of them (EVE) marked dual.
    const ScriptReadResult minimal = readFixture("nyousefi-dualdialogue.fountain");
    ASSERT_EQ(minimal.script.scriptParts.size(), 2);
    EXPECT_EQ(minimal.script.scriptParts[1].character, QStringLiteral("EVE"));
    EXPECT_EQ(minimal.script.scriptParts[1].partType, PartDualDialogue);
}

// The byte order mark must not lead the first part and no carriage return may survive; bytes that
// are not valid UTF-8 are read as Latin-1.
TEST(FountainReaderTest, ByteOrderMarkLineEndingsAndOtherEncodings) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const ScriptReadResult bom = readFixture("screenplain-utf8-bom.fountain");
    ASSERT_FALSE(bom.script.scriptParts.isEmpty());
    EXPECT_NE(bom.script.scriptParts.first().scriptText.front(), QChar(0xFEFF));
    for (const ParsedScriptPart& part : bom.script.scriptParts) EXPECT_FALSE(part.scriptText.contains(QLatin1Char('\r')));

    // \xC9 and \xE9 do not form valid UTF-8 here; read as Latin-1 they give É and é.
    const ScriptReadResult latin1 = FountainReader::read("INT. CAF\xC9 - DAY\n\nJOS\xC9\nOl\xE9!\n");
    ASSERT_EQ(latin1.script.scenes.size(), 1);
    EXPECT_EQ(latin1.script.scenes[0].slug, QStringLiteral("INT. CAFÉ - DAY"));
    // Part 0 is the heading and part 1 the speech under the cue JOSÉ.
    EXPECT_EQ(latin1.script.scriptParts[1].character, QStringLiteral("JOSÉ"));
}

TEST(FountainReaderTest, TextWithoutAScriptIsUnreadable) {
    // The NUL case passes its length of 18, because the constructor taking only a char pointer
    // would stop at the zero byte.
    const QByteArray cases[] = {QByteArray(), QByteArray("\n\n   \n"), QByteArray("Title: Nothing\nAuthor: Nobody\n"),
                                QByteArray("INT. HOUSE\0 - DAY\n", 18), QByteArray("/* only a boneyard */\n[[and a note]]")};
    for (const QByteArray& data : cases) {
        SCOPED_TRACE(data.toStdString());
        const ScriptReadResult result = FountainReader::read(data);
        EXPECT_EQ(result.code, ScriptReadUnreadable);
        EXPECT_FALSE(result.succeeded());
    }
}

}  // namespace
}  // namespace kestrix
