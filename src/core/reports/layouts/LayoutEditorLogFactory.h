#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

namespace kestrix {

class BaseReport;
class Production;

// Makes the day's layout-driven editor's log (or its red form), not yet
// built. Null when the day or the clip-row layout does not exist.
class LayoutEditorLogFactory {
public:
    static std::unique_ptr<BaseReport> make(Production& production, const QString& stripBoardDayUUID,
                                            const QString& kestrixReportStyleUUID, bool redForm, int version,
                                            int sortOrder, const QDateTime& printedAt);
};

}  // namespace kestrix
