#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// attach FILE --scene N [--episode N] --file PATH [--description TEXT] [--private]
int attach(CliContext& context, const CliArguments& arguments);
// attachments FILE --scene N [--episode N]: the scene's attachments as JSON
int attachments(CliContext& context, const CliArguments& arguments);
// attachment save FILE --uuid UUID --to PATH|FOLDER
int attachment(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
