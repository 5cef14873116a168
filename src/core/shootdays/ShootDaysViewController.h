#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "model/Record.h"
#include "shootdays/DayClipRow.h"
#include "shootdays/DaySceneRow.h"
#include "shootdays/DaySetupRow.h"
#include "shootdays/DaySetups.h"
#include "shootdays/DayTotals.h"
#include "shootdays/ShootDayControls.h"
#include "shootdays/ShootDayHeader.h"
#include "shootdays/ShootDayListRow.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

class MailHandoff;
class NotificationCenter;
class Production;
class SceneCreditController;
class UserInterface;

// The day book of the shoot: the list of shoot days and, for the selected
// day, its clock times, meals, weather and notes, the scenes shot with their
// credits and totals, the clips logged and the setups. Every rule of the
// shoot-day window lives here; the window shows it and forwards the user's
// actions.
class ShootDaysViewController : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // Day notes by tab: production, editor, on set.
    enum NoteType { ProductionNotes = 1, EditorNotes = 2, OnSetNotes = 3 };

    ShootDaysViewController(Production& production, UserInterface& ui, NotificationCenter& notifications,
                            const MailHandoff& mail, Clock clock, QObject* parent = nullptr);
    ~ShootDaysViewController() override;

    Production& production() const { return production_; }
    const ShootDaySchedule& schedule() const { return schedule_; }
    QString windowTitle() const;

    // Day list.
    void refreshShootDays();
    const QList<ShootDayListRow>& shootDaysForList() const { return list_; }
    int rowOfDay(const QString& stripBoardDayUUID) const;
    // Selecting a header row selects nothing.
    void selectRow(int row);
    void setCurrentlyEditingShootDay(const QString& stripBoardDayUUID);
    const std::optional<Record>& currentlyEditingShootDay() const { return currentDay_; }
    QString currentDayUUID() const { return currentDay_ ? currentDay_->uuid() : QString(); }
    void shootDayUp();
    void shootDayDown();
    // True when the day was deleted.
    bool deleteShootDay();

    // The selected day.
    ShootDayHeader header() const;
    ShootDayControls controls() const;
    // False when refused; the title stays as it was.
    bool changeDayTitle(const QString& title);

    // Clock times, meals, weather and notes.
    QString displayedTime(const QString& column) const;
    void recordTime(const QString& column);
    // False when the text is no time; nothing was stored.
    bool enterTime(const QString& column, const QString& text);
    QString mealDurationText(const QString& column) const;
    bool enterMealDuration(const QString& column, const QString& text);
    QString weatherNotes() const;
    bool changeWeatherNotes(const QString& text);
    QString noteText(int noteType) const;
    void changeNoteText(int noteType, const QString& text);
    bool changeTextField(const QString& column, const QString& text);

    // Scenes and totals.
    void refreshScenes();
    const QList<DaySceneRow>& scenes() const { return scenes_; }
    const DayTotals& totals() const { return totals_; }
    void oweInsertsChanged(const QString& sceneUUID, bool owesInserts);
    std::unique_ptr<SceneCreditController> creditScene(const QString& sceneUUID);

    // Clips.
    const QList<DayClipRow>& slateClips() const { return slateClips_; }
    const QList<DayClipRow>& wildTrackClips() const { return wildTrackClips_; }
    QString totalSlatesText() const;
    QString totalSlateClipsText() const;
    QString totalWildTracksText() const;
    QString totalWildTrackClipsText() const;
    // A grid row dropped on a day of the list; false when not accepted.
    bool dropOnShootDay(const QString& dragText, const QString& targetStripBoardDayUUID);

    // Setups.
    const QList<DaySetupRow>& setups() const { return setups_; }
    QList<DaySetups::EpisodeChoice> episodeChoices() const;
    void changeSetupEpisode(const QString& shotUUID, const QString& episodeUUID);

    // Shooting.
    void addSlate();
    void addWildTrack();
    // Opens a setup of the day in the shot window: on the take given, else
    // on its last take.
    void openSetup(const QString& shotUUID, const QString& takeUUID = {});

signals:
    void shootDaysChanged();
    void currentDayChanged();
    void clockTimeChanged(const QString& column);
    void scenesChanged();
    void clipsChanged();
    void setupsChanged();
    // The shot window should open on the day for "SHOT" or "Wild Track".
    void shotWindowRequested(const QString& stripBoardDayUUID, const QString& shotType);
    // The shot window should open on an existing take of the day.
    void setupOpenRequested(const QString& stripBoardDayUUID, const QString& shotType, const QString& takeUUID);

private:
    void fillCurrentDay();
    void loadClips();
    void loadSetups();
    void reloadCurrentDay();
    void saveCurrentDay();
    void reselectAfterRefresh();
    void moveReportGroup(int step);
    bool mayEditCurrentDay() const;
    QString currentUnitUUID() const;
    QDateTime stampNow() const;
    QDate dayDate() const;
    std::optional<Record> noteOfType(int noteType) const;
    void postShootDaysChanged(const QString& stripBoardDayUUID);
    void sendCameraWrapEmail();
    void observe(const QString& name, const QVariant& object);
    static QString firstShotColumnOf(const QString& notification);
    static bool changesTheDaysShots(const QString& notification);
    void showFirstShot(const QString& column);
    bool guarded(const char* operation, const std::function<void()>& work);

    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    const MailHandoff& mail_;
    Clock clock_;
    ShootDaySchedule schedule_;

    QList<Record> shootDays_;
    QList<ShootDayListRow> list_;
    int lastSelectedShootDayRow_ = -1;
    std::optional<Record> currentDay_;
    QList<DaySceneRow> scenes_;
    DayTotals totals_;
    QList<DayClipRow> slateClips_;
    QList<DayClipRow> wildTrackClips_;
    QList<DaySetupRow> setups_;
    bool posting_ = false;
};

}  // namespace kestrix
