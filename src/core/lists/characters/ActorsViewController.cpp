/*
 * Lists, deletes and imports actors for the actors window. Each method reaches its table through
 * store(), which chooses the master or the production store from managingMaster_, so that flag,
 * fixed at construction, decides which tables are read and written. refreshView refills actors_
 * after each change, and the selection type narrows what it loads.
 */
#include "lists/characters/ActorsViewController.h"

#include <algorithm>

#include "model/MasterData.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kActors = QStringLiteral("tblActor");
const QString kMasterActors = QStringLiteral("tblMasterActor");

}  // namespace

// The account UUID is lower-cased once here, so it matches the lower(...) comparison in
// refreshView's master query.
ActorsViewController::ActorsViewController(Production* production, MasterData* master, QString accountUUID,
                                           UserInterface& ui, bool managingMaster)
    : production_(production),
      master_(master),
      accountUUID_(accountUUID.toLower()),
      ui_(ui),
      managingMaster_(managingMaster) {}

QString ActorsViewController::windowTitle() const {
    // Picking mode decides the title before managingMaster_ does. Only the last case reads
    // production_.
    if (selectingForActorType_ == 1) return QStringLiteral("Select Cast Actor");
    if (selectingForActorType_ == 2) return QStringLiteral("Select Background Actors");
    if (managingMaster_) return QStringLiteral("Saved Actors");
    return QStringLiteral("%1 - Actors").arg(production_->title());
}

RecordStore& ActorsViewController::store() const {
    return managingMaster_ ? master_->store() : production_->store();
}

QString ActorsViewController::fullName(const Record& actor) {
    return QStringList{actor.text(QStringLiteral("firstName")), actor.text(QStringLiteral("lastName"))}
        .join(QLatin1Char(' '))
        .trimmed();
}

void ActorsViewController::refreshView() {
    // With no open master data the list is emptied instead of queried, so actors() shows nothing
    // rather than stale rows.
    if (managingMaster_ && (!master_ || !master_->isOpen())) {
        actors_.clear();
        return;
    }
    QString where = QStringLiteral("DeletedFlag = 0");
    QVariantList values;
    // Master actors are limited to the signed-in account, compared lower-cased on both sides.
    if (managingMaster_) {
        where += QStringLiteral(" AND lower(vizirivuDavuroUserUUID)=?");
        values << accountUUID_;
    }
    if (selectingForActorType_ != 0) {
        where += QStringLiteral(" AND actorType=?");
        values << selectingForActorType_;
    }
    // Results are sorted by last name, then first name, each case-insensitively.
    actors_ = store().select(managingMaster_ ? kMasterActors : kActors, where, values,
                             QStringLiteral("lastName COLLATE NOCASE, firstName COLLATE NOCASE"));
}

bool ActorsViewController::deleteActor(const QString& actorUUID) {
    const std::optional<Record> actor = store().get(managingMaster_ ? kMasterActors : kActors, actorUUID);
    if (!actor) return false;
    // Only the second button, "Yes", goes on; any other answer returns false with nothing changed.
    if (ui_.alert(QStringLiteral("Delete Actor"), QStringLiteral("Are you sure you want to delete this actor?"),
                  {QStringLiteral("No"), QStringLiteral("Yes")}) != 2)
        return false;
    // The role updates and the removal run inside one transaction, and commit is reached only
    // after every step.
    Transaction transaction(store().database());
    if (!managingMaster_) {
        // The roles the actor played would otherwise point at nobody.
        for (Record& role :
             production_->store().select(QStringLiteral("tblCharacter"), QStringLiteral("actorUUID=?"), {actorUUID})) {
            role.setValue(QStringLiteral("actorUUID"), QString());
            production_->save(role);
        }
    }
    store().remove(*actor, RecordStore::newUuid());
    transaction.commit();
    refreshView();
    return true;
}

std::optional<QString> ActorsViewController::addSavedActor(const QString& masterActorUUID) {
    // Only the production's window imports, and only while master data is open. A nullopt result
    // means nothing was copied.
    if (managingMaster_ || !master_ || !master_->isOpen()) return std::nullopt;
    const std::optional<Record> saved = master_->store().get(kMasterActors, masterActorUUID);
    if (!saved) return std::nullopt;
    // Because the copy reuses the master UUID, importing the same actor again finds the first copy
    // and returns its UUID unchanged.
    if (production_->get(kActors, masterActorUUID)) return masterActorUUID;
    Record actor = production_->newRecord(kActors);
    actor.setUuid(masterActorUUID);
    actor.setValue(QStringLiteral("productionUUID"), production_->productionUUID());
    for (const char* column : {"firstName", "lastName", "actorType", "phone", "emailAddress", "notes"})
        actor.setValue(QString::fromLatin1(column), saved->value(QString::fromLatin1(column)));
    production_->store().insert(actor, false);
    refreshView();
    return actor.uuid();
}

}  // namespace kestrix
