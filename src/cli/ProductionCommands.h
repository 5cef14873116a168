/*
 * Entry points for creating a production file and for printing a production's description.
 */
#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

int newProduction(CliContext& context, const CliArguments& arguments);
int productionInfo(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
