// program_links.h - every area's links and hooks, installed in one call by
// the program at start-up and by tests that need the whole program's links.
#pragma once

#include <vector>

void install_all_links();

// One area's installer, named as declared; install_all_links calls each of
// program_link_installers() in its order, lowest area first.
struct PROGRAM_LINK_INSTALLER {
    const char *name;
    void (*install)();
};
const std::vector<PROGRAM_LINK_INSTALLER> &program_link_installers();
