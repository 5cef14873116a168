#pragma once

#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"

namespace kestrix {
class Production;
}

namespace kestrix::cli {

class CliArguments;

// Turns the report command's options into a request: usage mistakes throw
// UsageError, records that cannot be found fail the command with a message.
class ReportArguments {
public:
    static ReportKind kind(const CliArguments& arguments);
    // Checks the options against what the kind takes, before any file is read.
    static void checkOptions(const ReportKind& kind, const CliArguments& arguments);
    static ReportRequest request(Production& production, const ReportKind& kind, const CliArguments& arguments);
    // The episode numbered by --episode, else the production's first.
    static QString episodeUUID(Production& production, const CliArguments& arguments);
    // The day named by --day (and --unit); fails the command when there is none.
    static QString stripBoardDayUUID(Production& production, const CliArguments& arguments);

private:
    static QString layoutUUID(Production& production, int number);
    static QString scriptPage(Production& production, const CliArguments& arguments);
    static QString sceneUUID(Production& production, const QString& episodeUUID, const CliArguments& arguments);
};

}  // namespace kestrix::cli
