// page_link_files.h - the recent and bookmarked page links: the lists in the
// application state (APP_FRAMEWORK's operations are declared in
// app_framework.h) and their files in the current league's "settings"
// folder, "$SAVEDGAMES"/<league folder name>/"settings".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/toolkit/page_link.h"

class DATA_DEVICE;
class FOLDER;

constexpr const char *RECENT_PAGE_LINKS_FILE_NAME = "recent_page_links.dat";
constexpr const char *BOOKMARK_PAGE_LINKS_FILE_NAME = "bookmark_page_links.dat";
constexpr int32_t PAGE_LINKS_VERSION = 1;
constexpr int32_t MAX_RECENT_PAGE_LINKS = 15;

// The form of both files, in the order written:
//   uint8  byte order: 0 as written; any other value swaps every value
//   int32  version (1)
//   int32  count of links
//   per link:
//     int32  page id
//     text   title (VOND_STRING form: int32 length, the bytes)
//     int32  length n of the state, then its n bytes (the MESSAGE form)
// Counts and lengths are checked against the bytes the file still holds
// before anything is allocated.

// Two links name the same page when page id and state bytes agree; the
// title does not count.
bool same_page_link(const PAGE_LINK &a, const PAGE_LINK &b);

// Reads a list in the form above into *links (emptied first), keeping at
// most max_links of them (-1: no limit). False for a damaged or cut-off
// list, which leaves *links empty.
bool read_page_links(DATA_DEVICE *device, std::vector<PAGE_LINK> *links, int32_t max_links = -1);
bool write_page_links(DATA_DEVICE *device, const std::vector<PAGE_LINK> &links);

// A link's text form, the page definition a link button or an in-text link
// carries: one link as a list stores it (page id, title, state; values
// unswapped), written as two upper-case hexadecimal digits per byte.
std::string page_link_to_text(const PAGE_LINK &link);
// Reads that form (digits of either case) into *link, positioned at its
// state's start. False, with *link emptied, for an odd digit count, a
// byte that is not a digit, a length the text cannot hold or bytes left
// over.
bool page_link_from_text(const char *text, PAGE_LINK *link);

// The current league's "settings" folder; false without a current league.
// create makes the folders when missing.
bool current_league_settings_folder(FOLDER *folder, bool create);
