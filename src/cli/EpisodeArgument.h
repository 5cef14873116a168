#pragma once

#include <QString>

namespace kestrix {
class Document;
}

namespace kestrix::cli {

class CliArguments;

// The episode a command's --episode number names, else the document's own
// choice: one look-up for every command, ignoring letter case.
class EpisodeArgument {
public:
    // The episode's UUID ("" for a production without episodes). Throws
    // CommandFailed (with the reason on stderr) for an unknown number.
    static QString episodeUUID(Document& document, const CliArguments& arguments);
};

}  // namespace kestrix::cli
