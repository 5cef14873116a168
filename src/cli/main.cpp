// kestrix-cli: headless commands over the production core.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include "CliCommands.h"

int main(int argc, char** argv) {
    // Taken before the application object, which swallows options such as
    // --style and --platform that are our commands' own.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // A GUI application object without a display, so that commands which
    // paint (reports, PDFs) work on a server as well.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrix S"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTRIX_VERSION));
    return kestrix::cli::run(arguments);
}
