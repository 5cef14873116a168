/*
 * Resolves the shoot day and date for a manual script-change log entry: no day dated today, unless
 * a picked UUID finds a stored shoot day, which gives that day's UUID and stored date.
 */
#include "script/scene/SceneShootDayChoice.h"

#include "measures/MeasureText.h"
#include "model/Production.h"
#include "shootdays/SelectShootDayController.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

SceneShootDayChoice::SceneShootDayChoice(Production& production, ShootDayPicker picker)
    : production_(production), picker_(std::move(picker)) {}

std::optional<LogDay> SceneShootDayChoice::choose(const QDate& today) const {
    const LogDay noDay{QString(), SceneLogDay::todayText(today)};
    // The picker is not asked when no shoot days are listed or no picker was given; the result is
    // then noDay.
    if (SelectShootDayController(production_).rows().isEmpty() || !picker_) return noDay;
    const std::optional<QString> chosen = picker_();
    if (!chosen) return std::nullopt;
    if (chosen->isEmpty()) return noDay;
    const std::optional<Record> day = production_.get(QStringLiteral("tblStripBoardDay"), *chosen);
    if (!day) return noDay;
    return LogDay{day->uuid(), MeasureText::dateStringForTransportingFromDate(ShootDaySchedule::dateOf(*day))};
}

}  // namespace kestrix
