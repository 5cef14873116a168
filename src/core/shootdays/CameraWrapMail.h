#pragma once

#include <QList>
#include <QString>

#include "mail/MailHandoff.h"
#include "mail/MailMessage.h"
#include "model/Record.h"

namespace kestrix {

class Production;
class ShootDaySchedule;

// The e-mail that tells the camera-wrap report's recipients when the camera
// wrapped on a shoot day.
class CameraWrapMail {
public:
    // The fixed catalogue entry of the camera-wrap report; its report groups
    // name the recipients.
    static inline const QString kCameraWrapReportUUID = QStringLiteral("KESTRIX0-0000-0102-94c3-4d5f896b19e9");

    CameraWrapMail(Production& production, const ShootDaySchedule& schedule, const MailHandoff& mail)
        : production_(production), schedule_(schedule), mail_(mail) {}

    // Participants of the report's groups who have an e-mail address.
    QList<MailRecipient> recipients() const;
    MailMessage messageFor(const Record& day, const QString& displayedTime) const;
    MailHandoff::Result sendCameraWrapEmailWithTime(const Record& day, const QString& displayedTime) const;

private:
    QString signature() const;

    Production& production_;
    const ShootDaySchedule& schedule_;
    const MailHandoff& mail_;
};

}  // namespace kestrix
