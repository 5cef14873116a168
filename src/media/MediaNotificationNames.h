#pragma once

// Names of the notifications the media parts post through the NotificationCenter.
namespace kestrix::notifications {

// Attachments of a record were added, changed or removed (object: the record's UUID).
inline constexpr char AttachmentsChanged[] = "KestrixAttachmentsChangedNotification";
// A still of the live video was written (object: its path).
inline constexpr char LiveVideoPhotoCaptured[] = "LiveVidePhotoCapturedNotfication";
// A take's photos or their representative marks changed (object: the take's UUID).
inline constexpr char RepPhotosChanged[] = "RepPhotosChanged";

}  // namespace kestrix::notifications
