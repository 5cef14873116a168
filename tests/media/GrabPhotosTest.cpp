/*
 * Checks that photos are matched to the takes of a shoot day by the original time in their EXIF
 * block. The fixture builds one day with two takes. Each test photo is a JPEG made in memory with
 * a chosen EXIF time. GrabPhotosWindowController first matches the paths to takes, then grabs them
 * and names the photos it could not place in one message.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "photos/GrabPhotosWindowController.h"
#include "photos/PhotoTime.h"
#include "photos/TakePhotoStore.h"
#include "shots/ShotFixture.h"

namespace kestrix::test {
namespace {

// A JPEG with an EXIF block whose only entry is the original date and time.
QByteArray jpegTakenAt(const QByteArray& exifTime) {
    // Little-endian TIFF header whose first IFD starts at offset 8. Each IFD here is a 2-byte
    // count, one 12-byte entry and a 4-byte next pointer, 18 bytes in all, so IFD0 ends at 26 and
    // the EXIF IFD ends at 44, where the text goes.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    auto u16 = [&tiff](quint16 v) { tiff.append(char(v & 0xff)).append(char(v >> 8)); };
    auto u32 = [&tiff](quint32 v) { for (int i = 0; i < 4; ++i) tiff.append(char((v >> (8 * i)) & 0xff)); };
    u16(1);  // IFD0: the pointer to the EXIF IFD at 26
    u16(0x8769);
    u16(4);
    u32(1);
    u32(26);
    u32(0);
    u16(1);  // EXIF IFD: DateTimeOriginal, 20 characters at 44
    u16(0x9003);
    u16(2);
    u32(20);
    u32(44);
    u32(0);
    // A time such as 2025:03:03 09:00:10 is 19 characters; with this NUL it makes the count of 20
    // stated in the entry.
    tiff.append(exifTime).append('\0');
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xff\xe1", 2);
    // The APP1 length is big-endian and counts its own two bytes as well as the body.
    app1.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xff)).append(body);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage(64, 48, QImage::Format_RGB32).save(&buffer, "JPEG");
    // Offset 2 puts the segment right after the start-of-image marker that the JPEG writer puts
    // first.
    return jpeg.insert(2, app1);
}

class GrabPhotosTest : public ShotFixture {
protected:
    // Each pair of rollCamera calls, with the clock moved between them, makes one take. Take 2
    // rolls 4 min 20 s after take 1 is cut, a gap far wider than the thirty-second margin on each
    // side.
    void SetUp() override {
        addScene(QStringLiteral("7"));
        today = addDay(1, QDate(2025, 3, 3));
        window = openWindow(today);
        ASSERT_TRUE(window->addSceneToShot(QStringLiteral("7")));
        now = QDateTime(QDate(2025, 3, 3), QTime(9, 0, 0));
        window->rollCamera(1);  // take 1: 09:00:00 to 09:00:40
        advance(40);
        window->rollCamera(1);
        now = QDateTime(QDate(2025, 3, 3), QTime(9, 5, 0));
        window->rollCamera(1);  // take 2: 09:05:00 to 09:06:00
        advance(60);
        window->rollCamera(1);
    }

    // A failed open is reported, but the path is still returned.
    QString photo(const QString& name, const QByteArray& exifTime) {
        QFile file(env.path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpegTakenAt(exifTime));
        return file.fileName();
    }

    QString today;
    std::unique_ptr<ShotWindowController> window;
};

TEST_F(GrabPhotosTest, PhotosGoToTheTakeTheyWereTakenDuringOrWithinThirtySeconds) {
    // The EXIF reader is checked on its own first, so a wrong match below points at matching, not
    // at parsing.
    EXPECT_EQ(PhotoTime::exifTime(photo(QStringLiteral("probe.jpg"), "2025:03:03 09:00:10")),
              QDateTime(QDate(2025, 3, 3), QTime(9, 0, 10)));
    const struct {
        const char* time;
        int take;  // 0: no take
    } cases[] = {
        {"2025:03:03 09:00:10", 1},
        {"2025:03:03 09:01:05", 1},  // 25 s after the cut
        {"2025:03:03 09:04:40", 2},  // 20 s before the roll
        {"2025:03:03 09:02:30", 0},
        {"2025:03:04 09:00:10", 0},  // another day
    };
    QStringList paths;
    // The names 0.jpg to 4.jpg follow the list size, so the i-th path belongs to the i-th case.
    for (const auto& c : cases) paths << photo(QStringLiteral("%1.jpg").arg(paths.size()), c.time);
    GrabPhotosWindowController grab(production(), env.ui, env.notifications, today);
    const QList<GrabbedPhoto> matched = grab.match(paths);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].time);
        EXPECT_EQ(matched[i].takeNumber, cases[i].take);
    }
    // Three of the five cases fall in a take; the two without one are each named in the last
    // message shown.
    EXPECT_EQ(grab.grab(paths), 3);
    EXPECT_EQ(env.ui.last()->message.count(QStringLiteral("was not taken during a take of this day")), 2);
}

}  // namespace
}  // namespace kestrix::test
