// team_free_agents_view.cpp - the "Possible Free Agents" tab: the
// organisation's players who may leave, its "Action" menu, and the minor
// league contract extensions offered to all of them at once.
#include <memory>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/player_list/player_list_panel.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/menu.h"

namespace {

// True for a team with a parent or with at least one affiliate. Ids of zero or less stand for an
// empty slot, so a team whose slots are all empty is on its own.
bool in_organization(const TEAM &team)
{
    if (team.parent_team_id > 0)
        return true;
    for (int32_t id : team.affiliate_team_ids)
        if (id > 0)
            return true;
    return false;
}

bool on_40_man_roster(const TEAM &team, int32_t player_id)
{
    for (int32_t id : team.roster_40_man)
        if (id == player_id)
            return true;
    return false;
}

// Minor-league free agency: enough professional years outside the majors
// or outside the secondary roster, and no contract extension.
bool reaches_minor_league_free_agency(const PLAYER &player, int minimum_years)
{
    // With a minimum of 6, a player with 8 professional, 3 secondary and 2 major league years
    // qualifies: 8 - 3 is only 5, but 8 - 2 reaches 6. A minimum of zero or less switches the rule
    // off; without that test 0 >= 0 would let everyone through.
    return minimum_years > 0 && player.contract_extension.years == 0
           && (player.pro_service_years - player.secondary_service_years >= minimum_years
               || player.pro_service_years - player.mlb_service_years >= minimum_years);
}

}  // namespace

// There are two ways onto the list: a contract in its last season that the league says ends in
// free agency, or minor league free agency. In the first, a 3-year contract counts once
// current_year is 2, as 3 - 2 = 1. An extension already agreed rules out both.
bool is_possible_free_agent(const PLAYER &player, const TEAM &team, const LEAGUE &league)
{
    if (player.contract_extension.years == 0 && player.contract.years - player.contract.current_year == 1
        && league.is_free_agent_at_season_end(player.player_id))
        return true;
    // Service years alone are not enough here: a major league contract or a place on the team's
    // 40-man roster keeps the player off the list.
    return reaches_minor_league_free_agency(player, league.rules_minor_league_fa_minimum_years)
           && !player.contract.is_major && !on_40_man_roster(team, player.player_id);
}

void TEAM_PAGE::create_free_agents_view()
{
    const LEAGUE *league = app_state.database->get_league(team->league_id);
    team->get_organization_roster();
    possible_free_agents.clear_elements();
    // Without a league the loop never runs, so the panel is still built but with an empty list.
    for (int32_t i = 0; league && i < team->players.count(); ++i)
        if (PLAYER *player = team->players.get_as<PLAYER>(i); player && is_possible_free_agent(*player, *team, *league))
            possible_free_agents.add(player);
    WM_SCREEN_OBJECT *content = frame->content();
    player_list = new (std::nothrow) PLAYER_LIST_PANEL(0, 0, content->width - 1, content->height - 1,
                                                       PLAYER_LIST_FREE_AGENTS, possible_free_agents, team_id, frame,
                                                       false, 0);
    if (player_list)
        content->add_child(player_list, true);
    // The menu holds nothing but the extension offer, so it is left out where the league has no
    // such rule, the team has no organisation or the user may not control it.
    if (!league || league->rules_minor_league_fa_minimum_years <= 0 || !in_organization(*team) || !may_control_team())
        return;
    action_menu = make_team_holder_menu("PANEL_ACTION_BUTTON", "Action", MENU_ABOVE, false);
    if (!action_menu)
        fatal_exit_with_message("PLAYER_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
    action_menu->add_command_item("Offer all minor league free agents minor league contract extensions",
                                  page_owner_callback, TP_OFFER_MINOR_LEAGUE_EXTENSIONS, 0, false);
    // When the frame does not take the button, the menu is deleted here and the member cleared, so
    // no later code finds a dangling pointer.
    if (!frame->add_holder_button(action_menu)) {
        delete action_menu;
        action_menu = nullptr;
    }
}

int TEAM_PAGE::offer_minor_league_extensions()
{
    DATABASE &database = *app_state.database;
    const LEAGUE *league = database.get_league(team->league_id);
    // The rights are tested again when the command runs, not only when the menu is built.
    if (!league || !may_control_team())
        return PMC_NOTHING;
    team->get_organization_roster();
    int offered = 0;
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        // This is narrower than the list on screen: only players with no contract years and no
        // major league contract get an offer. Those already holding an extension offer from this
        // team are passed over, so repeating the command does not pile up offers.
        if (!player || player->contract.years != 0 || player->contract.is_major
            || !reaches_minor_league_free_agency(*player, league->rules_minor_league_fa_minimum_years)
            || player->has_offer_from_team(CONTRACT_OFFER::KIND_EXTENSION, team_id))
            continue;
        auto offer = std::make_unique<CONTRACT_OFFER>();
        offer->prepare(CONTRACT_OFFER::KIND_EXTENSION, team_id, player->player_id, false);
        offer->is_major = 0;
        offer->years = 1;
        offer->ml_option = 1;
        offer->submitted = 1;
        // The plain pointer must be taken before the move, because offer gives up its object
        // there. The database receives ownership, and the player's list only refers to the same
        // offer.
        CONTRACT_OFFER *registered = offer.get();
        database.add_contract_offer(std::move(offer));
        player->offers.push_back(registered);
        ++offered;
    }
    VOND_STRING title("Information");
    VOND_STRING text((std::to_string(offered) + " players have received a minor league contract extension offer.").c_str());
    // The count covers new offers only, so a second run straight after the first can report 0.
    show_help_ok_box(0, this, title, text);
    return PMC_REBUILD_PAGE;
}
