#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QHeaderView;
class QWidget;

namespace kestrix {

class UserDefaults;

// Remembers what the user arranged in the user defaults: a window's size and
// position for each screen arrangement, and a table's column widths. A
// window put back always lies fully on its screen.
class WindowMemory : public QObject {
    Q_OBJECT
public:
    // Puts the window where it was last closed on this screen arrangement,
    // or at `firstSize`, and remembers it again whenever it closes or hides.
    static void keepGeometry(QWidget& window, UserDefaults& defaults, const QSize& firstSize);
    // Restores the header's column widths (true when there were some) and
    // remembers them whenever a column is resized.
    static bool keepColumnWidths(QHeaderView& header, UserDefaults& defaults, const QString& name);
    // Moves and shrinks the window so that its frame lies within the
    // available area of its screen.
    static void fitOnScreen(QWidget& window);

    // "WindowGeometry/<name>/<screens>": one place per screen arrangement.
    static QString geometryKey(const QString& windowName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowMemory(QWidget& window, UserDefaults& defaults);
    void save();

    QWidget& window_;
    UserDefaults& defaults_;
};

}  // namespace kestrix
