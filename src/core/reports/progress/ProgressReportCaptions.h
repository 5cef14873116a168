#pragma once

#include <QString>

namespace kestrix {

// The display texts of the progress reports' caption keys ("TODAY" → "Today").
// A key without a text is shown as it stands.
class ProgressReportCaptions {
public:
    static QString text(const char* key);
};

}  // namespace kestrix
