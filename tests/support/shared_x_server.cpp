// shared_x_server.cpp - the test program's one X server.
#include "support/shared_x_server.h"

#include <unistd.h>

#include <memory>

namespace {

// Ended by the program's end; a forked child that exits leaves it to the
// process that started it.
struct SHARED_SERVER {
    std::unique_ptr<XVFB_DISPLAY> server;
    pid_t owner = getpid();
    ~SHARED_SERVER()
    {
        if (getpid() != owner)
            (void)server.release();   // the parent's to end; never stopped from here
    }
};

}  // namespace

const XVFB_DISPLAY *shared_x_server()
{
    static SHARED_SERVER shared;
    if (!shared.server) {
        auto started = std::make_unique<XVFB_DISPLAY>();
        if (!started->start(SHARED_X_SCREEN_WIDTH, SHARED_X_SCREEN_HEIGHT))
            return nullptr;
        shared.server = std::move(started);
    }
    return shared.server.get();
}
