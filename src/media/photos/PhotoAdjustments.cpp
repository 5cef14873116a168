// libvips first: glib names a member "signals", which Qt defines as a macro.
#include <vips/vips.h>

#include "photos/PhotoAdjustments.h"

#include <array>
#include <deque>
#include <mutex>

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

// The picture's 4-byte pixels as libvips sees them, without a copy, and where
// red, green and blue sit in each pixel. Other formats are converted.
struct FourBytePixels {
    QImage image;
    int red = 0;
    int green = 1;
    int blue = 2;
};

FourBytePixels fourBytePixels(const QImage& image) {
    switch (image.format()) {
        case QImage::Format_RGB32:
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
            return {image, 2, 1, 0};
#else
            return {image, 1, 2, 3};
#endif
        case QImage::Format_RGBX8888: return {image, 0, 1, 2};
        default:
            // Through RGB888 first: that conversion decides how alpha is dropped.
            return fourBytePixels(image.convertToFormat(QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32));
    }
}

int joinBands(std::array<VipsImage*, 3> bands, VipsImage** out) {
    return vips_bandjoin(bands.data(), out, int(bands.size()), nullptr);
}

void freeVipsMemory(void* memory) { g_free(memory); }

}  // namespace

QImage PhotoAdjustments::nightFilter(const QImage& image, QString* error) {
    if (image.isNull() || !startVips(error)) return {};
    const FourBytePixels pixels = fourBytePixels(image);
    const int width = pixels.image.width();
    const int height = pixels.image.height();

    VipsImages images;
    VipsImage** in = images.add();
    *in = vips_image_new_from_memory(pixels.image.constBits(), size_t(pixels.image.sizeInBytes()), width, height, 4,
                                     VIPS_FORMAT_UCHAR);
    VipsImage** red = images.add();
    VipsImage** green = images.add();
    VipsImage** blue = images.add();
    VipsImage** rgb = images.add();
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
    VipsImage** bytes = images.add();
    const bool ok =
        *in && !vips_extract_band(*in, red, pixels.red, nullptr) && !vips_extract_band(*in, green, pixels.green, nullptr)
        && !vips_extract_band(*in, blue, pixels.blue, nullptr)
        && !joinBands({*red, *green, *blue}, rgb)
        && !vips_copy(*rgb, srgb, "interpretation", VIPS_INTERPRETATION_sRGB, nullptr)
        && !vips_colourspace(*srgb, lab, VIPS_INTERPRETATION_LABS, nullptr)
        && !vips_extract_band(*lab, lightness, 0, nullptr) && !vips_extract_band(*lab, colour, 1, "n", 2, nullptr)
        && !vips_tonelut(curve, "Ps", kShadowPoint, "Pm", kMidPoint, "Ph", kHighlightPoint, "S", kShadowLift, "M",
                         kMidLift, "H", kHighlightHold, nullptr)
        && !vips_maplut(*lightness, lifted, *curve, nullptr) && !vips_bandjoin2(*lifted, *colour, joined, nullptr)
        && !vips_cast(*joined, shorts, VIPS_FORMAT_SHORT, nullptr)
        && !vips_copy(*shorts, labs, "interpretation", VIPS_INTERPRETATION_LABS, nullptr)
        && !vips_sharpen(*labs, sharpened, "sigma", kSharpenSigma, nullptr)
        && !vips_colourspace(*sharpened, out, VIPS_INTERPRETATION_sRGB, "source_space", VIPS_INTERPRETATION_LABS,
                             nullptr)
        && !vips_cast_uchar(*out, bytes, nullptr);
    if (!ok) {
        if (error) *error = vipsError();
        return {};
    }
    // libvips renders the pipeline on its own threads straight into one
    // buffer, which the QImage then owns: no copy on the way out.
    size_t size = 0;
    void* memory = vips_image_write_to_memory(*bytes, &size);
    const qsizetype lineBytes = qsizetype(width) * 3;
    if (!memory || size != size_t(lineBytes) * size_t(height)) {
        g_free(memory);
        if (error) *error = vipsError();
        return {};
    }
    return QImage(static_cast<uchar*>(memory), width, height, lineBytes, QImage::Format_RGB888, freeVipsMemory, memory);
}

}  // namespace kestrix
