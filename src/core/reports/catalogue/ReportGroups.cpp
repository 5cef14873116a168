/*
 * Keeps a production's report groups, the reports in each group and the participants who receive
 * them, as rows in three tables that share the group UUID. Every read rebuilds ReportGroup values
 * from live rows. Every write runs inside a transaction. When the production's save-to-master
 * setting is "1" and a master store is open for a known account, changes are copied by
 * mirrorToMaster. That copy finds the account's master group by title, overwrites its fields and
 * rebuilds its report and participant rows from the production group.
 */
#include "reports/catalogue/ReportGroups.h"

#include "model/MasterData.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {
const QString kGroups = QStringLiteral("tblKestrixReportGroup");
const QString kGroupReports = QStringLiteral("tblKestrixReportGroupReport");
const QString kGroupParticipants = QStringLiteral("tblKestrixReportGroupParticipant");
const QString kGroupKey = QStringLiteral("kestrixReportGroupUUID");
const QString kMasterGroups = QStringLiteral("tblMasterKestrixReportGroup");
const QString kMasterGroupReports = QStringLiteral("tblMasterKestrixReportGroupReport");
const QString kMasterGroupParticipants = QStringLiteral("tblMasterKestrixReportGroupParticipant");
const QString kMasterGroupKey = QStringLiteral("masterKestrixReportGroupUUID");
// Rows are soft-deleted through DeletedFlag, so every read adds this filter.
const QString kLive = QStringLiteral("DeletedFlag = 0");
}  // namespace

// The account UUID is lowercased once here, so master rows are written and matched in lowercase.
ReportGroups::ReportGroups(Production& production, MasterData* master, const QString& vizirivuDavuroUserUUID)
    : production_(production), master_(master), account_(vizirivuDavuroUserUUID.toLower()) {}

// Lists live groups ordered by sortOrder and then title. Each group is rebuilt through group(),
// which costs two more queries per group.
QList<ReportGroup> ReportGroups::groups() const {
    QList<ReportGroup> result;
    for (const Record& record : production_.store().select(kGroups, kLive, {}, QStringLiteral("sortOrder, title")))
        result << *group(record.uuid());
    return result;
}

std::optional<ReportGroup> ReportGroups::group(const QString& uuid) const {
    const std::optional<Record> record = production_.get(kGroups, uuid);
    // Unknown and soft-deleted groups both give nullopt.
    if (!record || record->integer(QStringLiteral("DeletedFlag")) != 0) return std::nullopt;
    ReportGroup group;
    group.uuid = uuid;
    group.title = record->text(QStringLiteral("title"));
    group.sortOrder = int(record->integer(QStringLiteral("sortOrder")));
    // One filter serves both child tables; only the report rows are ordered, so participantUUIDs
    // follows the store's own order.
    const QString where = kLive + QStringLiteral(" AND kestrixReportGroupUUID=?");
    for (const Record& row : production_.store().select(kGroupReports, where, {uuid}, QStringLiteral("sortOrder")))
        group.reportUUIDs << row.text(QStringLiteral("kestrixReportUUID"));
    for (const Record& row : production_.store().select(kGroupParticipants, where, {uuid}))
        group.participantUUIDs << row.text(QStringLiteral("participantUUID"));
    return group;
}

QStringList ReportGroups::participantsForReport(const QString& kestrixReportUUID) const {
    QStringList participants;
    // Participants who belong to several matching groups are listed once, in the order they are
    // first met.
    for (const ReportGroup& group : groups())
        if (group.reportUUIDs.contains(kestrixReportUUID))
            for (const QString& participant : group.participantUUIDs)
                if (!participants.contains(participant)) participants << participant;
    return participants;
}

QString ReportGroups::addGroup(const QString& title) {
    Record record = production_.newRecord(kGroups);
    record.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    record.setValue(QStringLiteral("title"), title.trimmed());
    // The new group goes one past the current row count of the table; with 3 rows it gets
    // sortOrder 4.
    record.setValue(QStringLiteral("sortOrder"), production_.store().count(kGroups) + 1);
    production_.insert(record);
    mirrorToMaster(record.uuid());
    return record.uuid();
}

void ReportGroups::renameGroup(const QString& uuid, const QString& title) {
    std::optional<Record> record = production_.get(kGroups, uuid);
    // A missing group or a blank title leaves everything unchanged.
    if (!record || title.trimmed().isEmpty()) return;
    const QString previous = record->text(QStringLiteral("title"));
    record->setValue(QStringLiteral("title"), title.trimmed());
    production_.save(*record);
    // Passes the old title because the master copy is found by title; without it a renamed group
    // would get a new master group.
    mirrorToMaster(uuid, previous);
}

void ReportGroups::deleteGroup(const QString& uuid) {
    std::optional<Record> record = production_.get(kGroups, uuid);
    if (!record) return;
    // The child rows and the group itself share one delete-group UUID and one transaction, so they
    // are deleted together.
    const QString deleteGroup = RecordStore::newUuid();
    Transaction transaction(production_.database());
    for (const QString& table : {kGroupReports, kGroupParticipants})
        for (const Record& row : production_.store().select(table, kGroupKey + QStringLiteral("=?"), {uuid}))
            production_.deleteRecord(row, deleteGroup);
    production_.deleteRecord(*record, deleteGroup);
    transaction.commit();
}

void ReportGroups::setReportIncluded(const QString& groupUUID, const QString& kestrixReportUUID, bool included) {
    const QList<Record> rows = production_.store().select(
        kGroupReports, kGroupKey + QStringLiteral("=? AND kestrixReportUUID=?"), {groupUUID, kestrixReportUUID});
    // Returns when the row's presence already matches included (present and true, absent and
    // false), or when the group is not live.
    if (included == !rows.isEmpty() || !group(groupUUID)) return;
    Transaction transaction(production_.database());
    if (included) {
        Record row = production_.newRecord(kGroupReports);
        row.setValue(kGroupKey, groupUUID);
        row.setValue(QStringLiteral("kestrixReportUUID"), kestrixReportUUID);
        // Appends at the end: a group holding 4 reports gives the new row sortOrder 5. This is
        // read before the insert.
        row.setValue(QStringLiteral("sortOrder"), group(groupUUID)->reportUUIDs.size() + 1);
        production_.insert(row);
    } else {
        const QString deleteGroup = RecordStore::newUuid();
        // Every matching row is removed, so a duplicate pair of rows goes away in one call.
        for (const Record& row : rows) production_.deleteRecord(row, deleteGroup);
    }
    transaction.commit();
    // Mirroring runs after the commit, in its own transaction on the master store.
    mirrorToMaster(groupUUID);
}

void ReportGroups::setParticipantIncluded(const QString& groupUUID, const QString& participantUUID, bool included) {
    const QList<Record> rows = production_.store().select(
        kGroupParticipants, kGroupKey + QStringLiteral("=? AND participantUUID=?"), {groupUUID, participantUUID});
    if (included == !rows.isEmpty() || !group(groupUUID)) return;
    Transaction transaction(production_.database());
    if (included) {
        Record row = production_.newRecord(kGroupParticipants);
        row.setValue(kGroupKey, groupUUID);
        row.setValue(QStringLiteral("participantUUID"), participantUUID);
        production_.insert(row);
    } else {
        const QString deleteGroup = RecordStore::newUuid();
        for (const Record& row : rows) production_.deleteRecord(row, deleteGroup);
    }
    transaction.commit();
    mirrorToMaster(groupUUID);
}

bool ReportGroups::saveToMaster() const {
    // Only the exact string "1" turns mirroring on; a missing setting counts as off.
    return production_.settingValueForKey(kSaveToMasterKey) == QStringLiteral("1");
}

void ReportGroups::setSaveToMaster(bool on) {
    production_.setSettingValue(on ? QStringLiteral("1") : QStringLiteral("0"), kSaveToMasterKey);
}

// Maps a production participant to a master participant. It uses the same UUID when the master has
// that record. Otherwise it searches by the participant's user UUID. It gives an empty string when
// neither is found.
QString ReportGroups::masterParticipantFor(const QString& participantUUID) const {
    const std::optional<Record> participant = production_.get(QStringLiteral("tblParticipant"), participantUUID);
    if (!participant) return {};
    if (master_->store().get(QStringLiteral("tblMasterParticipant"), participantUUID)) return participantUUID;
    const auto masterParticipant = master_->getMasterParticipantForVizirivuDavuroUserUUID(
        participant->text(QStringLiteral("vizirivuDavuroUserUUID")));
    return masterParticipant ? masterParticipant->uuid() : QString();
}

void ReportGroups::mirrorToMaster(const QString& groupUUID, const QString& previousTitle) {
    // Does nothing unless mirroring is on and a master store is open for a non-empty account. This
    // check also guards master_ for masterParticipantFor.
    if (!saveToMaster() || !master_ || !master_->isOpen() || account_.isEmpty()) return;
    const std::optional<ReportGroup> source = group(groupUUID);
    if (!source) return;
    RecordStore& store = master_->store();
    Transaction transaction(store.database());
    // On a rename the old title locates the master group and the new title is written to it;
    // otherwise the current title does both.
    const QString title = previousTitle.isEmpty() ? source->title : previousTitle;
    QList<Record> found = store.select(
        kMasterGroups, kLive + QStringLiteral(" AND vizirivuDavuroUserUUID=? AND title=?"), {account_, title});
    // A live master group with this account and title is updated; when none exists, a new one is
    // inserted.
    Record masterGroup = found.isEmpty() ? store.newRecord(kMasterGroups) : found.first();
    masterGroup.setValue(QStringLiteral("vizirivuDavuroUserUUID"), account_);
    masterGroup.setValue(QStringLiteral("title"), source->title);
    masterGroup.setValue(QStringLiteral("sortOrder"), source->sortOrder);
    if (found.isEmpty())
        store.insert(masterGroup, true);
    else
        store.save(masterGroup);
    // The master group's report and participant rows are all removed, then rebuilt from the
    // production group, so nothing stale survives.
    for (const QString& table : {kMasterGroupReports, kMasterGroupParticipants})
        for (const Record& row : store.select(table, kMasterGroupKey + QStringLiteral("=?"), {masterGroup.uuid()}))
            store.remove(row, {});
    int order = 0;
    for (const QString& report : source->reportUUIDs) {
        Record row = store.newRecord(kMasterGroupReports);
        row.setValue(kMasterGroupKey, masterGroup.uuid());
        row.setValue(QStringLiteral("masterKestrixReportUUID"), report);
        // Master report rows are renumbered 1, 2, 3… in the group's order, whatever gaps the
        // production sortOrders had.
        row.setValue(QStringLiteral("sortOrder"), ++order);
        store.insert(row, true);
    }
    for (const QString& participant : source->participantUUIDs) {
        const QString masterParticipant = masterParticipantFor(participant);
        // Participants with no master counterpart are left out of the master group.
        if (masterParticipant.isEmpty()) continue;
        Record row = store.newRecord(kMasterGroupParticipants);
        row.setValue(kMasterGroupKey, masterGroup.uuid());
        row.setValue(QStringLiteral("masterParticipantUUID"), masterParticipant);
        store.insert(row, true);
    }
    transaction.commit();
}

}  // namespace kestrix
