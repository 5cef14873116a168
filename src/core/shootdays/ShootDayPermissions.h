#pragma once

#include <QString>

namespace kestrix {

class Production;

// Who may change what in the shoot days. The file's creator may do
// everything; other users work on the days of the units they belong to and
// edit the units of which they are a schedule owner.
class ShootDayPermissions {
public:
    // The unit role of a participant who keeps the unit's schedule; the
    // creator of a unit gets it.
    static constexpr int kScheduleOwnerRole = 1;

    explicit ShootDayPermissions(const Production& production) : production_(production) {}

    bool isFileCreator() const;
    bool participantIsInUnit(const QString& participantUUID, const QString& unitUUID) const;
    bool participantIsScheduleOwnerForUnit(const QString& participantUUID, const QString& unitUUID) const;

    // Adding slates and wild tracks, deleting the day, editing the weather.
    bool currentUserMayEditDayOfUnit(const QString& unitUUID) const;
    // The editing buttons of the units editor.
    bool currentUserMayEditUnit(const QString& unitUUID) const;

private:
    QString currentUserUUID() const;

    const Production& production_;
};

}  // namespace kestrix
