/*
 * Checks FinalDraftReader::read against shared .fdx fixtures and against small documents built
 * inline. It covers scene numbering, page counting, dual dialogue, text that is left out, act
 * boundaries, failure codes and progress reports. Fixture tests get their bytes through
 * readFixture and open with KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS; the inline tests build documents
 * with finalDraft and need no files. Every test inspects only the ScriptReadResult it gets back:
 * its code, its flags and the ParsedScript of scenes, parts and elements.
 */
#include <gtest/gtest.h>

#include "ReaderTestFiles.h"
#include "script/readers/FinalDraftReader.h"

namespace kestrix {
namespace {

using test::fileBytes;
using test::scriptFixture;

// Prefixes the name with "fdx/", so callers pass a bare file name, and reads the bytes without a
// progress callback.
ScriptReadResult readFixture(const char* name) {
    return FinalDraftReader::read(fileBytes(scriptFixture(QStringLiteral("fdx/") + QLatin1String(name))));
}

// Wraps paragraphs in a minimal Script document of version 4, so inline tests supply only what
// goes inside Content. An empty argument gives a Content with no paragraphs, which the
// empty-document case uses.
QByteArray finalDraft(const char* content) {
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?><FinalDraft DocumentType="Script" Version="4"><Content>)") +
           content + "</Content></FinalDraft>";
}

// A large unnumbered script is checked for its counts, for 1..n numbering, for the page numbers
// and order of the opening parts, and for its four element formats.
TEST(FinalDraftReaderTest, ReadsBigFishScenesPartsAndFormats) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const ScriptReadResult result = readFixture("fd11-bigfish.fdx");
    EXPECT_EQ(result.code, ScriptReadNoSceneNumbers);  // the file has no numbers: 1..n, refused by the import
    EXPECT_TRUE(result.isFinalDraft && result.isScript && result.hasPageOffsets);
    const ParsedScript& script = result.script;
    // ASSERT rather than EXPECT, because the loop and first()/last() below index into the scenes.
    ASSERT_EQ(script.scenes.size(), 192);
    EXPECT_EQ(script.scriptParts.size(), 1858);
    EXPECT_EQ(test::cueNames(script).size(), 768);
    // With no numbers in the file, the number, ID and sort order of scene i all come out as i + 1.
    // For example, index 9 gives "10", 10 and 10.
    for (int i = 0; i < script.scenes.size(); ++i) {
        EXPECT_EQ(script.scenes[i].sceneNumber, QString::number(i + 1));
        EXPECT_EQ(script.scenes[i].sceneID, i + 1);
        EXPECT_EQ(script.scenes[i].sortOrder, i + 1);
    }
    EXPECT_EQ(script.scenes.first().slug, QStringLiteral("INT. WILL'S BEDROOM - NIGHT (1973)"));  // two spaces in the file
    EXPECT_EQ(script.scenes.last().slug, QStringLiteral("EXT. RIVER / UNDERWATER - DAY"));

    // The epigraph and the opening before the first heading open scene 1.
    const QList<ParsedScriptPart> opening = test::partsOfScene(script, 1);
    // At least 11 parts are needed, because indices up to 10 are read below.
    ASSERT_GE(opening.size(), 11);
    EXPECT_TRUE(opening[0].scriptText.startsWith(QStringLiteral("This is a Southern story")));
    // Page numbers are strings. The epigraph sits on page 1 and the next part already on page 2,
    // following the file's page break.
    EXPECT_EQ(opening[0].pageNumber, QStringLiteral("1"));
    EXPECT_EQ(opening[1].scriptText, QStringLiteral("FADE IN:"));
    EXPECT_EQ(opening[1].pageNumber, QStringLiteral("2"));  // StartsNewPage="Yes"
    EXPECT_EQ(opening[5].partType, PartDialogue);
    EXPECT_EQ(opening[5].character, QStringLiteral("EDWARD (V.O.)"));
    EXPECT_EQ(opening[8].partType, PartSceneHeading);
    EXPECT_EQ(opening[10].character, QStringLiteral("EDWARD"));
    // A parenthetical inside a speech stays in the same part as that speech, joined to it by
    // newlines.
    EXPECT_TRUE(opening[10].scriptText.contains(QStringLiteral("no bigger than you.\n(closer)\nAnd on the day")));
    // pageOrder counts from 1 within the scene, in file order.
    for (int i = 0; i < opening.size(); ++i) EXPECT_EQ(opening[i].pageOrder, i + 1);

    const QList<ParsedElement>& elements = script.elements;
    // Exactly four formats come out of this file, told apart by their indents: 108 for
    // heading/action, 180 for dialogue and 252 for cues.
    ASSERT_EQ(elements.size(), 4);
    EXPECT_EQ(elements[0].elementType, ElementHeadingOrAction);
    EXPECT_DOUBLE_EQ(elements[0].leftIndent, 108);
    EXPECT_DOUBLE_EQ(elements[0].maxRightPosition, 540);
    EXPECT_EQ(elements[0].spaceBefore, 12);
    EXPECT_EQ(elements[1].elementType, ElementDialogue);
    EXPECT_DOUBLE_EQ(elements[1].leftIndent, 180);
    EXPECT_EQ(elements[3].elementType, ElementCharacterCue);
    EXPECT_DOUBLE_EQ(elements[3].leftIndent, 252);
}

// Checks that the page count stays within a range, that page numbers never decrease from part to
// part, and that each scene's page is the page of its heading part.
TEST(FinalDraftReaderTest, PagesAreCountedAtFiftySevenLinesAndNeverGoBack) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const ScriptReadResult result = readFixture("fd11-bigfish.fdx");
    const ParsedScript& script = result.script;
    // The PDF Final Draft made of this file has 127 script pages of about 54 lines.
    EXPECT_GE(script.fullPagesCount, 112);
    EXPECT_LE(script.fullPagesCount, 127);
    // Starting at 1 means a part on page 0, or one whose page string does not parse (toInt gives
    // 0), fails.
    int previous = 1;
    for (const ParsedScriptPart& part : script.scriptParts) {
        EXPECT_GE(part.pageNumber.toInt(), previous);
        previous = part.pageNumber.toInt();
    }
    for (const ParsedScene& scene : script.scenes) {
        const QList<ParsedScriptPart> parts = test::partsOfScene(script, scene.sceneID);
        const auto heading = std::find_if(parts.cbegin(), parts.cend(),
                                          [](const ParsedScriptPart& part) { return part.partType == PartSceneHeading; });
        // Every scene must contain a heading part; the ASSERT stops the test before end() would be
        // dereferenced.
        ASSERT_NE(heading, parts.cend());
        EXPECT_EQ(scene.scriptPageNumber, heading->pageNumber);
    }
}

// Files that carry scene numbers read with ScriptReadOk and keep those numbers as written, even a
// first scene numbered 123 followed by 2.
TEST(FinalDraftReaderTest, ReadsTheScriptsSceneNumbersAndStatedPages) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const struct {
        const char* file;
        const char* numbers;
        const char* firstSlug;
    } cases[] = {
        {"fd-radio-scenenum.fdx", "1 2", "INT. RADIO STUDIO"},
        {"fadein-radio-scenenum.fdx", "1 2", "INT. RADIO STUDIO"},
        {"fd-storyboarder-scenenum-dual.fdx",
         "123 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30",
         "EXT. MAST 2 3 FARM - NIGHT"},  // "EXT. Mast 2 3 farm - nIGHT" in an all-capitals element style
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ScriptReadResult result = readFixture(c.file);
        EXPECT_EQ(result.code, ScriptReadOk);
        // Numbers are joined with single spaces so the whole sequence is compared in one check.
        EXPECT_EQ(test::sceneNumbers(result.script).join(QLatin1Char(' ')), QLatin1String(c.numbers));
        EXPECT_EQ(result.script.scenes.first().slug, QLatin1String(c.firstSlug));
    }
    // A heading without interior/exterior is still a heading in Final Draft.
    const ScriptReadResult storyboarder = readFixture("fd-storyboarder-scenenum-dual.fdx");
    // Index 3 is the fourth scene, whose heading is just "LATER". headingMarkedInFile records that
    // the file itself typed it as a heading.
    EXPECT_EQ(storyboarder.script.scenes[3].slug, QStringLiteral("LATER"));
    EXPECT_TRUE(storyboarder.script.scenes[3].headingMarkedInFile);
    // SceneProperties Page="2" of scene 3 is followed.
    EXPECT_EQ(storyboarder.script.scenes[2].scriptPageNumber, QStringLiteral("2"));
}

// Dual dialogue comes out as consecutive PartDualDialogue parts, one per speaker, each carrying
// its own cue.
TEST(FinalDraftReaderTest, DualDialogueGivesTwoHalvesWithTheirCues) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const ScriptReadResult littleWomen = readFixture("fd11-littlewomen-dual.fdx");
    EXPECT_EQ(littleWomen.script.scenes.size(), 13);
    // Nine dual blocks among 13 scenes, as counted by the test helper.
    EXPECT_EQ(test::dualDialogueBlocks(littleWomen.script), 9);
    const QList<ParsedScriptPart>& parts = littleWomen.script.scriptParts;
    const auto first = std::find_if(parts.cbegin(), parts.cend(),
                                    [](const ParsedScriptPart& part) { return part.partType == PartDualDialogue; });
    ASSERT_NE(first, parts.cend());
    EXPECT_EQ(first->character, QStringLiteral("LAURIE"));
    // The text keeps the characters of the file, the slash and the typographic apostrophe
    // included.
    EXPECT_EQ(first->scriptText, QStringLiteral("AMY! You’re so /grown up!"));
    EXPECT_EQ((first + 1)->partType, PartDualDialogue);
    EXPECT_EQ((first + 1)->character, QStringLiteral("AMY"));
    // Five parts after the first dual part, a parenthetical and its line form one part, separated
    // by a newline.
    EXPECT_EQ((first + 5)->scriptText, QStringLiteral("(making a face)\nPlease don’t."));

    // A file holding a single dual pair gives exactly two parts, in a single scene without a
    // heading.
    const ScriptReadResult minimal = readFixture("screenplain-dual-dialogue.fdx");
    ASSERT_EQ(minimal.script.scriptParts.size(), 2);
    EXPECT_EQ(minimal.script.scriptParts[0].character, QStringLiteral("GIRL"));
    EXPECT_EQ(minimal.script.scriptParts[1].character, QStringLiteral("GUY"));
    EXPECT_EQ(minimal.script.scriptParts[1].scriptText, QStringLiteral("Hello!"));
    EXPECT_FALSE(minimal.script.scenes.first().hasHeading);  // no heading at all: one scene without one
}

// Notes, synopses, title pages and cast pages must not become parts. Each note fixture leaves
// exactly one part, of the expected type and text.
TEST(FinalDraftReaderTest, NotesSynopsesAndTitlePagesAreLeftOut) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const struct {
        const char* file;
        int partType;
        const char* text;
    } cases[] = {
        {"aw-header-note.fdx", PartSceneHeading, "INT. SCENE HEADING - DAY"},
        {"aw-scriptnote.fdx", PartAction, "Action. Action."},
        {"aw-synopsis.fdx", PartSceneHeading, "INT. SCENE HEADING - DAY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ScriptReadResult result = readFixture(c.file);
        // The ASSERT on a size of 1 keeps index 0 valid; a note read as a part would raise the
        // count.
        ASSERT_EQ(result.script.scriptParts.size(), 1);
        EXPECT_EQ(result.script.scriptParts[0].partType, c.partType);
        EXPECT_EQ(result.script.scriptParts[0].scriptText, QLatin1String(c.text));
    }
    // The names and descriptions on the cast page must not reach any part.
    const ScriptReadResult castPage = readFixture("fd11-titlepage-castpage.fdx");
    for (const ParsedScriptPart& part : castPage.script.scriptParts) {
        EXPECT_FALSE(part.scriptText.contains(QStringLiteral("Brownstein")));
        EXPECT_FALSE(part.scriptText.contains(QStringLiteral("Late 30s")));
    }
}

// Act titles name the act of the scenes that follow them, and act ends give page numbers in order,
// none past the last page.
TEST(FinalDraftReaderTest, ActTitlesNameTheActsAndActEndsTheirPages) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const ScriptReadResult extranormal = readFixture("fd11-extranormal.fdx");
    ASSERT_EQ(extranormal.script.scenes.size(), 3);
    EXPECT_EQ(extranormal.script.scenes[0].act, QStringLiteral("COLD OPEN"));
    // A heading without INT./EXT. still becomes the slug of the second scene.
    EXPECT_EQ(extranormal.script.scenes[1].slug, QStringLiteral("COLBY AND BRIAN DRIVING"));
    EXPECT_EQ(extranormal.script.scenes[2].act, QStringLiteral("TAG"));

    const ScriptReadResult mostlyGenius = readFixture("fd11-mostlygenius-obfuscated.fdx");
    EXPECT_EQ(mostlyGenius.script.scenes.size(), 16);
    // Sixteen scenes, the last of them still in ACT ONE, while three act-end pages are recorded.
    EXPECT_EQ(mostlyGenius.script.scenes.last().act, QStringLiteral("ACT ONE"));
    const QList<int>& ends = mostlyGenius.script.endOfActPages;
    ASSERT_EQ(ends.size(), 3);
    // Act-end pages are in ascending order, and the last of them does not pass the full page
    // count.
    EXPECT_TRUE(std::is_sorted(ends.cbegin(), ends.cend()));
    EXPECT_LE(ends.last(), mostlyGenius.script.fullPagesCount);
    // Double-spaced dialogue ("Spacing 2") fills about 50 pages, as printed.
    EXPECT_GE(mostlyGenius.script.fullPagesCount, 45);
}

// In a script that has some numbers, an unnumbered heading gets a letter after the previous
// number: INT. STAIRS follows 1, so it becomes 1A. OMITTED keeps its number 2.
TEST(FinalDraftReaderTest, OmittedScenesAndUnnumberedScenesInANumberedScript) {
    const ScriptReadResult result = FinalDraftReader::read(finalDraft(R"(
        <Paragraph Number="1" Type="Scene Heading"><Text>INT. HALL - DAY</Text></Paragraph>
        <Paragraph Type="Action"><Text>Quiet.</Text></Paragraph>
        <Paragraph Type="Scene Heading"><Text>INT. STAIRS - DAY</Text></Paragraph>
        <Paragraph Number="2" Type="Scene Heading"><Text>OMITTED</Text></Paragraph>
        <Paragraph Number="3" Type="Scene Heading"><Text>EXT. ROOF - NIGHT</Text></Paragraph>
        <Paragraph Type="Transition"><Text>CUT TO:</Text></Paragraph>
        <Paragraph Type="Shot"><Text>ANGLE ON THE MOON</Text></Paragraph>
        <Paragraph Type="General"><Text>THE END</Text></Paragraph>)"));
    // Mixing numbered and unnumbered headings still reads as ScriptReadOk, not as the no-numbers
    // code.
    EXPECT_EQ(result.code, ScriptReadOk);
    EXPECT_EQ(test::sceneNumbers(result.script), (QStringList{QStringLiteral("1"), QStringLiteral("1A"),
                                                              QStringLiteral("2"), QStringLiteral("3")}));
    // includedFlag is 0 for the OMITTED scene (index 2) and 1 for the roof scene after it.
    EXPECT_EQ(result.script.scenes[2].includedFlag, 0);
    EXPECT_EQ(result.script.scenes[3].includedFlag, 1);
    // Scene ID 4 is the roof scene, holding four parts in file order: heading, transition, shot
    // and general.
    const QList<ParsedScriptPart> roof = test::partsOfScene(result.script, 4);
    ASSERT_EQ(roof.size(), 4);
    EXPECT_EQ(roof[1].partType, PartTransition);
    EXPECT_EQ(roof[2].partType, PartAction);  // shots are measured as action
    EXPECT_EQ(roof[3].partType, PartGeneral);
}

// Every unreadable input must give ScriptReadUnreadable, report failure and leave no scenes.
TEST(FinalDraftReaderTest, BadFilesFailWithACode) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    // Cutting a valid file in half leaves the XML truncated mid-document.
    const QByteArray bigFish = fileBytes(scriptFixture(QStringLiteral("fdx/fd11-bigfish.fdx")));
    QByteArray garbage(4096, '\0');
    // 4096 bytes filled from a fixed arithmetic pattern, so the input is the same on every run.
    for (int i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) % 251);
    // Five levels of entities, each repeating the one before it 16 times. The 64 characters of a
    // grow to 64 × 16^4 = 4,194,304 for e, and the four references to e ask for 16,777,216
    // characters; the read must still end as unreadable.
    const QByteArray entityBomb = R"(<?xml version="1.0"?>
<!DOCTYPE FinalDraft [
 <!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
 <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
 <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
 <!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
 <!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;">
]>
<FinalDraft DocumentType="Script"><Content><Paragraph Type="Action"><Text>&e;&e;&e;&e;</Text></Paragraph></Content></FinalDraft>)";
    // An external entity that points at a local file makes the read fail instead of putting that
    // file into the text.
    const QByteArray externalEntity = R"(<?xml version="1.0"?>
<!DOCTYPE FinalDraft [<!ENTITY secret SYSTEM "file:///etc/passwd">]>
<FinalDraft DocumentType="Script"><Content><Paragraph Type="Action"><Text>&secret;</Text></Paragraph></Content></FinalDraft>)";
    // Also covered: empty bytes, a PDF header, and an undeclared entity inside an otherwise valid
    // document.
    const QByteArray unreadable[] = {QByteArray(), bigFish.left(bigFish.size() / 2), garbage, entityBomb,
                                     externalEntity, QByteArray("%PDF-1.4 not xml at all"),
                                     finalDraft("<Paragraph Type=\"Action\"><Text>&undeclared;</Text></Paragraph>")};
    for (const QByteArray& data : unreadable) {
        // The first 40 bytes label each case when it fails.
        SCOPED_TRACE(data.left(40).toStdString());
        const ScriptReadResult result = FinalDraftReader::read(data);
        EXPECT_EQ(result.code, ScriptReadUnreadable);
        EXPECT_FALSE(result.succeeded());
        EXPECT_TRUE(result.script.scenes.isEmpty());
    }
}

// Documents that are not Final Draft scripts show it in the flags. HTML clears isFinalDraft, a
// Template keeps isFinalDraft but clears isScript, and an empty script sets both flags but still
// does not succeed.
TEST(FinalDraftReaderTest, OtherDocumentsReadWithTheirFlagsOff) {
    const ScriptReadResult html = FinalDraftReader::read("<html><body><p>INT. HOUSE - DAY</p></body></html>");
    EXPECT_FALSE(html.isFinalDraft);
    EXPECT_FALSE(html.succeeded());

    const ScriptReadResult templateFile = FinalDraftReader::read(
        R"(<FinalDraft DocumentType="Template"><Content><Paragraph Type="Action"><Text>x</Text></Paragraph></Content></FinalDraft>)");
    EXPECT_TRUE(templateFile.isFinalDraft);
    EXPECT_FALSE(templateFile.isScript);
    EXPECT_FALSE(templateFile.succeeded());

    const ScriptReadResult empty = FinalDraftReader::read(finalDraft(""));
    EXPECT_TRUE(empty.isFinalDraft && empty.isScript);
    EXPECT_FALSE(empty.hasPageOffsets);  // nothing to put on a page
    EXPECT_FALSE(empty.succeeded());
}

// The callback gets "Reading File..." first and then one status per scene, in order. The whole
// list is compared, so any extra status fails the test.
TEST(FinalDraftReaderTest, ReportsReadingAndEveryScene) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    QStringList statuses;
    FinalDraftReader::read(fileBytes(scriptFixture(QStringLiteral("fdx/fd-radio-scenenum.fdx"))),
                           [&](const QString& status) { statuses.append(status); });
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Reading File..."), QStringLiteral("Parsing Scene 1..."),
                                     QStringLiteral("Parsing Scene 2...")}));
}

}  // namespace
}  // namespace kestrix
