#include <gtest/gtest.h>

#include <csignal>

#include "app/QuitSignals.h"

TEST(QuitSignals, ATerminationSignalAsksToQuitInsteadOfKilling) {
    QuitSignals::Install();
    EXPECT_FALSE(QuitSignals::Received());
    std::raise(SIGTERM);
    EXPECT_TRUE(QuitSignals::Received());
}
