// browser_outside.h - where the browser sends what it does not show: local
// documents to the desktop's opener and web addresses to the web browser.
// Both checks live in the panels area above; it installs them at start-up.
// Without them nothing leaves the game.
#pragma once

#include <string>

struct BROWSER_OUTSIDE_LINK {
    // An absolute path; false when refused or not opened.
    bool (*open_local_file)(const std::string &path) = nullptr;
    bool (*open_web_address)(const std::string &address) = nullptr;
};

void install_browser_outside_link(const BROWSER_OUTSIDE_LINK &link);
const BROWSER_OUTSIDE_LINK &browser_outside_link();
