#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// "clips FILE --day TITLE": the clips logged on a shoot day, as JSON.
int clips(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
