#pragma once

#include <functional>

#include "shots/demo/DemoOptions.h"

namespace kestrix {

class Production;

// Fills a production with a realistic shoot: a script (unless one was
// imported), shoot days on consecutive weekdays, and every day logged
// through the shot window with a simulated clock. The same options give the
// same production, so tests and benchmarks can rely on it.
class DemoProductionGenerator {
public:
    using Progress = std::function<void(int dayNumber, int dayCount)>;

    explicit DemoProductionGenerator(Production& production) : production_(production) {}

    DemoSummary generate(const DemoOptions& options, const Progress& progress = {});

private:
    DemoSummary count() const;

    Production& production_;
};

}  // namespace kestrix
