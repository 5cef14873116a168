#include "ltc/LtcRate.h"

#include <cmath>

#include "measures/TimecodeType.h"

namespace kestrix {

namespace {

// Farther than this from both the full and the pulled-down rate: no rate.
constexpr double kMostRelativeDeviation = 0.004;

}  // namespace

QString LtcRate::displayName() const {
    QString text = QStringLiteral("%1 fps").arg(pulledDown ? QString::number(framesPerSecond(), 'f', nominalFps == 24 ? 3 : 2)
                                                           : QString::number(nominalFps));
    if (dropFrame) text += QStringLiteral(" drop frame");
    return text;
}

const std::vector<LtcRate>& LtcRate::all() {
    static const std::vector<LtcRate> rates = {
        {QStringLiteral("23.976"), 24, true, false, Timecode24DropFrame},
        {QStringLiteral("24"), 24, false, false, Timecode24FPS},
        {QStringLiteral("25"), 25, false, false, Timecode25FPS},
        // 29.97 without dropped frame numbers has no timecode type to set.
        {QStringLiteral("29.97"), 30, true, false, TimecodeNotSet},
        {QStringLiteral("29.97df"), 30, true, true, Timecode30DropFrame},
        {QStringLiteral("30"), 30, false, false, Timecode30FPS},
    };
    return rates;
}

std::optional<LtcRate> LtcRate::named(const QString& name) {
    for (const LtcRate& rate : all())
        if (rate.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return rate;
    return std::nullopt;
}

std::optional<LtcRate> LtcRate::measured(double framesPerSecond, int nominalFps, bool dropFrameFlag) {
    const LtcRate* best = nullptr;
    double bestDeviation = kMostRelativeDeviation;
    for (const LtcRate& rate : all()) {
        if (rate.nominalFps != nominalFps) continue;
        // Dropped frame numbers only exist at 30, where the flag decides
        // (a flagged full 30 reads as 29.97 drop frame: no other rate drops).
        if (nominalFps == 30 && rate.dropFrame != dropFrameFlag) continue;
        const double deviation = std::abs(framesPerSecond - rate.framesPerSecond()) / rate.framesPerSecond();
        if (deviation < bestDeviation) {
            best = &rate;
            bestDeviation = deviation;
        }
    }
    return best ? std::optional<LtcRate>(*best) : std::nullopt;
}

}  // namespace kestrix
