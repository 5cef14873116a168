/*
 * Keeps a form over one clip in step with the database and with other views. Each reload rereads
 * the clip's grid row and emits clipChanged. Edits go through ClipCellEditor, and the clips an
 * edit changed are posted as a CompleteClipChanged notification tagged with this controller as
 * sender. That notification, when it comes from any other sender and names the shown clip, reloads
 * the form. Next and previous step the shown clip through the list the form was opened with.
 */
#include "shots/forms/CompleteClipEditWindowController.h"

#include <QVariantMap>

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "shots/grid/ClipGridSource.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"

namespace kestrix {

CompleteClipEditWindowController::CompleteClipEditWindowController(Production& production, UserInterface& ui,
                                                                   NotificationCenter& notifications,
                                                                   QString completeClipUUID, QStringList allClips,
                                                                   int timecodeType, QObject* parent)
    : QObject(parent),
      production_(production),
      notifications_(notifications),
      editor_(production, ui, notifications, timecodeType),
      clipUUID_(std::move(completeClipUUID)),
      allClips_(std::move(allClips)) {
    // An edit of the clip in a grid or another form shows here too.
    connect(&notifications_, &NotificationCenter::posted, this, [this](const QString& name, const QVariant& object) {
        if (name != QLatin1String(notifications::CompleteClipChanged)) return;
        const QVariantMap info = object.toMap();
        // The sender is the posting controller's address. A form skips its own posts because
        // setValue has already reloaded it.
        if (info.value(QStringLiteral("sender")).value<quintptr>() == quintptr(this)) return;
        if (info.value(QStringLiteral("clips")).toStringList().contains(clipUUID_)) reload();
    });
    // The first load fills row_ before any field or title is read.
    reload();
}

void CompleteClipEditWindowController::reload() {
    const QList<ClipGridRow> rows = ClipGridSource(production_).clipRows({clipUUID_});
    // A missing clip gives an empty row, so the fields show nothing rather than the previous
    // clip's values.
    row_ = rows.isEmpty() ? ClipGridRow() : rows.first();
    emit clipChanged();
}

QString CompleteClipEditWindowController::windowTitle() const {
    return QStringLiteral("%1 Take %2 %3")
        .arg(row_.slate, row_.value(QStringLiteral("displayTakeNumber")),
             row_.value(QStringLiteral("cameraTypeDescription")));
}

void CompleteClipEditWindowController::post(const ClipEdit& edit) {
    // A refused edit, or one that changed nothing, has no changed clips, so nothing is posted.
    if (edit.changedClips.isEmpty()) return;
    notifications_.post(QString::fromLatin1(notifications::CompleteClipChanged),
                        QVariantMap{{QStringLiteral("sender"), quintptr(this)},
                                    {QStringLiteral("column"), edit.column},
                                    {QStringLiteral("clips"), edit.changedClips}});
}

bool CompleteClipEditWindowController::setValue(const QString& column, const QString& text) {
    const ClipEdit edit = editor_.edit(clipUUID_, column, text);
    // The reload comes before the post and before the return, so the field shows the stored value
    // even when the edit was refused.
    reload();
    post(edit);
    return edit.stored;
}

bool CompleteClipEditWindowController::lineColorChanged(const QString& color) {
    std::optional<Record> camera = production_.get(QStringLiteral("tblCamera"), row_.cameraUUID);
    if (!camera) return false;
    // The line color is stored on the clip's camera in a transaction of its own. No reload or
    // notification is made here.
    Transaction transaction(production_.database());
    camera->setValue(QStringLiteral("lineColor"), color);
    production_.save(*camera);
    transaction.commit();
    return true;
}

bool CompleteClipEditWindowController::showNextClip() {
    const qsizetype at = allClips_.indexOf(clipUUID_);
    // The last clip, or a clip no longer in the list (index -1), returns false and keeps the
    // current clip.
    if (at < 0 || at + 1 >= allClips_.size()) return false;
    clipUUID_ = allClips_[at + 1];
    reload();
    return true;
}

bool CompleteClipEditWindowController::showPreviousClip() {
    const qsizetype at = allClips_.indexOf(clipUUID_);
    // The first clip, or a clip not in the list, returns false.
    if (at <= 0) return false;
    clipUUID_ = allClips_[at - 1];
    reload();
    return true;
}

}  // namespace kestrix
