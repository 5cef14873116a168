#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// "lists FILE|--master" and "list add|rename|move|delete FILE|--master ...":
// the lookup lists of a production or of the account's master data.
int lists(CliContext& context, const CliArguments& arguments);
int list(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
