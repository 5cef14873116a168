/*
 * Applies the notes entered after a take to that take's clips. Changes for the whole take write
 * one column to every clip inside one transaction; changes for one row write only that camera's
 * clip. Each change is saved to the production at once and also kept on the in-memory clip, so
 * rows() shows what was stored. done() hands control back through the completion callback.
 */
#include "shots/AfterTakeNotes.h"

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "shots/ShotKinds.h"

namespace kestrix {

AfterTakeNotes::AfterTakeNotes(Production& production, QList<Row> rows, QString takeNotes, bool isForWildTrack,
                               Completion completion)
    : production_(production),
      rows_(std::move(rows)),
      takeNotes_(std::move(takeNotes)),
      isForWildTrack_(isForWildTrack),
      completion_(std::move(completion)) {}

// Returns the first clip's status when every clip matches it: "Circle", "Circle" gives "Circle",
// while "Circle", "Hold" gives "". No rows also gives "".
QString AfterTakeNotes::status() const {
    QString shared;
    for (const Row& row : rows_) {
        const QString status = row.clip.text(QStringLiteral("clipStatus"));
        if (&row != &rows_.first() && status != shared) return {};
        shared = status;
    }
    return shared;
}

bool AfterTakeNotes::allMOS() const {
    for (const Row& row : rows_)
        if (row.clip.integer(QStringLiteral("mOSFlag")) == 0) return false;
    // A take with no clips counts as not MOS.
    return !rows_.isEmpty();
}

QList<Record> AfterTakeNotes::selectTypes() const {
    return production_.store().select(QStringLiteral("tblSelectType"), QStringLiteral("DeletedFlag = 0"), {},
                                      QStringLiteral("sortOrder, title"));
}

void AfterTakeNotes::setStatus(const QString& status) {
    // Statuses not listed in shotkinds::clipStatuses are ignored, and nothing is written.
    if (shotkinds::clipStatuses().contains(status)) setForAll(QStringLiteral("clipStatus"), status);
}

void AfterTakeNotes::allComplete() { setForAll(QStringLiteral("takeComplete"), 1); }

void AfterTakeNotes::setMOS(bool mos) { setForAll(QStringLiteral("mOSFlag"), mos ? 1 : 0); }

void AfterTakeNotes::copyTakeNotes() { setComments(takeNotes_); }

void AfterTakeNotes::setComments(const QString& text) {
    // Only the whole-take comment is kept in comments_; setRowComments does not change it.
    comments_ = text;
    setForAll(QStringLiteral("selectComments"), text);
}

void AfterTakeNotes::setRowStatus(int row, const QString& status) {
    if (shotkinds::clipStatuses().contains(status)) setForRow(row, QStringLiteral("clipStatus"), status);
}

void AfterTakeNotes::setRowTakeComplete(int row, bool complete) {
    setForRow(row, QStringLiteral("takeComplete"), complete ? 1 : 0);
}

void AfterTakeNotes::setRowMOS(int row, bool mos) { setForRow(row, QStringLiteral("mOSFlag"), mos ? 1 : 0); }

void AfterTakeNotes::setRowTailSticks(int row, bool tailSticks) {
    setForRow(row, QStringLiteral("tailSlate"), tailSticks ? 1 : 0);
}

void AfterTakeNotes::setRowComments(int row, const QString& text) {
    setForRow(row, QStringLiteral("selectComments"), text);
}

void AfterTakeNotes::setRowSelectType(int row, const QString& selectTypeUUID) {
    setForRow(row, QStringLiteral("selectTypeUUID"), selectTypeUUID);
}

void AfterTakeNotes::done() {
    // Moves the callback out and clears it before calling, so a second done() does nothing.
    Completion completion = std::move(completion_);
    completion_ = nullptr;
    if (completion) completion();
}

void AfterTakeNotes::setForAll(const QString& column, const QVariant& value) {
    Transaction transaction(production_.database());
    for (Row& row : rows_) {
        row.clip.setValue(column, value);
        production_.save(row.clip);
    }
    transaction.commit();
}

void AfterTakeNotes::setForRow(int row, const QString& column, const QVariant& value) {
    // Rows outside the list are ignored, and a single clip is saved without a transaction.
    if (row < 0 || row >= rows_.size()) return;
    Record& clip = rows_[row].clip;
    clip.setValue(column, value);
    production_.save(clip);
}

}  // namespace kestrix
