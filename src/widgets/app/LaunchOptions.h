#pragma once

#include <QString>
#include <QStringList>

namespace kestrix {

// What the application was started with: an optional production file and an
// optional INI file of user settings (screenshots and tests use their own).
struct LaunchOptions {
    QString file;
    QString settingsPath;
    // A video file or a folder of stills that stands in for a camera.
    QString videoSource;
    // An owner-only file that stands in for the desktop keyring (headless runs).
    QString secretsPath;

    // Parses the command line; --help and --version print and exit.
    static LaunchOptions parse(const QStringList& arguments);
};

}  // namespace kestrix
