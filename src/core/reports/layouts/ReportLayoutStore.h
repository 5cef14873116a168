#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "reports/layouts/ReportLayout.h"

namespace kestrix {

class MasterData;
class Production;
class RecordStore;
class Record;

// Reads and writes report layouts and their fields, either a production's or
// the master copies of one account. Layouts read from a file are sanitised:
// fields of an unknown type are skipped, sizes and positions clamped.
class ReportLayoutStore {
public:
    explicit ReportLayoutStore(Production& production);
    ReportLayoutStore(MasterData& master, const QString& vizirivuDavuroUserUUID);

    bool isMaster() const { return master_; }

    // All layouts, or those of one family, by title.
    QList<ReportLayout> layouts() const;
    QList<ReportLayout> layouts(ReportFamily family) const;
    std::optional<ReportLayout> layout(const QString& uuid) const;
    // The layout listed at `number` (1-based) in layouts(), as report-styles
    // numbers them.
    std::optional<ReportLayout> layoutNumbered(int number) const;
    std::optional<ReportLayout> findByTitleAndType(const QString& title, int reportStyleType) const;

    // Writes the layout and rewrites its fields, in one transaction. A new
    // layout gets its UUID; every field gets a new one.
    void save(ReportLayout& layout);
    // Inserts a layout keeping the given layout and field UUIDs (a copy made
    // from the master data keeps the master's).
    void insertKeepingUUIDs(const ReportLayout& layout);

private:
    QString styleTable() const;
    QString fieldTable() const;
    QString styleKey() const;
    QString ownerColumn() const;
    QString ownerValue() const;
    ReportLayout layoutFromRecord(const Record& style) const;
    QList<ReportLayoutField> fieldsOf(const QString& styleUUID, ReportFamily family) const;
    void writeStyle(ReportLayout& layout, bool keepUUID);
    void writeFields(const ReportLayout& layout, bool keepUUIDs);

    RecordStore& store_;
    bool master_;
    QString owner_;
};

}  // namespace kestrix
