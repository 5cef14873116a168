#pragma once

#include <QImage>
#include <QString>

namespace kestrix {

// Print-grade adjustments of take photos with libvips. Pixels come from and go
// back to QImage: libvips never opens a file here, and its loaders for
// untrusted formats stay blocked.
class PhotoAdjustments {
public:
    // Night mode: shadows lifted along a tone curve on L*, highlights held,
    // then sharpened. A null image with `error` set when libvips fails.
    static QImage nightFilter(const QImage& image, QString* error = nullptr);
};

}  // namespace kestrix
