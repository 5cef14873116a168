#pragma once

#include <QList>

#include "reports/engine/BaseReport.h"
#include "reports/engine/ReportTable.h"

namespace kestrix {

class Record;

// The production-wide editor report of one episode: scene notes, scenes
// added and cut, wild tracks, scenes owed and the wish list.
class EditorReport : public BaseReport {
public:
    EditorReport(Production& production, const QString& episodeUUID, const ReportPageSetup& setup,
                 const QDateTime& printedAt);

    const QList<ReportTable>& tables() const { return tables_; }

protected:
    void paginate() override;

private:
    ReportTable sceneNotes() const;
    ReportTable changedScenes(int changeType) const;
    ReportTable wildTracks() const;
    ReportTable scenesOwed() const;
    ReportTable wishList() const;
    QList<Record> currentScenes() const;
    QString dayTitle(const QString& stripBoardDayUUID) const;
    QStringList publicNotes(const QString& sceneUUID, int noteType) const;

    QString episodeUUID_;
    QList<ReportTable> tables_;
};

}  // namespace kestrix
