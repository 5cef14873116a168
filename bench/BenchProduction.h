#pragma once

// The long production every benchmark works on: the demo production's feature
// script shot in 60 days, made once and kept in the temporary folder (or at
// $KESTRIX_BENCH_PRODUCTION), opened from a working copy by its own account.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "app/AppController.h"
#include "app/Document.h"
#include "mail/MailHandoff.h"
#include "measures/TimecodeCalculator.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "shootdays/ShootDaySchedule.h"
#include "shots/ShotWindowController.h"
#include "shots/demo/DemoProductionBuilder.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

namespace kestrix::bench {

inline constexpr int kDays = 60;

inline QString cachedProductionPath() {
    const QString configured = qEnvironmentVariable("KESTRIX_BENCH_PRODUCTION");
    if (!configured.isEmpty()) return configured;
    return QDir::temp().filePath(QStringLiteral("kestrix-bench-%1days-v4.kestrixss").arg(kDays));
}

// The settings (and so the account) kept beside the generated production:
// a production opens only for an account among its participants.
inline QString settingsPath() { return cachedProductionPath() + QStringLiteral(".settings.ini"); }

// A signed-in user and a working copy of the generated production.
class BenchProduction {
public:
    BenchProduction() : defaults_(settingsPath()), app_(defaults_, ui_, notifications_) {
        defaults_.setValue(QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
                           dir_.filePath(QStringLiteral("MasterData.kestrixmd")));
        defaults_.setValue(QString::fromLatin1(keys::AccountMessageDisplayed), QStringLiteral("Y"));
        if (!app_.isSignedIn()) app_.createLocalAccount(QStringLiteral("Bench"), QStringLiteral("Mark"), QString());
        const QString cached = cachedProductionPath();
        if (!QFile::exists(cached)) generate(cached);
        path_ = dir_.filePath(QStringLiteral("Bench.kestrixss"));
        QFile::copy(cached, path_);
        QFile(path_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    std::unique_ptr<Document> open() {
        auto document = std::make_unique<Document>(app_);
        if (document->readFromFile(path_) != Document::Status::Opened) return nullptr;
        return document;
    }

    AppController& app() { return app_; }
    UserDefaults& defaults() { return defaults_; }
    ScriptedUserInterface& ui() { return ui_; }
    NotificationCenter& notifications() { return notifications_; }

private:
    // The production is made under a file of its own in the same account, so
    // that its owner opens it.
    void generate(const QString& target) {
        QString partial = target;
        partial.insert(partial.lastIndexOf(QLatin1Char('.')), QStringLiteral("-partial"));
        QFile::remove(partial);
        {
            Document document(app_);
            DemoOptions options;
            options.days = kDays;
            try {
                DemoProductionBuilder(app_).build(document, partial, QStringLiteral("Low Water"), QString(), options);
            } catch (const std::runtime_error& error) {
                qFatal("The benchmark production could not be made: %s", error.what());
            }
        }
        QFile::rename(partial, target);
    }

    QTemporaryDir dir_;
    UserDefaults defaults_;
    ScriptedUserInterface ui_;
    NotificationCenter notifications_;
    AppController app_;
    QString path_;
};

inline BenchProduction& production() {
    static BenchProduction shared;
    return shared;
}

inline QString dayTitled(Production& production, const QString& title) {
    const QList<Record> days = ShootDaySchedule(production).accountingDaysTitled(title);
    return days.isEmpty() ? QString() : days.first().uuid();
}

// The shot window's collaborators with a clock the benchmark moves on.
struct ShotWindowHarness {
    ShotWindowHarness(Production& shoot, BenchProduction& bench)
        : services{shoot, bench.ui(), bench.notifications(), mail, [this] { return now; }, timeOfDay()} {}

    static TimecodeSource timeOfDay() {
        return {[](const QDateTime& instant) {
                    return TimecodeCalculator::calc25FPS(instant.time().msecsSinceStartOfDay() / 1000.0);
                },
                [] { return true; }};
    }

    MailHandoff mail{QStringLiteral("true")};
    QDateTime now = QDateTime(QDate(2025, 5, 23), QTime(9, 0));
    ShotWindowServices services;
};

// The main of every benchmark program on the bench production: offscreen,
// with the production made or copied before any timing.
inline int runOnTheBenchProduction(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KestrixBench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestrixBench"));
    ::benchmark::Initialize(&argc, argv);
    production();
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

}  // namespace kestrix::bench
