#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// The scene window from the command line: `scene FILE --scene N` prints the
// scene, `scene set|omit|include|element|department|character|note ...` edit it.
int scene(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
