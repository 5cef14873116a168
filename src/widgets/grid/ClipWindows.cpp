/*
 * Opens the windows that belong to a clip grid's rows and wires grid signals to them. connectGrid
 * copies the opener into each lambda and uses the grid as the connection context, so the links
 * last exactly as long as the grid. openForm looks the clip up to choose between the wild-track
 * form and the full clip form. Notes and photos open from a clip or take identifier. Each window
 * gets the stored parent and is deleted when it closes.
 */
#include "grid/ClipWindows.h"

#include "app/AppController.h"
#include "grid/ClipGridView.h"
#include "grid/CompleteClipEditWindow.h"
#include "grid/WildTrackEditWindow.h"
#include "measures/TimecodeReference.h"
#include "media/RepPhotosWindow.h"
#include "photos/RepPhotosWindowController.h"
#include "shots/AfterTakeNotesDialog.h"
#include "shots/ShotKinds.h"
#include "shots/forms/ClipNotesWindowController.h"
#include "shots/forms/WildTrackEditWindowController.h"
#include "shots/grid/ClipGridSource.h"

namespace kestrix {

// The connections keep a copy of this opener: it may be a temporary.
void ClipWindows::connectGrid(ClipGridView* grid, bool notes) const {
    // The copy holds only references and a pointer, so the production, app controller and parent
    // must outlive the grid.
    const ClipWindows windows = *this;
    QObject::connect(grid, &ClipGridView::clipFormRequested, grid,
                     [windows, grid](const QString& clip) { windows.openForm(clip, clipsOf(*grid)); });
    QObject::connect(grid, &ClipGridView::buttonPressed, grid, [windows, grid](const QString& column, int row) {
        // row is a controller row; value() returns a default row instead of reading past the end.
        const ClipGridRow clip = grid->controller().rows().value(row);
        // Button identifiers other than these two open nothing.
        if (column == QLatin1String("showPhotos")) windows.openPhotos(clip.takeUUID);
        if (column == QLatin1String("shotSettings")) windows.openForm(clip.clipUUID, clipsOf(*grid));
    });
    if (notes)
        QObject::connect(grid, &ClipGridView::notesRequested, grid,
                         [windows](const QString& clip) { windows.openNotes(clip); });
}

QStringList ClipWindows::clipsOf(ClipGridView& grid) {
    QStringList clips;
    for (const ClipGridRow& row : grid.controller().rows()) clips << row.clipUUID;
    return clips;
}

QWidget* ClipWindows::show(QWidget* window) const {
    // WA_DeleteOnClose makes the window delete itself, so the returned pointer is valid only until
    // the window closes.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    return window;
}

QWidget* ClipWindows::openForm(const QString& clipUUID, const QStringList& allClips) const {
    // The clip is looked up fresh from the production; an unknown identifier gives no rows and no
    // window.
    const QList<ClipGridRow> rows = ClipGridSource(production_).clipRows({clipUUID});
    if (rows.isEmpty()) return nullptr;
    const int timecodeType = app_.timecode().timecodeType();
    if (rows.first().shotType == shotkinds::kWildTrack)
        return show(new WildTrackEditWindow(std::make_unique<WildTrackEditWindowController>(
                                                production_, app_.ui(), app_.notifications(), clipUUID, allClips,
                                                timecodeType),
                                            parent_));
    return show(new CompleteClipEditWindow(std::make_unique<CompleteClipEditWindowController>(
                                               production_, app_.ui(), app_.notifications(), clipUUID, allClips,
                                               timecodeType),
                                           parent_));
}

QWidget* ClipWindows::openNotes(const QString& clipUUID) const {
    // The controller is checked before any dialog exists and deleted at once if it is invalid.
    // Otherwise it becomes a child of the dialog so it dies with it. open() shows the dialog
    // window-modal.
    auto* notes = new ClipNotesWindowController(production_, app_.notifications(), clipUUID);
    if (!notes->isValid()) {
        delete notes;
        return nullptr;
    }
    auto* dialog = new AfterTakeNotesDialog(notes->sharedNotes(), app_.ui(), parent_);
    notes->setParent(dialog);
    dialog->setWindowTitle(notes->windowTitle());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

QWidget* ClipWindows::openPhotos(const QString& takeUUID) const {
    auto* window = new RepPhotosWindow(std::make_unique<RepPhotosWindowController>(RepPhotosWindowController::forTake(
                                           production_, app_.ui(), app_.notifications(), takeUUID)),
                                       app_, parent_);
    // Qt::Window makes the photos a separate top-level window even though it has a parent.
    window->setWindowFlag(Qt::Window);
    return show(window);
}

}  // namespace kestrix
