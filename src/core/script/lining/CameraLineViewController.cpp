/*
 * Drives one camera's strip in the shot script column. It picks which stored line applies to the
 * current take, places that line's parts at y positions taken from script-part frames, and turns
 * clicks into selector codes that add, clear, copy or paste parts. Positions are stored as a
 * script part UUID plus a fraction of that part's height, so they follow the text's layout.
 * Editing commands go through run, which wraps the work in a transaction and pushes a
 * LineChangeCommand only when the rows changed. The owning ShotScriptViewController supplies the
 * production, column views, context, dialogs and undo stack.
 */
#include "script/lining/CameraLineViewController.h"

#include <algorithm>
#include <limits>

#include "model/Production.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"
#include "script/ParsedScript.h"
#include "script/lining/CameraLineTypes.h"
#include "script/lining/LineChangeCommand.h"
#include "script/lining/ShotScriptViewController.h"
#include "shootdays/ShootDayPermissions.h"
#include "ui/Messages.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace lt = linetypes;

namespace {

const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");
const QString kCancel = QStringLiteral("CANCEL");
const QString kOk = QStringLiteral("OK");

QString message(const char* id) {
    return Messages::text(id);
}
int lineTypeOf(const Record& part) {
    return int(part.integer(QStringLiteral("lineType")));
}
QString scriptPartOf(const Record& part) {
    return part.text(QStringLiteral("scriptPartUUIDStart"));
}
// Stored percentages are clamped to 0..1 so that even an out-of-range row lands inside its script
// part.
double percentageOf(const Record& part) {
    return std::clamp(part.real(QStringLiteral("scriptPartPercentage")), 0.0, 1.0);
}
bool isSpeech(int partType) {
    return partType == PartDialogue || partType == PartDualDialogue;
}
// Line types that, when placed on a speech, offer to be repeated on the same character's later
// speeches.
bool repeatsForDialogue(int type) {
    return type == lt::OnCamera || type == lt::OffCamera || type == lt::Dirty || type == lt::EyeLineLeft ||
           type == lt::EyeLineRight;
}
// Segments whose line carries on past a part; repeatForDialog puts such a segment back after each
// speech it overwrites. WildTrack is not among them.
bool continuesLine(int type) {
    return type == lt::OnCamera || type == lt::OffCamera || type == lt::Dirty;
}

}  // namespace

CameraLineViewController::CameraLineViewController(ShotScriptViewController& owner, ShotCamera camera, int cameraOrder)
    : owner_(owner), camera_(std::move(camera)), cameraOrder_(cameraOrder) {}

QString CameraLineViewController::title() const {
    // A camera with an empty title is labelled WT.
    return camera_.title.isEmpty() ? QStringLiteral("WT") : camera_.title;
}

int CameraLineViewController::lineStyle() const {
    // Style 1 is used when the camera has no type or the type record is not found; clearAll offers
    // a take line only for other styles.
    if (camera_.cameraTypeUUID.isEmpty()) return 1;
    const std::optional<Record> type = owner_.production().get(QStringLiteral("tblCameraType"), camera_.cameraTypeUUID);
    return type ? int(type->integer(QStringLiteral("lineStyle"))) : 1;
}

std::optional<Record> CameraLineViewController::cameraLine() const {
    const QList<Record> lines = CameraLineRecords(owner_.production()).linesOfCamera(cameraUUID());
    const ShotLiningContext& context = owner_.context();
    std::optional<Record> wholeShot;
    std::optional<Record> earlier;
    qint64 earlierNumber = -1;
    // Choice of line: one tied to the current take wins at once; otherwise the line of the
    // highest-numbered earlier take; otherwise the first take-less line in rowid order. With
    // context take 5 and lines for takes 2 and 4 plus a take-less one, take 4's line is used. A
    // line whose take record is missing gets -1 and is never picked as earlier.
    for (const Record& line : lines) {
        const QString takeUUID = line.text(QStringLiteral("takeUUID"));
        if (takeUUID.isEmpty()) {
            if (!wholeShot) wholeShot = line;
            continue;
        }
        if (takeUUID == context.takeUUID) return line;
        const std::optional<Record> take = owner_.production().get(QStringLiteral("tblTake"), takeUUID);
        const qint64 number = take ? take->integer(QStringLiteral("takeNumber")) : -1;
        if (number < context.takeNumber && number > earlierNumber) {
            earlier = line;
            earlierNumber = number;
        }
    }
    return earlier ? earlier : wholeShot;
}

double CameraLineViewController::columnY(const Point& at) const {
    const ScriptTextView* view = owner_.scriptTextViewForScriptPartUUID(at.scriptPartUUID);
    if (!view) return -1;
    // A part with frame top 200 and height 40 at 0.25 gives column y 210; -1 signals that the
    // script part has no view in the column.
    return view->frame.top() + view->frame.height() * std::clamp(at.percentage, 0.0, 1.0);
}

double CameraLineViewController::columnYForPart(const Record& part) const {
    return columnY({scriptPartOf(part), percentageOf(part)});
}

double CameraLineViewController::yForPart(const Record& part) const {
    // Strip coordinates are column coordinates moved up by the label height, floored at the label
    // height so nothing draws over the label: column 100 gives 85, column 10 gives 15.
    return std::max(CameraLineDrawing::kLabelHeight, columnYForPart(part) - CameraLineDrawing::kLabelHeight);
}

QList<Record> CameraLineViewController::sortedParts() const {
    const std::optional<Record> line = cameraLine();
    return line ? sortedPartsOfLine(line->uuid()) : QList<Record>();
}

QList<Record> CameraLineViewController::sortedPartsOfLine(const QString& cameraLineUUID) const {
    QList<Record> parts;
    for (const Record& part : CameraLineRecords(owner_.production()).partsOfLine(cameraLineUUID))
        if (owner_.scriptTextViewForScriptPartUUID(scriptPartOf(part))) parts << part;
    std::stable_sort(parts.begin(), parts.end(),
                     [this](const Record& a, const Record& b) { return columnYForPart(a) < columnYForPart(b); });
    return parts;
}

const ScriptTextView* CameraLineViewController::scriptPartForY(double y) const {
    // The strip y is turned back into a column y by adding the label height; the first view in
    // column order whose bottom lies below it is returned, null past the last view.
    const double inColumn = y + CameraLineDrawing::kLabelHeight;
    // A click between parts, on their blank lines, goes to the part below.
    for (const ScriptTextView& view : owner_.column().views())
        if (inColumn < view.frame.bottom()) return &view;
    return nullptr;
}

QList<DrawingPrimitive> CameraLineViewController::drawCameraLine(QStringList& partsWithLink) const {
    QList<CameraLineDrawing::Part> placed;
    for (const Record& part : sortedParts()) {
        CameraLineDrawing::Part drawn;
        drawn.cameraLinePartUUID = part.uuid();
        drawn.lineType = lineTypeOf(part);
        drawn.takeNumber = int(part.integer(QStringLiteral("takeNumber")));
        drawn.y = yForPart(part);
        const ScriptTextView* linked =
            owner_.scriptTextViewForScriptPartUUID(part.text(QStringLiteral("linkScriptPartUUID")));
        if (linked) {
            drawn.hasLink = true;
            // The link spot is moved from the linked view's coordinates into this strip's, shifted
            // left by the strip's offset (pitch times camera order) and centred on the point (10
            // wide, 5 either side); y drops the 15-point label and 7 more for the letter's height
            // of 12.
            const double stripX = ShotScriptViewController::kStripPitch * cameraOrder_;
            const double viewX = owner_.columnLeft() + linked->frame.x();
            drawn.linkSpot = QRectF(viewX + part.real(QStringLiteral("linkAtX")) - stripX - 5,
                                    linked->frame.y() + part.real(QStringLiteral("linkAtY")) - 15 - 7, 10, 12);
        }
        placed << drawn;
    }
    return CameraLineDrawing::draw(title(), owner_.stripHeight(), placed, partsWithLink);
}

bool CameraLineViewController::userMayEdit() const {
    Production& production = owner_.production();
    const ShootDayPermissions permissions(production);
    // The file's creator may always edit; anyone else needs the context's shoot day, its strip
    // board, and edit rights for that board's unit, and a missing day or board denies.
    if (permissions.isFileCreator()) return true;
    const std::optional<Record> day =
        production.get(QStringLiteral("tblStripBoardDay"), owner_.context().stripBoardDayUUID);
    if (!day) return false;
    const std::optional<Record> block =
        production.get(QStringLiteral("tblStripBoard"), day->text(QStringLiteral("stripBoardUUID")));
    return block && permissions.currentUserMayEditDayOfUnit(block->text(QStringLiteral("unitUUID")));
}

bool CameraLineViewController::mouseDown(QPointF point) {
    if (!userMayEdit()) return false;
    // A click at or above the label height (15) opens the camera's settings; clicks outside the
    // strip's 0..10 width are ignored.
    if (point.y() <= CameraLineDrawing::kLabelHeight) {
        modifySettings();
        return true;
    }
    if (point.x() < 0 || point.x() >= CameraLineDrawing::kStripWidth) return false;
    const ScriptTextView* view = scriptPartForY(point.y());
    if (!view || view->partType == lt::kUnlinedPartType) return false;
    const double inColumn = point.y() + CameraLineDrawing::kLabelHeight;
    // A click at strip y 195 is column y 210; in a part with top 200 and height 40 that gives
    // 0.25.
    const double percentage = std::clamp((inColumn - view->frame.top()) / view->frame.height(), 0.0, 1.0);
    const std::optional<Record> line = cameraLine();
    // The selector learns whether the setup is a wild track and whether the current line belongs
    // to a take.
    CameraLineSelectorWindowController selector(
        *view, {owner_.context().isWildTrack, line && !line->text(QStringLiteral("takeUUID")).isEmpty()});
    const int code = owner_.chooseCode(selector);
    CameraLineLink link;
    // A link exists only when the user set a point, and it always refers to the clicked script
    // part.
    if (selector.linkPoint()) link = {view->scriptPartUUID, selector.linkPoint()->x(), selector.linkPoint()->y()};
    return applyCode(code, {view->scriptPartUUID, percentage}, link);
}

bool CameraLineViewController::applyCode(int code, const Point& at, const CameraLineLink& link) {
    // Unknown codes, Cancel, missing edit rights and unlined parts all return false before
    // anything is touched.
    if (!lt::isCommand(code) || code == lt::Cancel || !userMayEdit()) return false;
    const ScriptTextView* view = owner_.scriptTextViewForScriptPartUUID(at.scriptPartUUID);
    if (!view || view->partType == lt::kUnlinedPartType) return false;
    // Copy only records the line on the owner and changes no rows, so it stays outside run's
    // transaction and undo step.
    if (code == lt::Copy) {
        copyCameraLineParts();
        return true;
    }
    return run("mouseDown", [&] {
        switch (code) {
            case lt::ClearAll:
                return clearAll();
            // Everything at or below the point is cleared first, so the end mark is the last thing
            // on the line.
            case lt::EndOfLine:
                clearLineFrom(at);
                placePart(at, lt::EndOfLine, link);
                return true;
            // ClearUpFrom removes every part at or above the point, including one exactly at it.
            case lt::ClearUpFrom:
                clearLineUpFrom(at);
                resetExtensions();
                return true;
            case lt::Paste:
                return paste();
            // Any other code is a line type, placed with an optional repeat on later speeches.
            default:
                placeWithRepeat(code, at, link);
                return true;
        }
    });
}

CameraLineSnapshot CameraLineViewController::sendToUndo() const {
    return CameraLineRecords(owner_.production()).snapshot(cameraUUID());
}

void CameraLineViewController::restoreCameraLine(const CameraLineSnapshot& snapshot) {
    CameraLineRecords(owner_.production()).restore(cameraUUID(), snapshot);
}

// One command: one transaction and, when it changed the line, one undo step.
bool CameraLineViewController::run(const char* operation, const std::function<bool()>& work) {
    Production& production = owner_.production();
    // The before-snapshot is taken and the delete group reset before the work, so every deletion
    // in this command shares one group UUID.
    const CameraLineSnapshot before = sendToUndo();
    deleteGroup_.clear();
    try {
        Transaction transaction(production.database());
        // Work that reports no change returns without committing and without an undo step.
        if (!work()) return false;
        transaction.commit();
    } catch (const std::exception& error) {
        // On an exception the failure is shown and the owner told to refresh, then false is
        // returned with no undo step.
        owner_.ui().showFailure(QStringLiteral("Shot Window"), QString::fromLatin1(operation), error);
        owner_.linesChanged();
        return false;
    }
    const CameraLineSnapshot after = sendToUndo();
    // If the rows are identical afterwards, as when a dialog was declined, no undo step is pushed
    // and false is returned.
    if (CameraLineRecords::sameContents(before, after)) return false;
    // The undo command keeps a pointer to the owner so that undo and redo can make it redraw the
    // strips.
    ShotScriptViewController* owner = &owner_;
    owner_.undoStack().push(
        new LineChangeCommand(production, cameraUUID(), before, after, [owner] { owner->linesChanged(); }));
    owner_.linesChanged();
    return true;
}

QString CameraLineViewController::deleteGroup() {
    // One group UUID is made lazily per command and reused by every deletion until run clears it.
    if (deleteGroup_.isEmpty()) deleteGroup_ = RecordStore::newUuid();
    return deleteGroup_;
}

Record CameraLineViewController::ensureLine() {
    // With no applicable line, a whole-shot line (empty take UUID) is created using the camera
    // type's line style.
    if (std::optional<Record> line = cameraLine()) return *line;
    return CameraLineRecords(owner_.production()).insertLine(cameraUUID(), {}, lineStyle());
}

CameraLineLink CameraLineViewController::clampedLink(const CameraLineLink& link) const {
    const ScriptTextView* view = owner_.scriptTextViewForScriptPartUUID(link.scriptPartUUID);
    // A link whose part has no view becomes an unset link, which is stored with zero coordinates.
    if (!view) return {};
    return {link.scriptPartUUID, std::clamp(link.x, 0.0, view->frame.width()),
            std::clamp(link.y, 0.0, view->frame.height())};
}

Record CameraLineViewController::placePart(const Point& at, int lineType, const CameraLineLink& link) {
    const Record line = ensureLine();
    // The new part always carries the context's take number and a percentage clamped to 0..1.
    return CameraLineRecords(owner_.production())
        .insertPart(line.uuid(), at.scriptPartUUID, std::clamp(at.percentage, 0.0, 1.0), lineType,
                    owner_.context().takeNumber, clampedLink(link));
}

void CameraLineViewController::placeWithRepeat(int lineType, const Point& at, const CameraLineLink& link) {
    placePart(at, lineType, link);
    const ScriptTextView* view = owner_.scriptTextViewForScriptPartUUID(at.scriptPartUUID);
    if (!view || !isSpeech(view->partType) || !repeatsForDialogue(lineType)) return;
    // Only speeches and types that repeat for dialogue ask; answer 1 is the first button, YES. The
    // repeat stops at the next end mark below.
    const bool repeat = owner_.ui().alert(message("MESSAGE126TITLE"), message("MESSAGE126"), {kYes, kNo}) == 1;
    repeatForDialog(repeat, lineType, at, stopBelow(at));
}

std::optional<CameraLineViewController::Point> CameraLineViewController::stopBelow(const Point& at) const {
    const double y = columnY(at);
    // The first EndOfLine strictly below the point, in y order; none means the repeat runs to the
    // end of the column.
    for (const Record& part : sortedParts())
        if (lineTypeOf(part) == lt::EndOfLine && columnYForPart(part) > y)
            return Point{scriptPartOf(part), percentageOf(part)};
    return std::nullopt;
}

void CameraLineViewController::repeatForDialog(bool repeat, int lineTypeSelection, const Point& from,
                                               const std::optional<Point>& stoppingAt) {
    if (!repeat) return;
    const QList<ScriptTextView>& views = owner_.column().views();
    const int fromIndex = owner_.column().indexOfScriptPart(from.scriptPartUUID);
    // The starting view must have a character name, otherwise nothing is repeated.
    if (fromIndex < 0 || views[fromIndex].characterOnly.isEmpty()) return;
    const QString character = views[fromIndex].characterOnly;
    const double stopY = stoppingAt ? columnY(*stoppingAt) : std::numeric_limits<double>::max();
    // Walks the views after the starting one whose tops lie above the stop, acting only on
    // speeches of the same character.
    for (int i = fromIndex + 1; i < views.size() && views[i].frame.top() < stopY; ++i) {
        const ScriptTextView& speech = views[i];
        if (!isSpeech(speech.partType) || speech.characterOnly != character) continue;
        // Marks such as eye lines are simply added at the top of each speech, leaving the other
        // parts alone.
        if (!continuesLine(lineTypeSelection)) {
            placePart({speech.scriptPartUUID, 0}, lineTypeSelection);
            continue;
        }
        // The next view counts only if it also starts above the stop.
        const bool hasNext = i + 1 < views.size() && views[i + 1].frame.top() < stopY;
        // What the line did after the speech before the repeat reached it.
        const int continueWith = hasNext ? lineTypeToContinueForScriptPart(views[i + 1].scriptPartUUID) : 0;
        // For a segment, the speech's parts are replaced by the segment at its top, and the type
        // the line had at the next part is placed at that part's top so the line resumes after the
        // speech. Repeating OffCamera with OnCamera running from above gives OffCamera on the
        // speech and OnCamera on the part after.
        deleteCameraLinePartsInScriptPartID(speech.scriptPartUUID);
        placePart({speech.scriptPartUUID, 0}, lineTypeSelection);
        if (continueWith != 0) placePart({views[i + 1].scriptPartUUID, 0}, continueWith);
    }
}

int CameraLineViewController::lineTypeToContinueForScriptPart(const QString& scriptPartUUID) const {
    const int index = owner_.column().indexOfScriptPart(scriptPartUUID);
    int above = 0;
    // Scans continuing segments in y order: one already at the very top of the script part means
    // nothing needs adding (0); otherwise the last one in an earlier part, or OnCamera if there is
    // none.
    for (const Record& part : sortedParts()) {
        if (!continuesLine(lineTypeOf(part))) continue;
        const int partIndex = owner_.column().indexOfScriptPart(scriptPartOf(part));
        if (partIndex == index && percentageOf(part) == 0.0) return 0;
        if (partIndex < index) above = lineTypeOf(part);
    }
    return above != 0 ? above : int(lt::OnCamera);
}

void CameraLineViewController::deleteCameraLinePartsInScriptPartID(const QString& scriptPartUUID) {
    QList<Record> doomed;
    for (const Record& part : sortedParts())
        if (scriptPartOf(part) == scriptPartUUID) doomed << part;
    CameraLineRecords(owner_.production()).deleteParts(doomed, deleteGroup());
}

void CameraLineViewController::deleteParts(const std::function<bool(double)>& where) {
    QList<Record> doomed;
    for (const Record& part : sortedParts())
        if (where(columnYForPart(part))) doomed << part;
    CameraLineRecords(owner_.production()).deleteParts(doomed, deleteGroup());
}

void CameraLineViewController::clearLineFrom(const Point& at) {
    const double y = columnY(at);
    // Inclusive: a part exactly at the point is removed as well.
    deleteParts([y](double partY) { return partY >= y; });
}

void CameraLineViewController::clearLineUpFrom(const Point& at) {
    const double y = columnY(at);
    deleteParts([y](double partY) { return partY <= y; });
}

// Extensions into the next scene follow from the parts that remain; there is
// nothing stored to bring up to date, only the strips to redraw.
void CameraLineViewController::resetExtensions() {}

QList<CameraLineViewController::Extension> CameraLineViewController::extensions() const {
    const std::optional<Record> line = cameraLine();
    return line ? extensionsOfLine(line->uuid()) : QList<Extension>();
}

QList<CameraLineViewController::Extension> CameraLineViewController::extensionsOfLine(
    const QString& cameraLineUUID) const {
    const QList<Record> parts = sortedPartsOfLine(cameraLineUUID);
    const QList<Record>& scenes = owner_.context().scenes;
    QList<Extension> found;
    // The last scene is skipped since there is no next scene to extend into, and so are scenes
    // with no view.
    for (int i = 0; i + 1 < scenes.size(); ++i) {
        const QString sceneUUID = scenes[i].uuid();
        const ScriptTextView* first = owner_.firstScriptTextViewForSceneUUID(sceneUUID);
        if (!first) continue;
        const double sceneEnd = first->frame.top() + owner_.heightForScene(sceneUUID);
        int lastType = 0;
        for (const Record& part : parts)
            if (columnYForPart(part) <= sceneEnd && lt::stopsSegment(lineTypeOf(part))) lastType = lineTypeOf(part);
        if (lt::isSegment(lastType)) found.append({sceneUUID, scenes[i + 1].uuid()});
    }
    return found;
}

bool CameraLineViewController::clearAll() {
    const std::optional<Record> line = cameraLine();
    const ShotLiningContext& context = owner_.context();
    CameraLineRecords records(owner_.production());
    // A take line is offered only for a style other than 1, a current take that is not the first,
    // and no take-specific line yet.
    const bool offerTakeLine = lineStyle() != 1 && !context.isFirstTake && !context.takeUUID.isEmpty() &&
                               (!line || line->text(QStringLiteral("takeUUID")).isEmpty());
    if (offerTakeLine) {
        const int answer =
            owner_.ui().alert(message("MESSAGE1016TITLE"), message("MESSAGE1016A"), {kNo, kCancel, kYes});
        // YES (answer 3) creates an empty line for this take instead of clearing; the new row
        // makes run's snapshots differ. NO (1) clears the current line; CANCEL does nothing.
        if (answer == 3) {
            records.insertLine(cameraUUID(), context.takeUUID, lineStyle());
            return true;
        }
        if (answer != 1 || !line) return false;
    } else {
        if (!line) return false;
        if (owner_.ui().alert(message("MESSAGE1016TITLE"), message("MESSAGE1016"), {kYes, kNo}) != 1) return false;
    }
    // Only the parts are deleted; the line row itself stays.
    records.deleteParts(records.partsOfLine(line->uuid()), deleteGroup());
    return true;
}

void CameraLineViewController::copyCameraLineParts() {
    const std::optional<Record> line = cameraLine();
    if (!line) return;
    QStringList scenes;
    for (const Record& scene : owner_.context().scenes) scenes << scene.uuid();
    // Only the line's UUID and the context's scenes are kept; the parts are read when pasting, so
    // later edits to the source line are pasted too.
    owner_.setCopiedLine({line->uuid(), scenes});
}

bool CameraLineViewController::paste() {
    const ShotScriptViewController::CopiedLine& copied = owner_.copiedLine();
    CameraLineRecords records(owner_.production());
    QSet<QString> shared;
    // Only scenes shared by the copy and the current context take part; parts in other scenes are
    // neither copied nor replaced.
    for (const Record& scene : owner_.context().scenes)
        if (copied.sceneUUIDs.contains(scene.uuid())) shared.insert(scene.uuid());
    const auto inShared = [&](const Record& part) {
        const ScriptTextView* view = owner_.scriptTextViewForScriptPartUUID(scriptPartOf(part));
        return view && shared.contains(view->sceneUUID);
    };
    QList<Record> sources;
    if (copied.isSet())
        for (const Record& part : records.partsOfLine(copied.cameraLineUUID))
            if (inShared(part)) sources << part;
    // With nothing to paste the user is told and false is returned, before any line is created.
    if (sources.isEmpty()) {
        owner_.ui().alert(message("MESSAGE152TITLE"), message("MESSAGE152"), {kOk});
        return false;
    }
    const Record line = ensureLine();
    QList<Record> replaced;
    for (const Record& part : records.partsOfLine(line.uuid()))
        if (inShared(part)) replaced << part;
    // This line's parts in the shared scenes are replaced; its other parts are left as they are.
    records.deleteParts(replaced, deleteGroup());
    for (const Record& source : sources) {
        const int type = lineTypeOf(source);
        const bool takeMark = type == lt::TakeStarts || type == lt::TakeEnds;
        // Parts are inserted directly, not through placePart, so links and take numbers carry over
        // unclamped; take start and end marks take the current take's number.
        records.insertPart(line.uuid(), scriptPartOf(source), percentageOf(source), type,
                           takeMark ? owner_.context().takeNumber : int(source.integer(QStringLiteral("takeNumber"))),
                           {source.text(QStringLiteral("linkScriptPartUUID")), source.real(QStringLiteral("linkAtX")),
                            source.real(QStringLiteral("linkAtY"))});
    }
    return true;
}

void CameraLineViewController::modifySettings() {
    // Settings are opened for this camera by the owner.
    owner_.openCameraSettings(cameraUUID());
}

}  // namespace kestrix
