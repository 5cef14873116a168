#pragma once

#include <QDateTime>
#include <QString>

namespace kestrix {

// A photo file and the take it belongs to by its time ("" when none is near).
struct GrabbedPhoto {
    QString path;
    QDateTime taken;
    QString takeUUID;
    QString slate;
    int takeNumber = 0;
};

}  // namespace kestrix
