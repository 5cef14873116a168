// Applying downloaded change batches: 10,000 changes (inserts, updates of each
// column type, deletes) in five batches of 2,000, decoding and checks included,
// against the same statements run through the sqlite3 C API in one transaction.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

#include "model/Production.h"
#include "model/ProductionSchema.h"
#include "model/RecordStore.h"
#include "model/SchedulingDatabaseTables.h"
#include "model/SqliteDatabase.h"
#include "sharing/BatchApplier.h"
#include "sharing/BatchCodec.h"

using namespace kestrix;

namespace {

// kChanges must divide by 4: changes() makes kChanges / 4 shots, and 2,500 inserts, 5,000 updates
// and 2,500 deletes add back up to 10,000.
constexpr int kChanges = 10000;
constexpr int kShotNumber = 72;  // tblShot: 1 stripBoardDayUUID ... 5 shotOrder, 6 description

// Pads i to twelve digits, so uuidFor(7) ends in -000000000007 and each i gives a distinct id.
QString uuidFor(int i) { return QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')); }

// A quarter inserts, half updates (text and integer), a quarter deletes of
// the inserted shots.
QList<ChangeRecord> changes() {
    // Inserts come first, then updates, then deletes, so each shot exists when it is updated.
    // ApplyBatches cuts this list into runs of 2,000, so batch 2 holds inserts 2,000 to 2,499 and
    // the first 1,500 updates.
    QList<ChangeRecord> records;
    const int shots = kChanges / 4;
    for (int i = 0; i < shots; ++i) {
        ChangeRecord insert;
        insert.type = ChangeRecord::Type::Insert;
        insert.tableNumber = kShotNumber;
        insert.recordUUID = uuidFor(i);
        // Columns 3 to 6 in this order; SameStatementsThroughSqlite reads them by position and
        // binds the third one (column 5) as an integer.
        insert.columns = {{3, QStringLiteral("Regular")}, {4, QString::number(i)}, {5, QString::number(i)}, {6, QStringLiteral("wide")}};
        records << insert;
    }
    for (int i = 0; i < shots; ++i) {
        // type is left at ChangeRecord's default for both update records; number copies text and
        // changes only the column and the value.
        ChangeRecord text;
        text.tableNumber = kShotNumber;
        text.recordUUID = uuidFor(i);
        text.columnNumber = 6;
        text.value = QStringLiteral("close on the hands, take %1").arg(i);
        ChangeRecord number = text;
        number.columnNumber = 5;
        number.value = QString::number(i * 2);
        records << text << number;
    }
    for (int i = 0; i < shots; ++i) {
        ChangeRecord remove;
        remove.type = ChangeRecord::Type::Delete;
        remove.tableNumber = kShotNumber;
        remove.recordUUID = uuidFor(i);
        records << remove;
    }
    return records;
}

// Creates a new file, runs verifyTablesInDatabase and inserts one production, then closes it so
// the benchmark opens it on a connection of its own.
QString newProduction(const QTemporaryDir& dir, int run) {
    const QString path = dir.filePath(QStringLiteral("p%1.kestrixss").arg(run));
    SqliteDatabase db;
    db.open(path, SqliteDatabase::OpenMode::ReadWriteCreate);
    SchedulingDatabaseTables::verifyTablesInDatabase(db);
    Production(db).insertIntoDatabase(QStringLiteral("Bench"), 1);
    db.close();
    return path;
}

void ApplyBatches(benchmark::State& state) {
    QTemporaryDir dir;
    const QList<ChangeRecord> records = changes();
    QList<QByteArray> batches;
    // Encoding happens once, outside the loop, so only decoding and applying are timed.
    for (int i = 0; i < records.size(); i += 2000) batches << BatchCodec::encode(records.mid(i, 2000));
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SqliteDatabase db;
        // A new file for each iteration (p0, p1, ...) so no run starts with the shots of the one
        // before.
        db.open(newProduction(dir, run++), SqliteDatabase::OpenMode::ReadWrite);
        RecordStore store(db, productionTableDefinitions(), true);
        BatchApplier applier(store);
        state.ResumeTiming();
        // Batches are applied in order, numbered 1 to 5.
        for (int i = 0; i < batches.size(); ++i) applier.apply(batches[i], i + 1);
    }
    state.SetItemsProcessed(state.iterations() * kChanges);
}

void SameStatementsThroughSqlite(benchmark::State& state) {
    QTemporaryDir dir;
    const QList<ChangeRecord> records = changes();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Offset by 1000 so these files are named apart from the p0, p1, ... files of
        // ApplyBatches.
        const QByteArray path = newProduction(dir, 1000 + run++).toUtf8();
        sqlite3* db = nullptr;
        sqlite3_open(path.constData(), &db);
        // Opening and switching to a write-ahead log are both untimed.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        // One transaction around all 10,000 statements; preparing, binding, stepping, finalizing
        // and COMMIT are all timed.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *insert, *text, *number, *remove;
        sqlite3_prepare_v2(db, "INSERT INTO tblShot (shotUUID, shotType, slates, shotOrder, description) VALUES (?,?,?,?,?)", -1, &insert, nullptr);
        sqlite3_prepare_v2(db, "UPDATE tblShot SET description = ? WHERE shotUUID = ?", -1, &text, nullptr);
        sqlite3_prepare_v2(db, "UPDATE tblShot SET shotOrder = ? WHERE shotUUID = ?", -1, &number, nullptr);
        sqlite3_prepare_v2(db, "DELETE FROM tblShot WHERE shotUUID = ?", -1, &remove, nullptr);
        for (const ChangeRecord& record : records) {
            const QByteArray uuid = record.recordUUID.toUtf8();
            // A record that is neither Insert nor Update runs the delete statement.
            sqlite3_stmt* statement = remove;
            if (record.type == ChangeRecord::Type::Insert) {
                statement = insert;
                sqlite3_bind_text(insert, 1, uuid.constData(), -1, SQLITE_TRANSIENT);
                for (int c = 0; c < 4; ++c) {
                    // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because value
                    // is destroyed before sqlite3_step runs.
                    const QByteArray value = record.columns[c].value->toUtf8();
                    // Position c maps to parameter c + 2, after the uuid. With the insert's
                    // columns 3, 4, 5 and 6, the third one, column 5, is bound as an integer to
                    // shotOrder.
                    if (c == 2) sqlite3_bind_int64(insert, c + 2, value.toLongLong());
                    else sqlite3_bind_text(insert, c + 2, value.constData(), -1, SQLITE_TRANSIENT);
                }
            } else if (record.type == ChangeRecord::Type::Update) {
                statement = record.columnNumber == 6 ? text : number;
                const QByteArray value = record.value->toUtf8();
                if (record.columnNumber == 6) sqlite3_bind_text(text, 1, value.constData(), -1, SQLITE_TRANSIENT);
                else sqlite3_bind_int64(number, 1, value.toLongLong());
                sqlite3_bind_text(statement, 2, uuid.constData(), -1, SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_text(remove, 1, uuid.constData(), -1, SQLITE_TRANSIENT);
            }
            sqlite3_step(statement);
            // Reset lets the same statement run again, and every parameter is bound afresh before
            // each step.
            sqlite3_reset(statement);
        }
        for (sqlite3_stmt* statement : {insert, text, number, remove}) sqlite3_finalize(statement);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // Closing is untimed, as opening was.
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kChanges);
}

}  // namespace

// A fixed count of five iterations, each on its own new file.
BENCHMARK(ApplyBatches)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SameStatementsThroughSqlite)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    // The Qt application object is created before any benchmark runs and lives until main returns.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
