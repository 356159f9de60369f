// main_league_model.cpp - the first league's organizations and recent free
// agents as players.csv, park files and historical statistics files.
#include "export/data_exchange/main_league_model.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "export/data_exchange/csv_database.h"
#include "export/data_exchange/exchange_csv.h"
#include "export/data_exchange/stats_files.h"
#include "export/park_files.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "ui/game/progress_dialog.h"
#include "utilities/program_log.h"

namespace {

constexpr int TALENT_LIST_LIMIT = 55;
constexpr int ORGANIZATION_LIMIT = 60;
constexpr int32_t FREE_AGENT_SEASON = 2011;

std::string model_players_header() { return std::string(PLAYERS_HEADER_COMMON) + ", Lahman id"; }

// Keeps the list free of duplicates and in the order of adding. It does not own the vector, which
// must outlive it.
class MODEL_LIST {
public:
    explicit MODEL_LIST(std::vector<PLAYER *> *players) : list(players) {}
    bool has(const PLAYER *player) const { return std::find(list->begin(), list->end(), player) != list->end(); }
    // Adds a player not yet listed; counts him for the team.
    void add(PLAYER *player, int *team_count)
    {
        // A player who is already listed leaves the count alone, so he uses up none of the team's
        // places.
        if (!player || has(player))
            return;
        list->push_back(player);
        ++*team_count;
    }

private:
    std::vector<PLAYER *> *list;
};

// The organization's players by one value, larger first, ties by
// organization id, as the team builders rank them.
void sort_organization(TEAM &team, PLAYER_VALUE_FIELD field)
{
    // Replaces whatever roster team.players held, so callers must be done with the previous one.
    team.get_organization_roster();
    for (int32_t i = 0; i < team.players.count(); ++i)
        if (PLAYER *player = team.players.get_as<PLAYER>(i))
            player->value_block_copy = player->values;
    team.players.sort(get_player_value_comparator(field), 0);
}

// The 40-man roster and the dl60 players go in without a limit; only the two ranked passes are
// capped.
void add_team_players(TEAM &team, MODEL_LIST *list)
{
    int count = 0;
    team.get_40_man_roster();
    for (int32_t i = 0; i < team.players.count(); ++i)
        list->add(team.players.get_as<PLAYER>(i), &count);
    team.get_disabled_list();
    for (int32_t i = 0; i < team.players.count(); ++i)
        if (PLAYER *player = team.players.get_as<PLAYER>(i); player && player->is_on_dl60)
            list->add(player, &count);
    // The count runs on through both passes. With 43 players listed so far, the talent pass adds
    // up to 12 to reach 55 and the overall pass up to 5 more to reach 60. A team already at 55
    // gets nothing from the first pass, and a small organization simply runs out earlier.
    for (const auto &[field, limit] : {std::pair{PLAYER_VALUE_FIELD::TALENT_VALUE, TALENT_LIST_LIMIT},
                                       std::pair{PLAYER_VALUE_FIELD::OVERALL_VALUE, ORGANIZATION_LIMIT}}) {
        sort_organization(team, field);
        for (int32_t i = 0; i < team.players.count() && count < limit; ++i)
            list->add(team.players.get_as<PLAYER>(i), &count);
    }
}

// Batting lines only: the shared season test also counts pitching lines,
// and a pitcher who never batted in the league stays out.
bool batted_in_league(const PLAYER &player, int32_t year, int32_t league_id)
{
    for (int32_t i = 0; i < player.batting_lines.count(); ++i)
        if (const auto *line = player.batting_lines.get(i); line && line->year == year && line->league_id == league_id)
            return true;
    return false;
}

// Null without a world, so callers test the result before using it.
LEAGUE *first_league(const DATABASE &database)
{
    return database.world ? database.world->leagues.get(0) : nullptr;
}

void first_league_teams(const LEAGUE *league, PTRARRAY *teams)
{
    // Without a league the array is left as it came, and an empty one makes the callers' loops do
    // nothing.
    if (league)
        league->get_teams(teams, true);
}

bool write_model_players(const FOLDER &folder, const DATABASE &database, const std::vector<PLAYER *> &players)
{
    EXCHANGE_FILE_WRITER file(folder, PLAYERS_CSV);
    if (!file.is_open())
        return false;
    file.write_line(model_players_header());
    const LEVEL_ADJUSTMENT_TABLE levels;
    // One row serves all players, because write_row empties it through finish().
    EXCHANGE_ROW row;
    for (PLAYER *player : players) {
        // Team players are collected without a test for deletion, so it is made here; free agents
        // were tested already.
        if (player->deleted)
            continue;
        add_players_csv_row(row, database, *player, levels, PLAYER_ROW_FORM::MAIN_LEAGUE_MODEL);
        file.write_row(row);
    }
    // Reports any write that failed above, whose single results are not looked at.
    return file.close();
}

// A file per team under its own abbreviation, so two teams that share a
// park write it twice.
void write_team_park_files(const FOLDER &folder, const DATABASE &database, const PTRARRAY &teams)
{
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        // Empty team slots and teams without a park are passed over.
        if (const PARK *park = team ? database.get_park(team->park_id) : nullptr)
            write_park_file(*park, folder, team->abbr.c_str());
    }
}

}  // namespace

std::vector<PLAYER *> list_main_league_model_players(DATABASE &database)
{
    std::vector<PLAYER *> players;
    const LEAGUE *league = first_league(database);
    if (!league)
        return players;
    // Writes straight into players, so both the teams and the free agents are checked against
    // everything listed before.
    MODEL_LIST list(&players);
    PTRARRAY teams;
    first_league_teams(league, &teams);
    for (int32_t i = 0; i < teams.count(); ++i)
        if (TEAM *team = teams.get_as<TEAM>(i))
            add_team_players(*team, &list);
    // Needed only because add() counts for someone; free agents have no limit.
    int free_agents = 0;
    // Empty slots arrive as null, so that test comes first, and the search through the batting
    // lines comes last as the longest one.
    for (PLAYER *player : each_record(database.players_by_id))
        if (player && player->free_agent && !player->deleted && !player->retired
            && batted_in_league(*player, FREE_AGENT_SEASON, league->league_id))
            list.add(player, &free_agents);
    return players;
}

void export_main_league_model()
{
    DATABASE *database = app_state.database;
    FOLDER folder;
    // The null test must stay on the left, since the folder call dereferences database.
    if (!database || !open_exchange_folder(*database, &folder)) {
        error_msgbox("DATABASE::export_db - Could not open import_export folder");
        return;
    }
    open_progress_bar_dialog("Please wait...", "Writing players.csv...");
    step_progress_bar_dialog();
    const std::vector<PLAYER *> players = list_main_league_model_players(*database);
    if (!write_model_players(folder, *database, players)) {
        // This exit must close the dialog too; neither park nor statistics files are written after
        // it.
        close_progress_bar_dialog();
        return;
    }
    PTRARRAY teams;
    first_league_teams(first_league(*database), &teams);
    write_team_park_files(folder, *database, teams);
    close_progress_bar_dialog();
    // Passes the address of a local list, which stays alive until this call returns.
    export_stats_files(database, true, &players);
}
