/*
 * Keeps window geometry and table column widths in the user defaults. keepGeometry restores a
 * window under a key that includes the current screen layout, fits it to its screen and attaches a
 * WindowMemory. The window owns that object, which saves the geometry on each close or hide.
 * keepColumnWidths restores widths only when their count matches the header, and rewrites all
 * widths on every section resize.
 */
#include "ui/WindowMemory.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QWidget>

#include "settings/UserDefaults.h"

namespace kestrix {

namespace {

// The screens as they are arranged now: a laptop alone and the laptop at
// the studio monitor each keep their own window places.
QString screensSignature() {
    // Each screen becomes width x height + x + y, e.g. "1920x1080+0+0,2560x1440+1920+0". Adding,
    // removing or moving a screen therefore yields a different key.
    QStringList screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        screens << QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
    }
    return screens.join(QLatin1Char(','));
}

}  // namespace

WindowMemory::WindowMemory(QWidget& window, UserDefaults& defaults)
    : QObject(&window), window_(window), defaults_(defaults) {
    window.installEventFilter(this);
}

QString WindowMemory::geometryKey(const QString& windowName) {
    return QStringLiteral("WindowGeometry/%1/%2").arg(windowName, screensSignature());
}

void WindowMemory::keepGeometry(QWidget& window, UserDefaults& defaults, const QSize& firstSize) {
    const QByteArray stored = defaults.value(geometryKey(window.objectName())).toByteArray();
    // Stored geometry that is missing or cannot be restored falls back to firstSize.
    if (stored.isEmpty() || !window.restoreGeometry(stored)) window.resize(firstSize);
    fitOnScreen(window);
    // Ownership passes to the window through the QObject parent set in the constructor.
    new WindowMemory(window, defaults);
}

void WindowMemory::fitOnScreen(QWidget& window) {
    // Falls back to the primary screen, and does nothing when there is no screen at all.
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    // The frame is not known before the window is shown: leave room for a title bar.
    const QSize frameExtra(16, 40);
    // E.g. an available area of 1920x1040 allows at most 1904x1000 for the window itself.
    const QSize most = available.size() - frameExtra;
    if (window.width() > most.width() || window.height() > most.height())
        window.resize(window.size().boundedTo(most));
    QRect frame(window.pos(), window.size() + frameExtra);
    if (!available.contains(frame)) {
        // Right and bottom are pulled in first, then left and top. A frame still too large
        // therefore keeps its top-left corner visible.
        frame.moveRight(std::min(frame.right(), available.right()));
        frame.moveBottom(std::min(frame.bottom(), available.bottom()));
        frame.moveLeft(std::max(frame.left(), available.left()));
        frame.moveTop(std::max(frame.top(), available.top()));
        window.move(frame.topLeft());
    }
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event) {
    // The event is always passed on, so saving never stops a close or hide.
    if (watched == &window_ && (event->type() == QEvent::Close || event->type() == QEvent::Hide)) save();
    return QObject::eventFilter(watched, event);
}

void WindowMemory::save() {
    // Saved only while the widget is a top-level window and visible.
    if (window_.isWindow() && window_.isVisible()) defaults_.setValue(geometryKey(window_.objectName()), window_.saveGeometry());
}

bool WindowMemory::keepColumnWidths(QHeaderView& header, UserDefaults& defaults, const QString& name) {
    const QString key = QStringLiteral("ColumnWidths/%1").arg(name);
    const QStringList widths = defaults.value(key).toStringList();
    // Stored widths are ignored when the column count differs, e.g. 5 stored widths for a 6-column
    // header.
    const bool restored = !widths.isEmpty() && widths.size() == header.count();
    if (restored)
        for (int section = 0; section < header.count(); ++section) header.resizeSection(section, widths[section].toInt());
    // Every resize rewrites all widths. The header is the connection's context, so the connection
    // ends with the header.
    QObject::connect(&header, &QHeaderView::sectionResized, &header, [&header, &defaults, key] {
        QStringList current;
        for (int section = 0; section < header.count(); ++section) current << QString::number(header.sectionSize(section));
        defaults.setValue(key, current);
    });
    return restored;
}

}  // namespace kestrix
