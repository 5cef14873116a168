#pragma once

class QWidget;

namespace kestrix {

class Document;
class UserInterface;
struct ReportRequest;

// Builds a report of the open production and shows it in a preview window,
// closed with the document.
class ReportPreviewOpener {
public:
    // False after telling the user why the report could not be made.
    static bool open(Document& document, UserInterface& ui, const ReportRequest& request, QWidget* parent);
};

}  // namespace kestrix
