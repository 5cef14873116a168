#pragma once

#include <QString>
#include <QStringList>

namespace kestrix {

// Catches the PDF library's own diagnostics ("Error: Incorrect password"),
// which it would otherwise print to stderr, for the thread that reads a PDF.
// While an instance lives on a thread, what the library reports on that
// thread is kept in it; reports on threads without one are dropped. The
// reader turns what matters into its own messages.
class PdfDiagnostics {
public:
    PdfDiagnostics();
    ~PdfDiagnostics();
    PdfDiagnostics(const PdfDiagnostics&) = delete;
    PdfDiagnostics& operator=(const PdfDiagnostics&) = delete;

    const QStringList& messages() const { return messages_; }
    // Called by the library's handler.
    void keep(const QString& message);

private:
    PdfDiagnostics* outer_;
    QStringList messages_;
};

}  // namespace kestrix
