// shared_x_server.h - one Xvfb server for the whole test program, started
// when a test first asks for it and ended with the program.
//
// Guide. A window test asks for the server instead of starting its own:
//
//     const XVFB_DISPLAY *server = shared_x_server();
//     if (!server)
//         GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
//     const pid_t child = start_window_child(server->name(), "Suite.ChildRuns...", {...});
//
// Its screen is SHARED_X_SCREEN_WIDTH x SHARED_X_SCREEN_HEIGHT, room for
// the largest window a test shows; a test finds its window by its title
// (window_origin), so every window test gives its window a title of its
// own, and each test's window has closed (its child ended) before the next
// test starts. A test that ends the server (a lost display) starts one of
// its own with XVFB_DISPLAY instead.
//
// The server picks its own display number (-displayfd), so no test depends
// on which numbers the machine has free, and it ends with the program even
// when the program crashes (the server is told to end when its parent does).
#pragma once

#include "support/xvfb_display.h"

constexpr int SHARED_X_SCREEN_WIDTH = 1920, SHARED_X_SCREEN_HEIGHT = 1080;

// The program's server, started on the first call; null when Xvfb or the X
// tools are missing or the server did not start (asked again then).
const XVFB_DISPLAY *shared_x_server();
