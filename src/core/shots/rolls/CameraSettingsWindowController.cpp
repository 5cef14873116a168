/*
 * Backs the settings window of one camera line in a shot window. Each read finds the line again by
 * camera UUID in the shot window controller's camera list, so a line that has been removed gives
 * empty answers instead of stale ones. Changes to setting fields pass through setValue or
 * vfxShotChanged to store, which chooses the record to write with settingForChange inside one
 * transaction. It then refreshes the shot window, posts a CompleteClipChanged notification and
 * emits settingChanged. Roll, clip number and camera deletion are handed to the shot window
 * controller, and a successful deletion emits finished.
 */
#include "shots/rolls/CameraSettingsWindowController.h"

#include <QSet>
#include <QVariantMap>

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "shots/ShotWindowController.h"
#include "shots/grid/CameraSettingCopy.h"
#include "shots/grid/ClipGridColumns.h"
#include "ui/Messages.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"

namespace kestrix {

namespace {

// Returns the first camera line whose uuid matches, or nullptr once the camera is no longer on the
// shot; every reader below turns nullptr into an empty result.
const ShotCamera* lineOf(const ShotWindowController& window, const QString& cameraUUID) {
    for (const ShotCamera& line : window.cameras())
        if (line.uuid() == cameraUUID) return &line;
    return nullptr;
}

}  // namespace

// The shot window is held by reference, so it must outlive this controller; the camera UUID is
// moved in and never changes afterwards.
CameraSettingsWindowController::CameraSettingsWindowController(Production& production, UserInterface& ui,
                                                               NotificationCenter& notifications,
                                                               ShotWindowController& cameraLineViewDelegate,
                                                               QString cameraUUID, QObject* parent)
    : QObject(parent),
      production_(production),
      ui_(ui),
      notifications_(notifications),
      shotWindow_(cameraLineViewDelegate),
      cameraUUID_(std::move(cameraUUID)),
      editor_(production, ui, notifications, 0) {}

// For a line titled "A" on slate "12" this gives "Camera A Settings: 12"; a vanished line leaves
// the camera part empty.
QString CameraSettingsWindowController::windowTitle() const {
    const ShotCamera* line = lineOf(shotWindow_, cameraUUID_);
    return QStringLiteral("Camera %1 Settings: %2").arg(line ? line->title : QString(), shotWindow_.slate());
}

// The wording follows the rolling state at the moment of the call, because settingForChange aims
// edits at the rolling take while a take rolls.
QString CameraSettingsWindowController::instructions() const {
    return Messages::text(shotWindow_.takeRolling() ? "ONDECKINSTRUCTIONSROLLINGTAKE" : "ONDECKINSTRUCTIONS");
}

// Empty both when the line is gone and when it has no setting UUID yet; otherwise whatever the
// production lookup returns.
std::optional<Record> CameraSettingsWindowController::setting() const {
    const ShotCamera* line = lineOf(shotWindow_, cameraUUID_);
    if (!line || line->cameraSettingUUID.isEmpty()) return std::nullopt;
    return production_.get(QStringLiteral("tblCameraSetting"), line->cameraSettingUUID);
}

// Identifiers come in the grid's own column order, keeping only the columns that belong to the
// camera setting.
QStringList CameraSettingsWindowController::settingFields() {
    QStringList fields;
    for (const ClipGridColumn& column : ClipGridColumns::all())
        if (column.isSetting()) fields << column.identifier;
    return fields;
}

// Unknown fields, non-setting columns or a missing setting give "". For a lookup column the stored
// text is a key into its lookup table and the item's title is shown instead; an empty key stays
// empty, and a key with no item gives "".
QString CameraSettingsWindowController::value(const QString& field) const {
    const std::optional<ClipGridColumn> column = ClipGridColumns::find(field);
    const std::optional<Record> current = setting();
    if (!column || !column->isSetting() || !current) return {};
    const QString stored = current->text(column->field);
    if (column->lookupTable.isEmpty() || stored.isEmpty()) return stored;
    const std::optional<Record> item = production_.get(column->lookupTable, stored);
    return item ? item->text(QStringLiteral("title")) : QString();
}

QString CameraSettingsWindowController::cameraRoll() const {
    const ShotCamera* line = lineOf(shotWindow_, cameraUUID_);
    return line ? line->cameraRollNumber : QString();
}

// A number typed for the line wins; without one, the shot window proposes the next clip number for
// this camera.
QString CameraSettingsWindowController::nextClipNumber() const {
    const ShotCamera* line = lineOf(shotWindow_, cameraUUID_);
    if (!line) return {};
    return line->nextClipNumber.isEmpty() ? shotWindow_.proposedNextClipNumber(cameraUUID_) : line->nextClipNumber;
}

QString CameraSettingsWindowController::lineColor() const {
    const ShotCamera* line = lineOf(shotWindow_, cameraUUID_);
    return line ? line->camera.text(QStringLiteral("lineColor")) : QString();
}

// Nothing recorded: in place. Recorded and no take rolling: a copy, which the
// camera line uses from now on. A take rolling: in place when the setup has
// one take or the setting is not shared, else a copy given to the rolling take.
Record CameraSettingsWindowController::settingForChange() {
    // Callers reach this only after setting() succeeded, but the line can disappear in between, so
    // this throws rather than return a record.
    const ShotCamera* line = lineOf(shotWindow_, cameraUUID_);
    if (!line) throw std::runtime_error("The camera line is gone.");
    Record current = *production_.get(QStringLiteral("tblCameraSetting"), line->cameraSettingUUID);
    // One pass over the take list gathers three things: whether any clip is recorded, how many
    // distinct take numbers exist, and how many clip rows of any camera point at this setting.
    bool recorded = false;
    int sharing = 0;
    QSet<int> takeNumbers;
    for (const CompleteClip& row : shotWindow_.takeList()) {
        recorded = recorded || row.isRecorded();
        takeNumbers.insert(row.takeNumber());
        if (row.takeCameraSetting.text(QStringLiteral("cameraSettingUUID")) == current.uuid()) ++sharing;
    }
    // Not rolling, with take 1 recorded and its row using the setting, gives a copy. Rolling with
    // only take 1 gives in place, since that take is the one being edited. Rolling with takes 1
    // and 2 and this setting used by two rows gives a copy.
    const bool rolling = shotWindow_.takeRolling();
    if (!recorded) return current;
    if (!rolling && sharing < 1) return current;
    if (rolling && (takeNumbers.size() < 2 || sharing < 2)) return current;

    // While rolling, only this camera's rows of the current take are relinked to the copy, so
    // earlier takes keep the original values.
    Record copy = CameraSettingCopy(production_).copyCameraSetting(current.uuid());
    if (rolling) {
        const QString takeUUID = shotWindow_.currentTake() ? shotWindow_.currentTake()->uuid() : QString();
        for (const CompleteClip& row : shotWindow_.takeList()) {
            if (row.takeUUID() != takeUUID || row.cameraUUID != cameraUUID_) continue;
            Record link = *production_.get(QStringLiteral("tblTakeCameraSetting"), row.takeCameraSetting.uuid());
            link.setValue(QStringLiteral("cameraSettingUUID"), copy.uuid());
            production_.save(link);
        }
    }
    // In both copy cases the camera line now points at the copy, so later edits and takes use it.
    shotWindow_.useCameraSetting(cameraUUID_, copy.uuid());
    return copy;
}

// The built description is taken before the change. The description is rebuilt only when it is
// empty or still equals that auto-built text, so a hand-typed description survives a change of
// mode or look.
bool CameraSettingsWindowController::store(const QString& field, const QVariant& value, bool rebuildDescription) {
    Transaction transaction(production_.database());
    Record target = settingForChange();
    const QString built = editor_.builtShotDescription(target);
    target.setValue(field, value);
    if (rebuildDescription) {
        const QString description = target.text(QStringLiteral("shotDescription"));
        if (description.isEmpty() || description == built)
            target.setValue(QStringLiteral("shotDescription"), editor_.builtShotDescription(target));
    }
    production_.save(target);
    transaction.commit();
    // A rolling take's window is redrawn at the cut.
    if (!shotWindow_.takeRolling()) shotWindow_.refreshAfterCameraSettingChange();
    // The column sent is the stored field name, not the grid identifier, because setValue passes
    // column->field.
    notifications_.post(QString::fromLatin1(notifications::CompleteClipChanged),
                        QVariantMap{{QStringLiteral("column"), field}});
    emit settingChanged();
    return true;
}

bool CameraSettingsWindowController::setValue(const QString& field, const QString& text) {
    const std::optional<ClipGridColumn> column = ClipGridColumns::find(field);
    if (!column || !column->isSetting() || !setting()) return false;
    // Any check-box column is written as the VFX flag, and only the exact text "1" after trimming
    // turns it on.
    if (column->cell == ClipGridColumn::Cell::CheckBox) return vfxShotChanged(text.trimmed() == QLatin1String("1"));
    if (column->lookupTable.isEmpty()) return store(column->field, text, false);
    std::optional<QString> item;
    try {
        // lookupOrAdd may refuse by throwing EditRefused or return nothing; both end as false with
        // nothing stored.
        item = editor_.lookupOrAdd(*column, text);
    } catch (const EditRefused&) {
        return false;
    }
    if (!item) return false;
    // Only these two lookups feed the built shot description, so only they may rebuild it.
    const bool rebuild = field == QLatin1String("cameraMode") || field == QLatin1String("shotLookDescription");
    return store(column->field, *item, rebuild);
}

bool CameraSettingsWindowController::vfxShotChanged(bool on) {
    if (!setting()) return false;
    return store(QStringLiteral("vFXFlag"), on ? 1 : 0, false);
}

// Goes through store, so after recorded takes the copy made by settingForChange receives the
// editor description.
bool CameraSettingsWindowController::copyEditorDescription() {
    const std::optional<Record> current = setting();
    if (!current) return false;
    return store(QStringLiteral("editorDescription"), current->text(QStringLiteral("shotDescription")), false);
}

bool CameraSettingsWindowController::setCameraRoll(const QString& rollNumber) {
    return shotWindow_.setCameraRoll(cameraUUID_, rollNumber);
}

bool CameraSettingsWindowController::setNextClipNumber(const QString& clipNumber) {
    if (!lineOf(shotWindow_, cameraUUID_)) return false;
    shotWindow_.setNextClipNumber(cameraUUID_, clipNumber.trimmed());
    return true;
}

// The colour is on the production's camera record, not on the setting, so no copy is made and no
// CompleteClipChanged notification is posted.
bool CameraSettingsWindowController::lineColorChanged(const QString& color) {
    std::optional<Record> camera = production_.get(QStringLiteral("tblCamera"), cameraUUID_);
    if (!camera) return false;
    Transaction transaction(production_.database());
    camera->setValue(QStringLiteral("lineColor"), color);
    production_.save(*camera);
    transaction.commit();
    if (!shotWindow_.takeRolling()) shotWindow_.refreshAfterCameraSettingChange();
    emit settingChanged();
    return true;
}

// finished is emitted only when the shot window actually removed the camera, so a refused delete
// keeps the window open.
bool CameraSettingsWindowController::deleteCamera() {
    const bool deleted = shotWindow_.deleteCameraFromShot(cameraUUID_);
    if (deleted) emit finished();
    return deleted;
}

}  // namespace kestrix
