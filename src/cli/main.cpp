// kestrix-cli: headless commands over the production core.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include "CliCommands.h"

int main(int argc, char** argv) {
    // A GUI application object without a display, so that commands which
    // paint (reports, PDFs) work on a server as well.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrix S"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTRIX_VERSION));
    return kestrix::cli::run(QCoreApplication::arguments().mid(1));
}
