/*
 * Tests the daily-report controllers against a production with one logged take. The selection
 * window writes the stored selection only on proceed, and the folder command writes the stored
 * selection into the folder of the save panel's answer. The process window runs checked report
 * groups into per-day folders, numbering repeat runs as revisions and keeping them out of the
 * change log. The test UI answers the save panel and records each message shown, so the tests read
 * the last message.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "../ReportFixture.h"
#include "model/SqliteDatabase.h"
#include "model/SqliteStatement.h"
#include "reports/batch/DailyReportSelection.h"
#include "reports/batch/DailyReportsToFolderController.h"
#include "reports/batch/ProcessDailyReportsWindowController.h"
#include "reports/batch/SelectDailyReportsWindowController.h"
#include "reports/catalogue/KestrixReportCatalogue.h"
#include "reports/catalogue/ReportGroups.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class DailyReportsControllers : public ReportFixture {
protected:
    // Every test starts with one take on roll 7 of day 1.
    DailyReportsControllers() {
        auto window = newSetup({u"7"_s});
        take(*window, 10);
    }
    // Resets the cached statement after reading, so the next call can step it again from the
    // start.
    qint64 changeLogRows() {
        SqliteStatement& count = production().database().statement(u"SELECT count(*) FROM tblDataChangeLog"_s);
        count.step();
        const qint64 rows = count.integer(0);
        count.reset();
        return rows;
    }
};

TEST_F(DailyReportsControllers, TheSelectionWindowStoresOnProceedOnly) {
    DailyReportSelection::store(production(), {u"coverage"_s});
    SelectDailyReportsWindowController cancelled(production());
    EXPECT_TRUE(cancelled.isChecked(u"coverage"_s));
    cancelled.setAll(true);
    // Cancel must discard setAll, leaving the earlier stored selection in place.
    cancelled.cancel();
    EXPECT_EQ(DailyReportSelection::stored(production()), QStringList{u"coverage"_s});

    SelectDailyReportsWindowController window(production());
    window.setChecked(u"coverage"_s, false);
    window.setChecked(u"clip-bin"_s, true);
    // Only proceed stores the window's checks.
    window.proceed();
    EXPECT_EQ(DailyReportSelection::stored(production()), QStringList{u"clip-bin"_s});
}

// With nothing selected, no file is written, yet the closing message still offers the e-mail.
TEST_F(DailyReportsControllers, WithEveryFlagOffTheFolderCommandWritesNothingAndStillOffersTheMail) {
    DailyReportSelection::store(production(), {});
    const QString folder = env.path(u"reports"_s);
    QDir().mkpath(folder);
    // Only the folder of the answered path is used; the batch writes its own file names there.
    env.ui.answerSavePanel(folder + u"/DailyReports.txt"_s);
    DailyReportsToFolderController command(production(), env.ui, mail, 2);
    // The callback stands for the selection window; returning true means the user went on.
    command.menuRDailyReportsToFolder(dayUUID, [] { return true; });
    EXPECT_TRUE(command.result().files.isEmpty());
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_EQ(env.ui.last()->message, u"The email is ready to send."_s);
}

TEST_F(DailyReportsControllers, TheFolderCommandWritesTheStoredSelectionIntoTheChosenFolder) {
    DailyReportSelection::store(production(), {u"editor-log"_s, u"clip-bin"_s});
    const QString folder = env.path(u"chosen"_s);
    QDir().mkpath(folder);
    env.ui.answerSavePanel(folder + u"/DailyReports.txt"_s);
    DailyReportsToFolderController command(production(), env.ui, mail, 2);
    command.menuRDailyReportsToFolder(dayUUID, [] { return true; });
    ASSERT_EQ(command.result().files.size(), 2) << command.result().failed.join(u'\n').toStdString();
    for (const DailyBatchFile& file : command.result().files) EXPECT_EQ(QFileInfo(file.path).absolutePath(), folder);

    env.ui.clear();
    // Returning false stops the command before the save panel, so nothing is shown or written.
    command.menuRDailyReportsToFolder(dayUUID, [] { return false; });
    EXPECT_TRUE(env.ui.shown().empty());  // cancelled in the selection window: no panel, nothing written
}

// One group holds two catalogue reports and the current user, so each run writes two files.
TEST_F(DailyReportsControllers, ASecondGroupRunIsNumberedRevisionOneAndKeptOutOfTheChangeLog) {
    ReportGroups groups(production(), nullptr, {});
    const QString editorial = groups.addGroup(u"Editorial"_s);
    groups.setReportIncluded(editorial, KestrixReportCatalogue::fixedUUID(7), true);
    groups.setReportIncluded(editorial, KestrixReportCatalogue::fixedUUID(17), true);
    groups.setParticipantIncluded(editorial, production().currentUser()->uuid(), true);

    ProcessDailyReportsWindowController window(production(), env.ui, mail, dayUUID, env.path(u"Documents"_s), 2);
    EXPECT_EQ(window.reportShootDay(), u"Day 1"_s);
    ASSERT_EQ(window.groups().size(), 1);
    // With no group checked, proceed only shows a message and creates no reports folder.
    window.proceed();  // nothing checked: nothing made, no e-mail promised
    EXPECT_EQ(env.ui.last()->message, u"No report group is checked."_s);
    EXPECT_FALSE(QFileInfo::exists(window.reportsPath()));

    window.setChecked(editorial, true);
    const qint64 logged = changeLogRows();
    window.proceed();
    window.proceed();
    // Two runs must not add any row to tblDataChangeLog.
    EXPECT_EQ(changeLogRows(), logged);

    QStringList names = QDir(window.reportsPath()).entryList(QDir::Files, QDir::Name);
    const QString title = production().title();
    // The second run writes REV 001 beside each first-run file; sorted by name, the REV file comes
    // before the plain one.
    EXPECT_EQ(names, (QStringList{title + u" Clip Bin Day 1 REV 001.txt"_s, title + u" Clip Bin Day 1.txt"_s,
                                  title + u" Editor Log Day 1 REV 001.pdf"_s, title + u" Editor Log Day 1.pdf"_s}));
    EXPECT_TRUE(window.reportsPath().startsWith(env.path(u"Documents"_s) + u"/"_s + title + u"/Daily Reports/Day 1"_s));
    // Two reports in each of two runs give four tblProcessingReport rows.
    EXPECT_EQ(production().store().count(u"tblProcessingReport"_s), 4);
    EXPECT_EQ(env.ui.last()->message, u"Emails are ready to send."_s);
}

}  // namespace

}  // namespace kestrix::test
