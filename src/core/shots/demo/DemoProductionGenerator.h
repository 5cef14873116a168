#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "model/Record.h"
#include "shots/demo/DemoOptions.h"
#include "shots/demo/DemoSchedule.h"

namespace kestrix {

class Production;

// Fills a production with a realistic shoot: a script (unless one was
// imported), the script scheduled over main-unit days on consecutive
// weekdays with a second unit on some of them, and every day logged through
// the shot window with a simulated clock. The same options give the
// same production, so tests and benchmarks can rely on it.
class DemoProductionGenerator {
public:
    using Progress = std::function<void(int dayNumber, int dayCount)>;

    explicit DemoProductionGenerator(Production& production) : production_(production) {}

    DemoSummary generate(const DemoOptions& options, const Progress& progress = {});

private:
    static constexpr int kSecondUnitEighths = 2;

    QList<DemoSceneLength> sceneLengths(const QList<Record>& scenes) const;
    QList<QString> addShootDays(const QList<DemoDayPlan>& plans, const DemoOptions& options);
    DemoSummary count() const;

    Production& production_;
};

}  // namespace kestrix
