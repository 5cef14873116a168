#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kestrix {

class AppController;
class ClipGridView;
class Production;

// Opens the windows of a clip grid's row: the clip form (the wild-track form
// for a wild track), the take's notes and the take's photos. Every window
// that shows a grid wires its grids through here.
class ClipWindows {
public:
    ClipWindows(Production& production, AppController& app, QWidget* parent)
        : production_(production), app_(app), parent_(parent) {}

    // "Edit Clip…" and the settings cell open the form, the photo cell the
    // photos; "Take Notes…" opens the notes unless `notes` is false (the
    // owner shows them its own way).
    void connectGrid(ClipGridView* grid, bool notes = true) const;

    // The form steps through `allClips`.
    QWidget* openForm(const QString& clipUUID, const QStringList& allClips) const;
    QWidget* openNotes(const QString& clipUUID) const;
    QWidget* openPhotos(const QString& takeUUID) const;

private:
    static QStringList clipsOf(ClipGridView& grid);
    QWidget* show(QWidget* window) const;

    Production& production_;
    AppController& app_;
    QWidget* parent_;
};

}  // namespace kestrix
