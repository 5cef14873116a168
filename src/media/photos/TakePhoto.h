#pragma once

#include <QString>

namespace kestrix {

// One photo of a take, as the photo windows list it.
struct TakePhoto {
    QString uuid;
    QString takeUUID;
    QString attachmentUUID;
    QString fileName;
    QString sceneUUID;  // the scene it represents, when marked
    bool representative = false;
    int sortOrder = 0;
};

}  // namespace kestrix
