#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "model/Record.h"
#include "shootdays/ShootDayPlacement.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

// The add/edit-day window: adds a shoot day on a date for a unit and block,
// or moves an existing day (and everything logged on it) to another date,
// unit or block. Numbering, titles and report groups follow the day.
class AddShootDayController {
public:
    enum class Outcome {
        Added,
        Moved,        // another day record took the edited day's place
        Cancelled,    // nothing to change
        DateMissing,  // refused; the date should be chosen
        Refused,      // refused; the reason was shown
    };
    struct Result {
        Outcome outcome = Outcome::Refused;
        QString stripBoardDayUUID;          // the day added, or the day the edited one became
        QString replacedStripBoardDayUUID;  // the edited day, when moved
    };

    AddShootDayController(Production& production, UserInterface& ui, NotificationCenter& notifications,
                          QString editStripBoardDayUUID = {});

    bool isEditing() const { return editedDay_.has_value(); }
    QString windowTitle() const;
    QList<Record> units() const;
    QList<Record> blocksForUnit(const QString& unitUUID) const;
    // The edited day's placement; for a new day the main unit and its first
    // block, without a date.
    ShootDayPlacement initialPlacement() const;
    // The "new block" entry of the block choice.
    Record addBlock(const QString& unitUUID, const QDate& startDate);

    Result save(const ShootDayPlacement& placement);

private:
    bool refuse(const QString& title, const QString& message) const;
    bool placementIsValid(const ShootDayPlacement& placement) const;
    Result add(const ShootDayPlacement& placement);
    Result move(const ShootDayPlacement& placement);
    // A cleared day of the block on the date, taken over, or a new record.
    Record dayRecordFor(const ShootDayPlacement& placement);
    int reportGroupForMovedDay(const ShootDayPlacement& placement) const;
    void postShootDaysChanged(const QString& stripBoardDayUUID);

    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    ShootDaySchedule schedule_;
    std::optional<Record> editedDay_;
};

}  // namespace kestrix
