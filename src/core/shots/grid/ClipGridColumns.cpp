/*
 * Builds, once, the fixed table of clip grid columns and answers questions about it. Small
 * factories fill a ClipGridColumn for each kind of cell, makeColumns lists them in display order,
 * and all() keeps that list in a function-local static built on the first call. find, visible,
 * orderIdentifiers and stampedByRollOrCut all work from that list or from fixed identifier lists,
 * so callers get copies of column descriptions and never change the shared table.
 */
#include "shots/grid/ClipGridColumns.h"

namespace kestrix {

namespace {

using Cell = ClipGridColumn::Cell;
using Target = ClipGridColumn::Target;

// Every factory comes through here. The C strings are read as Latin-1, and a column made without a
// target or field gets Target::None and an empty field, as the read-only and button cells do.
ClipGridColumn make(const char* id, const char* title, Cell cell, Target target = Target::None, const char* field = "") {
    ClipGridColumn column;
    column.identifier = QString::fromLatin1(id);
    column.title = QString::fromLatin1(title);
    column.cell = cell;
    column.target = target;
    column.field = QString::fromLatin1(field);
    return column;
}

// Read-only cells carry no target or field, so editable() is false for them; fixed puts them in
// the left part of the grid, as the take number is.
ClipGridColumn readOnly(const char* id, const char* title, bool fixed = false) {
    ClipGridColumn column = make(id, title, Cell::ReadOnly);
    column.fixed = fixed;
    return column;
}

ClipGridColumn text(const char* id, const char* title, Target target, const char* field) {
    return make(id, title, Cell::Text, target, field);
}

ClipGridColumn box(const char* id, const char* title, Target target, const char* field) {
    return make(id, title, Cell::CheckBox, target, field);
}

// An empty table, as passed for the status and shot type columns, leaves lookupTable empty.
// addsToList is true only for the setting combos that also name their list, so only those lists
// may grow from a typed title.
ClipGridColumn combo(const char* id, const char* title, Target target, const char* field, const char* table,
                     const char* listName = "", bool addsToList = false) {
    ClipGridColumn column = make(id, title, Cell::Combo, target, field);
    column.lookupTable = QString::fromLatin1(table);
    column.listName = QString::fromLatin1(listName);
    column.addsToList = addsToList;
    return column;
}

// Buttons have no target and are never editable, yet "openShot" is still accepted as an order
// identifier.
ClipGridColumn button(const char* id, const char* title) { return make(id, title, Cell::Button); }

QList<ClipGridColumn> makeColumns() {
    // The camera and setup columns are built first so they can be marked fixed before being
    // placed; with the take number they make the three fixed columns at the front. The setup
    // column writes the shot's "slates" field.
    ClipGridColumn camera = combo("cameraTypeDescription", "Cam", Target::Camera, "cameraTypeUUID", "tblCameraType");
    camera.fixed = true;
    ClipGridColumn setup = text("setup", "Setup", Target::Shot, "slates");
    setup.fixed = true;
    return {
        setup,
        readOnly("displayTakeNumber", "Take", true),
        camera,
        readOnly("episode", "Ep"),
        readOnly("sceneNumber", "Scene"),
        readOnly("sceneHeading", "Heading"),
        text("cameraRoll", "Cam Roll", Target::Clip, "cameraRollUUID"),
        text("soundRoll", "Sound Roll", Target::Clip, "soundRoll"),
        text("clipNumber", "Clip", Target::Clip, "clipNumber"),
        text("startDateTime", "Start", Target::Clip, "startDateTime"),
        text("endDateTime", "End", Target::Clip, "endDateTime"),
        text("timecodeIn", "TC In", Target::Clip, "timecodeIn"),
        text("timecodeOut", "TC Out", Target::Clip, "timecodeOut"),
        text("recordedTime", "Time", Target::Clip, "recordedTime"),
        combo("takeType", "Take Type", Target::Take, "takeTypeUUID", "tblTakeType"),
        combo("clipStatus", "Status", Target::Clip, "clipStatus", ""),
        combo("selectTypeDescription", "Select", Target::Clip, "selectTypeUUID", "tblSelectType"),
        box("takeComplete", "Complete", Target::Clip, "takeComplete"),
        box("mos", "MOS", Target::Clip, "mOSFlag"),
        box("tailSticks", "Tail", Target::Clip, "tailSlate"),
        text("selectComments", "Comments", Target::Clip, "selectComments"),
        text("technicalComments", "Technical", Target::Clip, "technicalComments"),
        combo("shotType", "Shot Type", Target::Shot, "shotType", ""),
        text("shotDescription", "Description", Target::Setting, "shotDescription"),
        text("editorDescription", "Editor Description", Target::Setting, "editorDescription"),
        text("lens", "Lens", Target::Setting, "lens"),
        text("filter", "Filter", Target::Setting, "filter"),
        combo("fOrTStop", "Stop", Target::Setting, "forTStopTypeUUID", "tblForTStopType", "F Or T Stop", true),
        combo("iso", "ISO", Target::Setting, "iSOTypeUUID", "tblISOType", "ISO", true),
        combo("frameRate", "FPS", Target::Setting, "frameRateTypeUUID", "tblFrameRateType", "Frame Rate", true),
        combo("shutterAngle", "Shutter", Target::Setting, "shutterAngleTypeUUID", "tblShutterAngleType",
              "Shutter Angle", true),
        combo("colorTemperature", "Color Temp", Target::Setting, "colorTemperatureTypeUUID",
              "tblColorTemperatureType", "Color Temperature", true),
        combo("cameraMode", "Camera Mode", Target::Setting, "cameraModeTypeUUID", "tblCameraModeType", "Camera Mode",
              true),
        combo("shotLookDescription", "Shot Look", Target::Setting, "shotLookTypeUUID", "tblShotLookType",
              "Shot Look", true),
        text("lensHeight", "Lens Height", Target::Setting, "lensHeight"),
        text("tilt", "Tilt", Target::Setting, "tilt"),
        text("inclination", "Inclination", Target::Setting, "inclination"),
        text("interocular", "Interocular", Target::Setting, "interocular"),
        text("characterDistance", "Distance", Target::Setting, "characterDistance"),
        text("gps", "GPS", Target::Setting, "gPS"),
        text("effects", "Effects", Target::Setting, "effectsNotes"),
        box("vfx", "VFX", Target::Setting, "vFXFlag"),
        text("vfxNotes", "VFX Notes", Target::Setting, "vFXNotes"),
        button("showPhotos", "Photos"),
        button("shotSettings", "Settings"),
        button("openShot", "Open"),
    };
}

}  // namespace

const QList<ClipGridColumn>& ClipGridColumns::all() {
    // Built on the first call and shared afterwards; a local static is initialised once, even when
    // several threads reach it first.
    static const QList<ClipGridColumn> columns = makeColumns();
    return columns;
}

std::optional<ClipGridColumn> ClipGridColumns::find(const QString& identifier) {
    // The older identifiers of the same cells.
    QString id = identifier;
    // Example: find("scenes") looks up "sceneNumber" and returns a copy of that column; an
    // identifier matching no column returns nullopt.
    if (id == QLatin1String("setupNumber")) id = QStringLiteral("setup");
    if (id == QLatin1String("shotEpisode")) id = QStringLiteral("episode");
    if (id == QLatin1String("scenes")) id = QStringLiteral("sceneNumber");
    for (const ClipGridColumn& column : all())
        if (column.identifier == id) return column;
    return std::nullopt;
}

QList<ClipGridColumn> ClipGridColumns::visible(bool hideClipNumbers, bool useEditorDescription) {
    QList<ClipGridColumn> shown;
    for (const ClipGridColumn& column : all()) {
        if (hideClipNumbers && column.identifier == QLatin1String("clipNumber")) continue;
        // Exactly one of the two description columns is dropped. With useEditorDescription true
        // the shot description is hidden and the editor description shown; with it false, the
        // reverse.
        if (column.identifier == QLatin1String(useEditorDescription ? "shotDescription" : "editorDescription")) continue;
        shown << column;
    }
    return shown;
}

QStringList ClipGridColumns::orderIdentifiers() {
    // "openShot" is listed even though it is a button: the controller reads it as the face-sheet
    // order rather than as a column value to sort by.
    return {QStringLiteral("openShot"),       QStringLiteral("cameraTypeDescription"),
            QStringLiteral("shotLookDescription"), QStringLiteral("vfx"),
            QStringLiteral("cameraRoll"),     QStringLiteral("clipNumber"),
            QStringLiteral("soundRoll"),      QStringLiteral("clipStatus"),
            QStringLiteral("selectTypeDescription"), QStringLiteral("lens"),
            QStringLiteral("filter"),         QStringLiteral("fOrTStop"),
            QStringLiteral("lensHeight"),     QStringLiteral("characterDistance"),
            QStringLiteral("frameRate"),      QStringLiteral("shutterAngle"),
            QStringLiteral("cameraMode")};
}

bool ClipGridColumns::stampedByRollOrCut(const QString& identifier) {
    // These cells hold values set when a clip rolls or cuts, and the controller blocks editing
    // them only while the clip is rolling. The match is exact, so older identifiers are not
    // recognised here.
    static const QStringList stamped{QStringLiteral("startDateTime"), QStringLiteral("endDateTime"),
                                     QStringLiteral("timecodeIn"),    QStringLiteral("timecodeOut"),
                                     QStringLiteral("recordedTime"),  QStringLiteral("clipNumber"),
                                     QStringLiteral("cameraRoll"),    QStringLiteral("soundRoll")};
    return stamped.contains(identifier);
}

}  // namespace kestrix
