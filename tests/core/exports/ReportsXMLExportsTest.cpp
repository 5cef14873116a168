/*
 * Tests the three XML report writers through one table, kDialects, which pairs each file name and
 * writer with the element names it uses for shot description, comment and scene. XmlExports builds
 * one circled take on two cameras. write() runs a dialect on the day's clips with a fixed creation
 * time and returns the path. The tests read the files back with the fixture's leaves and valuesOf.
 * They cover escaping, the first dialect's element order, episode numbers on scenes, photo files
 * beside the third dialect's file, and failure on an unwritable path.
 */
#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "exports/ReportsXMLExports.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class XmlExports : public ExportFixture {
protected:
    using Writer = ReportsXMLExports::Error (*)(const QList<ReportClip>&, const QString&, Production&, const QDateTime&);
    // One output format: its file name, its writer, and the element names that hold the shot
    // description, the comment and the scene in that format.
    struct Dialect {
        const char* file;
        Writer write;
        const char* description;
        const char* comment;
        const char* scene;
    };
    static inline const Dialect kDialects[] = {
        {"metadata.xml", &ReportsXMLExports::editorLoginXML, "ShotDescription", "Comment", "Scene"},
        {"sim.xml", &ReportsXMLExports::simMetabanqEditorLogXM, "script_shot_description", "script_comment", "scene_number"},
        {"technicolor.xml", &ReportsXMLExports::technicolorEditorLogXML, "ShotDescription", "Comment", "Scene"},
    };

    QString write(const Dialect& dialect) {
        const QString path = env.path(QString::fromLatin1(dialect.file));
        const auto error = dialect.write(clips(), path, production(), kCreated);
        EXPECT_FALSE(error) << error.value_or(QString()).toStdString();
        return path;
    }

    void oneTakeOnTwoCameras() {
        // One take on two cameras gives two clips, which is why the checks below expect every
        // per-clip value twice.
        auto window = newSetup({u"7"_s, u"B7"_s});
        take(*window, 20, u"Circle"_s);
    }

    const QDateTime kCreated{QDate(2025, 3, 3), QTime(19, 30, 5)};
};

TEST_F(XmlExports, HostileTextReadsBackAsWrittenInEveryDialect) {
    oneTakeOnTwoCameras();
    // QChar 0x01 is not allowed in XML 1.0 text, so the expected read-back has it removed. The
    // literal "&amp;" must come back as typed, not unescaped.
    const QString hostile = u"Fish & <Chips> \"both\" 'ends'\tand &amp; kept"_s + QChar(0x01) + u"!"_s;
    const QString expected = u"Fish & <Chips> \"both\" 'ends'\tand &amp; kept!"_s;
    setOnEverySetting("shotDescription", hostile);
    setOnEveryClip("selectComments", hostile);
    Record sceneRecord = *production().get(u"tblScene"_s, scene.uuid());
    sceneRecord.setValue(u"sceneNumber"_s, u"12<&>\""_s);
    production().save(sceneRecord);

    for (const Dialect& dialect : kDialects) {
        SCOPED_TRACE(dialect.file);
        const auto read = leaves(write(dialect));
        // leaves appends an "error" pair when the reader fails, so an empty list means the file
        // parsed to the end.
        EXPECT_TRUE(valuesOf(read, u"error"_s).isEmpty()) << valuesOf(read, u"error"_s).join(u' ').toStdString();
        EXPECT_EQ(valuesOf(read, QString::fromLatin1(dialect.description)), QStringList(2, expected));
        EXPECT_EQ(valuesOf(read, QString::fromLatin1(dialect.comment)), QStringList(2, expected));
        // contains rather than equality, because a scene element name may also occur elsewhere in
        // a dialect.
        EXPECT_TRUE(valuesOf(read, QString::fromLatin1(dialect.scene)).contains(u"12<&>\""_s));
    }
    // The Technicolor script carries the scene number in an attribute.
    QFile file(env.path(u"technicolor.xml"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QStringList attributes;
    // Steps through every token of the document and collects each SceneNumber attribute found on a
    // Scene element.
    while (reader.readNextStartElement() || !reader.atEnd())
        if (reader.isStartElement() && reader.name() == u"Scene"_s && reader.attributes().hasAttribute(u"SceneNumber"_s))
            attributes << reader.attributes().value(u"SceneNumber"_s).toString();
    // Only one Scene element carries the attribute, even though the day has two clips.
    EXPECT_EQ(attributes, QStringList{u"12<&>\""_s});
}

TEST_F(XmlExports, MetadataLogHasItsElementsInOrderAndNoLineEndAfterTheRoot) {
    oneTakeOnTwoCameras();
    // An empty start time must still produce its element, written with no text.
    setOnEveryClip("startDateTime", QString());
    const QString xml = text(write(kDialects[0]));
    const QStringList lines = xml.split(u'\n');
    EXPECT_TRUE(lines.value(0).startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s));
    EXPECT_EQ(lines.value(1), u"<KestrixMetaData Version=\"1\">"_s);
    EXPECT_EQ(lines.value(2), u"\t<UUID>"_s + production().productionUUID() + u"</UUID>"_s);
    EXPECT_EQ(lines.value(3), u"\t<Created>2025-03-03T19:30:05</Created>"_s);
    // The file must end exactly at the root's closing tag, with no line end after it.
    EXPECT_TRUE(xml.endsWith(u"\t</ShotProperties>\n</KestrixMetaData>"_s));
    EXPECT_TRUE(lines.contains(u"\t\t<StartDateTime></StartDateTime>"_s));

    QStringList firstClip;
    // mid(2) skips the UUID and Created leaves. The first clip's leaves run until its Setup
    // element, and only their names are collected.
    for (const auto& [name, value] : leaves(env.path(u"metadata.xml"_s)).mid(2)) {
        if (name == u"Setup"_s) break;
        firstClip << name;
    }
    const QStringList order = {u"Slate"_s, u"Take"_s, u"Camera"_s, u"Scene"_s, u"SourceType"_s, u"ProductionName"_s,
                               u"StripBoardDay"_s, u"ShootDate"_s, u"ShutterAngle"_s, u"LensType"_s, u"TStop"_s,
                               u"LensHeight"_s, u"Distance"_s, u"Filter"_s, u"FrameRate"_s, u"ISO"_s,
                               u"ColorTemperature"_s, u"SoundRoll"_s, u"OriginalRoll"_s, u"ShotDescription"_s,
                               u"CircleStatus"_s, u"CompleteShot"_s, u"VFXShot"_s, u"VFXNotes"_s, u"Interocular"_s,
                               u"Inclination"_s, u"Tilt"_s, u"GPS"_s, u"SelectType"_s, u"Comment"_s,
                               u"TechnicalComment"_s, u"ClipNumber"_s, u"RecordedTime"_s, u"StartDateTime"_s,
                               u"EndDateTime"_s, u"TimeCodeIn"_s, u"TimeCodeOut"_s};
    EXPECT_EQ(firstClip, order);
    // Both cameras of the setup share its number.
    EXPECT_EQ(valuesOf(leaves(env.path(u"metadata.xml"_s)), u"Setup"_s), (QStringList{u"1"_s, u"1"_s}));
}

TEST_F(XmlExports, ScenesCarryTheirEpisodeOnlyWhenThereAreTwoOrMore) {
    oneTakeOnTwoCameras();
    // With one episode, the scene number is written on its own.
    EXPECT_EQ(valuesOf(leaves(write(kDialects[0])), u"Scene"_s), QStringList(2, u"12"_s));

    Record episode = production().newRecord(u"tblEpisode"_s);
    episode.setValue(u"productionUUID"_s, production().productionUUID());
    episode.setValue(u"episodeNumber"_s, u"2"_s);
    episode.setValue(u"sortOrder"_s, 2);
    production().insert(episode);
    // Once a second episode exists, the expected suffix is the number of the first episode that
    // production().episodes() lists.
    const QString firstNumber = production().episodes().first().text(u"episodeNumber"_s);
    EXPECT_EQ(valuesOf(leaves(write(kDialects[0])), u"Scene"_s), QStringList(2, u"12 (%1)"_s.arg(firstNumber)));
}

TEST_F(XmlExports, TechnicolorWritesATakesPhotosOnceBesideTheFile) {
    oneTakeOnTwoCameras();
    const QString takeUUID = clips().first().takeUUID();
    for (int i = 1; i <= 3; ++i) {
        Record attachment = production().newRecord(u"tblAttachment"_s);
        attachment.setValue(u"fileObject"_s, QByteArray("jpeg ") + QByteArray::number(i));
        production().insert(attachment);
        Record photo = production().newRecord(u"tblTakePhoto"_s);
        photo.setValue(u"takeUUID"_s, takeUUID);
        photo.setValue(u"attachmentUUID"_s, attachment.uuid());
        photo.setValue(u"sortOrder"_s, i);
        production().insert(photo);
    }
    const QString slates = clips().first().slates;
    const auto read = leaves(write(kDialects[2]));
    // Each photo is named from the clip's slates, "-1" and a three-digit position, inside a
    // subfolder next to the XML file.
    const QStringList expected = {u"technicolor/%1-1 001.jpg"_s.arg(slates), u"technicolor/%1-1 002.jpg"_s.arg(slates),
                                  u"technicolor/%1-1 003.jpg"_s.arg(slates)};
    EXPECT_EQ(valuesOf(read, u"TakePhoto"_s), expected);
    const QDir folder(env.path(u"technicolor"_s));
    // Three files, not six: the photos belong to the take and are written once, even though the
    // take has two clips.
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 3);
    // The third file holds the third attachment's bytes unchanged.
    EXPECT_EQ(TestEnvironment::bytes(env.path(expected[2])), QByteArray("jpeg 3"));
}

TEST_F(XmlExports, AnUnwritablePathIsReportedAndLeavesNothing) {
    oneTakeOnTwoCameras();
    for (const Dialect& dialect : kDialects) {
        SCOPED_TRACE(dialect.file);
        const QString path = env.path(u"no such folder/"_s + QString::fromLatin1(dialect.file));
        const QFileInfo blocker(env.path(u"no such folder"_s));
        // A plain file with the folder's name makes the directory part of the path unusable, so
        // every writer must fail.
        QFile(blocker.filePath()).open(QIODevice::WriteOnly);  // a file where the folder would be
        // A writer's result is set when it fails, so a true value here means an error was
        // reported.
        EXPECT_TRUE(dialect.write(clips(), path, production(), kCreated));
        EXPECT_FALSE(QFileInfo(path).exists());
    }
}

}  // namespace

}  // namespace kestrix::test
