/*
 * Builds the starter layouts and installs them. Master data gets them once per account, guarded by
 * a stored per-user flag. Each new production gets copies of the account's master layouts, or the
 * starters when the account has none.
 */
#include "reports/layouts/ReportLayoutSeeds.h"

#include "model/MasterData.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "reports/layouts/ReportFieldKinds.h"
#include "reports/layouts/ReportLayoutStore.h"

namespace kestrix {

namespace {

const QString kSeededKey = QStringLiteral("KXReportLayoutsSeeded%1");

struct Column {
    int type;
    double width;
};

// Lays the columns side by side from x 0 on one line at top 2, so the layout's width is the sum of
// the column widths; both starters add up to 540.
ReportLayout layoutOfColumns(const QString& title, ReportFamily family, std::initializer_list<Column> columns) {
    ReportLayout layout;
    layout.title = title;
    layout.reportStyleType = int(family);
    double left = 0;
    for (const Column& column : columns) {
        ReportLayoutField field;
        field.fieldType = column.type;
        field.left = left;
        field.top = 2;  // the first line
        field.width = column.width;
        layout.fields << field;
        left += column.width;
    }
    layout.width = left;
    return layout;
}

}  // namespace

QList<ReportLayout> ReportLayoutSeeds::defaultLayouts() {
    using K = ReportFieldKinds;
    return {
        layoutOfColumns(QStringLiteral("Editor's Log"), ReportFamily::ClipRows,
                        {{K::Slate, 45},
                         {K::Take, 40},
                         {K::ShotDescription, 175},
                         {K::CameraRoll, 45},
                         {K::SoundRoll, 40},
                         {K::Time, 40},
                         {K::Lens, 40},
                         {K::FavouriteAndComments, 90},
                         {K::Setup, 25}}),
        layoutOfColumns(QStringLiteral("Breakdown"), ReportFamily::SceneRows,
                        {{1, 35}, {2, 215}, {3, 40}, {9, 60}, {11, 45}, {13, 45}, {15, 100}}),
    };
}

void ReportLayoutSeeds::seedMasterData(MasterData& master, const QString& vizirivuDavuroUserUUID) {
    if (!master.isOpen() || vizirivuDavuroUserUUID.isEmpty()) return;
    // The flag key uses the lowercased user UUID, so any casing of the same UUID finds the same
    // flag.
    const QString key = kSeededKey.arg(vizirivuDavuroUserUUID.toLower());
    if (master.settingValueForKey(key) == QStringLiteral("1")) return;
    Transaction transaction(master.store().database());
    ReportLayoutStore store(master, vizirivuDavuroUserUUID);
    // Layouts are added only to an account that has none. The flag is set either way, inside the
    // same transaction, so it commits together with them and layouts the user removes are not
    // seeded again.
    if (store.layouts().isEmpty()) {
        for (ReportLayout layout : defaultLayouts()) store.save(layout);
    }
    master.setSettingValue(QStringLiteral("1"), key);
    transaction.commit();
}

void ReportLayoutSeeds::copyIntoNewProduction(Production& production, MasterData* master,
                                              const QString& vizirivuDavuroUserUUID) {
    ReportLayoutStore target(production);
    QList<ReportLayout> masters;
    if (master && master->isOpen()) masters = ReportLayoutStore(*master, vizirivuDavuroUserUUID).layouts();
    // A missing or closed master, or one with no layouts, leaves the production with the starters.
    if (masters.isEmpty()) {
        for (ReportLayout layout : defaultLayouts()) target.save(layout);
        return;
    }
    for (ReportLayout layout : masters) {
        // Each copy points back to its master layout and master fields through their UUIDs, and
        // keeps those same UUIDs in the production.
        layout.masterUUID = layout.uuid;
        for (ReportLayoutField& field : layout.fields) field.masterFieldUUID = field.uuid;
        target.insertKeepingUUIDs(layout);
    }
}

}  // namespace kestrix
