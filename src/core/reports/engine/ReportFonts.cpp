/*
 * Registers the Debian TrueType files with Qt's font database once per process and builds report
 * fonts on top of them. ensureLoaded caches the result of the first load attempt, so an error
 * reported once is returned by every later call too. Every font factory goes through make, which
 * triggers that load first and then fixes family, fallback, size, hinting and kerning, so text
 * measures the same wherever it is drawn.
 */
#include "reports/engine/ReportFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace kestrix {

namespace {

struct FontFile {
    const char* path;
    const char* package;
};

const FontFile kFontFiles[] = {
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "fonts-liberation2"},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", "fonts-liberation2"},
    {"/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf", "fonts-liberation2"},
    {"/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf", "fonts-liberation2"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
};

const char kSansFamily[] = "Liberation Sans";
const char kMonoFamily[] = "Liberation Mono";
const char kFallbackFamily[] = "DejaVu Sans";

std::optional<QString> loadAll() {
    for (const FontFile& file : kFontFiles) {
        const QString path = QString::fromLatin1(file.path);
        // Stops at the first file that is absent or refused by the font database. Files listed
        // after it are not registered, and the message names that file's package.
        if (!QFile::exists(path) || QFontDatabase::addApplicationFont(path) < 0) {
            return QStringLiteral("The font file %1 is missing or unreadable: install the Debian package %2.")
                .arg(path, QString::fromLatin1(file.package));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> ReportFonts::ensureLoaded() {
    // Function-local static: loadAll runs only on the first call, and its result, error or not, is
    // returned unchanged afterwards.
    static const std::optional<QString> error = loadAll();
    return error;
}

QFont ReportFonts::system(double pointSize, bool bold) { return make(QString::fromLatin1(kSansFamily), pointSize, bold); }

QFont ReportFonts::helvetica(double pointSize, bool bold) { return make(QString::fromLatin1(kSansFamily), pointSize, bold); }

QFont ReportFonts::mono(double pointSize, bool bold) { return make(QString::fromLatin1(kMonoFamily), pointSize, bold); }

QFont ReportFonts::make(const QString& family, double pointSize, bool bold) {
    // The load result is ignored here, so a font is built even when a file is missing; callers
    // that must fail check ensureLoaded themselves.
    ensureLoaded();
    QFont font;
    // DejaVu Sans follows the main family so that glyphs the first family lacks are drawn from it.
    font.setFamilies({family, QString::fromLatin1(kFallbackFamily)});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Unhinted advances: the same widths on the measuring device, the PDF and
    // the preview.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

}  // namespace kestrix
