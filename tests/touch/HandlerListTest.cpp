// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "touch/HandlerList.h"

TEST(HandlerList, AWalkSurvivesHandlersChangingTheListOrDestroyingIt) {
    auto list = std::make_unique<HandlerList<int>>();
    std::vector<std::string> calls;
    HandlerList<int>::Id second = 0, third = 0;
    list->add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        list->remove(second);                               // not called in this walk any more
        list->add([&](int) { calls.push_back("added"); });  // waits for the next walk
    });
    second = list->add([&](int) { calls.push_back("second"); });
    third = list->add([&](int) { calls.push_back("third"); });
    list->call(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third"}));

    // A handler that destroys the list's owner ends the walk there.
    calls.clear();
    list->remove(third);
    list->add([&](int) {
        calls.push_back("last");
        list.reset();
    });
    list->add([&](int) { calls.push_back("after the list is gone"); });
    list->call(2);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added", "last"}));
}
