#pragma once

#include "CliArguments.h"
#include "CliContext.h"

namespace kestrix::cli {

// backup FILE: sends a backup of the production to the account's backup store
int backup(CliContext& context, const CliArguments& arguments);
// backups FILE [--delete ID | --download ID --to OUT]: the production's backups
int backups(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
