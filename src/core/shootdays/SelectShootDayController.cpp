/*
 * Builds the rows of the shoot-day chooser once, in the constructor, from the main unit's
 * accounting days in use. select() only records a row's day UUID for the caller to read back.
 */
#include "shootdays/SelectShootDayController.h"

#include "model/Production.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

SelectShootDayController::SelectShootDayController(Production& production, QLocale locale) {
    const ShootDaySchedule schedule(production);
    for (const Record& day : schedule.accountingDaysInUseForUnit(production.mainUnitUUID()))
        rows_ << Row{day.uuid(), QStringLiteral("%1 - %2").arg(
                                     day.text(QStringLiteral("title")),
                                     locale.toString(ShootDaySchedule::dateOf(day), QLocale::ShortFormat))};
}

bool SelectShootDayController::select(int row) {
    // An out-of-range row is refused and leaves any earlier selection as it was.
    if (row < 0 || row >= rows_.size()) return false;
    selectedStripBoardDayUUID_ = rows_[row].stripBoardDayUUID;
    return true;
}

}  // namespace kestrix
