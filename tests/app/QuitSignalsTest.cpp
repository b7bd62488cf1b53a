// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <csignal>

#include "app/QuitSignals.h"

// With the default action SIGTERM would end the test process, so returning from raise() already
// proves install() worked.
TEST(QuitSignals, ATerminationSignalAsksToQuitInsteadOfKilling) {
    QuitSignals::install();
    EXPECT_FALSE(QuitSignals::received());
    std::raise(SIGTERM);
    EXPECT_TRUE(QuitSignals::received());
}
