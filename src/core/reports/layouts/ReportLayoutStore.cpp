/*
 * Reads and writes layouts and their fields in either a production's tables or the account's
 * master tables, chosen once at construction by master_, which also picks the key and owner
 * columns. Reads list one owner's non-deleted styles, drop families and field types the code does
 * not know, and pass each width and frame through ReportField's clamps. Writes update or insert
 * the style row and then replace the style's field rows, all inside one transaction. save then
 * rereads the layout so the caller sees the stored form.
 */
#include "reports/layouts/ReportLayoutStore.h"

#include <algorithm>
#include <cmath>

#include "model/MasterData.h"
#include "model/Production.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"
#include "reports/layouts/ReportField.h"
#include "reports/layouts/ReportFieldKinds.h"

namespace kestrix {

namespace {

const QString kTitle = QStringLiteral("title");
const QString kType = QStringLiteral("reportStyleType");
const QString kWidth = QStringLiteral("width");
const QString kFieldType = QStringLiteral("fieldType");
const QString kLeft = QStringLiteral("positionLeft");
const QString kTop = QStringLiteral("positionTop");
const QString kAlignment = QStringLiteral("textAlignment");
const QString kUserCount = QStringLiteral("userCount");

// Non-finite or non-positive widths become 540, and others are held between 20 and 10000.
double sanitizedLayoutWidth(double width) {
    if (!std::isfinite(width) || width <= 0) return ReportLayout::kDefaultWidth;
    return std::clamp(width, ReportField::kMinimumWidth, ReportField::kMaximumSize);
}

}  // namespace

ReportLayoutStore::ReportLayoutStore(Production& production)
    : store_(production.store()), master_(false), owner_(production.productionUUID()) {}

// The owner is lowercased, so any casing of the same UUID reads and writes the same rows.
ReportLayoutStore::ReportLayoutStore(MasterData& master, const QString& vizirivuDavuroUserUUID)
    : store_(master.store()), master_(true), owner_(vizirivuDavuroUserUUID.toLower()) {}

QString ReportLayoutStore::styleTable() const {
    return master_ ? QStringLiteral("tblMasterKestrixReportStyle") : QStringLiteral("tblKestrixReportStyle");
}
QString ReportLayoutStore::fieldTable() const {
    return master_ ? QStringLiteral("tblMasterKestrixReportStyleField") : QStringLiteral("tblKestrixReportStyleField");
}
QString ReportLayoutStore::styleKey() const {
    return master_ ? QStringLiteral("masterKestrixReportStyleUUID") : QStringLiteral("kestrixReportStyleUUID");
}
QString ReportLayoutStore::ownerColumn() const {
    return master_ ? QStringLiteral("vizirivuDavuroUserUUID") : QStringLiteral("productionUUID");
}
QString ReportLayoutStore::ownerValue() const {
    return owner_;
}

QList<ReportLayout> ReportLayoutStore::layouts() const {
    QList<ReportLayout> result;
    // Sorted by title ignoring case, then by UUID, so equal titles keep a stable order that
    // layoutNumbered relies on.
    for (const Record& style :
         store_.select(styleTable(), QStringLiteral("DeletedFlag = 0 AND %1=?").arg(ownerColumn()), {ownerValue()},
                       QStringLiteral("title COLLATE NOCASE, %1").arg(styleKey()))) {
        if (!isReportFamily(int(style.integer(kType)))) continue;  // a family this version does not know
        result << layoutFromRecord(style);
    }
    return result;
}

QList<ReportLayout> ReportLayoutStore::layouts(ReportFamily family) const {
    QList<ReportLayout> all = layouts();
    all.removeIf([family](const ReportLayout& layout) { return layout.family() != family; });
    return all;
}

std::optional<ReportLayout> ReportLayoutStore::layout(const QString& uuid) const {
    const std::optional<Record> style = store_.get(styleTable(), uuid);
    // A deleted record or an unknown family reads as absent, just as layouts() would skip it.
    if (!style || style->integer(QStringLiteral("DeletedFlag")) != 0 || !isReportFamily(int(style->integer(kType))))
        return std::nullopt;
    return layoutFromRecord(*style);
}

std::optional<ReportLayout> ReportLayoutStore::layoutNumbered(int number) const {
    const QList<ReportLayout> all = layouts();
    // Numbers are 1-based positions in the title order of layouts(); 0 or a number past the end
    // gives nullopt.
    if (number < 1 || number > all.size()) return std::nullopt;
    return all[number - 1];
}

std::optional<ReportLayout> ReportLayoutStore::findByTitleAndType(const QString& title, int reportStyleType) const {
    // The title match is exact and case-sensitive, and the first match in title order wins.
    for (const ReportLayout& layout : layouts())
        if (layout.reportStyleType == reportStyleType && layout.title == title) return layout;
    return std::nullopt;
}

ReportLayout ReportLayoutStore::layoutFromRecord(const Record& style) const {
    ReportLayout layout;
    layout.uuid = style.uuid();
    layout.title = style.text(kTitle);
    layout.reportStyleType = int(style.integer(kType));
    layout.width = sanitizedLayoutWidth(style.real(kWidth));
    // Only production styles carry a link to their master style.
    if (!master_) layout.masterUUID = style.text(QStringLiteral("masterKestrixReportStyleUUID"));
    layout.fields = fieldsOf(layout.uuid, layout.family());
    return layout;
}

QList<ReportLayoutField> ReportLayoutStore::fieldsOf(const QString& styleUUID, ReportFamily family) const {
    QList<ReportLayoutField> fields;
    for (const Record& record : store_.select(fieldTable(), QStringLiteral("DeletedFlag = 0 AND %1=?").arg(styleKey()),
                                              {styleUUID}, QStringLiteral("positionTop, positionLeft"))) {
        const int type = int(record.integer(kFieldType));
        // Unknown field types are skipped, so a layout read back may hold fewer fields than were
        // stored.
        if (!ReportFieldKinds::isKnown(family, type)) continue;
        // The same size rules as a field placed by hand.
        ReportField placed(family, type);
        placed.setFrame(
            QRectF(record.real(kLeft), record.real(kTop), record.real(kWidth), ReportField::kDefaultHeight));
        ReportLayoutField field;
        field.uuid = record.uuid();
        if (!master_) field.masterFieldUUID = record.text(QStringLiteral("masterKestrixReportStyleFieldUUID"));
        field.fieldType = type;
        // Height is not stored and is always 12. A stored slate of width 30 reads back as 40, and
        // a negative left reads back as 0.
        field.left = placed.frame().left();
        field.top = placed.frame().top();
        field.width = placed.frame().width();
        field.alignment = reportFieldAlignmentFromStored(record.integer(kAlignment));
        fields << field;
    }
    return fields;
}

void ReportLayoutStore::save(ReportLayout& layout) {
    Transaction transaction(store_.database());
    writeStyle(layout, false);
    writeFields(layout, false);
    transaction.commit();
    // Rereading hands back the stored form: the new UUID, the clamped width and frames, unknown
    // fields dropped, and the new field UUIDs.
    layout = *this->layout(layout.uuid);
}

void ReportLayoutStore::insertKeepingUUIDs(const ReportLayout& layout) {
    Transaction transaction(store_.database());
    // writeStyle writes the UUID back into its argument, so it works on a copy and the caller's
    // layout stays const.
    ReportLayout copy = layout;
    writeStyle(copy, true);
    writeFields(copy, true);
    transaction.commit();
}

void ReportLayoutStore::writeStyle(ReportLayout& layout, bool keepUUID) {
    // With keepUUID, or with no UUID yet, no existing row is looked up, and a new one is inserted.
    std::optional<Record> existing =
        layout.uuid.isEmpty() || keepUUID ? std::nullopt : store_.get(styleTable(), layout.uuid);
    Record style = existing ? *existing : store_.newRecord(styleTable());
    style.setValue(ownerColumn(), ownerValue());
    style.setValue(kTitle, layout.title);
    style.setValue(kType, layout.reportStyleType);
    style.setValue(kWidth, sanitizedLayoutWidth(layout.width));
    if (!master_) style.setValue(QStringLiteral("masterKestrixReportStyleUUID"), layout.masterUUID);
    if (existing) {
        store_.save(style);
        return;
    }
    // Only a newly inserted master style gets a user count, set to 1.
    if (master_) style.setValue(kUserCount, 1);
    if (keepUUID) style.setUuid(layout.uuid);
    store_.insert(style, !keepUUID);
    // Takes the record's UUID back so that writeFields links the fields to it.
    layout.uuid = style.uuid();
}

void ReportLayoutStore::writeFields(const ReportLayout& layout, bool keepUUIDs) {
    // Each old field row of the style is removed under one shared group UUID before the current
    // fields are inserted as new rows.
    const QString deleteGroup = RecordStore::newUuid();
    for (const Record& old : store_.select(fieldTable(), QStringLiteral("%1=?").arg(styleKey()), {layout.uuid}))
        store_.remove(old, deleteGroup);
    for (const ReportLayoutField& field : layout.fields) {
        if (!ReportFieldKinds::isKnown(layout.family(), field.fieldType)) continue;
        ReportField placed(layout.family(), field.fieldType);
        placed.setFrame(QRectF(field.left, field.top, field.width, ReportField::kDefaultHeight));
        Record record = store_.newRecord(fieldTable());
        record.setValue(styleKey(), layout.uuid);
        if (!master_) record.setValue(QStringLiteral("masterKestrixReportStyleFieldUUID"), field.masterFieldUUID);
        record.setValue(kFieldType, field.fieldType);
        record.setValue(kLeft, placed.frame().left());
        record.setValue(kTop, placed.frame().top());
        record.setValue(kWidth, placed.frame().width());
        record.setValue(kAlignment, int(field.alignment));
        // A field keeps its own UUID only when keepUUIDs is set and the field has one.
        if (keepUUIDs && !field.uuid.isEmpty()) record.setUuid(field.uuid);
        store_.insert(record, !(keepUUIDs && !field.uuid.isEmpty()));
    }
}

}  // namespace kestrix
