#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "model/Record.h"
#include "reports/progress/ProgressDayClass.h"

namespace kestrix {

class Production;

// Sorts the counting shoot days of a production into today, previous and
// later for the report of one day. Cleared days and days of blocks not in use
// are unknown and count as later.
class ProgressDayClassifier {
public:
    ProgressDayClassifier(Production& production, const QString& reportDayUUID, bool includeOtherUnits);

    ProgressDayClass classify(const QString& stripBoardDayUUID) const;
    bool isToday(const QString& stripBoardDayUUID) const {
        return classify(stripBoardDayUUID) == ProgressDayClass::Today;
    }
    bool isKnown(const QString& stripBoardDayUUID) const { return days_.contains(stripBoardDayUUID); }

    // The today days in report-group, unit and sort order: the main unit first.
    const QList<Record>& todayDays() const { return todayDays_; }
    // Position of a day in report-group, unit and sort order; -1 when unknown.
    int orderOf(const QString& stripBoardDayUUID) const { return order_.value(stripBoardDayUUID, -1); }
    int reportGroup() const { return reportGroup_; }
    const QString& reportDayUUID() const { return reportDayUUID_; }

private:
    struct DayFacts {
        int reportGroup = 0;
        QString unitUUID;
    };

    QString reportDayUUID_;
    bool includeOtherUnits_;
    int reportGroup_ = 0;
    QString unitUUID_;
    QHash<QString, DayFacts> days_;
    QHash<QString, int> order_;
    QList<Record> todayDays_;
};

}  // namespace kestrix
