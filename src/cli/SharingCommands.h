#pragma once

#include "CliArguments.h"
#include "CliContext.h"

namespace kestrix::cli {

// account create|login|logout, share, download, sync [--check], digest,
// projects, invite, invitations and reset: a production shared through
// kestrix-server. Passwords are read from standard input only.
int account(CliContext& context, const CliArguments& arguments);
int share(CliContext& context, const CliArguments& arguments);
int download(CliContext& context, const CliArguments& arguments);
int sync(CliContext& context, const CliArguments& arguments);
int digest(CliContext& context, const CliArguments& arguments);
// projects: the shared projects of the signed-in account
int projects(CliContext& context, const CliArguments& arguments);
// invite FILE --email E --first F --last L: a new participant, invited
int invite(CliContext& context, const CliArguments& arguments);
// invitations FILE: records the accepted invitations in the file
int invitations(CliContext& context, const CliArguments& arguments);
// reset FILE --publication|--new-production (asks; --yes answers YES)
int reset(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
