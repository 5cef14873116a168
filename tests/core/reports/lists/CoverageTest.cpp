/*
 * Tests the coverage report. The fixture builds setups and takes, attaches photo records to the
 * newest take, and flattens the report's photos into a list of placeholder marks. The first test
 * checks the title, the take list, which photos decode, the images on the canvas and the "Photo
 * missing" text in the PDF, both by default and with the include-all-photos setting on. The second
 * builds the report directly for the scene and expects one entry for each of the scene's two
 * setups.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "../PdfText.h"
#include "../ReportFixture.h"
#include "model/SettingsKeys.h"
#include "reports/lists/ReportCoverage.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class CoverageReport : public ReportFixture {
protected:
    // Encodes a solid 40x30 image as PNG bytes; the test later uses exactly that size to tell
    // photo images on the canvas apart from the logo.
    static QByteArray png() {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    // A photo of the newest take; `picture` empty: no attachment at all.
    void addPhoto(const QByteArray& picture, bool representative) {
        // The newest take is found by descending rowid, so each call must follow the take() it
        // belongs to.
        const QString takeUUID = production().store().select(u"tblTake"_s, {}, {}, u"rowid DESC"_s).first().uuid();
        Record photo = production().newRecord(u"tblTakePhoto"_s);
        photo.setValue(u"takeUUID"_s, takeUUID);
        photo.setValue(u"representativeFlag"_s, representative ? 1 : 0);
        // With an empty picture the photo row gets no attachmentUUID at all; a non-empty picture
        // still gets an attachment even if it cannot be decoded.
        if (!picture.isEmpty()) {
            Record attachment = production().newRecord(u"tblAttachment"_s);
            attachment.setValue(u"entityUUID"_s, takeUUID);
            attachment.setValue(u"fileObject"_s, picture);
            production().insert(attachment);
            photo.setValue(u"attachmentUUID"_s, attachment.uuid());
        }
        production().insert(photo);
    }
    // Collects every photo of every setup in report order, true where the report holds a null
    // image, which is what it prints as a placeholder.
    static QList<bool> placeholders(const ReportCoverage& report) {
        QList<bool> marks;
        for (const auto& setup : report.setups())
            for (const auto& photo : setup.photos) marks << photo.image.isNull();
        return marks;
    }
};

TEST_F(CoverageReport, RepresentativePhotosPrintAndMissingOrUnreadableOnesArePlaceholders) {
    auto window = newSetup({u"A001"_s});
    take(*window, 10);
    // First take: one representative and one non-representative photo, both valid PNGs.
    addPhoto(png(), true);
    addPhoto(png(), false);
    take(*window, 10);
    // Second take: bytes that are no image, then a photo without any attachment.
    addPhoto("not a picture", true);
    addPhoto({}, true);
    window.reset();

    const auto report = make(u"coverage"_s);
    const auto& coverage = dynamic_cast<const ReportCoverage&>(*report);
    EXPECT_EQ(coverage.reportTitle(), u"DAILY COVERAGE"_s);
    ASSERT_EQ(coverage.setups().size(), 1);
    EXPECT_EQ(coverage.setups()[0].takes, u"Takes: 1, 2"_s);
    // By default only the three representative photos are listed: the valid PNG decodes, while the
    // undecodable bytes and the missing attachment both become placeholders.
    EXPECT_EQ(placeholders(coverage), (QList<bool>{false, true, true}));
    int images = 0;
    // Adding a bool to an int counts matches; only canvas images of exactly 40x30 are counted,
    // which leaves out the logo.
    for (const ReportItem& item : report->canvas().items()) images += item.kind == ReportItem::Image && item.image.size() == QSize(40, 30);  // not the logo
    EXPECT_EQ(images, 1);
    // Each of the two placeholders prints "Photo missing" once.
    EXPECT_EQ(PdfText::read(writePdf(*report)).allText().count(u"Photo missing"_s), 2);

    // With the include-all flag set, the non-representative photo joins, giving four entries,
    // expected with both decoded photos before both placeholders.
    production().setSettingValue(u"1"_s, QString::fromLatin1(keys::CoverageIncludeAllPhotosFlag));
    const auto all = make(u"coverage"_s);
    EXPECT_EQ(placeholders(dynamic_cast<const ReportCoverage&>(*all)), (QList<bool>{false, false, true, true}));
}

TEST_F(CoverageReport, ASceneCoversItsSetupsOfEveryDay) {
    auto window = newSetup({u"A001"_s});
    take(*window, 10);
    window.reset();
    window = newSetup({u"A001"_s});
    take(*window, 10);
    take(*window, 10);
    window.reset();
    // The scene's UUID is passed as the third argument, so the report covers that scene and its
    // title names scene 12 instead of the day.
    ReportCoverage report(production(), {}, scene.uuid(), ReportPageSetup::forProduction(production()), {});
    report.build();
    EXPECT_EQ(report.reportTitle(), u"COVERAGE SCENE 12"_s);
    ASSERT_EQ(report.setups().size(), 2);
    // The second setup, with two takes, is listed second.
    EXPECT_EQ(report.setups()[1].takes, u"Takes: 1, 2"_s);
}

}  // namespace

}  // namespace kestrix::test
