// libvips first: glib names a member "signals", which Qt defines as a macro.
#include <vips/vips.h>

#include "photos/PhotoAdjustments.h"

#include <deque>
#include <mutex>
#include <vector>

namespace kestrix {

namespace {

// Tone curve points (L* from 0 to 100) and their shifts in L*.
constexpr double kShadowPoint = 0.2;
constexpr double kMidPoint = 0.5;
constexpr double kHighlightPoint = 0.8;
constexpr double kShadowLift = 25.0;
constexpr double kMidLift = 8.0;
constexpr double kHighlightHold = 0.0;
constexpr double kSharpenSigma = 1.0;

bool startVips(QString* error) {
    static std::once_flag once;
    static bool started = false;
    std::call_once(once, [] {
        started = VIPS_INIT("kestrix") == 0;
        if (started) vips_block_untrusted_set(TRUE);
    });
    if (!started && error) *error = QStringLiteral("The image library could not be started.");
    return started;
}

// Owns the images of one run, so that every exit path unrefs them.
class VipsImages {
public:
    ~VipsImages() {
        for (VipsImage* image : images_) g_object_unref(image);
    }
    VipsImage** add() {
        images_.push_back(nullptr);
        return &images_.back();
    }
private:
    std::deque<VipsImage*> images_;  // pointers stay put as images are added
};

QString vipsError() {
    const QString message = QString::fromUtf8(vips_error_buffer()).trimmed();
    vips_error_clear();
    return message.isEmpty() ? QStringLiteral("The image could not be adjusted.") : message;
}

}  // namespace

QImage PhotoAdjustments::nightFilter(const QImage& image, QString* error) {
    if (image.isNull() || !startVips(error)) return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    std::vector<uchar> packed(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        std::copy_n(rgb.constScanLine(y), size_t(width) * 3, packed.begin() + std::ptrdiff_t(y) * width * 3);

    VipsImages images;
    VipsImage** in = images.add();
    *in = vips_image_new_from_memory(packed.data(), packed.size(), width, height, 3, VIPS_FORMAT_UCHAR);
    VipsImage** srgb = images.add();
    VipsImage** lab = images.add();
    VipsImage** lightness = images.add();
    VipsImage** colour = images.add();
    VipsImage** curve = images.add();
    VipsImage** lifted = images.add();
    VipsImage** joined = images.add();
    VipsImage** shorts = images.add();
    VipsImage** labs = images.add();
    VipsImage** sharpened = images.add();
    VipsImage** out = images.add();
    const bool ok =
        *in && !vips_copy(*in, srgb, "interpretation", VIPS_INTERPRETATION_sRGB, nullptr)
        && !vips_colourspace(*srgb, lab, VIPS_INTERPRETATION_LABS, nullptr)
        && !vips_extract_band(*lab, lightness, 0, nullptr) && !vips_extract_band(*lab, colour, 1, "n", 2, nullptr)
        && !vips_tonelut(curve, "Ps", kShadowPoint, "Pm", kMidPoint, "Ph", kHighlightPoint, "S", kShadowLift, "M",
                         kMidLift, "H", kHighlightHold, nullptr)
        && !vips_maplut(*lightness, lifted, *curve, nullptr) && !vips_bandjoin2(*lifted, *colour, joined, nullptr)
        && !vips_cast(*joined, shorts, VIPS_FORMAT_SHORT, nullptr)
        && !vips_copy(*shorts, labs, "interpretation", VIPS_INTERPRETATION_LABS, nullptr)
        && !vips_sharpen(*labs, sharpened, "sigma", kSharpenSigma, nullptr)
        && !vips_colourspace(*sharpened, out, VIPS_INTERPRETATION_sRGB, "source_space", VIPS_INTERPRETATION_LABS,
                             nullptr);
    if (!ok) {
        if (error) *error = vipsError();
        return {};
    }
    VipsImage** bytes = images.add();
    if (vips_cast_uchar(*out, bytes, nullptr)) {
        if (error) *error = vipsError();
        return {};
    }
    size_t size = 0;
    void* memory = vips_image_write_to_memory(*bytes, &size);
    if (!memory || size != packed.size()) {
        g_free(memory);
        if (error) *error = vipsError();
        return {};
    }
    QImage result(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        std::copy_n(static_cast<const uchar*>(memory) + std::ptrdiff_t(y) * width * 3, size_t(width) * 3, result.scanLine(y));
    g_free(memory);
    return result;
}

}  // namespace kestrix
