#pragma once

#include <QList>

#include "reports/layouts/ReportFamily.h"
#include "reports/layouts/ReportFieldKind.h"

namespace kestrix {

// The field types a layout of each family can hold: 1 to 85 for clip rows,
// 1 to 30 for scene rows.
class ReportFieldKinds {
public:
    // Clip-row types that the field code names.
    enum ClipField {
        Slate = 1,
        Take = 2,
        Scenes = 3,
        ShootDay = 5,
        ShotDescription = 7,
        EditorDescription = 9,
        CameraRoll = 11,
        SoundRoll = 13,
        ClipNumber = 15,
        Time = 17,
        Favourite = 19,
        SelectComments = 20,
        FavouriteAndComments = 22,
        TechnicalComments = 24,
        Setup = 26,
        Start = 28,
        End = 30,
        TimecodeIn = 32,
        TimecodeOut = 34,
        Camera = 36,
        CameraMode = 38,
        ShotLook = 40,
        Lens = 42,
        Filter = 44,
        ForTStop = 46,
        LensHeight = 48,
        Distance = 50,
        FrameRate = 52,
        ShutterAngle = 54,
        ColorTemperature = 56,
        Iso = 58,
        EffectsNotes = 60,
        Vfx = 62,
        VfxNotes = 64,
        Interocular = 66,
        Inclination = 68,
        Tilt = 70,
        Gps = 72,
        AllCameraInfo = 74,
        AllVfxInfo = 76,
        Photos = 78,
        ShootDate = 79,
        Unit = 81,
        TailSticks = 83,
        MorePhotos = 85,
    };

    static int lastType(ReportFamily family) { return family == ReportFamily::ClipRows ? 85 : 30; }
    static bool isKnown(ReportFamily family, int type) { return type >= 1 && type <= lastType(family); }
    // Every type of the family, in type order.
    static const QList<ReportFieldKind>& all(ReportFamily family);
    // The kind of `type`; an empty kind (type 0, no texts) when unknown.
    static const ReportFieldKind& kind(ReportFamily family, int type);
    static QString columnHeader(ReportFamily family, int type) { return kind(family, type).columnHeader; }
    // The name the layout editor shows: the palette name of a bare-value
    // type, the in-row label of a labelled one ("Lens:"), so that the two
    // types of a pair are told apart.
    static QString editorName(ReportFamily family, int type);
    // The first type of the pair `type` belongs to: both print the same value.
    static int valueType(ReportFamily family, int type);
};

}  // namespace kestrix
