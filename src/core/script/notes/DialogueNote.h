#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"
#include "script/notes/DialogueNoteKind.h"

namespace kestrix {

// One note on the script with the records of the takes it applies to: what
// the note windows edit and what undo puts back.
struct DialogueNote {
    DialogueNote(DialogueNoteKind kind, Record record) : kind(kind), record(std::move(record)) {}

    DialogueNoteKind kind;
    Record record;
    QList<Record> takes;

    QString uuid() const { return record.uuid(); }
    QString text() const { return record.text(DialogueNoteKinds::textColumn(kind)); }
    bool included() const { return record.integer(QStringLiteral("includeOnLinedScriptFlag")) == 1; }
    QStringList takeUUIDs() const {
        QStringList uuids;
        for (const Record& take : takes) uuids << take.text(QStringLiteral("takeUUID"));
        return uuids;
    }
};

}  // namespace kestrix
