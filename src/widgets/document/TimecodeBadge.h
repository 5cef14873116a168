#pragma once

#include <QLabel>

namespace kestrix {

class Document;

// The production window's timecode label: when the timecode reference was
// set, coloured by whether that was today, or "Not set".
class TimecodeBadge : public QLabel {
    Q_OBJECT
public:
    explicit TimecodeBadge(Document& document, QWidget* parent = nullptr);

    void refresh();

private:
    Document& document_;
};

}  // namespace kestrix
