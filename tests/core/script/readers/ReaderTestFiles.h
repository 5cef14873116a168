#pragma once

#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "script/ParsedScript.h"

// Skips the calling test, by name, where the real-world screenplays are not
// beside the clone (a fresh clone has only the project's own fixtures).
#define KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS()                                                     \
    do {                                                                                          \
        if (!kestrix::test::sharedScriptsPresent())                                               \
            GTEST_SKIP() << "needs the shared screenplays in " KESTRIX_FIXTURES_DIR "/scripts"; \
    } while (false)

// Files and checks shared by the script reader tests. The screenplays of
// the shared fixtures folder are read where they are; the project's own small
// files live in tests/fixtures/script.
namespace kestrix::test {

inline bool sharedScriptsPresent() { return QFileInfo(QStringLiteral(KESTRIX_FIXTURES_DIR "/scripts")).isDir(); }

inline QString scriptFixture(const QString& relativePath) {
    return QStringLiteral(KESTRIX_FIXTURES_DIR "/scripts/") + relativePath;
}

// KESTRIX_FIXTURES_DIR is "<source folder>/../shared/fixtures".
inline QString ownFixture(const QString& name) {
    QString sourceFolder = QStringLiteral(KESTRIX_FIXTURES_DIR);
    sourceFolder.chop(QLatin1String("/../shared/fixtures").size());
    return QDir(sourceFolder).absoluteFilePath(QStringLiteral("tests/fixtures/script/") + name);
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray gzipped(const QByteArray& data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

inline QList<ParsedScriptPart> partsOfScene(const ParsedScript& script, int sceneID) {
    QList<ParsedScriptPart> parts;
    for (const ParsedScriptPart& part : script.scriptParts)
        if (part.sceneID == sceneID) parts.append(part);
    return parts;
}

// The cues of all dialogue parts, without extensions and with typographic
// apostrophes made plain, in script order.
inline QStringList cueNames(const ParsedScript& script) {
    static const QRegularExpression extensions(QStringLiteral("\\s*\\(.*$"));
    QStringList names;
    for (const ParsedScriptPart& part : script.scriptParts) {
        if (part.partType != PartDialogue && part.partType != PartDualDialogue) continue;
        QString name = part.character;
        name.remove(extensions);
        names.append(name.replace(QChar(0x2019), QLatin1Char('\'')).trimmed());
    }
    return names;
}

inline QStringList slugs(const ParsedScript& script) {
    QStringList texts;
    for (const ParsedScene& scene : script.scenes) texts.append(scene.slug.simplified());
    return texts;
}

inline QStringList sceneNumbers(const ParsedScript& script) {
    QStringList numbers;
    for (const ParsedScene& scene : script.scenes) numbers.append(scene.sceneNumber);
    return numbers;
}

// Side-by-side dialogue comes in pairs of type-5 parts, left then right.
inline int dualDialogueBlocks(const ParsedScript& script) {
    int halves = 0;
    for (const ParsedScriptPart& part : script.scriptParts)
        if (part.partType == PartDualDialogue) ++halves;
    return halves / 2;
}

}  // namespace kestrix::test
