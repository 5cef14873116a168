#pragma once

#include <QString>

namespace kestrix {

// The actor form's values.
struct ActorFields {
    QString firstName;
    QString lastName;
    int actorType = 1;  // 1 cast, 2 background
    QString phone;
    QString emailAddress;
    QString notes;
};

}  // namespace kestrix
