/*
 * Tests per-episode daily progress reports: how ProgressEpisodeFiles names files and writes one
 * PDF per episode into a folder limited to its owner, how ProgressReportCalculator keeps notes and
 * scenes to one episode, and how ProgressReportFactory takes page style and paper from production
 * settings. startSeries replaces the fixture's document with a new episodic production holding a
 * second episode, and addSceneOfEpisode moves a newly added scene into a given episode.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ProgressFixture.h"
#include "app/AppController.h"
#include "model/ProductionSchema.h"
#include "reports/PdfText.h"
#include "reports/progress/ProgressEpisodeFiles.h"
#include "reports/progress/ProgressReportFactory.h"

namespace kestrix::test {
namespace {

class ProgressEpisodeFilesTest : public ProgressFixture {
protected:
    // An episodic production with a second episode; returns that episode.
    Record startSeries(const QString& title) {
        // The current document is released before a new one is created in its place; the throw
        // stops the test if creation fails.
        document.reset();
        document = env.create(QStringLiteral("Series.kestrixss"), AppController::Episodic);
        if (!document) throw std::runtime_error("no production");
        production().setTitle(title);
        production().save();
        Record second = production().newRecord(QStringLiteral("tblEpisode"));
        second.setValue(QStringLiteral("productionUUID"), production().productionUUID());
        second.setValue(QStringLiteral("episodeNumber"), QStringLiteral("2"));
        second.setValue(QStringLiteral("sortOrder"), 2);
        production().insert(second);
        return second;
    }

    QString addSceneOfEpisode(const QString& number, const QString& episodeUUID) {
        // The scene is added to the default episode, then moved by rewriting its episodeUUID; its
        // uuid is returned.
        Record added = scene(addScene(number, 4, 30));
        added.setValue(QStringLiteral("episodeUUID"), episodeUUID);
        production().save(added);
        return added.uuid();
    }
};

TEST_F(ProgressEpisodeFilesTest, FileNamesLoseWhatFileNamesCannotHold) {
    struct Case {
        const char* title;
        const char* episode;
        const char* name;
    };
    const QList<Case> cases{
        {"Low Water", "3", "Low Water Ep 3 DPR.pdf"},
        {"Low/Water: \"Tide\"?", "1", "LowWater Tide Ep 1 DPR.pdf"},
        {"../../etc/passwd", "1", "etcpasswd Ep 1 DPR.pdf"},
        {"  ", "2/3", "Production Ep 23 DPR.pdf"},
        {"Tab\tand<pipe>|", "4*", "Tabandpipe Ep 4 DPR.pdf"},
    };
    // Slashes, colons, quotes, question marks, tabs, angle brackets, pipes, asterisks and path
    // dots are dropped, and a blank title falls back to "Production", e.g. "2/3" becomes episode
    // "23".
    for (const Case& c : cases)
        EXPECT_EQ(ProgressEpisodeFiles::fileNameFor(QString::fromUtf8(c.title), QString::fromUtf8(c.episode)),
                  QString::fromUtf8(c.name));
}

// A day that shoots scenes of two episodes gives one report for each, in a
// folder of its own that only the user can open and that goes with the writer.
TEST_F(ProgressEpisodeFilesTest, OneFilePerEpisodeInAPrivateFolder) {
    const Record second = startSeries(QStringLiteral("Low/Water: Tide?"));
    ASSERT_EQ(production().episodes().size(), 2);
    const QString firstEpisode = production().episodes().first().text(QStringLiteral("episodeNumber"));

    const QString day = addDay("2024-05-01");
    const QString pilotScene = addScene(QStringLiteral("1"), 8, 60);
    addShot(day, QStringLiteral("1"), {pilotScene});
    addShot(day, QStringLiteral("201"), {addSceneOfEpisode(QStringLiteral("1"), second.uuid())});
    credit(pilotScene, day, 8, 55, true);

    // The folder path is kept outside the block so it can be checked after the writer is
    // destroyed.
    QString folder;
    {
        ProgressEpisodeFiles files(production());
        // write returns an error message when it fails and nothing when it succeeds.
        const auto error = files.write({day, ProgressReportKind::Daily, false, 0, 0, now});
        ASSERT_FALSE(error.has_value()) << error->toStdString();
        folder = files.folder();
        // Clearing the owner and user bits must leave no bits, so neither group nor others have
        // any access.
        EXPECT_EQ(QFile::permissions(folder) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                  QFileDevice::Permissions());
        // Files follow episode order; the cleaned title is used only in file names, while the PDF
        // prints the title unchanged, as checked below.
        const QStringList expected{QStringLiteral("LowWater Tide Ep %1 DPR.pdf").arg(firstEpisode),
                                   QStringLiteral("LowWater Tide Ep 2 DPR.pdf")};
        ASSERT_EQ(files.paths().size(), 2);
        for (int index = 0; index < 2; ++index) {
            EXPECT_EQ(QFileInfo(files.paths()[index]).fileName(), expected[index]);
            EXPECT_EQ(QFileInfo(files.paths()[index]).absolutePath(), QDir(folder).absolutePath());
            const PdfText pdf = PdfText::read(files.paths()[index]);
            const QString episode = index == 0 ? firstEpisode : QStringLiteral("2");
            EXPECT_TRUE(pdf.pageText(0).contains(QStringLiteral("Low/Water: Tide? - Ep. %1").arg(episode)))
                << pdf.pageText(0).left(200).toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// In a series each episode's report prints the notes of that episode and
// those of no episode, and labels scenes with their episode.
TEST_F(ProgressEpisodeFilesTest, NotesAndScenesOfTheReportsEpisode) {
    const Record second = startSeries(QStringLiteral("Low Water"));
    const QString first = production().episodes().first().uuid();
    const QString day = addDay("2024-05-01");
    // Adds a day note of type 1; an empty episodeUUID makes it a note of no episode.
    const auto note = [&](const char* text, const QString& episodeUUID) {
        insert(QStringLiteral("tblStripBoardDayNote"), {{QStringLiteral("stripBoardDayUUID"), day},
                                                        {QStringLiteral("episodeUUID"), episodeUUID},
                                                        {QStringLiteral("noteType"), 1},
                                                        {QStringLiteral("noteText"), QString::fromLatin1(text)}});
    };
    // Each episode's report must show the shared note followed by its own note.
    note("For everyone.", QString());
    note("Pilot only.", first);
    note("Episode two only.", second.uuid());
    const QString pilotScene = addScene(QStringLiteral("4"), 8, 60);
    credit(pilotScene, day, 8, 60, true);
    credit(addSceneOfEpisode(QStringLiteral("4"), second.uuid()), day, 4, 30, true);

    const auto notesOf = [&](const QString& episodeUUID) {
        return ProgressReportCalculator(production(), day, false, episodeUUID).compute().productionNotes;
    };
    EXPECT_EQ(notesOf(first), (QStringList{QStringLiteral("For everyone."), QStringLiteral("Pilot only.")}));
    EXPECT_EQ(notesOf(second.uuid()),
              (QStringList{QStringLiteral("For everyone."), QStringLiteral("Episode two only.")}));
    const ProgressReportFigures secondFigures =
        ProgressReportCalculator(production(), day, false, second.uuid()).compute();
    EXPECT_EQ(secondFigures.episodeNumber, QStringLiteral("2"));
    ASSERT_EQ(secondFigures.scenesFullyCredited.size(), 1);
    // Both episodes have a scene 4, and the label adds the episode number in parentheses.
    EXPECT_EQ(secondFigures.scenesFullyCredited.first().label, QStringLiteral("4 (2)"));
    // Only episode two's 4 eighths count, not the pilot scene's 8.
    EXPECT_EQ(secondFigures.todayEighthsCredited, 4);
}

TEST_F(ProgressEpisodeFilesTest, PageDesignComesFromTheProductionSetting) {
    const QString day = addDay("2024-05-01");
    for (const auto& [setting, style] :
         QList<std::pair<const char*, int>>{{"2", 2}, {"3", 3}, {"4", 1}, {"", 1}, {"x", 1}}) {
        // setSettingValue takes the value first and the key second.
        production().setSettingValue(QString::fromLatin1(setting), QStringLiteral("KESTRIXProgressReportStyle"));
        EXPECT_EQ(ProgressReportFactory::make(production(), day, ProgressReportKind::Daily, false, 0, 0, {}, now)
                      ->options()
                      .style,
                  style)
            << setting;
    }
}

// Print settings that cannot be read leave the production's paper and the
// interactive margins.
TEST_F(ProgressEpisodeFilesTest, PaperFollowsTheProductionSetting) {
    const QString day = addDay("2024-05-01");
    const auto& tables = masterTableDefinitions();
    const auto table = std::find_if(tables.begin(), tables.end(), [](const TableDefinition& t) {
        return QLatin1String(t.name) == QLatin1String("tblMasterReportSetting");
    });
    ASSERT_NE(table, tables.end());
    // A report setting with a negative left margin and printer-settings bytes that cannot be
    // parsed.
    Record unreadable(*table);
    unreadable.setValue(QStringLiteral("leftMargin"), -4.0);
    unreadable.setValue(QStringLiteral("printerSettings"), QByteArray("\x00bplist garbage"));
    struct Case {
        const char* setting;
        QSizeF paper;
    };
    // Letter paper is 612 by 792 points and A4 595.44 by 841.68; an empty setting falls back to
    // the A4 size.
    for (const Case& c : {Case{"LETTER", {612, 792}}, Case{"A4", {595.44, 841.68}}, Case{"", {595.44, 841.68}}}) {
        production().setSettingValue(QString::fromLatin1(c.setting), QStringLiteral("KXPaperSize"));
        // Each paper case runs with and without the unreadable setting, and both must give the
        // same paper and margins 35 and 20.
        for (const bool withSetting : {false, true}) {
            const auto setup = ReportPageSetup::forProduction(
                production(), withSetting ? std::optional<Record>(unreadable) : std::nullopt);
            const auto report =
                ProgressReportFactory::make(production(), day, ProgressReportKind::Daily, false, 0, 0, {}, now, setup);
            EXPECT_EQ(report->pageSetup().paper, c.paper) << c.setting;
            EXPECT_EQ(report->leftMargin(), 35);
            EXPECT_EQ(report->topMargin(), 20);
        }
    }
}

}  // namespace
}  // namespace kestrix::test
