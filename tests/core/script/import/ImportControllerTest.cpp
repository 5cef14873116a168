/*
 * Tests the script import controller against a test document: adding revisions, the safety copy
 * made before a file is picked, PDF option prompts, the background import and its finish report,
 * and reader failures. The fixture builds a controller over the base fixture's document, defaults
 * and scripted UI. Answers are queued on env.ui before the call that shows a prompt, and what was
 * shown is read back from env.ui afterwards. Background imports are awaited through signal spies
 * on importFinished or busyChanged.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include "ImportTestSupport.h"
#include "script/import/ImportSafetyCopy.h"
#include "script/import/ScriptImportController.h"
#include "script/readers/ReaderTestFiles.h"
#include "script/readers/ScriptFileReader.h"
#include "ui/Messages.h"

namespace kestrix::test {
namespace {

// Used as a folder path: it is stored as the last import location and expected back as the open
// panel's message.
const QString kFixtures = test::ownFixture(QString());

class ImportController : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        // The controller takes the document by reference, so the base SetUp has to run first to
        // make it.
        controller = std::make_unique<ScriptImportController>(*document, env.defaults, env.ui);
    }
    void TearDown() override { controller.reset(); }

    // Waits up to 60 seconds for importFinished and unpacks the first argument of the first
    // emission. If the signal never came, an empty ImportResult is returned, so the caller fails
    // on its fields rather than on an empty spy.
    ImportResult waitForImport() {
        QSignalSpy finished(controller.get(), &ScriptImportController::importFinished);
        EXPECT_TRUE(finished.wait(60000));
        return finished.isEmpty() ? ImportResult{} : finished.first().first().value<ImportResult>();
    }

    bool shown(const QString& kind, const QString& title, const QString& message = {}) const {
        for (const auto& item : env.ui.shown())
            if (item.kind == kind && item.title == title && (message.isEmpty() || item.message == message)) return true;
        return false;
    }

    std::unique_ptr<ScriptImportController> controller;
};

// The title is upper-cased ("blue revision" gives "BLUE REVISION"), and the date is today's in
// MM/dd/yyyy. A second revision can't be added until the first one has been imported into.
TEST_F(ImportController, RevisionsAreAddedOnlyAfterTheLastWasImported) {
    EXPECT_TRUE(controller->canAddRevision());
    const Record first = controller->addRevision(QStringLiteral("blue revision"));
    EXPECT_EQ(first.text(QStringLiteral("title")), QStringLiteral("BLUE REVISION"));
    EXPECT_EQ(first.integer(QStringLiteral("importOrder")), 1);
    EXPECT_EQ(first.text(QStringLiteral("revisionDate")), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_EQ(first.text(QStringLiteral("episodeUUID")), episodeUUID());
    EXPECT_FALSE(controller->canAddRevision());
    // emptyRevision hands back the revision that has not been imported into yet.
    EXPECT_EQ(controller->emptyRevision({}).uuid(), first.uuid());

    // Importing fills the first revision, which lets the next one be added, with the default title
    // and importOrder 2.
    importScript(ScriptBuilder().scene(QStringLiteral("1"), QStringLiteral("INT. HALL - DAY")).build());
    EXPECT_TRUE(controller->canAddRevision());
    const Record second = controller->addRevision();
    EXPECT_EQ(second.text(QStringLiteral("title")), QStringLiteral("NEW REVISION"));
    EXPECT_EQ(second.integer(QStringLiteral("importOrder")), 2);
    EXPECT_EQ(controller->revisions().size(), 2);
}

// Importing again into a revision that was already imported into shows exactly one message and
// does nothing else.
TEST_F(ImportController, ARevisionIsImportedIntoOnce) {
    importScript(ScriptBuilder().scene(QStringLiteral("1"), QStringLiteral("INT. HALL - DAY")).build());
    // Cleared so that only the messages from this import are counted.
    env.ui.clear();
    controller->import(controller->revisions().last().uuid());
    ASSERT_EQ(env.ui.shown().size(), 1u);
    EXPECT_EQ(env.ui.last()->title, Messages::text("MESSAGE69TITLE"));
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE1004"));
}

TEST_F(ImportController, TheSafetyCopyIsMadeBeforeTheFileIsChosen) {
    const Record revision = controller->addRevision(QStringLiteral("Pink"));
    env.defaults.setValue(QStringLiteral("LastScriptImportLocation"), kFixtures);
    controller->import(revision.uuid());  // the open panel is cancelled
    // The copy exists even though no file was chosen, which shows that it is made before the panel
    // opens.
    EXPECT_TRUE(QFile::exists(env.path(QStringLiteral("Film BEFORE PINK.kestrixss"))));
    ASSERT_TRUE(env.ui.last());
    EXPECT_EQ(env.ui.last()->kind, QStringLiteral("open"));
    EXPECT_EQ(env.ui.last()->title, Messages::text("MESSAGE1005"));
    EXPECT_EQ(env.ui.last()->message, kFixtures);
    EXPECT_FALSE(controller->isBusy());
}

TEST_F(ImportController, AFailedSafetyCopyAsksWhetherToGoOn) {
    // A folder where the copy would go makes the copy fail.
    ASSERT_TRUE(QDir(env.dir.path()).mkpath(QStringLiteral("Film BEFORE GREEN.kestrixss/inside")));
    // Each case queues a button answer first. NO makes makeSafetyCopy return false, so the import
    // stops, and YES makes it return true, so the import goes on. The prompt offers NO, then YES.
    const std::pair<const char*, bool> cases[] = {{"NO", false}, {"YES", true}};
    for (const auto& [answer, goesOn] : cases) {
        env.ui.answerButton(QString::fromLatin1(answer));
        // The revision name GREEN leads to the copy path "Film BEFORE GREEN.kestrixss" that the
        // folder blocks.
        EXPECT_EQ(controller->makeSafetyCopy(QStringLiteral("GREEN")), goesOn) << answer;
        EXPECT_EQ(env.ui.last()->title, Messages::text("MESSAGE69TITLE"));
        EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE1008"));
        EXPECT_EQ(env.ui.last()->buttons, (QStringList{QStringLiteral("NO"), QStringLiteral("YES")}));
    }
}

// pathFor builds "<folder>/<name>[ Ep <episode>] BEFORE <revision>.kestrixss", and the Ep part is
// left out when the episode is empty. A slash is dropped from the revision ("2ND/3RD DRAFT" gives
// "2ND3RD DRAFT") and a colon from the episode ("1:A" gives "1A").
TEST(ImportSafetyCopyNames, NameTheRevisionAndTheEpisode) {
    struct Case {
        const char* revision;
        const char* episode;
        const char* expected;
    };
    const Case cases[] = {
        {"BLUE", "", "/films/Storm BEFORE BLUE.kestrixss"},
        {"BLUE", "104", "/films/Storm Ep 104 BEFORE BLUE.kestrixss"},
        {"2ND/3RD DRAFT", "1:A", "/films/Storm Ep 1A BEFORE 2ND3RD DRAFT.kestrixss"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImportSafetyCopy::pathFor(QStringLiteral("/films/Storm.kestrixss"), QString::fromUtf8(c.revision),
                                            QString::fromUtf8(c.episode)),
                  QString::fromUtf8(c.expected));
}

TEST_F(ImportController, APdfNeedsAStartingPageAboveZero) {
    // The form is answered three times in a row. A page of "0" is rejected, the word "three" is
    // rejected with the same message, and "3" with a password is accepted.
    env.ui.answerForm(std::vector<QString>{QStringLiteral("0"), QString()});
    env.ui.answerForm(std::vector<QString>{QStringLiteral("three"), QString()});
    env.ui.answerForm(std::vector<QString>{QStringLiteral("3"), QStringLiteral("secret")});
    const std::optional<ScriptReadOptions> options = controller->askPdfOptions();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->startingPage, 3);
    EXPECT_EQ(options->password, QStringLiteral("secret"));
    // The one message is shown both for zero and for text that is not a number, which makes two
    // showings.
    EXPECT_EQ(env.ui.messages().count(QStringLiteral("The starting page number must be greater than 0.")), 2);
    EXPECT_FALSE(controller->askPdfOptions());  // cancelled
}

// A three-part script goes through startImport on the controller. The test checks that a second
// start is refused while the first runs, that both scenes are stored, and that the new speaker
// ANNA asks once for the characters window. The status must be reported and then cleared when the
// import finishes.
TEST_F(ImportController, TheImportRunsOnItsOwnConnectionAndReports) {
    const Record revision = controller->addRevision();
    QSignalSpy statuses(controller.get(), &ScriptImportController::statusChanged);
    QSignalSpy characters(controller.get(), &ScriptImportController::charactersWindowRequested);
    const ParsedScript script = ScriptBuilder()
                                    .scene(QStringLiteral("1"), QStringLiteral("INT. HALL - DAY"))
                                    .dialogue(QStringLiteral("ANNA"), QStringLiteral("Hello."))
                                    .scene(QStringLiteral("2"), QStringLiteral("EXT. YARD - NIGHT"))
                                    .build();
    ASSERT_TRUE(controller->startImport(script, revision.uuid()));
    EXPECT_FALSE(controller->startImport(script, revision.uuid()));  // one at a time
    const ImportResult result = waitForImport();
    EXPECT_TRUE(result.succeeded) << result.failureReason.toStdString();
    EXPECT_EQ(queries().currentScenes().size(), 2);
    EXPECT_EQ(characters.size(), 1);
    EXPECT_FALSE(statuses.isEmpty());
    EXPECT_EQ(controller->status(), QString());
    EXPECT_FALSE(controller->isBusy());
}

// reportFinish is fed a hand-built result. Missing scenes are listed as comma-joined numbers after
// the message text and ":\n", skipped scenes get their own alert in the same form, and a closing
// popover follows.
TEST_F(ImportController, TheReportListsMissingAndSkippedScenes) {
    importScript(ScriptBuilder()
                     .scene(QStringLiteral("5"), QStringLiteral("INT. HALL - DAY"))
                     .scene(QStringLiteral("6"), QStringLiteral("INT. HALL - DAY"))
                     .build());
    ImportResult result;
    result.succeeded = true;
    result.productionType = 1;
    // Both stored scenes, 5 and 6, are marked as missing, so the alert must end with "5,6".
    result.scenesNotInScript = queries().currentScenes();
    result.skippedScenes = {QStringLiteral("7"), QStringLiteral("8A")};
    controller->reportFinish(result);
    EXPECT_TRUE(shown(QStringLiteral("alert"), Messages::text("MESSAGE1024TITLE"),
                      Messages::text("MESSAGE1024") + QStringLiteral(":\n5,6")));
    EXPECT_TRUE(shown(QStringLiteral("alert"), QStringLiteral("Skipped Scenes"),
                      QStringLiteral("The following scenes were not imported\nbecause they are used in shots with "
                                     "camera lines:\n7,8A")));
    EXPECT_TRUE(shown(QStringLiteral("popover"), Messages::text("MESSAGE69TITLE"), Messages::text("MESSAGE1006")));
}

TEST_F(ImportController, NewCharactersOfAnEpisodeAreGivenToTheSeriesOrTheEpisode) {
    openProduction(AppController::Episodic);
    // The controller is rebuilt so that it works on the episodic production that was just opened.
    controller = std::make_unique<ScriptImportController>(*document, env.defaults, env.ui);
    const ImportResult result = importScript(ScriptBuilder()
                                                 .scene(QStringLiteral("101"), QStringLiteral("INT. HALL - DAY"))
                                                 .dialogue(QStringLiteral("NORA"), QStringLiteral("Hi."))
                                                 .dialogue(QStringLiteral("OTTO"), QStringLiteral("Hi."))
                                                 .build());
    // The answers go to the new characters in cue order: NORA to this episode and OTTO to the
    // series. In the loop, only NORA ends up with the episode's UUID.
    env.ui.answerForm(std::vector<QString>{QStringLiteral("This Episode"), QStringLiteral("Series")});
    controller->reportFinish(result);
    EXPECT_TRUE(shown(QStringLiteral("form"), QStringLiteral("New Characters")));
    for (const Record& character : queries().characters()) {
        const bool nora = character.text(QStringLiteral("characterName")) == QStringLiteral("NORA");
        EXPECT_EQ(character.text(QStringLiteral("episodeUUID")), nora ? episodeUUID() : QString());
    }
}

TEST_F(ImportController, AFountainFileIsReadPreviewedAndImported) {
    const QString path = test::ownFixture(QStringLiteral("night-ferry.fountain"));
    const Record revision = controller->addRevision();
    int previewedScenes = -1;
    // The preview receives the parsed script before anything is written, and returning true lets
    // the import go on.
    controller->setPreview([&](const ParsedScript& script) {
        previewedScenes = int(script.scenes.size());
        return true;
    });
    // The queued path is what the open panel returns.
    env.ui.answerOpenPanel(path);
    controller->import(revision.uuid());
    const ImportResult result = waitForImport();
    EXPECT_TRUE(result.succeeded) << result.failureReason.toStdString();
    EXPECT_GT(previewedScenes, 0);
    EXPECT_EQ(result.processedSceneCount, previewedScenes);
    // After a successful pick, the folder of the chosen file is remembered for the next open
    // panel.
    EXPECT_EQ(env.defaults.string(QStringLiteral("LastScriptImportLocation")), QFileInfo(path).absolutePath());
}

TEST_F(ImportController, ACancelledPreviewWritesNothing) {
    const QString path = test::ownFixture(QStringLiteral("night-ferry.fountain"));
    const Record revision = controller->addRevision();
    QSignalSpy busy(controller.get(), &ScriptImportController::busyChanged);
    // Returning false from the preview stops the import before any writes are made.
    controller->setPreview([](const ParsedScript&) { return false; });
    controller->importFile(revision.uuid(), path, {});
    // The first wait catches the controller going busy. The loop then waits until it is idle
    // again.
    ASSERT_TRUE(busy.wait(60000));
    while (controller->isBusy()) busy.wait(1000);
    EXPECT_TRUE(queries().currentScenes().isEmpty());
    // The revision added for the import goes with it: Add Revision works again.
    EXPECT_TRUE(ScriptRevisions(production(), episodeUUID()).all().isEmpty());
    EXPECT_TRUE(controller->canAddRevision());
}

TEST_F(ImportController, AFailedReadLeavesNoRevisionButKeepsAnImportedOne) {
    importScript(ScriptBuilder().scene(QStringLiteral("1"), QStringLiteral("INT. HALL - DAY")).build());
    const Record revision = controller->addRevision(QStringLiteral("Pink"));
    QSignalSpy busy(controller.get(), &ScriptImportController::busyChanged);
    controller->importFile(revision.uuid(), env.path(QStringLiteral("missing.fdx")), {});
    ASSERT_TRUE(busy.wait(60000));
    while (controller->isBusy()) busy.wait(1000);
    const QList<Record> left = ScriptRevisions(production(), episodeUUID()).all();
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(ScriptRevisions::isImported(left.first()));
}

TEST_F(ImportController, AnUnreadableFileIsReportedByItsReader) {
    const QString path = env.path(QStringLiteral("broken.fdx"));
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The FinalDraft XML is left unclosed, so its reader fails.
    broken.write("<FinalDraft><Content>");
    broken.close();
    const ScriptReadResult read = ScriptImportController::readScript(path, {});
    // readScript is called without a controller. reportReadFailure returns true for this failed
    // read, and the alert's title comes from the reader for that path.
    EXPECT_TRUE(controller->reportReadFailure(path, read));
    EXPECT_EQ(env.ui.last()->title, ScriptFileReader::failureTitle(path));
    EXPECT_FALSE(env.ui.last()->message.isEmpty());
}

}  // namespace
}  // namespace kestrix::test
