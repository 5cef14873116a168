#pragma once

namespace kestrix::cli {

class CliArguments;
class CliContext;

// "clips FILE --day T [--kind slates|wildtracks] [--order ID] [--search ID=TEXT]":
// the day's clips with every grid column, as JSON.
int clips(CliContext& context, const CliArguments& arguments);
// "clip set FILE CLIP --column ID --value V": one grid cell edit.
int clip(CliContext& context, const CliArguments& arguments);
// "cameras FILE --day T --slate S": each camera line's on-deck settings.
int cameras(CliContext& context, const CliArguments& arguments);
// "camera set|delete FILE --day T --slate S --camera C [--field ID --value V]".
int camera(CliContext& context, const CliArguments& arguments);
// "rolls FILE": the camera rolls, each camera's current roll and the sound roll.
int rolls(CliContext& context, const CliArguments& arguments);
// "roll add|delete|rename|reload FILE --camera C [--number N] [--to M]".
int roll(CliContext& context, const CliArguments& arguments);
// "sound-roll FILE --set V|--reload".
int soundRoll(CliContext& context, const CliArguments& arguments);

}  // namespace kestrix::cli
