/*
 * Defines the fixed set of lookup lists and finds them by type. A local helper builds each
 * descriptor's tables and save-to-master key from one base name, so the table in all() lists only
 * what differs between lists. forType and types both walk that one list, in the order it is
 * declared.
 */
#include "lists/LookupListDescriptor.h"

namespace kestrix {

namespace {

// Builds a descriptor from short names: `name` yields both table names and `settingSuffix` the
// setting key. For example, name "ISOType" with suffix "ISOTypes" gives "tblISOType",
// "tblMasterISOType" and "KESTRIXSaveToMaster" followed by "ISOTypes". `extra` defaults to None,
// so only lists with a second field pass one.
LookupListDescriptor list(const char* type, const char* name, const char* singular, const char* plural,
                          const char* settingSuffix, const char* notification,
                          LookupExtraField extra = LookupExtraField::None) {
    const QString table = QStringLiteral("tbl") + QString::fromLatin1(name);
    return {QString::fromLatin1(type),
            table,
            QStringLiteral("tblMaster") + QString::fromLatin1(name),
            QString::fromLatin1(singular),
            QString::fromLatin1(plural),
            QStringLiteral("KESTRIXSaveToMaster") + QString::fromLatin1(settingSuffix),
            QString::fromLatin1(notification),
            extra};
}

}  // namespace

const QList<LookupListDescriptor>& LookupListDescriptor::all() {
    // The function-local static is built once, on the first call, and the returned reference stays
    // valid for the rest of the run. Its order is the order types() reports and the order forType
    // searches in.
    static const QList<LookupListDescriptor> lists = {
        list("camera", "CameraType", "Camera Type", "Camera Types", "CameraTypes", "CameraTypeAddedNotification",
             LookupExtraField::LineStyle),
        list("camera-mode", "CameraModeType", "Camera Mode Type", "Camera Mode Types", "CameraModeTypes",
             "CameraModeTypeAddedNotification"),
        list("color-temperature", "ColorTemperatureType", "Color Temperature Type", "Color Temperature Types",
             "ColorTemperatureTypes", "ColorTemperatureAddedNotification"),
        list("film-stock", "FilmStockType", "Film Stock Type", "Film Stock Types", "FilmStockTypes",
             "FilmStockTypeAddedNotification"),
        list("stop", "ForTStopType", "F Or T Stop Type", "F Or T Stop Types", "FOrTStopTypes",
             "FOrTStopTypeAddedNotification"),
        list("frame-rate", "FrameRateType", "Frame Rate Type", "Frame Rate Types", "FrameRateTypes",
             "FrameRateTypeAddedNotification"),
        list("iso", "ISOType", "ISO Type", "ISO Types", "ISOTypes", "ISOTypeAddedNotification"),
        list("shot-look", "ShotLookType", "Shot Look Type", "Shot Look Types", "ShotLookTypes",
             "ShotLookTypeAddedNotification", LookupExtraField::Zone),
        list("shutter-angle", "ShutterAngleType", "Shutter Angle Type", "Shutter Angle Types", "ShutterAngleTypes",
             "ShutterAngleTypeAddedNotification"),
        list("select", "SelectType", "Select Type", "Select Types", "SelectTypes", "SelectTypeAddedNotification"),
        list("character-type", "CharacterType", "Character Type", "Character Types", "CharacterTypes",
             "CharacterTypeAddedNotification", LookupExtraField::FirstNumberAndSuffix),
        list("int-ext", "IntExt", "Int/Ext", "Int/Exts", "IntExts", "IntExtAddedNotification"),
        list("day-night", "DayNight", "Day/Night", "Day/Nights", "DayNight", "DayNightAddedNotification"),
    };
    return lists;
}

// A linear search over the thirteen lists, where the first descriptor whose type matches exactly
// wins. An unknown type gives nullopt rather than some default list.
std::optional<LookupListDescriptor> LookupListDescriptor::forType(const QString& type) {
    for (const LookupListDescriptor& descriptor : all())
        if (descriptor.type == type) return descriptor;
    return std::nullopt;
}

QStringList LookupListDescriptor::types() {
    QStringList names;
    for (const LookupListDescriptor& descriptor : all()) names << descriptor.type;
    return names;
}

}  // namespace kestrix
