#pragma once

#include <QString>

namespace kestrix {

class MasterData;
class Production;

// The lists a new production starts with. Lists the user keeps in the master
// data are copied (keeping the master's UUIDs); the others get the defaults a
// script supervisor expects. The creating account becomes the participant
// that owns and created the file, a member of the main unit.
class NewProductionDefaults {
public:
    NewProductionDefaults(Production& production, MasterData* masterData);

    // Adds everything in one transaction.
    void addDefaultRecordsForNewProduction(const QString& vizirivuDavuroUserUUID);

private:
    void addLookupLists();
    // Coverage zones of the shot looks and one line for all takes per camera,
    // where the lists do not say otherwise.
    void addLiningDefaults();
    void addCharacterTypeNumbers();
    void addDepartmentsAndTitles();
    void addUnitBlockAndEpisode();
    void addScriptElements();
    void addTakeTypeDefaults();
    void addCreatingUser(const QString& vizirivuDavuroUserUUID);
    void addDefaultSettings();
    // Copies the rows of the master list; false when the master list is empty.
    bool copyMasterList(const QString& productionTable);
    void addTitles(const QString& table, const QStringList& titles);
    QString findByTitle(const QString& table, const QString& title) const;
    QString insertTitled(const QString& table, const QString& title, int sortOrder);

    Production& production_;
    MasterData* masterData_;
    QString accountUUID_;
};

}  // namespace kestrix
