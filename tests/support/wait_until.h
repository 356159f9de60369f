// wait_until.h - a test's wait for something another process or thread
// does: it ends as soon as the thing has happened, and its limit only ends
// a wait for something that never comes.
//
// Guide:
//
//     ASSERT_TRUE(wait_until([&] { return file_has_line(); }, EVENT_LIMIT));
//
// No test waits a set time for an event instead: on a two-core machine
// beside a whole test run (a sanitizer build most of all) what takes a
// millisecond alone can take seconds.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

// How long something that takes at most a second alone may take on a
// loaded machine before the test counts it as never coming.
constexpr std::chrono::seconds EVENT_LIMIT{60};

// True once condition() holds, looked at every pace; false after limit.
inline bool wait_until(const std::function<bool()> &condition, std::chrono::milliseconds limit,
                       std::chrono::milliseconds pace = std::chrono::milliseconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(pace);
    }
    return true;
}
