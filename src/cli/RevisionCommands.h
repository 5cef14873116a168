#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// The script revisions window from the command line.
int revisions(CliContext& context, const CliArguments& arguments);
int revision(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
