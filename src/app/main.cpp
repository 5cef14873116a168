/*
 * Starts the desktop application: it sets the organization, name and version for Qt, parses the
 * launch options, and enters the event loop only if KestrixApplication starts.
 */
#include <QApplication>

#include "app/KestrixApplication.h"
#include "app/LaunchOptions.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestrix"));
    QApplication::setApplicationName(QStringLiteral("Kestrix S"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRIX_VERSION));

    const kestrix::LaunchOptions options = kestrix::LaunchOptions::parse(QApplication::arguments());
    kestrix::KestrixApplication kestrix(options);
    if (!kestrix.start()) return 1;
    return QApplication::exec();
}
