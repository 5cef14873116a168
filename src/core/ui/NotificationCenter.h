#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace kestrix {

// One centre through which windows tell each other about changes. Names are
// the constants of NotificationNames.h.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void post(const QString& name, const QVariant& object = {}) { emit posted(name, object); }

signals:
    void posted(const QString& name, const QVariant& object);
};

}  // namespace kestrix
