/*
 * Runs two resets as direct SQL, each in a single transaction, without going through the record
 * store. resetForPublication clears the published date, the downloaded batch number and the change
 * log. resetAsNewProduction does the same, gives the production a fresh UUID in every table that
 * has a productionUUID column, and clears invitation state for participants not flagged as the
 * file's creator.
 */
#include "server/DataSharingReset.h"

#include "model/ProductionSchema.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

// Matches on the column name only; tables without productionUUID are not touched by the UUID
// update.
bool hasProductionColumn(const TableDefinition& table) {
    for (const ColumnDefinition& column : table.columns)
        if (QLatin1String(column.name) == QLatin1String("productionUUID")) return true;
    return false;
}

}  // namespace

QString DataSharingReset::resetForPublicationQuestion() {
    return QStringLiteral("Are you sure you want to reset the project for publication? If you have shared the file with anyone "
                          "else, their files will become obsolete and any changes they have made will be lost.");
}

void DataSharingReset::resetForPublication(SqliteDatabase& db) {
    Transaction transaction(db);
    db.execute(QStringLiteral("UPDATE tblProduction SET publishedDate = '', lastDataSharingBatchIDDownloaded = 0"));
    db.execute(QStringLiteral("DELETE FROM tblDataChangeLog"));
    transaction.commit();
}

QString DataSharingReset::resetAsNewProduction(SqliteDatabase& db) {
    const QString production = RecordStore::newUuid();
    Transaction transaction(db);
    auto& key = db.statement(QStringLiteral(
        "UPDATE tblProduction SET productionUUID = ?, publishedDate = '', lastDataSharingBatchIDDownloaded = 0, "
        "fileCreatorRegisteredFlag = 0"));
    key.bind(1, production);
    key.execute();
    for (const TableDefinition& table : productionTableDefinitions()) {
        if (!hasProductionColumn(table)) continue;
        auto& update = db.statement(QStringLiteral("UPDATE %1 SET productionUUID = ?").arg(QLatin1String(table.name)));
        update.bind(1, production);
        update.execute();
    }
    db.execute(QStringLiteral("UPDATE tblParticipant SET dataSharingStatus = 0, invitationSentDate = '', "
                              "invitationAcceptedDate = '' WHERE fileCreatorFlag = 0"));
    db.execute(QStringLiteral("DELETE FROM tblDataChangeLog"));
    transaction.commit();
    return production;
}

}  // namespace kestrix
