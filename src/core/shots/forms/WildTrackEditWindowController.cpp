/*
 * Adds wild-track fields to the clip form: the shot's description, read and written on the shot
 * record, and the clip's recorded time, shown and entered as minutes and seconds. The recorded
 * time is checked here and then stored through the base setValue as total seconds. It therefore
 * gets the same editing rules, reload and notification as a grid edit. The description is saved
 * directly and only reloads this form.
 */
#include "shots/forms/WildTrackEditWindowController.h"

#include <QRegularExpression>
#include <cmath>

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "ui/Messages.h"
#include "ui/UserInterface.h"

namespace kestrix {

WildTrackEditWindowController::WildTrackEditWindowController(Production& production, UserInterface& ui,
                                                             NotificationCenter& notifications,
                                                             QString completeClipUUID, QStringList allClips,
                                                             int timecodeType, QObject* parent)
    : CompleteClipEditWindowController(production, ui, notifications, std::move(completeClipUUID),
                                       std::move(allClips), timecodeType, parent),
      ui_(ui) {}

QString WildTrackEditWindowController::description() const {
    const std::optional<Record> shot = production_.get(QStringLiteral("tblShot"), row_.shotUUID);
    // A missing shot shows an empty description.
    return shot ? shot->text(QStringLiteral("description")) : QString();
}

bool WildTrackEditWindowController::setDescription(const QString& text) {
    std::optional<Record> shot = production_.get(QStringLiteral("tblShot"), row_.shotUUID);
    if (!shot) return false;
    Transaction transaction(production_.database());
    shot->setValue(QStringLiteral("description"), text);
    production_.save(*shot);
    transaction.commit();
    // The reload emits clipChanged, but no change notification is posted for the description.
    reload();
    return true;
}

QString WildTrackEditWindowController::minutes() const {
    // Whole minutes, rounded down. For example, 125.5 seconds gives "2".
    return QString::number(qint64(std::floor(row_.recordedTime / 60.0)));
}

QString WildTrackEditWindowController::seconds() const {
    const double rest = row_.recordedTime - std::floor(row_.recordedTime / 60.0) * 60.0;
    // The remainder is rounded to two places. For example, 125.5 seconds leaves 5.5, shown as
    // "5.50".
    return QString::number(std::round(rest * 100.0) / 100.0, 'f', 2);
}

bool WildTrackEditWindowController::setRecordedTime(const QString& minutesText, const QString& secondsText) {
    static const QRegularExpression wholeNumber(QStringLiteral("^\\d+$"));
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d{1,2})?$"));
    // A blank field counts as 0, so leaving both blank stores a time of zero.
    const QString minutes = minutesText.trimmed().isEmpty() ? QStringLiteral("0") : minutesText.trimmed();
    const QString seconds = secondsText.trimmed().isEmpty() ? QStringLiteral("0") : secondsText.trimmed();
    if (!wholeNumber.match(minutes).hasMatch()) {
        ui_.alert(Messages::text("MINUTES"), Messages::text("MESSAGE139"), {QStringLiteral("OK")});
        return false;
    }
    // Seconds may have at most two decimals and must be under 60. So "59.99" passes, while "60"
    // and "5.555" are refused.
    if (!number.match(seconds).hasMatch() || seconds.toDouble() >= 60.0) {
        ui_.alert(Messages::text("SECONDS"), Messages::text("MESSAGE140"), {QStringLiteral("OK")});
        return false;
    }
    // Minutes "2" and seconds "5.5" give 125.5, passed on as "125.50", which readRecordedTime
    // accepts as plain seconds.
    const double total = minutes.toDouble() * 60.0 + seconds.toDouble();
    return setValue(QStringLiteral("recordedTime"), QString::number(total, 'f', 2));
}

}  // namespace kestrix
