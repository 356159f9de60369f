// server_mode.h - what the headless server mode calls of the areas above
// the online one. The pages area installs the members it has; until then
// the defaults do nothing.
#pragma once

#include <cstdint>

struct ONLINE_SERVER_LINK {
    // Releases the players of the loaded league whose designated-for-
    // assignment time is over, with this many days of it left to count.
    // Default: nobody released.
    void (*release_dfa)(int32_t days);
};

extern ONLINE_SERVER_LINK online_server_link;

// A null member keeps its default; null puts every default back.
void install_online_server_link(const ONLINE_SERVER_LINK *link);
