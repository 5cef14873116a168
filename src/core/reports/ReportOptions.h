#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace kestrix {

class Production;

// The production settings the printed reports read, with the values each
// accepts; the command line reads and sets only these.
class ReportOptions {
public:
    struct Option {
        QString key;
        QStringList allowed;  // empty: any text
    };

    static const QList<Option>& options();
    static bool isReportOption(const QString& key);
    // Why the value cannot be stored under the key; nothing when it can.
    static std::optional<QString> refusal(const QString& key, const QString& value);

    static QMap<QString, QString> values(const Production& production);
    // Sets every value in one transaction, after checking them all.
    static std::optional<QString> set(Production& production, const QMap<QString, QString>& values);
};

}  // namespace kestrix
