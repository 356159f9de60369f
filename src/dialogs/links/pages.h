// pages.h - the pages the dialogs open when they are done: the manager's
// home page. The pages install it at start-up; until then nothing opens.
#pragma once

#include <cstdint>

struct DIALOGS_PAGES_LINK {
    // Opens the manager's home page on a view; returns the page manager's
    // code.
    int (*open_manager_home_page)(int32_t view);
};

inline int default_open_manager_home_page(int32_t)
{
    return 0;
}

inline constexpr DIALOGS_PAGES_LINK DEFAULT_DIALOGS_PAGES_LINK = {default_open_manager_home_page};

inline DIALOGS_PAGES_LINK dialogs_pages_link = DEFAULT_DIALOGS_PAGES_LINK;

// Null puts the default back; a null member keeps its default.
inline void install_dialogs_pages_link(const DIALOGS_PAGES_LINK *link)
{
    dialogs_pages_link = DEFAULT_DIALOGS_PAGES_LINK;
    if (link && link->open_manager_home_page)
        dialogs_pages_link.open_manager_home_page = link->open_manager_home_page;
}
