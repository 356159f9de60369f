// small_player_list_panel.cpp - the panel's life, its two list boxes, its
// controls' callback and the gathering of the listed players.
#include "panels/small_player_list/small_player_list_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ai/organization/affiliates.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/wm_manager.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Null comes back for a null team as well as for no loaded database, so callers test the league
// before reading its rules.
LEAGUE *league_of(const TEAM *team)
{
    return team && get_loaded_database() ? get_loaded_database()->get_league(team->league_id) : nullptr;
}

// The organisation lists (40-man, reserve, prospects, affiliates, waivers,
// the trading block) belong to a top team outside the feeder leagues.
bool lists_organisation(const TEAM &team, const LEAGUE *league)
{
    // A top team whose league cannot be found still counts as an organisation; the callers' own
    // league tests then drop the items that depend on league rules.
    return team.parent_team_id == 0 && (!league || league->feeder_for_league_id == 0);
}

// The leading space lets the text be appended straight to a roster name: 38 and 40 give " (38/40
// Players)".
std::string count_text(int count, int limit)
{
    return " (" + std::to_string(count) + "/" + std::to_string(limit) + " Players)";
}

// The active roster's limit of the caption: the expanded one while rosters
// are expanded, but the normal one for a playoff team of a league without
// playoff rosters.
int active_roster_limit(const LEAGUE &league, const TEAM &team)
{
    // With a normal limit of 26 and an expanded one of 40, expanded rosters give 40. The playoff
    // test comes last so that it can put 26 back. An expanded limit at or below the normal one is
    // ignored.
    int limit = league.rules_active_roster_limit;
    if (league.rosters_expanded && league.rules_expanded_roster_limit > limit)
        limit = league.rules_expanded_roster_limit;
    if (league.league_state == LEAGUE_STATE_PLAYOFFS && !league.postseason_roster_rules
        && league.is_team_in_playoffs(team.team_id))
        limit = league.rules_active_roster_limit;
    return limit;
}

bool offers_playoff_rosters(const LEAGUE &league, const TEAM &team)
{
    // Two moments qualify: the playoffs, for a team that takes part in them, and the regular
    // season while rosters are expanded, for any team.
    const bool in_play = (league.league_state == LEAGUE_STATE_PLAYOFFS && league.is_team_in_playoffs(team.team_id))
                         || (league.rosters_expanded && league.league_state == LEAGUE_STATE_REGULAR_SEASON);
    return in_play && league.postseason_roster_rules && league.parent_league_id == 0
           && league.rules_expanded_roster_limit > 0 && league.rules_active_roster_limit > 0;
}

// The team's get_ roster calls leave their result in team->players, so the copy has to follow its
// call directly, before another roster call on the same team replaces the list. Pointers are
// copied, not players.
void copy_team_players(TEAM *team, PTRARRAY *into)
{
    for (int32_t i = 0; i < team->players.count(); ++i)
        into->add(team->players.get(i));
}

// Calls get_organization_roster first, so whatever team->players held before is replaced, then
// adds the players for which keep returns true. Null entries are skipped before keep sees them.
template <typename KEEP>
void copy_organisation_players(TEAM *team, PTRARRAY *into, KEEP keep)
{
    team->get_organization_roster();
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (auto *player = team->players.get_as<PLAYER>(i); player && keep(*player))
            into->add(player);
}

int32_t current_page_id()
{
    const WM_PAGE_BASE *page = current_page(wm_toolkit.page_manager);
    return page ? page->page_id : 0;
}

}  // namespace

// The corners are inclusive, so the width and height fields hold distances and the object's size
// is one more: x1 10 and x2 209 give a width of 199 and an object 200 wide. The state belongs to
// the caller and may be null, in which case the panel stays without lists.
SMALL_PLAYER_LIST_PANEL::SMALL_PLAYER_LIST_PANEL(int x1, int y1, int x2, int y2, TEAM *listed_team,
                                                 int32_t scout, SMALL_PLAYER_LIST_STATE *choices,
                                                 bool with_boxes)
    : WM_SCREEN_OBJECT(true), team(listed_team), scout_id(scout), left(static_cast<int16_t>(x1)),
      top(static_cast<int16_t>(y1)), right(static_cast<int16_t>(x2)), bottom(static_cast<int16_t>(y2)),
      height(static_cast<int16_t>(y2 - y1)), width(static_cast<int16_t>(x2 - x1)), state(choices),
      selectable(with_boxes ? 1 : 0)
{
    move_to(x1, y1);
    WM_SCREEN_OBJECT::resize(x2 - x1 + 1, y2 - y1 + 1, false);
    // A separator is a menu line and not a list, so a state that holds one is turned into the
    // active roster before create_objects reads it.
    if (state && state->kind == SMALL_LIST_SEPARATOR)
        state->kind = SMALL_LIST_ACTIVE_ROSTER;
    background = new WM_SCRIPT(skin_style_set("BOX_STATS"), 0, 0, x2 - x1, y2 - y1, "");
    if (!background)
        fatal_exit_with_message(
            "SMALL_PLAYER_LIST_PANEL::SMALL_PLAYER_LIST_PANEL - unable to create background script");
    // The background has to exist before create_objects, which hangs the list boxes on it and
    // takes their positions from its size.
    add_child(background, true);
    if (!create_objects())
        error_msgbox("SMALL_PLAYER_LIST_PANEL::SMALL_PLAYER_LIST_PANEL - unable to create objects");
}

SMALL_PLAYER_LIST_PANEL::~SMALL_PLAYER_LIST_PANEL()
{
    // The scroll position is kept in the caller's state because the grid goes away with the panel.
    if (state && grid)
        state->scroll_row = static_cast<int16_t>(grid->top_offset());
    // This empties the list without deleting the players: sort_players makes the same call and
    // then adds the same pointers back.
    players.clear_elements();
}

// Carries out the rebuild that handle asked for. It waits until here because create_objects
// removes the very controls whose callbacks set the flag, and those callbacks must have returned
// first.
int SMALL_PLAYER_LIST_PANEL::monitor()
{
    if (rebuild_requested) {
        // Cleared before the rebuild, so a request made while it runs is kept for the next call.
        rebuild_requested = 0;
        create_objects();
    }
    return WM_SCREEN_OBJECT::monitor();
}

// The controls get the panel's address as their callback word, and this static function turns it
// back into the object. It returns 0 whatever handle did.
int SMALL_PLAYER_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT *source, intptr_t panel, intptr_t extra)
{
    auto *self = reinterpret_cast<SMALL_PLAYER_LIST_PANEL *>(panel);
    if (self)
        self->handle(source, extra);
    return 0;
}

// The extra word says which control was used, and the source is cast on that word alone, so each
// code must stay with its type of control. Values above SMALL_LIST_ROW_BOX carry a player id:
// SMALL_LIST_ROW_BOX + 1234 means player 1234. Other words are ignored.
int SMALL_PLAYER_LIST_PANEL::handle(WM_SCREEN_OBJECT *source, intptr_t extra)
{
    DATABASE *base = get_loaded_database();
    if (extra == SMALL_LIST_KIND_BOX && state && list_menu) {
        const intptr_t kind = list_menu->get_selected_value();
        if (kind == SMALL_LIST_SEPARATOR) {
            // A separator line is no list: the current one stays picked.
            list_menu->select_item_by_value(listed_kind, true);
            return 0;
        }
        // Only the state changes here; listed_kind follows in create_objects, once the new menu
        // has shown that it offers this kind.
        state->kind = static_cast<int16_t>(kind);
        rebuild_requested = 1;
    } else if (extra == SMALL_LIST_VIEW_BOX && state) {
        auto *box = static_cast<WM_LIST_BOX *>(source);
        const intptr_t view = box->get_selected_value();
        // The box's values are 1 for statistics, 0 for the scouting director's ratings and -1 for
        // the agency's. Choosing statistics leaves scout_id as it was, and so does 0 when there is
        // no current manager or his team is not found.
        state->show_statistics = view == 1 ? 1 : 0;
        if (view == -1)
            scout_id = -1;
        else if (view == 0)
            if (const HUMAN_MANAGER *manager = get_loaded_current_manager())
                if (const TEAM *own = base ? base->get_team(manager->team_id) : nullptr)
                    scout_id = get_scouting_director_id(*own);
        rebuild_requested = 1;
    } else if (extra == SMALL_LIST_TITLE_BOX && base) {
        // Ticking adds the players listed at this moment, so the callback has to run while players
        // still matches the grid.
        mass_selected = static_cast<WM_CHECK_BOX *>(source)->is_checked() ? 1 : 0;
        // Clearing the title box empties the whole shortlist, not only this list.
        if (mass_selected)
            base->add_list_to_shortlist(players);
        else
            base->clear_shortlist();
        rebuild_requested = 1;
    } else if (extra > SMALL_LIST_ROW_BOX && base) {
        // A row's tick changes the shortlist at once and asks for no rebuild, unlike the title
        // box. An id the database does not know is ignored.
        PLAYER *player = base->get_player(static_cast<int32_t>(extra - SMALL_LIST_ROW_BOX));
        if (!player)
            return 0;
        if (static_cast<WM_CHECK_BOX *>(source)->is_checked())
            base->add_to_shortlist(player);
        else
            base->remove_from_shortlist(player);
    }
    return 0;
}

// Fills players from listed_kind, so create_objects must have settled that field first. The list
// is cleared before the early return, which leaves it empty and not stale. The affiliate pointer
// stays null unless an affiliate's list is shown.
void SMALL_PLAYER_LIST_PANEL::gather_players()
{
    players.clear_elements();
    affiliate = nullptr;
    DATABASE *base = get_loaded_database();
    if (!team || !state || !base)
        return;
    const int kind = listed_kind;
    switch (kind) {
    case SMALL_LIST_ACTIVE_ROSTER: team->get_active_roster(true); copy_team_players(team, &players); break;
    case SMALL_LIST_40_MAN_ROSTER: team->get_40_man_roster(); copy_team_players(team, &players); break;
    case SMALL_LIST_RESERVE_ROSTER: team->get_reserve_roster(); copy_team_players(team, &players); break;
    case SMALL_LIST_PLAYOFF_ROSTER: team->get_playoff_roster(); copy_team_players(team, &players); break;
    case SMALL_LIST_DISABLED_LIST:
        team->get_disabled_list();
        copy_team_players(team, &players);
        // The disabled players of the affiliates follow the team's own. Slots with an id of 0 or
        // less are empty, and an id without a team is passed over.
        for (int32_t id : team->affiliate_team_ids)
            if (TEAM *farm = id > 0 ? base->get_team(id) : nullptr) {
                farm->get_disabled_list();
                copy_team_players(farm, &players);
            }
        break;
    case SMALL_LIST_WAIVERS:
        copy_organisation_players(team, &players, [](const PLAYER &p) { return p.is_on_waivers != 0; });
        break;
    case SMALL_LIST_DESIGNATED:
        copy_organisation_players(team, &players,
                                  [](const PLAYER &p) { return p.designated_for_assignment != 0; });
        break;
    case SMALL_LIST_TRADING_BLOCK:
        copy_organisation_players(team, &players, [](const PLAYER &p) { return p.trade_status == 2; });
        break;
    case SMALL_LIST_UNTOUCHABLE:
        copy_organisation_players(team, &players, [](const PLAYER &p) { return p.trade_status == 1; });
        break;
    case SMALL_LIST_PLAYOFF_ELIGIBLE:
        copy_organisation_players(team, &players, [](const PLAYER &p) { return p.playoff_eligible() != 0; });
        break;
    case SMALL_LIST_PROSPECTS:
        // Both conditions are strict: a player of 25 with rank 3 is listed, while one of 26, or
        // one with rank 0, is not.
        copy_organisation_players(team, &players,
                                  [](const PLAYER &p) { return p.age < 26 && p.prospect_rank > 0; });
        break;
    default:
        // The affiliate slot is coded in the kind: SMALL_LIST_FIRST_AFFILIATE + 2 reads slot 2.
        // The range test guards the array index, and a kind outside it leaves the list empty.
        if (kind >= SMALL_LIST_FIRST_AFFILIATE && kind <= SMALL_LIST_LAST_AFFILIATE) {
            const int32_t id = team->affiliate_team_ids[kind - SMALL_LIST_FIRST_AFFILIATE];
            affiliate = id > 0 ? base->get_team(id) : nullptr;
            if (affiliate) {
                affiliate->get_active_roster(false);
                copy_team_players(affiliate, &players);
            }
        }
        break;
    }
    // The condition codes are brought up to date for the gathered players before the grid is
    // built. The loop relies on every entry being a player, as do the loops in create_objects and
    // sort_players.
    for (int32_t i = 0; i < players.count(); ++i)
        players.get_as<PLAYER>(i)->update_condition_code();
}

// The items added here decide which kinds the team offers: create_objects falls back to the active
// roster when the wanted kind is not among them. The team must not be null.
void SMALL_PLAYER_LIST_PANEL::add_list_items()
{
    DATABASE *base = get_loaded_database();
    const LEAGUE *league = league_of(team);
    const std::string name = team->get_name(false).c_str();
    if (league && offers_playoff_rosters(*league, *team)) {
        // The count is measured against the normal active limit, even while the active roster's
        // own caption shows the expanded one.
        list_menu->add_item((name + " Playoff Roster"
                             + count_text(team->count_playoff_roster(), league->rules_active_roster_limit))
                                .c_str(),
                            false, SMALL_LIST_PLAYOFF_ROSTER);
        list_menu->add_item("Players eligible for Playoff Roster", false, SMALL_LIST_PLAYOFF_ELIGIBLE);
    }
    std::string active = name + " Active Roster";
    if (league && league->rules_active_roster_limit > 0)
        active += count_text(team->count_active_roster(), active_roster_limit(*league, *team));
    // This item is added under no condition, which is what makes the fallback in create_objects
    // dependable.
    list_menu->add_item(active.c_str(), false, SMALL_LIST_ACTIVE_ROSTER);
    const bool organisation = lists_organisation(*team, league);
    if (organisation && league) {
        // The 40-man and reserve rosters exclude each other: the reserve roster appears only
        // without a secondary limit, and then only with an active limit and no affiliates.
        if (league->rules_secondary_roster_limit > 0)
            list_menu->add_item((name + " 40-Man Roster"
                                 + count_text(team->count_40_man_roster(), league->rules_secondary_roster_limit))
                                    .c_str(),
                                false, SMALL_LIST_40_MAN_ROSTER);
        else if (league->rules_active_roster_limit > 0 && !has_affiliates(team))
            list_menu->add_item(
                (name + " Reserve Roster (" + std::to_string(team->count_reserve_roster()) + " Players)").c_str(),
                false, SMALL_LIST_RESERVE_ROSTER);
    }
    list_menu->add_item("Disabled List", false, SMALL_LIST_DISABLED_LIST);
    // Affiliates and feeder league teams end here, with the active roster, the disabled list and
    // perhaps the playoff lists.
    if (!organisation)
        return;
    // All separator lines share one value, which handle refuses as a choice.
    list_menu->add_item(" ", false, SMALL_LIST_SEPARATOR);
    // On other pages a remembered choice of prospects is not offered, so create_objects shows the
    // active roster there.
    if (current_page_id() == TRANSACTIONS_PAGE_ID)
        list_menu->add_item("Prospects", false, SMALL_LIST_PROSPECTS);
    if (has_affiliates(team))
        for (int slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot) {
            // The item's value comes from the slot and not from a running count. With slots 0 and
            // 2 filled, the values are SMALL_LIST_FIRST_AFFILIATE and that plus 2, and
            // gather_players finds the right team in spite of the gap.
            const int32_t id = team->affiliate_team_ids[slot];
            TEAM *farm = id > 0 ? base->get_team(id) : nullptr;
            if (!farm)
                continue;
            const LEAGUE *farm_league = league_of(farm);
            std::string caption = std::string(base->get_team_name(id, true).c_str()) + " (";
            if (farm_league)
                caption += std::string(farm_league->abbr.c_str()) + ", "
                           + get_league_level_name(farm_league->league_level, true).c_str() + ", ";
            // A caption ends in "24/28 Players)" with a limit of 28, and in "24 Players)" when the
            // limit is 0 or the affiliate's league is not found.
            caption += std::to_string(farm->count_active_roster());
            if (farm_league && farm_league->rules_active_roster_limit != 0)
                caption += "/" + std::to_string(farm_league->rules_active_roster_limit);
            list_menu->add_item((caption + " Players)").c_str(), false, SMALL_LIST_FIRST_AFFILIATE + slot);
        }
    if (league && league->rules_waiver_period_length > 0) {
        list_menu->add_item(" ", false, SMALL_LIST_SEPARATOR);
        list_menu->add_item("Waivers", false, SMALL_LIST_WAIVERS);
    }
    if (league && league->rules_dfa_period_length > 0)
        list_menu->add_item("Players Designated for Assignment", false, SMALL_LIST_DESIGNATED);
    list_menu->add_item(" ", false, SMALL_LIST_SEPARATOR);
    list_menu->add_item("Players on the Trading Block", false, SMALL_LIST_TRADING_BLOCK);
    list_menu->add_item("Untouchable Players", false, SMALL_LIST_UNTOUCHABLE);
}

// Adds the choice between statistics and ratings at the bottom of the background. It may also
// change scout_id, so it has to run before the ratings are loaded.
void SMALL_PLAYER_LIST_PANEL::add_view_box()
{
    const int16_t kind = listed_kind;
    // These three kinds get no view box, and the return leaves show_statistics and scout_id
    // untouched for the next list that has one.
    if (kind == SMALL_LIST_DISABLED_LIST || kind == SMALL_LIST_WAIVERS || kind == SMALL_LIST_DESIGNATED)
        return;
    const int w = background->width, h = background->height;
    auto *box = new WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                                skin_style_set("DIALOG_LIST_BOX_READOUT"), 2, h - 20, w - 5, h - 5, handle_callback,
                                reinterpret_cast<intptr_t>(this), SMALL_LIST_VIEW_BOX,
                                skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"));
    box->add_item("Show Statistics", false, 1);
    DATABASE *base = get_loaded_database();
    const HUMAN_MANAGER *manager = get_loaded_current_manager();
    // The scout offered is the director of the human manager's own team, whichever team the panel
    // lists. A non-null own also proves that base is not null.
    const TEAM *own = manager && base ? base->get_team(manager->team_id) : nullptr;
    if (const COACH *scout = own ? base->get_coach(get_scouting_director_id(*own)) : nullptr)
        box->add_item(("Show Ratings (Scout: " + std::string(scout->get_full_name().c_str()) + ")").c_str(),
                      false, 0);
    // The selection below takes 1 while statistics are shown, -1 for a scout_id of -1 and 0 for
    // any other id. A scout_id of 57 therefore asks for the director's item, which exists only if
    // a director was found.
    box->add_item("Show Ratings (KSA)", false, -1);
    // Without a scouting director the scout's view is no choice: the agency's shows.
    if (!box->select_item_by_value(state->show_statistics ? 1 : scout_id == -1 ? -1 : 0, true)) {
        scout_id = -1;
        box->select_item_by_value(-1, true);
    }
    background->add_child(box, true);
}

// Rebuilds everything on the background, for the constructor and for monitor. The steps depend on
// each other: the menu settles listed_kind, the players are gathered by it, the view box settles
// scout_id, and then ratings, sorting and grid follow. False means there is no background; a
// missing team or state gives an empty panel and true.
bool SMALL_PLAYER_LIST_PANEL::create_objects()
{
    if (!background) {
        error_msgbox("SMALL_PLAYER_LIST_PANEL::create_objects - invalid background script");
        return false;
    }
    // The row must be read before the children are removed, since the grid is one of them.
    if (state && grid)
        state->scroll_row = static_cast<int16_t>(grid->top_offset());
    remove_all_children(background, false, true);
    // Both pointers are cleared because they named removed children; the early return below would
    // otherwise leave them for handle and the destructor to use.
    list_menu = nullptr;
    grid = nullptr;
    if (!team || !state) {
        players.clear_elements();
        return true;
    }
    const int w = background->width;
    list_menu = new WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                                skin_style_set("DIALOG_LIST_BOX_READOUT"), 2, 2, w - 5, 16, handle_callback,
                                reinterpret_cast<intptr_t>(this), SMALL_LIST_KIND_BOX,
                                skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"));
    add_list_items();
    // A kind this team does not offer (a choice kept by the page for
    // another team, say the parent's waivers seen from an affiliate) shows
    // the active roster, but stays the choice: the next team that offers it
    // shows it again.
    listed_kind = state->kind;
    // The selection fails when add_list_items added no such value. From here on gather_players,
    // add_view_box and sort_players go by listed_kind, not by state->kind.
    if (!list_menu->select_item_by_value(listed_kind, true)) {
        listed_kind = SMALL_LIST_ACTIVE_ROSTER;
        list_menu->select_item_by_value(listed_kind, true);
    }
    background->add_child(list_menu, true);
    gather_players();
    // Kept ahead of the loop below, which loads ratings for scout_id: the box can reset that id to
    // the agency's -1.
    add_view_box();
    for (int32_t i = 0; i < players.count(); ++i)
        PLAYER::load_scouted_ratings(players.get_as<PLAYER>(i)->player_id, scout_id);
    sort_players();
    build_grid();
    return true;
}

// Sorts a vector of the pointers and writes them back. The sorts are stable, so players with equal
// keys stay in the order in which gather_players added them.
void SMALL_PLAYER_LIST_PANEL::sort_players()
{
    std::vector<PLAYER *> sorted;
    for (int32_t i = 0; i < players.count(); ++i)
        sorted.push_back(players.get_as<PLAYER>(i));
    const int16_t kind = listed_kind;
    // Players are grouped by team id, because this list mixes the team with its affiliates. Within
    // a team the gathered order stays.
    if (kind == SMALL_LIST_DISABLED_LIST) {
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const PLAYER *a, const PLAYER *b) { return a->team_id < b->team_id; });
    } else if (kind == SMALL_LIST_PROSPECTS) {
        // Ascending, so rank 1 comes first; gather_players has already left out ranks of 0 or
        // less.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const PLAYER *a, const PLAYER *b) { return a->prospect_rank < b->prospect_rank; });
    } else {
        std::stable_sort(sorted.begin(), sorted.end(), [](const PLAYER *a, const PLAYER *b) {
            if (a->position != b->position)
                return a->position < b->position;
            // The role decides only between players of equal position, and the name only when both
            // are equal. At the same position, role 11 comes before role 13 whatever the names
            // are.
            if (a->get_position_or_role() != b->get_position_or_role())
                return a->get_position_or_role() < b->get_position_or_role();
            return compare_players_by_name(a, b, false) < 0;   // A to Z
        });
    }
    // The list can be emptied here because sorted still holds every pointer.
    players.clear_elements();
    for (PLAYER *player : sorted)
        players.add(player);
}
