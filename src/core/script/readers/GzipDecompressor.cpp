/*
 * Inflates gzip data in memory with zlib, one chunk at a time, refusing any output larger than the
 * caller's limit. looksCompressed() checks the magic bytes, and decompress() refuses anything
 * without them. InflateStream ends the zlib stream on every return path.
 */
#include "script/readers/GzipDecompressor.h"

#include <zlib.h>

#include <algorithm>

namespace kestrix {

namespace {

// Adding 16 to the window bits makes zlib expect a gzip header and trailer rather than a raw zlib
// stream.
constexpr int GzipWindowBits = 16 + MAX_WBITS;
constexpr qsizetype ChunkSize = 256 * 1024;

struct InflateStream {
    z_stream stream{};
    bool open = false;
    ~InflateStream() {
        // open is set only after inflateInit2 succeeds, so inflateEnd never runs on a stream that
        // was not initialised.
        if (open) inflateEnd(&stream);
    }
};

}  // namespace

bool GzipDecompressor::looksCompressed(const QByteArray& data) {
    return data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0x1f && static_cast<unsigned char>(data[1]) == 0x8b;
}

std::optional<QByteArray> GzipDecompressor::decompress(const QByteArray& compressed, qsizetype limit) {
    if (!looksCompressed(compressed)) return std::nullopt;
    InflateStream inflater;
    if (inflateInit2(&inflater.stream, GzipWindowBits) != Z_OK) return std::nullopt;
    inflater.open = true;
    inflater.stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    inflater.stream.avail_in = static_cast<uInt>(compressed.size());

    QByteArray output;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (output.size() >= limit) return std::nullopt;
        // Each chunk reaches at most one byte past the limit. So output that is too large shows up
        // as limit+1 and is refused. For example, with limit 10 and empty output, the chunk is 11.
        const qsizetype chunk = std::min(ChunkSize, limit - output.size() + 1);
        const qsizetype before = output.size();
        output.resize(before + chunk);
        inflater.stream.next_out = reinterpret_cast<Bytef*>(output.data() + before);
        inflater.stream.avail_out = static_cast<uInt>(chunk);
        status = inflate(&inflater.stream, Z_NO_FLUSH);
        output.resize(before + chunk - inflater.stream.avail_out);
        // Running out of output space with no input left means the data ended before the gzip
        // trailer.
        if (status == Z_BUF_ERROR && inflater.stream.avail_in == 0) return std::nullopt;  // cut short
        if (status != Z_OK && status != Z_STREAM_END) return std::nullopt;
    }
    if (output.size() > limit) return std::nullopt;
    return output;
}

}  // namespace kestrix
