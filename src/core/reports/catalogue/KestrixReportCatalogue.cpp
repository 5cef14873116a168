/*
 * Reads and writes a production's report catalogue in tblKestrixReport. A new production is seeded
 * from the user's rows in tblMasterKestrixReport, or from the built-in default table when there
 * are none. In both cases the per-episode reports are then added if missing. Each default report
 * gets a fixed UUID built from its number and uses that number as its sort order. reports() lists
 * undeleted rows sorted by section, sort order and title, and report() treats a deleted row as
 * absent.
 */
#include "reports/catalogue/KestrixReportCatalogue.h"

#include "model/MasterData.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

const QString kTable = QStringLiteral("tblKestrixReport");
const QString kMasterTable = QStringLiteral("tblMasterKestrixReport");
// The allowLayoutForReportType value shared by the clip-row logs and the per-episode logs.
constexpr int kClipRowLayouts = 2;

struct DefaultRow {
    int number;
    const char* title;
    int section;
    int allowLayout;
};

// Each row's number becomes both its fixed UUID and its sort order, and its section is also stored
// as its reportType.
const DefaultRow kDefaults[] = {
    {0, "First Shot", KestrixReportCatalogue::Notifications, 0},
    {1, "First Shot After Lunch", KestrixReportCatalogue::Notifications, 0},
    {2, "Camera Wrap", KestrixReportCatalogue::Notifications, 0},
    {5, "Editor Log XML", KestrixReportCatalogue::Exports, 0},
    {6, "SIM Metabanq XML", KestrixReportCatalogue::Exports, 0},
    {7, "Clip Bin File", KestrixReportCatalogue::Exports, 0},
    {8, "Breakdown CSV", KestrixReportCatalogue::Exports, 0},
    {9, "Scene Chronology CSV", KestrixReportCatalogue::Exports, 0},
    {15, "Lunch Report", KestrixReportCatalogue::WrapReports, 0},
    {16, "Progress Report", KestrixReportCatalogue::WrapReports, 0},
    {17, "Editor Log", KestrixReportCatalogue::ShootDay, kClipRowLayouts},
    {18, "Editor Log by Camera Roll", KestrixReportCatalogue::ShootDay, kClipRowLayouts},
    {19, "Editor Log Red", KestrixReportCatalogue::ShootDay, kClipRowLayouts},
    {20, "Editor Log Red by Camera Roll", KestrixReportCatalogue::ShootDay, kClipRowLayouts},
    {21, "Detailed Editor Log", KestrixReportCatalogue::ShootDay, kClipRowLayouts},
    {22, "Editor Report", KestrixReportCatalogue::ProductionReports, 0},
    {23, "Timecode Log", KestrixReportCatalogue::ShootDay, kClipRowLayouts},
    {24, "Timecode Log by Camera Roll", KestrixReportCatalogue::ShootDay, kClipRowLayouts},
    {25, "Timecode w/Photos Log", KestrixReportCatalogue::ShootDay, kClipRowLayouts},
    {26, "Timecode w/Photos Log by Camera Roll", KestrixReportCatalogue::ShootDay, kClipRowLayouts},
    {27, "Facing and Lined Script", KestrixReportCatalogue::ShootDay, kClipRowLayouts},
    {28, "Facing Pages Only", KestrixReportCatalogue::ShootDay, kClipRowLayouts},
    {29, "Lined Script Pages Only", KestrixReportCatalogue::ShootDay, 0},
    {30, "Coverage", KestrixReportCatalogue::ShootDay, 0},
    {31, "Backup File", KestrixReportCatalogue::Exports, 0},
};

struct PerEpisodeRow {
    const char* uuid;
    const char* title;
    int sortOrder;
};

// These sort orders equal those of default rows 18 to 21, so reports() orders such ties by title.
const PerEpisodeRow kPerEpisode[] = {
    {"KESTRIX0-0000-0131-94c3-4d5f896b18e8", "Editor Log by Episode", 18},
    {"KESTRIX0-0000-0131-94c3-4d5f896b17e7", "Editor Log Red by Episode", 19},
    {"KESTRIX0-0000-0131-94c3-4d5f896b16e6", "Timecode Log by Episode", 20},
    {"KESTRIX0-0000-0131-94c3-4d5f896b15e5", "Timecode w/Photos Log by Episode", 21},
};

// Master rows carry no chosen layout, so for them kestrixReportStyleUUID stays empty. The record's
// own UUID becomes the report UUID.
CatalogueReport fromRecord(const Record& record, bool master) {
    CatalogueReport report;
    report.kestrixReportUUID = record.uuid();
    report.reportTitle = record.text(QStringLiteral("reportTitle"));
    report.userTitle = record.text(QStringLiteral("userTitle"));
    report.section = int(record.integer(QStringLiteral("section")));
    report.sortOrder = int(record.integer(QStringLiteral("sortOrder")));
    report.reportType = int(record.integer(QStringLiteral("reportType")));
    report.allowLayoutForReportType = int(record.integer(QStringLiteral("allowLayoutForReportType")));
    if (!master) report.kestrixReportStyleUUID = record.text(QStringLiteral("kestrixReportStyleUUID"));
    return report;
}

}  // namespace

KestrixReportCatalogue::KestrixReportCatalogue(Production& production) : production_(production) {}

// Any number outside the seven sections gives an empty title.
QString KestrixReportCatalogue::sectionTitle(int section) {
    switch (section) {
        case BreakdownScenes:
            return QStringLiteral("Breakdown/Scenes");
        case ShootDay:
            return QStringLiteral("Shoot Day");
        case WrapReports:
            return QStringLiteral("Wrap Reports");
        case ProductionReports:
            return QStringLiteral("Production Reports");
        case EmailedReports:
            return QStringLiteral("Emailed Reports");
        case Exports:
            return QStringLiteral("Exports");
        case Notifications:
            return QStringLiteral("Notifications");
        default:
            return {};
    }
}

QList<int> KestrixReportCatalogue::sections() {
    return {BreakdownScenes, ShootDay, WrapReports, ProductionReports, EmailedReports, Exports, Notifications};
}

// The number is padded to two digits, so 5 fills the slot as "05" and 31 as "31".
QString KestrixReportCatalogue::fixedUUID(int number) {
    return QStringLiteral("KESTRIX0-0000-01%1-94c3-4d5f896b19e9").arg(number, 2, 10, QLatin1Char('0'));
}

// The default reports followed by the per-episode ones.
QList<CatalogueReport> KestrixReportCatalogue::defaultReports() {
    QList<CatalogueReport> reports;
    for (const DefaultRow& row : kDefaults) {
        CatalogueReport report;
        report.kestrixReportUUID = fixedUUID(row.number);
        report.reportTitle = QString::fromUtf8(row.title);
        report.section = row.section;
        report.sortOrder = row.number;
        report.reportType = row.section;
        report.allowLayoutForReportType = row.allowLayout;
        reports << report;
    }
    return reports + perEpisodeReports();
}

QList<CatalogueReport> KestrixReportCatalogue::perEpisodeReports() {
    QList<CatalogueReport> reports;
    for (const PerEpisodeRow& row : kPerEpisode) {
        CatalogueReport report;
        report.kestrixReportUUID = QString::fromLatin1(row.uuid);
        report.reportTitle = QString::fromUtf8(row.title);
        report.section = ShootDay;
        report.sortOrder = row.sortOrder;
        report.reportType = 2;
        report.allowLayoutForReportType = kClipRowLayouts;
        reports << report;
    }
    return reports;
}

QList<CatalogueReport> KestrixReportCatalogue::reports() const {
    QList<CatalogueReport> reports;
    // DeletedFlag = 0 hides soft-deleted rows.
    for (const Record& record : production_.store().select(kTable, QStringLiteral("DeletedFlag = 0"), {},
                                                           QStringLiteral("section, sortOrder, reportTitle")))
        reports << fromRecord(record, false);
    return reports;
}

std::optional<CatalogueReport> KestrixReportCatalogue::report(const QString& kestrixReportUUID) const {
    const std::optional<Record> record = production_.get(kTable, kestrixReportUUID);
    // A missing row and a soft-deleted one give the same empty result.
    if (!record || record->integer(QStringLiteral("DeletedFlag")) != 0) return std::nullopt;
    return fromRecord(*record, false);
}

// Writes every field, including the production's UUID, under the report's given UUID.
void KestrixReportCatalogue::insert(const CatalogueReport& report) {
    Record record = production_.newRecord(kTable);
    record.setUuid(report.kestrixReportUUID);
    record.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    record.setValue(QStringLiteral("reportTitle"), report.reportTitle);
    record.setValue(QStringLiteral("userTitle"), report.userTitle);
    record.setValue(QStringLiteral("section"), report.section);
    record.setValue(QStringLiteral("sortOrder"), report.sortOrder);
    record.setValue(QStringLiteral("reportType"), report.reportType);
    record.setValue(QStringLiteral("allowLayoutForReportType"), report.allowLayoutForReportType);
    record.setValue(QStringLiteral("kestrixReportStyleUUID"), report.kestrixReportStyleUUID);
    production_.store().insert(record, false);
}

// Works inside one transaction. The source is the master rows for the given user, compared
// lower-cased on both sides. If the master is absent, closed or has no rows for that user, the
// defaults are used instead. A report that already exists undeleted is skipped.
void KestrixReportCatalogue::addReportsForNewProduction(MasterData* master, const QString& vizirivuDavuroUserUUID) {
    Transaction transaction(production_.database());
    QList<CatalogueReport> source;
    if (master && master->isOpen()) {
        for (const Record& record :
             master->store().select(kMasterTable, QStringLiteral("DeletedFlag = 0 AND lower(vizirivuDavuroUserUUID)=?"),
                                    {vizirivuDavuroUserUUID.toLower()}))
            source << fromRecord(record, true);
    }
    if (source.isEmpty()) source = defaultReports();
    for (const CatalogueReport& report : source)
        if (!this->report(report.kestrixReportUUID)) insert(report);
    // Runs whichever source was used, so a production seeded from master rows also gets the
    // per-episode reports.
    addMissingPerEpisodeReports();
    transaction.commit();
}

// Returns how many per-episode reports were added; 0 when all already had records.
int KestrixReportCatalogue::addMissingPerEpisodeReports() {
    int added = 0;
    Transaction transaction(production_.database());
    for (const CatalogueReport& report : perEpisodeReports()) {
        // Any record under the UUID counts, so a deleted one is not revived.
        if (production_.get(kTable, report.kestrixReportUUID)) continue;
        insert(report);
        ++added;
    }
    transaction.commit();
    return added;
}

// An unknown UUID does nothing. get does not check DeletedFlag, so a deleted row is still updated.
void KestrixReportCatalogue::setReportStyle(const QString& kestrixReportUUID, const QString& kestrixReportStyleUUID) {
    std::optional<Record> record = production_.get(kTable, kestrixReportUUID);
    if (!record) return;
    record->setValue(QStringLiteral("kestrixReportStyleUUID"), kestrixReportStyleUUID);
    production_.save(*record);
}

}  // namespace kestrix
