#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class MasterData;
class Production;
class RecordStore;
class UserInterface;

// The actors window: the production's cast and background actors, or the
// saved actors of the master data; also opened to pick an actor of one type.
class ActorsViewController {
public:
    ActorsViewController(Production* production, MasterData* master, QString accountUUID, UserInterface& ui,
                         bool managingMaster);

    // 0 lists every actor; 1 or 2 opens the window to pick a cast or a
    // background actor.
    void setSelectingForActorType(int actorType) { selectingForActorType_ = actorType; }
    QString windowTitle() const;
    void refreshView();
    const QList<Record>& actors() const { return actors_; }
    static QString fullName(const Record& actor);

    // Asks, then deletes the actor and empties every role it played.
    bool deleteActor(const QString& actorUUID);
    // Copies a saved actor into the production under the saved actor's UUID;
    // one already there is kept and returned.
    std::optional<QString> addSavedActor(const QString& masterActorUUID);

private:
    RecordStore& store() const;

    Production* production_;
    MasterData* master_;
    QString accountUUID_;
    UserInterface& ui_;
    bool managingMaster_;
    int selectingForActorType_ = 0;
    QList<Record> actors_;
};

}  // namespace kestrix
