// input_wait.cpp - the watched descriptors and the wait on them.
#include "platform/input_wait.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

#include "platform/process_end.h"

namespace {

// Never destroyed: sockets held in other statics close after it at exit.
std::vector<pollfd> &watched()
{
    static auto *descriptors = new std::vector<pollfd>();
    return *descriptors;
}

} // namespace

void watch_descriptor(int descriptor)
{
    if (descriptor < 0)
        return;
    std::vector<pollfd> &descriptors = watched();
    for (const pollfd &entry : descriptors)
        if (entry.fd == descriptor)
            return;
    descriptors.push_back(pollfd{descriptor, POLLIN, 0});
}

void unwatch_descriptor(int descriptor)
{
    std::vector<pollfd> &descriptors = watched();
    descriptors.erase(std::remove_if(descriptors.begin(), descriptors.end(),
                                     [descriptor](const pollfd &entry) { return entry.fd == descriptor; }),
                      descriptors.end());
}

int watched_descriptor_count()
{
    return static_cast<int>(watched().size());
}

bool wait_for_descriptors(int timeout_ms)
{
    // The wake descriptor goes last; the list is rebuilt in place, so a
    // wait allocates only when a socket was added since the last one.
    std::vector<pollfd> &descriptors = watched();
    const int wake = termination_wake_descriptor();
    if (wake != -1)
        descriptors.push_back(pollfd{wake, POLLIN, 0});
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
    int ready = 0;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        ready = poll(descriptors.data(), descriptors.size(), static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (ready >= 0 || errno != EINTR)
            break;
        if (termination_signal() != 0) {
            ready = 1;
            break;
        }
    }
    if (wake != -1)
        descriptors.pop_back();
    return ready > 0;
}
