#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// "demo FILE [--days N] [--script SCRIPT] [--seed N] [--title TITLE]":
// a new production with a realistic shoot logged on it.
int demo(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
