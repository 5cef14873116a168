#pragma once

#include <QList>
#include <QString>

namespace kestrix {

// A take that has photos, as the photo navigator lists it.
struct PhotoNavigatorTake {
    QString takeUUID;
    int takeNumber = 0;
    int photoCount = 0;
};

// A setup (slate) that has photos, with its takes that have photos.
struct PhotoNavigatorSlate {
    QString shotUUID;
    QString slates;
    QString dayTitle;
    int photoCount = 0;
    QList<PhotoNavigatorTake> takes;
};

}  // namespace kestrix
