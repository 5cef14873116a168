#pragma once

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include "../reports/ReportFixture.h"
#include "reports/clips/ReportClipQueries.h"

namespace kestrix::test {

// A logged shoot day for the exports, with helpers to change what was logged
// and to read written files back.
class ExportFixture : public ReportFixture {
protected:
    QList<ReportClip> clips() { return ReportClipQueries(production()).clipsOfDay(dayUUID); }

    void setOnEveryClip(const char* column, const QVariant& value) {
        for (Record clip : production().store().select(QStringLiteral("tblClip"))) {
            clip.setValue(QString::fromLatin1(column), value);
            production().save(clip);
        }
    }
    void setOnEverySetting(const char* column, const QVariant& value) {
        for (Record setting : production().store().select(QStringLiteral("tblCameraSetting"))) {
            setting.setValue(QString::fromLatin1(column), value);
            production().save(setting);
        }
    }

    static QString text(const QString& path) { return QString::fromUtf8(TestEnvironment::bytes(path)); }

    // Every element that holds text, as name and text, in document order; the
    // reader's error, if any, as a last pair named "error".
    static QList<std::pair<QString, QString>> leaves(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(&file);
        QList<std::pair<QString, QString>> found;
        QString name;
        QString characters;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                name = reader.name().toString();
                characters.clear();
            } else if (reader.isCharacters()) {
                characters += reader.text();
            } else if (reader.isEndElement() && reader.name() == name) {
                found.append({name, characters});
                name.clear();
            }
        }
        if (reader.hasError()) found.append({QStringLiteral("error"), reader.errorString()});
        return found;
    }

    static QStringList valuesOf(const QList<std::pair<QString, QString>>& leaves, const QString& name) {
        QStringList values;
        for (const auto& [element, value] : leaves)
            if (element == name) values << value;
        return values;
    }
};

}  // namespace kestrix::test
