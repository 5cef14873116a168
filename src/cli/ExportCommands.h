#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// kestrix-cli export FILE --format NAME [--day TITLE [--unit TITLE]] [--episode N] --out PATH
int exportFile(CliContext& context, const CliArguments& arguments);
// kestrix-cli daily-reports FILE [--set NAME,...|all|none]: the daily report selection.
int dailyReports(CliContext& context, const CliArguments& arguments);
// kestrix-cli batch FILE --day TITLE [--unit TITLE] --out DIR [--reports NAME,...|all] [--mail]
int batch(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
