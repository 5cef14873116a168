#pragma once

#include "CliArguments.h"
#include "CliContext.h"

namespace kestrix::cli {

// account create|login, share, download, sync and digest: a production shared
// through kestrix-server. Passwords are read from standard input only.
int account(CliContext& context, const CliArguments& arguments);
int share(CliContext& context, const CliArguments& arguments);
int download(CliContext& context, const CliArguments& arguments);
int sync(CliContext& context, const CliArguments& arguments);
int digest(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
