/*
 * Turns the command line into LaunchOptions: an optional settings INI file, a video file or stills
 * folder to show as the live video, a secrets file to use in place of the desktop keyring, and at
 * most one production file. Options not given come back as empty strings, and the application
 * treats an empty settings or secrets path as the default.
 */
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
    const QCommandLineOption videoSource(QStringLiteral("video-source"),
                                         QStringLiteral("Show the video file or folder of stills <FILE|FOLDER> as the live video."),
                                         QStringLiteral("FILE|FOLDER"));
    parser.addOption(videoSource);
    const QCommandLineOption secrets(QStringLiteral("secrets-file"),
                                     QStringLiteral("Keep the account's secrets in the owner-only file <FILE> instead of "
                                                    "the desktop keyring."),
                                     QStringLiteral("FILE"));
    parser.addOption(secrets);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The production file to open."),
                                 QStringLiteral("[FILE]"));
    // process() handles --help and --version itself and exits after printing. It also exits with
    // an error on an unknown option, so the lines below run only for a command line it accepts.
    parser.process(arguments);
    LaunchOptions options;
    options.settingsPath = parser.value(settings);
    options.videoSource = parser.value(videoSource);
    options.secretsPath = parser.value(secrets);
    // Only the first positional argument is kept, and any further ones are ignored.
    if (!parser.positionalArguments().isEmpty()) options.file = parser.positionalArguments().first();
    return options;
}

}  // namespace kestrix
