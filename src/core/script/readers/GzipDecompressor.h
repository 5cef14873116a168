#pragma once

#include <QByteArray>
#include <optional>

namespace kestrix {

// Unpacks gzip data in memory. A stream that is damaged, cut short or
// unpacks to more than the limit (a decompression bomb) gives nothing.
class GzipDecompressor {
public:
    static constexpr qsizetype DefaultLimit = 64 * 1024 * 1024;

    static std::optional<QByteArray> decompress(const QByteArray& compressed, qsizetype limit = DefaultLimit);
    // The two magic bytes every gzip stream starts with.
    static bool looksCompressed(const QByteArray& data);
};

}  // namespace kestrix
