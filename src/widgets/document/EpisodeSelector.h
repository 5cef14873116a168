#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace kestrix {

class Document;

// The episode controls of an episodic production: choosing an episode from
// the list selects it, typing a number renames the selected one.
class EpisodeSelector : public QWidget {
    Q_OBJECT
public:
    explicit EpisodeSelector(Document& document, QWidget* parent = nullptr);

    QComboBox* combo() const { return combo_; }
    QToolButton* addButton() const { return add_; }
    QToolButton* deleteButton() const { return delete_; }
    void reload();

private:
    QToolButton* createButton(const QString& name, const QString& text, const QString& toolTip);
    QString selectedNumber() const;
    void episodeChosen(int index);
    void numberTyped();

    Document& document_;
    QComboBox* combo_ = nullptr;
    QLineEdit* editor_ = nullptr;
    QToolButton* add_ = nullptr;
    QToolButton* delete_ = nullptr;
    bool reloading_ = false;
    bool renaming_ = false;
};

}  // namespace kestrix
