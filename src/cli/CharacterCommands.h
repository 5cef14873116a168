#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// "characters FILE", "character add|set|episode-start|merge|move|delete FILE",
// "actors FILE|--master" and "actor add FILE|--master": the cast lists
// through the controllers of the character and actor windows.
int characters(CliContext& context, const CliArguments& arguments);
int character(CliContext& context, const CliArguments& arguments);
int actors(CliContext& context, const CliArguments& arguments);
int actor(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
