#pragma once

#include <QHash>
#include <QList>
#include <QMenu>

namespace kestrix {

class Document;

// The production's options as checkable menu items. Every check mark is
// read from the production's settings by configure(); the items only forward
// the user's choice to the document.
class ProductionMenu : public QMenu {
    Q_OBJECT
public:
    explicit ProductionMenu(Document& document, QWidget* parent = nullptr);

    void configure();

    // The item of an option, by its setting key.
    QAction* optionAction(const QString& key) const { return options_.value(key); }
    // The items of the progress report styles and the slate numbering methods, 1 to 3.
    QAction* progressReportStyleAction(int style) const { return styles_.value(style - 1); }
    QAction* slateNumberingMethodAction(int method) const { return methods_.value(method - 1); }
    QAction* redEditorsLogReportAction() const { return redEditorsLogReport_; }

private:
    void addOptionActions();
    QList<QAction*> addChoiceMenu(const QString& title, const QString& itemPrefix, void (Document::*choose)(int));
    void configureChoices(const QList<QAction*>& actions, const char* key);
    QString setting(const char* key) const;

    Document& document_;
    QHash<QString, QAction*> options_;
    QList<QAction*> styles_;
    QList<QAction*> methods_;
    QAction* redEditorsLogReport_ = nullptr;
};

}  // namespace kestrix
