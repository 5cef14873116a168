/*
 * Backs the camera reload window: it lists camera rolls and each camera type's newest roll, adds,
 * renames, deletes and reloads rolls, and keeps the last sound roll in a production setting. Every
 * change runs its checks first, and a failed check shows an alert through refuse and returns
 * false. A passing change is written inside a Transaction that is committed before any
 * notification is posted and rollsChanged is emitted, so listeners see the stored state.
 */
#include "shots/rolls/CameraReloadWindowController.h"

#include <QVariantMap>
#include <algorithm>

#include "model/Production.h"
#include "model/RecordStore.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "reports/clips/NaturalOrder.h"
#include "shots/RollReload.h"
#include "shots/ShotQueries.h"
#include "ui/Messages.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// One row per live roll with its camera type title and sort order, film stock title, processing
// notes and count of live clips; rolls with no type or stock still appear, with empty titles.
const QString kRolls = QStringLiteral(
    "SELECT r.cameraRollUUID, r.rollNumber, r.cameraTypeUUID, COALESCE(ct.title, ''), COALESCE(fs.title, ''), "
    "r.processingNotes, COALESCE(ct.sortOrder, 0), "
    "(SELECT COUNT(*) FROM tblClip c WHERE c.cameraRollUUID = r.cameraRollUUID AND c.DeletedFlag = 0) "
    "FROM tblCameraRoll r LEFT JOIN tblCameraType ct ON ct.cameraTypeUUID = r.cameraTypeUUID "
    "LEFT JOIN tblFilmStockType fs ON fs.filmStockTypeUUID = r.filmStockTypeUUID WHERE r.DeletedFlag = 0");

}  // namespace

CameraReloadWindowController::CameraReloadWindowController(Production& production, UserInterface& ui,
                                                           NotificationCenter& notifications, QObject* parent)
    : QObject(parent), production_(production), ui_(ui), notifications_(notifications) {}

// The camera type sort order rides alongside each row only for sorting: rows go by that order,
// then by roll number in NaturalOrder. RollRow is filled positionally from columns 0 to 5 and the
// clip count.
QList<CameraReloadWindowController::RollRow> CameraReloadWindowController::cameraRolls() const {
    SqliteStatement& query = production_.database().statement(kRolls);
    QList<QPair<qint64, RollRow>> found;
    while (query.step())
        found.append({query.integer(6),
                      RollRow{query.text(0), query.text(1), query.text(2), query.text(3), query.text(4), query.text(5),
                              int(query.integer(7))}});
    query.reset();
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return NaturalOrder::less(a.second.rollNumber, b.second.rollNumber);
    });
    QList<RollRow> rows;
    for (const auto& entry : found) rows << entry.second;
    return rows;
}

QList<CameraReloadWindowController::CurrentRoll> CameraReloadWindowController::currentRolls() const {
    QList<CurrentRoll> current;
    for (const Record& type : ShotQueries(production_).cameraTypes()) {
        // A type with no live roll stays in the list with an empty roll UUID and number.
        CurrentRoll line{type.uuid(), type.text(QStringLiteral("title")), {}, {}};
        // The newest roll is the live one with the highest rowid, the same pick reloadCameraRoll
        // starts from.
        const QList<Record> newest =
            production_.store().select(QStringLiteral("tblCameraRoll"),
                                       QStringLiteral("cameraTypeUUID = ? AND DeletedFlag = 0"), {type.uuid()},
                                       QStringLiteral("rowid DESC LIMIT 1"));
        if (!newest.isEmpty()) {
            line.cameraRollUUID = newest.first().uuid();
            line.rollNumber = newest.first().text(QStringLiteral("rollNumber"));
        }
        current << line;
    }
    return current;
}

QString CameraReloadWindowController::lastSoundRoll() const {
    return production_.settingValueForKey(QString::fromLatin1(keys::LastSoundRoll));
}

// Always returns false, so a check can end its caller with return refuse(...).
bool CameraReloadWindowController::refuse(const char* titleKey, const QString& message) {
    ui_.alert(Messages::text(titleKey), message, {QStringLiteral("OK")});
    return false;
}

// Empty for an empty UUID, a missing type or a deleted one; callers here treat an empty title as
// no valid camera.
QString CameraReloadWindowController::cameraTypeTitle(const QString& cameraTypeUUID) const {
    if (cameraTypeUUID.isEmpty()) return {};
    const std::optional<Record> type = production_.get(QStringLiteral("tblCameraType"), cameraTypeUUID);
    return type && type->integer(QStringLiteral("DeletedFlag")) == 0 ? type->text(QStringLiteral("title")) : QString();
}

// Matching ignores case and surrounding spaces, so "a1 " clashes with "A1". exceptUUID leaves one
// roll out of the count, which lets a rename keep its own number.
bool CameraReloadWindowController::rollNumberTaken(const QString& cameraTypeUUID, const QString& rollNumber,
                                                   const QString& exceptUUID) const {
    return production_.store().count(
               QStringLiteral("tblCameraRoll"),
               QStringLiteral("cameraTypeUUID = ? AND upper(trim(rollNumber)) = upper(trim(?)) AND cameraRollUUID <> ? "
                              "AND DeletedFlag = 0"),
               {cameraTypeUUID, rollNumber, exceptUUID}) > 0;
}

bool CameraReloadWindowController::cameraRollUsed(const QString& cameraRollUUID) const {
    return production_.store().count(QStringLiteral("tblClip"), QStringLiteral("cameraRollUUID = ? AND DeletedFlag = 0"),
                                     {cameraRollUUID}) > 0;
}

// The number is trimmed and upper-cased before any check, so " b7" is stored as "B7". Checks run
// in order: valid camera type, non-empty number, number free for that type.
bool CameraReloadWindowController::addCameraRoll(const QString& cameraTypeUUID, const QString& rollNumber) {
    const QString number = rollNumber.trimmed().toUpper();
    const QString camera = cameraTypeTitle(cameraTypeUUID);
    if (camera.isEmpty()) return refuse("MESSAGE115TITLE", Messages::text("MESSAGE115"));
    if (number.isEmpty()) return refuse("MESSAGE115TITLE", Messages::text("MESSAGE116"));
    if (rollNumberTaken(cameraTypeUUID, number, {}))
        return refuse("MESSAGE115TITLE", Messages::text("MESSAGE117").arg(camera, number));
    Transaction transaction(production_.database());
    Record roll = production_.newRecord(QStringLiteral("tblCameraRoll"));
    roll.setValue(QStringLiteral("cameraTypeUUID"), cameraTypeUUID);
    roll.setValue(QStringLiteral("rollNumber"), number);
    production_.insert(roll);
    transaction.commit();
    emit rollsChanged();
    return true;
}

// A roll that holds clips, or that a camera is loaded with, stays.
bool CameraReloadWindowController::deleteCameraRoll(const QString& cameraRollUUID) {
    const std::optional<Record> roll = production_.get(QStringLiteral("tblCameraRoll"), cameraRollUUID);
    // A missing or already deleted roll returns false without an alert.
    if (!roll || roll->integer(QStringLiteral("DeletedFlag")) != 0) return false;
    const QString number = roll->text(QStringLiteral("rollNumber"));
    if (cameraRollUsed(cameraRollUUID)) return refuse("MESSAGE115TITLE", Messages::text("MESSAGE120").arg(number));
    if (production_.store().count(QStringLiteral("tblCamera"), QStringLiteral("cameraRollUUID = ? AND DeletedFlag = 0"),
                                  {cameraRollUUID}) > 0)
        return refuse("MESSAGE115TITLE", Messages::text("MESSAGE120A").arg(number));
    Transaction transaction(production_.database());
    production_.deleteRecord(*roll, RecordStore::newUuid());
    transaction.commit();
    emit rollsChanged();
    return true;
}

// Renames within the roll's own camera type. Clips point at the roll by UUID, so after saving it
// posts CompleteClipChanged for the cameraRoll column, letting grids that show the roll number
// pick up the new text.
bool CameraReloadWindowController::renameCameraRoll(const QString& cameraRollUUID, const QString& rollNumber) {
    std::optional<Record> roll = production_.get(QStringLiteral("tblCameraRoll"), cameraRollUUID);
    if (!roll || roll->integer(QStringLiteral("DeletedFlag")) != 0) return false;
    const QString number = rollNumber.trimmed().toUpper();
    if (number.isEmpty()) return refuse("MESSAGE115TITLE", Messages::text("MESSAGE116"));
    if (rollNumberTaken(roll->text(QStringLiteral("cameraTypeUUID")), number, cameraRollUUID))
        return refuse("MESSAGE115TITLE", Messages::text("MESSAGE118").arg(number));
    Transaction transaction(production_.database());
    roll->setValue(QStringLiteral("rollNumber"), number);
    production_.save(*roll);
    transaction.commit();
    notifications_.post(QString::fromLatin1(notifications::CompleteClipChanged),
                        QVariantMap{{QStringLiteral("column"), QStringLiteral("cameraRoll")}});
    emit rollsChanged();
    return true;
}

// Makes the next roll for a camera type from its newest roll's number, computed by RollReload with
// the camera title; with no roll yet the current number is empty. A clash with an existing number
// is refused rather than skipped past.
bool CameraReloadWindowController::reloadCameraRoll(const QString& cameraTypeUUID) {
    const QString camera = cameraTypeTitle(cameraTypeUUID);
    if (camera.isEmpty()) return refuse("MESSAGE115TITLE", Messages::text("MESSAGE115"));
    const QList<Record> newest = production_.store().select(
        QStringLiteral("tblCameraRoll"), QStringLiteral("cameraTypeUUID = ? AND DeletedFlag = 0"), {cameraTypeUUID},
        QStringLiteral("rowid DESC LIMIT 1"));
    const QString current = newest.isEmpty() ? QString() : newest.first().text(QStringLiteral("rollNumber"));
    const QString next = RollReload::nextCameraRollNumber(current, camera);
    if (rollNumberTaken(cameraTypeUUID, next, {}))
        return refuse("MESSAGE115TITLE", Messages::text("MESSAGE117").arg(camera, next));
    Transaction transaction(production_.database());
    Record roll = production_.newRecord(QStringLiteral("tblCameraRoll"));
    roll.setValue(QStringLiteral("cameraTypeUUID"), cameraTypeUUID);
    roll.setValue(QStringLiteral("rollNumber"), next);
    // The new roll copies the film stock and processing notes of the roll it follows.
    if (!newest.isEmpty()) {
        roll.setValue(QStringLiteral("filmStockTypeUUID"), newest.first().value(QStringLiteral("filmStockTypeUUID")));
        roll.setValue(QStringLiteral("processingNotes"), newest.first().value(QStringLiteral("processingNotes")));
    }
    production_.insert(roll);
    transaction.commit();
    notifications_.post(QString::fromLatin1(notifications::CameraRollReloaded),
                        QVariantMap{{QStringLiteral("cameraTypeUUID"), cameraTypeUUID},
                                    {QStringLiteral("rollNumber"), next}});
    emit rollsChanged();
    return true;
}

bool CameraReloadWindowController::reloadSoundRoll() {
    // When RollReload gives no next value for the last sound roll, the reload is refused with its
    // own message.
    const std::optional<QString> next = RollReload::nextSoundRoll(lastSoundRoll());
    if (!next) return refuse("MESSAGE119TITLE", Messages::text("MESSAGE119"));
    return setSoundRoll(*next);
}

// Stores the trimmed, upper-cased text as the last sound roll with no further checks, so an empty
// entry is stored as empty; it always returns true and posts the stored text with
// SoundRollReloaded.
bool CameraReloadWindowController::setSoundRoll(const QString& soundRoll) {
    const QString roll = soundRoll.trimmed().toUpper();
    Transaction transaction(production_.database());
    production_.setSettingValue(roll, QString::fromLatin1(keys::LastSoundRoll));
    transaction.commit();
    notifications_.post(QString::fromLatin1(notifications::SoundRollReloaded), roll);
    emit rollsChanged();
    return true;
}

}  // namespace kestrix
