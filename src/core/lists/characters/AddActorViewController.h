#pragma once

#include <QString>
#include <optional>

#include "lists/characters/ActorFields.h"

namespace kestrix {

class MasterData;
class Production;
class RecordStore;
class UserInterface;

// The actor form, for a production's actor or a saved actor of the master
// data. An empty `actorUUID` adds one.
class AddActorViewController {
public:
    AddActorViewController(Production* production, MasterData* master, QString accountUUID, UserInterface& ui,
                           bool managingMaster, QString actorUUID = {});

    QString windowTitle() const;
    std::optional<QString> save(const ActorFields& fields);

private:
    RecordStore& store() const;

    Production* production_;
    MasterData* master_;
    QString accountUUID_;
    UserInterface& ui_;
    bool managingMaster_;
    QString actorUUID_;
};

}  // namespace kestrix
