#pragma once

#include <QString>
#include <QtGlobal>

namespace kestrix {

// One attachment as a list shows it; nothing of its content is read for it.
struct AttachmentListing {
    QString uuid;
    QString description;
    QString fileName;
    qint64 size = 0;
    QString mimeType;
    bool privateFlag = false;
    bool hasThumbnail = false;
};

}  // namespace kestrix
