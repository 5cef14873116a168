/*
 * Maps each note kind to its name, its undo title, its tables and its text and key columns. Both
 * arrays are indexed by the enum's value, so slot 0 is never used for a kind. Action's title slot
 * stays empty because deleteTitle returns its own title. The three dialogue kinds share one table
 * and one take table, and only Action has separate ones.
 */
#include "script/notes/DialogueNoteKind.h"

namespace kestrix {

namespace {
const char* const kNames[] = {"", "inserted", "alternate", "omitted", "action"};
const char* const kTitles[] = {"", "Inserted", "Alternate", "Omitted", ""};
}  // namespace

QString DialogueNoteKinds::name(DialogueNoteKind kind) {
    return QString::fromLatin1(kNames[int(kind)]);
}

std::optional<DialogueNoteKind> DialogueNoteKinds::forName(const QString& name) {
    // Matching ignores case and surrounding blanks, so " Omitted " gives Omitted. The loop starts
    // at 1, so no name matches slot 0, and an unknown name gives nullopt.
    for (int kind = 1; kind <= 4; ++kind)
        if (name.trimmed().compare(QLatin1String(kNames[kind]), Qt::CaseInsensitive) == 0) return DialogueNoteKind(kind);
    return std::nullopt;
}

QString DialogueNoteKinds::deleteTitle(DialogueNoteKind kind) {
    if (kind == DialogueNoteKind::Action) return QStringLiteral("Delete Action Note");
    return QStringLiteral("Delete %1 Dialogue Note").arg(QLatin1String(kTitles[int(kind)]));
}

// Inserted, Alternate and Omitted rows are told apart only by dialogChangeType within the shared
// table.
QString DialogueNoteKinds::table(DialogueNoteKind kind) {
    return kind == DialogueNoteKind::Action ? QStringLiteral("tblActionNote") : QStringLiteral("tblDialogChange");
}

QString DialogueNoteKinds::takeTable(DialogueNoteKind kind) {
    return kind == DialogueNoteKind::Action ? QStringLiteral("tblActionNoteTake") : QStringLiteral("tblDialogChangeTake");
}

QString DialogueNoteKinds::takeKey(DialogueNoteKind kind) {
    return kind == DialogueNoteKind::Action ? QStringLiteral("actionNoteUUID") : QStringLiteral("dialogChangeUUID");
}

QString DialogueNoteKinds::textColumn(DialogueNoteKind kind) {
    return kind == DialogueNoteKind::Action ? QStringLiteral("noteText") : QStringLiteral("changeText");
}

}  // namespace kestrix
