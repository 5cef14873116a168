#include "script/lining/ShotScriptViewController.h"

#include <algorithm>

#include "model/Production.h"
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

constexpr double kExtentAboveFirstPart = 18.0;

}  // namespace

ShotScriptViewController::ShotScriptViewController(Production& production, UserInterface& ui, QObject* parent)
    : QObject(parent), production_(production), ui_(ui) {}

ShotScriptViewController::~ShotScriptViewController() = default;

void ShotScriptViewController::load(const ShotLiningContext& context) {
    if (context.shotUUID != context_.shotUUID) undoStack_.clear();
    context_ = context;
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
    disconnect(following_);
    ShotWindowController* followed = &window;
    const auto reload = [this, followed] {
        ShotLiningContext context = contextOf(*followed);
        if (!context.shotUUID.isEmpty()) {
            const QList<Record> takes = ShotQueries(production_).takes(context.shotUUID);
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
    coverage_ = showCoverage_ && !layout_.views().isEmpty() ? getCoverage() : QList<CoverageItem>();
    emit changed();
}

QList<CoverageItem> ShotScriptViewController::getSceneCoverage(const QString& sceneUUID,
                                                               const QString& excludeShotUUID) const {
    RecordStore& store = production_.store();
    const QList<Record> lines = store.select(
        QStringLiteral("tblCameraLine"),
        QStringLiteral("DeletedFlag = 0 AND cameraUUID IN (SELECT c.cameraUUID FROM tblCamera c JOIN tblShotScene ss "
                       "ON ss.shotUUID = c.shotUUID WHERE ss.sceneUUID = ? AND ss.DeletedFlag = 0 AND c.shotUUID <> ? "
                       "AND c.DeletedFlag = 0)"),
        {sceneUUID, excludeShotUUID}, QStringLiteral("rowid"));
    QList<CoverageItem> items;
    for (const Record& line : lines) {
        CoverageItem item;
        item.cameraLineUUID = line.uuid();
        item.cameraUUID = line.text(QStringLiteral("cameraUUID"));
        item.takeUUID = line.text(QStringLiteral("takeUUID"));
        item.sceneUUID = sceneUUID;
        const std::optional<Record> camera = production_.get(QStringLiteral("tblCamera"), item.cameraUUID);
        if (!camera) continue;
        item.shotUUID = camera->text(QStringLiteral("shotUUID"));
        if (const auto shot = production_.get(QStringLiteral("tblShot"), item.shotUUID))
            item.slate = shot->text(QStringLiteral("slates"));
        if (const auto type = production_.get(QStringLiteral("tblCameraType"), camera->text(QStringLiteral("cameraTypeUUID"))))
            item.cameraTitle = type->text(QStringLiteral("title"));
        else
            item.cameraTitle = QStringLiteral("WT");
        if (const auto take = production_.get(QStringLiteral("tblTake"), item.takeUUID))
            item.takeNumber = int(take->integer(QStringLiteral("takeNumber")));
        item.parts = store.select(QStringLiteral("tblCameraLinePart"),
                                  QStringLiteral("cameraLineUUID = ? AND DeletedFlag = 0 AND scriptPartUUIDStart IN "
                                                 "(SELECT scriptPartUUID FROM tblScriptPart WHERE sceneUUID = ?)"),
                                  {line.uuid(), sceneUUID}, QStringLiteral("rowid"));
        item.zone = zoneOfCamera(item.cameraUUID);
        items << item;
    }
    return items;
}

int ShotScriptViewController::zoneOfCamera(const QString& cameraUUID) const {
    const std::optional<Record> setting = ShotQueries(production_).currentCameraSetting(cameraUUID);
    if (!setting) return 1;
    const std::optional<Record> look =
        production_.get(QStringLiteral("tblShotLookType"), setting->text(QStringLiteral("shotLookTypeUUID")));
    return CoverageLayout::clampedZone(look ? int(look->integer(QStringLiteral("zone"))) : 1);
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
                const ScriptTextView* view = layout_.viewForScriptPart(part.text(QStringLiteral("scriptPartUUIDStart")));
                const double percentage = std::clamp(part.real(QStringLiteral("scriptPartPercentage")), 0.0, 1.0);
                if (view) inColumn.append({view->frame.top() + view->frame.height() * percentage, part});
            }
            if (inColumn.isEmpty()) continue;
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
            item.top = firstPartView->frame.top() - kExtentAboveFirstPart;
            const bool endsHere = item.parts.last().integer(QStringLiteral("lineType")) == linetypes::EndOfLine;
            item.bottom = endsHere ? inColumn.last().first : item.sceneTop + item.sceneHeight;
            placed << item;
        }
    }
    CoverageLayout::place(placed);
    for (CoverageItem& item : placed)
        item.x = kCoverageLeft + kStripPitch * (std::max(1, stripCount()) - 1) + item.lineAt;
    return placed;
}

bool ShotScriptViewController::undo() {
    try {
        undoStack_.undo();
        return true;
    } catch (const std::exception& error) {
        ui_.showFailure(QStringLiteral("Shot Window"), QStringLiteral("undo"), error);
        refresh();
        return false;
    }
}

bool ShotScriptViewController::redo() {
    try {
        undoStack_.redo();
        return true;
    } catch (const std::exception& error) {
        ui_.showFailure(QStringLiteral("Shot Window"), QStringLiteral("redo"), error);
        refresh();
        return false;
    }
}

int ShotScriptViewController::chooseCode(CameraLineSelectorWindowController& selector) {
    return selector_ ? selector_(selector) : int(linetypes::Cancel);
}

void ShotScriptViewController::openCameraSettings(const QString& cameraUUID) {
    if (settings_) settings_(cameraUUID);
}

}  // namespace kestrix
