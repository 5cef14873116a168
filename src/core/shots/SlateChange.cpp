/*
 * Checks and applies a new slate typed for one setup. confirm runs the refusals and yes/no
 * questions and yields the setup's first take number; the caller passes that number to store
 * inside its own transaction, and store sends every value through the given Write.
 */
#include "shots/SlateChange.h"

#include "model/Production.h"
#include "shots/ShotQueries.h"
#include "shots/ShotRecordFactory.h"
#include "shots/SlateRegistry.h"
#include "ui/Messages.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kSlates = QStringLiteral("slates");

}  // namespace

SlateChange::SlateChange(Production& production, UserInterface& ui, Record shot)
    : production_(production), ui_(ui), shot_(std::move(shot)) {}

QString SlateChange::currentSlate() const { return shot_.text(kSlates); }

void SlateChange::inform(const QString& message) { ui_.alert(Messages::text("SLATE"), message, {QStringLiteral("OK")}); }

std::optional<int> SlateChange::confirm(const QString& slate) {
    const QString old = currentSlate();
    // An unchanged slate returns before the empty check, so retyping it shows nothing.
    if (slate == old) return std::nullopt;
    if (slate.isEmpty()) {
        inform(Messages::text("MESSAGE137"));
        return std::nullopt;
    }
    const SlateRegistry slates(production_, shot_.text(QStringLiteral("episodeUUID")));
    const QString shotUUID = shot_.uuid();
    // A slate the day already uses is refused before anything is asked.
    if (slates.slateExistsOnDay(slate, shotUUID, shot_.text(QStringLiteral("stripBoardDayUUID")))) {
        inform(Messages::text("MESSAGE138").arg(slate));
        return std::nullopt;
    }
    const auto yes = [&](const QString& message) {
        // The buttons are NO then YES, and only a return of 2 counts as consent.
        return ui_.alert(Messages::text("SLATE"), message, {QStringLiteral("NO"), QStringLiteral("YES")}) == 2;
    };
    if (!old.isEmpty() && !yes(Messages::text("MESSAGE137A").arg(old, slate))) return std::nullopt;
    // A slate no other setup uses restarts numbering at 1.
    if (!slates.slateExistsElsewhere(slate, shotUUID)) return 1;
    if (!yes(Messages::text("SHOTUSEDONPREVDAY").arg(slate))) return std::nullopt;
    // Declining here drops the whole change; accepting continues after that slate's highest take,
    // so a maximum of 7 gives 8.
    return slates.maxTakeNumberForSlate(slate, shotUUID) + 1;
}

void SlateChange::store(const QString& slate, int firstTakeNumber, const Write& write) {
    const QString shotUUID = shot_.uuid();
    QList<Record> takes = ShotQueries(production_).takes(shotUUID);
    // One offset, measured from the first take the query returns, keeps the gaps: takes 3, 5, 6
    // with first number 1 give -2 and become 1, 3, 4.
    const qint64 offset = takes.isEmpty() ? 0 : firstTakeNumber - takes.first().integer(QStringLiteral("takeNumber"));
    if (offset != 0)
        for (Record& take : takes)
            write(take, QStringLiteral("takeNumber"), take.integer(QStringLiteral("takeNumber")) + offset);
    write(shot_, kSlates, slate);
    const QList<Record> records =
        production_.store().select(QStringLiteral("tblSlate"), QStringLiteral("shotUUID = ?"), {shotUUID});
    // A setup without a slate record gets one inserted, then still written through write.
    Record slateRecord = records.isEmpty() ? ShotRecordFactory(production_).insertSlate(shotUUID, slate) : records.first();
    write(slateRecord, QStringLiteral("slate"), slate);
}

SlateChange::Write SlateChange::directWrite() const {
    Production& production = production_;
    // The lambda holds a reference to the production, so this Write must not outlive it; each call
    // saves at once.
    return [&production](Record& record, const QString& field, const QVariant& value) {
        record.setValue(field, value);
        production.save(record);
    };
}

}  // namespace kestrix
