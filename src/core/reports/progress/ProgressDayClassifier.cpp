/*
 * Builds one lookup of the accounting days in use. Each day records its report group, its unit
 * (taken from its strip board, or "" when that board is not active) and its position in the
 * schedule's order. The report day's group and unit are fixed once. classify compares any day
 * against them, and the today days are cached at construction.
 */
#include "reports/progress/ProgressDayClassifier.h"

#include "model/Production.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

ProgressDayClassifier::ProgressDayClassifier(Production& production, const QString& reportDayUUID,
                                             bool includeOtherUnits)
    : reportDayUUID_(reportDayUUID), includeOtherUnits_(includeOtherUnits) {
    ShootDaySchedule schedule(production);
    QHash<QString, QString> unitOfBlock;
    for (const Record& block : schedule.activeStripBoards())
        unitOfBlock.insert(block.uuid(), block.text(QStringLiteral("unitUUID")));
    const QList<Record> days = schedule.accountingDaysInUse();
    for (const Record& day : days) {
        // Inserting before the size grows makes each day's value its zero-based position.
        order_.insert(day.uuid(), int(order_.size()));
        days_.insert(day.uuid(), {int(day.integer(QStringLiteral("reportGroup"))),
                                  unitOfBlock.value(day.text(QStringLiteral("stripBoardUUID")))});
    }
    const auto reportDay = days_.constFind(reportDayUUID);
    // If the report day is unknown, the group and unit stay at their defaults, and classify
    // returns Later for every day, so todayDays_ stays empty.
    if (reportDay != days_.cend()) {
        reportGroup_ = reportDay->reportGroup;
        unitUUID_ = reportDay->unitUUID;
    }
    for (const Record& day : days)
        if (classify(day.uuid()) == ProgressDayClass::Today) todayDays_ << day;
}

ProgressDayClass ProgressDayClassifier::classify(const QString& stripBoardDayUUID) const {
    const auto found = days_.constFind(stripBoardDayUUID);
    if (found == days_.cend() || !days_.contains(reportDayUUID_)) return ProgressDayClass::Later;
    if (includeOtherUnits_) {
        // With other units, the report group alone decides and the unit is ignored.
        if (found->reportGroup == reportGroup_) return ProgressDayClass::Today;
        return found->reportGroup < reportGroup_ ? ProgressDayClass::Previous : ProgressDayClass::Later;
    }
    // Without other units, only the report day itself is today. Another day of the same group and
    // unit counts as Later.
    if (stripBoardDayUUID == reportDayUUID_) return ProgressDayClass::Today;
    if (found->reportGroup < reportGroup_ && found->unitUUID == unitUUID_) return ProgressDayClass::Previous;
    return ProgressDayClass::Later;
}

}  // namespace kestrix
