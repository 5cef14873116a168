/*
 * Splits a command line into positional words and named options, and converts option text to
 * numbers, throwing usage errors on bad input.
 */
#include "CliArguments.h"

#include <cmath>

namespace kestrix::cli {

// A name in flags stores "1" and takes no value. Any other --name takes the next argument whatever
// it looks like, so "--title --x" sets title to "--x". A repeated option keeps its last value.
CliArguments::CliArguments(const QStringList& arguments, const QStringList& flags) {
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QStringLiteral("--"))) {
            positional_ << argument;
            continue;
        }
        const QString name = argument.mid(2);
        if (flags.contains(name)) {
            options_.insert(name, QStringLiteral("1"));
            continue;
        }
        // A value option given as the last word has nothing to take, so it is a usage error.
        if (i + 1 >= arguments.size()) throw UsageError(QStringLiteral("--%1 needs a value.").arg(name));
        options_.insert(name, arguments[++i]);
    }
}

QString CliArguments::positional(int index, const QString& what) const {
    if (index >= positional_.size()) throw UsageError(QStringLiteral("Missing %1.").arg(what));
    return positional_[index];
}

QString CliArguments::requiredOption(const QString& name) const {
    if (!options_.contains(name)) throw UsageError(QStringLiteral("--%1 is required.").arg(name));
    return options_.value(name);
}

// Rejects text that does not parse, and also any parsed value that is not finite.
double CliArguments::number(const QString& name) const {
    bool ok = false;
    const double value = requiredOption(name).toDouble(&ok);
    if (!ok || !std::isfinite(value)) throw UsageError(QStringLiteral("--%1 must be a number.").arg(name));
    return value;
}

// Text that is not a whole number, or does not fit in an int, fails the parse.
int CliArguments::integer(const QString& name) const {
    bool ok = false;
    const int value = requiredOption(name).toInt(&ok);
    if (!ok) throw UsageError(QStringLiteral("--%1 must be a whole number.").arg(name));
    return value;
}

}  // namespace kestrix::cli
