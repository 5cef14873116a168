#include "app/LaunchOptions.h"

#include <QCommandLineParser>

namespace kestrix {

LaunchOptions LaunchOptions::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kestrix S, the script supervisor's production log."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Keep the user settings in the INI file <FILE>."),
                                      QStringLiteral("FILE"));
    parser.addOption(settings);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The production file to open."),
                                 QStringLiteral("[FILE]"));
    parser.process(arguments);
    LaunchOptions options;
    options.settingsPath = parser.value(settings);
    if (!parser.positionalArguments().isEmpty()) options.file = parser.positionalArguments().first();
    return options;
}

}  // namespace kestrix
