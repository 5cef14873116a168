#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// "participants", "participant add|set|delete", "departments" and
// "department add|delete": the crew and its departments, through the
// controllers of the participants and departments windows.
int participants(CliContext& context, const CliArguments& arguments);
int participant(CliContext& context, const CliArguments& arguments);
int departments(CliContext& context, const CliArguments& arguments);
int department(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
