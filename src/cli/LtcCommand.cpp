/*
 * Implements the "ltc" command. With --generate, it writes a WAV of linear timecode built from
 * --rate, --start and --seconds. Otherwise it reads LTC from the --wav file and prints the reading
 * as a summary line or, with --json, as JSON. With --jam, it then passes the reading and the
 * --started-at instant to LtcJam, against a TimecodeReference built from the context's defaults. A
 * failed write, read or jam ends the command through fail.
 */
#include "LtcCommand.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>

#include "CliArguments.h"
#include "CliContext.h"
#include "ltc/LtcGenerator.h"
#include "ltc/LtcJam.h"
#include "ltc/LtcReader.h"
#include "ltc/PcmWavWriter.h"
#include "measures/TimecodeReference.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

namespace {

// Upper limit for --seconds: one hour of generated audio.
constexpr double kMostGeneratedSeconds = 3600;

// The separator before the frames may be ':', ';' or '.', and each field may have one or two
// digits. Frames must be below nominalFps, so 25 fps allows 0 to 24. At drop-frame rates, frames 0
// and 1 of second 0 are refused in every minute not divisible by 10: 00:01:00;00 fails, while
// 00:10:00;00 passes.
TimecodeFields startFields(const QString& text, const LtcRate& rate) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{1,2}):(\\d{1,2})[:;.](\\d{1,2})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch()) throw UsageError(QStringLiteral("--start must be HH:MM:SS:FF."));
    const TimecodeFields fields{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                                match.captured(4).toInt()};
    const bool dropped = rate.dropFrame && fields.seconds == 0 && fields.frames < 2 && fields.minutes % 10 != 0;
    if (fields.hours > 23 || fields.minutes > 59 || fields.seconds > 59 || fields.frames >= rate.nominalFps || dropped)
        throw UsageError(QStringLiteral("--start %1 is not a timecode at %2.").arg(text, rate.displayName()));
    return fields;
}

int generate(const CliArguments& arguments) {
    const QString rateName = arguments.requiredOption(QStringLiteral("rate"));
    const std::optional<LtcRate> rate = LtcRate::named(rateName);
    if (!rate) throw UsageError(QStringLiteral("--rate must be 23.976, 24, 25, 29.97, 29.97df or 30."));
    const TimecodeFields start = startFields(arguments.requiredOption(QStringLiteral("start")), *rate);
    // --seconds defaults to 10.
    const double seconds = arguments.has(QStringLiteral("seconds")) ? arguments.number(QStringLiteral("seconds")) : 10.0;
    // The negated form also rejects NaN, because every comparison with NaN is false.
    if (!(seconds > 0 && seconds <= kMostGeneratedSeconds))
        throw UsageError(QStringLiteral("--seconds must be more than 0 and at most %1.").arg(kMostGeneratedSeconds));
    // Rounds up so the audio covers at least the requested time. For example, 10 s at 29.97 gives
    // ceil(299.7) = 300 frames.
    const int frames = int(std::ceil(seconds * rate->framesPerSecond()));
    QString error;
    if (!PcmWavWriter::write(arguments.requiredOption(QStringLiteral("generate")),
                             LtcGenerator::samples(start, *rate, frames), LtcGenerator::kDefaultSampleRate, &error))
        fail(QStringLiteral("The LTC could not be written: %1").arg(error));
    return 0;
}

// The rate is rounded to three decimals, so 29.97002997 becomes 29.97. type is JSON null when
// timecodeType is zero.
QJsonObject describe(const LtcReading& reading) {
    return {
        {QStringLiteral("timecode"), reading.timecodeText()},
        {QStringLiteral("rate"), std::round(reading.rate.framesPerSecond() * 1000) / 1000},
        {QStringLiteral("dropFrame"), reading.rate.dropFrame},
        {QStringLiteral("type"), reading.rate.timecodeType ? QJsonValue(reading.rate.timecodeType) : QJsonValue()},
        {QStringLiteral("frames"), reading.frames},
    };
}

QDateTime startedAt(const CliArguments& arguments) {
    const QString text = arguments.requiredOption(QStringLiteral("started-at"));
    // Qt::ISODateWithMs parsing is used. Text that does not parse gives an invalid QDateTime, and
    // that throws UsageError.
    const QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!instant.isValid()) throw UsageError(QStringLiteral("--started-at must be YYYY-MM-DDTHH:MM:SS.zzz."));
    return instant;
}

}  // namespace

int ltc(CliContext& context, const CliArguments& arguments) {
    // --generate takes precedence, and --wav, --jam and --json are then ignored.
    if (arguments.has(QStringLiteral("generate"))) return generate(arguments);
    const QString path = arguments.requiredOption(QStringLiteral("wav"));
    const bool jam = arguments.has(QStringLiteral("jam"));
    // --started-at is parsed before the WAV is read, so a bad instant fails before any decoding.
    const QDateTime audioStart = jam ? startedAt(arguments) : QDateTime();
    const LtcReadResult result = LtcReader::readWav(path);
    if (!result.reading) fail(result.error);
    QTextStream out(stdout);
    if (arguments.has(QStringLiteral("json")))
        out << QJsonDocument(describe(*result.reading)).toJson(QJsonDocument::Indented);
    else
        out << result.reading->summary() << Qt::endl;
    // The reading is printed before jamming, so it is shown even when the jam is refused.
    if (!jam) return 0;
    TimecodeReference reference(context.defaults());
    const TimecodeValidation validation = LtcJam::jam(reference, *result.reading, audioStart);
    if (!validation.accepted) fail(validation.message);
    return 0;
}

}  // namespace kestrix::cli
