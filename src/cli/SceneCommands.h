#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// kestrix-cli scenes FILE [--list current|previous|wish] [--episode N] [--json]
int sceneList(CliContext& context, const CliArguments& arguments);
// kestrix-cli stats FILE [--episode N|all]
int sceneStatistics(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
