/*
 * Entry point of the timecode command, with its argument types forward-declared.
 */
#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

int timecode(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
