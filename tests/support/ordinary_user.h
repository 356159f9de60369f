// ordinary_user.h - runs part of a test as an ordinary user: root passes
// every permission check, so a test of locked files or unwritable folders
// would prove nothing when the suite runs as root (as CI does).
#pragma once

#include <functional>

class TEST_HOME;

// Runs body here when the test is not root. As root, the test home is handed
// to the user "nobody" and body runs in a child process as that user; a
// failure inside is printed by the child and fails the calling test.
void run_as_ordinary_user(const TEST_HOME &home, const std::function<void()> &body);
