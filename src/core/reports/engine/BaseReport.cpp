/*
 * Provides the page frame shared by all reports. The pages stand one below another in one tall
 * space: page index p runs from p × paperHeight to (p + 1) × paperHeight. build() lets the
 * subclass paginate the body, which sets pageCount_, and then draws each page's header, column
 * headers and footer onto the canvas. titleBlockHeight() must agree line for line with what
 * addHeaderForPage draws, because bodyTop() and columnHeaderTop() are derived from it.
 */
#include "reports/engine/BaseReport.h"

#include <QImage>
#include <QLocale>

#include "model/Production.h"
#include "reports/engine/ReportFonts.h"

namespace kestrix {

namespace {

const QImage& logo() {
    // Loaded once from the Qt resource on first use; if it fails to load, the image is null and
    // addImage skips it.
    static const QImage image(QStringLiteral(":/reports/logo.png"));
    return image;
}

}  // namespace

// A negative header row count is clamped to 0.
BaseReport::BaseReport(Production* production, const ReportPageSetup& setup, int columnHeaderRows,
                       const QDateTime& printedAt)
    : production_(production), setup_(setup), columnHeaderRows_(std::max(0, columnHeaderRows)), printedAt_(printedAt) {}

BaseReport::~BaseReport() = default;

void BaseReport::build() {
    ReportFonts::ensureLoaded();
    // Pagination must come first, because footers print "of N" from pageCount_, which paginate()
    // sets.
    paginate();
    for (int page = 0; page < pageCount_; ++page) {
        addHeaderForPage(page);
        drawColumnHeadersForPage(page);
        addFooterForPage(page);
    }
}

bool BaseReport::hasSubtitle() const {
    return production_ && !production_->record().text(QStringLiteral("subtitle")).trimmed().isEmpty();
}

// Without a production only the report title line is drawn (20). With one, the title and report
// title take 40, and a subtitle makes 55. A sub-heading and a revision line add 15 each, so
// subtitle plus revision gives 70.
double BaseReport::titleBlockHeight() const {
    if (!production_) return 20;
    double height = hasSubtitle() ? 55 : 40;
    if (!subHeading_.isEmpty()) height += 15;
    if (includeRevision_) height += 15;
    return height;
}

// Each column header row takes 12, plus 8 below: a 40 title block with 2 rows gives 72.
double BaseReport::totalHeaderHeight() const { return titleBlockHeight() + columnHeaderRows_ * 12 + 8; }

double BaseReport::columnHeaderTop(int pageIndex) const {
    return pageIndex * paperHeight() + setup_.top + titleBlockHeight();
}

// Example: page index 1, paper 792, top margin 36, header 48 gives 792 + 36 + 48 + 2 = 878.
double BaseReport::bodyTop(int pageIndex) const {
    return pageIndex * paperHeight() + setup_.top + totalHeaderHeight() + 2;
}

// Keeps the 35-point footer band free above the bottom margin.
double BaseReport::bodyBottom(int pageIndex) const {
    return (pageIndex + 1) * paperHeight() - setup_.bottom - footerHeight();
}

void BaseReport::addHeaderForPage(int pageIndex) {
    const double y0 = pageIndex * paperHeight() + setup_.top;
    const double left = setup_.left;
    const double width = printableWidth();
    const QFont title = ReportFonts::system(15, true);
    // The print date sits at top left in a 100-wide box, in the same band as the centered title.
    canvas_.addText(QRectF(left, y0, 100, 20), QLocale().toString(printedAt_.date(), QLocale::ShortFormat),
                    ReportFonts::system(10));
    double y = y0;
    if (production_) {
        // A title set with setScreenplayTitle replaces the production's title.
        canvas_.addText(QRectF(left, y0, width, 20), screenplayTitle_.isEmpty() ? production_->title() : screenplayTitle_, title, Qt::AlignHCenter | Qt::AlignTop);
        y = y0 + 20;
        if (hasSubtitle()) {
            canvas_.addText(QRectF(left, y, width, 15), production_->record().text(QStringLiteral("subtitle")), title,
                            Qt::AlignHCenter | Qt::AlignTop);
            y += 15;
        }
    }
    // y advances by the same steps titleBlockHeight() adds, keeping the two in step.
    canvas_.addText(QRectF(left, y, width, 20), reportTitle_, title, Qt::AlignHCenter | Qt::AlignTop);
    y += 20;
    if (!subHeading_.isEmpty()) {
        canvas_.addText(QRectF(left, y, width, 15), subHeading_, ReportFonts::system(12), Qt::AlignHCenter | Qt::AlignTop);
        y += 15;
    }
    if (includeRevision_) {
        // y is not advanced after this line because nothing below it uses y.
        canvas_.addText(QRectF(left, y, width, 15), revisionLine(), ReportFonts::system(12), Qt::AlignHCenter | Qt::AlignTop);
    }
    // The rule, 2 wide, is drawn 1 above the end of the whole header, under any column header
    // rows, from the left margin to the right margin.
    const double ruleY = y0 + totalHeaderHeight() - 1;
    canvas_.addLine(QPointF(left, ruleY), QPointF(setup_.paper.width() - setup_.right, ruleY), 2);
}

void BaseReport::drawColumnHeadersForPage(int) {}

void BaseReport::addFooterForPage(int pageIndex) {
    // yb is the bottom-margin line of the page; the contact line sits 30 above it and the page
    // number 15 above it, both inside the footer band.
    const double yb = (pageIndex + 1) * paperHeight() - setup_.bottom;
    const double left = setup_.left;
    const QFont font = ReportFonts::system(10);
    canvas_.addText(QRectF(left, yb - 30, printableWidth(), 15), contactLine(), font, Qt::AlignHCenter | Qt::AlignTop);
    // The 30 × 30 logo shares the left edge and rows of both footer lines.
    canvas_.addImage(QRectF(left, yb - 30, 30, 30), logo());
    canvas_.addText(QRectF(left, yb - 15, printableWidth(), 15),
                    QStringLiteral("Page %1 of %2").arg(pageIndex + 1).arg(pageCount_), font,
                    Qt::AlignHCenter | Qt::AlignTop);
}

QString BaseReport::revisionLine() const {
    if (!production_) return {};
    // Picks the newest imported revision: records with no importDate are skipped, and the highest
    // importOrder wins, with ties going to the later record because of >=.
    const QList<Record> revisions = production_->store().select(QStringLiteral("tblScriptRevision"));
    const Record* newest = nullptr;
    for (const Record& revision : revisions) {
        if (revision.text(QStringLiteral("importDate")).isEmpty()) continue;
        if (!newest || revision.integer(QStringLiteral("importOrder")) >= newest->integer(QStringLiteral("importOrder")))
            newest = &revision;
    }
    if (!newest) return {};
    // A revisionDate that does not parse as MM/dd/yyyy leaves just the title followed by a space.
    const QDate date = QDate::fromString(newest->text(QStringLiteral("revisionDate")), QStringLiteral("MM/dd/yyyy"));
    return QStringLiteral("%1 %2").arg(newest->text(QStringLiteral("title")),
                                      date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString());
}

QString BaseReport::contactLine() const {
    // Empty when there is no production or no current user, so addText draws nothing.
    if (!production_ || !production_->currentUser()) return {};
    const Record& user = *production_->currentUser();
    QStringList parts;
    if (const auto department = production_->get(QStringLiteral("tblDepartment"), user.text(QStringLiteral("departmentUUID"))))
        parts << department->text(QStringLiteral("title"));
    // Trimming means a missing first or last name leaves no stray space.
    parts << QStringLiteral("%1 %2").arg(user.text(QStringLiteral("firstName")), user.text(QStringLiteral("lastName"))).trimmed()
          << user.text(QStringLiteral("phone")) << user.text(QStringLiteral("emailAddress"));
    // Empty parts are removed so separators never double: with no phone the line reads "Dept *
    // Name * email".
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" * "));
}

}  // namespace kestrix
