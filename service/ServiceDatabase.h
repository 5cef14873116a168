#pragma once

#include <QSqlDatabase>
#include <QString>

namespace kestrix::service {

// The service's state in QtSql: "sqlite:PATH" (one machine) or
// "postgres:postgresql://USER@HOST:PORT/DATABASE" (several instances on one
// database). A PostgreSQL password is never given here: libpq reads it from
// the file PGPASSFILE names. Each worker thread gets its own connection.
class ServiceDatabase {
public:
    explicit ServiceDatabase(const QString& location);

    // Creates the tables; false with a message when the database cannot be used.
    bool prepare(QString& error);
    // The calling thread's connection, opened on first use.
    QSqlDatabase connection() const;
    bool isPostgres() const { return driver_ == QLatin1String("QPSQL"); }

private:
    QString driver_;
    QString path_;
    QString host_;
    int port_ = 5432;
    QString user_;
    QString databaseName_;
};

}  // namespace kestrix::service
