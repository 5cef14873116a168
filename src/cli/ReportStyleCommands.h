#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// "report-styles FILE [--master]": the report layouts of a production, or
// with --master those of the signed-in account in the master data file FILE,
// as JSON.
int reportStyles(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
