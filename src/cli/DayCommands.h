#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// "day add|delete|set FILE ..." and "days FILE": the shoot days of a
// production, through the same controllers as the shoot-day windows.
int day(CliContext& context, const CliArguments& arguments);
int days(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
