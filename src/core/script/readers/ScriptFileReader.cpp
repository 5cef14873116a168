/*
 * Picks a reader from the file's lower-cased extension, hands PDF files to their reader by path,
 * and loads every other format's bytes under a size cap before parsing them. The same extension
 * test later chooses the wording of the failure message, so the reader used and the message shown
 * always agree. failureMessage() looks at the file on disk only for unreadable or not-PDF results,
 * because those can come from a missing, locked or empty file. Otherwise it asks the format's own
 * message function, and an empty message lets the import go on.
 */
#include "script/readers/ScriptFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

#include "script/readers/FinalDraftReader.h"
#include "script/readers/FountainReader.h"
#include "script/readers/PdfScriptReader.h"
#include "script/readers/ScreenwriterReader.h"
#include "ui/PrintableText.h"

namespace kestrix {

namespace {

// 256 * 1024 * 1024 = 268,435,456 bytes; a larger file is refused before readAll() would load all
// of it into memory.
constexpr qint64 LargestScriptFile = 256LL * 1024 * 1024;

enum class ScriptFormat { Pdf, FinalDraft, Screenwriter, Fountain, Unknown };

// suffix() is the text after the last dot, so "Pilot.v2.FDX" gives "fdx" and Final Draft, while a
// name without a dot gives "" and Unknown.
ScriptFormat formatOf(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("pdf")) return ScriptFormat::Pdf;
    if (extension == QLatin1String("fdx")) return ScriptFormat::FinalDraft;
    if (extension == QLatin1String("mmx")) return ScriptFormat::Screenwriter;
    if (extension == QLatin1String("fountain") || extension == QLatin1String("txt")) return ScriptFormat::Fountain;
    return ScriptFormat::Unknown;
}

ScriptReadResult unreadable() {
    ScriptReadResult result;
    result.code = ScriptReadUnreadable;
    return result;
}

// Failing to open and being over the cap both give nullopt, and read() treats each as unreadable.
// An empty file still returns an empty array, which read() checks on its own.
std::optional<QByteArray> fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestScriptFile) return std::nullopt;
    return file.readAll();
}

// A not-PDF result that carries the PDF library's text shows that text, passed through
// PrintableText::escaped first. Ok and NoSceneNumbers give "", so PDF scripts without scene
// numbers go on.
QString pdfMessage(const ScriptReadResult& result) {
    if (result.code == ScriptReadNotPdf && !result.problem.isEmpty())
        return QStringLiteral("The selected file does not appear to be a pdf document.\nThe pdf library reported: %1")
            .arg(PrintableText::escaped(result.problem));
    switch (result.code) {
        case ScriptReadNoText: return QStringLiteral("No text was able to be extracted from the pdf.");
        case ScriptReadWrongPassword: return QStringLiteral("The pdf is encrypted and the entered password was incorrect.");
        case ScriptReadNoPages: return QStringLiteral("The pdf is appears to have no pages.");
        case ScriptReadPasswordRequired: return QStringLiteral("The pdf is locked and a password is required.");
        case ScriptReadNotPdf: return QStringLiteral("The selected file does not appear to be a pdf document.");
        case ScriptReadPasswordTooLong:
            return QStringLiteral("The password is too long: a pdf password has at most %1 characters.")
                .arg(PdfScriptReader::MaxPasswordLength);
        case ScriptReadOk:
        case ScriptReadNoSceneNumbers: return QString();
        default: return QStringLiteral("Unable to read the file.");
    }
}

// The missing scene number case is checked first. The Final Draft root, script type and page
// checks apply only to an Ok result; any other code gets the generic message.
QString finalDraftMessage(const ScriptReadResult& result) {
    if (result.code == ScriptReadNoSceneNumbers) return QStringLiteral("The script must have scene numbers.");
    if (result.code != ScriptReadOk) return QStringLiteral("Unable to read the file.");
    if (!result.isFinalDraft || !result.isScript) return QStringLiteral("The file is not a Final Draft script.");
    if (!result.hasPageOffsets) return QStringLiteral("The Final Draft file has no page information.");
    return QString();
}

// Unreadable is tested before the root check, and the root check comes before the scene number
// check. An XML file of another program that also lacks scene numbers is therefore reported as not
// a Screenwriter script.
QString screenwriterMessage(const ScriptReadResult& result) {
    if (result.code == ScriptReadUnreadable) return QStringLiteral("The Screenwriter file could not be read.");
    if (!result.isMovieMagic || !result.isScript) return QStringLiteral("The file is not a Screenwriter script.");
    if (result.code == ScriptReadNoSceneNumbers) return QStringLiteral("The script must have scene numbers.");
    if (result.code != ScriptReadOk) return QStringLiteral("The Screenwriter file could not be read.");
    if (!result.hasPageOffsets) return QStringLiteral("The Screenwriter file holds no script.");
    return QString();
}

// succeeded() accepts ScriptReadNoSceneNumbers, so a Fountain script without scene numbers goes
// on, numbered by its reader.
QString fountainMessage(const ScriptReadResult& result) {
    if (result.succeeded()) return QString();
    return QStringLiteral("The file could not be read as a Fountain screenplay.");
}

// The tests run in a fixed order: unsupported extension, then missing or not a file, then
// unreadable, then empty. An unsupported extension is reported even when the file does not exist.
// "" means no file-level problem, and the caller then falls back on the format's message.
QString fileProblem(const QString& path) {
    const QFileInfo info(path);
    if (formatOf(path) == ScriptFormat::Unknown)
        return QStringLiteral("Scripts can be imported from PDF, Final Draft (.fdx), Screenwriter (.mmx) and "
                              "Fountain (.fountain, .txt) files.");
    const QString name = PrintableText::escaped(info.fileName());
    if (!info.exists() || !info.isFile()) return QStringLiteral("The file \"%1\" could not be found.").arg(name);
    if (!info.isReadable()) return QStringLiteral("The file \"%1\" could not be opened.").arg(name);
    if (info.size() == 0) return QStringLiteral("The file \"%1\" is empty.").arg(name);
    return QString();
}

}  // namespace

// The isFile() test comes before dispatch, so a folder named "x.pdf" reads as unreadable and never
// reaches the PDF reader. Only the PDF reader gets the full options (password, starting page); the
// others get only the progress callback.
ScriptReadResult ScriptFileReader::read(const QString& path, const ScriptReadOptions& options) {
    const ScriptFormat format = formatOf(path);
    if (format == ScriptFormat::Unknown || !QFileInfo(path).isFile()) return unreadable();
    if (format == ScriptFormat::Pdf) return PdfScriptReader::read(path, options);
    const std::optional<QByteArray> bytes = fileBytes(path);
    // An empty file stops here; failureMessage() then reports it as empty through fileProblem().
    if (!bytes || bytes->isEmpty()) return unreadable();
    switch (format) {
        case ScriptFormat::FinalDraft: return FinalDraftReader::read(*bytes, options.progress);
        case ScriptFormat::Screenwriter: return ScreenwriterReader::read(*bytes, options.progress);
        case ScriptFormat::Fountain: return FountainReader::read(*bytes, options.progress);
        default: return unreadable();
    }
}

QString ScriptFileReader::failureMessage(const QString& path, const ScriptReadResult& result) {
    // Over-limit results carry their own user-facing reason in `problem`.
    if (result.code == ScriptReadOverLimit) return result.problem;
    // Only these two codes may stem from the file itself rather than its content, so only they
    // consult the file before the format's message.
    if (result.code == ScriptReadUnreadable || result.code == ScriptReadNotPdf) {
        const QString problem = fileProblem(path);
        if (!problem.isEmpty()) return problem;
    }
    switch (formatOf(path)) {
        case ScriptFormat::Pdf: return pdfMessage(result);
        case ScriptFormat::FinalDraft: return finalDraftMessage(result);
        case ScriptFormat::Screenwriter: return screenwriterMessage(result);
        case ScriptFormat::Fountain: return fountainMessage(result);
        case ScriptFormat::Unknown: break;
    }
    // Reached only for an unsupported extension, where fileProblem() lists the formats that can be
    // imported.
    return fileProblem(path);
}

QString ScriptFileReader::failureTitle(const QString& path) {
    return formatOf(path) == ScriptFormat::Pdf ? QStringLiteral("Import PDF") : QStringLiteral("Import Script");
}

}  // namespace kestrix
