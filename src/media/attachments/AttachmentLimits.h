#pragma once

#include <QtGlobal>

namespace kestrix::attachmentlimits {

// Files and syncs stay small: an attachment holds at most 50 MB.
inline constexpr qint64 kMostBytes = 50LL * 1024 * 1024;
// A decoded image may have at most 50 megapixels (an 8K still fits).
inline constexpr qint64 kMostPixels = 50LL * 1000 * 1000;
// Thumbnails fit a 256-pixel square.
inline constexpr int kThumbnailSize = 256;
// Dropped image data is scaled to fit this square (KESTRIXAttachmentMaxDimension).
inline constexpr int kMaxDimension = 2048;

}  // namespace kestrix::attachmentlimits
