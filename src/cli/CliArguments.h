#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace kestrix::cli {

// A usage mistake: printed with the usage text, exit code 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Positional arguments and "--name value" options (a bare "--flag" is "1").
class CliArguments {
public:
    CliArguments(const QStringList& arguments, const QStringList& flags = {});

    const QStringList& positional() const { return positional_; }
    QString positional(int index, const QString& what) const;
    bool has(const QString& name) const { return options_.contains(name); }
    QString option(const QString& name, const QString& fallback = {}) const { return options_.value(name, fallback); }
    QString requiredOption(const QString& name) const;
    double number(const QString& name) const;
    int integer(const QString& name) const;

private:
    QStringList positional_;
    QMap<QString, QString> options_;
};

}  // namespace kestrix::cli
