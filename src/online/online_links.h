// online_links.h - what the online area installs at start-up.
#pragma once

// Starts the HTTP library once for the process, before any transfer (the
// library asks for it while no other thread runs); calling it again does
// nothing.
void install_online_links();

// Each frame's online work: the report uploads, and in the server mode its
// job passes. False ends the main loop.
bool run_online_frame();
