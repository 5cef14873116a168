/*
 * Tests the layout-driven editor's log by logging a day of shots through the shot window, storing
 * a nine-field report layout, and building the report from the two. SetUp must run before build(),
 * because the factory finds the layout by layout.uuid and reads the clips of the day held in
 * today. The first two tests check the rows and fields of the built report. The third logs seventy
 * more takes, writes a PDF of several pages and reads it back with Poppler to check where each
 * word falls.
 */
#include <gtest/gtest.h>

#include <poppler-qt6.h>

#include <QDir>
#include <QProcess>

#include "reports/engine/ReportPdfWriter.h"
#include "reports/layouts/LayoutEditorLogFactory.h"
#include "reports/layouts/ReportEditorLog3.h"
#include "reports/layouts/ReportFieldKinds.h"
#include "reports/layouts/ReportLayoutStore.h"
#include "shots/ShotFixture.h"

namespace kestrix::test {
namespace {

using K = ReportFieldKinds;

// Long enough that the first row's description cannot fit in its 150-point field, so the second
// test can check that it wraps and grows taller than one 14-point line.
const QString kLongDescription = QStringLiteral(
    "Wide on the door as Mara comes in from the rain, shakes out her coat and crosses to the window where the "
    "harbour lights blink");

// One day of two setups logged through the shot window: camera A on roll 7,
// then on roll A007; take 1 cut short (Ignore), take 2 circled, take 3 rolled
// twice on the same camera.
class LayoutEditorLog : public ShotFixture {
protected:
    // Order matters: the scene must exist before the window can add it to the shot, and the camera
    // and sound rolls are set before the first rollAndCut, so the takes carry them, as the
    // expected "A-7" and "S01" show.
    void SetUp() override {
        addScene(QStringLiteral("12"));
        today = addDay(1, QDate(2025, 3, 3));
        auto window = openWindow(today);
        ASSERT_TRUE(window->addSceneToShot(QStringLiteral("12")));
        const QString cameraA = window->cameras().first().uuid();
        ASSERT_TRUE(window->setCameraRoll(cameraA, QStringLiteral("7")));
        ASSERT_TRUE(window->setSoundRoll(QStringLiteral("S01")));
        // The description goes on the camera setting reached through the first camera's
        // cameraSettingUUID. The expected table shows it as text only on row 0.
        Record setting =
            *production().get(QStringLiteral("tblCameraSetting"), window->cameras().first().cameraSettingUUID);
        setting.setValue(QStringLiteral("shotDescription"), kLongDescription);
        production().save(setting);
        // The second argument gives the take lengths 10, 12 and 8, which the expected table shows
        // as the times "Cut" (take 1 is set to Ignore below), "0:12.00" and "0:08.00".
        rollAndCut(*window, 10);
        rollAndCut(*window, 12);
        rollAndCut(*window, 8);
        // A continuous roll of 6 on the same camera becomes take "3.2" after "3.1", with the time
        // "0:06.00".
        rollAndCut(*window, 6, int(RollType::Continuous));
        // The take list is taken before the second setup exists, so indices 0 and 1 are takes 1
        // and 2 of the first setup.
        const QList<CompleteClip> firstSetup = window->takeList();
        setStatus(firstSetup[0], QStringLiteral("Ignore"));
        setStatus(firstSetup[1], QStringLiteral("Circle"));

        // The answer is queued before setupNewShot, so the question that call asks finds "Yes"
        // waiting.
        env.ui.answerButton(QStringLiteral("Yes"));  // same scenes
        ASSERT_TRUE(window->setupNewShot());
        // A new camera roll on the new setup: the expected table shows "A007" circled on row 4 and
        // the slate "12A".
        ASSERT_TRUE(window->setCameraRoll(window->cameras().first().uuid(), QStringLiteral("A007")));
        // Only the second setup's camera setting gets a lens, so only row 4 keeps its second,
        // labelled line.
        Record lens =
            *production().get(QStringLiteral("tblCameraSetting"), window->cameras().first().cameraSettingUUID);
        lens.setValue(QStringLiteral("lens"), QStringLiteral("35mm"));
        production().save(lens);
        rollAndCut(*window, 9);
        window->windowWillClose();

        layout.title = QStringLiteral("Test Log");
        layout.width = 540;
        // Line 1: bare values; line 2: labelled camera values, empty but for
        // the second setup's lens.
        const std::tuple<int, double, double, double> fields[] = {
            {K::Slate, 0, 2, 45},       {K::Take, 45, 2, 40},          {K::CameraRoll, 85, 2, 45},
            {K::SoundRoll, 130, 2, 40}, {K::Time, 170, 2, 45},         {K::ShotDescription, 215, 2, 150},
            {K::Lens + 1, 0, 16, 100},  {K::Filter + 1, 100, 16, 100}, {86, 300, 2, 40},
        };
        for (const auto& [type, left, top, width] : fields)
            layout.fields << ReportLayoutField{{}, {}, type, left, top, width, ReportFieldAlignment::Left};
        // build() passes layout.uuid to the factory, so the layout must be stored before any test
        // builds.
        ReportLayoutStore(production()).save(layout);
    }

    // Changes a copy of the clip record and saves it. The CompleteClip passed in keeps its old
    // status.
    void setStatus(const CompleteClip& row, const QString& status) {
        Record clip = row.clip;
        clip.setValue(QStringLiteral("clipStatus"), status);
        production().save(clip);
    }

    // The factory returns a BaseReport. If it is not a ReportEditorLog3, the original unique_ptr
    // still owns it and deletes it on return. release() comes only after the cast succeeds, so
    // exactly one owner holds the object before build() runs.
    std::unique_ptr<ReportEditorLog3> build() {
        std::unique_ptr<BaseReport> report = LayoutEditorLogFactory::make(production(), today, layout.uuid, false, 0, 0,
                                                                          QDateTime(QDate(2025, 3, 3), QTime(20, 0)));
        auto* log = dynamic_cast<ReportEditorLog3*>(report.get());
        if (!log) return nullptr;
        report.release();
        std::unique_ptr<ReportEditorLog3> owned(log);
        owned->build();
        return owned;
    }

    // Returns the first field of the given type, or nullptr. Every call except the type-86 check
    // dereferences the result, so those calls rely on the field being present in the row.
    static const ReportField* fieldOfType(const ReportEditorLog3::Row& row, int type) {
        for (const ReportField& field : row.fields)
            if (field.fieldType() == type) return &field;
        return nullptr;
    }

    // The day's identifier from addDay, shared by openWindow and the factory.
    QString today;
    ReportLayout layout;
};

// Five rows: the first setup's four takes and the second setup's one. The slate shows only where
// it changes (rows 0 and 4). The camera roll is circled on the first row of each roll. Sound roll
// S01 is circled only on row 0, since it never changes.
TEST_F(LayoutEditorLog, FieldTextsOfEachClipRow) {
    const auto log = build();
    ASSERT_TRUE(log);
    ASSERT_EQ(log->rows().size(), 5);
    struct Expected {
        const char* slate;
        const char* take;
        bool takeCircled;
        const char* cameraRoll;
        bool rollCircled;
        bool soundCircled;
        const char* time;
        bool description;
    };
    const Expected expected[] = {
        {"12", "1", false, "A-7", true, true, "Cut", true},
        {"", "2", true, "A-7", false, false, "0:12.00", false},
        {"", "3.1", false, "A-7", false, false, "0:08.00", false},
        {"", "3.2", false, "A-7", false, false, "0:06.00", false},
        {"12A", "1", false, "A007", true, false, "0:09.00", false},
    };
    for (int i = 0; i < 5; ++i) {
        const ReportEditorLog3::Row& row = log->rows()[i];
        const Expected& e = expected[i];
        EXPECT_EQ(fieldOfType(row, K::Slate)->valueText, QString::fromUtf8(e.slate)) << i;
        EXPECT_EQ(fieldOfType(row, K::Take)->valueText, QString::fromUtf8(e.take)) << i;
        EXPECT_EQ(fieldOfType(row, K::Take)->drawCircle, e.takeCircled) << i;
        EXPECT_EQ(fieldOfType(row, K::CameraRoll)->valueText, QString::fromUtf8(e.cameraRoll)) << i;
        EXPECT_EQ(fieldOfType(row, K::CameraRoll)->drawCircle, e.rollCircled) << i;
        EXPECT_EQ(fieldOfType(row, K::SoundRoll)->valueText, QStringLiteral("S01")) << i;
        EXPECT_EQ(fieldOfType(row, K::SoundRoll)->drawCircle, e.soundCircled) << i;
        EXPECT_EQ(fieldOfType(row, K::Time)->valueText, QString::fromUtf8(e.time)) << i;
        EXPECT_EQ(fieldOfType(row, K::ShotDescription)->hasText(), e.description) << i;
        // The message refers to the layout's type-86 field, which never reaches a row.
        EXPECT_EQ(fieldOfType(row, 86), nullptr) << "a type outside 1 to 85 is left out";
    }
}

TEST_F(LayoutEditorLog, EmptyLinesGoAndLongTextWrapsInsideItsField) {
    const auto log = build();
    ASSERT_TRUE(log);
    const ReportEditorLog3::Row& first = log->rows()[0];
    const ReportField& description = *fieldOfType(first, K::ShotDescription);
    EXPECT_TRUE(description.wraps);
    EXPECT_EQ(description.fontSize, 7);
    EXPECT_GT(description.frame().height(), 14);
    // The camera line is empty on the first setup's rows: only the first line stays.
    EXPECT_EQ(log->rows()[1].rect.height(), 14);
    EXPECT_FALSE(fieldOfType(log->rows()[1], K::Lens + 1)->hasText());
    // The second setup has a lens: "Lens: 35mm" on a second line.
    const ReportEditorLog3::Row& second = log->rows()[4];
    EXPECT_EQ(fieldOfType(second, K::Lens + 1)->displayText(), QStringLiteral("Lens: 35mm"));
    EXPECT_EQ(fieldOfType(second, K::Lens + 1)->frame().top(), 16);
    EXPECT_EQ(second.rect.height(), 28);
}

// Every word of the PDF lies inside its field's column, and above the footer.
TEST_F(LayoutEditorLog, PdfTextStaysInsideItsColumnsAndAboveTheFooter) {
    // Enough clips for several pages: the first setup's takes again and again.
    auto window = openWindow(today);
    ASSERT_TRUE(window->addSceneToShot(QStringLiteral("12")));
    // Take lengths cycle through 5 to 11 (5 + take % 7), so the extra seventy takes spread over at
    // least two pages.
    for (int take = 0; take < 70; ++take) rollAndCut(*window, 5 + take % 7);
    window->windowWillClose();

    const auto log = build();
    ASSERT_TRUE(log);
    ASSERT_GE(log->pageCount(), 2);
    const QString path = env.path(QStringLiteral("Layout Log.pdf"));
    // write() returns an optional error, and an empty optional means the file was written.
    ASSERT_FALSE(ReportPdfWriter::write(*log, path).has_value());

    std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(path);
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->numPages(), log->pageCount());
    // The column frames are rebuilt from the stored layout at the report's printable width, so
    // they are measured from the left margin.
    const QList<ReportField> columns = CompleteClipReportUtilities::buildView(layout, log->printableWidth());
    int bodyWords = 0;
    for (int p = 0; p < pdf->numPages(); ++p) {
        // The report's canvas stacks its pages paperHeight apart, while Poppler gives coordinates
        // per page. Subtracting pageTop moves bodyTop and bodyBottom onto the page.
        const double pageTop = p * log->paperHeight();
        const double bodyTop = log->bodyTop(p) - pageTop;
        const double bodyBottom = log->bodyBottom(p) - pageTop;
        for (const auto& box : pdf->page(p)->textList()) {
            const QRectF r = box->boundingBox();
            // A tolerance of one point absorbs font ascent and rounding. Anything outside the body
            // band counts as header or footer and is not checked against columns.
            if (r.top() < bodyTop - 1 || r.bottom() > bodyBottom + 1) continue;  // header and footer
            ++bodyWords;
            const double x = r.left() - log->leftMargin();
            const bool inColumn = std::any_of(columns.begin(), columns.end(), [&](const ReportField& f) {
                // Half a point of slack at each edge of the column.
                return x >= f.frame().left() - 0.5 && x + r.width() <= f.frame().right() + 0.5;
            });
            EXPECT_TRUE(inColumn) << "page " << p + 1 << ": " << box->text().toStdString() << " at " << r.left();
        }
        // Nothing of the body reaches into the footer.
        for (const auto& box : pdf->page(p)->textList()) {
            const QRectF r = box->boundingBox();
            if (r.top() >= bodyTop && r.top() < bodyBottom) {
                EXPECT_LE(r.bottom(), bodyBottom + 1) << box->text().toStdString();
            }
        }
    }
    // More than 200 body words shows that the header and footer filter did not throw away the body
    // itself.
    EXPECT_GT(bodyWords, 200);
    // A picture of the first page to look at.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), path, env.path(QStringLiteral("page"))});
    // KESTRIX_KEEP_REPORTS=folder keeps the PDF and the picture for a look.
    const QString keep = qEnvironmentVariable("KESTRIX_KEEP_REPORTS");
    // Copies are made only when the variable names a folder. The PNG exists only if pdftoppm ran,
    // and its result is not checked.
    if (!keep.isEmpty()) {
        QFile::copy(path, QDir(keep).filePath(QStringLiteral("layout-log.pdf")));
        QFile::copy(env.path(QStringLiteral("page-1.png")), QDir(keep).filePath(QStringLiteral("layout-log-1.png")));
    }
}

}  // namespace
}  // namespace kestrix::test
