/*
 * Lists and adds dialogue and action notes for one scene. Without "add", the first positional is
 * FILE, opened read-only, and every note of each of the scene's script parts is printed as JSON.
 * "dialogue add" resolves the scene by number in the last selected episode, the setup by day and
 * slate, the part by page order and the selection by --select. It adds the note through
 * DialogueNotesController and then prints the scene's notes again.
 */
#include "DialogueCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "ShootDayArgument.h"
#include "app/Document.h"
#include "model/Production.h"
#include "script/notes/DialogueNotesController.h"
#include "script/scene/SceneScriptParts.h"
#include "shots/ShotKinds.h"
#include "shots/ShotQueries.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

namespace {

// The number is trimmed and uppercased for the lookup, while the error shows it as typed.
Record sceneOf(Document& document, const CliArguments& arguments) {
    Production& production = *document.currentProduction();
    const QString number = arguments.requiredOption(QStringLiteral("scene")).trimmed();
    const std::optional<Record> scene =
        ShotQueries(production).currentSceneForNumber(document.lastSelectedEpisodeUUID(), number.toUpper());
    if (!scene) fail(QStringLiteral("There is no scene %1.").arg(number));
    return *scene;
}

// An empty UUID or a missing record both give "".
QString titleOf(Production& production, const QString& table, const QString& uuid, const QString& column) {
    const std::optional<Record> record = uuid.isEmpty() ? std::nullopt : production.get(table, uuid);
    return record ? record->text(column) : QString();
}

// Take numbers are listed only for take records that still exist. slate and day are empty when the
// note's shot record is missing, and part is the part's pageOrder.
QJsonObject noteJson(Production& production, const DialogueNote& note, int part) {
    const Record& r = note.record;
    const QString shotUUID = r.text(QStringLiteral("shotUUID"));
    const std::optional<Record> shot = production.get(QStringLiteral("tblShot"), shotUUID);
    QJsonArray takes;
    for (const QString& takeUUID : note.takeUUIDs())
        if (const std::optional<Record> take = production.get(QStringLiteral("tblTake"), takeUUID))
            takes.append(int(take->integer(QStringLiteral("takeNumber"))));
    return QJsonObject{
        {QStringLiteral("kind"), DialogueNoteKinds::name(note.kind)},
        {QStringLiteral("part"), part},
        {QStringLiteral("text"), note.text()},
        {QStringLiteral("selectedText"), r.text(QStringLiteral("selectedText"))},
        {QStringLiteral("rangeLocation"), int(r.integer(QStringLiteral("rangeLocation")))},
        {QStringLiteral("rangeLength"), int(r.integer(QStringLiteral("rangeLength")))},
        {QStringLiteral("onLinedScript"), note.included()},
        {QStringLiteral("slate"), shot ? shot->text(QStringLiteral("slates")) : QString()},
        {QStringLiteral("day"), shot ? titleOf(production, QStringLiteral("tblStripBoardDay"),
                                               shot->text(QStringLiteral("stripBoardDayUUID")), QStringLiteral("title"))
                                     : QString()},
        {QStringLiteral("takes"), takes},
    };
}

// Notes are grouped by part, in the order parts() returns the parts.
void printNotes(CliContext& context, Production& production, const QString& sceneUUID) {
    DialogueNotesController notes(production, context.ui());
    QJsonArray list;
    for (const Record& part : SceneScriptParts(production, context.ui(), sceneUUID).parts())
        for (const DialogueNote& note : notes.notesOfScriptPart(part.uuid()))
            list.append(noteJson(production, note, int(part.integer(QStringLiteral("pageOrder")))));
    QTextStream(stdout) << QJsonDocument(list).toJson(QJsonDocument::Indented);
}

// Regular setups are searched before wild tracks, and the first slate matching without regard to
// letter case wins.
Record shotOf(Production& production, const CliArguments& arguments) {
    const QString dayUUID =
        ShootDayArgument::stripBoardDayUUID(production, arguments.requiredOption(QStringLiteral("day")).trimmed());
    const QString slate = arguments.requiredOption(QStringLiteral("slate")).trimmed();
    for (const QString& type : {shotkinds::kRegular, shotkinds::kWildTrack})
        for (const Record& shot : ShotQueries(production).shotsOfDay(dayUUID, type))
            if (shot.text(QStringLiteral("slates")).compare(slate, Qt::CaseInsensitive) == 0) return shot;
    fail(QStringLiteral("There is no slate %1 on that day.").arg(slate));
}

// The takes of --takes: "all" (the default) or take numbers "1,3".
QStringList takesOf(DialogueNotesController& notes, Production& production, const QString& shotUUID,
                    const QString& wanted) {
    // "all" or an empty value gives every take of the setup. Otherwise each number is compared as
    // text with the take number, so "01" does not match take 1, and an unknown number is a usage
    // error.
    QStringList uuids;
    const auto takes = notes.takesOfShot(shotUUID);
    if (wanted.trimmed().isEmpty() || wanted.trimmed() == QLatin1String("all")) {
        for (const auto& take : takes) uuids << take.first;
        return uuids;
    }
    for (const QString& number : wanted.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString found;
        for (const auto& take : takes)
            if (QString::number(production.get(QStringLiteral("tblTake"), take.first)->integer(
                    QStringLiteral("takeNumber"))) == number.trimmed())
                found = take.first;
        if (found.isEmpty()) throw UsageError(QStringLiteral("There is no take %1 of this setup.").arg(number.trimmed()));
        uuids << found;
    }
    return uuids;
}

// --kind is checked first, and every kind except omitted needs non-blank --text.
int add(CliContext& context, const CliArguments& arguments) {
    const std::optional<DialogueNoteKind> kind = DialogueNoteKinds::forName(arguments.requiredOption(QStringLiteral("kind")));
    if (!kind) throw UsageError(QStringLiteral("--kind must be inserted, alternate, omitted or action."));
    const QString text = arguments.option(QStringLiteral("text"));
    if (*kind != DialogueNoteKind::Omitted && text.trimmed().isEmpty())
        throw UsageError(QStringLiteral("--text must not be empty."));
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    const Record scene = sceneOf(*document, arguments);
    const Record shot = shotOf(production, arguments);
    const QString order = arguments.requiredOption(QStringLiteral("part")).trimmed();
    std::optional<Record> part;
    // The part is chosen by comparing --part with pageOrder as text; if two parts share the value,
    // the later one wins.
    for (const Record& candidate : SceneScriptParts(production, context.ui(), scene.uuid()).parts())
        if (QString::number(candidate.integer(QStringLiteral("pageOrder"))) == order) part = candidate;
    if (!part) fail(QStringLiteral("Scene %1 has no part %2.").arg(scene.text(QStringLiteral("sceneNumber")), order));
    const QString partText = part->text(QStringLiteral("scriptText"));
    // By default the whole part is selected: a 40-character part gives location 0, length 40. With
    // --select the first case-insensitive occurrence is used, so "hello" found at index 12 gives
    // location 12, length 5.
    NoteSelection selection{part->uuid(), 0, int(partText.size())};
    if (arguments.has(QStringLiteral("select"))) {
        const QString words = arguments.option(QStringLiteral("select")).trimmed();
        const qsizetype at = partText.indexOf(words, 0, Qt::CaseInsensitive);
        if (words.isEmpty() || at < 0) fail(QStringLiteral("Part %1 does not read \"%2\".").arg(order, words));
        selection.location = int(at);
        selection.length = int(words.size());
    }
    DialogueNotesController notes(production, context.ui());
    const QStringList takes = takesOf(notes, production, shot.uuid(), arguments.option(QStringLiteral("takes")));
    // The last argument is true unless --hidden was given.
    if (!notes.addNote(*kind, shot.uuid(), selection, text, takes, !arguments.has(QStringLiteral("hidden"))))
        fail(QStringLiteral("The note could not be added."));
    printNotes(context, production, scene.uuid());
    return 0;
}

}  // namespace

// The word "add" routes to add, where FILE is the second positional. Any other first word is taken
// as FILE, so a file named add must be written with a path such as ./add.
int dialogue(CliContext& context, const CliArguments& arguments) {
    const QString first = arguments.positional(0, QStringLiteral("FILE or dialogue command"));
    if (first == QLatin1String("add")) return add(context, arguments);
    auto document = context.openDocument(first, Document::Access::Read);
    printNotes(context, *document->currentProduction(), sceneOf(*document, arguments).uuid());
    return 0;
}

}  // namespace kestrix::cli
