#pragma once

#include <QImage>
#include <QString>

#include "attachments/AttachmentOutcome.h"

namespace kestrix {

class Production;

// A participant's head shot: a picture kept as an attachment of the
// participant and named by its `headShotAttachmentUUID`.
class ParticipantHeadShot {
public:
    ParticipantHeadShot(Production& production, QString participantUUID);

    // The picture file becomes the head shot in one transaction; the old
    // one is deleted. Anything but a picture within the limits is refused.
    AttachmentOutcome setFromFile(const QString& path);
    // The 256-pixel thumbnail; null without a head shot.
    QImage thumbnail() const;

private:
    Production& production_;
    QString participantUUID_;
};

}  // namespace kestrix
