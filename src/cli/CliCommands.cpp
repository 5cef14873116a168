#include "CliCommands.h"

#include <QTextStream>
#include <functional>
#include <map>

#include "CliArguments.h"
#include "CliContext.h"
#include "ProductionCommands.h"
#include "TimecodeCommand.h"
#include "model/DatabaseError.h"

namespace kestrix::cli {

namespace {

const char* const kUsage =
    "Usage: kestrix-cli [--settings FILE] COMMAND ...\n"
    "  new FILE --title TITLE --type feature|episodic   create a production\n"
    "  info FILE                                        print the production as JSON\n"
    "  timecode --type 1-4 --seconds T                  timecode of a time of day\n"
    "  timecode --type 5 --reference HH:MM:SS:FF --elapsed S\n";

using Command = std::function<int(CliContext&, const CliArguments&)>;

const std::map<QString, Command>& commands() {
    static const std::map<QString, Command> table = {
        {QStringLiteral("new"), newProduction},
        {QStringLiteral("info"), productionInfo},
        {QStringLiteral("timecode"), timecode},
    };
    return table;
}

}  // namespace

int run(const QStringList& arguments) {
    QTextStream err(stderr);
    QStringList rest = arguments;
    QString settingsPath;
    bool confirmAll = false;
    while (!rest.isEmpty() && rest.first().startsWith(QStringLiteral("--"))) {
        const QString option = rest.takeFirst();
        if (option == QStringLiteral("--settings") && !rest.isEmpty()) settingsPath = rest.takeFirst();
        else if (option == QStringLiteral("--yes")) confirmAll = true;
        else {
            err << kUsage;
            return 2;
        }
    }
    if (rest.isEmpty() || !commands().count(rest.first())) {
        err << kUsage;
        return 2;
    }
    const Command& command = commands().at(rest.takeFirst());
    try {
        CliContext context(settingsPath, confirmAll);
        return command(context, CliArguments(rest, {QStringLiteral("json")}));
    } catch (const UsageError& error) {
        err << QString::fromUtf8(error.what()) << Qt::endl << kUsage;
        return 2;
    } catch (const CommandFailed&) {
        return 1;  // the console interface already printed why
    } catch (const std::exception& error) {
        err << QStringLiteral("Error: ") << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

}  // namespace kestrix::cli
