/*
 * Tests the report catalogue and report groups on a newly created production. Making a
 * KestrixReportCatalogue stores the four per-episode reports under fixed UUIDs, and
 * addMissingPerEpisodeReports puts back only those absent. ReportGroups links reports and
 * participants to named groups and, with master saving on, mirrors groups and links into the
 * account's master data. ParticipantReportGroups shows one user's membership as checked rows.
 */
#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "model/MasterData.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "reports/catalogue/KestrixReportCatalogue.h"
#include "reports/catalogue/ParticipantReportGroups.h"
#include "reports/catalogue/ReportGroups.h"

namespace kestrix::test {
namespace {

// The four per-episode report UUIDs, in the order the expected titles below index them.
const QStringList kPerEpisode{
    QStringLiteral("KESTRIX0-0000-0131-94c3-4d5f896b18e8"), QStringLiteral("KESTRIX0-0000-0131-94c3-4d5f896b17e7"),
    QStringLiteral("KESTRIX0-0000-0131-94c3-4d5f896b16e6"), QStringLiteral("KESTRIX0-0000-0131-94c3-4d5f896b15e5")};

class ReportCatalogue : public ::testing::Test {
protected:
    ReportCatalogue() {
        document = env.create(QStringLiteral("Catalogue.kestrixss"));
        // Every test reaches the production through document, so a failed create stops the test
        // here.
        if (!document) throw std::runtime_error("no production");
    }
    Production& production() { return *document->currentProduction(); }
    // Returns one column of a table sorted by that column; the names are put into the SQL text as
    // given, and the statement is reset so it can be reused.
    QStringList storedUUIDs(const QString& table, const QString& key) {
        QStringList uuids;
        auto& query =
            production().database().statement(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(key, table));
        while (query.step()) uuids << query.value(0).toString();
        query.reset();
        return uuids;
    }

    TestEnvironment env;
    std::unique_ptr<Document> document;
};

TEST_F(ReportCatalogue, PerEpisodeReportsAreAddedOnceWithTheirFixedUUIDsAsWritten) {
    KestrixReportCatalogue catalogue(production());
    const QStringList stored = storedUUIDs(QStringLiteral("tblKestrixReport"), QStringLiteral("kestrixReportUUID"));
    for (const QString& uuid : kPerEpisode) EXPECT_TRUE(stored.contains(uuid)) << uuid.toStdString();
    EXPECT_TRUE(stored.contains(QStringLiteral("KESTRIX0-0000-0117-94c3-4d5f896b19e9")));

    // An older production without them gets the four once.
    production().database().execute(
        QStringLiteral("DELETE FROM tblKestrixReport WHERE kestrixReportUUID LIKE '%-0131-%'"));
    // Four are added back on the first call and none on the second, so repeated calls never
    // duplicate them.
    EXPECT_EQ(catalogue.addMissingPerEpisodeReports(), 4);
    EXPECT_EQ(catalogue.addMissingPerEpisodeReports(), 0);
    struct Expected {
        int index;
        const char* title;
        int sortOrder;
    };
    for (const Expected& e :
         {Expected{0, "Editor Log by Episode", 18}, Expected{1, "Editor Log Red by Episode", 19},
          Expected{2, "Timecode Log by Episode", 20}, Expected{3, "Timecode w/Photos Log by Episode", 21}}) {
        const std::optional<CatalogueReport> report = catalogue.report(kPerEpisode[e.index]);
        ASSERT_TRUE(report) << e.title;
        EXPECT_EQ(report->kestrixReportUUID, kPerEpisode[e.index]);
        EXPECT_EQ(report->reportTitle, QString::fromUtf8(e.title));
        EXPECT_EQ(report->sortOrder, e.sortOrder);
        EXPECT_EQ(report->section, 2);
        EXPECT_EQ(report->reportType, 2);
        EXPECT_EQ(report->allowLayoutForReportType, 2);
    }
    // After the repeat call, the first per-episode UUID is stored exactly once.
    EXPECT_EQ(
        storedUUIDs(QStringLiteral("tblKestrixReport"), QStringLiteral("kestrixReportUUID")).count(kPerEpisode[0]), 1);
}

TEST_F(ReportCatalogue, GroupsHoldReportsAndParticipantsAndMirrorToTheMasterCopy) {
    ReportGroups groups(production(), env.app.masterData(), env.accountUUID);
    groups.setSaveToMaster(true);
    const QString user = production().currentUser()->uuid();
    const QString wrap = KestrixReportCatalogue::fixedUUID(2);
    const QString editorLog = KestrixReportCatalogue::fixedUUID(17);

    const QString editorial = groups.addGroup(QStringLiteral("Editorial"));
    const QString camera = groups.addGroup(QStringLiteral("Camera"));
    groups.setReportIncluded(editorial, editorLog, true);
    groups.setReportIncluded(camera, wrap, true);
    ParticipantReportGroups mine(groups, user);
    mine.setChecked(camera, true);
    // Rows follow the order the groups were added: Editorial first and unchecked, then Camera,
    // checked for this user.
    const QList<ParticipantReportGroups::Row> rows = mine.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].title, QStringLiteral("Editorial"));
    EXPECT_FALSE(rows[0].checked);
    EXPECT_TRUE(rows[1].checked);
    // A report's participants come through its groups, so the wrap report reaches the user by way
    // of Camera, and the editor log reaches nobody.
    EXPECT_EQ(groups.participantsForReport(wrap), QStringList{user});
    EXPECT_TRUE(groups.participantsForReport(editorLog).isEmpty());

    // The rename must reach the master copy, where the titles are compared after sorting.
    groups.renameGroup(camera, QStringLiteral("Camera Dept"));
    MasterData& master = *env.app.masterData();
    const QList<Record> masterGroups = master.list(QStringLiteral("tblMasterKestrixReportGroup"));
    QStringList titles;
    for (const Record& group : masterGroups) titles << group.text(QStringLiteral("title"));
    titles.sort();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Camera Dept"), QStringLiteral("Editorial")}));
    // The master copy holds one link for each report added to a group and one for the participant.
    EXPECT_EQ(master.list(QStringLiteral("tblMasterKestrixReportGroupReport")).size(), 2);
    EXPECT_EQ(master.list(QStringLiteral("tblMasterKestrixReportGroupParticipant")).size(), 1);

    groups.deleteGroup(camera);
    EXPECT_EQ(groups.groups().size(), 1);
    // Deleting the group also removes its participant link from the production.
    EXPECT_TRUE(groups.participantsForReport(wrap).isEmpty());
    EXPECT_EQ(production().store().count(QStringLiteral("tblKestrixReportGroupParticipant")), 0);
}

}  // namespace
}  // namespace kestrix::test
