/*
 * Stacks every script part of the given scenes into one column, from the top margin down. It
 * records each part's frame, a page marker wherever the page number changes, and a hash from part
 * UUID to its position in the view list. The column's height is the last bottom plus the bottom
 * margin.
 */
#include "script/lining/ScriptColumnLayout.h"

#include <algorithm>

#include "script/ParsedScript.h"
#include "script/import/ScriptElementFormats.h"
#include "script/lining/ScriptTextWrapper.h"

namespace kestrix {

namespace {

constexpr double kPointsPerInch = 72.0;

bool isSpeech(int partType) {
    return partType == PartDialogue || partType == PartDualDialogue;
}

}  // namespace

void ScriptColumnLayout::layout(const QList<Scene>& scenes, const ScriptElementFormats& formats) {
    views_.clear();
    pageMarkers_.clear();
    index_.clear();
    double y = kTopMargin;
    QString page;
    bool first = true;
    for (const Scene& scene : scenes) {
        for (const Record& part : scene.parts) {
            const int partType = int(part.integer(QStringLiteral("partType")));
            // The very first part gets no blank lines above it, so the column starts exactly at
            // the top margin; each blank line elsewhere adds 15 points.
            if (!first) y += formats.linesBeforePartType(partType) * kLineHeight;
            ScriptTextView view = viewForPart(formats, scene.scene, part, y);
            // An empty page number updates the tracked page but adds no marker.
            if (first || view.pageNumber != page) {
                page = view.pageNumber;
                if (!page.isEmpty()) pageMarkers_.append({y, QStringLiteral("Page %1").arg(page)});
            }
            first = false;
            y = view.frame.bottom();
            // The index is taken before the append, so it is the view's position; a repeated UUID
            // ends up pointing at its later view.
            index_.insert(view.scriptPartUUID, int(views_.size()));
            views_.append(std::move(view));
        }
    }
    height_ = y + kBottomMargin;
}

ScriptTextView ScriptColumnLayout::viewForPart(const ScriptElementFormats& formats, const Record& scene,
                                               const Record& part, double top) {
    ScriptTextView view;
    view.scriptPartUUID = part.uuid();
    view.sceneUUID = scene.uuid();
    view.sceneNumber = scene.text(QStringLiteral("sceneNumber"));
    view.partType = int(part.integer(QStringLiteral("partType")));
    view.pageOrder = int(part.integer(QStringLiteral("pageOrder")));
    view.pageNumber = part.text(QStringLiteral("pageNumber"));
    view.characterOnly = part.text(QStringLiteral("characterOnly"));
    const int width = formats.measuringWidthForPartType(view.partType);
    view.lines = linesOf(part, width);
    // At least one line, and the larger of the stored line count and the wrapped lines.
    const int lineCount = std::max<int>(1, std::max<int>(formats.scriptPartLines(part), int(view.lines.size())));
    // A width of 0 or less is shown as 60 characters, 432 points.
    const double shownWidth = width > 0 ? width : 60 * kCharacterWidth;
    view.frame = QRectF(xForPartType(formats, view.partType), top, shownWidth, lineCount * kLineHeight);
    return view;
}

QStringList ScriptColumnLayout::linesOf(const Record& part, int width) {
    const int partType = int(part.integer(QStringLiteral("partType")));
    const QString text = part.text(QStringLiteral("scriptText"));
    if (!isSpeech(partType)) return ScriptTextWrapper::wrap(text, width);
    // A speech shows its character cue indented by 11 spaces, with the text below it; without text
    // only the cue is shown.
    const QString cue = QString(11, QLatin1Char(' ')) + part.text(QStringLiteral("character"));
    return ScriptTextWrapper::wrap(text.isEmpty() ? cue : cue + QLatin1Char('\n') + text, width);
}

double ScriptColumnLayout::xForPartType(const ScriptElementFormats& formats, int partType) {
    const std::optional<Record> element = formats.elementForPartType(partType);
    if (!element) return 0;
    // x is the indent past the action's 1.5 inches, in points, never negative: a 2.5-inch indent
    // gives 72.
    const double inches = element->real(QStringLiteral("leftIndent")) - kColumnLeftInches;
    return std::max(0.0, inches * kPointsPerInch);
}

const ScriptTextView* ScriptColumnLayout::viewForScriptPart(const QString& scriptPartUUID) const {
    const int index = indexOfScriptPart(scriptPartUUID);
    return index < 0 ? nullptr : &views_[index];
}

}  // namespace kestrix
