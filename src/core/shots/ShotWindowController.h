#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "measures/Stopwatch.h"
#include "model/Record.h"
#include "shots/CompleteClip.h"
#include "shots/FirstShotTimes.h"
#include "shots/ShotCamera.h"
#include "shots/ShotKinds.h"
#include "shots/ShotRecordFactory.h"
#include "shots/TakeDeletion.h"
#include "shots/TimecodeSource.h"

namespace kestrix {

class AfterTakeNotes;
class MailHandoff;
class NotificationCenter;
class Production;
class SlateRegistry;
class UserInterface;

// What the shot window works with: the production, the user, the other
// windows, the mail program, the clock and the timecode.
struct ShotWindowServices {
    Production& production;
    UserInterface& ui;
    NotificationCenter& notifications;
    const MailHandoff& mail;
    std::function<QDateTime()> clock;
    TimecodeSource timecode;
};

// The shot window: logs one setup at a time on one shoot day, for slates or
// for wild tracks. It makes setups and proposes their slates, keeps their
// scenes and cameras, and rolls and cuts takes, stamping every camera's clip
// with its times, timecodes, clip number and rolls. Every rule lives here;
// the window shows it and forwards the user's actions. Each action is one
// transaction: a roll is on disk before the camera has been rolling for long.
class ShotWindowController : public QObject {
    Q_OBJECT
public:
    // Called after every cut with the notes of the take just cut.
    using AfterTakeNotesHandler = std::function<void(std::shared_ptr<AfterTakeNotes>)>;

    // The outcome of editing the slate field: the text the field shows next
    // and whether the field keeps the focus.
    struct SlateEdit {
        bool accepted = false;
        QString fieldText;
        bool keepFocus = false;
    };

    // `shotType` is "SHOT" for slates or "Wild Track".
    ShotWindowController(ShotWindowServices services, QString episodeUUID, QString stripBoardDayUUID,
                         const QString& shotType, QObject* parent = nullptr);
    ~ShotWindowController() override;

    // Opens the setup of the take, or starts a new setup when none is given.
    bool open(const QString& takeUUID = {});
    void setAfterTakeNotesHandler(AfterTakeNotesHandler handler) { afterTakeNotesHandler_ = std::move(handler); }

    // What the window shows.
    bool isWildTrack() const { return isWildTrack_; }
    QString stripBoardDayUUID() const { return dayUUID_; }
    QString windowTitle() const;
    const std::optional<Record>& currentShot() const { return currentShot_; }
    const std::optional<Record>& currentTake() const { return currentTake_; }
    QString slate() const;
    QString description() const;
    QString takeNumberText() const;
    int runCount() const;
    const QList<Record>& scenesInShot() const { return scenesInShot_; }
    const QList<ShotCamera>& cameras() const { return cameras_; }
    const QList<CompleteClip>& takeList() const { return takeList_; }
    // Rows of the current take in the take list.
    QList<int> currentTakeRows() const;
    QString soundRoll() const { return soundRoll_; }
    bool addCameraVisible() const { return !isWildTrack_; }
    // The production's option to hide the clip-number column.
    bool hideClipNumbers() const;

    // Setups.
    bool setupNewShot();
    bool openShot(const QString& takeUUID);
    // A setup of the day's other slates or wild tracks.
    bool openOtherSetup(const QString& shotUUID);
    SlateEdit changeSlate(const QString& text);
    bool setDescription(const QString& text);
    // The production option, on unless set to "0": a New Shot that keeps the
    // scenes also keeps the cameras with their rolls and settings.
    bool newShotKeepsCameras() const;
    // The window is closing: a setup that logged nothing is not kept.
    void windowWillClose();

    // Scenes of the setup.
    bool addSceneToShot(const QString& sceneNumber);
    bool sceneRemove(int index);
    bool sceneUp(int index);
    bool sceneDown(int index);

    // Cameras and rolls.
    bool cameraAdd();
    bool addCameraLineCopyingTakes(bool copyTakes);
    bool deleteCameraFromShot(const QString& cameraUUID);
    bool setCameraRoll(const QString& cameraUUID, const QString& rollNumber);
    bool reloadCameraRoll(const QString& cameraUUID);
    bool setSoundRoll(const QString& soundRoll);
    bool reloadSoundRoll();
    // The camera line uses this setting from now on (a copy made by the
    // camera settings window).
    void useCameraSetting(const QString& cameraUUID, const QString& cameraSettingUUID);
    // The camera settings window stored a change: show it.
    void refreshAfterCameraSettingChange() { reloadShot(); }
    // The clip number the camera's next roll gets; "" numbers on by itself.
    void setNextClipNumber(const QString& cameraUUID, const QString& clipNumber);
    // The number the camera's next roll gets when none is typed.
    QString proposedNextClipNumber(const QString& cameraUUID) const;

    // Rolling and cutting. A press of any roll button while a take rolls cuts it.
    void rollCamera(int rollType);
    bool takeRolling() const { return takeRolling_; }
    RollType takeTypeRolling() const { return takeTypeRolling_; }
    std::optional<QDateTime> rollingSince() const { return rollInstant_; }
    QString rollButtonTitle(RollType rollType) const;
    bool rollButtonEnabled(RollType rollType) const;
    // The setup's structure can be edited: no take rolls.
    bool setupControlsEnabled() const { return !takeRolling_ && currentShot_.has_value(); }
    bool continuousRollEnabled() const;

    // Takes of the setup that rolled and were never cut (the application
    // stopped while they rolled), in take-list order. The user ends each one
    // at a typed time of day, or with its recorded time unknown.
    struct InterruptedTake {
        QString takeUUID;
        QString displayTakeNumber;
        QString startTime;  // "HH:mm:ss"
    };
    QList<InterruptedTake> interruptedTakes() const;
    bool endInterruptedTake(const QString& takeUUID, const QString& typedEndTime);
    bool cutInterruptedTakeTimeUnknown(const QString& takeUUID);

    // Takes.
    bool takeNew(RollType kind = RollType::Take);
    TakeDeletion::Outcome takeDelete(int row);
    bool takePrevious();
    bool takeNext();
    bool selectTake(const QString& takeUUID);
    // Opens the after-take notes again for the take of a take-list row.
    bool reopenAfterTakeNotes(int row);

    // The window's stopwatch; the window runs its timer while it runs.
    const Stopwatch& stopwatch() const { return stopwatch_; }
    void startStopStopwatch();
    void resetStopwatch();
    QString tickStopwatch() { return stopwatch_.tick(); }

    // Take notes.
    QString takeNote() const;
    QString takeNotesTitle() const;
    bool insertTimecodeEnabled() const { return services_.timecode.isSet(); }
    void insertTimecode();
    void insertTimestamp();
    void setTakeNote(const QString& text);
    void clearCurrentNote();

    // Closing is refused while a take rolls.
    bool windowShouldClose();

signals:
    // The setup, its takes or the day's other setups changed: redraw.
    void setupChanged();
    void rollingChanged(bool rolling);
    void takeNoteChanged();
    void timecodeUseChanged(bool insertTimecodeEnabled);
    void stopwatchChanged();

private:
    void observe(const QString& name, const QVariant& object);
    void takeReloadedRolls(const QString& name, const QVariant& object);
    bool guarded(const char* operation, const std::function<void()>& work);
    int highestClipNumber(const QString& cameraTypeUUID);
    void reloadShot();
    bool isThisProduction(const QVariant& document) const;
    void clearShotWindow();
    void loadShot(const QString& shotUUID, const QString& takeUUID);
    void refreshTakeList();
    void refreshCameras();
    void changed();
    void postClipsAdded();
    SlateRegistry registry() const;
    QString proposeSlate(const QString& previousSlate) const;
    bool askYesNo(const QString& title, const QString& message);
    void inform(const QString& title, const QString& message);
    void post(const char* notification, const QVariant& object = {});
    void post(const QString& notification, const QVariant& object = {});
    bool defaultTakeComplete() const;
    bool useStopwatchForTakeTime() const;
    QString takeTypeUUIDFor(RollType kind) const;

    // Setups.
    void createShot(const QString& slate, const QList<Record>& keptScenes, const QList<ShotCamera>& keptCameras);
    bool setupIsUnused() const;
    bool discardUnusedSetup();
    void saveSlateText(const QString& slate);
    void reproposeSceneSlate(const Record& scene);
    bool takesWereRolled() const;
    bool removeDrawnCameraLineParts();

    // Cameras.
    std::optional<Record> nextCameraType() const;
    // `keptFrom`: a camera of the previous setup whose roll and settings the new camera takes over.
    void insertCameraLine(const std::optional<Record>& cameraType, bool copyTakes, const ShotCamera* keptFrom = nullptr);
    void copyCameraSettings(const QString& fromSettingUUID, Record& to);
    void copyRecordedClip(const CompleteClip& source, Record& clip, const QString& cameraRollUUID);
    void ensureCameraLines();
    void deleteCameraRecords(const QString& cameraUUID, const QString& deleteGroupUUID);
    ShotCamera* cameraLine(const QString& cameraUUID);

    // Takes.
    Record createTake(const QString& takeTypeUUID);
    bool currentTakeWasRolled() const;
    void startRolling(RollType rollType, const QDateTime& now, const QString& timecode);
    void prepareTakeForRoll(RollType rollType);
    void addContinuousRun();
    void addTakeListRow(const Record& take, const ShotCamera& line, const ShotRecordFactory::NewClip& added, int run);
    QList<CompleteClip> clipsToStamp() const;
    void stampRoll(CompleteClip row, bool continuous, const QDateTime& now, const QString& timecode);
    FirstShotTimes::Mark updateCurrentTakeStartTime(const QDateTime& now, std::optional<Record>* day);
    void announceFirstShot(FirstShotTimes::Mark mark, const Record& day, const QDateTime& now);
    void cut(const QDateTime& now, const QString& timecode);
    QStringList stampCut(const QDateTime& now, const QString& timecode);
    void writeStopwatchTimeToRollingClips();
    void openAfterTakeNotes();
    void warnOnceWithoutTimecode();
    QList<Record> interruptedClipsOf(const QString& takeUUID) const;
    bool endInterrupted(const char* operation, const QString& takeUUID,
                        const std::function<bool(QList<Record>&)>& end);
    void appendToTakeNote(const QString& text);
    void moveTake(int step);

    ShotWindowServices services_;
    Production& production_;
    QString episodeUUID_;
    QString dayUUID_;
    bool isWildTrack_;
    AfterTakeNotesHandler afterTakeNotesHandler_;

    std::optional<Record> currentShot_;
    std::optional<Record> currentSlate_;
    std::optional<Record> currentTake_;
    QList<Record> scenesInShot_;
    QList<ShotCamera> cameras_;
    QList<CompleteClip> takeList_;
    QString soundRoll_;
    // The slate was proposed, not typed: scene slates follow the first scene.
    bool slateIsProposal_ = false;

    QHash<QString, int> highestClipNumbers_;  // per camera type
    bool posting_ = false;

    bool takeRolling_ = false;
    RollType takeTypeRolling_ = RollType::Take;
    std::optional<QDateTime> rollInstant_;
    QStringList rollingClipUUIDs_;
    Stopwatch stopwatch_;
    bool warnedWithoutTimecode_ = false;
};

}  // namespace kestrix
