/*
 * Builds the after-take notes window for the take that one clip belongs to. It finds the clip's
 * grid row, then gathers every clip of that take from the shot's rows, each with its camera
 * description and take-number label. These go to AfterTakeNotes together with the take's note.
 * When the notes call back as done, the controller posts a clip-changed notification for the
 * clipStatus column that names the gathered clips, then emits finished.
 */
#include "shots/forms/ClipNotesWindowController.h"

#include <QVariantMap>

#include "model/Production.h"
#include "shots/AfterTakeNotes.h"
#include "shots/ShotKinds.h"
#include "shots/grid/ClipGridSource.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"

namespace kestrix {

ClipNotesWindowController::ClipNotesWindowController(Production& production, NotificationCenter& notifications,
                                                     const QString& clipUUID, QObject* parent)
    : QObject(parent), production_(production), notifications_(notifications) {
    const ClipGridSource source(production);
    const QList<ClipGridRow> chosen = source.clipRows({clipUUID});
    // An unknown clip leaves notes_ null, so isValid is false and the title and clip list stay
    // empty.
    if (chosen.isEmpty()) return;
    const ClipGridRow& clip = chosen.first();
    QList<AfterTakeNotes::Row> rows;
    for (const ClipGridRow& row : source.shotTakes(clip.shotUUID)) {
        // Only rows of the chosen clip's take are kept. The other takes of the shot are passed
        // over.
        if (row.takeUUID != clip.takeUUID) continue;
        std::optional<Record> record = production.get(QStringLiteral("tblClip"), row.clipUUID);
        // A row whose clip record cannot be read is left out of both the notes and clips_.
        if (!record) continue;
        rows << AfterTakeNotes::Row{row.value(QStringLiteral("cameraTypeDescription")),
                                    row.value(QStringLiteral("displayTakeNumber")), *record};
        clips_ << row.clipUUID;
    }
    const std::optional<Record> take = production.get(QStringLiteral("tblTake"), clip.takeUUID);
    title_ = QStringLiteral("Notes for %1 Take %2").arg(clip.slate).arg(clip.takeNumber);
    // The callback captures this. A missing take gives an empty note, and the wild-track flag
    // comes from the chosen clip's shot type.
    notes_ = std::make_shared<AfterTakeNotes>(production, rows, take ? take->text(QStringLiteral("takeNote")) : QString(),
                                              clip.shotType == shotkinds::kWildTrack, [this] { done(); });
}

void ClipNotesWindowController::done() {
    // The notification carries no sender, so every edit window showing one of these clips reloads,
    // including any opened from this controller's owner.
    notifications_.post(QString::fromLatin1(notifications::CompleteClipChanged),
                        QVariantMap{{QStringLiteral("column"), QStringLiteral("clipStatus")},
                                    {QStringLiteral("clips"), clips_}});
    emit finished();
}

}  // namespace kestrix
