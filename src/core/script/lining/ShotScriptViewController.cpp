/*
 * Drives the script view of one setup. load lays out the setup's scenes as a script column, builds
 * one strip controller per camera, refreshes the coverage of other setups' lines, then signals
 * changed. follow ties this to a shot window so that every setupChanged reloads. Coverage comes
 * from SQL over the other setups' camera lines in each scene; each line is placed at its y in the
 * column, packed into zones by CoverageLayout and shifted right past the strips. Undo and redo go
 * through an undo stack that load clears when the shot changes or a camera disappears.
 */
#include "script/lining/ShotScriptViewController.h"

#include <QHash>
#include <algorithm>

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "model/SqliteStatement.h"
#include "script/import/ScriptElementFormats.h"
#include "script/import/ScriptQueries.h"
#include "script/lining/CameraLineTypes.h"
#include "script/lining/CoverageLayout.h"
#include "shots/ShotKinds.h"
#include "shots/ShotQueries.h"
#include "shots/ShotWindowController.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// Coverage lines start this many points above the top of their first part's script part.
constexpr double kExtentAboveFirstPart = 18.0;

}  // namespace

ShotScriptViewController::ShotScriptViewController(Production& production, UserInterface& ui, QObject* parent)
    : QObject(parent), production_(production), ui_(ui) {}

ShotScriptViewController::~ShotScriptViewController() = default;

void ShotScriptViewController::load(const ShotLiningContext& context) {
    // Undo steps belong to the setup's cameras as they were.
    bool camerasGone = false;
    // Only cameras that vanished matter; a camera added to the setup keeps the undo history.
    for (const ShotCamera& camera : context_.cameras)
        camerasGone = camerasGone || std::none_of(context.cameras.begin(), context.cameras.end(),
                                                  [&](const ShotCamera& kept) { return kept.uuid() == camera.uuid(); });
    if (context.shotUUID != context_.shotUUID || camerasGone) undoStack_.clear();
    context_ = context;
    // The column is laid out before the strips are rebuilt, and refresh comes last so coverage
    // sees the new column; the old strip controllers are destroyed.
    relayout();
    strips_.clear();
    for (int i = 0; i < context_.cameras.size(); ++i)
        strips_.push_back(std::make_unique<CameraLineViewController>(*this, context_.cameras[i], i));
    refresh();
}

void ShotScriptViewController::relayout() {
    const ScriptQueries queries(production_, {});
    QList<ScriptColumnLayout::Scene> scenes;
    for (const Record& scene : context_.scenes) scenes.append({scene, queries.scriptParts(scene.uuid())});
    layout_.layout(scenes, ScriptElementFormats(production_));
}

ShotLiningContext ShotScriptViewController::contextOf(const ShotWindowController& window) {
    ShotLiningContext context;
    // Without a current shot the context stays empty. isFirstTake keeps its default of true here;
    // follow works it out from the stored takes.
    if (!window.currentShot()) return context;
    const Record& shot = *window.currentShot();
    context.shotUUID = shot.uuid();
    context.stripBoardDayUUID = window.stripBoardDayUUID();
    context.slate = shot.text(QStringLiteral("slates"));
    context.isWildTrack = shot.text(QStringLiteral("shotType")).toUpper() == QStringLiteral("WILD TRACK");
    context.scenes = window.scenesInShot();
    context.cameras = window.cameras();
    if (window.currentTake()) {
        context.takeUUID = window.currentTake()->uuid();
        context.takeNumber = int(window.currentTake()->integer(QStringLiteral("takeNumber")));
    }
    return context;
}

void ShotScriptViewController::follow(ShotWindowController& window) {
    // Only one window is followed at a time: the previous connection is dropped first, and the
    // setup is loaded at once without waiting for a signal.
    disconnect(following_);
    ShotWindowController* followed = &window;
    const auto reload = [this, followed] {
        ShotLiningContext context = contextOf(*followed);
        if (!context.shotUUID.isEmpty()) {
            const QList<Record> takes = ShotQueries(production_).takes(context.shotUUID);
            // The first take is the first one ShotQueries lists; a setup without takes counts as
            // being on its first.
            context.isFirstTake = takes.isEmpty() || takes.first().uuid() == context.takeUUID;
        }
        load(context);
    };
    following_ = connect(followed, &ShotWindowController::setupChanged, this, reload);
    reload();
}

const ScriptTextView* ShotScriptViewController::firstScriptTextViewForSceneUUID(const QString& sceneUUID) const {
    for (const ScriptTextView& view : layout_.views())
        if (view.sceneUUID == sceneUUID) return &view;
    return nullptr;
}

double ShotScriptViewController::heightForScene(const QString& sceneUUID) const {
    const ScriptTextView* first = firstScriptTextViewForSceneUUID(sceneUUID);
    // Returns 0 for a scene with no parts in the column. Otherwise it measures from the first
    // part's top to the lowest bottom among the scene's parts: 30 to 150 gives 120.
    if (!first) return 0;
    double bottom = first->frame.bottom();
    for (const ScriptTextView& view : layout_.views())
        if (view.sceneUUID == sceneUUID) bottom = std::max(bottom, view.frame.bottom());
    return bottom - first->frame.top();
}

CameraLineViewController* ShotScriptViewController::stripForCamera(const QString& cameraUUID) {
    for (auto& strip : strips_)
        if (strip->cameraUUID() == cameraUUID) return strip.get();
    return nullptr;
}

QList<QList<DrawingPrimitive>> ShotScriptViewController::drawStrips() {
    // Each strip appends to the shared list while drawing, so the list is emptied first and
    // refilled in strip order.
    partsWithLink_.clear();
    QList<QList<DrawingPrimitive>> drawings;
    for (const auto& strip : strips_) drawings << strip->drawCameraLine(partsWithLink_);
    return drawings;
}

void ShotScriptViewController::setShowCoverage(bool show) {
    showCoverage_ = show;
    refresh();
}

void ShotScriptViewController::refresh() {
    // Coverage is only queried while it is shown and the column has parts; changed is emitted
    // either way.
    coverage_ = showCoverage_ && !layout_.views().isEmpty() ? getCoverage() : QList<CoverageItem>();
    emit changed();
}

void ShotScriptViewController::linesChanged() {
    // Redraws without recomputing coverage.
    emit changed();
}

// Returns one row per non-deleted camera line of another setup that includes the scene. The
// subqueries give the slate, the camera type title, the take number and the zone of the look type
// of the camera's latest non-deleted setting.
QList<CoverageItem> ShotScriptViewController::getSceneCoverage(const QString& sceneUUID,
                                                               const QString& excludeShotUUID) const {
    // The lines of the other setups over the scene, with what the coverage
    // shows of each: slate, camera, take and the zone of the camera's look.
    const QString linesOfScene = QStringLiteral(
        "FROM tblCameraLine l JOIN tblCamera c ON c.cameraUUID = l.cameraUUID "
        "JOIN tblShotScene ss ON ss.shotUUID = c.shotUUID "
        "WHERE ss.sceneUUID = ? AND ss.DeletedFlag = 0 AND c.shotUUID <> ? AND c.DeletedFlag = 0 AND l.DeletedFlag = "
        "0");
    SqliteStatement& query = production_.database().statement(
        QStringLiteral("SELECT l.cameraLineUUID, l.cameraUUID, l.takeUUID, c.shotUUID, "
                       "(SELECT slates FROM tblShot WHERE shotUUID = c.shotUUID), "
                       "(SELECT title FROM tblCameraType WHERE cameraTypeUUID = c.cameraTypeUUID), "
                       "(SELECT takeNumber FROM tblTake WHERE takeUUID = l.takeUUID), "
                       "(SELECT lt.zone FROM tblCameraSetting cs JOIN tblShotLookType lt "
                       "ON lt.shotLookTypeUUID = cs.shotLookTypeUUID WHERE cs.cameraUUID = c.cameraUUID "
                       "AND cs.DeletedFlag = 0 ORDER BY cs.rowid DESC LIMIT 1) ") +
        linesOfScene + QStringLiteral(" ORDER BY l.rowid"));
    query.bindAll({sceneUUID, excludeShotUUID});
    QList<CoverageItem> items;
    QHash<QString, int> itemOfLine;
    while (query.step()) {
        CoverageItem item;
        item.cameraLineUUID = query.text(0);
        item.cameraUUID = query.text(1);
        item.takeUUID = query.text(2);
        item.shotUUID = query.text(3);
        item.slate = query.text(4);
        // A missing camera type title reads as WT.
        item.cameraTitle = query.isNull(5) ? QStringLiteral("WT") : query.text(5);
        item.takeNumber = int(query.integer(6));
        item.zone = CoverageLayout::clampedZone(int(query.integer(7)));
        item.sceneUUID = sceneUUID;
        itemOfLine.insert(item.cameraLineUUID, int(items.size()));
        items << item;
    }
    // The statement is reset so it can be stepped again next time.
    query.reset();
    // Fetches the parts of those same lines, binding the line filter as before plus the scene
    // again, and keeps only parts that start in this scene. Each part is added to its line's item
    // in rowid order.
    const QList<Record> parts = production_.store().select(
        QStringLiteral("tblCameraLinePart"),
        QStringLiteral("DeletedFlag = 0 AND cameraLineUUID IN (SELECT l.cameraLineUUID ") + linesOfScene +
            QStringLiteral(
                ") AND scriptPartUUIDStart IN (SELECT scriptPartUUID FROM tblScriptPart WHERE sceneUUID = ?)"),
        {sceneUUID, excludeShotUUID, sceneUUID}, QStringLiteral("rowid"));
    for (const Record& part : parts) {
        const int index = itemOfLine.value(part.text(QStringLiteral("cameraLineUUID")), -1);
        if (index >= 0) items[index].parts << part;
    }
    return items;
}

QList<CoverageItem> ShotScriptViewController::getCoverage() const {
    QList<CoverageItem> placed;
    const QList<Record>& scenes = context_.scenes;
    for (int i = 0; i < scenes.size(); ++i) {
        const ScriptTextView* first = firstScriptTextViewForSceneUUID(scenes[i].uuid());
        if (!first) continue;
        for (CoverageItem item : getSceneCoverage(scenes[i].uuid(), context_.shotUUID)) {
            QList<std::pair<double, Record>> inColumn;
            for (const Record& part : item.parts) {
                const ScriptTextView* view =
                    layout_.viewForScriptPart(part.text(QStringLiteral("scriptPartUUIDStart")));
                // A part's y is its script part's top plus that fraction of its height, with the
                // fraction clamped to 0..1: top 100, height 30 and 0.5 give 115.
                const double percentage = std::clamp(part.real(QStringLiteral("scriptPartPercentage")), 0.0, 1.0);
                if (view) inColumn.append({view->frame.top() + view->frame.height() * percentage, part});
            }
            // Parts whose script part is not in the column are dropped, and an item left without
            // parts is not shown.
            if (inColumn.isEmpty()) continue;
            // stable_sort keeps rowid order among parts at the same y.
            std::stable_sort(inColumn.begin(), inColumn.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            item.parts.clear();
            for (const auto& [y, part] : inColumn) item.parts << part;
            item.prevSceneUUIDInShot = i > 0 ? scenes[i - 1].uuid() : QString();
            item.nextSceneUUIDInShot = i + 1 < scenes.size() ? scenes[i + 1].uuid() : QString();
            item.sceneTop = first->frame.top();
            item.sceneHeight = heightForScene(scenes[i].uuid());
            const ScriptTextView* firstPartView =
                layout_.viewForScriptPart(item.parts.first().text(QStringLiteral("scriptPartUUIDStart")));
            // The first part has a view, since it came through inColumn.
            item.top = firstPartView->frame.top() - kExtentAboveFirstPart;
            const bool endsHere = item.parts.last().integer(QStringLiteral("lineType")) == linetypes::EndOfLine;
            // A line ending with an end-of-line part stops at that part; otherwise it runs to the
            // scene's bottom.
            item.bottom = endsHere ? inColumn.last().first : item.sceneTop + item.sceneHeight;
            placed << item;
        }
    }
    CoverageLayout::place(placed);
    // Coverage is placed to the right of the strips, counting at least one strip even when there
    // are none.
    for (CoverageItem& item : placed)
        item.x = kCoverageLeft + kStripPitch * (std::max(1, stripCount()) - 1) + item.lineAt;
    return placed;
}

bool ShotScriptViewController::undo() {
    try {
        undoStack_.undo();
        return true;
    } catch (const std::exception& error) {
        // A failed restore is reported, and the view is redrawn from whatever state the records
        // are in.
        ui_.showFailure(QStringLiteral("Shot Window"), QStringLiteral("undo"), error);
        linesChanged();
        return false;
    }
}

bool ShotScriptViewController::redo() {
    try {
        undoStack_.redo();
        return true;
    } catch (const std::exception& error) {
        ui_.showFailure(QStringLiteral("Shot Window"), QStringLiteral("redo"), error);
        linesChanged();
        return false;
    }
}

int ShotScriptViewController::chooseCode(CameraLineSelectorWindowController& selector) {
    // Without a selector callback the choice is Cancel.
    return selector_ ? selector_(selector) : int(linetypes::Cancel);
}

void ShotScriptViewController::openCameraSettings(const QString& cameraUUID) {
    // Does nothing without a settings callback.
    if (settings_) settings_(cameraUUID);
}

}  // namespace kestrix
