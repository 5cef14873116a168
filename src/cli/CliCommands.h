#pragma once

#include <QStringList>

namespace kestrix::cli {

// Runs one command line; returns the process exit code (0 done, 1 failed,
// 2 usage).
int run(const QStringList& arguments);

}  // namespace kestrix::cli
