#pragma once

#include <QString>

namespace kestrix {
class Production;
}

namespace kestrix::cli {

// The shoot day named by a command's --day title (and --unit, where several
// units have a day of that title): one look-up for every command, ignoring
// surrounding blanks and letter case.
class ShootDayArgument {
public:
    // Throws CommandFailed (with the reason on stderr) when no day or more
    // than one day has the title.
    static QString stripBoardDayUUID(Production& production, const QString& title, const QString& unitUUID = {});
};

}  // namespace kestrix::cli
