/*
 * Keeps the editor's state between a ReportLayoutStore and the views: the layouts of the selected
 * family, the index of the one shown, and an in-memory copy (edited_) that every edit changes.
 * Each edit goes through touch, which marks the copy dirty and emits layoutChanged; changing the
 * selection, adding and copying are refused while it is dirty. save writes the copy, optionally
 * mirrors it into the master data and reloads, which clears the dirty flag; cancelChanges reloads
 * without writing. The master-data constructor leaves production_ null, and that null is what
 * marks the editor as editing master layouts.
 */
#include "reports/layouts/ReportStylesViewController.h"

#include <algorithm>
#include <cmath>

#include "model/MasterData.h"
#include "model/Production.h"
#include "reports/layouts/ReportFieldKinds.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {
const QString kNewLayoutTitle = QStringLiteral("New Layout");
const QString kCopyTitle = QStringLiteral("%1 Copy");
}  // namespace

ReportStylesViewController::ReportStylesViewController(Production& production, MasterData* master,
                                                       const QString& vizirivuDavuroUserUUID, UserInterface& ui,
                                                       QObject* parent)
    : QObject(parent),
      production_(&production),
      master_(master),
      account_(vizirivuDavuroUserUUID),
      ui_(ui),
      store_(production) {
    // The save-to-master choice is kept per production as the setting "1" or "0"; any other value
    // reads as off.
    masterSaveOn_ = production.settingValueForKey(kSaveToMasterKey) == QStringLiteral("1");
    reloadLayouts({});
}

ReportStylesViewController::ReportStylesViewController(MasterData& master, const QString& vizirivuDavuroUserUUID,
                                                       UserInterface& ui, QObject* parent)
    : QObject(parent),
      master_(&master),
      account_(vizirivuDavuroUserUUID),
      ui_(ui),
      store_(master, vizirivuDavuroUserUUID) {
    // Master layouts have no save-to-master choice, so masterSaveOn_ stays false.
    reloadLayouts({});
}

QString ReportStylesViewController::windowTitle() const {
    return editingMasterLayouts() ? QStringLiteral("Master Report Layouts") : QStringLiteral("Report Layouts");
}

QStringList ReportStylesViewController::reportTypeNames() {
    return {QStringLiteral("Breakdown (scene rows)"), QStringLiteral("Editor's Log (clip rows)")};
}

// Returns true, after telling the user why, when the current layout has unsaved changes; callers
// then abandon their action.
bool ReportStylesViewController::refuseWhileUnsaved() {
    if (!dirty_) return false;
    ui_.alert(windowTitle(), kUnsavedChangesMessage, {QStringLiteral("OK")});
    return true;
}

bool ReportStylesViewController::selectReportType(int index) {
    // Reselecting the current type succeeds even with unsaved changes, since nothing would be
    // lost; an out-of-range index fails before any alert is shown.
    if (index == reportTypeIndex_) return true;
    if (index < 0 || index >= reportTypeNames().size() || refuseWhileUnsaved()) return false;
    reportTypeIndex_ = index;
    reloadLayouts({});
    return true;
}

// Rereads the family's layouts and drops any unsaved edits. Selects the layout whose UUID is
// selectUUID, else the first one, else none (-1).
void ReportStylesViewController::reloadLayouts(const QString& selectUUID) {
    layouts_ = store_.layouts(family());
    layoutIndex_ = layouts_.isEmpty() ? -1 : 0;
    for (int i = 0; i < layouts_.size(); ++i)
        if (layouts_[i].uuid == selectUUID) layoutIndex_ = i;
    edited_ = layoutIndex_ >= 0 ? layouts_[layoutIndex_] : ReportLayout{};
    dirty_ = false;
    emit layoutsChanged();
    emit layoutChanged();
}

QStringList ReportStylesViewController::layoutTitles() const {
    QStringList titles;
    for (const ReportLayout& layout : layouts_) titles << layout.title;
    // A layout added or copied and not yet saved stands at the end.
    if (layoutIndex_ == layouts_.size()) titles << edited_.title;
    return titles;
}

bool ReportStylesViewController::selectLayout(int index) {
    if (index == layoutIndex_) return true;
    // Only stored layouts can be selected; an index equal to the list size, which is an unsaved
    // added or copied layout, is rejected.
    if (index < 0 || index >= layouts_.size() || refuseWhileUnsaved()) return false;
    layoutIndex_ = index;
    edited_ = layouts_[index];
    emit layoutChanged();
    return true;
}

// One bordered, draggable field per kind the family lists, labelled with its editor name.
QList<ReportField> ReportStylesViewController::palette() const {
    QList<ReportField> fields;
    for (const ReportFieldKind& kind : ReportFieldKinds::all(family())) {
        ReportField field(family(), kind.type);
        field.allowDrag = true;
        field.drawBorder = true;
        field.labelText = ReportFieldKinds::editorName(family(), kind.type);
        fields << field;
    }
    return fields;
}

QList<ReportField> ReportStylesViewController::placedFields() const {
    QList<ReportField> fields;
    for (const ReportLayoutField& stored : edited_.fields) {
        ReportField field(family(), stored.fieldType);
        // Unlike the printed row, these frames take the stored values unclamped, and fields of an
        // unknown type are kept.
        field.setFrame(QRectF(stored.left, stored.top, stored.width, ReportField::kDefaultHeight));
        field.textAlignment = stored.alignment;
        field.drawBorder = true;
        field.labelText = ReportFieldKinds::editorName(family(), stored.fieldType);
        field.designPlaceholderField = true;
        fields << field;
    }
    return fields;
}

bool ReportStylesViewController::addLayout() {
    if (refuseWhileUnsaved()) return false;
    ReportLayout layout;
    layout.title = kNewLayoutTitle;
    layout.reportStyleType = int(family());
    edited_ = layout;
    // The new layout is not in layouts_; the index layouts_.size() marks it as the unsaved entry
    // that layoutTitles appends and hasLayout accepts.
    layoutIndex_ = layouts_.size();
    dirty_ = true;
    emit layoutsChanged();
    emit layoutChanged();
    return true;
}

bool ReportStylesViewController::copyLayout() {
    if (!hasLayout() || refuseWhileUnsaved()) return false;
    ReportLayout copy = edited_;
    // Clearing the layout and field UUIDs and the master links makes save store the copy as a new
    // layout, rather than writing over the original or its master copy.
    copy.uuid.clear();
    copy.masterUUID.clear();
    copy.title = kCopyTitle.arg(edited_.title);
    for (ReportLayoutField& field : copy.fields) {
        field.uuid.clear();
        field.masterFieldUUID.clear();
    }
    edited_ = copy;
    layoutIndex_ = layouts_.size();
    dirty_ = true;
    emit layoutsChanged();
    emit layoutChanged();
    return true;
}

double ReportStylesViewController::snappedTop(double y) const {
    // Snaps y to the nearest line top: y 20 gives round(18 / 14) = 1, so top 16; any y under 9
    // gives 2.
    const double line = std::max(0.0, std::round((y - kFirstLineTop) / kLineHeight));
    return kFirstLineTop + line * kLineHeight;
}

ReportLayoutField ReportStylesViewController::placedField(int fieldType, const QPointF& at, double width) const {
    ReportField sized(family(), fieldType);
    sized.setFrame(QRectF(0, 0, width, ReportField::kDefaultHeight));
    ReportLayoutField field;
    field.fieldType = fieldType;
    // The width is that of the sized frame, capped at the layout width but never below the field's
    // minimum.
    field.width = std::min(sized.frame().width(), std::max(sized.minimumSize().width(), edited_.width));
    // Non-finite coordinates count as 0, and left is clamped so the field ends inside the layout:
    // layout width 300, field width 100 and x 250 give left 200.
    field.left = std::clamp(std::isfinite(at.x()) ? at.x() : 0.0, 0.0, std::max(0.0, edited_.width - field.width));
    field.top = snappedTop(std::isfinite(at.y()) ? at.y() : 0.0);
    return field;
}

int ReportStylesViewController::fieldReleased(int fieldType, const QPointF& at) {
    if (!hasLayout() || !ReportFieldKinds::isKnown(family(), fieldType)) return -1;
    edited_.fields << placedField(fieldType, at, ReportField::kDefaultWidth);
    touch();
    // The field was appended, so its index is the last one.
    return int(edited_.fields.size()) - 1;
}

void ReportStylesViewController::moveField(int index, const QPointF& to) {
    if (!validIndex(index)) return;
    ReportLayoutField& field = edited_.fields[index];
    // placedField is used only for its clamped left and snapped top; the field keeps its width.
    const ReportLayoutField moved = placedField(field.fieldType, to, field.width);
    field.left = moved.left;
    field.top = moved.top;
    touch();
}

void ReportStylesViewController::resizeField(int index, double width) {
    if (!validIndex(index) || !std::isfinite(width)) return;
    ReportLayoutField& field = edited_.fields[index];
    const double minimum = ReportField(family(), field.fieldType).minimumSize().width();
    // The upper bound is the room left to the layout's right edge but never less than the minimum,
    // so std::clamp always gets low <= high.
    field.width = std::clamp(width, minimum, std::max(minimum, edited_.width - field.left));
    touch();
}

void ReportStylesViewController::fieldDraggedOut(int index) {
    if (!validIndex(index)) return;
    edited_.fields.removeAt(index);
    touch();
}

void ReportStylesViewController::setFieldAlignment(int index, ReportFieldAlignment alignment) {
    if (!validIndex(index) || edited_.fields[index].alignment == alignment) return;
    edited_.fields[index].alignment = alignment;
    touch();
}

void ReportStylesViewController::setTitle(const QString& title) {
    // Blank titles are ignored and the stored title is trimmed; layoutsChanged follows because the
    // title list shows it.
    if (!hasLayout() || title.trimmed().isEmpty() || title == edited_.title) return;
    edited_.title = title.trimmed();
    touch();
    emit layoutsChanged();
}

void ReportStylesViewController::setLayoutWidth(double points) {
    if (!hasLayout() || !std::isfinite(points)) return;
    // Clamped between the field minimum width and the maximum size; an unchanged width leaves the
    // layout clean.
    const double width = std::clamp(points, ReportField::kMinimumWidth, ReportField::kMaximumSize);
    if (width == edited_.width) return;
    edited_.width = width;
    touch();
}

QString ReportStylesViewController::widthText() const {
    // 72 points to the inch: 540 points gives 7.500000 followed by an inch mark.
    return QString::asprintf("%f", edited_.width / 72.0) + QLatin1Char('"');
}

void ReportStylesViewController::touch() {
    dirty_ = true;
    emit layoutChanged();
}

bool ReportStylesViewController::saveToMaster() const {
    // Always off while editing master layouts, whatever choice is stored.
    return !editingMasterLayouts() && masterSaveOn_;
}

void ReportStylesViewController::setSaveToMaster(bool on) {
    // Ignored for master layouts; otherwise the choice is written to the production's settings so
    // that it stays with the production.
    if (editingMasterLayouts()) return;
    masterSaveOn_ = on;
    production_->setSettingValue(on ? QStringLiteral("1") : QStringLiteral("0"), kSaveToMasterKey);
}

void ReportStylesViewController::save() {
    if (!hasLayout()) return;
    try {
        // Saves a copy so edited_ is left as it was if the store throws; on failure the layout
        // stays dirty and the error is shown.
        ReportLayout layout = edited_;
        store_.save(layout);
        // The master copy is written only when the option is on and a master database is present
        // and open.
        if (saveToMaster() && master_ && master_->isOpen()) saveMasterCopy(layout);
        // Reloading by the saved UUID, which the store assigns to a new layout, keeps the saved
        // layout selected and clears the dirty flag.
        reloadLayouts(layout.uuid);
    } catch (const std::exception& error) {
        ui_.showFailure(windowTitle(), QStringLiteral("save"), error);
    }
}

// Writes the saved layout to the master data, over the master layout of the same title and type if
// there is one, otherwise as a new one. When the production layout's master link differs from the
// copy's UUID, the production layout is saved again carrying the new link.
void ReportStylesViewController::saveMasterCopy(const ReportLayout& saved) {
    ReportLayoutStore masterStore(*master_, account_);
    ReportLayout copy = saved;
    const std::optional<ReportLayout> existing = masterStore.findByTitleAndType(saved.title, saved.reportStyleType);
    copy.uuid = existing ? existing->uuid : QString();
    copy.masterUUID.clear();
    masterStore.save(copy);
    if (saved.masterUUID != copy.uuid) {
        ReportLayout linked = saved;
        linked.masterUUID = copy.uuid;
        store_.save(linked);
    }
}

void ReportStylesViewController::cancelChanges() {
    // Discards the edits by rereading the layouts and reselecting the edited layout's UUID.
    const QString uuid = edited_.uuid;
    reloadLayouts(uuid);
}

}  // namespace kestrix
