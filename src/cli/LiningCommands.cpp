/*
 * Command-line commands that read and change camera lining for shots: listing lines, listing
 * coverage, applying a line command, and adding a shot or a take. Helpers resolve the --day,
 * --slate, --take, --scene and --camera options to records or view objects, and stop with `fail`
 * or UsageError when a name does not match. Reading commands load a ShotScriptViewController with
 * a ShotLiningContext and turn its strips and coverage into indented JSON on stdout. Writing
 * commands route the user interface through a QuestionGuard, so confirmation questions can be
 * declined or refused without changing anything.
 */
#include "LiningCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "EpisodeArgument.h"
#include "QuestionGuard.h"
#include "ShootDayArgument.h"
#include "app/Document.h"
#include "mail/MailHandoff.h"
#include "model/Production.h"
#include "script/import/ScriptQueries.h"
#include "script/lining/CameraLineTypes.h"
#include "script/lining/ShotLiningContextQuery.h"
#include "script/lining/ShotScriptViewController.h"
#include "script/lining/SpotLetter.h"
#include "shots/ShotKinds.h"
#include "shots/ShotQueries.h"
#include "shots/ShotWindowController.h"
#include "ui/NotificationCenter.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

namespace {

namespace lt = linetypes;

void printJson(const QJsonValue& value) {
    // Array values are printed as arrays; anything else goes through toObject, which Qt turns into
    // an empty object when the value is not an object.
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    QTextStream(stdout) << document.toJson(QJsonDocument::Indented);
}

QJsonValue orNull(const QString& text) {
    // An empty string becomes JSON null, for example when a coverage item has no previous or next
    // scene.
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}


Record sceneNumbered(Production& production, const QString& episode, const QString& number) {
    // The number is trimmed and uppercased before the lookup, so " 12a" finds scene "12A", while
    // the error message repeats the number exactly as the user typed it.
    const std::optional<Record> scene =
        ShotQueries(production).currentSceneForNumber(episode, number.trimmed().toUpper());
    if (!scene) fail(QStringLiteral("There is no scene %1.").arg(number));
    return *scene;
}

Record shotOfSlate(Production& production, const QString& dayUUID, const QString& slate) {
    const ShotQueries queries(production);
    // Looks through regular shots first, then wild tracks, and returns the first shot whose slates
    // text matches. The comparison ignores case, and only the argument is trimmed.
    for (const QString& type : {shotkinds::kRegular, shotkinds::kWildTrack})
        for (const Record& shot : queries.shotsOfDay(dayUUID, type))
            if (shot.text(QStringLiteral("slates")).compare(slate.trimmed(), Qt::CaseInsensitive) == 0) return shot;
    fail(QStringLiteral("There is no slate %1 on that day.").arg(slate));
}

QString dayTitle(Production& production, const QString& dayUUID) {
    const std::optional<Record> day = production.get(QStringLiteral("tblStripBoardDay"), dayUUID);
    // A missing day record gives an empty title instead of failing.
    return day ? day->text(QStringLiteral("title")) : QString();
}

std::optional<int> takeNumberOf(Production& production, const QString& takeUUID) {
    // An empty UUID, like a take record that cannot be found, gives JSON null through
    // numberOrNull.
    if (takeUUID.isEmpty()) return std::nullopt;
    const std::optional<Record> take = production.get(QStringLiteral("tblTake"), takeUUID);
    if (!take) return std::nullopt;
    return int(take->integer(QStringLiteral("takeNumber")));
}

QJsonValue numberOrNull(const std::optional<int>& number) {
    return number ? QJsonValue(*number) : QJsonValue();
}

QJsonArray pointsJson(const QList<QPointF>& points) {
    QJsonArray list;
    // Each point becomes a two-element array [x, y].
    for (const QPointF& point : points) list.append(QJsonArray{point.x(), point.y()});
    return list;
}

QJsonArray primitivesJson(const QList<DrawingPrimitive>& drawing) {
    // Indexed by the primitive's font value; index 0 maps to an empty name.
    static const char* const fonts[] = {"", "label", "spot", "takeNumber"};
    QJsonArray list;
    for (const DrawingPrimitive& primitive : drawing) {
        QJsonObject json{{QStringLiteral("kind"), primitive.kind}};
        if (!primitive.points.isEmpty()) json.insert(QStringLiteral("points"), pointsJson(primitive.points));
        // Only text primitives carry rect as [x, y, width, height], text and font. "red" is
        // written only when true, so a missing key means the primitive is not red.
        if (primitive.isText()) {
            const QRectF& r = primitive.rect;
            json.insert(QStringLiteral("rect"), QJsonArray{r.x(), r.y(), r.width(), r.height()});
            json.insert(QStringLiteral("text"), primitive.text);
            json.insert(QStringLiteral("font"), QLatin1String(fonts[int(primitive.font)]));
        }
        if (primitive.red) json.insert(QStringLiteral("red"), true);
        list.append(json);
    }
    return list;
}

QJsonObject partJson(ShotScriptViewController& script, const CameraLineViewController& strip, const Record& part) {
    const ScriptTextView* view =
        script.scriptTextViewForScriptPartUUID(part.text(QStringLiteral("scriptPartUUIDStart")));
    const ScriptTextView* linked =
        script.scriptTextViewForScriptPartUUID(part.text(QStringLiteral("linkScriptPartUUID")));
    // The spot is the part's position in the list of parts that have a link, turned into a letter.
    // A part that is not in that list has index -1 and gets a null spot.
    const int spot = int(script.cameraLinePartsWithLink().indexOf(part.uuid()));
    QJsonValue link;
    // The link object is written only when the linked script part has a view in the loaded column;
    // otherwise "link" stays null.
    if (linked)
        link = QJsonObject{{QStringLiteral("scene"), linked->sceneNumber},
                           {QStringLiteral("part"), linked->pageOrder},
                           {QStringLiteral("x"), part.real(QStringLiteral("linkAtX"))},
                           {QStringLiteral("y"), part.real(QStringLiteral("linkAtY"))}};
    return QJsonObject{
        {QStringLiteral("scene"), view->sceneNumber},
        {QStringLiteral("part"), view->pageOrder},
        {QStringLiteral("percentage"), part.real(QStringLiteral("scriptPartPercentage"))},
        {QStringLiteral("lineType"), int(part.integer(QStringLiteral("lineType")))},
        {QStringLiteral("takeNumber"), int(part.integer(QStringLiteral("takeNumber")))},
        {QStringLiteral("spot"), spot >= 0 ? QJsonValue(SpotLetter::forIndex(spot)) : QJsonValue()},
        {QStringLiteral("link"), link},
        {QStringLiteral("y"), strip.yForPart(part)},
    };
}

QString sceneNumberOf(const QList<Record>& scenes, const QString& sceneUUID) {
    // Linear search over the loaded scenes; a UUID that is not among them yields an empty string.
    for (const Record& scene : scenes)
        if (scene.uuid() == sceneUUID) return scene.text(QStringLiteral("sceneNumber"));
    return {};
}

// Every line of every camera of the loaded setup; `sceneUUID` keeps the
// parts of one scene only.
void appendLines(QJsonArray& out, ShotScriptViewController& script, const QString& day, const QString& sceneUUID,
                 bool geometry) {
    Production& production = script.production();
    // Drawn once before the loop; drawings[i] belongs to strip i, which is how the geometry block
    // below picks its primitives.
    const QList<QList<DrawingPrimitive>> drawings = script.drawStrips();
    const QList<Record>& scenes = script.context().scenes;
    for (int i = 0; i < script.stripCount(); ++i) {
        const CameraLineViewController& strip = script.strip(i);
        const std::optional<Record> shown = strip.cameraLine();
        // Lists every line of the strip's camera, not just the one the strip shows. With a scene
        // filter a line is still emitted, just with an empty parts array.
        for (const Record& line : CameraLineRecords(production).linesOfCamera(strip.cameraUUID())) {
            QJsonArray parts;
            for (const Record& part : strip.sortedPartsOfLine(line.uuid())) {
                const QJsonObject json = partJson(script, strip, part);
                const ScriptTextView* view =
                    script.scriptTextViewForScriptPartUUID(part.text(QStringLiteral("scriptPartUUIDStart")));
                if (sceneUUID.isEmpty() || view->sceneUUID == sceneUUID) parts.append(json);
            }
            QJsonArray from, into;
            // from and into are parallel arrays with one entry per extension of the line.
            for (const CameraLineViewController::Extension& extension : strip.extensionsOfLine(line.uuid())) {
                from.append(sceneNumberOf(scenes, extension.fromSceneUUID));
                into.append(sceneNumberOf(scenes, extension.intoSceneUUID));
            }
            QJsonObject json{
                {QStringLiteral("day"), day},
                {QStringLiteral("slate"), script.context().slate},
                {QStringLiteral("camera"), strip.title()},
                {QStringLiteral("take"), numberOrNull(takeNumberOf(production, line.text(QStringLiteral("takeUUID"))))},
                {QStringLiteral("parts"), parts},
                {QStringLiteral("extendsFromScene"), from},
                {QStringLiteral("extendsIntoScene"), into},
            };
            // Geometry is only available for the line the strip is currently drawing, because
            // drawings hold that line alone.
            if (geometry && shown && shown->uuid() == line.uuid()) {
                json.insert(QStringLiteral("labelWidth"), CameraLineDrawing::labelBoxWidth(strip.title()));
                json.insert(QStringLiteral("height"), script.stripHeight());
                json.insert(QStringLiteral("primitives"), primitivesJson(drawings[i]));
            }
            out.append(json);
        }
    }
}

QJsonArray coverageJson(ShotScriptViewController& script) {
    const QList<Record>& scenes = script.context().scenes;
    QJsonArray list;
    // One JSON object per coverage item. A take number of 0 or less is written as null, and scene
    // UUIDs become scene numbers, or null for a missing previous or next scene.
    for (const CoverageItem& item : script.getCoverage())
        list.append(QJsonObject{
            {QStringLiteral("scene"), sceneNumberOf(scenes, item.sceneUUID)},
            {QStringLiteral("slate"), item.slate},
            {QStringLiteral("camera"), item.cameraTitle},
            {QStringLiteral("take"), item.takeNumber > 0 ? QJsonValue(item.takeNumber) : QJsonValue()},
            {QStringLiteral("zone"), item.zone},
            {QStringLiteral("lineAt"), item.lineAt},
            {QStringLiteral("x"), item.x},
            {QStringLiteral("top"), item.top},
            {QStringLiteral("bottom"), item.bottom},
            {QStringLiteral("sceneTop"), item.sceneTop},
            {QStringLiteral("sceneHeight"), item.sceneHeight},
            {QStringLiteral("prevScene"), orNull(sceneNumberOf(scenes, item.prevSceneUUIDInShot))},
            {QStringLiteral("nextScene"), orNull(sceneNumberOf(scenes, item.nextSceneUUIDInShot))},
        });
    return list;
}

// The setup of --day and --slate, with the take of --take when given.
ShotLiningContext setupContext(Production& production, const CliArguments& arguments) {
    // Both --day and --slate are required here. The day title is trimmed before it is resolved.
    const QString dayUUID =
        ShootDayArgument::stripBoardDayUUID(production, arguments.requiredOption(QStringLiteral("day")).trimmed());
    const Record shot = shotOfSlate(production, dayUUID, arguments.requiredOption(QStringLiteral("slate")));
    QString takeUUID;
    if (arguments.has(QStringLiteral("take"))) {
        const QString wanted = arguments.option(QStringLiteral("take")).trimmed();
        for (const Record& take : ShotQueries(production).takes(shot.uuid()))
            if (QString::number(take.integer(QStringLiteral("takeNumber"))) == wanted) takeUUID = take.uuid();
        if (takeUUID.isEmpty())
            fail(QStringLiteral("There is no take %1 of slate %2.").arg(wanted, shot.text(QStringLiteral("slates"))));
    }
    return ShotLiningContextQuery(production).forShot(shot.uuid(), takeUUID);
}

// Selects the mode: exactly one of --scene or the --day/--slate pair must be present. --day alone
// counts as setup mode, and the missing --slate is then reported by requiredOption.
bool bySetup(const CliArguments& arguments) {
    const bool scene = arguments.has(QStringLiteral("scene"));
    const bool setup = arguments.has(QStringLiteral("day")) || arguments.has(QStringLiteral("slate"));
    if (scene == setup) throw UsageError(QStringLiteral("Give either --scene or --day and --slate."));
    return setup;
}

QList<Record> shotsOverScene(Production& production, const QString& sceneUUID) {
    QList<Record> shots;
    // Shot links of the scene that are not marked deleted, in rowid order. A link whose shot
    // record cannot be found is skipped.
    for (const Record& link :
         production.store().select(QStringLiteral("tblShotScene"), QStringLiteral("sceneUUID = ? AND DeletedFlag = 0"),
                                   {sceneUUID}, QStringLiteral("rowid")))
        if (auto shot = production.get(QStringLiteral("tblShot"), link.text(QStringLiteral("shotUUID"))))
            shots << *shot;
    return shots;
}

int parseCode(const CliArguments& arguments) {
    bool ok = false;
    const int code = arguments.requiredOption(QStringLiteral("code")).toInt(&ok);
    // The code must parse as an integer and be a camera-line command according to linetypes.
    if (!ok || !lt::isCommand(code)) throw UsageError(QStringLiteral("--code must be a camera-line command code."));
    return code;
}

double parseFraction(const CliArguments& arguments) {
    bool ok = true;
    // --at is optional and defaults to 0. `ok` starts true, so a missing option passes the check
    // below.
    const double at = arguments.has(QStringLiteral("at")) ? arguments.option(QStringLiteral("at")).toDouble(&ok) : 0.0;
    // The negated range test also rejects NaN, because every comparison with NaN is false; "1.5"
    // and "-0.1" are rejected as well.
    if (!ok || !(at >= 0.0 && at <= 1.0)) throw UsageError(QStringLiteral("--at must be a fraction from 0 to 1."));
    return at;
}

double parseNumber(const CliArguments& arguments, const QString& name) {
    bool ok = false;
    const double value = arguments.option(name).toDouble(&ok);
    if (!ok) throw UsageError(QStringLiteral("--%1 must be a number.").arg(name));
    return value;
}

// The script part with page order K of a scene, as the column shows it.
const ScriptTextView& partOfScene(const ShotScriptViewController& script, const Record& scene, const QString& order) {
    for (const ScriptTextView& view : script.column().views())
        if (view.sceneUUID == scene.uuid() && QString::number(view.pageOrder) == order.trimmed()) return view;
    fail(
        QStringLiteral("Scene %1 of this setup has no part %2.").arg(scene.text(QStringLiteral("sceneNumber")), order));
}

CameraLineViewController& stripOfCamera(ShotScriptViewController& script, const QString& camera) {
    // Returns the first strip whose title matches the trimmed name, ignoring case.
    for (int i = 0; i < script.stripCount(); ++i)
        if (script.strip(i).title().compare(camera.trimmed(), Qt::CaseInsensitive) == 0) return script.strip(i);
    fail(QStringLiteral("There is no camera %1 on this setup.").arg(camera));
}

QList<Record> scenesOfArgument(Production& production, const QString& episode, const QString& list) {
    QList<Record> scenes;
    // Empty pieces are skipped, so "1,,2" names two scenes. Each scene must exist, have script
    // parts and appear once, and these checks run in that order.
    for (const QString& number : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const Record scene = sceneNumbered(production, episode, number);
        if (!ShotQueries(production).sceneHasScriptParts(scene.uuid()))
            fail(QStringLiteral("Scene %1 has no script.").arg(number));
        for (const Record& earlier : scenes)
            if (earlier.uuid() == scene.uuid()) fail(QStringLiteral("Scene %1 is named twice.").arg(number));
        scenes << scene;
    }
    // Reached when the option holds only commas, such as ",".
    if (scenes.isEmpty()) throw UsageError(QStringLiteral("--scene needs at least one scene number."));
    return scenes;
}

// A shot window on a day of the document, as the commands drive it.
struct CommandWindow {
    CommandWindow(Production& production, UserInterface& ui, const QString& episodeUUID, const QString& dayUUID,
                  const QString& shotType)
        : mail(QStringLiteral("true")),
          controller({production, ui, notifications, mail, [] { return QDateTime::currentDateTime(); },
                      TimecodeSource{[](const QDateTime&) { return QString(); }, [] { return false; }}},
                     episodeUUID, dayUUID, shotType) {}

    NotificationCenter notifications;
    MailHandoff mail;
    ShotWindowController controller;
};

QJsonObject setupJson(const ShotWindowController& window, const QString& day) {
    QJsonArray scenes, cameras;
    for (const Record& scene : window.scenesInShot()) scenes.append(scene.text(QStringLiteral("sceneNumber")));
    for (const ShotCamera& camera : window.cameras())
        cameras.append(camera.title.isEmpty() ? QStringLiteral("WT") : camera.title);
    return QJsonObject{{QStringLiteral("day"), day},
                       {QStringLiteral("slate"), window.slate()},
                       {QStringLiteral("take"), window.takeNumberText().toInt()},
                       {QStringLiteral("scenes"), scenes},
                       {QStringLiteral("cameras"), cameras}};
}

int addShot(CliContext& context, const CliArguments& arguments) {
    // --cameras defaults to 1 and is checked before the document is opened.
    int cameras = 1;
    if (arguments.has(QStringLiteral("cameras"))) {
        bool ok = false;
        cameras = arguments.option(QStringLiteral("cameras")).toInt(&ok);
        if (!ok || cameras < 1) throw UsageError(QStringLiteral("--cameras must be a whole number from 1."));
    }
    const QString sceneList = arguments.requiredOption(QStringLiteral("scene"));
    // Positional 0 is the subcommand "add", so the file comes at position 1.
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    const QString title = arguments.requiredOption(QStringLiteral("day")).trimmed();
    const QString dayUUID = ShootDayArgument::stripBoardDayUUID(production, title);
    const QString episode = EpisodeArgument::episodeUUID(*document, arguments);
    const QList<Record> scenes = scenesOfArgument(production, episode, sceneList);
    // Asks for no more cameras than the production's camera types provide.
    if (cameras > ShotQueries(production).cameraTypes().size())
        fail(QStringLiteral("The production's camera list has fewer than %1 cameras.").arg(cameras));
    QuestionGuard guard(context.ui());
    CommandWindow window(production, guard, episode, dayUUID, shotkinds::kWindowSlates);
    if (!window.controller.open()) fail(QStringLiteral("The setup could not be made."));
    // Scenes are added in the order the argument lists them; the first one that fails stops the
    // command.
    for (const Record& scene : scenes)
        if (!window.controller.addSceneToShot(scene.text(QStringLiteral("sceneNumber"))))
            fail(QStringLiteral("Scene %1 could not be added.").arg(scene.text(QStringLiteral("sceneNumber"))));
    // Adds camera lines until the requested count is reached, passing false to
    // addCameraLineCopyingTakes.
    while (window.controller.cameras().size() < cameras)
        if (!window.controller.addCameraLineCopyingTakes(false)) fail(QStringLiteral("A camera could not be added."));
    printJson(setupJson(window.controller, title));
    return 0;
}

int addTake(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    const QString title = arguments.requiredOption(QStringLiteral("day")).trimmed();
    const QString dayUUID = ShootDayArgument::stripBoardDayUUID(production, title);
    const Record shot = shotOfSlate(production, dayUUID, arguments.requiredOption(QStringLiteral("slate")));
    const QList<Record> takes = ShotQueries(production).takes(shot.uuid());
    if (takes.isEmpty()) fail(QStringLiteral("The setup has no take to follow."));
    QuestionGuard guard(context.ui());
    // A wild-track setup opens its window as a wild track; every other shot type opens with window
    // slates.
    const bool wild = shot.text(QStringLiteral("shotType")) == shotkinds::kWildTrack;
    CommandWindow window(production, guard, shot.text(QStringLiteral("episodeUUID")), dayUUID,
                         wild ? shotkinds::kWildTrack : shotkinds::kWindowSlates);
    // Opens the window on the setup's last take and makes the new take from there; the isEmpty
    // check above guarantees a last take exists.
    if (!window.controller.open(takes.last().uuid()) || !window.controller.takeNew())
        fail(QStringLiteral("The take could not be made."));
    printJson(setupJson(window.controller, title));
    return 0;
}

}  // namespace

int lines(CliContext& context, const CliArguments& arguments) {
    const bool setup = bySetup(arguments);
    const bool geometry = arguments.has(QStringLiteral("geometry"));
    // Opens the document with Read access only.
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    Production& production = *document->currentProduction();
    ShotScriptViewController script(production, context.ui());
    QJsonArray out;
    if (setup) {
        script.load(setupContext(production, arguments));
        appendLines(out, script, dayTitle(production, script.context().stripBoardDayUUID), {}, geometry);
    } else {
        const Record scene =
            sceneNumbered(production, EpisodeArgument::episodeUUID(*document, arguments), arguments.option(QStringLiteral("scene")));
        // Scene mode loads each shot over the scene into the same controller in turn and keeps
        // only that scene's parts.
        for (const Record& shot : shotsOverScene(production, scene.uuid())) {
            script.load(ShotLiningContextQuery(production).forShot(shot.uuid()));
            appendLines(out, script, dayTitle(production, script.context().stripBoardDayUUID), scene.uuid(), geometry);
        }
    }
    printJson(out);
    return 0;
}

int coverage(CliContext& context, const CliArguments& arguments) {
    const bool setup = bySetup(arguments);
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    Production& production = *document->currentProduction();
    ShotScriptViewController script(production, context.ui());
    if (setup) {
        script.load(setupContext(production, arguments));
    } else {
        // Scene mode loads a context that holds just that scene, so coverage is gathered for it
        // alone.
        ShotLiningContext scene;
        scene.scenes << sceneNumbered(production, EpisodeArgument::episodeUUID(*document, arguments),
                                      arguments.option(QStringLiteral("scene")));
        script.load(scene);
    }
    printJson(coverageJson(script));
    return 0;
}

int line(CliContext& context, const CliArguments& arguments) {
    // All options are parsed before the document is opened, so a usage error stops the command
    // first.
    const int code = parseCode(arguments);
    const double at = parseFraction(arguments);
    const bool linked = arguments.has(QStringLiteral("link-part"));
    const double linkX = linked ? parseNumber(arguments, QStringLiteral("link-x")) : 0;
    const double linkY = linked ? parseNumber(arguments, QStringLiteral("link-y")) : 0;
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    QuestionGuard guard(context.ui());
    ShotScriptViewController script(production, guard);
    script.load(setupContext(production, arguments));
    CameraLineViewController& strip = stripOfCamera(script, arguments.requiredOption(QStringLiteral("camera")));
    const Record scene =
        sceneNumbered(production, EpisodeArgument::episodeUUID(*document, arguments), arguments.requiredOption(QStringLiteral("scene")));
    const ScriptTextView& part = partOfScene(script, scene, arguments.requiredOption(QStringLiteral("part")));
    CameraLineLink link;
    if (linked)
        link = {partOfScene(script, scene, arguments.option(QStringLiteral("link-part"))).scriptPartUUID, linkX, linkY};
    if (part.partType == lt::kUnlinedPartType) fail(QStringLiteral("That part of the script is not lined."));
    if (!strip.userMayEdit()) fail(QStringLiteral("You may not line this setup: you are not in the day's unit."));
    // A declined confirmation surfaces as QuestionDeclined from applyCode and is reported as no
    // change.
    try {
        strip.applyCode(code, {part.scriptPartUUID, at}, link);
    } catch (const QuestionDeclined&) {
        fail(QStringLiteral("Nothing changed: give --yes before the command to answer the question yes."));
    }
    // Checked after applyCode, so a refusal the guard recorded without throwing still ends the
    // command with a failure.
    if (guard.refused()) throw CommandFailed(QStringLiteral("refused"));
    QJsonArray out;
    // Prints the setup's lines after the change, without geometry.
    appendLines(out, script, dayTitle(production, script.context().stripBoardDayUUID), {}, false);
    printJson(out);
    return 0;
}

int shot(CliContext& context, const CliArguments& arguments) {
    // The subcommand is positional 0; only "add" is accepted.
    const QString subcommand = arguments.positional(0, QStringLiteral("shot command (add)"));
    if (subcommand == QLatin1String("add")) return addShot(context, arguments);
    throw UsageError(QStringLiteral("Unknown shot command '%1'.").arg(subcommand));
}

int take(CliContext& context, const CliArguments& arguments) {
    // Same dispatch as `shot`: "add" is the only take subcommand.
    const QString subcommand = arguments.positional(0, QStringLiteral("take command (add)"));
    if (subcommand == QLatin1String("add")) return addTake(context, arguments);
    throw UsageError(QStringLiteral("Unknown take command '%1'.").arg(subcommand));
}

}  // namespace kestrix::cli
