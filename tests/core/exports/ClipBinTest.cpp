/*
 * Checks the tab-separated editor log written by ClipBinText by parsing it back with the StrictAle
 * reader. The shared read() helper builds the text from the fixture's production and clips for a
 * chosen timecode type. It asserts that parsing succeeded and that every written line has exactly
 * one field per column. Each test first records takes through a setup window and releases that
 * window before reading.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "ExportFixture.h"
#include "StrictAle.h"
#include "exports/ClipBinText.h"
#include "measures/TimecodeType.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class ClipBin : public ExportFixture {
protected:
    // Defaults to 25 fps. Printing the whole text on a parse error shows the offending line.
    StrictAle read(int timecodeType = Timecode25FPS) {
        const QString text = ClipBinText(production(), timecodeType).editorLogInFileFormat(clips());
        StrictAle ale = StrictAle::read(text);
        EXPECT_TRUE(ale.error.isEmpty()) << ale.error.toStdString() << "\n" << text.toStdString();
        // writtenFieldCounts holds the field count of each written line, so a stray tab or newline
        // in a value shows up here even when the value itself parses.
        for (const qsizetype count : ale.writtenFieldCounts) EXPECT_EQ(count, ale.columns.size());
        return ale;
    }
};

TEST(StrictAleReader, AcceptsEveryFixtureLog) {
    const QDir folder(QStringLiteral(KESTRIX_FIXTURES_DIR "/scripts/ale"));
    // Skips rather than fails when the fixture folder is absent from the build.
    if (!folder.exists()) GTEST_SKIP() << "StrictAleReader.AcceptsEveryFixtureLog: no fixture folder " << folder.path().toStdString();
    const QStringList files = folder.entryList({u"*.ale"_s}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const StrictAle ale = StrictAle::read(QString::fromUtf8(TestEnvironment::bytes(folder.filePath(name))));
        EXPECT_TRUE(ale.error.isEmpty()) << name.toStdString() << ": " << ale.error.toStdString();
        EXPECT_FALSE(ale.rows.isEmpty()) << name.toStdString();
    }
}

TEST_F(ClipBin, TheFrameRateFollowsTheTimecodeType) {
    const struct {
        int type;
        QString fps;
    } cases[] = {{TimecodeNotSet, u"24"_s},       {Timecode24FPS, u"24"_s},       {Timecode25FPS, u"25"_s},
                 {Timecode30FPS, u"30"_s},        {Timecode30DropFrame, u"29.97"_s}, {Timecode24DropFrame, u"23.976"_s}};
    for (const auto& c : cases) EXPECT_EQ(read(c.type).heading.value(u"FPS"_s), c.fps) << c.type;
}

TEST_F(ClipBin, EveryLineHasTheColumnsFieldsWithTracksTapeAndTimes) {
    // Two setups, the second with no tape name, so the second row must show the tape as "?".
    auto window = newSetup({u"7"_s, QString()});
    take(*window, 20);
    window.reset();
    // A drop-frame type, so Start uses the semicolon separator before frames: index 8 in
    // HH:MM:SS;FF.
    const StrictAle ale = read(Timecode30DropFrame);
    ASSERT_EQ(ale.columns, ClipBinText::columns());
    ASSERT_EQ(ale.rows.size(), 2);
    const QStringList& first = ale.rows[0];
    EXPECT_EQ(ale.value(first, u"Name"_s), clips().first().slates + u"-1"_s);
    EXPECT_EQ(ale.value(first, u"Tracks"_s), u"VA1A2"_s);
    EXPECT_EQ(ale.value(first, u"Tape"_s), u"7"_s);
    EXPECT_EQ(ale.value(ale.rows[1], u"Tape"_s), u"?"_s);
    EXPECT_EQ(ale.value(first, u"Scene"_s), u"12,"_s);
    EXPECT_EQ(ale.value(first, u"Start"_s).at(8), u';');
}

TEST_F(ClipBin, WithoutTimecodeTheTimeOfDayIsWrittenWithFramesZero) {
    // Clears the fixture's timecode, so times come from the clock. A 20-second take from 08:00
    // ends at 08:00:20, with frames written as zero.
    timecodeSet = false;
    auto window = newSetup({u"7"_s});
    take(*window, 20);
    window.reset();
    const StrictAle ale = read(TimecodeNotSet);
    ASSERT_EQ(ale.rows.size(), 1);
    EXPECT_EQ(ale.value(ale.rows[0], u"Start"_s), u"08:00:00:00"_s);
    EXPECT_EQ(ale.value(ale.rows[0], u"End"_s), u"08:00:20:00"_s);
}

TEST_F(ClipBin, MosIsVideoOnlyAndHostileTextKeepsTheColumns) {
    auto window = newSetup({u"7"_s});
    take(*window, 20);
    window.reset();
    // A MOS clip has no sound, so its Tracks field drops the A1A2 audio tracks.
    setOnEveryClip("mOSFlag", 1);
    setOnEveryClip("selectComments", u"soft\tfocus\r\nretake"_s);
    setOnEverySetting("lens", u"35mm\t&\u2028<b>"_s);
    const StrictAle ale = read();
    ASSERT_EQ(ale.rows.size(), 1);
    EXPECT_EQ(ale.value(ale.rows[0], u"Tracks"_s), u"V"_s);
    // Inside a value the tab is dropped and each of CR and LF becomes a space. In the lens, U+2028
    // becomes a space while & and <b> are kept verbatim.
    EXPECT_EQ(ale.value(ale.rows[0], u"Kestrix Comments"_s), u"softfocus  retake"_s);
    EXPECT_EQ(ale.value(ale.rows[0], u"Kestrix Lens"_s), u"35mm& <b>"_s);
}

TEST_F(ClipBin, TwoRunsOfATakeMakeOneLineListingBoth) {
    auto window = newSetup({u"7"_s});
    take(*window, 10);
    // A continuous roll on the same take is a second run, so both runs are merged into one row.
    // The comment lists each run after a " FROM: " marker.
    take(*window, 10, {}, int(RollType::Continuous));
    window.reset();
    const StrictAle ale = read();
    ASSERT_EQ(ale.rows.size(), 1);
    const QString comments = ale.value(ale.rows[0], u"Kestrix Comments"_s);
    EXPECT_TRUE(comments.startsWith(u" **MULTIPLE RUNS WITHIN THIS TAKE:"_s)) << comments.toStdString();
    EXPECT_EQ(comments.count(u" FROM: "_s), 2);
}

}  // namespace

}  // namespace kestrix::test
