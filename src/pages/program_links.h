// program_links.h - every area's links and hooks, installed in one call by
// the program at start-up and by tests that need the whole program's links.
#pragma once

void install_all_links();
