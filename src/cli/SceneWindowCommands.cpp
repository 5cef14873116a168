/*
 * Implements the scene command family: showing a scene sheet, setting a field, omitting or
 * including, adding notes, numbering dialogue parts, and editing the breakdown's elements,
 * departments and characters. Each command opens the file and builds a CommandSceneWindow, which
 * resolves the episode and --scene and drives a SceneWindowController. Edits go through run, so
 * declined questions and refusals fail the command, and the sheet is then printed from
 * SceneSheetJson. Positional indexes depend on how many command words come first: FILE is position
 * 0 for a plain show, 1 after one word and 2 after two.
 */
#include "SceneWindowCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "EpisodeArgument.h"
#include "QuestionGuard.h"
#include "SceneSheetJson.h"
#include "ShootDayArgument.h"
#include "app/Document.h"
#include "model/Production.h"
#include "script/scene/SceneField.h"
#include "script/notes/DialogueNumberEntryWindowController.h"
#include "script/scene/EditElementViewController.h"
#include "script/scene/SceneBreakdown.h"
#include "script/scene/SceneScriptParts.h"
#include "script/scene/SceneNotes.h"
#include "script/scene/SceneWindowController.h"
#include "shots/ShotQueries.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

namespace {


// The scene number is trimmed and upper-cased for the lookup in the given episode, so "12a" is
// looked up as "12A"; the error quotes the trimmed input.
Record sceneOf(Production& production, const QString& episodeUUID, const CliArguments& arguments) {
    const QString number = arguments.requiredOption(QStringLiteral("scene")).trimmed();
    const std::optional<Record> scene = ShotQueries(production).currentSceneForNumber(episodeUUID, number.toUpper());
    if (!scene) fail(QStringLiteral("There is no scene %1.").arg(number));
    return *scene;
}

// A scene window driven by a command: questions go through the guard, the
// shoot-day picker answers --day (no day when it is not given).
struct CommandSceneWindow {
    // Members initialize in declaration order, so production and guard are constructed before
    // controller receives them. Moving controller above them would hand it objects not yet built.
    CommandSceneWindow(CliContext& context, Document& document, const CliArguments& arguments)
        : production(*document.currentProduction()),
          guard(context.ui()),
          controller({production, guard, context.app().notifications(), picker(production, arguments)},
                     EpisodeArgument::episodeUUID(document, arguments), false) {
        // The episode is resolved again for the scene lookup, and the scene is set here so every
        // command starts with a loaded scene.
        controller.setScene(sceneOf(production, EpisodeArgument::episodeUUID(document, arguments), arguments).uuid());
    }

    // Builds the shoot-day callback that is handed to the controller.
    static ShootDayPicker picker(Production& production, const CliArguments& arguments) {
        const QString title = arguments.option(QStringLiteral("day")).trimmed();
        // Without --day, the picker answers with an engaged optional holding an empty string, not
        // with nullopt.
        if (title.isEmpty()) return [] { return std::optional<QString>(QString()); };
        // With --day, the day is resolved once, here, and the lambda returns that captured UUID on
        // every call.
        const QString uuid = ShootDayArgument::stripBoardDayUUID(production, title);
        return [uuid] { return std::optional<QString>(uuid); };
    }

    // Runs an edit; a declined question or a refusal fails the command with
    // the file as it was.
    void run(const std::function<bool()>& edit) {
        // done stays false when edit throws, so only an edit that returns true can count.
        bool done = false;
        try {
            done = edit();
        } catch (const QuestionDeclined&) {
            fail(QStringLiteral("Nothing changed: give --yes before the command to answer the question yes."));
        }
        // An edit that returned true still fails if the guard recorded a refusal during it.
        if (!done || guard.refused()) throw CommandFailed(QStringLiteral("refused"));
    }

    // Declaration order matters here; see the constructor's initializer list.
    Production& production;
    QuestionGuard guard;
    SceneWindowController controller;
};

void print(const SceneWindowController& controller, Production& production) {
    QTextStream(stdout) << QJsonDocument(SceneSheetJson::sheet(controller, production)).toJson(QJsonDocument::Indented);
}

int showScene(CliContext& context, const CliArguments& arguments) {
    // Showing a scene opens the file for reading only, and FILE is the first positional because no
    // command word precedes it.
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    CommandSceneWindow window(context, *document, arguments);
    print(window.controller, window.production);
    return 0;
}

int setField(CliContext& context, const CliArguments& arguments) {
    const QString name = arguments.requiredOption(QStringLiteral("field"));
    // The field name is checked before the file is opened, so a bad --field is a usage error that
    // lists every valid name.
    const std::optional<SceneField> field = SceneFields::forName(name);
    if (!field)
        throw UsageError(QStringLiteral("--field must be one of %1.").arg(SceneFields::names().join(QStringLiteral(", "))));
    const QString value = arguments.requiredOption(QStringLiteral("value"));
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    CommandSceneWindow window(context, *document, arguments);
    // controlTextDidEndEditing reports whether the edit took; false makes run fail the command.
    window.run([&] { return window.controller.controlTextDidEndEditing(*field, value); });
    print(window.controller, window.production);
    return 0;
}

int omitOrInclude(CliContext& context, const CliArguments& arguments, bool omit) {
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    CommandSceneWindow window(context, *document, arguments);
    // omitIncludeScene takes no direction, so it is called only when the current state differs.
    // Omitting an already omitted scene changes nothing and just prints the sheet.
    if (window.controller.isOmitted() != omit) window.run([&] { return window.controller.omitIncludeScene(); });
    print(window.controller, window.production);
    return 0;
}

int addNote(CliContext& context, const CliArguments& arguments) {
    const std::optional<SceneNoteType> kind = SceneNotes::kindNamed(arguments.requiredOption(QStringLiteral("kind")));
    if (!kind)
        throw UsageError(QStringLiteral("--kind must be one of %1.").arg(SceneNotes::kindNames().join(QStringLiteral(", "))));
    const QString text = arguments.requiredOption(QStringLiteral("text"));
    // Text made only of blanks is rejected before the file is opened.
    if (text.trimmed().isEmpty()) throw UsageError(QStringLiteral("--text must not be empty."));
    auto document = context.openDocument(arguments.positional(2, QStringLiteral("FILE")));
    CommandSceneWindow window(context, *document, arguments);
    window.run([&] {
        // The note is added through a separate SceneNotes on the same production and guard;
        // success means addNote returned a value.
        return SceneNotes(window.production, window.guard, window.controller.sceneUUID()).addNote(*kind, text).has_value();
    });
    // Setting the same scene again makes the controller read the scene afresh after the note was
    // added outside it.
    window.controller.setScene(window.controller.sceneUUID());
    print(window.controller, window.production);
    return 0;
}

Record partOf(CommandSceneWindow& window, const CliArguments& arguments) {
    // The option is compared with the decimal pageOrder of each part, so "3" matches part 3 but
    // "03" does not.
    const QString order = arguments.requiredOption(QStringLiteral("part")).trimmed();
    for (const Record& part : SceneScriptParts(window.production, window.guard, window.controller.sceneUUID()).parts())
        if (QString::number(part.integer(QStringLiteral("pageOrder"))) == order) return part;
    fail(QStringLiteral("Scene %1 has no part %2.").arg(window.controller.fieldText(SceneField::SceneNumber), order));
}

// --part K [--select WORDS]: the words of the part the elements are read from
// (the whole part without --select).
SceneBreakdown::ScriptSelection selectionOf(CommandSceneWindow& window, const CliArguments& arguments) {
    // Without --part the selection is empty, and --select alone is a usage error.
    if (!arguments.has(QStringLiteral("part"))) {
        if (arguments.has(QStringLiteral("select"))) throw UsageError(QStringLiteral("--select needs --part."));
        return {};
    }
    const Record part = partOf(window, arguments);
    const QString text = part.text(QStringLiteral("scriptText"));
    // With --part and no --select, the selection covers the whole part text, from 0 to its length.
    if (!arguments.has(QStringLiteral("select"))) return {part.uuid(), 0, int(text.size())};
    const QString words = arguments.option(QStringLiteral("select")).trimmed();
    // The first occurrence ignoring case is used. For the text "JOHN opens the door" and --select
    // "the door", the selection starts at 11 with length 8, counted in QString units.
    const qsizetype at = text.indexOf(words, 0, Qt::CaseInsensitive);
    if (words.isEmpty() || at < 0)
        fail(QStringLiteral("Part %1 does not read \"%2\".").arg(arguments.option(QStringLiteral("part")).trimmed(), words));
    return {part.uuid(), int(at), int(words.size())};
}

QString characterUUIDOf(Production& production, const CliArguments& arguments) {
    // No --character gives an empty UUID; otherwise it is the first non-deleted character whose
    // name matches ignoring case.
    if (!arguments.has(QStringLiteral("character"))) return {};
    const QString name = arguments.option(QStringLiteral("character")).trimmed();
    for (const Record& character : production.store().select(QStringLiteral("tblCharacter"), QStringLiteral("DeletedFlag = 0")))
        if (character.text(QStringLiteral("characterName")).compare(name, Qt::CaseInsensitive) == 0) return character.uuid();
    throw UsageError(QStringLiteral("There is no character %1.").arg(name));
}

// `scene element edit`: the element of that title in the department.
void editElement(CommandSceneWindow& window, SceneBreakdown& breakdown, const QString& departmentUUID,
                 const CliArguments& arguments) {
    const QString title = arguments.requiredOption(QStringLiteral("title"));
    QString link;
    // The loop does not stop at a match, so when two links' elements share the title, the last one
    // is edited.
    for (const Record& candidate : breakdown.elementLinks(departmentUUID))
        if (const std::optional<Record> element =
                window.production.get(QStringLiteral("tblElement"), candidate.text(QStringLiteral("elementUUID"))))
            if (element->text(QStringLiteral("title")).trimmed().compare(title.trimmed(), Qt::CaseInsensitive) == 0)
                link = candidate.uuid();
    if (link.isEmpty()) fail(QStringLiteral("%1 is not in this scene's breakdown.").arg(title.trimmed()));
    EditElementViewController editing(window.production, window.guard, link);
    // Each option falls back to the element's current value, so only the fields given on the
    // command line change.
    const auto option = [&](const char* name, const QString& current) {
        const QString key = QString::fromLatin1(name);
        return arguments.has(key) ? arguments.option(key) : current;
    };
    // --character none clears the character, any other value sets it, and leaving the option out
    // keeps the current one.
    const QString character = arguments.has(QStringLiteral("character"))
                                  ? (arguments.option(QStringLiteral("character")).trimmed().compare(
                                         QStringLiteral("none"), Qt::CaseInsensitive) == 0
                                         ? QString()
                                         : arguments.option(QStringLiteral("character")))
                                  : editing.characterName();
    window.run([&] {
        return editing.save(option("new-title", editing.title()), option("description", editing.description()),
                            option("notes", editing.notes()), character);
    });
}

QString departmentOf(SceneBreakdown& breakdown, const QString& title) {
    // departmentTitled does the title matching, and an unknown title is a usage error.
    const std::optional<Record> department = breakdown.departmentTitled(title);
    if (!department) throw UsageError(QStringLiteral("There is no department %1.").arg(title.trimmed()));
    return department->uuid();
}

// `scene element|department|character ...`: the breakdown commands.
int breakdownCommand(CliContext& context, const CliArguments& arguments, const QString& what) {
    // Positional 1 is the action and 2 is FILE, since they follow the word naming what is edited.
    const QString action = arguments.positional(1, QStringLiteral("add, edit or delete"));
    auto document = context.openDocument(arguments.positional(2, QStringLiteral("FILE")));
    CommandSceneWindow window(context, *document, arguments);
    SceneBreakdown breakdown(window.production, window.guard, window.controller.sceneUUID());
    if (what == QLatin1String("element") && action == QLatin1String("add")) {
        QStringList departments;
        // --department may list several titles separated by commas. All of them are resolved
        // before anything changes, so one unknown title stops the command with nothing added.
        for (const QString& title : arguments.requiredOption(QStringLiteral("department")).split(QLatin1Char(',')))
            departments << departmentOf(breakdown, title);
        const QString characterUUID = characterUUIDOf(window.production, arguments);
        // --as-one is passed as true when present and as no value at all when absent, never as
        // false.
        const std::optional<bool> asOne =
            arguments.has(QStringLiteral("as-one")) ? std::optional<bool>(true) : std::nullopt;
        const SceneBreakdown::ScriptSelection selection = selectionOf(window, arguments);
        // With words selected and no entry, the words are the entry.
        const QString entry = arguments.has(QStringLiteral("entry")) || selection.isEmpty()
                                  ? arguments.requiredOption(QStringLiteral("entry"))
                                  : breakdown.selectedText(selection).simplified();
        window.run([&] { return breakdown.addElements(entry, departments, characterUUID, asOne, selection); });
    } else if (what == QLatin1String("element") && action == QLatin1String("edit")) {
        editElement(window, breakdown, departmentOf(breakdown, arguments.requiredOption(QStringLiteral("department"))),
                    arguments);
    } else if (what == QLatin1String("element") && action == QLatin1String("delete")) {
        const QString department = departmentOf(breakdown, arguments.requiredOption(QStringLiteral("department")));
        window.run([&] { return breakdown.deleteElement(department, arguments.requiredOption(QStringLiteral("title"))); });
    } else if (what == QLatin1String("department") && action == QLatin1String("delete")) {
        const QString department = departmentOf(breakdown, arguments.requiredOption(QStringLiteral("department")));
        // Removing a department needs --yes up front, checked here before any edit starts and in
        // addition to whatever the guard is asked.
        if (!context.ui().confirmsAll())
            fail(QStringLiteral("Nothing changed: give --yes before the command to remove the department."));
        window.run([&] { return breakdown.removeDepartment(department, arguments.has(QStringLiteral("all-scenes"))); });
    } else if (what == QLatin1String("character") && (action == QLatin1String("add") || action == QLatin1String("delete"))) {
        const QString name = arguments.requiredOption(QStringLiteral("name"));
        // The same --name serves both add and delete; the action word picks which call is made.
        window.run([&] { return action == QLatin1String("add") ? breakdown.addCharacter(name) : breakdown.removeCharacter(name); });
    } else {
        // Unknown combinations such as department add are reported only after the file is opened
        // and the scene found.
        throw UsageError(QStringLiteral("Unknown scene %1 command '%2'.").arg(what, action));
    }
    print(window.controller, window.production);
    return 0;
}

// `scene part number FILE --scene N --part K --value V`: a dialogue number typed by hand.
int part(CliContext& context, const CliArguments& arguments) {
    // number is the only part action accepted.
    const QString action = arguments.positional(1, QStringLiteral("part command (number)"));
    if (action != QLatin1String("number")) throw UsageError(QStringLiteral("Unknown scene part command '%1'.").arg(action));
    const QString value = arguments.requiredOption(QStringLiteral("value"));
    auto document = context.openDocument(arguments.positional(2, QStringLiteral("FILE")));
    CommandSceneWindow window(context, *document, arguments);
    const Record scriptPart = partOf(window, arguments);
    // When ok rejects the value, the empty-number message is reported; this edit does not pass
    // through run or the guard.
    DialogueNumberEntryWindowController entry(window.production, scriptPart.uuid());
    if (!entry.ok(value)) fail(QStringLiteral("The dialogue number must not be empty."));
    print(window.controller, window.production);
    return 0;
}

int note(CliContext& context, const CliArguments& arguments) {
    const QString action = arguments.positional(1, QStringLiteral("note command (add)"));
    if (action == QLatin1String("add")) return addNote(context, arguments);
    throw UsageError(QStringLiteral("Unknown scene note command '%1'.").arg(action));
}

}  // namespace

int scene(CliContext& context, const CliArguments& arguments) {
    // The first positional is either a command word or FILE. Any other value is taken as FILE and
    // shown, so a file named like a command word is read as that command.
    const QString first = arguments.positional(0, QStringLiteral("FILE or scene command"));
    if (first == QLatin1String("set")) return setField(context, arguments);
    if (first == QLatin1String("omit")) return omitOrInclude(context, arguments, true);
    if (first == QLatin1String("include")) return omitOrInclude(context, arguments, false);
    if (first == QLatin1String("note")) return note(context, arguments);
    if (first == QLatin1String("part")) return part(context, arguments);
    if (first == QLatin1String("element") || first == QLatin1String("department") || first == QLatin1String("character"))
        return breakdownCommand(context, arguments, first);
    return showScene(context, arguments);
}

}  // namespace kestrix::cli
