#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "app/scenes/SceneLogDay.h"

namespace kestrix {

class Production;

// Asks for the shoot day a hand change of the script happened on. The picker
// answers the chosen day's UUID, "" for no day, or nullopt when cancelled.
using ShootDayPicker = std::function<std::optional<QString>()>;

// The shoot day and date of a manual entry of the script changes log: asked
// only when the main unit has shoot days in use; the chosen day with its date
// as a stored calendar day, or no day with today as "MM/dd/yyyy".
class SceneShootDayChoice {
public:
    SceneShootDayChoice(Production& production, ShootDayPicker picker);

    // nullopt when the user cancelled the picker: the change is cancelled too.
    std::optional<LogDay> choose(const QDate& today) const;

private:
    Production& production_;
    ShootDayPicker picker_;
};

}  // namespace kestrix
