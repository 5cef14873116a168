/*
 * Builds PNG test images in memory: one encoded by Qt from an image, and one built by hand whose
 * header claims a size too large to load.
 */
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace kestrix::test {

// Small image fixtures made in memory.
namespace detail {

inline quint32 crc32Of(const QByteArray& data) {
    quint32 crc = 0xffffffffu;
    for (char byte : data) {
        crc ^= quint8(byte);
        // Bitwise CRC-32 with the reflected polynomial that PNG uses. The term 0u - (crc & 1) is
        // all ones when the low bit is set and zero otherwise, so the XOR needs no branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void appendBigEndian(QByteArray& out, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xff));
}

// A PNG chunk is the big-endian body length, the type, the body, and then a CRC over type and body
// but not the length.
inline void appendChunk(QByteArray& out, const char* type, const QByteArray& body) {
    appendBigEndian(out, quint32(body.size()));
    const QByteArray typed = QByteArray(type) + body;
    out.append(typed);
    appendBigEndian(out, crc32Of(typed));
}

}  // namespace detail

// A small file whose header promises 20000 × 20000 pixels.
inline QByteArray bombPng() {
    QByteArray header;
    // Width and height are big-endian; the file stays small because only the header states the
    // size.
    detail::appendBigEndian(header, 20000);
    detail::appendBigEndian(header, 20000);
    header.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    detail::appendChunk(png, "IHDR", header);
    detail::appendChunk(png, "IDAT", QByteArray::fromHex("789c030000000001"));
    detail::appendChunk(png, "IEND", {});
    return png;
}

inline QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace kestrix::test
