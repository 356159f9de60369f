// page_folders.h - the folders a browser page may read pictures and style
// sheets from. Pages carry user-written news and add-on pages, so a page's
// relative path only enters folders that exist, and only folders inside
// the league's report tree, the help folder or the program's template and
// help data count.
#pragma once

#include <string>

class FOLDER;

// Enters the folders of relative_path ("/" or "\" between them, ".." goes
// up) from folder, creating none. False, with folder unusable, when a step
// fails or the folder reached (symbolic links followed) lies outside the
// page roots.
bool enter_page_folder(FOLDER *folder, const std::string &relative_path);

// Whether the folder, resolved, lies in one of the page roots.
bool is_page_folder(const FOLDER &folder);

// Whether the folder is the help system's folder of pages.
bool is_help_page_folder(const FOLDER &folder);
