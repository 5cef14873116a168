/*
 * Keeps one process-wide atomic flag that a SIGINT handler sets. Each InterruptCatcher clears the
 * flag, installs that handler and saves the previous action, and its destructor puts the saved
 * action back.
 */
#include "InterruptCatcher.h"

#include <atomic>
#include <csignal>

namespace kestrix::cli {

namespace {

std::atomic<bool> interruptedFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

struct sigaction previousAction {};

void onInterrupt(int) {
    interruptedFlag.store(true);
}

}  // namespace

InterruptCatcher::InterruptCatcher() {
    interruptedFlag.store(false);
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousAction);
}

InterruptCatcher::~InterruptCatcher() {
    sigaction(SIGINT, &previousAction, nullptr);
}

bool InterruptCatcher::interrupted() {
    return interruptedFlag.load();
}

}  // namespace kestrix::cli
