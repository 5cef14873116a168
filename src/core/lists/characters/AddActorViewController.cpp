/*
 * Validates the actor form and stores it. When actorUUID_ names an actor, save loads that record
 * from the master or production table chosen by managingMaster_ and overwrites its fields.
 * Otherwise save creates a record, stamps it with its owner (the account in the master, the
 * production otherwise) and inserts it.
 */
#include "lists/characters/AddActorViewController.h"

#include "model/MasterData.h"
#include "model/Production.h"
#include "ui/UserInterface.h"

namespace kestrix {

AddActorViewController::AddActorViewController(Production* production, MasterData* master, QString accountUUID,
                                               UserInterface& ui, bool managingMaster, QString actorUUID)
    : production_(production),
      master_(master),
      accountUUID_(accountUUID.toLower()),
      ui_(ui),
      managingMaster_(managingMaster),
      actorUUID_(std::move(actorUUID)) {}

QString AddActorViewController::windowTitle() const {
    return managingMaster_ ? QStringLiteral("Edit Master Actor") : QStringLiteral("Edit Actor");
}

RecordStore& AddActorViewController::store() const {
    return managingMaster_ ? master_->store() : production_->store();
}

std::optional<QString> AddActorViewController::save(const ActorFields& fields) {
    // When both names are blank after trimming, an alert is shown and nothing is stored; one name
    // alone is enough.
    if (fields.firstName.trimmed().isEmpty() && fields.lastName.trimmed().isEmpty()) {
        ui_.alert(QStringLiteral("Save Actor"), QStringLiteral("The first name or the last name must be filled in."),
                  {QStringLiteral("Ok")});
        return std::nullopt;
    }
    const QString table = managingMaster_ ? QStringLiteral("tblMasterActor") : QStringLiteral("tblActor");
    std::optional<Record> actor =
        actorUUID_.isEmpty() ? std::optional<Record>(store().newRecord(table)) : store().get(table, actorUUID_);
    // An editing UUID that is no longer in the table gives nullopt, with no alert.
    if (!actor) return std::nullopt;
    actor->setValue(QStringLiteral("firstName"), fields.firstName.trimmed());
    actor->setValue(QStringLiteral("lastName"), fields.lastName.trimmed());
    // Any actor type other than 2 is stored as 1, so the record never holds an out-of-range type.
    actor->setValue(QStringLiteral("actorType"), fields.actorType == 2 ? 2 : 1);
    actor->setValue(QStringLiteral("phone"), fields.phone.trimmed());
    actor->setValue(QStringLiteral("emailAddress"), fields.emailAddress.trimmed());
    // Notes are kept as typed, while the other text fields are trimmed.
    actor->setValue(QStringLiteral("notes"), fields.notes);
    // An edit keeps its owner column as stored; only a new record gets one, below.
    if (!actorUUID_.isEmpty()) {
        store().save(*actor);
        return actor->uuid();
    }
    if (managingMaster_)
        actor->setValue(QStringLiteral("vizirivuDavuroUserUUID"), accountUUID_);
    else
        actor->setValue(QStringLiteral("productionUUID"), production_->productionUUID());
    store().insert(*actor, true);
    return actor->uuid();
}

}  // namespace kestrix
