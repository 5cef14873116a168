/*
 * Sends Poppler's error callback to the newest PdfDiagnostics on the calling thread. The handler
 * is installed once per process. Each instance links itself in a thread-local chain on
 * construction and restores the previous one on destruction, so instances must end in reverse
 * order of creation.
 */
#include "script/readers/PdfDiagnostics.h"

#include <poppler-qt6.h>

#include <QVariant>
#include <mutex>

namespace kestrix {

namespace {

constexpr qsizetype MaxKeptMessages = 20;  // a damaged file can report on every object

// Being thread-local, this keeps one thread's reports from reaching another thread's catcher.
thread_local PdfDiagnostics* currentCatcher = nullptr;

void keepOrDrop(const QString& message, const QVariant& /*closure*/);

void installHandler() {
    static std::once_flag installed;
    // call_once installs the handler once, even if several threads construct their first instance
    // at the same time.
    std::call_once(installed, [] { Poppler::setDebugErrorFunction(keepOrDrop, QVariant()); });
}

}  // namespace

PdfDiagnostics::PdfDiagnostics() : outer_(currentCatcher) {
    installHandler();
    currentCatcher = this;
}

PdfDiagnostics::~PdfDiagnostics() {
    currentCatcher = outer_;
}

void PdfDiagnostics::keep(const QString& message) {
    // Messages beyond the first 20 are dropped.
    if (messages_.size() < MaxKeptMessages) messages_.append(message.trimmed());
}

namespace {

void keepOrDrop(const QString& message, const QVariant& /*closure*/) {
    if (currentCatcher != nullptr) currentCatcher->keep(message);
}

}  // namespace

}  // namespace kestrix
