// outside_links.h - what leaves the game from a report page: web addresses
// for the system's web browser and local documents for the desktop's
// opener. Pages may carry user-written news and add-on pages, so only
// documents inside the report and help folders are opened.
#pragma once

#include <string>

// The message of a refused file.
constexpr const char *LOCAL_FILE_REFUSED = "This file cannot be opened from here.";

// Whether the path names a regular document file (".html", ".htm", ".txt",
// ".pdf", ".csv", ".png", ".jpg") whose resolved path, symbolic links
// followed, lies inside the league's report folders or the help folder.
bool is_openable_local_file(const std::string &path);

// Opens the path with the desktop's opener when is_openable_local_file
// allows it; otherwise shows LOCAL_FILE_REFUSED in an error box. False when
// nothing was opened.
bool open_local_report_file(const std::string &path);

// A web address ("http://" or "https://", no blanks or control characters)
// goes to the system's web browser as one argument; anything else is
// refused and logged. False when refused.
bool open_outside_web_address(const std::string &address);

// "file://" and the absolute path, each byte outside the unreserved set
// and "/" written as %XX.
std::string file_address_of(const std::string &absolute_path);
