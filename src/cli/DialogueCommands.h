#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// Dialogue and action notes: `dialogue FILE --scene N` lists them, `dialogue
// add ...` adds one to a setup's script.
int dialogue(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
