#pragma once

#include <QHash>
#include <QList>

#include "model/Record.h"
#include "script/lining/ScriptTextView.h"

namespace kestrix {

class ScriptElementFormats;

// Sets the script parts of a setup's scenes as one column: each part in
// 12-point Courier with 15-point lines at its element's indent and width,
// dialogue under its cue, the element's blank lines between parts.
class ScriptColumnLayout {
public:
    static constexpr double kLineHeight = 15.0;
    static constexpr double kCharacterWidth = 7.2;
    // The column's top holds the camera labels of the strips beside it.
    static constexpr double kTopMargin = 30.0;
    static constexpr double kBottomMargin = 15.0;
    // Indents are measured from the page's edge; the column starts where
    // action starts.
    static constexpr double kColumnLeftInches = 1.5;

    struct Scene {
        Record scene;
        QList<Record> parts;  // in page order
    };

    void layout(const QList<Scene>& scenes, const ScriptElementFormats& formats);

    const QList<ScriptTextView>& views() const { return views_; }
    const QList<ScriptPageMarker>& pageMarkers() const { return pageMarkers_; }
    double height() const { return height_; }
    // The view of a script part; nullptr when the part is not in the column.
    const ScriptTextView* viewForScriptPart(const QString& scriptPartUUID) const;
    int indexOfScriptPart(const QString& scriptPartUUID) const { return index_.value(scriptPartUUID, -1); }

private:
    static ScriptTextView viewForPart(const ScriptElementFormats& formats, const Record& scene, const Record& part,
                                      double top);
    static QStringList linesOf(const Record& part, int width);
    static double xForPartType(const ScriptElementFormats& formats, int partType);

    QList<ScriptTextView> views_;
    QList<ScriptPageMarker> pageMarkers_;
    QHash<QString, int> index_;
    double height_ = 0;
};

}  // namespace kestrix
