// online_links.h - what the online area installs at start-up.
#pragma once

// Starts the HTTP library once for the process, before any transfer (the
// library asks for it while no other thread runs); calling it again does
// nothing.
void install_online_links();
