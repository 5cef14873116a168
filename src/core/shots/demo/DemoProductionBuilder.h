#pragma once

#include <QString>
#include <stdexcept>

#include "shots/demo/DemoProductionGenerator.h"

namespace kestrix {

class AppController;
class Document;

// Builds a whole demo production: a new file, the script imported as its
// first revision (our own feature script unless another is given), then the
// shoot days logged through the shot window. Used by `kestrix-cli demo` and by
// the application when it is started without a file.
class DemoProductionBuilder {
public:
    static inline const QString kBundledScript = QStringLiteral(":/demo/low-water.fountain");

    explicit DemoProductionBuilder(AppController& app) : app_(app) {}

    // Throws std::runtime_error with the reason when a step fails.
    DemoSummary build(Document& document, const QString& path, const QString& title, const QString& scriptPath,
                      const DemoOptions& options, const DemoProductionGenerator::Progress& progress = {});

private:
    void importScript(Document& document, const QString& scriptPath);

    AppController& app_;
};

}  // namespace kestrix
