/*
 * Builds the Photos menu and opens the windows behind its entries, each on the document's current
 * production. The navigator is kept in a QPointer and reused while it exists; it deletes itself on
 * close, after which the pointer is null and the next call builds a new one. Representative-photo
 * windows are made anew on each call, each with a RepPhotosWindowController built for one scene, a
 * list of scene numbers or a shoot day, and parented to the top-level window holding the menu.
 * Shoot days are picked in a chooser dialog.
 */
#include "media/PhotosMenu.h"

#include "app/AppController.h"
#include "app/Document.h"
#include "media/GrabPhotosWindow.h"
#include "media/PhotoNavigatorWindow.h"
#include "media/RepPhotosWindow.h"
#include "model/Production.h"
#include "photos/RepPhotosWindowController.h"
#include "shootdays/SelectShootDayDialog.h"
#include "ui/UserInterface.h"

namespace kestrix {

PhotosMenu::PhotosMenu(Document& document, AppController& app, SelectedScene selectedScene, QWidget* parent)
    : QMenu(QStringLiteral("Ph&otos"), parent), document_(document), app_(app), selectedScene_(std::move(selectedScene)) {
    setObjectName(QStringLiteral("photosMenu"));
    connect(addCommand(QStringLiteral("photoNavigator"), QStringLiteral("Photo Navigator…")), &QAction::triggered, this,
            &PhotosMenu::showPhotoNavigator);
    addSeparator();
    connect(addCommand(QStringLiteral("scenePhotos"), QStringLiteral("Representative Photos of Scene…")),
            &QAction::triggered, this, &PhotosMenu::showScenePhotos);
    connect(addCommand(QStringLiteral("scenesPhotos"), QStringLiteral("Representative Photos of Scenes…")),
            &QAction::triggered, this, &PhotosMenu::showScenesPhotos);
    connect(addCommand(QStringLiteral("dayPhotos"), QStringLiteral("Representative Photos of Shoot Day…")),
            &QAction::triggered, this, &PhotosMenu::showDayPhotos);
    addSeparator();
    connect(addCommand(QStringLiteral("grabPhotos"), QStringLiteral("Grab Photos…")), &QAction::triggered, this,
            &PhotosMenu::showGrabPhotos);
}

// Each action gets an object name so it can be found by name.
QAction* PhotosMenu::addCommand(const QString& name, const QString& title) {
    QAction* action = addAction(title);
    action->setObjectName(name);
    return action;
}

void PhotosMenu::showPhotoNavigator() {
    // An existing navigator is shown, raised and activated instead of building a second one.
    if (!navigator_) navigator_ = new PhotoNavigatorWindow(*document_.currentProduction(), app_, windowParent());
    navigator_->show();
    navigator_->raise();
    navigator_->activateWindow();
}

void PhotosMenu::showScenePhotos() {
    // The callback is asked on every use; an empty result means no scene is selected, and a
    // message is shown instead.
    const QString scene = selectedScene_();
    if (scene.isEmpty()) {
        app_.ui().inform(QStringLiteral("Photos"), QStringLiteral("Select a scene in the scene list first."));
        return;
    }
    auto* window = new RepPhotosWindow(std::make_unique<RepPhotosWindowController>(RepPhotosWindowController::forScene(
                                           *document_.currentProduction(), app_.ui(), app_.notifications(), scene)),
                                       app_, windowParent());
    window->show();
}

void PhotosMenu::showScenesPhotos() {
    Production& production = *document_.currentProduction();
    // A form with one required field for the comma-separated scene numbers.
    const std::optional<std::vector<QString>> answer = app_.ui().form(
        {QStringLiteral("Representative Photos of Scenes"), QStringLiteral("The scene numbers, separated by commas."),
         {{QStringLiteral("scenes"), QStringLiteral("Scenes"), QString(), {}, true}}});
    // A cancelled form or one with no answers ends the command quietly.
    if (!answer || answer->empty()) return;
    const std::optional<Record> episode = document_.selectedEpisode();
    QStringList unknown;
    // Numbers are resolved within the selected episode, or with an empty episode uuid when none is
    // selected; numbers with no matching scene are added to unknown.
    const QStringList scenes = RepPhotosWindowController::sceneUUIDsForNumbers(
        production, episode ? episode->uuid() : QString(), answer->front(), unknown);
    // Unknown numbers are listed together, as in "There is no scene 12, 14A."; when none are
    // unknown but nothing resolved, the user is asked to type at least one.
    if (!unknown.isEmpty() || scenes.isEmpty()) {
        app_.ui().inform(QStringLiteral("Photos"),
                         unknown.isEmpty() ? QStringLiteral("Type at least one scene number.")
                                           : QStringLiteral("There is no scene %1.").arg(unknown.join(QStringLiteral(", "))));
        return;
    }
    auto* window = new RepPhotosWindow(std::make_unique<RepPhotosWindowController>(RepPhotosWindowController::forScenes(
                                           production, app_.ui(), app_.notifications(), scenes)),
                                       app_, windowParent());
    window->show();
}

QString PhotosMenu::chooseDay() {
    SelectShootDayDialog dialog(*document_.currentProduction(), windowParent());
    // A result of 1 is QDialog::Accepted; any other result gives an empty string, which both
    // callers treat as cancelled.
    return dialog.exec() == 1 ? dialog.selectedStripBoardDayUUID() : QString();
}

void PhotosMenu::showDayPhotos() {
    const QString day = chooseDay();
    if (day.isEmpty()) return;
    auto* window = new RepPhotosWindow(std::make_unique<RepPhotosWindowController>(RepPhotosWindowController::forDay(
                                           *document_.currentProduction(), app_.ui(), app_.notifications(), day)),
                                       app_, windowParent());
    window->show();
}

void PhotosMenu::showGrabPhotos() {
    const QString day = chooseDay();
    if (day.isEmpty()) return;
    Production& production = *document_.currentProduction();
    // The day's title comes from its tblStripBoardDay record; a missing record gives an empty
    // title.
    const std::optional<Record> record = production.get(QStringLiteral("tblStripBoardDay"), day);
    auto* window = new GrabPhotosWindow(production, app_, day, record ? record->text(QStringLiteral("title")) : QString(),
                                        windowParent());
    window->show();
}

}  // namespace kestrix
