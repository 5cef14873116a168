/*
 * Carries out the timecode command, which has three modes. --at gives the stored reference's
 * timecode at an ISO instant. --type 1 to 4 turns a time of day in seconds into a timecode with
 * the matching calculator. --type 5 checks a --reference timecode, moves it on by --elapsed
 * seconds with advance24DropFrame, and prints it. Malformed options throw UsageError; a rejected
 * reference, or no stored timecode, prints the reason on stderr and returns 1.
 */
#include "TimecodeCommand.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "measures/TimecodeCalculator.h"
#include "measures/TimecodeReference.h"

namespace kestrix::cli {

namespace {

// 86400 seconds; kMostElapsedSeconds is 7 times that, 604800.
constexpr int kSecondsPerDay = 24 * 60 * 60;
// A reference is good for a shoot week at most; longer spans are typing slips.
constexpr int kMostElapsedSeconds = 7 * kSecondsPerDay;

TimecodeFields parseTimecode(const QString& text) {
    // Hours take 1 to 3 digits, and the frame separator may be ':', ';' or '.'; so "01:02:03;04"
    // gives hours 1, minutes 2, seconds 3 and frames 4. Ranges are left to validate.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3}):(\\d{1,2}):(\\d{1,2})[:;.](\\d{1,2})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch()) throw UsageError(QStringLiteral("--reference must be HH:MM:SS:FF."));
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt()};
}

// The reference's timecode at an instant given to the millisecond.
int timecodeAt(CliContext& context, const QString& text) {
    const QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!instant.isValid()) throw UsageError(QStringLiteral("--at must be YYYY-MM-DDTHH:MM:SS.zzz."));
    const QString timecode = TimecodeReference(context.defaults()).currentTimecode(instant);
    if (timecode.isEmpty()) {
        QTextStream(stderr) << "No timecode is set." << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << timecode << Qt::endl;
    return 0;
}

}  // namespace

int timecode(CliContext& context, const CliArguments& arguments) {
    // --at takes precedence: with it, --type and every other option are ignored.
    if (arguments.has(QStringLiteral("at"))) return timecodeAt(context, arguments.option(QStringLiteral("at")));
    const int type = arguments.integer(QStringLiteral("type"));
    QTextStream out(stdout);
    if (type >= 1 && type <= 4) {
        const double seconds = arguments.number(QStringLiteral("seconds"));
        // Both ends are inclusive, so 86400 itself is accepted.
        if (seconds < 0 || seconds > kSecondsPerDay)
            throw UsageError(QStringLiteral("--seconds must be a time of day from 0 to %1.").arg(kSecondsPerDay));
        using Calculator = QString (*)(double);
        // Indexed by type - 1: type 3 selects calc30FPS, and type 4 selects calc30DropFrame.
        const Calculator calculators[] = {TimecodeCalculator::calc24FPS, TimecodeCalculator::calc25FPS,
                                          TimecodeCalculator::calc30FPS, TimecodeCalculator::calc30DropFrame};
        out << calculators[type - 1](seconds) << Qt::endl;
        return 0;
    }
    if (type == 5) {
        TimecodeFields fields = parseTimecode(arguments.requiredOption(QStringLiteral("reference")));
        const TimecodeValidation valid = TimecodeReference::validate(type, fields.hours, fields.minutes, fields.seconds,
                                                                     fields.frames);
        if (!valid.accepted) {
            QTextStream(stderr) << valid.message << Qt::endl;
            return 1;
        }
        const double elapsed = arguments.number(QStringLiteral("elapsed"));
        // --elapsed is read only after the reference is accepted, so a bad reference is reported
        // first.
        if (elapsed < 0 || elapsed > kMostElapsedSeconds)
            throw UsageError(QStringLiteral("--elapsed must be from 0 to %1 seconds.").arg(kMostElapsedSeconds));
        TimecodeCalculator::advance24DropFrame(fields, elapsed);
        out << TimecodeCalculator::timecodeText(fields) << Qt::endl;
        return 0;
    }
    throw UsageError(QStringLiteral("--type must be 1 to 5."));
}

}  // namespace kestrix::cli
