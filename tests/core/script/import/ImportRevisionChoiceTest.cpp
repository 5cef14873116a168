#include "ImportTestSupport.h"

namespace kestrix::test {
namespace {

ParsedScript threeScenes() {
    ScriptBuilder script;
    script.scene(QStringLiteral("1"), QStringLiteral("INT. HOUSE - DAY")).action(QStringLiteral("Rain."));
    script.scene(QStringLiteral("2"), QStringLiteral("EXT. GARDEN - DAY")).action(QStringLiteral("Sun."));
    script.scene(QStringLiteral("3"), QStringLiteral("INT. SHED - NIGHT")).action(QStringLiteral("Dark."));
    return script.build();
}

class ImportRevisionChoice : public ImportTest {
protected:
    // A request that leaves the choice of revision to the import.
    ImportRequest openRequest(const ParsedScript& script, const QString& newTitle = {}) {
        ImportRequest request;
        request.script = script;
        request.episodeUUID = episodeUUID();
        request.newRevisionTitle = newTitle;
        return request;
    }

    QStringList revisionTitles() {
        QStringList titles;
        for (const Record& revision : ScriptRevisions(production(), episodeUUID()).all())
            titles << QStringLiteral("%1%2").arg(revision.text(QStringLiteral("title")),
                                                 ScriptRevisions::isImported(revision) ? QString() : QStringLiteral(" (empty)"));
        return titles;
    }
};

// Two imports started together used to fill the same revision. Now the
// second waits for the first's transaction and then chooses: the last
// revision is no longer empty, so it makes its own.
TEST_F(ImportRevisionChoice, ImportsOneAfterTheOtherFillARevisionEach) {
    ScriptRevisions(production(), episodeUUID()).addRevision(QStringLiteral("white"));
    ASSERT_TRUE(ImportParsedScript(production(), openRequest(threeScenes())).run().succeeded);
    ParsedScript revised = threeScenes();
    revised.scriptParts[1].scriptText = QStringLiteral("Heavy rain.");
    ASSERT_TRUE(ImportParsedScript(production(), openRequest(revised, QStringLiteral("blue"))).run().succeeded);
    ASSERT_TRUE(ImportParsedScript(production(), openRequest(revised)).run().succeeded);

    EXPECT_EQ(revisionTitles(), (QStringList{QStringLiteral("WHITE"), QStringLiteral("BLUE"), QStringLiteral("REVISION 3")}));
    EXPECT_EQ(countOf(QStringLiteral("tblScene"), QStringLiteral("sceneNumber = '1'")), 2);
}

// Two imports into the same chosen revision: the second finds it filled
// inside its transaction and fails with nothing written.
TEST_F(ImportRevisionChoice, ASecondImportIntoTheSameRevisionFailsClearly) {
    const ImportRequest first = requestFor(threeScenes());
    ImportRequest second = first;
    ASSERT_TRUE(ImportParsedScript(production(), first).run().succeeded);
    const QByteArray before = TestEnvironment::bytes(document->filePath());

    const ImportResult result = ImportParsedScript(production(), second).run();
    EXPECT_FALSE(result.succeeded);
    EXPECT_TRUE(result.failureReason.contains(QStringLiteral("has had a script imported into it meanwhile")))
        << result.failureReason.toStdString();
    EXPECT_EQ(TestEnvironment::bytes(document->filePath()), before);
}

// The revision is made inside the import's transaction: an import that fails
// or is cancelled half-way leaves no empty revision and no scene behind.
TEST_F(ImportRevisionChoice, AFailedOrCancelledImportLeavesNoRevision) {
    ASSERT_TRUE(ImportParsedScript(production(), openRequest(threeScenes())).run().succeeded);
    document->database().execute(
        QStringLiteral("CREATE TRIGGER refuse_boom BEFORE INSERT ON tblScriptPart WHEN NEW.scriptText = 'BOOM' "
                       "BEGIN SELECT RAISE(ABORT, 'no room for BOOM'); END;"));
    const QByteArray before = TestEnvironment::bytes(document->filePath());

    ParsedScript failing = threeScenes();
    failing.scriptParts[5].scriptText = QStringLiteral("BOOM");
    const ImportResult failed = ImportParsedScript(production(), openRequest(failing)).run();
    EXPECT_FALSE(failed.succeeded);
    EXPECT_FALSE(failed.cancelled);

    ParsedScript changed = threeScenes();
    changed.scriptParts[1].scriptText = QStringLiteral("Heavy rain.");
    ImportRequest stopped = openRequest(changed);
    int scenesStarted = 0;
    stopped.isCancelled = [&scenesStarted] { return ++scenesStarted > 2; };
    const ImportResult cancelled = ImportParsedScript(production(), stopped).run();
    EXPECT_FALSE(cancelled.succeeded);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.failureReason, QStringLiteral("The import was cancelled; nothing was written."));

    EXPECT_EQ(revisionTitles(), QStringList{QStringLiteral("REVISION 1")});
    EXPECT_EQ(TestEnvironment::bytes(document->filePath()), before);
}

}  // namespace
}  // namespace kestrix::test
