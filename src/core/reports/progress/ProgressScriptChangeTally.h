#pragma once

namespace kestrix {

class ProgressReportContext;
struct ProgressReportFigures;

// Scenes and eighths added to and cut from the episode's script on the
// report's day and before, from the script-change records of known shoot
// days. Every record counts; today's scene lists name each scene once. A
// scene added or cut also adds or cuts its estimated running time.
class ProgressScriptChangeTally {
public:
    enum ChangeType { Added = 1, Removed = 2, Grew = 3, Shrank = 4 };

    explicit ProgressScriptChangeTally(const ProgressReportContext& context) : context_(context) {}

    void addTo(ProgressReportFigures& figures) const;

private:
    const ProgressReportContext& context_;
};

}  // namespace kestrix
