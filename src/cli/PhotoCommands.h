#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// photo add FILE --day TITLE --slate S --take N --file PATH [--representative]
int photo(CliContext& context, const CliArguments& arguments);
// photos FILE --day TITLE: the take photos of a shoot day as JSON
int photos(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
