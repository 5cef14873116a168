#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "measures/Stopwatch.h"
#include "model/Record.h"
#include "script/scene/SceneField.h"
#include "script/scene/SceneShootDayChoice.h"

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

// The scene window of one scene: its header fields, length and running
// times, omitting and including, the stopwatch for a read-through and moving
// to the next or previous scene of the list. Every edit is stored at once, in
// one transaction; a change of length or of inclusion of a scene of the script
// (not of the wish list) is also written to the script changes log (method
// "M") under the shoot day the user picks.
//
// The window shows fieldText() and forwards edits to controlTextDidEndEditing;
// it redraws on sceneLoaded / fieldChanged. The scene list follows
// refreshSceneInScenesListForColumn and fillStatistics.
class SceneWindowController : public QObject {
    Q_OBJECT
public:
    struct Services {
        Production& production;
        UserInterface& ui;
        NotificationCenter& notifications;
        ShootDayPicker shootDayPicker;
        Stopwatch::Clock clock = [] { return QDateTime::currentDateTime(); };
        std::function<QDate()> today = [] { return QDate::currentDate(); };
    };
    static inline const QString kWindowName = QStringLiteral("Scene Window");

    SceneWindowController(Services services, QString episodeUUID, bool wishList, QObject* parent = nullptr);
    ~SceneWindowController() override;

    // Loads every field of the scene; false when there is no such scene.
    bool setScene(const QString& sceneUUID);
    QString sceneUUID() const { return scene_ ? scene_->uuid() : QString(); }
    const std::optional<Record>& scene() const { return scene_; }
    bool isWishList() const { return wishList_; }
    bool isOmitted() const;
    QString windowTitle() const;

    // The order next/previous follow: the scene list's rows. Without one the
    // current scenes (or the wish list) of the episode in sort order.
    void setSceneOrder(std::function<QStringList()> order) { sceneOrder_ = std::move(order); }
    bool hasNextScene() const { return neighbour(1).has_value(); }
    bool hasPreviousScene() const { return neighbour(-1).has_value(); }
    bool sceneNext();
    bool scenePrevious();

    // Fields.
    QString fieldText(SceneField field) const;
    bool fieldEditable(SceneField field) const;
    // Stores the edit; false when refused or declined (the field then shows
    // fieldText() again).
    bool controlTextDidEndEditing(SceneField field, const QString& text);
    // The minutes and seconds fields of the estimated or actual running time.
    bool setRunningTime(SceneField field, const QString& minutes, const QString& seconds);
    QString varianceText() const;
    QStringList intExtTitles() const;
    QStringList locationTitles() const;
    QStringList timeOfDayTitles() const;

    // Omitting and including.
    bool omitIncludeScene();
    QString omitIncludeTitle() const;
    // Opens the scene-credit window.
    void creditScene();

    // The read-through stopwatch; the window runs the 0.01 s timer while it runs.
    Stopwatch& stopwatch() { return stopwatch_; }
    void startStopStopwatch();
    void resetStopwatch();

    // The window closes: the stopwatch stops.
    void windowWillClose();

signals:
    void sceneLoaded();
    void fieldChanged(kestrix::SceneField field);
    void refreshSceneInScenesListForColumn(const QString& sceneUUID, const QString& column);
    void fillStatistics();
    void creditWindowRequested(const QString& sceneUUID);
    void stopwatchChanged();

private:
    std::optional<QString> neighbour(int offset) const;
    QStringList sceneOrder() const;
    bool guarded(const char* operation, const std::function<bool()>& work);
    bool refuse(const QString& title, const QString& message);
    void saveScene(SceneField field);

    bool setSceneNumber(const QString& text);
    bool setIntExt(const QString& text);
    bool setLocation(const QString& text);
    bool setTimeOfDay(const QString& text);
    bool setLength(int eighths);
    bool setRunningTimeSeconds(SceneField field, int seconds);
    bool setText(SceneField field, const QString& column, const QString& value);
    bool logChange(int changeType, int eighths);
    QString composedHeading() const;
    void recomposeHeadingIfComposed(const QString& before);
    bool sceneNumberTaken(const QString& number) const;
    bool hasShotsOrCredits() const;
    QString titleOf(const QString& table, const QString& uuid) const;
    std::optional<Record> recordTitled(const QString& table, const QString& title) const;

    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    ShootDayPicker shootDayPicker_;
    std::function<QDate()> today_;
    QString episodeUUID_;
    bool wishList_;
    std::optional<Record> scene_;
    std::function<QStringList()> sceneOrder_;
    Stopwatch stopwatch_;
};

}  // namespace kestrix
