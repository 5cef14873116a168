#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "photos/TakePhoto.h"
#include "photos/TakePhotoStore.h"

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

// The representative-photos window of a take, the other setups of a take's
// scenes, a setup, a scene, several scenes or a shoot day: the representative
// photos (or all of them), marking and unmarking, discarding, comparing two,
// and night mode. Every change posts RepPhotosChanged.
class RepPhotosWindowController {
public:
    enum class Scope { Take, OtherShotsOfTakeScenes, Shot, Scene, Scenes, Day };

    static RepPhotosWindowController forTake(Production& production, UserInterface& ui, NotificationCenter& notifications,
                                             const QString& takeUUID);
    // The photos of the other setups that cover the scenes of the take's setup.
    static RepPhotosWindowController forOtherShotsOfScenesInTake(Production& production, UserInterface& ui,
                                                                 NotificationCenter& notifications,
                                                                 const QString& takeUUID);
    static RepPhotosWindowController forShot(Production& production, UserInterface& ui, NotificationCenter& notifications,
                                             const QString& shotUUID);
    static RepPhotosWindowController forScene(Production& production, UserInterface& ui,
                                              NotificationCenter& notifications, const QString& sceneUUID);
    static RepPhotosWindowController forScenes(Production& production, UserInterface& ui,
                                               NotificationCenter& notifications, const QStringList& sceneUUIDs);
    static RepPhotosWindowController forDay(Production& production, UserInterface& ui, NotificationCenter& notifications,
                                            const QString& stripBoardDayUUID);

    // The scenes "12, 14A" of an episode ("" for none), in the order typed;
    // numbers that name no scene are put in unknown.
    static QStringList sceneUUIDsForNumbers(Production& production, const QString& episodeUUID, const QString& numbers,
                                            QStringList& unknown);

    // Titles begin with the production file's name.
    QString windowTitle() const;
    // "Representative for Scene" over the representative photos, "Additional
    // Photos" over every photo.
    QString listTitle() const;
    Production& production() const { return production_; }
    // The representative photos, or every photo when showAllPhotos is on.
    QList<TakePhoto> photos() const;
    bool showsAllPhotos() const { return showAll_; }
    void showAllPhotos(bool all);

    std::optional<QString> selectedPhotoUUID() const { return selected_; }
    void select(const QString& photoUUID);

    bool repPhoto(const QString& photoUUID);
    // Unlinks the photo from the scene; the photo stays with its take.
    bool removeRepPhoto(const QString& photoUUID);
    // Asks, then deletes the photo and its picture.
    bool discardPhoto(const QString& photoUUID);
    // The two pictures side by side, left and right, and the window's title then.
    std::pair<QImage, QImage> compare(const QString& leftUUID, const QString& rightUUID) const;
    QString compareTitle(const QString& leftUUID, const QString& rightUUID) const;
    // "12A Take 3": the slate and take a photo belongs to.
    QString slateAndTake(const QString& photoUUID) const;
    // "12A:3", as the titles name a take.
    QString slateColonTake(const QString& takeUUID) const;

    bool nightMode() const { return nightMode_; }
    void setNightMode(bool on) { nightMode_ = on; }
    // The picture as the window shows it: night-filtered in night mode.
    QImage displayedPicture(const QString& photoUUID) const;
    // Replaces the selected photo's stored picture with its night-filtered one
    // (JPEG 92, one transaction); a failure is reported and changes nothing.
    bool saveAppliedNightMode();

private:
    RepPhotosWindowController(Production& production, UserInterface& ui, NotificationCenter& notifications, Scope scope,
                              const QString& subjectUUID, const QStringList& sceneUUIDs = {});
    QStringList takeUUIDs() const;
    QStringList shotUUIDsOfScenes() const;
    QString scenesTitle() const;
    bool showsScenes() const;
    QString titled(const QString& title) const;
    void changed(const QString& takeUUID);
    void keepSelectionInList();

    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    Scope scope_;
    QString subjectUUID_;
    QStringList sceneUUIDs_;  // the scenes whose representative photos are shown
    TakePhotoStore store_;
    bool showAll_ = false;
    bool nightMode_ = false;
    std::optional<QString> selected_;
};

}  // namespace kestrix
