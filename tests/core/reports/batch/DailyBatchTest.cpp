/*
 * Tests the daily report batch. DailyBatchFolder turns a base name into a file inside its folder,
 * strips separators, refuses names that reduce to nothing and numbers repeat runs as REV files.
 * ProductionBackup copies the open database and leaves no partial file behind. DailyReportBatch
 * writes the chosen items in a fixed order, with one progress line per step. With the unit flag
 * on, progress reports come out per unit of the report group. DailyReportSelection stores exactly
 * the chosen items.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "../ReportFixture.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "model/SqliteStatement.h"
#include "reports/batch/DailyBatchFolder.h"
#include "reports/batch/DailyReportBatch.h"
#include "reports/batch/DailyReportSelection.h"
#include "reports/batch/ProductionBackup.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class DailyBatch : public ReportFixture {
protected:
    // Creates the named subfolder first, because the batch writes into an existing folder.
    QString folder(const QString& name) {
        QDir().mkpath(env.path(name));
        return env.path(name);
    }
};

// Slashes, colons and ".." pieces are dropped from the base name, so "../../etc/passwd" becomes
// "etcpasswd.pdf" and "Day 1/2 - Unit: B" becomes "Day 12 - Unit B.pdf". Names that reduce to
// nothing, such as ".." or " / ", get no path.
TEST(DailyBatchFolderNames, NamesStayInsideTheFolder) {
    QTemporaryDir dir;
    const DailyBatchFolder folder(dir.path());
    const struct {
        QString base;
        QString expected;  // "" when refused
    } cases[] = {{u"Low Water Editor Log Day 1"_s, u"Low Water Editor Log Day 1.pdf"_s},
                 {u"../../etc/passwd"_s, u"etcpasswd.pdf"_s},
                 {u"Day 1/2 - Unit: B"_s, u"Day 12 - Unit B.pdf"_s},
                 {u".."_s, QString()},
                 {u" / "_s, QString()}};
    for (const auto& c : cases) {
        // The third argument is false, so no revision numbering takes place here.
        const auto placed = folder.place(c.base, u".pdf"_s, false);
        EXPECT_EQ(placed.has_value(), !c.expected.isEmpty()) << c.base.toStdString();
        if (!placed) continue;
        // Each accepted name must land directly in the folder, never above or below it.
        EXPECT_EQ(QFileInfo(*placed).absolutePath(), QDir(dir.path()).absolutePath());
        EXPECT_EQ(QFileInfo(*placed).fileName(), c.expected) << c.base.toStdString();
    }
}

// With numbering on, a name that already exists gets the next REV number; the file is created
// after each call, so the third run sees two taken names.
TEST(DailyBatchFolderNames, ASecondRunIsNumberedAsARevision) {
    QTemporaryDir dir;
    const DailyBatchFolder folder(dir.path());
    QStringList names;
    for (int run = 0; run < 3; ++run) {
        const auto path = folder.place(u"P Editor Log Day 1"_s, u".pdf"_s, true);
        ASSERT_TRUE(path);
        QFile(*path).open(QIODevice::WriteOnly);
        names << QFileInfo(*path).fileName();
    }
    EXPECT_EQ(names, (QStringList{u"P Editor Log Day 1.pdf"_s, u"P Editor Log Day 1 REV 001.pdf"_s,
                                  u"P Editor Log Day 1 REV 002.pdf"_s}));
    // With numbering off, the base name comes back even though that file exists.
    EXPECT_EQ(QFileInfo(*folder.place(u"P Editor Log Day 1"_s, u".pdf"_s, false)).fileName(), u"P Editor Log Day 1.pdf"_s);
}

TEST_F(DailyBatch, TheBackupOfTheOpenFileIsACheckedCopy) {
    auto window = newSetup({u"7"_s});
    take(*window, 10);
    // The window is closed before the copy is taken.
    window.reset();
    const QString path = env.path(u"copy.kestrixss"_s);
    // copy returns an error on failure, so an empty result means the copy was written.
    ASSERT_FALSE(ProductionBackup::copy(production().database(), path));
    {
        SqliteDatabase copy;
        copy.open(path, SqliteDatabase::OpenMode::ReadOnly);
        SqliteStatement& count = copy.statement(u"SELECT count(*) FROM tblClip WHERE DeletedFlag = 0"_s);
        ASSERT_TRUE(count.step());
        // The one take logged above must appear as one undeleted clip in the copy.
        EXPECT_EQ(count.integer(0), 1);
    }
    // No ".partial" file is left beside the finished copy.
    EXPECT_FALSE(QFileInfo::exists(path + u".partial"_s));
    // A folder that does not exist makes the copy fail with an error.
    EXPECT_TRUE(ProductionBackup::copy(production().database(), env.path(u"no folder/copy.kestrixss"_s)));
}

// The items are requested in a scrambled order, but the files come out as editor log PDF, metadata
// XML, clip bin and backup. The per-episode editor log writes nothing because the production has
// no episodes.
TEST_F(DailyBatch, FilesComeInTheFixedOrderAndAProductionWithoutEpisodesHasNoEpisodeFiles) {
    auto window = newSetup({u"7"_s});
    take(*window, 10);
    window.reset();
    QStringList progress;
    // The callback collects each progress line in order for the check below.
    DailyReportBatch batch(production(), 2, [&progress](const QString& line) { progress << line; });
    const DailyBatchResult result =
        batch.run(dayUUID, DailyBatchFolder(folder(u"day"_s)),
                  {u"backup"_s, u"clip-bin"_s, u"editor-log-episode"_s, u"metadata-xml"_s, u"editor-log"_s},
                  DailyReportBatch::Existing::Replace, QDateTime(QDate(2025, 3, 3), QTime(19, 0)));
    EXPECT_TRUE(result.ok()) << result.failed.join(u'\n').toStdString();
    QStringList written;
    for (const DailyBatchFile& file : result.files) written << QFileInfo(file.path).fileName();
    const QString title = production().title();
    // The backup is named with the printed time, 2025-03-03 19:00:00 giving 20250303190000.
    EXPECT_EQ(written, (QStringList{title + u" Editor Log Day 1.pdf"_s, title + u" Editor Log Day 1.xml"_s,
                                    title + u" Clip Bin Day 1.txt"_s, title + u" 20250303190000.kestrixss"_s}));
    EXPECT_EQ(progress, (QStringList{u"Editor Log..."_s, u"Editor Log..."_s, u"Editor Log..."_s, u"Clip Bin..."_s,
                                     u"Backup..."_s}));
}

// A second unit gets its own strip board with a day "1A" in report group 1 on the same date as day
// 1. Day 2 sits in another report group, so it must add no report. The unit title's slash is
// dropped from the file name.
TEST_F(DailyBatch, UnitProgressReportsGiveOneReportPerUnitOfTheGroupAndOneForAllUnits) {
    auto window = newSetup({u"7"_s});
    take(*window, 10);
    window.reset();
    Record unit = production().newRecord(u"tblUnit"_s);
    unit.setValue(u"title"_s, u"Splinter/Unit"_s);
    unit.setValue(u"sortOrder"_s, 5);
    production().insert(unit);
    Record block = production().newRecord(u"tblStripBoard"_s);
    block.setValue(u"unitUUID"_s, unit.uuid());
    block.setValue(u"activeFlag"_s, 1);
    block.setValue(u"sortOrder"_s, 9);
    production().insert(block);
    Record sameDate = production().newRecord(u"tblStripBoardDay"_s);
    sameDate.setValue(u"stripBoardUUID"_s, block.uuid());
    sameDate.setValue(u"title"_s, u"Day 1A"_s);
    sameDate.setValue(u"accountingDayNumber"_s, 1);
    sameDate.setValue(u"phaseDayNumber"_s, 1);
    sameDate.setValue(u"reportGroup"_s, 1);
    sameDate.setValue(u"shootDate"_s, u"2025-03-03"_s);
    production().insert(sameDate);
    addDay(2, QDate(2025, 3, 4));  // another report group, no report of its own

    // Each run writes into its own folder, so the second run's names are not numbered against the
    // first run's files.
    const auto names = [this](const QString& folderName) {
        const DailyBatchResult result =
            DailyReportBatch(production(), 2).run(dayUUID, DailyBatchFolder(folder(folderName)), {u"progress"_s});
        EXPECT_TRUE(result.ok()) << result.failed.join(u'\n').toStdString();
        QStringList written;
        for (const DailyBatchFile& file : result.files) written << QFileInfo(file.path).fileName();
        return written;
    };
    const QString title = production().title();
    // The main unit's title comes from the schedule, so the expected name follows whatever title
    // the fixture's day has.
    const QString mainUnit =
        ShootDaySchedule(production()).unitTitleForStripBoardDay(*ShootDaySchedule(production()).day(dayUUID));
    // With the unit flag unset, only the main unit's progress report is written.
    EXPECT_EQ(names(u"off"_s), QStringList{title + u" Progress Report Day 1 "_s + mainUnit + u".pdf"_s});

    production().setSettingValue(u"1"_s, QString::fromLatin1(keys::IncludeUnitProgressReportsFlag));
    // With the flag on, each unit of the group gets a report, plus one for all units.
    EXPECT_EQ(names(u"on"_s), (QStringList{title + u" Progress Report Day 1 "_s + mainUnit + u".pdf"_s,
                                           title + u" Progress Report Day 1A SplinterUnit.pdf"_s,
                                           title + u" Progress Report Day 1 All Units.pdf"_s}));
}

// The stored list reads back exactly as given. A report that was not chosen, such as the lunch
// report, has its flag stored as "0". The catalogue and the production order both hold 25 items.
TEST_F(DailyBatch, TheSelectionIsStoredExactly) {
    DailyReportSelection::store(production(), {u"coverage"_s, u"vfx"_s});
    EXPECT_EQ(DailyReportSelection::stored(production()), (QStringList{u"coverage"_s, u"vfx"_s}));
    EXPECT_EQ(production().settingValueForKey(u"KESTRIXDRLunchReportFlag"_s), u"0"_s);
    EXPECT_EQ(DailyReportSelection::items().size(), 25);
    EXPECT_EQ(DailyReportSelection::productionOrder().size(), 25);
}

}  // namespace

}  // namespace kestrix::test
