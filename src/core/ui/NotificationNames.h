#pragma once

// Names of the notifications posted through the NotificationCenter.
namespace kestrix::notifications {

inline constexpr char TimecodeUseChanged[] = "TimecodeUseChangedNotification";
inline constexpr char SceneCredited[] = "KestrixSceneCreditedNotification";
inline constexpr char PostChangesFrequencyChanged[] = "KXPostChangesFrequenceyChangedNotification";
// Posted with the Document* after downloaded changes were applied: windows reload.
inline constexpr char DataSharingChangesApplied[] = "KXDataSharingChangesAppliedNotification";
inline constexpr char ProductionOptionsChanged[] = "KestrixProductionOptionsChangedNotification";
inline constexpr char FirstShot[] = "FirstShotNotification";
inline constexpr char ShotChangedInShotWindow[] = "KestrixShotChangedInShotWindowNotification";
// Shoot days. The first-shot notifications carry the shoot day's UUID.
inline constexpr char FirstShotAfterLunch[] = "FirstShotAfterLunchNotification";
inline constexpr char FirstShotAfterDinner[] = "FirstShotAfterDinnerNotification";
inline constexpr char RefreshShootDayView[] = "RefreshShootDayView";
inline constexpr char CamerasChangedInShotWindow[] = "KestrixCamerasChangedInShotWindowNotification";
inline constexpr char ScenesInShotChanged[] = "ScenesInShotChangedNotification";
inline constexpr char ShotAddedNoCamera[] = "KestrixShotAddedNoCameraNotification";
inline constexpr char ShotCompleteClipAdded[] = "KestrixShotCompleteClipAddedNotification";
inline constexpr char WildTrackCompleteClipAdded[] = "KestrixWildTrackCompleteClipAddedNotification";
// A clip grid stored an edit (object: sender, column and the clips changed).
inline constexpr char CompleteClipChanged[] = "CompleteClipChangedNotification";
// A camera roll was reloaded (object: cameraTypeUUID and rollNumber) or the
// sound roll set (object: the roll): every open shot window takes it.
inline constexpr char CameraRollReloaded[] = "KestrixCameraRollReloadedNotification";
inline constexpr char SoundRollReloaded[] = "KestrixSoundRollReloadedNotification";
// A shoot day was added, moved or deleted (object: the day's UUID).
inline constexpr char ShootDaysChanged[] = "KestrixShootDaysChangedNotification";
inline constexpr char UnitAdded[] = "KXUnitAddedNotification";
inline constexpr char UnitParticipantAddedRemoved[] = "KXUnitParticipantAddedRemovedNotification";
// A report layout's field was dropped on the layout area (object: type, x, y)
// or dragged out of it (object: the field's index).
inline constexpr char StripFieldReleased[] = "KXStripFieldReleasedNotification";
inline constexpr char StripFieldDraggedOut[] = "KXStripFieldDraggedOutNotification";
// The user chose another colour for dialogue or action notes (object: the
// colour's name, empty for the default).
inline constexpr char DialogueNoteColorChanged[] = "DialogueNoteColorChanged";
inline constexpr char ActionNoteColorChanged[] = "ActionNoteColorChanged";

}  // namespace kestrix::notifications
