// info_pages.h - the database, search, managers' status and browser pages
// in the page factory, and the browser page as the program's way of showing
// a written report.
#pragma once

// Registers page ids 1, 20, 26 and 32 and installs
// GLOBAL_COMMAND_LINK::open_browser_page.
void install_info_pages();
