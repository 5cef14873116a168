#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// kestrix-cli report FILE --kind KIND --out F.pdf [...]: writes one report as PDF.
int report(CliContext& context, const CliArguments& arguments);
// kestrix-cli report-options FILE [KEY=VALUE ...]: the report settings as JSON.
int reportOptions(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
