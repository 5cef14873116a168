/*
 * Implements the revisions and revision commands. Each opens a production file, picks an episode,
 * reads or changes that episode's script revisions through ScriptRevisionsWindowController, and
 * prints the revision list as indented JSON. Listing opens the file with read access. The edit
 * subcommands open it for writing. For set and delete, the controller's questions go through a
 * QuestionGuard, so run can turn a declined question or a refusal into a failed command. Every
 * subcommand that returns 0 ends in printRevisions, so the output shows the controller's state
 * after the edit.
 */
#include "RevisionCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "QuestionGuard.h"
#include "app/Document.h"
#include "model/Production.h"
#include "script/revisions/ScriptRevisions.h"
#include "script/revisions/ScriptRevisionsWindowController.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

namespace {

// Without --episode, the document's last selected episode is used. Otherwise it is the first
// episode whose episodeNumber equals the trimmed option ignoring case, so "2a" matches an episode
// numbered "2A".
QString episodeOf(Document& document, const CliArguments& arguments) {
    const QString number = arguments.option(QStringLiteral("episode")).trimmed();
    if (number.isEmpty()) return document.lastSelectedEpisodeUUID();
    for (const Record& episode : document.episodes())
        if (episode.text(QStringLiteral("episodeNumber")).compare(number, Qt::CaseInsensitive) == 0)
            return episode.uuid();
    fail(QStringLiteral("There is no episode %1.").arg(number));
}

// Writes layout, paper size and lines per page next to one object per revision, in the order
// controller.revisions() yields them; importOrder is narrowed to int for JSON.
void printRevisions(const ScriptRevisionsWindowController& controller) {
    QJsonArray list;
    for (const Record& revision : controller.revisions())
        list.append(QJsonObject{{QStringLiteral("title"), revision.text(QStringLiteral("title"))},
                                {QStringLiteral("revisionDate"), revision.text(QStringLiteral("revisionDate"))},
                                {QStringLiteral("importDate"), revision.text(QStringLiteral("importDate"))},
                                {QStringLiteral("importOrder"), int(revision.integer(QStringLiteral("importOrder")))}});
    const QJsonObject json{{QStringLiteral("layout"), controller.layout()},
                           {QStringLiteral("paperSize"), controller.paperSize()},
                           {QStringLiteral("linesPerPage"), controller.linesPerPage()},
                           {QStringLiteral("revisions"), list}};
    QTextStream(stdout) << QJsonDocument(json).toJson(QJsonDocument::Indented);
}

// Only the requested title is trimmed before the case-insensitive comparison, and the first match
// wins; the error message quotes the title as typed.
QString revisionNamed(const ScriptRevisionsWindowController& controller, const QString& title) {
    for (const Record& revision : controller.revisions())
        if (revision.text(QStringLiteral("title")).compare(title.trimmed(), Qt::CaseInsensitive) == 0)
            return revision.uuid();
    fail(QStringLiteral("There is no revision %1.").arg(title));
}

// Runs an edit through the guard; a declined question or a refusal fails the
// command with the file as it was.
void run(QuestionGuard& guard, const std::function<bool()>& edit) {
    // done stays false when edit throws, so only an edit that returns true can count as done.
    bool done = false;
    try {
        done = edit();
    } catch (const QuestionDeclined&) {
        fail(QStringLiteral("Nothing changed: give --yes before the command to answer the question yes."));
    }
    // Checking guard.refused() as well means an edit that returned true but met a refusal along
    // the way still fails the command.
    if (!done || guard.refused()) throw CommandFailed(QStringLiteral("refused"));
}

int add(CliContext& context, const CliArguments& arguments) {
    // Positional 0 is the subcommand word, so FILE is positional 1 here and in the other edit
    // subcommands.
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    const QString episode = episodeOf(*document, arguments);
    ScriptRevisions revisions(production, episode);
    // A new revision is allowed only once the latest one has had a script imported into it.
    if (!revisions.canAddRevision())
        fail(QStringLiteral("The last revision has not been imported into: import a script into it first."));
    revisions.addRevision(arguments.option(QStringLiteral("title")));
    // A fresh controller is built after the add so the printed list includes the new revision; it
    // gets the plain ui rather than a guard.
    printRevisions(ScriptRevisionsWindowController(production, context.ui(), episode));
    return 0;
}

int set(CliContext& context, const CliArguments& arguments) {
    // Field and value are checked before the file is opened, so a usage error leaves the file
    // untouched.
    const QString field = arguments.requiredOption(QStringLiteral("field"));
    if (field != QLatin1String("title") && field != QLatin1String("revisionDate"))
        throw UsageError(QStringLiteral("--field must be title or revisionDate."));
    const QString value = arguments.requiredOption(QStringLiteral("value"));
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    QuestionGuard guard(context.ui());
    ScriptRevisionsWindowController controller(*document->currentProduction(), guard, episodeOf(*document, arguments));
    const QString uuid = revisionNamed(controller, arguments.requiredOption(QStringLiteral("revision")));
    // An unchanged value with no refusal counts as done: changed false and refused false gives
    // true, so setting a title to its current text succeeds. Changed false with refused true gives
    // false, and run fails the command.
    run(guard, [&] {
        const bool changed = field == QLatin1String("title") ? controller.setTitle(uuid, value)
                                                             : controller.setRevisionDate(uuid, value);
        return changed || !guard.refused();
    });
    printRevisions(controller);
    return 0;
}

int remove(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    QuestionGuard guard(context.ui());
    ScriptRevisionsWindowController controller(*document->currentProduction(), guard, episodeOf(*document, arguments));
    const QString uuid = revisionNamed(controller, arguments.requiredOption(QStringLiteral("revision")));
    run(guard, [&] { return controller.deleteRevision(uuid); });
    printRevisions(controller);
    return 0;
}

int layout(CliContext& context, const CliArguments& arguments) {
    // Trimming and upper-casing lets "very tight" match the "VERY TIGHT" entry in kLayouts.
    const QString layout = arguments.requiredOption(QStringLiteral("layout")).trimmed().toUpper();
    if (!ScriptRevisionsWindowController::kLayouts.contains(layout))
        throw UsageError(QStringLiteral("--layout must be NORMAL, TIGHT or \"VERY TIGHT\"."));
    // --paper is optional; when it is empty, both the check and setPaperSize are skipped, so the
    // paper size stays as it was.
    const QString paper = arguments.option(QStringLiteral("paper")).trimmed().toUpper();
    if (!paper.isEmpty() && !ScriptRevisionsWindowController::kPaperSizes.contains(paper))
        throw UsageError(QStringLiteral("--paper must be LETTER or A4."));
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    ScriptRevisionsWindowController controller(*document->currentProduction(), context.ui(),
                                               episodeOf(*document, arguments));
    controller.setLayout(layout);
    if (!paper.isEmpty()) controller.setPaperSize(paper);
    printRevisions(controller);
    return 0;
}

}  // namespace

int revisions(CliContext& context, const CliArguments& arguments) {
    // Listing needs only read access, and FILE is the first positional because no subcommand word
    // comes before it.
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    printRevisions(
        ScriptRevisionsWindowController(*document->currentProduction(), context.ui(), episodeOf(*document, arguments)));
    return 0;
}

int revision(CliContext& context, const CliArguments& arguments) {
    // Dispatch is on the exact lower-case word, and "delete" maps to remove.
    const QString subcommand = arguments.positional(0, QStringLiteral("revision command (add, set, delete, layout)"));
    if (subcommand == QLatin1String("add")) return add(context, arguments);
    if (subcommand == QLatin1String("set")) return set(context, arguments);
    if (subcommand == QLatin1String("delete")) return remove(context, arguments);
    if (subcommand == QLatin1String("layout")) return layout(context, arguments);
    throw UsageError(QStringLiteral("Unknown revision command '%1'.").arg(subcommand));
}

}  // namespace kestrix::cli
