#pragma once

#include <QSqlDatabase>
#include <QString>

namespace kestrix::service {

// The service's state in QtSql. Each worker thread gets its own connection to
// the same database ("sqlite:PATH"; other drivers to come).
class ServiceDatabase {
public:
    explicit ServiceDatabase(const QString& location);

    // Creates the tables; false with a message when the database cannot be used.
    bool prepare(QString& error);
    // The calling thread's connection, opened on first use.
    QSqlDatabase connection() const;

private:
    QString path_;
};

}  // namespace kestrix::service
