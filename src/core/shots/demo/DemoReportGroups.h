#pragma once

namespace kestrix {

class Production;

// The demo's report groups, so that "Process Daily Reports" has something to
// send: editorial (logs, XML, clip bin, lined pages) and the production
// office (progress and timecode logs), both addressed to the current user.
class DemoReportGroups {
public:
    static void add(Production& production);
};

}  // namespace kestrix
