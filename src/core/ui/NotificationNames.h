#pragma once

// Names of the notifications posted through the NotificationCenter.
namespace kestrix::notifications {

inline constexpr char TimecodeUseChanged[] = "TimecodeUseChangedNotification";
inline constexpr char SceneCredited[] = "KestrixSceneCreditedNotification";
inline constexpr char PostChangesFrequencyChanged[] = "KXPostChangesFrequenceyChangedNotification";
inline constexpr char ProductionOptionsChanged[] = "KestrixProductionOptionsChangedNotification";
inline constexpr char FirstShot[] = "FirstShotNotification";
inline constexpr char ShotChangedInShotWindow[] = "KestrixShotChangedInShotWindowNotification";

}  // namespace kestrix::notifications
