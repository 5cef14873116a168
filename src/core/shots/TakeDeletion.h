#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"
#include "shots/CompleteClip.h"

namespace kestrix {

class Production;

// Deleting a row of a setup's take list. What goes depends on the row:
// a further run of a take loses only its clip; the first row of a camera
// and a row whose take another camera recorded are cleared instead; any
// other row takes its whole take with it.
class TakeDeletion {
public:
    enum class Outcome { Cancelled, ExtraRunDeleted, ClipCleared, TakeDeleted };

    explicit TakeDeletion(Production& production) : production_(production) {}

    // The outcome the row leads to (never Cancelled).
    static Outcome outcomeFor(const QList<CompleteClip>& takeList, int row);
    // Carries it out under the delete group; one transaction.
    void apply(Outcome outcome, const QList<CompleteClip>& takeList, int row, const QString& deleteGroupUUID);

    // Empties what a roll and the grid wrote into the clip.
    static void clearClip(Record& clip);
    void deleteTake(const QString& takeUUID, const QString& deleteGroupUUID);

private:
    void deleteWhere(const QString& table, const QString& where, const QVariantList& values,
                     const QString& deleteGroupUUID);

    Production& production_;
};

}  // namespace kestrix
