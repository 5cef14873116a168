/*
 * Builds each family's table of field kinds from compact pair tables and answers lookups on it.
 * Each table row names up to two types that print the same value: the first prints it bare under a
 * column header, the second after an in-row label. expand turns the rows into a list indexed by
 * type minus one. The list is built once per family on first use, and kind, editorName and
 * valueType read from it or from the raw rows.
 */
#include "reports/layouts/ReportFieldKinds.h"

namespace kestrix {

namespace {

struct PairRow {
    int first;
    int second;  // 0: a single type
    const char* paletteName;
    const char* columnHeader;
    const char* inRowLabel;
};

// Clip rows. The first type of a pair prints the bare value under its column
// header, the second the value behind its label.
const PairRow kClipRows[] = {
    {1, 0, "Slate", "Slate", ""},
    {2, 0, "Take #", "Take #", ""},
    {3, 4, "Scene(s)", "Scene(s)", "Scenes: "},
    {5, 6, "Shoot Day", "Day", "Day: "},
    {7, 8, "Shot Description", "Description", "Description: "},
    {9, 10, "Editor Description", "Description", "Editor: "},
    {11, 12, "Camera Roll", "CR", "CR: "},
    {13, 14, "Sound Roll", "SR", "SR: "},
    {15, 16, "Clip #", "Clip #", "Clip #: "},
    {17, 18, "Time", "Time", "Time: "},
    {19, 0, "FAV", "FAV", ""},
    {20, 21, "Select Comments", "Comments", "Comments: "},
    {22, 23, "FAV/Select Comments", "Comments", "Comments: "},
    {24, 25, "Technical Comments", "Technical", "Tech Comments: "},
    {26, 27, "Setup", "SU", "Setup: "},
    {28, 29, "Start Date/Time", "Start", "Start: "},
    {30, 31, "End Date/Time", "End", "End: "},
    {32, 33, "Timecode In", "TC In", "Timecode In: "},
    {34, 35, "Timecode Out", "TC Out", "Timecode Out: "},
    {36, 37, "Camera", "Cam", "Camera: "},
    {38, 39, "Camera Mode", "Mode", "Mode: "},
    {40, 41, "Shot Look", "Look", "Shot Look: "},
    {42, 43, "Lens", "Lens", "Lens: "},
    {44, 45, "Filter", "Filter", "Filter: "},
    {46, 47, "F or T Stop", "T Stop", "ForT Stop: "},
    {48, 49, "Lens Height", "LH", "Lens Height: "},
    {50, 51, "Distance", "Dist", "Distance: "},
    {52, 53, "Frame Rate", "FR", "Frame Rate: "},
    {54, 55, "Shutter Angle", "Shutter", "Shutter: "},
    {56, 57, "Color Temp", "Temp", "Color Temp: "},
    {58, 59, "ISO", "ISO", "ISO: "},
    {60, 61, "Effects Notes", "Effects", "Effects: "},
    {62, 63, "VFX", "VFX", ""},
    {64, 65, "VFX Notes", "VFX Notes", ""},
    {66, 67, "Interocular", "Interocular", "Interocular: "},
    {68, 69, "Inclination", "Inclination", "Inclination: "},
    {70, 71, "Tilt", "Tilt", "Tilt: "},
    {72, 73, "GPS", "GPS", "GPS: "},
    {74, 75, "All Camera Info", "Camera Info", "Camera: "},
    {76, 77, "All VFX Info", "VFX", "VFX: "},
    {78, 85, "Photos", "", ""},
    {79, 80, "Shoot Date", "", "Date: "},
    {81, 82, "Unit", "Unit", "Unit: "},
    {83, 84, "Tail Sticks", "TS", "Tail Sticks: "},
};

// Scene rows.
const PairRow kSceneRows[] = {
    {1, 0, "Scene", "#", ""},
    {2, 0, "Scene Heading", "Set", ""},
    {3, 4, "Cont. Day", "Day", "Cont. Day: "},
    {5, 6, "Cont. Date", "Date", "Cont. Date: "},
    {7, 8, "Cont. Weekday", "Weekday", "Cont. WD: "},
    {9, 10, "Cont. Time", "Time", "Cont. Time: "},
    {11, 12, "Pages", "Pages", "Pages: "},
    {13, 14, "ERT", "ERT", "ERT: "},
    {15, 16, "Slug", "Slug", "slug: "},
    {17, 0, "Extras Notes", "", "extras: "},
    {18, 0, "Set Notes", "", "set: "},
    {19, 0, "Effects Notes", "", "effects: "},
    {20, 0, "Transition Notes", "", "transitions: "},
    {21, 0, "Tracking Notes", "", "tracking: "},
    {22, 0, "Editor Notes", "", "editor: "},
    {23, 0, "Questions", "", "questions: "},
    {24, 25, "Character Numbers", "", "characters: "},
    {26, 0, "Breakdown Elements/Notes", "", ""},
    {27, 28, "Remaining", "Rem", "Rem: "},
    {29, 30, "Remaining", "Rem", "Rem: "},
};

// Scene-row types 17 to 23 and 26 carry their labels inside the row.
bool sceneTypeIsLabelled(int type) {
    // These scene types have no pair partner, so without this check they would count as bare
    // values and lose their in-row labels.
    return (type >= 17 && type <= 23) || type == 26;
}

template <size_t N>
QList<ReportFieldKind> expand(const PairRow (&rows)[N], int lastType, bool sceneRows) {
    // Sized to the last type so that each type indexes at type - 1; a type absent from the rows
    // keeps the default kind, with type 0.
    QList<ReportFieldKind> kinds(lastType);
    for (const PairRow& row : rows) {
        for (int type : {row.first, row.second}) {
            if (type == 0) continue;
            ReportFieldKind& kind = kinds[type - 1];
            kind.type = type;
            kind.paletteName = QString::fromUtf8(row.paletteName);
            kind.columnHeader = QString::fromUtf8(row.columnHeader);
            // Photos (78) and MorePhotos (85) are photo kinds in clip rows only, and they print
            // neither bare nor labelled text.
            kind.photos = !sceneRows && (type == ReportFieldKinds::Photos || type == ReportFieldKinds::MorePhotos);
            // Example: for the Lens row {42, 43}, type 42 is bare with the header "Lens", and type
            // 43 is labelled and takes "Lens: ", so the editor shows it as "Lens:".
            const bool labelled = type == row.second || (sceneRows && sceneTypeIsLabelled(type));
            kind.bareValue = !labelled && !kind.photos;
            if (labelled) kind.inRowLabel = QString::fromUtf8(row.inRowLabel);
        }
    }
    return kinds;
}

}  // namespace

const QList<ReportFieldKind>& ReportFieldKinds::all(ReportFamily family) {
    // Function-local statics build each table once, on first call, and keep it for the rest of the
    // program.
    static const QList<ReportFieldKind> clipRows = expand(kClipRows, 85, false);
    static const QList<ReportFieldKind> sceneRows = expand(kSceneRows, 30, true);
    return family == ReportFamily::ClipRows ? clipRows : sceneRows;
}

const ReportFieldKind& ReportFieldKinds::kind(ReportFamily family, int type) {
    // Unknown types, including 0 and negatives, get a shared empty kind instead of indexing out of
    // range.
    static const ReportFieldKind unknown;
    if (!isKnown(family, type)) return unknown;
    return all(family)[type - 1];
}

QString ReportFieldKinds::editorName(ReportFamily family, int type) {
    const ReportFieldKind& found = kind(family, type);
    // Bare and photo kinds use the palette name. Labelled kinds use the trimmed label, or the
    // palette name with "(in row)" when the label is empty: scene type 26 shows as "Breakdown
    // Elements/Notes (in row)".
    if (found.bareValue || found.photos) return found.paletteName;
    const QString label = found.inRowLabel.trimmed();
    return label.isEmpty() ? QStringLiteral("%1 (in row)").arg(found.paletteName) : label;
}

int ReportFieldKinds::valueType(ReportFamily family, int type) {
    // Scans the raw rows instead of the expanded list, since only the rows keep pairs together:
    // clip type 43 gives 42, 85 gives 78, and an unknown type gives 0.
    const PairRow* begin = family == ReportFamily::ClipRows ? std::begin(kClipRows) : std::begin(kSceneRows);
    const PairRow* end = family == ReportFamily::ClipRows ? std::end(kClipRows) : std::end(kSceneRows);
    for (const PairRow* row = begin; row != end; ++row)
        if (row->first == type || row->second == type) return row->first;
    return 0;
}

}  // namespace kestrix
