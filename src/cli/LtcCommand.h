#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// ltc --wav FILE [--json] [--jam --started-at T] | ltc --generate OUT.wav ...
int ltc(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
