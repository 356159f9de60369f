// wizard_universe.cpp - everything the wizard does to the universe: the
// standard setups, the fictional league and its replacement, the minor
// leagues and roster rules, the historical import, the finish in both
// modes and the deletion of what was created when the player cancels.
#include "dialogs/league_setup/wizard/wizard_dialog.h"

#include "dialogs/league_setup/historical_league_import.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/teams.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "setup/presets/league_presets.h"
#include "setup/world/fictional_rosters.h"
#include "setup/world/team_logos.h"
#include "setup/world/team_names.h"
#include "setup/world/world_completion.h"
#include "ui/game/message_box.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/calendar_date.h"

namespace {

// The earliest season load_historical_league accepts: 1870 stops with an error box before anything
// is imported, 1871 goes on.
constexpr int32_t FIRST_HISTORICAL_SEASON = 1871;
constexpr int32_t HISTORICAL_HELP_TOPIC = 20000024;

// The pages are flagged for recreation, not rebuilt on the spot. Without a page manager there is
// nothing to flag and the call does nothing.
void wizard_universe_mark_all_pages()
{
    if (wm_toolkit.page_manager)
        wm_toolkit.page_manager->mark_all_pages_for_recreation();
}

}  // namespace

// The buttons report to handle_callback, and the wizard's own pointer travels in each spec so the
// callback can find its way back. The specs arrive as a bare pointer, so count has to match the
// length of the caller's array.
void WIZARD_DIALOG::open_box(const char *title, const char *text, const DIALOG_BUTTON_SPEC *specs,
                             int count)
{
    auto *box = new MESSAGE_BOX(title, text, nullptr, specs, count, handle_callback);
    box->flags |= WMF_AUTO_CLOSE;
    add_dialog_to_screen(box, this, false);
    box->show(true);
}

// The builders answer no league when they make none; the wizard says so
// and stays where it is.
void WIZARD_DIALOG::show_not_created()
{
    const DIALOG_BUTTON_SPEC ok[] = {
        {"OK", reinterpret_cast<intptr_t>(this), WIZARD_BOX_CANCEL, DIALOG_BUTTON_POSITIVE}};
    open_box("Error!", "The league could not be created.", ok, 1);
}

// ---- Standard step 1

bool WIZARD_DIALOG::create_standard_setup(intptr_t value)
{
    // An unknown setup or a missing world ends in false without a message. A box appears when the
    // creation itself was tried and failed.
    const STANDARD_SETUP *setup = find_standard_setup(static_cast<int32_t>(value));
    WORLD *world = database ? database->world.get() : nullptr;
    if (!setup || !world)
        return false;
    // A deleted league of the setup keeps its id in a running game; the
    // new one takes the id, so the old record goes first.
    for (int i = 0; i < setup->league_id_count; ++i)
        if (const LEAGUE *old = world->get_league(setup->league_ids[i]); old && old->league_inactive)
            database->delete_league(setup->league_ids[i], true);
    // Nothing is taken from the call itself. Success is judged afterwards by looking up the main
    // league, and one that exists but is inactive counts as not made.
    setup->create(database);
    const LEAGUE *made = world->get_league(setup->main_league_id);
    if (!made || made->league_inactive) {
        show_not_created();
        return false;
    }
    // Set after the check, so a failed creation leaves the wizard on the league it had before.
    league_id = setup->main_league_id;
    // With keep_it_real off, the leagues of the setup get random team nicknames, not just the main
    // one. Ids that have no league are passed over.
    if (!app_state.config.is_on("keep_it_real"))
        for (int i = 0; i < setup->league_id_count; ++i)
            if (LEAGUE *league = world->get_league(setup->league_ids[i]))
                get_random_team_nickname(database, league);
    return true;
}

// ---- The fictional league

void WIZARD_DIALOG::create_default_fictional_league()
{
    set_predefined_structure(9);   // 2 sub leagues of 2 divisions of 4 teams
    // The arguments after the structure are parent, level, nation and the league to replace, as
    // the call in replace_fictional_league shows. Here that means no parent, top level 1, nation 0
    // and nothing to replace.
    const int32_t made = create_fictional_league(database, structure, 0, 1, 0, nullptr);
    league_id = made > 0 ? made : -1;
    if (league_id > 0)
        return;
    show_not_created();
}

// Builds the league again from the current structure. The old league's parent, level and nation
// are passed along, so the new one takes the same place in the world. The wizard's league_id moves
// to the new league on success and keeps its value on failure.
void WIZARD_DIALOG::replace_fictional_league()
{
    LEAGUE *league = current_league();
    if (!league)
        return;
    const int32_t made = create_fictional_league(database, structure, league->parent_league_id,
                                                 league->league_level, league->nation_id, league);
    // The old league pointer is not used past this point, because the creation was given that
    // league to replace.
    if (made > 0) {
        league_id = made;
        return;
    }
    show_not_created();
}

// ---- "Next Step" on fictional and historical step 3

void WIZARD_DIALOG::create_minor_leagues()
{
    LEAGUE *parent = current_league();
    if (!parent)
        return;
    bool any = false;
    // Level and array index are two apart: level 2 reads minor_levels[0] and level 6 reads
    // minor_levels[4].
    for (int level = 2; level <= 6; ++level) {
        if (!minor_levels[level - 2])
            continue;
        // Read again for every chosen level, so each minor league starts from the parent's layout
        // and not from what an earlier creation may have left in structure.
        read_structure_from_league();
        // A level that cannot be made shows no message. One success among the five is enough to
        // switch the parent to the rules for a league with minors.
        if (create_fictional_league(database, structure, league_id, static_cast<uint8_t>(level), 0,
                                    nullptr)
            > 0)
            any = true;
    }
    parent = current_league();   // the league list may have grown
    if (!parent)
        return;
    if (any) {
        parent->rules_secondary_roster_limit = 40;
        parent->rules_expanded_roster_limit = 40;
        parent->rules_waiver_period_length = 3;
        parent->rules_dfa_period_length = 10;
        parent->rules_minor_league_fa_minimum_years = 6;
        parent->rules_minor_league_options = 1;
        parent->rules_rule_5 = 1;
    } else {
        // The reserve roster rule: no secondary roster, waivers, options
        // or Rule 5; the expanded limit stays as it was.
        parent->rules_secondary_roster_limit = 0;
        parent->rules_waiver_period_length = 0;
        parent->rules_dfa_period_length = 0;
        parent->rules_minor_league_fa_minimum_years = 0;
        parent->rules_minor_league_options = 0;
        parent->rules_rule_5 = 0;
    }
}

// ---- "Next Step" on historical step 1

bool WIZARD_DIALOG::load_historical_league()
{
    // Checks the year, runs the import and then adapts the world and the league to it. The
    // wizard's own fields, league_id and minor_levels, change after the league has been found, so
    // a failed import leaves the wizard pointing at its earlier league.
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const DIALOG_BUTTON_SPEC specs[] = {{"Help", self, HISTORICAL_HELP_TOPIC, DIALOG_BUTTON_OTHER},
                                        {"OK", self, WIZARD_CONFIRM_CANCEL, DIALOG_BUTTON_POSITIVE}};
    WORLD *world = database ? database->world.get() : nullptr;
    if (!world || database->historical_season < FIRST_HISTORICAL_SEASON) {
        open_box("Error!",
                 "Please make sure the year is between 1871 and 2011, and the path to the "
                 "database is correct!",
                 specs, 2);
        return false;
    }
    // Has to be cleared before the import, which receives the whole database.
    database->historical_keep_season_stats = 0;
    const HISTORICAL_LEAGUE_IMPORT run = import_new_historical_league(database);
    const bool done = run.imported;
    // For a packed import the four adjustment settings are carried from the database to the world,
    // narrowed to 16 bits on the way.
    if (done && run.packed)
        if (LEAGUE *imported = world->get_league(run.league_id)) {
            imported->ratings_recalc_years = 1;
            world->historical_adjust_hitters_ab = static_cast<int16_t>(database->historical_adjust_hitters_ab);
            world->historical_weaken_hitters_ab = static_cast<int16_t>(database->historical_weaken_hitters_ab);
            world->historical_adjust_pitchers_ip = static_cast<int16_t>(database->historical_adjust_pitchers_ip);
            world->historical_weaken_pitchers_ip = static_cast<int16_t>(database->historical_weaken_pitchers_ip);
        }
    // An import that reports success but whose league cannot be found is treated like a failed
    // one.
    LEAGUE *league = done ? world->get_league(run.league_id) : nullptr;
    if (!league) {
        open_box("Error!",
                 "The loading of the historical league failed. Please make sure the year is "
                 "between 1871 and 2011, and the path to the database is correct!",
                 specs, 2);
        return false;
    }
    // With no level chosen, create_minor_leagues makes none and applies the reserve roster rule,
    // unless levels are picked again later.
    std::fill(std::begin(minor_levels), std::end(minor_levels), 0);
    league_id = run.league_id;
    // A new game moves its calendar to the imported season and keeps month and day: with season
    // 1927, 15 March 2011 becomes 15 March 1927. When a league is added to a running game, the
    // date stays.
    if (is_new_game_mode()) {
        world->start_year = database->historical_season;
        world->current_date.set_date(CALENDAR_MONTH(world->current_date.month),
                                     CALENDAR_YEAR(world->start_year),
                                     CALENDAR_DAY(world->current_date.day));
    }
    league->recalc_ratings_from_stats = 1;
    // A single-season replay holds the players as they were: no development, no yearly ratings
    // recalculation and no spring training. Otherwise development runs and the ratings are
    // recalculated at an interval of 1. Scouts are off in both cases.
    if (app_state.local_user.single_season_replay) {
        world->disable_player_development = 1;
        world->use_scouts = 0;
        world->ai_trading_frequency = -2;   // "Very Low"
        league->ratings_recalc_years = 0;
        league->rules_spring_training = 0;
    } else {
        world->use_scouts = 0;
        world->disable_player_development = 0;
        league->ratings_recalc_years = 1;
    }
    // In a new game start_year was set from the historical season just above. A running game uses
    // its present year, so the league's dates fall in the season being played.
    const CALENDAR_YEAR year(is_new_game_mode() ? world->start_year : world->current_date.year);
    league->roster_expand_date.set_year(year);
    league->draft_date.set_year(year);
    league->trade_deadline_date.set_year(year);
    for (int32_t i = 0; i < world->schedule.count(); ++i)
        if (SCHEDULED_GAME *game = world->schedule.get(i))
            game->year = static_cast<uint16_t>(world->start_year);
    return true;
}

// ---- The forward button on the last step

int WIZARD_DIALOG::finish()
{
    // In new-game mode no rosters or schedules are generated here. The names are stored, the start
    // is requested through a flag and the dialog closes. Adding mode does the generation itself,
    // further down.
    if (is_new_game_mode()) {
        if (manager) {
            // The name is kept twice, in the manager's record and in the local user's settings.
            manager->set_first_name(database, first_name.c_str());
            manager->set_last_name(database, last_name.c_str());
            app_state.local_user.first_name.set(first_name.c_str());
            app_state.local_user.last_name.set(last_name.c_str());
        }
        app_state.new_game_start_requested = true;
        wizard_universe_mark_all_pages();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    WORLD *world = database ? database->world.get() : nullptr;
    if (world)
        world->start_year = world->current_date.year;
    // If the league is gone, the generation is skipped and the wizard still closes normally.
    if (LEAGUE *league = current_league()) {
        open_progress_bar_dialog("Please wait...", "Generating Fictional Players");
        create_missing_ballparks(database);
        generate_league_rosters(database, league_id);
        // Finds the minor leagues by their parent id, so they get players in the same run as the
        // main league, while the progress box is still up.
        for (int32_t i = 0; i < world->leagues.count(); ++i)
            if (const LEAGUE *minor = world->leagues.get(i); minor && minor->parent_league_id == league_id)
                generate_league_rosters(database, minor->league_id);
        close_progress_bar_dialog();
        create_schedules(database);
        create_inaugural_draft_event(database);
        PTRARRAY teams;
        // All sub leagues are gathered into one array: two sub leagues of 8 teams give 16 entries
        // for the loop below.
        for (int32_t s = 0; s < league->sub_league_count(); ++s)
            list_sub_league_teams(*league->get_sub_league(s), database, &teams);
        // The owner replacement is reached through a link that may be empty. In that case the
        // teams keep their owners.
        for (int32_t i = 0; i < teams.count(); ++i)
            if (TEAM *team = teams.get_as<TEAM>(i); team && team_upkeep_link.replace_owner)
                team_upkeep_link.replace_owner(team);
        create_team_logos(database, true);
    }
    wizard_universe_mark_all_pages();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// ---- "Yes" of the cancel question

void WIZARD_DIALOG::delete_created_league()
{
    WORLD *world = database ? database->world.get() : nullptr;
    if (!world)
        return;
    // The league's players are found first: the deletion frees them from
    // the league, and they are to go with it.
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i)
        if (PLAYER *player = database->players_by_id.get(i); player && player->league_id == league_id)
            players.push_back(player);
    // New-game mode takes the leagues out of the list, adding mode marks them.
    const bool remove = is_new_game_mode();
    // The ids are collected before anything is deleted, because removal shortens the list being
    // walked. If entry 2 were removed inside the loop, entry 3 would slide into its place and be
    // skipped.
    std::vector<int32_t> minors;
    for (int32_t i = 0; i < world->leagues.count(); ++i)
        if (const LEAGUE *minor = world->leagues.get(i); minor && minor->parent_league_id == league_id)
            minors.push_back(minor->league_id);
    // The minor leagues go before their parent, under the same remove or mark choice.
    for (int32_t minor : minors)
        database->delete_league(minor, remove);
    database->delete_league(league_id, remove);
    // The players are marked as deleted, not freed, through the pointers saved before their
    // league_id could change.
    for (PLAYER *player : players)
        player->set_deleted(true);
}
