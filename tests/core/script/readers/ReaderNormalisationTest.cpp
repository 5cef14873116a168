#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "script/readers/FinalDraftReader.h"
#include "script/readers/FountainReader.h"
#include "script/readers/PdfScriptReader.h"
#include "script/readers/ReaderTestFiles.h"
#include "script/readers/ScreenplayText.h"
#include "script/readers/ScreenwriterReader.h"
#include "script/readers/TypedScriptPdf.h"

namespace kestrix {
namespace {

// "type|cue|text" of every part, in script order.
QStringList partsOf(const ParsedScript& script) {
    QStringList parts;
    for (const ParsedScriptPart& part : script.scriptParts)
        parts << QStringLiteral("%1|%2|%3").arg(part.partType).arg(part.character, part.scriptText);
    return parts;
}

// One script written by four programs reads the same: scene numbers without
// their ".", single spaces, cues without the "(CONT'D)" a program prints,
// headings and cues in the capitals their element style prints them in, a
// word broken at its hyphen joined again, a heading number 17 points right
// of a long heading.
TEST(ReaderNormalisation, EveryReaderGivesTheSameScript) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("mast-house.pdf"));
    ASSERT_TRUE(test::writeTypedPdf(pdf, test::mastHousePage()));
    const std::pair<const char*, ScriptReadResult> reads[] = {
        {"Final Draft", FinalDraftReader::read(test::fileBytes(test::ownFixture(QStringLiteral("mast-house.fdx"))))},
        {"Screenwriter", ScreenwriterReader::read(
                             test::fileBytes(test::ownFixture(QStringLiteral("mast-house-screenwriter.xml"))))},
        {"Fountain", FountainReader::read(test::fileBytes(test::ownFixture(QStringLiteral("mast-house.fountain"))))},
        {"PDF", PdfScriptReader::read(pdf)},
    };
    const QStringList parts{
        QStringLiteral("2||FADE IN:"),
        QStringLiteral("1||INT. MAST HOUSE - NIGHT"),
        QStringLiteral("2||Rain on the windows. A self-conscious knock."),
        QStringLiteral("3|JOHN|Who is it?"),
        QStringLiteral("2||Nobody answers."),
        QStringLiteral("3|JOHN|Suit yourself."),
        QStringLiteral("1||EXT. THE LONG WINDING ROAD BEHIND THE OLD MILL - DAY"),
        QStringLiteral("3|TROY / ABED|Troy and Abed on the road!"),
        QStringLiteral("1||LATER"),
        QStringLiteral("3|TROY|Still walking."),
        QStringLiteral("3|ABED|Still talking."),
    };
    for (const auto& [program, read] : reads) {
        SCOPED_TRACE(program);
        ASSERT_TRUE(read.succeeded());
        EXPECT_EQ(test::sceneNumbers(read.script),
                  (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11")}));
        EXPECT_EQ(partsOf(read.script), parts);
        for (const ParsedScene& scene : read.script.scenes) EXPECT_TRUE(scene.headingMarkedInFile);
    }
}

TEST(ReaderNormalisation, CuesLoseThePrintedContinuation) {
    const std::pair<const char*, const char*> cases[] = {
        {"JOHN (CONT'D)", "JOHN"},          {"JOHN (cont\u2019d)", "JOHN"},  {"JOHN (V.O.) (CONT'D)", "JOHN (V.O.)"},
        {"JOHN (MORE)", "JOHN"},            {"JOHN  (O.S.)", "JOHN (O.S.)"}, {"JOHN (CONTINUING)", "JOHN"},
        {"MARY (CONT.)", "MARY"},           {"CONTI (V.O.)", "CONTI (V.O.)"},
    };
    for (const auto& [cue, name] : cases)
        EXPECT_EQ(ScreenplayText::cueWithoutContinuation(QString::fromUtf8(cue)), QString::fromUtf8(name)) << cue;
}

}  // namespace
}  // namespace kestrix
