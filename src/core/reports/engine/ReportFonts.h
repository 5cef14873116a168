#pragma once

#include <QFont>
#include <QString>
#include <optional>

namespace kestrix {

// The fonts every printed report uses, loaded from the Debian font files so
// that a report measures and looks the same on every machine. Liberation Sans
// stands in for the system font and Helvetica (same metrics); DejaVu Sans
// supplies glyphs Liberation lacks.
class ReportFonts {
public:
    // Loads the font files once; an error names the missing package.
    static std::optional<QString> ensureLoaded();

    static QFont system(double pointSize, bool bold = false);
    static QFont helvetica(double pointSize, bool bold = false);
    static QFont mono(double pointSize, bool bold = false);

private:
    static QFont make(const QString& family, double pointSize, bool bold);
};

}  // namespace kestrix
