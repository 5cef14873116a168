/*
 * Checks the gzip-compressed XML screenplay reader and its gzip decompressor using only the
 * project's own fixtures, so no test here needs the shared folder. Scripts are gzipped in memory
 * with test::gzipped and passed to ScreenwriterReader::read as bytes. Each test then inspects the
 * result's code, its format flags and its ParsedScript. Bad input is expected to come back as
 * ScriptReadUnreadable, and the last test pins the decompressor's size limit to the exact
 * decompressed length.
 */
#include <gtest/gtest.h>

#include "ReaderTestFiles.h"
#include "script/readers/GzipDecompressor.h"
#include "script/readers/ScreenwriterReader.h"

namespace kestrix {
namespace {

using test::gzipped;

// Raw bytes of a file under tests/fixtures/script, or empty bytes if it cannot be opened.
QByteArray ownScript(const char* name) {
    return test::fileBytes(test::ownFixture(QLatin1String(name)));
}

TEST(ScreenwriterReaderTest, ReadsACompressedScriptWithItsPages) {
    const QByteArray xml = ownScript("screenwriter-numbered.xml");
    ASSERT_FALSE(xml.isEmpty());
    // The fixture is stored as plain XML and compressed here, so the reader's decompression step
    // runs too.
    const ScriptReadResult result = ScreenwriterReader::read(gzipped(xml));
    EXPECT_EQ(result.code, ScriptReadOk);
    EXPECT_TRUE(result.isMovieMagic && result.isScript && result.hasPageOffsets);
    const ParsedScript& script = result.script;
    EXPECT_EQ(script.waterMark, QStringLiteral("KESTRIX TEST"));
    EXPECT_EQ(script.fullPagesCount, 2);
    ASSERT_EQ(test::sceneNumbers(script), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                       QStringLiteral("4")}));
    EXPECT_EQ(script.scenes[0].slug, QStringLiteral("EXT. HARBOUR WALL - DAWN"));
    // The third scene is omitted (includedFlag 0) yet keeps its number and its page.
    EXPECT_EQ(script.scenes[2].includedFlag, 0);
    EXPECT_EQ(script.scenes[2].scriptPageNumber, QStringLiteral("2"));
    EXPECT_EQ(script.scenes[3].scriptPageNumber, QStringLiteral("2"));

    const QList<ParsedScriptPart> harbour = test::partsOfScene(script, 1);
    ASSERT_EQ(harbour.size(), 5);
    EXPECT_EQ(harbour[0].scriptText, QStringLiteral("FADE IN:"));  // before the first heading
    EXPECT_EQ(harbour[2].scriptText, QStringLiteral("Gulls wheel over a grey sea. MARGIT (60s) paints a red buoy."));
    EXPECT_EQ(harbour[3].character, QStringLiteral("MARGIT"));
    EXPECT_EQ(harbour[3].scriptText, QStringLiteral("(to the gulls)\nNot today. Not my fish."));
    EXPECT_EQ(harbour[4].partType, PartTransition);

    const QList<ParsedScriptPart> market = test::partsOfScene(script, 2);
    ASSERT_EQ(market.size(), 4);
    EXPECT_EQ(market[2].partType, PartDualDialogue);
    EXPECT_EQ(market[2].character, QStringLiteral("TOMAS"));
    EXPECT_EQ(market[3].character, QStringLiteral("ELIN"));
    EXPECT_EQ(market[3].scriptText, QStringLiteral("Herring!"));

    ASSERT_EQ(script.elements.size(), 4);
    // Indents are in points: 3.7 inches × 72 gives 266.4, and EXPECT_DOUBLE_EQ requires the reader
    // to compute the same product.
    EXPECT_DOUBLE_EQ(script.elements[3].leftIndent, 3.7 * 72);  // Character
    EXPECT_DOUBLE_EQ(script.elements[2].leftIndent, 6.0 * 72);  // Transition
}

TEST(ScreenwriterReaderTest, WithoutPagesOrNumbersPagesAreCountedAndScenesNumbered) {
    const ScriptReadResult result = ScreenwriterReader::read(gzipped(ownScript("screenwriter-unnumbered.xml")));
    EXPECT_EQ(result.code, ScriptReadNoSceneNumbers);
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(test::sceneNumbers(result.script), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(result.script.fullPagesCount, 1);
    // With no page information in the file, every part lands on page 1 and one full page is
    // counted.
    for (const ParsedScriptPart& part : result.script.scriptParts) EXPECT_EQ(part.pageNumber, QStringLiteral("1"));
}

TEST(ScreenwriterReaderTest, BadDataFailsWithACode) {
    const QByteArray script = gzipped(ownScript("screenwriter-numbered.xml"));
    // Decompresses to 1024 bytes past GzipDecompressor::DefaultLimit, so the limit must reject it
    // although the compressed bytes are few.
    const QByteArray bomb = gzipped(QByteArray(GzipDecompressor::DefaultLimit + 1024, ' '));
    // A document whose DOCTYPE declares an entity must be rejected as a whole rather than read
    // with the entity expanded.
    const QByteArray withDtd = gzipped(R"(<?xml version="1.0"?><!DOCTYPE x [<!ENTITY a "aaaa">]>
        <ScreenwriterDocument><Script><Paragraph Element="Action">&a;</Paragraph></Script></ScreenwriterDocument>)");
    // Empty data, a gzip magic number followed by non-deflate bytes, a stream cut in half, the
    // oversized stream, the DTD document and unclosed XML.
    const QByteArray unreadable[] = {QByteArray(), QByteArray("\x1f\x8b garbage that is no deflate stream"),
                                     script.left(script.size() / 2), bomb, withDtd,
                                     gzipped("<ScreenwriterDocument><Script><Paragraph>")};
    for (const QByteArray& data : unreadable) {
        const ScriptReadResult result = ScreenwriterReader::read(data);
        EXPECT_EQ(result.code, ScriptReadUnreadable);
        EXPECT_FALSE(result.succeeded());
    }
    // Well-formed XML with another root fails without being flagged as this reader's format.
    const ScriptReadResult otherXml = ScreenwriterReader::read(gzipped("<FinalDraft DocumentType=\"Script\"/>"));
    EXPECT_FALSE(otherXml.isMovieMagic);
    EXPECT_FALSE(otherXml.succeeded());
}

TEST(ScreenwriterReaderTest, GzipRoundTripAndLimit) {
    const QByteArray text = QByteArray("INT. HOUSE - DAY\n").repeated(1000);
    EXPECT_EQ(GzipDecompressor::decompress(gzipped(text)), text);
    // The limit is inclusive: one byte under the decompressed size fails, while exactly the size
    // succeeds.
    EXPECT_FALSE(GzipDecompressor::decompress(gzipped(text), text.size() - 1).has_value());
    EXPECT_EQ(GzipDecompressor::decompress(gzipped(text), text.size()), text);
    // Uncompressed bytes have no gzip header and yield no value.
    EXPECT_FALSE(GzipDecompressor::decompress(text).has_value());
}

}  // namespace
}  // namespace kestrix
