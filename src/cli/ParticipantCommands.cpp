/*
 * Implements the crew commands: "participants" and "participant add|set|delete" for people, and
 * "departments" and "department add|delete" for departments and their titles. Each command opens a
 * ListTarget and drives the same view controllers the window uses, so their permission checks,
 * alerts and refusals apply. A Crew pairs a ParticipantsViewController with a data-sharing
 * service. That service reaches the server only when a secrets file was given. Successful edits
 * print the affected participant or the whole department tree. Refusals are reported with the UI's
 * last alert message.
 */
#include "ParticipantCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QUrl>

#include "CliArguments.h"
#include "CliContext.h"
#include "ListTarget.h"
#include "SecretsFile.h"
#include "lists/participants/DepartmentsViewController.h"
#include "lists/participants/OfflineDataSharingService.h"
#include "lists/participants/ParticipantRules.h"
#include "lists/participants/ParticipantsAddEditParticipantViewController.h"
#include "lists/participants/ParticipantsViewController.h"
#include "model/MasterData.h"
#include "model/Production.h"
#include "server/ServiceClient.h"
#include "server/ServiceDataSharingService.h"

namespace kestrix::cli {

namespace {

// Fields set as plain text through editText, with no lookup.
const QStringList kTextFields{QStringLiteral("firstName"), QStringLiteral("lastName"), QStringLiteral("emailAddress"),
                              QStringLiteral("phone")};
// Every name --field accepts, in the order the error message lists them.
const QStringList kFields = kTextFields + QStringList{QStringLiteral("department"),    QStringLiteral("title"),
                                                      QStringLiteral("fileOwner"),     QStringLiteral("dataSharing"),
                                                      QStringLiteral("scriptManager"), QStringLiteral("reportGroups"),
                                                      QStringLiteral("sidesSize")};

void printJson(const QJsonDocument& document) {
    QTextStream(stdout) << document.toJson(QJsonDocument::Indented);
}

// Accepts 1, true or yes and 0, false or no, trimmed and in any case. Anything else throws
// UsageError.
bool flagValue(const QString& text) {
    const QString value = text.trimmed().toLower();
    if (value == QLatin1String("1") || value == QLatin1String("true") || value == QLatin1String("yes")) return true;
    if (value == QLatin1String("0") || value == QLatin1String("false") || value == QLatin1String("no")) return false;
    throw UsageError(QStringLiteral("--value must be 1 or 0."));
}

// The sharing service of the account given with --secrets-file; without one
// every sharing request fails as offline.
struct SharingConnection {
    // Without a secrets path, an offline service is used and no client is made. client is declared
    // before sharing, so it is destroyed after the service that was built over *client.
    explicit SharingConnection(CliContext& context) {
        if (context.secretsPath().isEmpty()) {
            sharing = std::make_unique<OfflineDataSharingService>();
            return;
        }
        const SecretsFile secrets = SecretsFile::load(context.secretsPath());
        client = std::make_unique<ServiceClient>(QUrl(secrets.serviceUrl), secrets.deviceToken);
        sharing = std::make_unique<ServiceDataSharingService>(*client);
    }
    std::unique_ptr<ServiceClient> client;
    std::unique_ptr<DataSharingService> sharing;
};

// The crew commands, with the window's controller over one target.
struct Crew {
    // connection is declared before list, so it is constructed first. That makes
    // *connection.sharing valid when list's constructor takes it. The view is refreshed once here.
    Crew(CliContext& context, const ListTarget& target)
        : connection(context),
          list(target.production(), target.master(), target.accountUUID(), context.ui(), context.app().notifications(),
               *connection.sharing, target.managingMaster()) {
        list.refreshView();
    }
    SharingConnection connection;
    ParticipantsViewController list;
};

// An empty uuid gives an empty title without a lookup, and so does a uuid the table does not hold.
QString titleOf(Production& production, const char* table, const QString& uuid) {
    const std::optional<Record> found =
        uuid.isEmpty() ? std::nullopt : production.get(QString::fromLatin1(table), uuid);
    return found ? found->text(QStringLiteral("title")) : QString();
}

// sidesSize is reported as 2 only when 2 is stored; any other value, including 0, reports 1.
// Without a production (the --master case), only the contact fields are returned. Report groups
// follow the list's group order. scriptManager holds the numbers of the episodes whose script
// manager this participant is.
QJsonObject describeParticipant(Production* production, const ParticipantsViewController& list, const Record& person) {
    QJsonObject json{
        {QStringLiteral("uuid"), person.uuid()},
        {QStringLiteral("firstName"), person.text(QStringLiteral("firstName"))},
        {QStringLiteral("lastName"), person.text(QStringLiteral("lastName"))},
        {QStringLiteral("emailAddress"), person.text(QStringLiteral("emailAddress"))},
        {QStringLiteral("phone"), person.text(QStringLiteral("phone"))},
        {QStringLiteral("sidesSize"), person.integer(QStringLiteral("sidesSize")) == 2 ? 2 : 1},
    };
    if (!production) return json;
    const int status = int(person.integer(QStringLiteral("dataSharingStatus")));
    QJsonArray groups;
    for (const Record& group : list.reportGroups())
        if (list.reportGroupsOfParticipant(person.uuid()).contains(group.uuid()))
            groups.append(group.text(QStringLiteral("title")));
    QJsonArray managed;
    for (const Record& episode : production->episodes())
        if (episode.text(QStringLiteral("scriptManagerParticipantUUID")) == person.uuid())
            managed.append(episode.text(QStringLiteral("episodeNumber")));
    json.insert(QStringLiteral("department"),
                titleOf(*production, "tblDepartment", person.text(QStringLiteral("departmentUUID"))));
    json.insert(QStringLiteral("title"), titleOf(*production, "tblDepartmentParticipantTitle",
                                                 person.text(QStringLiteral("departmentParticipantTitleUUID"))));
    json.insert(QStringLiteral("fileOwner"), person.integer(QStringLiteral("fileOwnerFlag")) == 1);
    json.insert(QStringLiteral("fileCreator"), person.integer(QStringLiteral("fileCreatorFlag")) == 1);
    json.insert(QStringLiteral("dataSharingStatus"), status);
    json.insert(QStringLiteral("status"), ParticipantRules::dataSharingTitle(status));
    json.insert(QStringLiteral("scriptManager"), managed);
    json.insert(QStringLiteral("reportGroups"), groups);
    return json;
}

// Refreshes first, so a participant that was just saved is found. An unknown uuid prints nothing.
void printParticipant(Production& production, Crew& crew, const QString& uuid) {
    crew.list.refreshView();
    for (const Record& person : crew.list.participants())
        if (person.uuid() == uuid) printJson(QJsonDocument(describeParticipant(&production, crew.list, person)));
}

// Matches the UUID after the input is trimmed and lowercased, or the e-mail address
// case-insensitively. The first participant that matches wins.
QString participantUUIDFor(const ParticipantsViewController& list, const QString& wanted) {
    for (const Record& person : list.participants()) {
        if (person.uuid() == wanted.trimmed().toLower() ||
            person.text(QStringLiteral("emailAddress")).compare(wanted.trimmed(), Qt::CaseInsensitive) == 0)
            return person.uuid();
    }
    fail(QStringLiteral("No participant has the e-mail address or UUID '%1'.").arg(wanted));
}

// A blank title gives an empty UUID, meaning no department. Otherwise the first department whose
// title matches case-insensitively wins.
QString departmentUUIDFor(const ParticipantsViewController& list, const QString& title) {
    if (title.trimmed().isEmpty()) return {};
    for (const Record& department : list.departments())
        if (department.text(QStringLiteral("title")).compare(title.trimmed(), Qt::CaseInsensitive) == 0)
            return department.uuid();
    fail(QStringLiteral("No department is titled '%1'.").arg(title));
}

// The saved participant is looked up in the master data. This uses a second controller with no
// production and managing set to true. The participant is then copied into the production's crew
// by that master UUID.
int addSavedParticipant(CliContext& context, Production& production, Crew& crew, const QString& email) {
    MasterData* master = context.app().masterData();
    ParticipantsViewController saved(nullptr, master, context.app().signedInAccountUUID(), context.ui(),
                                     context.app().notifications(), *crew.connection.sharing, true);
    saved.refreshView();
    const std::optional<QString> uuid = crew.list.addSavedParticipant(participantUUIDFor(saved, email));
    if (!uuid) fail(QStringLiteral("The saved participant could not be added."));
    printParticipant(production, crew, *uuid);
    return 0;
}

// FILE is positional 1 and required. The permission check runs before --saved, so both ways of
// adding need a file owner or unit manager.
int addParticipant(CliContext& context, const CliArguments& arguments) {
    ListTarget target(context, arguments, 1, Document::Access::Edit);
    if (target.managingMaster()) throw UsageError(QStringLiteral("participant add needs a FILE."));
    Production& production = *target.production();
    Crew crew(context, target);
    if (!ParticipantRules(production).currentUserManagesParticipants())
        fail(QStringLiteral("Only a file owner or a unit manager adds participants."));
    if (arguments.has(QStringLiteral("saved")))
        return addSavedParticipant(context, production, crew, arguments.option(QStringLiteral("saved")));
    ParticipantFields fields;
    fields.firstName = arguments.requiredOption(QStringLiteral("first"));
    fields.lastName = arguments.requiredOption(QStringLiteral("last"));
    fields.emailAddress = arguments.option(QStringLiteral("email"));
    fields.phone = arguments.option(QStringLiteral("phone"));
    fields.departmentUUID = departmentUUIDFor(crew.list, arguments.option(QStringLiteral("department")));
    if (arguments.has(QStringLiteral("title"))) {
        const QString wanted = arguments.option(QStringLiteral("title")).trimmed();
        // Only titles of the chosen department are searched. If several match case-insensitively,
        // the last one found is kept.
        for (const Record& title : crew.list.titlesOfDepartment(fields.departmentUUID))
            if (title.text(QStringLiteral("title")).compare(wanted, Qt::CaseInsensitive) == 0)
                fields.departmentParticipantTitleUUID = title.uuid();
        if (fields.departmentParticipantTitleUUID.isEmpty())
            fail(QStringLiteral("The department has no title '%1'.").arg(wanted));
    }
    fields.addToMaster = arguments.has(QStringLiteral("save-to-master"));
    // The form validates and saves the fields. When it refuses, its reason is whatever the UI last
    // alerted.
    ParticipantsAddEditParticipantViewController form(production, target.master(), target.accountUUID(), context.ui(),
                                                      context.app().notifications(), *crew.connection.sharing);
    const std::optional<QString> uuid = form.save(fields);
    if (!uuid) throw CommandFailed(context.ui().lastMessage());
    printParticipant(production, crew, *uuid);
    return 0;
}

// The box shows "sharing" for every status but 0 (none) and 4 (removed).
bool sharingBoxOn(const Record& person) {
    const qint64 status = person.integer(QStringLiteral("dataSharingStatus"));
    return status != 0 && status != 4;
}

// Replaces the participant's whole set of report groups. "Camera, Sound" switches those two on and
// every other group off, and an empty value clears them all. Every title is checked before the
// first change, so an unknown title fails with nothing altered.
bool setReportGroups(ParticipantsViewController& list, const QString& uuid, const QString& value) {
    QStringList wanted;
    for (const QString& title : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) wanted << title.trimmed();
    QStringList known;
    for (const Record& group : list.reportGroups()) known << group.text(QStringLiteral("title"));
    for (const QString& title : wanted)
        if (!known.contains(title, Qt::CaseInsensitive))
            fail(QStringLiteral("No report group is titled '%1'.").arg(title));
    for (const Record& group : list.reportGroups())
        list.setReportGroup(uuid, group.uuid(),
                            wanted.contains(group.text(QStringLiteral("title")), Qt::CaseInsensitive));
    return true;
}

// Dispatches on the field to the controller call the window makes for that control. Each branch
// returns whether the change was accepted.
bool setField(CliContext& context, Production& production, Crew& crew, const QString& uuid, const QString& field,
              const QString& value, const CliArguments& arguments) {
    ParticipantsViewController& list = crew.list;
    if (kTextFields.contains(field)) return list.editText(uuid, field, value);
    if (field == QLatin1String("department")) return list.chooseDepartment(uuid, departmentUUIDFor(list, value));
    if (field == QLatin1String("title")) return list.chooseTitle(uuid, value);
    if (field == QLatin1String("fileOwner")) return list.fileOwnerChanged(uuid, flagValue(value));
    if (field == QLatin1String("reportGroups")) return setReportGroups(list, uuid, value);
    if (field == QLatin1String("dataSharing")) {
        const Record person = *production.get(QStringLiteral("tblParticipant"), uuid);
        // dataSharingChanged flips the box. When the box already shows the wanted state, true is
        // returned without calling it, so repeating the command changes nothing.
        return sharingBoxOn(person) == flagValue(value) || list.dataSharingChanged(uuid);
    }
    if (field == QLatin1String("scriptManager")) {
        // Without --episode, the first episode is used. With --episode, the one with that number
        // is used. With no matching episode, the command fails.
        const QString number = arguments.option(QStringLiteral("episode"));
        for (const Record& episode : production.episodes())
            if (number.isEmpty() || episode.text(QStringLiteral("episodeNumber")) == number)
                return list.setScriptManager(uuid, episode.uuid(), flagValue(value));
        fail(QStringLiteral("No episode is numbered '%1'.").arg(number));
    }
    // sidesSize, through the form
    ParticipantsAddEditParticipantViewController form(production, context.app().masterData(),
                                                      context.app().signedInAccountUUID(), context.ui(),
                                                      context.app().notifications(), *crew.connection.sharing, uuid);
    // The form is loaded with the participant's stored fields, so only sidesSize differs on save.
    // The value is checked only after the form is built.
    ParticipantFields fields = form.fields();
    if (value != QLatin1String("1") && value != QLatin1String("2"))
        throw UsageError(QStringLiteral("--value must be 1 or 2."));
    fields.sidesSize = value.toInt();
    return form.save(fields).has_value();
}

// --field and --value are checked before the file is opened. alertsBefore tells a refusal the
// controller explained in an alert, reported with that message, from a silent one, which gets a
// generic failure.
int setParticipant(CliContext& context, const CliArguments& arguments) {
    const QString field = arguments.requiredOption(QStringLiteral("field"));
    if (!kFields.contains(field))
        throw UsageError(QStringLiteral("--field must be one of: %1.").arg(kFields.join(QStringLiteral(", "))));
    if (!arguments.has(QStringLiteral("value"))) throw UsageError(QStringLiteral("--value is required."));
    ListTarget target(context, arguments, 1, Document::Access::Edit);
    if (target.managingMaster()) throw UsageError(QStringLiteral("participant set needs a FILE."));
    Production& production = *target.production();
    Crew crew(context, target);
    const QString uuid = participantUUIDFor(crew.list, arguments.requiredOption(QStringLiteral("participant")));
    const int alertsBefore = context.ui().alertCount();
    if (!setField(context, production, crew, uuid, field, arguments.option(QStringLiteral("value")), arguments)) {
        if (context.ui().alertCount() == alertsBefore)
            fail(QStringLiteral("The %1 of this participant was not changed.").arg(field));
        throw CommandFailed(context.ui().lastMessage());
    }
    printParticipant(production, crew, uuid);
    return 0;
}

// Unlike add and set, delete also accepts --master, working on the saved participants of the
// master data.
int deleteParticipant(CliContext& context, const CliArguments& arguments) {
    ListTarget target(context, arguments, 1, Document::Access::Edit);
    Crew crew(context, target);
    const QString uuid = participantUUIDFor(crew.list, arguments.requiredOption(QStringLiteral("participant")));
    if (!crew.list.deleteParticipant(uuid)) throw CommandFailed(context.ui().lastMessage());
    return 0;
}

// Each department carries its titles nested, with the controller's deletable flag on both levels.
QJsonArray describeDepartments(const DepartmentsViewController& controller) {
    QJsonArray rows;
    for (const Record& department : controller.departments()) {
        QJsonArray titles;
        for (const Record& title : controller.titles(department.uuid()))
            titles.append(QJsonObject{{QStringLiteral("uuid"), title.uuid()},
                                      {QStringLiteral("title"), title.text(QStringLiteral("title"))},
                                      {QStringLiteral("sortOrder"), int(title.integer(QStringLiteral("sortOrder")))},
                                      {QStringLiteral("deletable"), controller.canDeleteTitle(title.uuid())}});
        rows.append(QJsonObject{{QStringLiteral("uuid"), department.uuid()},
                                {QStringLiteral("title"), department.text(QStringLiteral("title"))},
                                {QStringLiteral("sortOrder"), int(department.integer(QStringLiteral("sortOrder")))},
                                {QStringLiteral("deletable"), controller.canDeleteDepartment(department.uuid())},
                                {QStringLiteral("titles"), titles}});
    }
    return rows;
}

DepartmentsViewController departmentsOf(CliContext& context, const ListTarget& target) {
    return DepartmentsViewController(target.production(), target.master(), target.accountUUID(), context.ui(),
                                     context.app().notifications(), target.managingMaster());
}

}  // namespace

// FILE is positional 0 and opened read-only. The search text is set before a second refresh, so
// the listed rows reflect it. With --master, production() is null and each entry holds only
// contact fields.
int participants(CliContext& context, const CliArguments& arguments) {
    ListTarget target(context, arguments, 0, Document::Access::Read);
    Crew crew(context, target);
    crew.list.setSearchText(arguments.option(QStringLiteral("search")));
    crew.list.refreshView();
    QJsonArray rows;
    for (const Record& person : crew.list.participants())
        rows.append(describeParticipant(target.production(), crew.list, person));
    printJson(QJsonDocument(rows));
    return 0;
}

// The subcommand is positional 0, and each handler reads FILE from positional 1.
int participant(CliContext& context, const CliArguments& arguments) {
    const QString subcommand = arguments.positional(0, QStringLiteral("participant command (add, set or delete)"));
    if (subcommand == QLatin1String("add")) return addParticipant(context, arguments);
    if (subcommand == QLatin1String("set")) return setParticipant(context, arguments);
    if (subcommand == QLatin1String("delete")) return deleteParticipant(context, arguments);
    throw UsageError(QStringLiteral("Unknown participant command '%1'.").arg(subcommand));
}

int departments(CliContext& context, const CliArguments& arguments) {
    ListTarget target(context, arguments, 0, Document::Access::Read);
    printJson(QJsonDocument(describeDepartments(departmentsOf(context, target))));
    return 0;
}

// Without --department, --value is a department title to add or delete. With --department, --value
// is a title within that department. The subcommand and --value are checked before the file is
// opened for editing. After a successful change, the whole department tree is printed.
int department(CliContext& context, const CliArguments& arguments) {
    const QString subcommand = arguments.positional(0, QStringLiteral("department command (add or delete)"));
    if (subcommand != QLatin1String("add") && subcommand != QLatin1String("delete"))
        throw UsageError(QStringLiteral("Unknown department command '%1'.").arg(subcommand));
    const QString value = arguments.requiredOption(QStringLiteral("value"));
    ListTarget target(context, arguments, 1, Document::Access::Edit);
    DepartmentsViewController controller = departmentsOf(context, target);
    QString departmentUUID;
    if (arguments.has(QStringLiteral("department"))) {
        const std::optional<Record> found =
            controller.departmentWithTitle(arguments.option(QStringLiteral("department")));
        if (!found)
            fail(QStringLiteral("No department is titled '%1'.").arg(arguments.option(QStringLiteral("department"))));
        departmentUUID = found->uuid();
    }
    bool done = false;
    if (subcommand == QLatin1String("add")) {
        done = departmentUUID.isEmpty() ? controller.saveDepartment({}, value).has_value()
                                        : controller.saveTitle({}, departmentUUID, value).has_value();
    } else if (departmentUUID.isEmpty()) {
        const std::optional<Record> found = controller.departmentWithTitle(value);
        if (!found) fail(QStringLiteral("No department is titled '%1'.").arg(value));
        done = controller.deleteDepartment(found->uuid());
    } else {
        const std::optional<Record> found = controller.titleInDepartment(departmentUUID, value);
        if (!found) fail(QStringLiteral("The department has no title '%1'.").arg(value));
        done = controller.deleteTitle(found->uuid());
    }
    if (!done) throw CommandFailed(context.ui().lastMessage());
    printJson(QJsonDocument(describeDepartments(controller)));
    return 0;
}

}  // namespace kestrix::cli
