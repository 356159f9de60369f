// league_functions.cpp - the league structure and roster functions of the
// league options page: what each command asks, does and reports.
#include "pages/options/league_functions.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "dialogs/league_setup/expansion_dialog.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/links/ai.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/league_options_menus.h"
#include "pages/options/league_options_page.h"
#include "pages/options/setup_boxes.h"
#include "pages/page_factory.h"
#include "pages/world_editors/league_configuration_page.h"
#include "pages/world_editors/nation_page.h"
#include "pages/world_editors/park_page.h"
#include "platform/ptr_array.h"
#include "setup/world/team_colors.h"
#include "setup/world/team_names.h"
#include "setup/world/world_completion.h"
#include "ui/game/help_box.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Carries out the structure and roster commands of the options page for the league selected there.
// run_league_function maps a command number to a handler; several destructive commands only ask at
// first, and the confirmation comes back as a second number that does the work and reports. The
// handlers take the database from app_state and answer a page-manager code. The pieces under them
// take a DATABASE and no page, so drafts, rescouting and league creation can run without one.
// Minor leagues enter through add_minor_leagues, not through the switch.
constexpr int32_t INAUGURAL_DRAFT_EVENT = 1;
constexpr int32_t DEFAULT_ROSTER_LIMIT = 25;
constexpr int16_t SINGLE_TEAM_EXTRA_ROUNDS = 20;
constexpr int32_t MINOR_LEVEL_ROUNDS = 5;
// One step of the rescouting bar stands for this many slots of the player list.
constexpr int32_t SCOUTING_STEP = 50;
constexpr int32_t MINOR_LEAGUES_HELP = 30000008;

// The league's teams and every team named in their affiliate slots.
std::vector<TEAM *> organization_teams(const DATABASE &database, const LEAGUE &league)
{
    std::vector<TEAM *> teams = league.get_team_list();
    // The count is taken before anything is appended, so the loop visits only the league's own
    // teams and does not follow the affiliates of affiliates.
    const size_t top_count = teams.size();
    // Indexed rather than iterated, because push_back may move the vector's storage while the loop
    // runs. Slots with an id of 0 or less, or an id the database does not know, are skipped. An
    // affiliate shared by two teams is added once: two teams with two affiliates each give six
    // entries, or five if they share one.
    for (size_t i = 0; i < top_count; ++i)
        for (int32_t affiliate_id : teams[i]->affiliate_team_ids)
            if (TEAM *affiliate = affiliate_id > 0 ? database.get_team(affiliate_id) : nullptr)
                if (std::find(teams.begin(), teams.end(), affiliate) == teams.end())
                    teams.push_back(affiliate);
    return teams;
}

// ---- The inaugural draft.

bool may_enter_draft_of(const DATABASE &database, const PLAYER &player, const LEAGUE &league)
{
    // A player with no last league is open to every draft. Otherwise the last league must be this
    // one or a direct child of it: for league 100, a player last in league 101 whose parent is 100
    // may enter. A last league that can no longer be found answers false.
    if (player.last_league_id == 0 || player.last_league_id == league.league_id)
        return true;
    const LEAGUE *last = database.world->get_league(player.last_league_id);
    return last && last->parent_league_id == league.league_id;
}

// Touches only players who are free agents at the time of the call. draft_one_league runs it
// before releasing the rosters, so the role changes below do not reach the players released there.
void mark_free_agents_eligible(DATABASE &database, const LEAGUE &league)
{
    for (PLAYER *player : database.active_players) {
        if (!player || !player->free_agent || !may_enter_draft_of(database, *player, league))
            continue;
        player->draft_eligible = 1;
        player->draft_league_id = league.league_id;
        // Only pitchers go on to the role adjustment; everyone else is finished once eligible.
        if (player->position != POSITION_PITCHER)
            continue;
        const int grade = player->get_starting_pitcher_grade(league.league_id, false);
        // A starter stays a starter whatever the grade, and a closer stays a closer below grade 3.
        // The rest are reassigned by grade: a closer graded 3 becomes a starter, a reliever graded
        // 4 becomes a starter, and one graded 2 is set to reliever.
        const bool keeps = player->role == ROLE_STARTER || (player->role == ROLE_CLOSER && grade < 3);
        if (!keeps)
            player->role = grade >= 3 ? ROLE_STARTER : ROLE_RELIEVER;
    }
}

// Turns one league over to its inaugural draft. The draft's type, rounds, league and owner are
// filled in before its order is drawn, and the draft values are set up before the pool is ordered
// by them.
void draft_one_league(DATABASE &database, LEAGUE &league, const ASSOCIATION *association)
{
    mark_free_agents_eligible(database, league);
    // Passes true, where the plain "clear rosters" command 5002 passes false.
    league.release_all_players(true);
    league.next_draft_type = DRAFT_TYPE_INAUGURAL;
    DRAFT &draft = league.inaugural_draft;
    draft.draft_type = DRAFT_TYPE_INAUGURAL;
    draft.rounds = inaugural_draft_rounds(database, league);
    draft.league_id = league.league_id;
    draft.owner = &league;
    draft.make_random_draft_order();
    league.show_draft_pool = 1;
    league.setup_inaugural_draft_values();
    league.order_inaugural_draft_pool();
    // A pool the order did not fill is made the draft's own way.
    if (!draft.pool_made)
        draft.make_player_pool();
    WORLD &world = *database.world;
    // The league's earlier draft events go first, so that scheduling the draft twice does not
    // leave two of them. The new event is dated on the world's current date, which makes the draft
    // available the same day.
    world.delete_league_events(league.league_id, INAUGURAL_DRAFT_EVENT);
    // Leagues of one association share the association's name in their events; a league without
    // one uses its own abbreviation.
    const std::string name =
        std::string(association ? association->name.c_str() : league.abbr.c_str()) + " Inaugural Draft";
    world.add_league_event(world.current_date, INAUGURAL_DRAFT_EVENT, league.league_id, name.c_str());
}

// ---- The commands.

int delete_league(GAME_SETUP_PAGE &page, bool confirmed)
{
    DATABASE *database = app_state.database;
    WORLD &world = *database->world;
    // Counts the leagues that are not inactive, for both the question and the deletion. An
    // inactive league does not count as a remaining one.
    int32_t kept = 0;
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (const LEAGUE *league = world.leagues.get(i); league && !league->league_inactive)
            ++kept;
    // Command 5 arrives unconfirmed and only opens a box; the 30 handed to the question is the
    // command that comes back confirmed.
    if (!confirmed) {
        if (kept < 2)
            setup_result(page, "Cannot delete the only league!", "Error!");
        else
            ask_setup_question(page, "ARE YOU SURE?\nThis will delete the league, its teams and release all their "
                                     "players.",
                               -1, 30);
        return PMC_NOTHING;
    }
    // Tested again on confirmation, as command 30 can be run without the question. With a single
    // active league left, the box closes and nothing is deleted.
    if (kept < 2)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    database->delete_league(page.league_id, false);
    // The page still holds the id of the deleted league, so another must be chosen before the
    // pages are recreated. The loop does not stop at the first hit: the last active league in list
    // order wins, and 0 stays if there is none. app_state gets the same id, so the page and the
    // program agree on the league.
    page.league_id = 0;
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (const LEAGUE *league = world.leagues.get(i); league && !league->league_inactive)
            page.league_id = league->league_id;
    app_state.current_league_id = page.league_id;
    page.manager->mark_all_pages_for_recreation();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// Chooses the editor by command: 5000 the schedule, 5014 the parks, and anything else the league
// configuration, which run_league_function uses for 5020.
int open_editor(GAME_SETUP_PAGE &page, int32_t id)
{
    WM_PAGE_BASE *editor = nullptr;
    if (id == 5000) {
        // The schedule editor is reached through the page factory rather than its class, so it may
        // be absent. Without a registered constructor, or if creation fails, the command does
        // nothing, whereas a failed allocation of the other two editors ends the program.
        if (!has_page_constructor(SCHEDULE_EDITOR_PAGE_ID))
            return PMC_NOTHING;
        PAGE_LINK link;
        link.page_id = SCHEDULE_EDITOR_PAGE_ID;
        // The league id is written into the link as its int32 value, for the created page to read.
        link.put_int32(page.league_id);
        editor = create_page_from_link(page.manager, link);
        if (!editor)
            return PMC_NOTHING;
    } else if (id == 5014) {
        editor = new (std::nothrow) PARK_PAGE(page.manager, 0, 1, 0);
        if (!editor)
            fatal_exit_with_message("GAME_SETUP_PAGE::handle_page - unable to create park page");
    } else {
        editor = new (std::nothrow) LEAGUE_CONFIGURATION_PAGE(page.manager, page.league_id);
        if (!editor)
            fatal_exit_with_message("GAME_SETUP_PAGE::handle_page - unable to create league configuration page");
    }
    editor->install(1);
    return PMC_INSTALL_PAGES;
}

int expand_league(GAME_SETUP_PAGE &page)
{
    const WORLD &world = *app_state.database->world;
    // Two tests are needed to cover a draft still to come and one dated today, since
    // schedule_inaugural_draft puts its event on the current date. Either one refuses the
    // expansion.
    if (world.has_pending_league_event(INAUGURAL_DRAFT_EVENT, page.league_id, 0)
        || world.has_league_event_today(false, INAUGURAL_DRAFT_EVENT, page.league_id)) {
        setup_result(page, "Cannot expand the league before the inaugural draft is held!");
        return PMC_NOTHING;
    }
    auto *dialog = new EXPANSION_DIALOG(page.league_id);
    // The dialog is handed to the page before it is shown, and nothing here deletes it.
    page.open_dialog(dialog, false);
    dialog->show(true);
    return PMC_NOTHING;
}

// Writes the same flag to each team given: 1 blocks roster moves and 0 allows them again.
void set_team_moves(const std::vector<TEAM *> &teams, uint8_t prevented)
{
    for (TEAM *team : teams)
        team->prevent_any_moves = prevented;
}

int take_control_of_league(GAME_SETUP_PAGE &page, LEAGUE &league)
{
    HUMAN_MANAGER *manager = app_state.database->active_human_manager;
    // Without an active human manager there is nobody to give the teams to, so the box closes with
    // no team changed.
    if (!manager)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    for (TEAM *team : league.get_team_list()) {
        // Another human's team loses its manager first, while human_id still names him; the
        // assignment below overwrites that id. Teams with id 0, and those the active manager
        // already holds, are not fired.
        if (team->human_id != 0 && team->human_id != manager->player_id)
            team->fire_general_manager();
        team->human_team = 1;
        team->human_id = manager->player_id;
    }
    setup_result(page, "Operation complete! You now control every team in this league!");
    page.manager->mark_all_pages_for_recreation();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int give_every_team_to_computer(GAME_SETUP_PAGE &page)
{
    DATABASE &database = *app_state.database;
    for (int32_t i = 0; i < database.teams.count(); ++i)
        if (TEAM *team = database.teams.get(i)) {
            // Also lifts the block that command 5022 sets, so that the computer can run the team
            // it now receives.
            team->prevent_any_moves = 0;
            team->human_team = 0;
            team->human_id = 0;
            team->clear_manager_player_settings();
        }
    // The managers are released in a second pass, after the teams have already dropped their human
    // ids.
    for (int32_t i = 0; i < database.human_managers.count(); ++i)
        if (HUMAN_MANAGER *manager = database.human_managers.get(i))
            manager->make_free_agent();
    setup_result(page, "Operation complete! All teams in this league are now computer-controlled again!");
    page.manager->mark_all_pages_for_recreation();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

}  // namespace

// Finds the largest organisation and multiplies it by the roster limit. With a limit of 25, a team
// with four filled slots counts as 5 and gives 125 rounds.
int16_t inaugural_draft_rounds(const DATABASE &database, const LEAGUE &league)
{
    // Starting at 1 lets a league with no teams still get the rounds of a single-team
    // organisation.
    int32_t largest = 1;
    for (const TEAM *team : league.get_team_list()) {
        int32_t size = 1;
        for (int32_t affiliate_id : team->affiliate_team_ids)
            if (affiliate_id > 0 && database.get_team(affiliate_id))
                ++size;
        largest = std::max(largest, size);
    }
    const int32_t limit = league.rules_active_roster_limit > 0 ? league.rules_active_roster_limit : DEFAULT_ROSTER_LIMIT;
    int32_t rounds = largest * limit;
    // The limit is positive here, so equality means that no team has an affiliate. With the
    // default of 25 this gives 25 + 20 = 45 rounds.
    if (rounds == limit)
        rounds += SINGLE_TEAM_EXTRA_ROUNDS;
    // Worked out in 32 bits and capped, because a large limit would otherwise wrap in the 16-bit
    // result.
    return static_cast<int16_t>(std::min<int32_t>(rounds, INT16_MAX));
}

void schedule_inaugural_draft(DATABASE &database, LEAGUE &league)
{
    const ASSOCIATION *association = league.association_id ? database.get_association(league.association_id) : nullptr;
    std::vector<LEAGUE *> leagues;
    if (association)
        association->get_leagues(&leagues);
    // Covers a league with no association, an association id that is not found, and an association
    // that lists no leagues. In each case the given league is still drafted.
    if (leagues.empty())
        leagues.push_back(&league);
    for (LEAGUE *each : leagues)
        draft_one_league(database, *each, association);
}

void rescout_all_players(DATABASE &database, bool with_budgets)
{
    const int32_t steps = database.players_by_id.count() / SCOUTING_STEP;
    open_progress_bar_dialog("Please wait...", "KSA Scouting Players", steps);
    for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
        // Stepped before the player is examined, so that empty and deleted slots also move the
        // bar; steps was computed from the slot count, not from the number of living players.
        if (i % SCOUTING_STEP == 0)
            step_progress_bar_dialog();
        if (const PLAYER *player = database.players_by_id.get(i); player && !player->deleted)
            database.scout_by_agency(player->player_id);
    }
    close_progress_bar_dialog();
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        TEAM *team = database.teams.get(i);
        if (!team || !team->human_team || team->deleted || team->allstar_team)
            continue;
        // A team without a scouting director skips the scouting and its dialog, but still reaches
        // the budget step below.
        if (get_scouting_director_id(*team) > 0) {
            open_progress_bar_dialog("Please wait...",
                                     (std::string(team->name.c_str()) + " is scouting players").c_str(), steps);
            team->scout_all_players(true);
            close_progress_bar_dialog();
        }
        // The budgets are recomputed after the team's scouting, and only on request; command 5009
        // passes false and leaves them alone.
        if (const LEAGUE *league = database.world ? database.world->get_league(team->league_id) : nullptr;
            with_budgets && league && league->rules_financials)
            team->set_scouting_budget();
    }
}

// Has to agree with the id arithmetic in create_minor_leagues. widget_callback asks this before
// anything else, so these ids never reach its other tests.
bool is_minor_league_command(int32_t id)
{
    return id == 10 || (id >= 13 && id <= 17) || id == 20 || id == 21;
}

int32_t create_minor_leagues(DATABASE &database, LEAGUE &parent, int32_t id, const LEAGUE_STRUCTURE_COUNTS &counts)
{
    std::vector<uint8_t> levels;
    if (id == 10)
        levels = {2, 3, 4, 5, 6};
    else
        levels = {static_cast<uint8_t>(id - 11)};
    int32_t made_id = 0;
    for (uint8_t level : levels) {
        // The builder sets the parent's rounds by its own count; the page's
        // rule holds: 5 more for each minor level made, none otherwise.
        const uint16_t rounds = parent.rules_amateur_draft_rounds;
        const uint8_t pool_rounds = parent.draft_generate_rounds;
        const int16_t draft_rounds = parent.first_year_player_draft.rounds;
        const int32_t new_id = create_fictional_league(&database, counts, parent.league_id, level, 0, nullptr);
        LEAGUE *made = new_id ? database.world->get_league(new_id) : nullptr;
        // Restored before the result is examined, so a failed level leaves the parent's counts as
        // they were before that pass.
        parent.rules_amateur_draft_rounds = rounds;
        parent.draft_generate_rounds = pool_rounds;
        parent.first_year_player_draft.rounds = draft_rounds;
        if (!made)
            continue;
        // Set only on success, so a later level that fails does not lose the id of an earlier one.
        made_id = new_id;
        // Levels above 6 are the feeder leagues, which keep the restored counts. The sums are
        // formed in 32 bits and capped at each field's maximum: a pool count of 252 becomes 255
        // instead of wrapping to 1.
        if (level <= 6) {
            parent.rules_amateur_draft_rounds =
                static_cast<uint16_t>(std::min<int32_t>(rounds + MINOR_LEVEL_ROUNDS, UINT16_MAX));
            parent.draft_generate_rounds =
                static_cast<uint8_t>(std::min<int32_t>(pool_rounds + MINOR_LEVEL_ROUNDS, UINT8_MAX));
            // Follows the new amateur rounds rather than its own former value, so the two agree
            // unless the 16-bit signed cap applies.
            parent.first_year_player_draft.rounds = static_cast<int16_t>(
                std::min<int32_t>(parent.rules_amateur_draft_rounds, INT16_MAX));
        }
        for (TEAM *team : made->get_team_list()) {
            set_team_colors_from_nickname(team, &database);
            team->create_default_staff(false);
        }
    }
    return made_id;
}

int add_minor_leagues(GAME_SETUP_PAGE &page, int32_t id)
{
    DATABASE *database = app_state.database;
    LEAGUE *parent = page.selected_league();
    // Only a league without a parent may receive minor leagues; for a minor league the command
    // does nothing.
    if (!database || !parent || parent->parent_league_id != 0)
        return PMC_NOTHING;
    // Refreshes page.structure_counts, which the creation below takes as the shape of each new
    // league.
    page.load_structure_counts();
    const int32_t made = create_minor_leagues(*database, *parent, id, page.structure_counts);
    // Parks, schedules and draft events are made for the whole database, and only after the new
    // leagues and their teams exist.
    create_missing_ballparks(database);
    create_schedules(database);
    create_inaugural_draft_event(database);
    // A single level selects the league just made. "All levels" keeps the parent selected, and so
    // does a failed creation, which answers 0.
    if (id != 10 && made)
        page.league_id = made;
    page.manager->mark_all_pages_for_recreation();
    show_help_box(MINOR_LEAGUES_HELP, page.area_index, "Information",
                  id == 10 ? "The minor leagues have been created! Suggestion: Fill the leagues with fictional "
                             "players. You can find the function in the 'League Functions' menu at the bottom after "
                             "selecting a league."
                           : "The minor league has been created and selected! Suggestion: Fill the league with "
                             "fictional players. You can find the function in the 'League Functions' menu at the "
                             "bottom.");
    create_missing_ballparks(database);
    return PMC_NOTHING;
}

// Answering false lets handle_page offer the id to the reset, picture and import handlers in turn.
// It is also the answer when no database, world or league is available. The asking commands pass
// the number that follows their own, such as 5028 and then 5029, as the command to run on
// confirmation.
bool run_league_function(GAME_SETUP_PAGE &page, int32_t id, intptr_t, int *code)
{
    DATABASE *database = app_state.database;
    LEAGUE *league = page.selected_league();
    if (!database || !database->world || !league)
        return false;
    switch (id) {
    case 5:
    case 30:
        *code = delete_league(page, id == 30);
        return true;
    case 5000:
    case 5014:
    case 5020:
        *code = open_editor(page, id);
        return true;
    case 5039:
        *code = expand_league(page);
        return true;
    case 5028:
        ask_setup_question(page, "ARE YOU SURE?\nThis will reset all rosters, turn all players to free agents and "
                                 "schedule the inaugural draft!",
                           20000055, 5029);
        *code = PMC_NOTHING;
        return true;
    case 5029:
        schedule_inaugural_draft(*database, *league);
        setup_result(page, "Operation complete! The draft takes place today and is available now in the league menu!");
        page.manager->mark_all_pages_for_recreation();
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    case 5003:
        ask_setup_question(page, "ARE YOU SURE?\nThis will reset all team financials and set them to calculated "
                                 "fictional values, based on payroll!",
                           20000050, 5004);
        *code = PMC_NOTHING;
        return true;
    case 5004:
        league->compute_team_budgets(nullptr, false, false);
        *code = setup_operation_complete(page);
        return true;
    case 5005:
        ask_setup_question(page, "ARE YOU SURE?\nThis will turn all player contracts into fictional calculated "
                                 "contracts based on player ratings/value.",
                           20000051, 5006);
        *code = PMC_NOTHING;
        return true;
    case 5006:
        league->create_initial_contracts(nullptr, false);
        *code = setup_operation_complete(page);
        return true;
    case 5007:
        ask_setup_question(page, "ARE YOU SURE?\nThis will turn all personnel contracts into fictional calculated "
                                 "contracts based on ratings/value.",
                           20000049, 5008);
        *code = PMC_NOTHING;
        return true;
    case 5008:
        league->create_coach_contracts();
        *code = setup_operation_complete(page);
        return true;
    case 505:
        // The randomizing commands run at once without a question, and rebuild the page instead of
        // closing a box.
        create_random_team_cities(database, league);
        *code = PMC_REBUILD_PAGE;
        return true;
    case 506:
        get_random_team_nickname(database, league);
        *code = PMC_REBUILD_PAGE;
        return true;
    case 5015:
        database->randomize_player_names();
        *code = PMC_REBUILD_PAGE;
        return true;
    case 5009:
        rescout_all_players(*database, false);
        *code = PMC_NOTHING;
        return true;
    case 5016:
        ask_setup_question(page, "ARE YOU SURE?\nThis will fill up all teams of this league with fictional players.",
                           20000052, 5017);
        *code = PMC_NOTHING;
        return true;
    case 5017:
        // Fills the affiliates as well as the league's own teams.
        for (TEAM *team : organization_teams(*database, *league))
            team->fill_roster();
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    case 5001:
        ask_setup_question(page, "ARE YOU SURE?\nThis will reset all rosters and turn all players to free agents!",
                           20000053, 5002);
        *code = PMC_NOTHING;
        return true;
    case 5002:
        league->release_all_players(false);
        *code = setup_operation_complete(page);
        return true;
    case 5021:
        league->run_team_roster_ai(false);
        *code = setup_operation_complete(page);
        return true;
    case 5022:
        set_team_moves(league->get_team_list(), 1);
        setup_result(page, "Operation complete! No teams in this league allow any AI roster moves.");
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    case 5023:
        // Includes the affiliates, so a block standing on one of them is lifted too.
        set_team_moves(organization_teams(*database, *league), 0);
        setup_result(page, "Operation complete! All computer controlled teams are allowed to make roster changes.");
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    case 5030:
    case 5031:
    case 5032:
        // Shown only to a commissioner; asked again, as the command may come from elsewhere.
        *code = PMC_NOTHING;
        // The code is already set to PMC_NOTHING and the id counts as handled, so a user without
        // the rights gets no action and no other handler is tried.
        if (!user_has_commissioner_rights())
            return true;
        // Taking control asks first and returns as 5031. Command 5032 has no question and acts
        // directly.
        if (id == 5030)
            ask_setup_question(page, "ARE YOU SURE?\nThis will put you in the GM spot of every team and fires every "
                                     "other human manager controlling a team in this league!",
                               20000047, 5031);
        else
            *code = id == 5031 ? take_control_of_league(page, *league) : give_every_team_to_computer(page);
        return true;
    default:
        return false;
    }
}
