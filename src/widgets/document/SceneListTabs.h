#pragma once

#include <QTabWidget>

class QTableView;

namespace kestrix {

// The three scene lists of the production window: current versions, previous
// versions and the wish list.
class SceneListTabs : public QTabWidget {
    Q_OBJECT
public:
    enum List { CurrentVersions = 1, PreviousVersions = 2, WishList = 3 };

    explicit SceneListTabs(QWidget* parent = nullptr);

    static QStringList columnTitles();
    QTableView* table(List list) const;

private:
    QTableView* createTable(const QString& name);
};

}  // namespace kestrix
