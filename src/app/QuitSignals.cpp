// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuitSignals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t signalled = 0;

void onSignal(int) {
    signalled = 1;
}

}  // namespace

void QuitSignals::install() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on (a settings write is never cut short); the
    // handler is reset to the default by its first run.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &action, nullptr);
    // A write past the file-size limit then fails like any other failed write
    // (reported, its partial file removed) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool QuitSignals::received() {
    return signalled != 0;
}
