#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// "lines FILE --scene N | --day TITLE --slate S [--geometry]": camera lines as JSON.
int lines(CliContext& context, const CliArguments& arguments);
// "coverage FILE --scene N | --day TITLE --slate S": the coverage beside the script.
int coverage(CliContext& context, const CliArguments& arguments);
// "line FILE --day TITLE --slate S --camera A --scene N --part K --code C ...":
// one command of the part selector on a strip.
int line(CliContext& context, const CliArguments& arguments);
// "shot add FILE --day TITLE --scene N[,N...] [--cameras K]": a new setup.
int shot(CliContext& context, const CliArguments& arguments);
// "take add FILE --day TITLE --slate S": the setup's next take.
int take(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
