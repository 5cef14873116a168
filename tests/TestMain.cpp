#include <QCoreApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>

// Core tests run with a GUI application object so that fonts and PDF painting
// work headless (QT_QPA_PLATFORM=offscreen); core never creates widgets.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KestrixTests"));
    QCoreApplication::setApplicationName(QStringLiteral("KestrixTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
