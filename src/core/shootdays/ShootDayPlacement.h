#pragma once

#include <QDate>
#include <QString>

namespace kestrix {

// Where a shoot day sits: its date, unit and block.
struct ShootDayPlacement {
    QDate date;
    QString unitUUID;
    QString stripBoardUUID;

    bool operator==(const ShootDayPlacement&) const = default;
};

}  // namespace kestrix
