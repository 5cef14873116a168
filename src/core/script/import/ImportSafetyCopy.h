#pragma once

#include <QString>

namespace kestrix {

// The copy of a production file made beside it before an import:
// "Film BEFORE BLUE.kestrixss", or "Show Ep 101 BEFORE BLUE.kestrixss" in a
// series with two or more episodes.
class ImportSafetyCopy {
public:
    // `episodeNumber` empty when the episode is not named.
    static QString pathFor(const QString& productionPath, const QString& revisionTitle,
                           const QString& episodeNumber = {});
    // Replaces an earlier copy of that name; false when the copy failed.
    static bool make(const QString& productionPath, const QString& copyPath);
    // Without the characters file names cannot hold.
    static QString fileNameSafe(const QString& text);
};

}  // namespace kestrix
