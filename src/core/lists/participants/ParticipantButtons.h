#pragma once

namespace kestrix {

// Which commands of the participants window the current user gets.
struct ParticipantButtons {
    bool add = false;
    bool deleteSelected = false;
    bool invite = false;
    bool checkAccepted = false;
    bool updateContactInfo = false;
    // The saved-participants list hides the production's columns
    // (department, title, owner, script manager, sharing, status, report groups).
    bool productionColumns = true;
};

}  // namespace kestrix
