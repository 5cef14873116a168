#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "reports/catalogue/CatalogueReport.h"
#include "reports/catalogue/KestrixReportCatalogue.h"
#include "reports/catalogue/ReportGroups.h"

namespace kestrix {

class MasterData;
class Production;
class UserInterface;

// The report groups window: the groups on the left, the catalogue's reports
// and the production's participants of the selected group to check. Opening
// it adds the per-episode reports an older production lacks.
class ReportGroupsViewController : public QObject {
    Q_OBJECT
public:
    struct Person {
        QString participantUUID;
        QString name;
    };

    ReportGroupsViewController(Production& production, MasterData* master, const QString& vizirivuDavuroUserUUID,
                               UserInterface& ui, QObject* parent = nullptr);

    QList<ReportGroup> groups() const { return groups_.groups(); }
    QList<CatalogueReport> reports() const { return catalogue_.reports(); }
    QList<Person> participants() const;

    QString addGroup();
    void renameGroup(const QString& groupUUID, const QString& title);
    void deleteGroup(const QString& groupUUID);
    void setReportIncluded(const QString& groupUUID, const QString& kestrixReportUUID, bool included);
    void setParticipantIncluded(const QString& groupUUID, const QString& participantUUID, bool included);
    bool saveToMaster() const { return groups_.saveToMaster(); }
    void setSaveToMaster(bool on) { groups_.setSaveToMaster(on); }

signals:
    void groupsChanged();

private:
    bool guarded(const char* operation, const std::function<void()>& work);

    Production& production_;
    UserInterface& ui_;
    KestrixReportCatalogue catalogue_;
    ReportGroups groups_;
};

}  // namespace kestrix
