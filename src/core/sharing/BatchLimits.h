#pragma once

#include <cstddef>

namespace kestrix::batch_limits {

// What one batch may hold; a batch over any limit is refused whole.
inline constexpr int kMaxChanges = 2000;
inline constexpr std::size_t kMaxBatchBytes = 32u * 1024u * 1024u;
inline constexpr std::size_t kMaxValueBytes = 1024u * 1024u;
inline constexpr std::size_t kMaxAttachmentBytes = 100u * 1024u * 1024u;

}  // namespace kestrix::batch_limits
