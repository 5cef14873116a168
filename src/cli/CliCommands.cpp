/*
 * Provides run, the command-line entry point. It strips the global options that come before the
 * verb, looks the verb up in a fixed table of command functions, and parses the remaining words
 * with the set of names that take no value. It then calls the command with a CliContext built from
 * the global options. The command's return value is the exit code; exceptions become exit code 2
 * with the usage text for usage errors, and 1 otherwise.
 */
#include "CliCommands.h"

#include <QTextStream>
#include <functional>
#include <map>

#include "AttachmentCommands.h"
#include "CharacterCommands.h"
#include "CliArguments.h"
#include "CliContext.h"
#include "ClipGridCommands.h"
#include "DayCommands.h"
#include "DemoCommand.h"
#include "DialogueCommands.h"
#include "ExportCommands.h"
#include "ImportCommand.h"
#include "LiningCommands.h"
#include "ListCommands.h"
#include "LtcCommand.h"
#include "ParticipantCommands.h"
#include "PhotoCommands.h"
#include "ProductionCommands.h"
#include "ReportCommands.h"
#include "ReportStyleCommands.h"
#include "RevisionCommands.h"
#include "SceneCommands.h"
#include "SceneWindowCommands.h"
#include "BackupCommands.h"
#include "SharingCommands.h"
#include "TimecodeCommand.h"
#include "model/DatabaseError.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

namespace {

// Printed on standard error whenever the verb or a global option is wrong, and after every usage
// error. It is plain text kept apart from the table below, so a new command needs an entry in
// both.
const char* const kUsage =
    "Usage: kestrix-cli [--settings FILE] [--secrets-file FILE] COMMAND ...\n"
    "  new FILE --title TITLE --type feature|episodic   create a production\n"
    "  info FILE                                        print the production as JSON\n"
    "  timecode --type 1-4 --seconds T                  timecode of a time of day\n"
    "  timecode --type 5 --reference HH:MM:SS:FF --elapsed S\n"
    "  timecode --at YYYY-MM-DDTHH:MM:SS.zzz            the reference's timecode at that instant\n"
    "  ltc --wav FILE [--json] [--jam --started-at YYYY-MM-DDTHH:MM:SS.zzz]\n"
    "                                                   read LTC from a WAV file (and set the reference)\n"
    "  ltc --generate OUT.wav --start HH:MM:SS:FF --rate 23.976|24|25|29.97|29.97df|30 [--seconds N]\n"
    "  scenes FILE [--list current|previous|wish] [--episode N] [--json]\n"
    "                                                   the scenes of a scene list\n"
    "  stats FILE [--episode N|all]                     the scene statistics as JSON\n"
    "  scene FILE --scene N [--episode N]               one scene with its fields and tabs as JSON\n"
    "  scene set FILE --scene N --field F --value V [--day TITLE]\n"
    "       F: sceneNumber intExt location timeOfDay act scriptDay scriptDayOfWeek scriptDate\n"
    "       scriptTime scriptPageNumber pages eighths ert art slug\n"
    "  scene omit|include FILE --scene N [--day TITLE]  (questions need --yes before the command)\n"
    "  revisions FILE [--episode N]                     the script revisions and the page layout as JSON\n"
    "  revision add FILE [--title T]\n"
    "  revision set FILE --revision TITLE --field title|revisionDate --value V\n"
    "  revision delete FILE --revision TITLE            (with --yes before the command)\n"
    "  revision layout FILE --layout NORMAL|TIGHT|\"VERY TIGHT\" [--paper LETTER|A4]\n"
    "  dialogue FILE --scene N                          the dialogue and action notes of a scene as JSON\n"
    "  dialogue add FILE --day TITLE --slate S --scene N --part K --kind inserted|alternate|omitted|action\n"
    "       --text T [--select WORDS] [--takes all|N,N] [--hidden]\n"
    "  scene element add FILE --scene N --department D[,D...] --entry TEXT [--character NAME] [--as-one]\n"
    "       [--part K [--select WORDS]]                 (tied to the part's words; the words are the entry\n"
    "                                                    when --entry is left out)\n"
    "  scene element edit FILE --scene N --department D --title T [--new-title T] [--description D]\n"
    "       [--notes N] [--character NAME|none]\n"
    "  scene element delete FILE --scene N --department D --title T   (with --yes before the command)\n"
    "  scene department delete FILE --scene N --department D [--all-scenes]  (with --yes)\n"
    "  scene character add|delete FILE --scene N --name NAME  (delete with --yes)\n"
    "  scene note add FILE --scene N --kind KIND --text T   KIND: editor effects extras questions\n"
    "       set tracking transition owed\n"
    "  scene part number FILE --scene N --part K --value V   the part's dialogue number, typed by hand\n"
    "  days FILE                                        the shoot days as JSON\n"
    "  day add FILE --date YYYY-MM-DD [--unit TITLE] [--block TITLE]\n"
    "  day delete FILE --day TITLE [--unit TITLE]       (with --yes before the command to confirm)\n"
    "  day set FILE --day TITLE [--unit TITLE] --field NAME --value TEXT\n"
    "  import FILE SCRIPT [--revision TITLE] [--start-page N] [--password P] [--day DAYTITLE]\n"
    "                                                   import a script file into a new revision\n"
    "  clips FILE --day TITLE [--kind slates|wildtracks] [--order ID] [--search ID=TEXT]\n"
    "                                                   the clips logged on a shoot day as JSON\n"
    "  clip set FILE CLIP --column ID --value V         edit one grid cell (check boxes 1/0)\n"
    "       CLIP: --clip UUID or --day TITLE --slate S --take N [--camera C] [--run R]\n"
    "  cameras FILE --day TITLE --slate S               each camera's on-deck settings, roll, next clip\n"
    "  camera set FILE --day TITLE --slate S --camera C --field ID --value V\n"
    "  camera delete FILE --day TITLE --slate S --camera C  (with --yes before the command)\n"
    "  rolls FILE                                       camera rolls, current rolls, last sound roll\n"
    "  roll add|delete FILE --camera C --number N       add or delete a camera roll\n"
    "  roll rename FILE --camera C --number N --to M    renumber a camera roll\n"
    "  roll reload FILE --camera C                      load the camera's next roll\n"
    "  sound-roll FILE --set V|--reload                 set or reload the sound roll\n"
    "  demo FILE [--days N] [--script SCRIPT] [--seed N] [--title TITLE]\n"
    "                                                   a new production with N shoot days logged\n"
    "  report FILE --kind KIND --out F.pdf [--day TITLE [--unit TITLE]] [--scene NUMBER] [--episode N]\n"
    "         [--style N] [--order shot|camera-roll] [--version N] [--all-units]\n"
    "         [--page P] [--vfx-only]\n"
    "         [--roll R] [--character NAME] [--department TITLE] [--pad TITLE]\n"
    "         [--revision TITLE] [--previous TITLE]\n"
    "                                                   print a report as PDF\n"
    "  report-options FILE [KEY=VALUE ...]              the settings reports read, as JSON\n"
    "  export FILE --format NAME [--day TITLE [--unit TITLE]] [--episode N] --out FILE|FOLDER\n"
    "                                                   metadata-xml, sim-metabanq-xml, technicolor-xml, clip-bin\n"
    "                                                   (these need --day), breakdown-short-csv, breakdown-long-csv,\n"
    "                                                   scene-chronology-csv\n"
    "  daily-reports FILE [--set NAME,...|all|none]     the daily report selection as JSON\n"
    "  batch FILE --day TITLE [--unit TITLE] --out DIR [--reports NAME,...|all] [--groups TITLE,...] [--mail]\n"
    "                                                   write the day's reports into DIR\n"
    "  report-styles FILE [--master]                    the report layouts as JSON (--master: FILE is the\n"
    "                                                   master data file; the signed-in account's layouts)\n"
    "  shot add FILE --day TITLE --scene N[,N...] [--cameras K]   a new setup over the scenes\n"
    "  take add FILE --day TITLE --slate S              the setup's next take\n"
    "  lines FILE --scene N [--episode N]               the camera lines over a scene as JSON\n"
    "  lines FILE --day TITLE --slate S [--geometry]    a setup's camera lines (and their drawing)\n"
    "  coverage FILE --scene N [--episode N]            the lines of every setup beside a scene\n"
    "  coverage FILE --day TITLE --slate S              the earlier setups beside a setup's script\n"
    "  line FILE --day TITLE --slate S --camera A --scene N --part K --code C [--at F] [--take T]\n"
    "       [--link-part K --link-x X --link-y Y]      one camera-line command; prints the setup's lines\n"
    "  lists FILE|--master [--type TYPE] [--json]        the lookup lists as JSON\n"
    "  list add FILE|--master --type TYPE --value TITLE [--line-style 1|2] [--zone 1-5]\n"
    "       [--first-number N] [--suffix S] [--save-to-master Y|N]\n"
    "  list rename|move FILE|--master --type TYPE --value TITLE --to TITLE|POSITION\n"
    "  list delete FILE|--master --type TYPE --value TITLE  (with --yes before the command)\n"
    "       TYPE: camera, camera-mode, color-temperature, film-stock, stop, frame-rate, iso,\n"
    "       shot-look, shutter-angle, select, character-type, int-ext, day-night\n"
    "  participants FILE|--master [--search TEXT]       the crew (or saved participants) as JSON\n"
    "  participant add FILE (--first F --last L [--email E] [--phone P] [--department D] [--title T]\n"
    "       [--save-to-master] | --saved EMAIL)\n"
    "  participant set FILE --participant EMAIL|UUID --field COLUMN --value V\n"
    "  participant delete FILE --participant EMAIL|UUID  (with --yes before the command)\n"
    "  departments FILE|--master                        the departments and their titles as JSON\n"
    "  department add|delete FILE|--master --value TITLE [--department D]  (delete with --yes)\n"
    "  characters FILE [--episode N|series] [--search TEXT]  the characters as JSON\n"
    "  character add FILE --type TITLE --name NAME [--number N] [--episode N]\n"
    "  character set FILE --character NAME|NUMBER --field gender|actor|numberLocked --value V\n"
    "  character episode-start FILE --value N\n"
    "  character merge FILE --from A --into B          (with --yes before the command)\n"
    "  character move|delete FILE --character A [--to POSITION]  (with --yes before the command)\n"
    "  attach FILE --scene N [--episode N] --file PATH [--description TEXT] [--private]\n"
    "  attachments FILE --scene N [--episode N]         a scene's attachments as JSON\n"
    "  attachment save FILE --uuid UUID --to PATH|FOLDER\n"
    "  photo add FILE --day TITLE --slate S --take N --file PATH [--representative]\n"
    "  photos FILE --day TITLE                          the take photos of a shoot day as JSON\n"
    "  actors FILE|--master                             the actors (or saved actors) as JSON\n"
    "  actor add FILE|--master --first F --last L [--background]\n"
    "  account create --server URL --login NAME --email E --phone P --first F --last L --hint Q\n"
    "                                                   (stdin: password, secret word)\n"
    "  account login --server URL --login NAME          (stdin: password)\n"
    "       both keep the account in the --secrets-file (mode 0600)\n"
    "  account logout                                   end the device's log-in, remove the --secrets-file\n"
    "  projects                                         the account's shared projects\n"
    "  share FILE [--server URL]                        publish a production to the service\n"
    "  download PRODUCTION_UUID FILE                    fetch a shared production (accepts an invitation)\n"
    "  invite FILE --email E --first F --last L         add a participant and invite them\n"
    "  invitations FILE                                 record the accepted invitations\n"
    "  sync FILE [--check]                              send waiting changes, apply the others'\n"
    "                                                   (--check: only count what waits on each side)\n"
    "  --yes reset FILE --publication|--new-production  make the file unshared again\n"
    "  backup FILE                                      send a backup to the account's backup store\n"
    "  backups FILE [--delete ID | --download ID --to OUT]\n"
    "  digest FILE                                      rows per table and SHA-256 of the shared content\n";

using Command = std::function<int(CliContext&, const CliArguments&)>;

// Built once, on first call, as a function-local static. std::map keeps the verbs sorted and looks
// them up by exact, case-sensitive text. Some verbs come in pairs, such as characters, which
// lists, and character, which takes a subcommand.
const std::map<QString, Command>& commands() {
    static const std::map<QString, Command> table = {
        {QStringLiteral("new"), newProduction},
        {QStringLiteral("info"), productionInfo},
        {QStringLiteral("timecode"), timecode},
        {QStringLiteral("ltc"), ltc},
        {QStringLiteral("attach"), attach},
        {QStringLiteral("attachments"), attachments},
        {QStringLiteral("attachment"), attachment},
        {QStringLiteral("photo"), photo},
        {QStringLiteral("photos"), photos},
        {QStringLiteral("scenes"), sceneList},
        {QStringLiteral("stats"), sceneStatistics},
        {QStringLiteral("scene"), scene},
        {QStringLiteral("revisions"), revisions},
        {QStringLiteral("revision"), revision},
        {QStringLiteral("dialogue"), dialogue},
        {QStringLiteral("day"), day},
        {QStringLiteral("days"), days},
        {QStringLiteral("import"), importScript},
        {QStringLiteral("clips"), clips},
        {QStringLiteral("clip"), clip},
        {QStringLiteral("cameras"), cameras},
        {QStringLiteral("camera"), camera},
        {QStringLiteral("rolls"), rolls},
        {QStringLiteral("roll"), roll},
        {QStringLiteral("sound-roll"), soundRoll},
        {QStringLiteral("demo"), demo},
        {QStringLiteral("report"), report},
        {QStringLiteral("report-options"), reportOptions},
        {QStringLiteral("report-styles"), reportStyles},
        {QStringLiteral("export"), exportFile},
        {QStringLiteral("daily-reports"), dailyReports},
        {QStringLiteral("batch"), batch},
        {QStringLiteral("shot"), shot},
        {QStringLiteral("take"), take},
        {QStringLiteral("lines"), lines},
        {QStringLiteral("coverage"), coverage},
        {QStringLiteral("line"), line},
        {QStringLiteral("lists"), lists},
        {QStringLiteral("list"), list},
        {QStringLiteral("participants"), participants},
        {QStringLiteral("participant"), participant},
        {QStringLiteral("departments"), departments},
        {QStringLiteral("department"), department},
        {QStringLiteral("characters"), characters},
        {QStringLiteral("character"), character},
        {QStringLiteral("actors"), actors},
        {QStringLiteral("actor"), actor},
        {QStringLiteral("account"), account},
        {QStringLiteral("share"), share},
        {QStringLiteral("download"), download},
        {QStringLiteral("sync"), sync},
        {QStringLiteral("digest"), digest},
        {QStringLiteral("projects"), projects},
        {QStringLiteral("invite"), invite},
        {QStringLiteral("invitations"), invitations},
        {QStringLiteral("reset"), reset},
        {QStringLiteral("backup"), backup},
        {QStringLiteral("backups"), backups},
    };
    return table;
}

}  // namespace

// Takes the arguments without the program name; the first word must be a global option or the
// verb.
int run(const QStringList& arguments) {
    QTextStream err(stderr);
    QStringList rest = arguments;
    QString settingsPath;
    QString secretsPath;
    bool confirmAll = false;
    // Global options are read only up to the first word that does not start with --, so they must
    // come before the verb. In "--yes reset FILE --publication", --yes is global and --publication
    // belongs to reset. --settings or --secrets-file as the last word, or any other --option here,
    // prints the usage and exits 2.
    while (!rest.isEmpty() && rest.first().startsWith(QStringLiteral("--"))) {
        const QString option = rest.takeFirst();
        // A value is taken only when one follows, and the latest of repeated options wins.
        if (option == QStringLiteral("--settings") && !rest.isEmpty()) settingsPath = rest.takeFirst();
        else if (option == QStringLiteral("--secrets-file") && !rest.isEmpty()) secretsPath = rest.takeFirst();
        else if (option == QStringLiteral("--yes")) confirmAll = true;
        else {
            // An unknown global option stops here, before any command or context is created.
            err << kUsage;
            return 2;
        }
    }
    // No verb, or a verb missing from the table, is also a usage error with exit code 2.
    if (rest.isEmpty() || !commands().count(rest.first())) {
        err << kUsage;
        return 2;
    }
    const QString verb = rest.takeFirst();
    // at() finds the verb here because the count check above has already rejected unknown ones.
    const Command& command = commands().at(verb);
    // Names listed here are bare flags: CliArguments stores "1" for them and does not consume the
    // next word. This base list applies to every verb, so none of these names can carry a value in
    // any command.
    QStringList flags{QStringLiteral("json"), QStringLiteral("all-units"), QStringLiteral("master"),
                      QStringLiteral("geometry"), QStringLiteral("background"), QStringLiteral("vfx-only"), QStringLiteral("jam"),
                      QStringLiteral("private"), QStringLiteral("representative"), QStringLiteral("reload"),
                      QStringLiteral("mail")};
    // "list add" takes --save-to-master Y|N; "participant add" takes it bare.
    if (verb == QLatin1String("participant")) flags << QStringLiteral("save-to-master");
    // The verb-specific additions keep a name bare only under the verb where it is a switch,
    // leaving it free to carry a value under other verbs.
    if (verb == QLatin1String("dialogue")) flags << QStringLiteral("hidden");
    if (verb == QLatin1String("sync")) flags << QStringLiteral("check");
    // reset's two switches are bare, matching its usage line "--yes reset FILE
    // --publication|--new-production".
    if (verb == QLatin1String("reset")) flags << QStringLiteral("publication") << QStringLiteral("new-production");
    // scene takes --as-one and --all-scenes bare, for its element add and department delete
    // subcommands.
    if (verb == QLatin1String("scene")) flags << QStringLiteral("as-one") << QStringLiteral("all-scenes");
    // The context is built inside the try, so failures while constructing it are mapped to exit
    // codes like any command's.
    try {
        CliContext context(settingsPath, confirmAll);
        context.setSecretsPath(secretsPath);
        // Argument parsing also happens inside the try, so a trailing --name with no value becomes
        // a UsageError and prints the usage.
        return command(context, CliArguments(rest, flags));
    } catch (const UsageError& error) {
        // The message is escaped by PrintableText, keeping its line breaks, before it and the
        // usage text go to standard error.
        err << PrintableText::escaped(QString::fromUtf8(error.what()), PrintableText::Newlines::Keep) << Qt::endl
            << kUsage;
        return 2;
    } catch (const CommandFailed&) {
        return 1;  // the console interface already printed why
    } catch (const std::exception& error) {
        // Any other standard exception prints its escaped message after "Error: " and exits 1.
        err << QStringLiteral("Error: ")
            << PrintableText::escaped(QString::fromUtf8(error.what()), PrintableText::Newlines::Keep) << Qt::endl;
        return 1;
    }
}

}  // namespace kestrix::cli
