#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// import FILE SCRIPT [--revision TITLE] [--start-page N] [--password P] [--day DAYTITLE]
int importScript(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
