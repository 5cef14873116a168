/*
 * A BaseReport whose pages hold one ListTable flowed by a RowPaginator across the printable width.
 * paginate places whatever the table holds at that point, and withEpisode adds the episode number
 * only when the production has two or more episodes.
 */
#include "reports/lists/ListTableReport.h"

#include "model/Production.h"
#include "reports/engine/RowPaginator.h"

namespace kestrix {

ListTableReport::ListTableReport(Production& production, QList<ListTable::Column> columns, const ReportPageSetup& setup,
                                 const QDateTime& printedAt)
    : BaseReport(&production, setup, 0, printedAt), table_(std::move(columns)), episodic_(production.episodes().size() >= 2) {}

void ListTableReport::paginate() {
    RowPaginator paginator(*this, leftMargin(), printableWidth());
    table_.place(paginator, mutableCanvas(), leftMargin(), printableWidth());
    setPageCount(paginator.pageCount());
}

QString ListTableReport::withEpisode(const QString& episodeNumber, const QString& text) const {
    return episodic_ && !episodeNumber.isEmpty() ? QStringLiteral("%1 - %2").arg(episodeNumber, text) : text;
}

}  // namespace kestrix
