// historical_players.cpp - a historical league's players of the coming
// real season.
#include "setup/historical/historical_players.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/draft.h"
#include "model/people/history_lines.h"
#include "model/people/player_creation.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/scouting_report.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "setup/historical/historical_folder.h"
#include "setup/links/historical_import.h"
#include "ui/game/progress_dialog.h"
#include "utilities/program_log.h"

namespace {

// Brings a historical league's players in line with the coming real season: it imports them,
// brings retired ones back, marks those who sat the season out as injured, and fills the draft
// pool with real or generated prospects. The imports are steered through the shared
// historical_import_settings, which must be filled before a call through
// setup_historical_import_link. Whether the packed database or the loose files are used is decided
// by trying to open them. Leagues below a parent are often counted with it, through
// top_league_id().
constexpr int16_t MISSED_SEASON_DAYS = 365;

// Needs a league that is not null, which the callers test first. The application's database steps
// in when the world has none, and the result may be null.
DATABASE *players_database_of(const LEAGUE *league)
{
    return league->world && league->world->database ? league->world->database : app_state.database;
}

// A league's id, taken at its parent when it has one.
int32_t top_league_id(const DATABASE &database, int32_t league_id)
{
    // Goes up one level only. League 12 with parent 3 gives 3, league 3 without a parent gives 3,
    // and an id of 0 or one that is not found comes back unchanged.
    const LEAGUE *league = league_id > 0 ? database.get_league(league_id) : nullptr;
    return league && league->parent_league_id > 0 ? league->parent_league_id : league_id;
}

bool opens(const FOLDER &folder, const char *name)
{
    // Tries a real open for reading, so a file that exists but cannot be read counts as missing.
    FILE *file = folder.open_file("rb", name);
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

// The settings every season import gives; true when the packed database is
// there to be read.
bool prepare_import(const LEAGUE &league, const FOLDER &folder, bool folder_found)
{
    // These settings are global and are written even when the folder was not found. The
    // complete-history and all-eras switches are not touched here; the caller that needs one sets
    // it afterwards.
    HISTORICAL_IMPORT_SETTINGS &settings = historical_import_settings;
    // The import is for the season after the league's historical year: 1974 asks for 1975.
    settings.import_year = league.historical_year + 1;
    settings.target_league_id = league.league_id;
    settings.potential_ratings_basis = 2;
    settings.keep_season_statistics = 0;
    settings.ratings_from_neutralized_stats = league.ratings_base;
    settings.rookie_fielding_basis = league.rookie_fielding_ratings_base;
    settings.pitcher_stamina_basis = league.pitcher_stamina_base;
    settings.adjust_hitters_at_bats = 250;
    settings.weaken_hitters_at_bats = 50;
    settings.adjust_pitchers_innings = 30;
    settings.weaken_pitchers_innings = 10;
    return folder_found && opens(folder, "historical_database.odb");
}

// With later set, a line must be of a year after the given one; otherwise it must be of that very
// year. Empty places in the list are skipped.
template <typename LINES> bool has_line_of(const LINES &lines, int year, bool later)
{
    for (int32_t i = 0; i < lines.count(); ++i)
        if (const auto *line = lines.get(i); line && (later ? line->year > year : line->year == year))
            return true;
    return false;
}

}   // namespace

// Batting lines are searched before pitching lines and the first line of the year decides, so a
// player with two teams in one season gets the team listed first. 0 means no line was found, which
// the caller treats as no team.
int get_team_in_year(const PLAYER &player, int year)
{
    for (int32_t i = 0; i < player.batting_lines.count(); ++i)
        if (const auto *line = player.batting_lines.get(i); line && line->year == year)
            return line->team_id;
    for (int32_t i = 0; i < player.pitching_lines.count(); ++i)
        if (const auto *line = player.pitching_lines.get(i); line && line->year == year)
            return line->team_id;
    return 0;
}

void import_historical_players(LEAGUE *league)
{
    DATABASE *database = league ? players_database_of(league) : nullptr;
    if (!database)
        return;
    FOLDER folder;
    const bool found = point_at_historical_folder(league->historical_import_path.c_str(), &folder);
    const bool packed = prepare_import(*league, folder, found);
    historical_import_settings.import_complete_history = 0;
    // Only a false result goes on to the loop below, which works with the players already in the
    // database.
    if (setup_historical_import_link.import_players_only(database, league->historical_import_path.c_str(), packed))
        return;
    const int year = league->historical_year + 1;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
        PLAYER *player = database->players_by_id.get(i);
        if (!player || !player->retired)
            continue;
        // A retired player comes back only if his own lines show a team for the coming year and
        // that team exists in the database.
        const int team_id = get_team_in_year(*player, year);
        TEAM *team = team_id > 0 ? database->get_team(team_id) : nullptr;
        if (!team)
            continue;
        // The flag is cleared before he joins, so that he is no longer a retired player when the
        // team takes him.
        player->retired = 0;
        team->add_player(player);
    }
}

void clear_free_agent_compensation_types(LEAGUE *league)
{
    DATABASE *database = league ? players_database_of(league) : nullptr;
    if (!database)
        return;
    PTRARRAY free_agents;
    league->get_free_agents(&free_agents);
    const int32_t id = league->league_id;
    for (int32_t i = 0; i < free_agents.count(); ++i) {
        PLAYER *player = free_agents.get_as<PLAYER>(i);
        // A free agent belongs to this league by his present or his last league, directly or
        // through its parent. One who last played in league 12 is cleared for league 3 when 3 is
        // the parent of 12.
        if (player
            && (player->league_id == id || player->last_league_id == id
                || top_league_id(*database, player->last_league_id) == id
                || top_league_id(*database, player->league_id) == id))
            player->free_agent_type = 0;
    }
}

void apply_missed_seasons(LEAGUE *league)
{
    DATABASE *database = league ? players_database_of(league) : nullptr;
    if (!database || !league->world)
        return;
    // Counted from the league's season year, while the imports above count from its historical
    // year.
    const int year = league->season_year + 1;
    const int32_t id = league->league_id;
    for (PLAYER *player : database->active_players) {
        if (!player || (player->league_id != id && top_league_id(*database, player->league_id) != id))
            continue;
        // Two tests make a missed season: no line in the coming year, but one in a later year.
        // With 1943 coming, a player with lines for 1942 and 1946 is marked. One whose lines end
        // in 1942 is not, since he does not return.
        if (has_line_of(player->batting_lines, year, false) || has_line_of(player->pitching_lines, year, false))
            continue;
        if (!has_line_of(player->batting_lines, year, true) && !has_line_of(player->pitching_lines, year, true))
            continue;
        // The absence is expressed as an injury without an id, with 365 days left and its own
        // text, so it replaces whatever injury values he had.
        player->injury_is_injured = 1;
        player->injury_length = 0;
        player->injury_id = 0;
        player->injury_dtd_injury = 0;
        player->injury_left = MISSED_SEASON_DAYS;
        player->injury_text.set("Missed Season IRL");
        player->add_history_entry("Misses upcoming season according to history.", HISTORY_GENERAL);
    }
}

namespace {

constexpr const char *NO_DATABASE_TEXT =
    "Could not find historical database files! Please check your database path in the league options! Amateur "
    "draft pool will be imported on draft day if settings are corrected.";

// A league never counts as its own feeder, and one without a world has none.
bool has_feeder_league(const LEAGUE &league)
{
    if (!league.world)
        return false;
    for (int32_t i = 0; i < league.world->leagues.count(); ++i)
        if (const LEAGUE *other = league.world->leagues.get(i);
            other && other != &league && other->feeder_for_league_id == league.league_id)
            return true;
    return false;
}

// The agency's report on a new player: scouted again when he has one,
// else filed and filled.
void scout_by_agency(DATABASE *database, PLAYER *player)
{
    // The scout id -1 stands for the agency, both in this search and in the report made below.
    if (SCOUTING_REPORT *report = database->find_scouting_report(-1, player->player_id)) {
        report->scout_player(false);
        return;
    }
    auto report = std::make_unique<SCOUTING_REPORT>();
    report->player_id = player->player_id;
    report->scout_id = -1;
    // The plain pointer is taken first because the move in the next line empties the unique_ptr.
    SCOUTING_REPORT *filed = report.get();
    if (!database->add_scouting_report(std::move(report)))
        filed->compute_scouted_ratings(player->player_id, -1, false);
}

}   // namespace

// Real rookies are tried first when the rules ask for them. If that rule is off, or the database
// does not load, the pool is filled with generated prospects instead.
void import_historical_draft_pool(LEAGUE *league)
{
    DATABASE *database = league ? players_database_of(league) : nullptr;
    if (!database)
        return;
    const char *path = league->historical_import_path.c_str();
    if (league->rules_historical_import_rookies) {
        FOLDER folder;
        const bool found = point_at_historical_folder(path, &folder);
        const bool packed = prepare_import(*league, folder, found);
        historical_import_settings.random_players_all_eras = league->random_rookies_all_eras;
        // Either the packed database or Master.csv is enough. With neither, the user is told and
        // the pool is left alone, with no generated players put in its place.
        if (!found || (!packed && !opens(folder, "Master.csv"))) {
            msgbox("Attention", NO_DATABASE_TEXT, MSGBOX_OK);
            return;
        }
        if (setup_historical_import_link.load_database(database, path, packed)) {
            setup_historical_import_link.import_new_players(database, path, packed, 0);
            return;
        }
    }
    const bool fed = has_feeder_league(*league);
    // In this mode a league with feeders gets no generated prospects at all.
    if (fed && league->draft_feeding_mode == 0)
        return;
    DRAFT &draft = league->first_year_player_draft;
    // Built once here to count the prospects already there, and again after the loop to take in
    // the new ones.
    draft.make_player_pool();
    int32_t team_count = 0;
    for (int32_t s = 0; s < league->sub_league_count(); ++s)
        team_count += league->count_teams(s);
    // Only the gap is filled: 24 teams with 5 rounds need 120, so a pool of 30 leaves 90 to
    // create. The number is negative when the pool is already larger, which is why it is tested
    // before use.
    const int32_t wanted = team_count * league->draft_generate_rounds - draft.pool.count();
    const int step = fed ? 5 : 10;
    // Remembered so that opening and closing stay paired. Without feeders the dialog is shown even
    // when nobody has to be created.
    const bool dialog = !fed || wanted > 0;
    if (dialog)
        open_progress_bar_dialog("Please wait...", "Creating Draft Pool", std::max(wanted, 0) / step);
    if (wanted > 0) {
        // Each new prospect's look would walk every report filed before his.
        const DATABASE::AGENCY_REPORTS_INDEXED indexed(*database, true);
        // Each is given a birth city, and no city changes.
        const CITY_DRAWS_HELD city_draws;
        for (int32_t i = 0; i < wanted; ++i) {
            std::unique_ptr<PLAYER> created =
                create_player(0, database, CREATED_PROSPECT, league, nullptr, false, false, true, false);
            // A failed creation ends the loop, and the draft goes on with a smaller pool.
            if (!created)
                break;
            // The database takes ownership in the next line, so the pointer for scouting has to be
            // fetched before it.
            PLAYER *player = created.get();
            database->add_player(std::move(created));
            scout_by_agency(database, player);
            if (i % step == (fed ? 1 : 0))
                step_progress_bar_dialog();
        }
    }
    if (dialog)
        close_progress_bar_dialog();
    draft.make_player_pool();
    for (int32_t i = 0; i < draft.pool.count(); ++i) {
        PLAYER *player = draft.pool.get_as<PLAYER>(i);
        // Only prospects without a historical id lose their roster and injured list marks; those
        // with one keep what they have.
        if (player && player->historical_id.is_empty()) {
            player->is_active = 0;
            player->is_on_secondary = 0;
            player->is_on_dl = 0;
            player->is_on_dl60 = 0;
            player->must_be_active = 0;
        }
    }
    league->scout_all_players();
}
