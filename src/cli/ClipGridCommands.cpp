/*
 * Implements the console commands that list and edit a production file's clips, shot-setup
 * cameras, camera rolls and sound roll, printing each result as indented JSON on stdout. Each
 * command checks its arguments first and throws UsageError before any file is opened. It then
 * opens the document (read-only for listings) and drives the same grid, shot-window and roll
 * controllers that an interactive window would. A refused edit throws CommandFailed after the
 * controller's alert has been shown. A successful edit prints the state read back from the
 * production afterwards.
 */
#include "ClipGridCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>

#include "CliArguments.h"
#include "CliContext.h"
#include "ShootDayArgument.h"
#include "app/Document.h"
#include "mail/MailHandoff.h"
#include "model/Production.h"
#include "shots/InterruptedTakes.h"
#include "shots/ShotKinds.h"
#include "shots/ShotQueries.h"
#include "shots/ShotWindowController.h"
#include "shots/grid/ClipGridController.h"
#include "shots/grid/ClipGridSource.h"
#include "shots/rolls/CameraReloadWindowController.h"
#include "shots/rolls/CameraSettingsWindowController.h"
#include "ui/NotificationCenter.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

namespace {

// A command that was refused: its alert is already on stderr.
[[noreturn]] void refused() { throw CommandFailed(QStringLiteral("refused")); }

void printJson(const QJsonValue& value) {
    // QJsonDocument holds only an array or an object, so any other value is printed as an empty
    // object.
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    QTextStream(stdout) << document.toJson(QJsonDocument::Indented);
}

QJsonObject describe(const ClipGridRow& row, const Production& production) {
    // Fixed keys come first, and several of them rename row fields (take, camera, status). The
    // interrupted flag is computed from the start, the end and whether the clip is still rolling.
    QJsonObject clip{
        {QStringLiteral("clipUUID"), row.clipUUID},
        {QStringLiteral("run"), row.run},
        {QStringLiteral("cameraSettingUUID"), row.cameraSettingUUID},
        {QStringLiteral("slate"), row.slate},
        {QStringLiteral("take"), row.takeNumber},
        {QStringLiteral("displayTakeNumber"), row.value(QStringLiteral("displayTakeNumber"))},
        {QStringLiteral("camera"), row.value(QStringLiteral("cameraTypeDescription"))},
        {QStringLiteral("clipNumber"), row.value(QStringLiteral("clipNumber"))},
        {QStringLiteral("cameraRoll"), row.value(QStringLiteral("cameraRoll"))},
        {QStringLiteral("soundRoll"), row.value(QStringLiteral("soundRoll"))},
        {QStringLiteral("start"), row.startDateTime},
        {QStringLiteral("end"), row.endDateTime},
        {QStringLiteral("timecodeIn"), row.value(QStringLiteral("timecodeIn"))},
        {QStringLiteral("timecodeOut"), row.value(QStringLiteral("timecodeOut"))},
        {QStringLiteral("recordedTime"), row.recordedTime},
        {QStringLiteral("status"), row.value(QStringLiteral("clipStatus"))},
        {QStringLiteral("shotType"), row.shotType},
        {QStringLiteral("interrupted"),
         InterruptedTakes::isInterrupted(row.startDateTime, row.endDateTime, production.isClipRolling(row.clipUUID))},
    };
    // Adds every remaining grid column under its own identifier. It skips keys already set above,
    // so clipNumber keeps its first value, and it skips the shotSettings and openShot columns.
    for (const ClipGridColumn& column : ClipGridColumns::all()) {
        if (clip.contains(column.identifier) || column.identifier == QLatin1String("shotSettings") ||
            column.identifier == QLatin1String("openShot"))
            continue;
        const QString value = row.value(column.identifier);
        // Check-box columns become JSON booleans, true only for the text "1". Every other column
        // stays text.
        if (column.cell == ClipGridColumn::Cell::CheckBox) clip.insert(column.identifier, value == QLatin1String("1"));
        else clip.insert(column.identifier, value);
    }
    return clip;
}

// --clip UUID, or --day T --slate S --take N [--camera C] [--run R].
ClipGridRow selectedClip(Production& production, const CliArguments& arguments) {
    const ClipGridSource source(production);
    // --clip takes precedence: when it is given, --day, --slate and --take are not read at all.
    if (arguments.has(QStringLiteral("clip"))) {
        const QList<ClipGridRow> rows = source.clipRows({arguments.option(QStringLiteral("clip")).trimmed()});
        if (rows.isEmpty()) fail(QStringLiteral("No clip has that UUID."));
        return rows.first();
    }
    if (!arguments.has(QStringLiteral("day")))
        throw UsageError(QStringLiteral("Name the clip with --clip UUID or --day, --slate and --take."));
    const QString dayUUID = ShootDayArgument::stripBoardDayUUID(production, arguments.requiredOption(QStringLiteral("day")));
    const QString slate = arguments.requiredOption(QStringLiteral("slate")).trimmed();
    const int take = arguments.integer(QStringLiteral("take"));
    const QString camera = arguments.option(QStringLiteral("camera")).trimmed();
    // A run of 0 disables the run filter, so an explicit --run of 0 or below also matches every
    // run.
    const int run = arguments.has(QStringLiteral("run")) ? arguments.integer(QStringLiteral("run")) : 0;
    QList<ClipGridRow> found;
    for (const ClipGridRow& row : source.dayClips(dayUUID)) {
        // Slate and camera compare case-insensitively, and the take number must be equal.
        if (row.slate.compare(slate, Qt::CaseInsensitive) != 0 || row.takeNumber != take) continue;
        if (!camera.isEmpty() &&
            row.value(QStringLiteral("cameraTypeDescription")).compare(camera, Qt::CaseInsensitive) != 0)
            continue;
        if (run > 0 && row.run != run) continue;
        found << row;
    }
    if (found.isEmpty()) fail(QStringLiteral("No clip of slate %1 take %2 matches.").arg(slate).arg(take));
    // Ambiguity fails instead of picking one. For example, slate 12 take 3 recorded on two cameras
    // reports "2 clips match".
    if (found.size() > 1) fail(QStringLiteral("%1 clips match; choose one with --camera or --run.").arg(found.size()));
    return found.first();
}

int timecodeTypeOf(CliContext& context) { return context.app().timecode().timecodeType(); }

// A shot window over the setup of --day and --slate, at its last take.
struct SetupWindow {
    // Builds the shot window with the current clock and a timecode source that never yields
    // timecode. A wild-track shot opens the wild-track window and any other shot opens the slates
    // window. shotOf runs once for each of the three arguments, so a missing slate fails inside
    // the initializer list.
    SetupWindow(Production& production, UserInterface& ui, const CliArguments& arguments)
        : mail(QStringLiteral("true")),
          controller({production, ui, notifications, mail, [] { return QDateTime::currentDateTime(); },
                      TimecodeSource{[](const QDateTime&) { return QString(); }, [] { return false; }}},
                     shotOf(production, arguments).text(QStringLiteral("episodeUUID")),
                     shotOf(production, arguments).text(QStringLiteral("stripBoardDayUUID")),
                     shotOf(production, arguments).text(QStringLiteral("shotType")) == shotkinds::kWildTrack
                         ? shotkinds::kWildTrack
                         : shotkinds::kWindowSlates) {
        // The window opens on the setup's last take. A setup without takes, or one the controller
        // will not open, fails.
        const QList<Record> takes = ShotQueries(production).takes(shotOf(production, arguments).uuid());
        if (takes.isEmpty() || !controller.open(takes.last().uuid())) fail(QStringLiteral("The setup could not be opened."));
    }

    // Resolves --day and --slate anew on each call and returns the day's shot whose slates text
    // equals the slate, ignoring case.
    static Record shotOf(Production& production, const CliArguments& arguments) {
        const QString dayUUID =
            ShootDayArgument::stripBoardDayUUID(production, arguments.requiredOption(QStringLiteral("day")));
        const QString slate = arguments.requiredOption(QStringLiteral("slate")).trimmed();
        // Regular shots are searched before wild tracks, so a slate present in both resolves to
        // the regular shot.
        for (const QString& type : {shotkinds::kRegular, shotkinds::kWildTrack})
            for (const Record& shot : ShotQueries(production).shotsOfDay(dayUUID, type))
                if (shot.text(QStringLiteral("slates")).compare(slate, Qt::CaseInsensitive) == 0) return shot;
        fail(QStringLiteral("There is no slate %1 on that day.").arg(slate));
    }

    QString cameraUUID(const QString& title) const {
        // Titles compare trimmed and case-insensitively, and the first matching camera line wins.
        for (const ShotCamera& line : controller.cameras())
            if (line.title.compare(title.trimmed(), Qt::CaseInsensitive) == 0) return line.uuid();
        fail(QStringLiteral("The setup has no camera %1.").arg(title));
    }

    // Declared before controller, so notifications and mail are already constructed when the
    // controller's initializer takes them.
    NotificationCenter notifications;
    MailHandoff mail;
    ShotWindowController controller;
};

// Reports every setting field by name, plus the camera's roll, next clip number and line color.
// The setting UUID is empty when the camera has no setting record.
QJsonObject describeCamera(const CameraSettingsWindowController& settings, const ShotCamera& line) {
    QJsonObject values;
    for (const QString& field : CameraSettingsWindowController::settingFields()) values.insert(field, settings.value(field));
    return QJsonObject{{QStringLiteral("camera"), line.title},
                       {QStringLiteral("cameraUUID"), line.uuid()},
                       {QStringLiteral("cameraSettingUUID"), settings.setting() ? settings.setting()->uuid() : QString()},
                       {QStringLiteral("settings"), values},
                       {QStringLiteral("cameraRoll"), settings.cameraRoll()},
                       {QStringLiteral("nextClipNumber"), settings.nextClipNumber()},
                       {QStringLiteral("lineColor"), settings.lineColor()}};
}

QString cameraTypeUUID(Production& production, const QString& title) {
    // Looks the title up in the production's camera list rather than in a setup, so roll commands
    // work without --day or --slate.
    for (const Record& type : ShotQueries(production).cameraTypes())
        if (type.text(QStringLiteral("title")).compare(title.trimmed(), Qt::CaseInsensitive) == 0) return type.uuid();
    fail(QStringLiteral("The camera list has no camera %1.").arg(title));
}

QString rollUUID(const CameraReloadWindowController& window, const QString& cameraType, const QString& number) {
    // A roll must match both the camera type UUID and the number, so the same roll number on
    // another camera is not found.
    for (const CameraReloadWindowController::RollRow& row : window.cameraRolls())
        if (row.cameraTypeUUID == cameraType && row.rollNumber.compare(number.trimmed(), Qt::CaseInsensitive) == 0)
            return row.cameraRollUUID;
    fail(QStringLiteral("There is no roll %1 of that camera.").arg(number));
}

}  // namespace

int clips(CliContext& context, const CliArguments& arguments) {
    // --kind and --order are validated before the file is opened, so a typo fails without reading
    // anything.
    const QString kind = arguments.option(QStringLiteral("kind"));
    if (!kind.isEmpty() && kind != QLatin1String("slates") && kind != QLatin1String("wildtracks"))
        throw UsageError(QStringLiteral("--kind is slates or wildtracks."));
    const QString order = arguments.option(QStringLiteral("order"));
    if (!order.isEmpty() && !ClipGridColumns::orderIdentifiers().contains(order))
        throw UsageError(QStringLiteral("Unknown order '%1'.").arg(order));
    QString searchColumn, searchText;
    if (arguments.has(QStringLiteral("search"))) {
        const QString search = arguments.option(QStringLiteral("search"));
        // Splits at the first '=', so COLUMN=a=b searches for "a=b". A missing '=' or an unknown
        // column identifier is a usage error.
        const qsizetype equals = search.indexOf(QLatin1Char('='));
        searchColumn = search.left(equals);
        searchText = search.mid(equals + 1);
        if (equals < 0 || !ClipGridColumns::find(searchColumn))
            throw UsageError(QStringLiteral("--search takes COLUMN=TEXT with a column identifier."));
    }
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    Production& production = *document->currentProduction();
    // --day is required, and its value is resolved to a strip-board day UUID.
    const QString dayUUID = ShootDayArgument::stripBoardDayUUID(production, arguments.requiredOption(QStringLiteral("day")));

    QList<ClipGridRow> rows;
    // Without --kind or --order, rows come straight from ClipGridSource and are filtered here.
    // With either option, the rows go through ClipGridController, so the grid's own ordering and
    // search apply.
    if (kind.isEmpty() && order.isEmpty()) {
        rows = ClipGridSource(production).dayClips(dayUUID);
        if (!searchColumn.isEmpty()) {
            const QString id = ClipGridColumns::find(searchColumn)->identifier;
            rows.erase(std::remove_if(rows.begin(), rows.end(),
                                      [&](const ClipGridRow& row) {
                                          // Keeps rows whose column text contains the trimmed
                                          // search text, ignoring case. An empty search text keeps
                                          // every row.
                                          return !row.value(id).contains(searchText.trimmed(), Qt::CaseInsensitive);
                                      }),
                       rows.end());
        }
    } else {
        NotificationCenter notifications;
        // Only "wildtracks" selects the wild-track grid, so an --order without --kind lists
        // slates.
        ClipGridController grid({production, context.ui(), notifications, timecodeTypeOf(context)},
                                kind == QLatin1String("wildtracks") ? ClipGridController::Grid::DayWildTracks
                                                                    : ClipGridController::Grid::DaySlates,
                                dayUUID);
        if (!order.isEmpty()) grid.setSlatesOrderIdentifier(order);
        if (!searchColumn.isEmpty()) {
            grid.setSearchCriterion(searchColumn, searchText);
            // The grid applies the criterion only when searchSlates runs, which is why it is
            // called right after setting it.
            grid.searchSlates();
        }
        rows = grid.rows();
    }
    QJsonArray list;
    for (const ClipGridRow& row : rows) list.append(describe(row, production));
    printJson(list);
    return 0;
}

int clip(CliContext& context, const CliArguments& arguments) {
    const QString subcommand = arguments.positional(0, QStringLiteral("clip command (set)"));
    if (subcommand != QLatin1String("set")) throw UsageError(QStringLiteral("Unknown clip command '%1'.").arg(subcommand));
    const QString columnId = arguments.requiredOption(QStringLiteral("column"));
    const std::optional<ClipGridColumn> column = ClipGridColumns::find(columnId);
    if (!column) throw UsageError(QStringLiteral("Unknown column '%1'.").arg(columnId));
    // --value may be empty but must be present.
    if (!arguments.has(QStringLiteral("value"))) throw UsageError(QStringLiteral("--value is missing."));
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    const ClipGridRow row = selectedClip(production, arguments);
    // Editability is checked only after the clip is found, so an unknown clip is reported first.
    if (!column->editable()) fail(QStringLiteral("The %1 column cannot be edited.").arg(column->identifier));
    NotificationCenter notifications;
    ClipCellEditor editor(production, context.ui(), notifications, timecodeTypeOf(context));
    const ClipEdit edit = editor.edit(row.clipUUID, column->identifier, arguments.option(QStringLiteral("value")));
    // The editor's refusal alert has already been shown, so only the exception remains.
    if (!edit.stored) refused();
    // Rereads the clip from the production, so the printed row shows the state after the edit.
    printJson(describe(ClipGridSource(production).clipRows({row.clipUUID}).first(), production));
    return 0;
}

int cameras(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    Production& production = *document->currentProduction();
    SetupWindow window(production, context.ui(), arguments);
    QJsonArray list;
    // Each camera line gets its own settings controller, which shares the window's notifications
    // and shot controller.
    for (const ShotCamera& line : window.controller.cameras()) {
        CameraSettingsWindowController settings(production, context.ui(), window.notifications, window.controller,
                                                line.uuid());
        list.append(describeCamera(settings, line));
    }
    printJson(list);
    return 0;
}

int camera(CliContext& context, const CliArguments& arguments) {
    const QString subcommand = arguments.positional(0, QStringLiteral("camera command (set, delete)"));
    if (subcommand != QLatin1String("set") && subcommand != QLatin1String("delete"))
        throw UsageError(QStringLiteral("Unknown camera command '%1'.").arg(subcommand));
    // These fields have dedicated setters in place of the generic setValue path.
    const QStringList otherFields{QStringLiteral("cameraRoll"), QStringLiteral("nextClipNumber"),
                                  QStringLiteral("lineColor"), QStringLiteral("copyEditorDescription")};
    QString field;
    if (subcommand == QLatin1String("set")) {
        field = arguments.requiredOption(QStringLiteral("field"));
        if (!CameraSettingsWindowController::settingFields().contains(field) && !otherFields.contains(field))
            throw UsageError(QStringLiteral("Unknown field '%1'.").arg(field));
        // copyEditorDescription needs no --value. Every other field does.
        if (!arguments.has(QStringLiteral("value")) && field != QLatin1String("copyEditorDescription"))
            throw UsageError(QStringLiteral("--value is missing."));
    }
    const QString cameraTitle = arguments.requiredOption(QStringLiteral("camera"));
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    SetupWindow window(production, context.ui(), arguments);
    // The camera title is resolved before the settings controller is built, and the command fails
    // when the setup has no such camera.
    const QString cameraUUID = window.cameraUUID(cameraTitle);
    CameraSettingsWindowController settings(production, context.ui(), window.notifications, window.controller,
                                            cameraUUID);
    // delete ignores --field and --value and prints only the deleted title.
    if (subcommand == QLatin1String("delete")) {
        if (!settings.deleteCamera()) refused();
        printJson(QJsonObject{{QStringLiteral("deleted"), cameraTitle}});
        return 0;
    }
    const QString value = arguments.option(QStringLiteral("value"));
    bool stored = false;
    if (field == QLatin1String("cameraRoll")) stored = settings.setCameraRoll(value);
    else if (field == QLatin1String("nextClipNumber")) stored = settings.setNextClipNumber(value);
    else if (field == QLatin1String("lineColor")) stored = settings.lineColorChanged(value);
    else if (field == QLatin1String("copyEditorDescription")) stored = settings.copyEditorDescription();
    else stored = settings.setValue(field, value);
    if (!stored) refused();
    // Prints only the edited camera, found by UUID in the controller's current camera list.
    for (const ShotCamera& line : window.controller.cameras())
        if (line.uuid() == cameraUUID) printJson(describeCamera(settings, line));
    return 0;
}

int rolls(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    NotificationCenter notifications;
    // A read-only listing of every camera roll with its stock, processing and clip count, the
    // current roll of each camera type, and the last sound roll.
    const CameraReloadWindowController window(*document->currentProduction(), context.ui(), notifications);
    QJsonArray all;
    for (const CameraReloadWindowController::RollRow& row : window.cameraRolls())
        all.append(QJsonObject{{QStringLiteral("rollNumber"), row.rollNumber},
                               {QStringLiteral("camera"), row.cameraType},
                               {QStringLiteral("stock"), row.stock},
                               {QStringLiteral("processing"), row.processing},
                               {QStringLiteral("clips"), row.clips}});
    QJsonObject current;
    for (const CameraReloadWindowController::CurrentRoll& line : window.currentRolls())
        current.insert(line.cameraType, line.rollNumber);
    printJson(QJsonObject{{QStringLiteral("cameraRolls"), all},
                          {QStringLiteral("currentRolls"), current},
                          {QStringLiteral("lastSoundRoll"), window.lastSoundRoll()}});
    return 0;
}

int roll(CliContext& context, const CliArguments& arguments) {
    const QString subcommand = arguments.positional(0, QStringLiteral("roll command (add, delete, rename, reload)"));
    const QStringList known{QStringLiteral("add"), QStringLiteral("delete"), QStringLiteral("rename"),
                            QStringLiteral("reload")};
    if (!known.contains(subcommand)) throw UsageError(QStringLiteral("Unknown roll command '%1'.").arg(subcommand));
    const QString cameraTitle = arguments.requiredOption(QStringLiteral("camera"));
    // reload needs no --number, and only rename needs --to.
    const QString number = subcommand == QLatin1String("reload") ? QString() : arguments.requiredOption(QStringLiteral("number"));
    const QString to = subcommand == QLatin1String("rename") ? arguments.requiredOption(QStringLiteral("to")) : QString();
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    NotificationCenter notifications;
    CameraReloadWindowController window(production, context.ui(), notifications);
    // The camera title is resolved before any edit, so an unknown camera fails without changing
    // the file.
    const QString type = cameraTypeUUID(production, cameraTitle);
    bool done = false;
    // add takes the number as given, while delete and rename first look up an existing roll of
    // that camera. reload acts on the camera type alone.
    if (subcommand == QLatin1String("add")) done = window.addCameraRoll(type, number);
    else if (subcommand == QLatin1String("delete")) done = window.deleteCameraRoll(rollUUID(window, type, number));
    else if (subcommand == QLatin1String("rename")) done = window.renameCameraRoll(rollUUID(window, type, number), to);
    else done = window.reloadCameraRoll(type);
    if (!done) refused();
    QJsonObject current;
    for (const CameraReloadWindowController::CurrentRoll& line : window.currentRolls())
        current.insert(line.cameraType, line.rollNumber);
    // Only the current rolls are printed, because an add, delete, rename or reload can change
    // which roll is current.
    printJson(QJsonObject{{QStringLiteral("currentRolls"), current}});
    return 0;
}

int soundRoll(CliContext& context, const CliArguments& arguments) {
    const bool reload = arguments.has(QStringLiteral("reload"));
    // Exactly one of --set and --reload must be given: both or neither is a usage error.
    if (reload == arguments.has(QStringLiteral("set"))) throw UsageError(QStringLiteral("Give --set V or --reload."));
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")));
    NotificationCenter notifications;
    CameraReloadWindowController window(*document->currentProduction(), context.ui(), notifications);
    // --set takes its text as given. The controller decides whether to store it, and a refusal
    // throws after its alert.
    if (!(reload ? window.reloadSoundRoll() : window.setSoundRoll(arguments.option(QStringLiteral("set"))))) refused();
    printJson(QJsonObject{{QStringLiteral("lastSoundRoll"), window.lastSoundRoll()}});
    return 0;
}

}  // namespace kestrix::cli
