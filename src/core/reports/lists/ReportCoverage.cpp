/*
 * Builds a photo coverage report for one shoot day or for one scene. The constructor collects the
 * clips, gather() folds them into one Setup per run of clips from the same shot, with its take
 * numbers and the photos of each new take, and paginate() lays each setup out as a heading block
 * followed by rows of photo cells drawn by placePhoto. Whether every take photo or only the
 * representative ones print comes from a production setting read once in the constructor.
 */
#include "reports/lists/ReportCoverage.h"

#include <QSet>
#include <algorithm>

#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "reports/clips/ReportClipQueries.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/RowPaginator.h"
#include "reports/engine/TextMeasure.h"
#include "reports/lists/DayClipList.h"

namespace kestrix {

namespace {

// Spacing in points between photo cells and after each setup, and the height of the caption strip
// under each photo.
constexpr double kGap = 8;
constexpr double kCaptionHeight = 13;

// Falls back to the thumbnail when the full file is empty or not decodable; no attachment, or a
// null image from both, makes placePhoto draw the placeholder.
QImage pictureOf(const std::optional<Record>& attachment) {
    if (!attachment) return {};
    QImage image = QImage::fromData(attachment->value(QStringLiteral("fileObject")).toByteArray());
    if (image.isNull()) image = QImage::fromData(attachment->value(QStringLiteral("thumbnail")).toByteArray());
    return image;
}

}  // namespace

ReportCoverage::ReportCoverage(Production& production, const QString& stripBoardDayUUID, const QString& sceneUUID,
                               const ReportPageSetup& setup, const QDateTime& printedAt)
    : BaseReport(&production, setup, 0, printedAt) {
    // Read once here; photosOfTake drops its representative-photo filter when this is set.
    allPhotos_ = production.settingValueForKey(QString::fromLatin1(keys::CoverageIncludeAllPhotosFlag)) == QLatin1String("1");
    ReportClipQueries queries(production);
    // A non-empty day UUID wins and the scene UUID is then ignored.
    if (!stripBoardDayUUID.isEmpty()) {
        setReportTitle(QStringLiteral("DAILY COVERAGE"));
        setSubHeading(DayClipList::dayHeading(production, stripBoardDayUUID));
        gather(queries.clipsOfDay(stripBoardDayUUID));
        return;
    }
    const auto scene = production.get(QStringLiteral("tblScene"), sceneUUID);
    setReportTitle(QStringLiteral("COVERAGE SCENE %1").arg(scene ? scene->text(QStringLiteral("sceneNumber")) : QString()));
    QList<ReportClip> clips = queries.clipsOfScene(sceneUUID);
    // Orders the scene's clips by day, then shot order, then take number, so clips of one shot sit
    // together for gather; the stable sort keeps the query order among equal clips.
    std::stable_sort(clips.begin(), clips.end(), [](const ReportClip& a, const ReportClip& b) {
        if (a.dayDate != b.dayDate) return a.dayDate < b.dayDate;
        if (a.shotOrder != b.shotOrder) return a.shotOrder < b.shotOrder;
        return a.takeNumber() < b.takeNumber();
    });
    gather(clips);
}

// One entry per setup, in the clips' order; each take once.
void ReportCoverage::gather(QList<ReportClip> clips) {
    QString shotUUID;
    QSet<QString> takesSeen;
    QStringList takeNumbers;
    for (const ReportClip& clip : clips) {
        // A new setup starts whenever the shot differs from the previous clip's, so a shot that
        // recurs after another shot gets a second entry.
        if (setups_.isEmpty() || clip.shotUUID() != shotUUID) {
            setups_.append({clip.slates, {}, clip.descriptionForReport(false), {}});
            takeNumbers.clear();
            shotUUID = clip.shotUUID();
        }
        // takesSeen spans the whole report, so a take with several clips is listed and
        // photographed once; a setup whose takes were all seen before keeps an empty takes line.
        if (takesSeen.contains(clip.takeUUID())) continue;
        takesSeen.insert(clip.takeUUID());
        takeNumbers << clip.complete.displayTakeNumber(false);
        // Rebuilt after each new take, e.g. takes 1 then 3 give "Takes: 1, 3".
        setups_.last().takes = QStringLiteral("Takes: %1").arg(takeNumbers.join(QStringLiteral(", ")));
        setups_.last().photos << photosOfTake(clip.takeUUID(), clip.takeNumber());
    }
}

// The take's representative photos, or every photo when the production asks.
QList<ReportCoverage::Photo> ReportCoverage::photosOfTake(const QString& takeUUID, int takeNumber) const {
    QList<Photo> photos;
    // Photos of the take that are not deleted, in sort order; without allPhotos_ only those
    // flagged representative.
    const QList<Record> records = production()->store().select(
        QStringLiteral("tblTakePhoto"),
        QStringLiteral("takeUUID = ? AND DeletedFlag = 0") + (allPhotos_ ? QString() : QStringLiteral(" AND representativeFlag = 1")),
        {takeUUID}, QStringLiteral("sortOrder, rowid"));
    for (const Record& record : records)
        photos.append({QStringLiteral("Take %1").arg(takeNumber),
                       pictureOf(production()->get(QStringLiteral("tblAttachment"), record.text(QStringLiteral("attachmentUUID"))))});
    return photos;
}

void ReportCoverage::paginate() {
    RowPaginator paginator(*this, leftMargin(), printableWidth());
    const QFont bold = ReportFonts::helvetica(10, true);
    const QFont body = ReportFonts::helvetica(10);
    const double line = TextMeasure::lineHeight(body) + 2;
    // Photos per row, at least one: with a 540-point printable width, (540 + 8) / (126 + 8) is
    // 4.09, so 4 fit, since n photos need only n - 1 gaps.
    const int perRow = std::max(1, int((printableWidth() + kGap) / (photoWidth() + kGap)));
    // Each photo row is 94.5 + 13 + 8 = 115.5 points: picture, caption and gap.
    const double photoRow = photoHeight() + kCaptionHeight + kGap;
    for (const Setup& setup : setups_) {
        // The description wraps in the width right of the 90-point slate column.
        const double description = TextMeasure::height(setup.description, body, printableWidth() - 90) + 2;
        // The heading is as tall as the taller of the slate line and the wrapped description, plus
        // one line for the takes text set at its bottom.
        const double heading = std::max(line, description) + line;
        // Checks room for the heading together with the first photo row, so a heading is not left
        // alone at the foot of a page.
        if (!paginator.fits(heading + (setup.photos.isEmpty() ? 0 : photoRow))) paginator.startNewPage();
        const QRectF top = paginator.place(heading);
        mutableCanvas().addText(QRectF(leftMargin(), top.top(), 88, line), setup.slates, bold);
        mutableCanvas().addText(QRectF(leftMargin() + 90, top.top(), printableWidth() - 90, description), setup.description,
                                body, Qt::AlignLeft | Qt::AlignTop, true);
        mutableCanvas().addText(QRectF(leftMargin() + 90, top.bottom() - line, printableWidth() - 90, line), setup.takes, body);
        for (int first = 0; first < setup.photos.size(); first += perRow) {
            const QRectF row = paginator.place(photoRow);
            for (int i = first; i < std::min(int(setup.photos.size()), first + perRow); ++i)
                placePhoto(setup.photos[i], QRectF(leftMargin() + (i - first) * (photoWidth() + kGap), row.top(), photoWidth(),
                                                   photoHeight() + kCaptionHeight));
        }
        // A gap's height of space with a grey rule through its middle separates setups.
        const QRectF rule = paginator.place(kGap);
        mutableCanvas().addLine(QPointF(leftMargin(), rule.center().y()), QPointF(leftMargin() + printableWidth(), rule.center().y()),
                                0.5, QColor(180, 180, 180));
    }
    setPageCount(paginator.pageCount());
}

void ReportCoverage::placePhoto(const Photo& photo, const QRectF& cell) {
    // The picture area is the cell minus its caption strip.
    const QRectF frame(cell.topLeft(), QSizeF(photoWidth(), photoHeight()));
    if (photo.image.isNull()) {
        mutableCanvas().addBox(frame, 0.5, QColor(150, 150, 150));
        mutableCanvas().addText(frame, QStringLiteral("Photo missing"), ReportFonts::helvetica(9),
                                Qt::AlignCenter);
    } else {
        // Scaled to fit the frame without distortion and pinned to its top-left corner, so a
        // narrow photo leaves blank space on the right.
        const QSizeF size = QSizeF(photo.image.size()).scaled(frame.size(), Qt::KeepAspectRatio);
        mutableCanvas().addImage(QRectF(frame.topLeft(), size), photo.image);
    }
    mutableCanvas().addText(QRectF(cell.left(), frame.bottom() + 1, photoWidth(), kCaptionHeight - 1), photo.caption,
                            ReportFonts::helvetica(9));
}

}  // namespace kestrix
