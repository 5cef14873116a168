/*
 * Builds the camera roll report. The constructor reads the live rolls, or just one roll when a
 * uuid is given, and sorts them. It then gives each roll a take line for every clip on it.
 * paginate places each roll as a band with the roll, its film stock and a processing-notes box,
 * then one line per take. The band repeats at the top of each page the roll runs onto. gatherLines
 * finds rolls in rolls_ by uuid, so gatherRolls must run first.
 */
#include "reports/lists/ReportCameraRolls.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

#include "model/Production.h"
#include "reports/clips/FaceSheetOrder.h"
#include "reports/clips/ReportClipQueries.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/ReportText.h"
#include "reports/engine/RowPaginator.h"
#include "reports/engine/TextMeasure.h"
#include "reports/clips/NaturalOrder.h"

namespace kestrix {

namespace {

// Offsets from the left margin of the band's captions and values; the processing box starts 58 in
// and is at most 468 wide.
constexpr double kRollValueX = 65;
constexpr double kFilmStockCaptionX = 130;
constexpr double kFilmStockValueX = 190;
constexpr double kProcessingBoxX = 58;
constexpr double kProcessingBoxWidth = 468;
constexpr double kProcessingTop = 18;
constexpr double kGapAfterRoll = 10;

QFont bodyFont() { return ReportFonts::helvetica(10); }
QFont captionFont() { return ReportFonts::helvetica(10, true); }

// A roll number of digits only gets the camera title in front, so "7" under "A" gives "A-7". Any
// other number is returned as stored, without trimming.
QString rollText(const QString& cameraTypeTitle, const QString& rollNumber) {
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d+$"));
    return digitsOnly.match(rollNumber.trimmed()).hasMatch() ? QStringLiteral("%1-%2").arg(cameraTypeTitle, rollNumber.trimmed())
                                                             : rollNumber;
}

}  // namespace

ReportCameraRolls::ReportCameraRolls(Production& production, const QString& cameraRollUUID, const ReportPageSetup& setup,
                                     const QDateTime& printedAt)
    : BaseReport(&production, setup, 0, printedAt) {
    setReportTitle(QStringLiteral("CAMERA ROLLS"));
    gatherRolls(cameraRollUUID);
    gatherLines(cameraRollUUID);
}

// The rolls by camera (the camera list's order) then by roll number.
void ReportCameraRolls::gatherRolls(const QString& cameraRollUUID) {
    struct Sorted {
        int cameraOrder;
        QString cameraTitle;
        QString rollNumber;
        Roll roll;
    };
    QList<Sorted> sorted;
    // An empty uuid selects every live roll; otherwise only that roll, and only while it is not
    // deleted.
    const QList<Record> records = production()->store().select(
        QStringLiteral("tblCameraRoll"),
        QStringLiteral("DeletedFlag = 0") + (cameraRollUUID.isEmpty() ? QString() : QStringLiteral(" AND cameraRollUUID = ?")),
        cameraRollUUID.isEmpty() ? QVariantList{} : QVariantList{cameraRollUUID}, QStringLiteral("rowid"));
    for (const Record& record : records) {
        const auto cameraType = production()->get(QStringLiteral("tblCameraType"), record.text(QStringLiteral("cameraTypeUUID")));
        const auto filmStock = production()->get(QStringLiteral("tblFilmStockType"), record.text(QStringLiteral("filmStockTypeUUID")));
        const QString cameraTitle = cameraType ? cameraType->text(QStringLiteral("title")) : QString();
        Roll roll;
        roll.uuid = record.uuid();
        roll.rollText = rollText(cameraTitle, record.text(QStringLiteral("rollNumber")));
        roll.filmStock = filmStock ? filmStock->text(QStringLiteral("title")) : QString();
        roll.processingNotes = record.text(QStringLiteral("processingNotes")).trimmed();
        // A roll without a camera type sorts with order 0 and an empty camera title.
        sorted.append({cameraType ? int(cameraType->integer(QStringLiteral("sortOrder"))) : 0, cameraTitle,
                       record.text(QStringLiteral("rollNumber")), roll});
    }
    // Orders by camera sortOrder, then camera title, then roll number, using NaturalOrder; being
    // stable, ties keep rowid order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        if (a.cameraOrder != b.cameraOrder) return a.cameraOrder < b.cameraOrder;
        if (const int byCamera = NaturalOrder::compare(a.cameraTitle, b.cameraTitle)) return byCamera < 0;
        return NaturalOrder::less(a.rollNumber, b.rollNumber);
    });
    for (const Sorted& entry : sorted) rolls_ << entry.roll;
}

// Each roll's complete clips in face-sheet order. A take with two or more clips
// on the roll numbers them as the editor's log numbers runs ("3.2").
void ReportCameraRolls::gatherLines(const QString& cameraRollUUID) {
    QList<ReportClip> clips = ReportClipQueries(*production()).clipsOfCameraRoll(cameraRollUUID);
    // Clips are sorted before being shared out, so each roll's lines keep face-sheet order.
    FaceSheetOrder::sort(clips);
    QHash<QString, int> rollIndex;
    for (int i = 0; i < rolls_.size(); ++i) rollIndex.insert(rolls_[i].uuid, i);
    for (const ReportClip& clip : clips) {
        const auto index = rollIndex.constFind(clip.clipText("cameraRollUUID"));
        // Clips whose roll is not among rolls_ are dropped.
        if (index == rollIndex.constEnd()) continue;
        const QString status = clip.status();
        // A "Circle" status circles the take and "Hold" boxes it; any other status prints plain.
        rolls_[*index].lines.append({clip.slates, clip.takeText(), status == QLatin1String("Circle"),
                                     status == QLatin1String("Hold")});
    }
}

double ReportCameraRolls::processingBoxWidth() const {
    // The box narrows only when the printable width is under 58 + 468 = 526.
    return std::min(kProcessingBoxWidth, printableWidth() - kProcessingBoxX);
}

double ReportCameraRolls::bandHeightFor(const Roll& roll) const {
    const double notes = TextMeasure::height(roll.processingNotes, bodyFont(), processingBoxWidth() - 4);
    // Measures 18 down to the box, then the notes' height but at least one line, plus 4 inside and
    // 4 below, never less than bandHeight(). Example: one-line notes of 12 give 18 + 12 + 8 = 38.
    return std::max(bandHeight(), kProcessingTop + std::max(notes, TextMeasure::lineHeight(bodyFont())) + 4 + 4);
}

void ReportCameraRolls::paginate() {
    RowPaginator paginator(*this, leftMargin(), printableWidth());
    for (Roll& roll : rolls_) {
        // The band is capped to leave room for one take line on an empty page.
        const double band = std::min(bandHeightFor(roll), paginator.bodyHeight() - lineHeight());
        // Keep the band with its first line.
        if (!paginator.fits(band + (roll.lines.isEmpty() ? 0 : lineHeight()))) paginator.startNewPage();
        // Recorded after any page break, so it is the page where the band actually prints.
        roll.firstPageIndex = paginator.currentPageIndex();
        placeBand(roll, paginator.place(band));
        for (const TakeLine& line : roll.lines) {
            if (!paginator.fits(lineHeight())) {
                paginator.startNewPage();
                // A roll continuing onto a new page repeats its band before the next line.
                placeBand(roll, paginator.place(band));
            }
            placeLine(line, paginator.place(lineHeight()).top());
        }
        paginator.skip(kGapAfterRoll);
    }
    setPageCount(paginator.pageCount());
}

void ReportCameraRolls::placeBand(const Roll& roll, const QRectF& band) {
    const double top = band.top();
    const double x = leftMargin();
    const double line = TextMeasure::lineHeight(bodyFont());
    ReportCanvas& canvas = mutableCanvas();
    canvas.addText(QRectF(x, top + 2, kRollValueX, line), ReportText::caption("CAMERAROLL") + QLatin1Char(':'), captionFont());
    canvas.addText(QRectF(x + kRollValueX, top + 2, kFilmStockCaptionX - kRollValueX, line), roll.rollText, bodyFont());
    canvas.addText(QRectF(x + kFilmStockCaptionX, top + 2, kFilmStockValueX - kFilmStockCaptionX, line),
                   ReportText::caption("FILMSTOCK") + QLatin1Char(':'), captionFont());
    canvas.addText(QRectF(x + kFilmStockValueX, top + 2, printableWidth() - kFilmStockValueX, line), roll.filmStock, bodyFont());
    canvas.addText(QRectF(x, top + kProcessingTop + 2, kProcessingBoxX, line), ReportText::caption("PROCESSING") + QLatin1Char(':'),
                   captionFont());
    // The box runs from 18 below the band's top to 4 above its bottom.
    const QRectF box(x + kProcessingBoxX, top + kProcessingTop, processingBoxWidth(), band.bottom() - 4 - (top + kProcessingTop));
    canvas.addBox(box, 0.5, QColor(150, 150, 150));
    canvas.addText(box.adjusted(2, 2, -2, -2), roll.processingNotes, bodyFont(), Qt::AlignLeft | Qt::AlignTop, true);
}

void ReportCameraRolls::placeLine(const TakeLine& line, double top) {
    const double x = leftMargin() + 10;
    const QString slate = line.slates + QStringLiteral(": ");
    const double slateWidth = TextMeasure::width(slate, bodyFont());
    const double takeWidth = TextMeasure::width(line.take, bodyFont());
    const double height = TextMeasure::lineHeight(bodyFont());
    ReportCanvas& canvas = mutableCanvas();
    canvas.addText(QRectF(x, top + 1, slateWidth + 1, height), slate, bodyFont());
    // The take starts 3 past the slate's measured width, and its mark reaches 3 beyond it sideways
    // and 1 above and below.
    const QRectF take(x + slateWidth + 3, top + 1, takeWidth + 1, height);
    canvas.addText(take, line.take, bodyFont());
    const QRectF mark = take.adjusted(-3, -1, 3, 1);
    if (line.circled) canvas.addCircle(mark);
    if (line.boxed) canvas.addBox(mark);
}

}  // namespace kestrix
