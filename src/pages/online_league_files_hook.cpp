// online_league_files_hook.cpp - the top bar's load of the published
// online league, with the pages it leaves behind.
#include "pages/online_league_files_hook.h"

#include "app/app_state.h"
#include "model/world/database.h"
#include "online/league_files/league_files_load.h"
#include "pages/manager/manager_home_page.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"

int load_online_league_files_and_show_home(std::string *result_text, bool *must_log_in_again)
{
    *result_text = load_online_league_files(must_log_in_again).c_str();
    if (!wm_toolkit.page_manager)
        return PMC_NOTHING;
    // Every page showed the league that was replaced (or closed).
    wm_toolkit.page_manager->mark_all_pages_for_recreation();
    if (!app_state.database || !app_state.database->initialized)
        return PMC_NOTHING;
    return open_manager_home_page(MANAGER_VIEW_HOME);
}
