// player_list_panel.cpp - building and destroying a player list panel, its
// quick and table filters, the statistics it gathers and its fill.
#include "panels/player_list/player_list_panel.h"

#include <cstdio>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "panels/sorting/list_sort_dispatch.h"
#include "tables/columns/player_columns.h"
#include "tables/records/table_filter.h"
#include "tables/records/table_view.h"
#include "tables/table/table.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_base.h"
#include "ui/game/panel_frame.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

// One set of settings for all player list panels. Constructing a panel replaces the source and
// listed players, while choices such as the split and the position filter carry over to the next
// panel.
PLAYER_LIST_SETTINGS player_list_settings;

// The neutral values differ by field: 0 for filters and scopes, 1 for the two splits and -1 for
// the scouting source. Emptied view names make the constructor fall back on its default names for
// the numbered slots.
void reset_player_list_settings()
{
    PLAYER_LIST_SETTINGS &s = player_list_settings;
    s.show_filter = 0;
    s.stats_scope_level = 0;
    s.split = 1;
    s.stats_scope_league = 0;
    s.stats_scope_team = 0;
    s.position_filter = 0;
    s.double_split = 1;
    s.scouting_source = -1;
    s.source_players.clear_elements();
    s.listed_players.clear_elements();
    for (VOND_STRING &name : s.view_names)
        name.clear();
}

// Gives the table name and the keys for saved views and saved filters. Kinds that return the same
// views key, such as team players and search, name the same set of saved views although their
// tables differ. An unknown kind returns an empty record, whose missing table name the constructor
// treats as fatal.
PLAYER_LIST_KIND get_player_list_kind(int list_kind)
{
    switch (list_kind) {
    case PLAYER_LIST_ALL_PLAYERS: return {"all_players", "all_players_views", "all_players_filters"};
    case PLAYER_LIST_TEAM_PLAYERS:
    case PLAYER_LIST_TEAM_CONTRACTS:
        return {"team_players", "all_players_views", "all_players_filters"};
    case PLAYER_LIST_SEARCH:
    case PLAYER_LIST_SEARCH_2:
        return {"search_players", "all_players_views", "all_players_filters"};
    case PLAYER_LIST_LEAGUE_STATS:
        return {"league_stats_players", "all_players_views", "all_players_filters"};
    case PLAYER_LIST_DRAFT_LIST:
        return {"idraft_players", "idraft_players_views", "idraft_players_filters"};
    case PLAYER_LIST_DRAFT_POOL:
        return {"draft_players", "draft_players_views", "draft_players_filters"};
    case PLAYER_LIST_RETIRED:
        return {"retired_players", "retired_players_views", "retired_players_filters"};
    case PLAYER_LIST_FREE_AGENTS: return {"fa_players", "fa_players_views", "fa_players_filters"};
    case PLAYER_LIST_MINOR_LEAGUES: return {"team_ml_players", "team_ml_views", "all_players_filters"};
    default: return {};
    }
}

int16_t player_age_on(const CALENDAR_DATE &birth, const CALENDAR_DATE &today)
{
    // An unset date on either side gives age 0, since there is nothing to subtract.
    if (!birth.is_set() || !today.is_set())
        return 0;
    int age = today.year - birth.year;
    // The year difference is one too high until the birthday comes round. Someone born on 15 July
    // 2000 gives 2024 - 2000 = 24 on 14 July 2024, which becomes 23, and stays at 24 from the next
    // day.
    if (today.month < birth.month || (today.month == birth.month && today.day < birth.day))
        --age;
    // A birth date later than today would give a negative number, so it is held at 0.
    return static_cast<int16_t>(age < 0 ? 0 : age);
}

// The group filters have captions of their own; other values that are not negative are named by
// get_position_name. A negative filter gives an empty text.
const char *get_position_filter_caption(int32_t position_filter)
{
    switch (position_filter) {
    case 0: return "All Players";
    case 14: return "All Batters";
    case 1: return "All Pitchers";
    case 18: return "Outfielders";
    case 17: return "Infielders";
    case 19: return "All Relievers";
    default: break;
    }
    if (position_filter < 0)
        return "";
    return get_position_name(position_filter, true, false).c_str();
}

namespace {

// Returns 0 when there is no current manager or his team is not found. The result is the league
// that ability ratings are worked out for.
int32_t manager_league_id()
{
    const HUMAN_MANAGER *manager = get_loaded_current_manager();
    if (!manager)
        return 0;
    const TEAM *team = get_loaded_database()->get_team(manager->team_id);
    return team ? team->league_id : 0;
}

// 0 none, 1 hot, 2 slump, 3 tired, 4 exhausted, 5 injured, 6 day to day,
// 7 suspended.
int16_t player_status_code(const PLAYER &player)
{
    // The order of the tests is the order of precedence: a suspended player who is also injured
    // gets 7, and an injured player's form is not looked at.
    if (player.is_suspended)
        return 7;
    // A day-to-day injury is a special case of being injured, so its flag is read only once the
    // general one is set.
    if (player.injury_is_injured)
        return player.injury_dtd_injury ? 6 : 5;
    if (player.recent_form_a)
        return 1;
    if (player.recent_form_b)
        return 2;
    return 0;
}

// Fills the two fields that columns 29 and 30 filter on. It is called after load_scouted_ratings,
// so the stored numbers follow the chosen scouting source.
void store_ability_ratings(PLAYER *player, int32_t league_id)
{
    player->display_overall_rating = player->get_ability_rating(league_id, true);
    player->display_potential_rating = player->get_ability_rating(league_id, false);
}

// Steps the progress dialog after every hundredth player.
void step_after(int32_t index, int32_t steps)
{
    // Index 99 is the hundredth player. With 250 players there are 250 / 100 = 2 steps, taken at
    // index 99 and 199, so the number of steps matches what the dialog was opened with. With 0
    // steps no dialog is open and nothing is done.
    if (steps > 0 && index % 100 == 99)
        step_progress_bar_dialog();
}

// Decides whether the scouting menu appears. The overall and potential columns 29 and 30 count as
// ratings as well.
bool is_rating_column(int id)
{
    return id == 29 || id == 30 || (id >= 101 && id <= 120) || (id >= 201 && id <= 241) ||
           (id >= 301 && id <= 319);
}
bool is_stats_column(int id)
{
    return is_batting_code(id) || is_pitching_code(id) || is_fielding_code(id);
}
bool is_tag_column(int id) { return id == 39; }

}   // namespace

// The steps build on one another: the players are copied into the shared settings and refreshed,
// the table is created with its views, and the menus come last because they read the table. An
// invalid kind of 0 leaves a panel with just its background and no table.
PLAYER_LIST_PANEL::PLAYER_LIST_PANEL(int left, int top, int right, int bottom, uint8_t kind,
                                     const PTRARRAY &players, int32_t value, PANEL_FRAME *frame,
                                     bool without_double_split, int32_t slot)
    : WM_SCREEN_OBJECT(true), list_kind(kind), caller_value(value), panel_frame(frame),
      stat_set_slot(slot), no_double_split(without_double_split ? 1 : 0)
{
    move_to(left, top);
    // Right and bottom are inclusive, hence the + 1: left 10 and right 109 make a width of 100.
    // The qualified name makes sure the base class version runs while the panel is still being
    // built.
    WM_SCREEN_OBJECT::resize(right - left + 1, bottom - top + 1, false);
    keep_list_view = false;
    PLAYER_LIST_SETTINGS &settings = player_list_settings;
    // The league scope starts afresh with each panel, but the scope level and the split keep the
    // values last chosen.
    settings.stats_scope_league = 0;
    // The lists are cleared before the given players are read, so the caller must not pass the
    // settings' own source or listed array: it would be empty by the time of the copy.
    settings.listed_players.clear_elements();
    settings.source_players.clear_elements();
    settings.source_players.reserve(players.count());
    for (int32_t i = 0; i < players.count(); ++i)
        settings.source_players.add(players.get(i));
    // Needs list_kind and the source players, both of which are set by now. It fills in the ages,
    // or the ratings and status, before the table exists.
    refresh_players();
    // Statistics are not gathered here; the flag marks them as outstanding until
    // populate_player_stats clears it.
    needs_stats = 1;
    stats_shown = ratings_shown = 0;
    // A double split chosen in an earlier panel would otherwise still apply here, where there is
    // no menu to change it.
    if (no_double_split)
        settings.double_split = 1;

    add_child(new WM_SCRIPT(get_style_set(nullptr, "BLUE_BACKGROUND"), 0, 0, width - 1, height - 1,
                            ""),
              true);
    if (list_kind == 0) {
        error_msgbox("PLAYER_LIST_PANEL::PLAYER_LIST_PANEL - invalid type");
        return;
    }
    const PLAYER_LIST_KIND files = get_player_list_kind(list_kind);
    // Reached for a kind that is not 0 but has no entry in get_player_list_kind.
    if (!files.table_name)
        fatal_exit_with_message("PLAYER_LIST_PANEL::PLAYER_LIST_PANEL - unable to create table");

    TABLE_VIEW default_view("Default", player_column_set(player_default_column_set(list_kind)),
                            player_view_categories());
    uint32_t flags = 0xA92 | TABLE_FLAG_NO_BACKGROUND;
    // Page selectors appear above the general limit for everyone, and above the second limit for a
    // user who has asked for them.
    const int32_t count = settings.source_players.count();
    if (count > PLAYER_LIST_PAGED_LIMIT ||
        (app_state.local_user.use_page_selectors && count > PLAYER_LIST_PAGED_LIMIT_WITH_SELECTORS))
        flags |= TABLE_FLAG_PAGE_SELECTOR;
    table = new TABLE(1, 1, width - 3, height - 2, default_view, table_callback, this, flags,
                      PLAYER_LIST_ROW_HEIGHT, files.table_name, files.views_key, files.filters_key);
    // The preset views are added just when the table has no saved views, so views a user has saved
    // are not mixed with them again.
    if (table->saved_views.count() == 0) {
        for (const PLAYER_PRESET_VIEW &preset : player_preset_views) {
            // Presets are matched to the list kind, so some are left out for some lists.
            if (!player_preset_view_offered(preset, list_kind))
                continue;
            TABLE_VIEW view(preset.name, player_column_set(preset.set), player_view_categories());
            table->add_view(view);
            if (stat_set_slot == 2 && std::string(preset.name) == "Pitching Stats 1")
                table->set_view(view);
        }
    }
    add_child(table, true);
    // Slots are numbered from 1 and the names from 0, so slot 1 uses view_names[0]. A slot outside
    // the range keeps the view the table already has.
    if (stat_set_slot >= 1 && stat_set_slot <= PLAYER_LIST_VIEW_SLOTS) {
        VOND_STRING &name = settings.view_names[stat_set_slot - 1];
        // With no name remembered, odd slots open on batting and even slots on pitching: slot 3
        // gets the batting set and slot 4 the pitching set.
        if (name.length() == 0)
            name = (stat_set_slot % 2 == 1) ? "Batting Stats Set 1" : "Pitching Stats Set 1";
        table->set_view_by_name(name.c_str());
    }
    if (table->grid)
        table->grid->maximum_row_count = -1;
    // Must follow the choice of view, because the menus depend on which columns it shows and on
    // the space in the table's title bar.
    create_filter_menus();
    create_additional_holder_area_menus();
}

// Remembers the view in use under the panel's slot, so the next panel built with that slot opens
// on it. The table is a child held by the base class, whose destructor runs after this body, so it
// can still be read here. It may be null when the kind was invalid.
PLAYER_LIST_PANEL::~PLAYER_LIST_PANEL()
{
    if (stat_set_slot >= 1 && stat_set_slot <= PLAYER_LIST_VIEW_SLOTS && table)
        player_list_settings.view_names[stat_set_slot - 1] = table->current_view.name;
}

// Brings the fields stored on each source player up to date for the columns and filters that read
// them. It works on the shared players directly, so the changes are seen wherever the same players
// are used.
void PLAYER_LIST_PANEL::refresh_players()
{
    PTRARRAY &players = player_list_settings.source_players;
    const int32_t count = players.count();
    progress_steps = 0;
    // Retired players get just their age, measured against the world's current date. Scouted
    // ratings, status and form are left as they are, and no progress dialog is opened.
    if (list_kind == PLAYER_LIST_RETIRED) {
        const WORLD *w = get_loaded_world();
        for (int32_t i = 0; i < count; ++i) {
            auto *player = players.get_as<PLAYER>(i);
            player->age = w ? player_age_on(player->date_of_birth, w->current_date) : 0;
        }
        return;
    }
    // The dialog opens for long lists alone. progress_steps was set to 0 above, so for a short
    // list both the stepping and the closing are skipped.
    if (count > PLAYER_LIST_PROGRESS_LIMIT) {
        progress_steps = count / 100;
        open_progress_bar_dialog("Please wait...", "Building player list...", progress_steps);
    }
    const int32_t league_id = manager_league_id();
    for (int32_t i = 0; i < count; ++i) {
        auto *player = players.get_as<PLAYER>(i);
        // The scouted ratings are loaded by player id and have to be in place before
        // store_ability_ratings further down works out the overall and potential numbers.
        PLAYER::load_scouted_ratings(player->player_id, player_list_settings.scouting_source);
        player->status_code = player_status_code(*player);
        player->calc_recent_form(player->league_id);
        store_ability_ratings(player, league_id);
        step_after(i, progress_steps);
    }
    if (progress_steps > 0)
        close_progress_bar_dialog();
}

// A smaller version of refresh_players for when the scouting source is what changed: it reloads
// the scouted ratings and the two ability ratings, and leaves status and form alone. It has its
// own limit for showing the dialog.
void PLAYER_LIST_PANEL::refresh_scouted_ratings()
{
    PTRARRAY &players = player_list_settings.source_players;
    const int32_t count = players.count();
    progress_steps = 0;
    if (count > PLAYER_LIST_SCOUTING_PROGRESS_LIMIT) {
        progress_steps = count / 100;
        open_progress_bar_dialog("Please wait...", "Building player list...", progress_steps);
    }
    const int32_t league_id = manager_league_id();
    for (int32_t i = 0; i < count; ++i) {
        auto *player = players.get_as<PLAYER>(i);
        PLAYER::load_scouted_ratings(player->player_id, player_list_settings.scouting_source);
        step_after(i, progress_steps);
        // Has to follow the load for the same player, or the stored numbers would still be those
        // of the former source.
        store_ability_ratings(player, league_id);
    }
    if (progress_steps > 0)
        close_progress_bar_dialog();
}

// ---- the display tests

bool PLAYER_LIST_PANEL::view_holds(bool (*wanted)(int id), const char *message)
{
    // Without a table the caller's message is shown and the answer is false, so the display tests
    // count as "not shown" instead of failing.
    if (!table) {
        error_msgbox(message);
        return false;
    }
    const TABLE_VIEW &view = table->current_view;
    // Looks at the shown columns alone and stops at the first match; an empty column entry is
    // skipped.
    for (int32_t i = 0; i < view.shown_count(); ++i)
        if (const TABLE_VIEW_COLUMN *column = view.get_shown_column(i); column && wanted(column->id))
            return true;
    return false;
}

bool PLAYER_LIST_PANEL::ratings_are_displayed()
{
    return view_holds(is_rating_column, "PLAYER_LIST_PANEL::ratings_are_displayed - invalid table");
}
bool PLAYER_LIST_PANEL::stats_are_displayed()
{
    return view_holds(is_stats_column, "PLAYER_LIST_PANEL::stats_are_displayed - invalid table");
}
bool PLAYER_LIST_PANEL::pitching_stats_are_displayed()
{
    // A lambda without captures converts to the plain function pointer that view_holds takes.
    return view_holds([](int id) { return is_pitching_code(id); },
                      "PLAYER_LIST_PANEL::stats_are_displayed - invalid table");
}
bool PLAYER_LIST_PANEL::tag_column_is_displayed()
{
    return view_holds(is_tag_column, "PLAYER_LIST_PANEL::stats_are_displayed - invalid table");
}

// ---- statistics

void PLAYER_LIST_PANEL::populate_player_stats()
{
    if (!table) {
        error_msgbox("PLAYER_LIST_PANEL::populate_player_stats - invalid table");
        return;
    }
    // Cleared at the start, so the flag stands for a request that has been taken up. It remains
    // set when there is no table.
    needs_stats = 0;
    bool batting = false, ops_plus = false, batting_war = false;
    bool pitching = false, era_plus = false, pitching_war = false, fielding = false;
    // Notes which groups of statistics are needed, so that the loop over the players skips the
    // rest. OPS+, ERA+ and WAR have flags of their own because each takes a further calculation
    // per player. A view with column 537 alone sets batting and ops_plus and leaves pitching and
    // fielding untouched.
    auto ask = [&](int id) {
        if (is_batting_code(id)) {
            batting = true;
            ops_plus |= id == 537;
            batting_war |= id == BATTING_WAR_CODE;
        } else if (is_pitching_code(id)) {
            pitching = true;
            era_plus |= id == 669;
            pitching_war |= id == PITCHING_WAR_CODE;
        } else if (is_fielding_code(id)) {
            fielding = true;
        }
    };
    const TABLE_VIEW &view = table->current_view;
    for (int32_t i = 0; i < view.shown_count(); ++i)
        if (const TABLE_VIEW_COLUMN *column = view.get_shown_column(i))
            ask(column->id);
    // A condition on a statistic the view does not show still compares
    // against this scope's totals.
    for (int32_t i = 0; i < table->current_filter.conditions.count(); ++i)
        if (const TABLE_FILTER_CONDITION *condition = table->current_filter.get_condition(i);
            condition && condition->enabled)
            ask(condition->id);

    const PLAYER_LIST_SETTINGS &s = player_list_settings;
    const PTRARRAY &players = s.source_players;
    const WORLD *w = get_loaded_world();
    // Without a loaded world the year is 0; it is used for the WAR calculations.
    const int32_t year = w ? w->current_date.year : 0;
    const auto scope_level = static_cast<uint8_t>(s.stats_scope_level);
    const auto split = static_cast<uint8_t>(s.split);
    for (int32_t i = 0; i < players.count(); ++i) {
        auto *player = players.get_as<PLAYER>(i);
        if (batting) {
            // The draft pool adds up two levels, 9 for college and 10 for high school. Both calls
            // fill the same batting_totals, so the first result is put aside before the second
            // call and added back after it. With 40 hits at one level and 12 at the other, the
            // total is 52.
            if (list_kind == PLAYER_LIST_DRAFT_POOL) {
                player->calc_season_batting_stats(0, 9, 0, 1, -1);
                BATTING_STATS college;
                college.add_stats(player->batting_totals);
                player->calc_season_batting_stats(0, 10, 0, 1, -1);
                player->batting_totals.add_stats(college);
            } else if (s.split <= 3) {
                // Splits 1 to 3 go through the season calculation, which takes the team scope but
                // no double split. The double split therefore counts just from split 4 on, in the
                // other branch.
                player->calc_season_batting_stats(s.stats_scope_league, scope_level, s.stats_scope_team,
                                                  split, -1);
            } else {
                player->get_batting_stats_by_type(s.split, s.stats_scope_league, s.stats_scope_level, 0,
                                                  s.double_split);
            }
            // Works from the totals, so it has to wait until they are complete, including the
            // draft pool's sum.
            if (ops_plus)
                player->batting_totals.calc_ops_plus();
            // Overwrites the fielding totals, which are gathered after it.
            if (batting_war)
                player->batting_totals.war =
                    player->calc_batting_war(year, s.stats_scope_league, scope_level, 0, -1);
        }
        if (pitching) {
            if (list_kind == PLAYER_LIST_DRAFT_POOL) {
                // Pitching follows the same pattern as batting: the sum of two levels for the
                // draft pool, the season calculation up to split 3 and the split by type above
                // that.
                player->calc_season_pitching_stats(0, 9, 0, 1, -1);
                PITCHING_STATS college;
                college.add_stats(player->pitching_totals);
                player->calc_season_pitching_stats(0, 10, 0, 1, -1);
                player->pitching_totals.add_stats(college);
            } else if (s.split <= 3) {
                player->calc_season_pitching_stats(s.stats_scope_league, scope_level,
                                                   s.stats_scope_team, split, -1);
            } else {
                player->get_pitching_stats_by_type(s.split, s.stats_scope_league, s.stats_scope_level,
                                                   0, s.double_split);
            }
            if (era_plus)
                player->pitching_totals.calc_era_plus();
            // Written into the totals after they are gathered, so that gathering cannot replace
            // it.
            if (pitching_war)
                player->pitching_totals.war =
                    player->calc_pitching_war(year, s.stats_scope_league, scope_level, 0, -1);
        }
        if (fielding) {
            int16_t position = 0;
            // Fielding is gathered for the position being filtered on. Filters 1 to 10 are used as
            // they are, and the pitcher roles 11 to 13 all become position 1. Other filters give
            // 0: filter 12 gives 1, while the outfielder filter 18 gives 0.
            if (s.position_filter >= 1 && s.position_filter <= 10)
                position = static_cast<int16_t>(s.position_filter);
            else if (s.position_filter >= 11 && s.position_filter <= 13)
                position = 1;
            // Retired players are given career fielding totals, which do not use the league and
            // level scope; the other lists get the season's totals within it.
            if (list_kind == PLAYER_LIST_RETIRED)
                player->calc_career_fielding_stats(0, position, 0);
            else
                player->calc_season_fielding_stats(s.stats_scope_league, scope_level, 0, position, -1);
        }
    }
}
