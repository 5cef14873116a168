#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class Production;
class UserInterface;

// Typing a new slate for a setup, from the shot window's slate field or a
// grid's setup cell: an empty slate or one another setup of the day uses is
// refused, the change is confirmed, and a slate used on an earlier day
// continues that slate's take numbers when the user wants; otherwise the
// setup's takes start again at 1, keeping their gaps.
class SlateChange {
public:
    // Stores one value of one record (the caller may remember it for undo).
    using Write = std::function<void(Record& record, const QString& field, const QVariant& value)>;

    SlateChange(Production& production, UserInterface& ui, Record shot);

    static QString normalised(const QString& typed) { return typed.trimmed().toUpper(); }
    QString currentSlate() const;

    // Checks the typed slate and asks the user; the number the setup's first
    // take gets, or nullopt when refused or declined (the message was shown).
    // The slate the setup already has is not a change: nullopt, nothing shown.
    std::optional<int> confirm(const QString& slate);
    // Renumbers the takes and stores the slate on the setup and its slate
    // record, every value through `write`. The caller holds the transaction.
    void store(const QString& slate, int firstTakeNumber, const Write& write);

    // Writes straight to the production.
    Write directWrite() const;

private:
    void inform(const QString& message);

    Production& production_;
    UserInterface& ui_;
    Record shot_;
};

}  // namespace kestrix
