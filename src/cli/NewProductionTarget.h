#pragma once

#include <QString>

namespace kestrix::cli {

class CliContext;

// The checks a command runs on the path of a production file it is about to
// create, before it writes anything: the extension, a folder that exists and
// can be written, and an existing file replaced only with --yes.
class NewProductionTarget {
public:
    // Throws UsageError or CommandFailed (the reason shown) when the path
    // must not be written.
    static void check(CliContext& context, const QString& path);
};

}  // namespace kestrix::cli
