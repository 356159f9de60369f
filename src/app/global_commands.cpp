// global_commands.cpp - APP_FRAMEWORK::global_handle_callback, the one owner
// callback of link buttons and hypertext links, over GLOBAL_COMMAND_LINK.
#include "app/links/global_commands.h"

#include "app/app_framework.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_ids.h"
#include "utilities/file_utilities.h"

namespace {

// Routes a clicked link's command number to the function installed for it. The callback at the end
// finds the command in a fixed table, which names a member of the shared global_command_link, and
// calls whatever that member holds at that moment. Two members have defaults defined here; the
// others stay null until an installer assigns them, so installing has to come before the click.
// While the simulation page is shown, nothing is dispatched.
int pass_to_current_page(WM_SCREEN_OBJECT *source, intptr_t extra)
{
    return page_owner_callback(source, COMMAND_PASS_TO_PAGE, extra);
}

// The extra word carries a pointer, not a number, so the address text must still be alive when the
// link is followed.
int open_web_address_in_browser(WM_SCREEN_OBJECT *, intptr_t extra)
{
    open_url_in_web_browser(reinterpret_cast<const char *>(extra));
    return PMC_NOTHING;
}

GLOBAL_COMMAND_LINK default_link()
{
    GLOBAL_COMMAND_LINK link;
    link.pass_to_page = pass_to_current_page;
    link.open_web_address = open_web_address_in_browser;
    return link;
}

struct COMMAND_ENTRY {
    intptr_t command;
    // A member pointer rather than an address: it is applied to global_command_link at lookup,
    // which lets the table be constexpr.
    GLOBAL_COMMAND GLOBAL_COMMAND_LINK::*member;
};

// A new command needs a row here besides its constant and member, or the lookup answers null for
// it. Row order is free, as no command number repeats.
constexpr COMMAND_ENTRY COMMANDS[] = {
    {COMMAND_OPEN_TEAM_PAGE, &GLOBAL_COMMAND_LINK::open_team_page},
    {COMMAND_OPEN_PLAYER_PAGE, &GLOBAL_COMMAND_LINK::open_player_page},
    {COMMAND_OPEN_PLAYER_ACTION_MENU, &GLOBAL_COMMAND_LINK::open_player_action_menu},
    {COMMAND_OPEN_DEFINED_PAGE, &GLOBAL_COMMAND_LINK::open_defined_page},
    {COMMAND_PASS_TO_PAGE, &GLOBAL_COMMAND_LINK::pass_to_page},
    {COMMAND_OPEN_COACH_PAGE, &GLOBAL_COMMAND_LINK::open_coach_page},
    {COMMAND_OPEN_COACH_ACTION_MENU, &GLOBAL_COMMAND_LINK::open_coach_action_menu},
    {COMMAND_OPEN_NATION_PAGE, &GLOBAL_COMMAND_LINK::open_nation_page},
    {COMMAND_OPEN_OWN_MANAGER_PAGE, &GLOBAL_COMMAND_LINK::open_own_manager_page},
    {COMMAND_OPEN_MANAGER_PAGE, &GLOBAL_COMMAND_LINK::open_manager_page},
    {COMMAND_OPEN_REPORT_IN_WEB_BROWSER, &GLOBAL_COMMAND_LINK::open_report_in_web_browser},
    {COMMAND_SIMULATE_NEXT_WEEK, &GLOBAL_COMMAND_LINK::simulate_next_week},
    {COMMAND_SIMULATE_NEXT_MONTH, &GLOBAL_COMMAND_LINK::simulate_next_month},
    {COMMAND_SIMULATE_NEXT_YEAR, &GLOBAL_COMMAND_LINK::simulate_next_year},
    {COMMAND_SIMULATE_END_OF_PLAYOFFS, &GLOBAL_COMMAND_LINK::simulate_to_end_of_playoffs},
    {COMMAND_SIMULATE_TO_EVENT, &GLOBAL_COMMAND_LINK::simulate_to_event},
    {COMMAND_OPEN_SIM_DIALOG, &GLOBAL_COMMAND_LINK::open_sim_dialog},
    {COMMAND_OPEN_HELP_TOPIC, &GLOBAL_COMMAND_LINK::open_help_topic},
    {COMMAND_GO_BACK, &GLOBAL_COMMAND_LINK::go_back},
    {COMMAND_GO_BACK_ONE_STEP, &GLOBAL_COMMAND_LINK::go_back_one_step},
    {COMMAND_OPEN_PAGE_BY_NUMBER, &GLOBAL_COMMAND_LINK::open_page_by_number},
    {COMMAND_OPEN_WEB_ADDRESS, &GLOBAL_COMMAND_LINK::open_web_address},
    {COMMAND_POST_TO_FIRST_NETWORK, &GLOBAL_COMMAND_LINK::post_to_first_network},
    {COMMAND_POST_TO_SECOND_NETWORK, &GLOBAL_COMMAND_LINK::post_to_second_network},
    {COMMAND_OPEN_CITY_MAP, &GLOBAL_COMMAND_LINK::open_city_map},
    {COMMAND_OPEN_CONTRACT_PAGE, &GLOBAL_COMMAND_LINK::open_contract_page},
    {COMMAND_OPEN_LEAGUE_HOME_PAGE, &GLOBAL_COMMAND_LINK::open_league_home_page},
    {COMMAND_SIMULATE_TO_GAME, &GLOBAL_COMMAND_LINK::simulate_to_game},
    {COMMAND_START_REAL_TIME_DAY, &GLOBAL_COMMAND_LINK::start_real_time_day},
    {COMMAND_FINISH_REAL_TIME_DAY, &GLOBAL_COMMAND_LINK::finish_real_time_day},
};

// While the simulation page runs the days, its area's links do nothing:
// only its own Stop button acts.
bool simulation_page_shown()
{
    // Without a page manager the answer is false, so commands still go through.
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    return manager && manager->get_area_page_id(-1) == SIMULATION_PAGE_ID;
}

}  // namespace

GLOBAL_COMMAND_LINK global_command_link = default_link();

void reset_global_command_link()
{
    // Replaces the whole struct, so open_browser_page and other installed members become null
    // again and must be reinstalled.
    global_command_link = default_link();
}

GLOBAL_COMMAND_LINK default_global_command_link()
{
    return default_link();
}

// The pointer leads into the live struct, so assigning through it installs a command. Null means
// an unknown number; a known command with nothing installed gives a valid pointer to a null
// member.
GLOBAL_COMMAND *global_command_member(intptr_t command)
{
    for (const COMMAND_ENTRY &entry : COMMANDS) {
        if (entry.command == command)
            return &(global_command_link.*entry.member);
    }
    return nullptr;
}

int APP_FRAMEWORK::global_handle_callback(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    if (simulation_page_shown())
        return PMC_NOTHING;
    GLOBAL_COMMAND *member = global_command_member(command);
    // Both tests are needed, in this order: 137 has no row, so member itself is null, while -1004
    // before its installation finds a member that holds null.
    if (member == nullptr || *member == nullptr)
        return PMC_NOTHING;
    return (*member)(source, extra);
}
