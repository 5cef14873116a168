/*
 * Compares each export, byte for byte, with its expected file, using one fixed logged day that the
 * fixture constructor builds before every test. GoldenExports fills scene 12 with text that needs
 * escaping and adds an undated scene 13. It then logs two takes on a two-camera setup, lines the
 * first take's A camera and attaches two photos to that take. Each test runs one writer and hands
 * its bytes to GoldenFile::expectSame. The XML writers share one signature, so xml() takes the
 * writer as a function pointer and fixes the creation time, which keeps the output the same on
 * every run.
 */
#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "GoldenFile.h"
#include "exports/BreakdownCsv.h"
#include "exports/ClipBinText.h"
#include "exports/ReportsXMLExports.h"
#include "measures/TimecodeType.h"
#include "script/lining/CameraLineRecords.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

// One small logged day, the same every run: a circled take on two cameras,
// a second take on the A camera, text that needs escaping, and a second
// scene without a date. Each export is compared whole with its expected file.
class GoldenExports : public ExportFixture {
protected:
    // The steps run in this order because lineTheFirstCamera and addTakePhotos both read
    // clips().first(), so they only work once the takes have been logged.
    GoldenExports() {
        Record first = *production().get(u"tblScene"_s, scene.uuid());
        first.setValue(u"sceneHeading"_s, u"INT. BAR, \"THE ANCHOR\" - NIGHT"_s);
        first.setValue(u"slug"_s, u"Rain & <thunder>"_s);
        first.setValue(u"scriptDate"_s, u"04/05/2024"_s);
        first.setValue(u"scriptDayOfWeek"_s, 6);
        first.setValue(u"scriptDay"_s, u"D1"_s);
        first.setValue(u"estimatedRunningTime"_s, 95);
        first.setValue(u"sortOrder"_s, 1);
        production().save(first);
        Record second = addScene(u"13"_s);
        second.setValue(u"sortOrder"_s, 2);
        production().save(second);

        auto window = newSetup({u"A001"_s, u"B001"_s});
        take(*window, 20, u"Circle"_s);
        // Moves the fixture's clock forward 90 seconds, so the second take is logged at a later
        // time than the circled first take.
        now = now.addSecs(90);
        take(*window, 12.5);
        window.reset();
        // setOnEverySetting rewrites every camera setting row, so both cameras of the setup carry
        // the same text with an ampersand and angle brackets.
        setOnEverySetting("shotDescription", u"Wide: Ann & Bo <at the bar>"_s);
        setOnEverySetting("lens", u"35mm"_s);
        setOnEverySetting("filter", u"ND.6"_s);
        // The tab and the double quotes give the tab-delimited and XML writers a comment they must
        // escape or quote.
        setOnEveryClip("selectComments", u"Soft\tfocus, \"good\" end"_s);
        addCharacter(u"1"_s, u"ANN"_s);
        addCharacter(u"2"_s, u"BO & CO"_s);
        lineTheFirstCamera();
        addTakePhotos(2);
        // The C locale is made the default last, so numbers and dates in the exports do not follow
        // the machine's locale. previousLocale_ is initialised before this body runs, so the
        // destructor puts back the locale that was in force before the test.
        QLocale::setDefault(QLocale::c());
    }
    ~GoldenExports() override { QLocale::setDefault(previousLocale_); }

    void addCharacter(const QString& number, const QString& name) {
        Record character = production().newRecord(u"tblCharacter"_s);
        character.setValue(u"characterNumber"_s, number);
        character.setValue(u"characterName"_s, name);
        production().insert(character);
        Record link = production().newRecord(u"tblCharacterInScene"_s);
        link.setValue(u"characterUUID"_s, character.uuid());
        link.setValue(u"sceneUUID"_s, scene.uuid());
        production().insert(link);
    }

    // The A camera of the first take lined over scene 12's heading, ending
    // half-way down it.
    void lineTheFirstCamera() {
        // The first clip of the day is taken as the A camera of the first take.
        const ReportClip first = clips().first();
        const QString heading =
            production().store().select(u"tblScriptPart"_s, u"sceneUUID = ?"_s, {scene.uuid()}).first().uuid();
        CameraLineRecords records(production());
        const Record line = records.insertLine(first.cameraUUID, first.takeUUID(), 1);
        records.insertPart(line.uuid(), heading, 0.0, 1, 1);
        records.insertPart(line.uuid(), heading, 0.5, 4, 1, CameraLineLink{heading, 12.6, 30.2});
    }

    void addTakePhotos(int count) {
        // The photos hang on the take rather than on a clip, so both cameras of the first take
        // share them.
        const QString takeUUID = clips().first().takeUUID();
        for (int i = 1; i <= count; ++i) {
            Record attachment = production().newRecord(u"tblAttachment"_s);
            // Each attachment holds different bytes ("jpeg 1", "jpeg 2"), so written photo files
            // can be told apart.
            attachment.setValue(u"fileObject"_s, QByteArray("jpeg ") + QByteArray::number(i));
            production().insert(attachment);
            Record photo = production().newRecord(u"tblTakePhoto"_s);
            photo.setValue(u"takeUUID"_s, takeUUID);
            photo.setValue(u"attachmentUUID"_s, attachment.uuid());
            photo.setValue(u"sortOrder"_s, i);
            production().insert(photo);
        }
    }

    // Accepts any of the XML writers. It writes to a path in the test environment with a fixed
    // creation time and returns the file's bytes.
    QByteArray xml(ReportsXMLExports::Error (*write)(const QList<ReportClip>&, const QString&, Production&,
                                                     const QDateTime&),
                   const QString& name) {
        const QString path = env.path(name);
        const auto error = write(clips(), path, production(), QDateTime(QDate(2025, 3, 3), QTime(19, 30, 5)));
        // EXPECT rather than ASSERT, so the bytes are still compared and the writer's message is
        // printed when one is returned.
        EXPECT_FALSE(error) << error.value_or(QString()).toStdString();
        return TestEnvironment::bytes(path);
    }

    QLocale previousLocale_;
};

TEST_F(GoldenExports, MetadataXml) {
    GoldenFile::expectSame(u"metadata.xml"_s, xml(&ReportsXMLExports::editorLoginXML, u"metadata.xml"_s));
}

TEST_F(GoldenExports, SimMetabanqXml) {
    // The written file's name and the expected file's name are chosen separately; only the
    // expected name selects the file that is compared.
    GoldenFile::expectSame(u"sim-metabanq.xml"_s, xml(&ReportsXMLExports::simMetabanqEditorLogXM, u"sim.xml"_s));
}

TEST_F(GoldenExports, TechnicolorXml) {
    GoldenFile::expectSame(u"technicolor.xml"_s,
                           xml(&ReportsXMLExports::technicolorEditorLogXML, u"technicolor.xml"_s));
}

TEST_F(GoldenExports, ClipBin) {
    // The clip bin text is built at 25 fps and encoded as UTF-8 before it is compared.
    GoldenFile::expectSame(u"clip-bin.txt"_s,
                           ClipBinText(production(), Timecode25FPS).editorLogInFileFormat(clips()).toUtf8());
}

TEST_F(GoldenExports, BreakdownCsvs) {
    // The three breakdown outputs cover one episode, and each is given QLocale::c() explicitly
    // rather than relying on the default.
    GoldenFile::expectSame(u"breakdown-short.csv"_s,
                           BreakdownCsv(production(), BreakdownCsv::Form::Short, QLocale::c()).text(episodeUUID()));
    GoldenFile::expectSame(u"breakdown-long.csv"_s,
                           BreakdownCsv(production(), BreakdownCsv::Form::Long, QLocale::c()).text(episodeUUID()));
    GoldenFile::expectSame(u"scene-chronology.csv"_s,
                           BreakdownCsv::sceneChronology(production(), episodeUUID(), QLocale::c()));
}

}  // namespace

}  // namespace kestrix::test
