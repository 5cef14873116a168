#include <QTemporaryDir>

#include "ImportTestSupport.h"
#include "script/readers/FinalDraftReader.h"
#include "script/readers/PdfScriptReader.h"
#include "script/readers/ReaderTestFiles.h"
#include "script/readers/TypedScriptPdf.h"

namespace kestrix::test {
namespace {

// The same script coming in from its Final Draft file and then from its PDF,
// as the next revision, is one script: no new scene versions, no scene twice,
// no change of length.
class ImportTwins : public ImportTest {
protected:
    void expectOneScript(const ParsedScript& finalDraft, const ParsedScript& pdf) {
        ASSERT_FALSE(finalDraft.scenes.isEmpty());
        importScript(finalDraft);
        const int sceneRecords = countOf(QStringLiteral("tblScene"));
        const qsizetype lengthChanges = eighthsChanges().size();
        const ImportResult again = importScript(pdf);
        EXPECT_EQ(again.processedSceneCount, finalDraft.scenes.size());
        EXPECT_TRUE(again.scenesNotInScript.isEmpty());
        EXPECT_TRUE(again.newCharacters().isEmpty());
        EXPECT_EQ(countOf(QStringLiteral("tblScene")), sceneRecords);
        EXPECT_EQ(countOf(QStringLiteral("tblScene"), QStringLiteral("currentVersionFlag = 0")), 0);
        EXPECT_EQ(eighthsChanges().size(), lengthChanges);
    }
};

TEST_F(ImportTwins, AFinalDraftFileAndItsPdfAreOneScript) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("mast-house.pdf"));
    ASSERT_TRUE(writeTypedPdf(pdf, mastHousePage()));
    const ScriptReadResult finalDraft = FinalDraftReader::read(fileBytes(ownFixture(QStringLiteral("mast-house.fdx"))));
    expectOneScript(finalDraft.script, PdfScriptReader::read(pdf).script);
    EXPECT_EQ(countOf(QStringLiteral("tblCharacter"), QStringLiteral("characterName = ?"), {QStringLiteral("TROY / ABED")}),
              0);
}

TEST_F(ImportTwins, SharedFinalDraftAndPdfTwinsAreOneScript) {
    // Big Fish is left out: Final Draft breaks two of its action paragraphs
    // over a page at a sentence, and the PDF cannot tell those from two paragraphs.
    const char* const twins[] = {"fd11-titlepage-castpage", "fd11-mostlygenius-obfuscated", "fd11-littlewomen-dual"};
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    for (const char* twin : twins) {
        SCOPED_TRACE(twin);
        document.reset();
        document = env.create(QStringLiteral("%1.kestrixss").arg(QLatin1String(twin)));
        ASSERT_TRUE(document);
        expectOneScript(
            FinalDraftReader::read(fileBytes(scriptFixture(QStringLiteral("fdx/%1.fdx").arg(QLatin1String(twin)))))
                .script,
            PdfScriptReader::read(scriptFixture(QStringLiteral("pdf/%1.pdf").arg(QLatin1String(twin)))).script);
    }
}

}  // namespace
}  // namespace kestrix::test
