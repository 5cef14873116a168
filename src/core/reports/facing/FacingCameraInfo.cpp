/*
 * Builds the one-line camera-information summary of a clip for facing pages, filtered by the page
 * options. line gathers each optional value with its option flag and caption key, keeps those that
 * are switched on and not blank, and joins them as "Caption: value" pairs separated by commas.
 */
#include "reports/facing/FacingCameraInfo.h"

#include <QHash>
#include <QStringList>

namespace kestrix {

QString FacingCameraInfo::caption(const QString& key) {
    static const QHash<QString, QString> captions = {
        {QStringLiteral("CILENS"), QStringLiteral("Lens")},
        {QStringLiteral("CILENSHEIGHT"), QStringLiteral("Lens Height")},
        {QStringLiteral("CIFILTER"), QStringLiteral("Filter")},
        {QStringLiteral("CIFORTSTOP"), QStringLiteral("Stop")},
        {QStringLiteral("CICHARACTERDISTANCE"), QStringLiteral("Distance")},
        {QStringLiteral("CIFRAMERATE"), QStringLiteral("Frame Rate")},
        {QStringLiteral("CISHUTTERANGLE"), QStringLiteral("Shutter")},
        {QStringLiteral("CICOLORTEMP"), QStringLiteral("Color Temp")},
        {QStringLiteral("CIISO"), QStringLiteral("ISO")},
        {QStringLiteral("CLIPNUMBER"), QStringLiteral("Clip")},
    };
    return captions.value(key, key);
}

QString FacingCameraInfo::line(const ReportClip& clip, const FacingPageOptions& options) {
    // The master CameraInformation switch turns off the whole line, whatever the per-field options
    // say.
    if (!options.isOn(FacingPageOptions::CameraInformation)) return {};
    using O = FacingPageOptions;
    // The order here is the print order. The last five keys have no entry in the caption table, so
    // they print as the keys themselves.
    const QList<std::tuple<int, const char*, QString>> values = {
        {O::Lens, "CILENS", clip.settingText("lens")},
        {O::LensHeight, "CILENSHEIGHT", clip.settingText("lensHeight")},
        {O::Filter, "CIFILTER", clip.settingText("filter")},
        {O::ForTStop, "CIFORTSTOP", clip.forTStopTitle},
        {O::CharacterDistance, "CICHARACTERDISTANCE", clip.settingText("characterDistance")},
        {O::FrameRate, "CIFRAMERATE", clip.frameRateTitle},
        {O::ShutterAngle, "CISHUTTERANGLE", clip.shutterAngleTitle},
        {O::ColorTemperature, "CICOLORTEMP", clip.colorTemperatureTitle},
        {O::Iso, "CIISO", clip.isoTitle},
        {O::ClipNumber, "CLIPNUMBER", clip.clipText("clipNumber")},
        {O::Interocular, "Inter", clip.settingText("interocular")},
        {O::Inclination, "Inc", clip.settingText("inclination")},
        {O::Tilt, "Tilt", clip.settingText("tilt")},
        {O::Gps, "GPS", clip.settingText("gPS")},
        {O::VfxNotes, "Notes", clip.settingText("vFXNotes")},
    };
    QStringList parts;
    for (const auto& [state, key, value] : values)
        if (options.isOn(state) && !value.trimmed().isEmpty())
            parts << QStringLiteral("%1: %2").arg(caption(QString::fromLatin1(key)), value.trimmed());
    return parts.join(QStringLiteral(", "));
}

}  // namespace kestrix
