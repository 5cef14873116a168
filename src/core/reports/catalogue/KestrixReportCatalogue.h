#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "reports/catalogue/CatalogueReport.h"

namespace kestrix {

class MasterData;
class Production;

// The reports a production can produce, each a record with a fixed UUID of
// the form "KESTRIX0-0000-01NN-94c3-4d5f896b19e9". The UUIDs are written
// exactly as they stand, capitals included, because every copy of the
// catalogue, the master data and other users' files name reports by them.
class KestrixReportCatalogue {
public:
    enum Section {
        BreakdownScenes = 1,
        ShootDay = 2,
        WrapReports = 3,
        ProductionReports = 4,
        EmailedReports = 5,
        Exports = 6,
        Notifications = 7
    };

    explicit KestrixReportCatalogue(Production& production);

    static QString sectionTitle(int section);
    // Every section the groups editor lists, in order.
    static QList<int> sections();
    static QString fixedUUID(int number);
    // The whole catalogue a new production starts with.
    static QList<CatalogueReport> defaultReports();
    // The four reports by episode, added to older productions.
    static QList<CatalogueReport> perEpisodeReports();

    // The catalogue, by section and sort order.
    QList<CatalogueReport> reports() const;
    std::optional<CatalogueReport> report(const QString& kestrixReportUUID) const;

    // A new production: the master catalogue when the account has one, the
    // defaults otherwise, then whatever per-episode report is missing.
    void addReportsForNewProduction(MasterData* master, const QString& vizirivuDavuroUserUUID);
    // Adds each per-episode report the production lacks; returns how many.
    int addMissingPerEpisodeReports();
    // Chooses the user layout printed for a report ("" for the built-in form).
    void setReportStyle(const QString& kestrixReportUUID, const QString& kestrixReportStyleUUID);

private:
    void insert(const CatalogueReport& report);

    Production& production_;
};

}  // namespace kestrix
