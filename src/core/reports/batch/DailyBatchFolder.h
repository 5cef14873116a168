#pragma once

#include <QString>
#include <optional>

namespace kestrix {

// Where a batch file goes: its name cleaned of path characters, and the path
// checked to lie directly inside the batch folder.
class DailyBatchFolder {
public:
    explicit DailyBatchFolder(QString folder);

    const QString& path() const { return folder_; }
    // The path of `name`, cleaned, + `extension` in the folder; with
    // `numbered`, an existing name gains " REV 001", " REV 002" ... until it
    // is free. Nothing when no name is left after cleaning.
    std::optional<QString> place(const QString& name, const QString& extension, bool numbered) const;

private:
    std::optional<QString> inside(const QString& fileName) const;

    QString folder_;
};

}  // namespace kestrix
