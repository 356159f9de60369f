// sim_page.h - what the auto-play dialog asks of the league information
// pages: the simulation page that plays the days while it shows standings
// and leaders. The pages install it at start-up; until then the dialog
// plays the days itself.
#pragma once

#include "utilities/calendar_date.h"

constexpr int SIM_PAGE_TARGET_DATE = 3;   // play until a date

struct DIALOGS_SIM_PAGE_LINK {
    // Creates the simulation page in the main area, playing towards the
    // target; false when there is none.
    bool (*open_sim_page)(int target_kind, const CALENDAR_DATE &target);
};

inline bool default_open_sim_page(int, const CALENDAR_DATE &)
{
    return false;
}

inline constexpr DIALOGS_SIM_PAGE_LINK DEFAULT_DIALOGS_SIM_PAGE_LINK = {default_open_sim_page};

inline DIALOGS_SIM_PAGE_LINK dialogs_sim_page_link = DEFAULT_DIALOGS_SIM_PAGE_LINK;

// Null puts the default back; a null member keeps its default.
inline void install_dialogs_sim_page_link(const DIALOGS_SIM_PAGE_LINK *link)
{
    dialogs_sim_page_link = DEFAULT_DIALOGS_SIM_PAGE_LINK;
    if (link && link->open_sim_page)
        dialogs_sim_page_link.open_sim_page = link->open_sim_page;
}
