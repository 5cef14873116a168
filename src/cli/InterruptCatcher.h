#pragma once

namespace kestrix::cli {

// Ctrl+C (SIGINT) during a command that can stop cleanly: while an instance
// lives, the signal no longer ends the process but sets a flag the command
// asks between its steps. The previous handling comes back when it goes.
class InterruptCatcher {
public:
    InterruptCatcher();
    ~InterruptCatcher();
    InterruptCatcher(const InterruptCatcher&) = delete;
    InterruptCatcher& operator=(const InterruptCatcher&) = delete;

    // Safe to call from any thread.
    static bool interrupted();
};

}  // namespace kestrix::cli
