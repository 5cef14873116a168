#pragma once

#include <QString>
#include <optional>

namespace kestrix {

// The roll numbers that follow a camera or sound roll when it is reloaded.
class RollReload {
public:
    // "SR09" -> "SR10", "12" -> "13"; none for a roll without digits.
    static std::optional<QString> nextSoundRoll(const QString& lastSoundRoll);
    // "A012" of camera A -> "A13", "7" -> "8"; "" -> the camera's first roll ("A1").
    static QString nextCameraRollNumber(const QString& rollNumber, const QString& cameraTitle);

private:
    static QString trimmed(const QString& text, bool (*strip)(QChar));
};

}  // namespace kestrix
