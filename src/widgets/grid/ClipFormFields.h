#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

class QFormLayout;
class QWidget;

namespace kestrix {

class CompleteClipEditWindowController;

// The editors of a clip form: one per grid column, each named by its column
// identifier, storing its value through the form's controller when editing
// ends and showing the stored value again after every change.
class ClipFormFields : public QObject {
    Q_OBJECT
public:
    ClipFormFields(CompleteClipEditWindowController& controller, QFormLayout* layout, const QStringList& columns,
                   QWidget* parent);

    void refresh();
    QWidget* editor(const QString& column) const { return editors_.value(column); }
    // Stores what an editor holds that was not stored yet.
    void commit();

private:
    QWidget* makeEditor(const QString& column, QWidget* parent);
    void store(const QString& column, const QString& text);

    CompleteClipEditWindowController& controller_;
    QStringList columns_;
    QHash<QString, QWidget*> editors_;
    bool refreshing_ = false;
};

}  // namespace kestrix
