#pragma once

#include <QString>

namespace kestrix {

// The header of the selected shoot day.
struct ShootDayHeader {
    QString title;
    QString date;  // short date style
    QString unitTitle;
    QString blockTitle;
};

}  // namespace kestrix
