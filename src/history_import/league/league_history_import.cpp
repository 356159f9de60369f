// league_history_import.cpp - the past of a historical league: one archive
// per season from 1871 to the season before the game starts, with its
// sub-leagues, divisions, standings, league totals and World Series, and a
// history row per team and season. A franchise without a team in the new
// league gets an inactive team of its own for the history to point to.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "history_import/historical_importer_base.h"
#include "history_import/league/imported_team_name.h"
#include "history_import/league/team_places.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "setup/presets/real_team_colors.h"

namespace {

// The archives start here, and the loop in import_league_history makes one for each season from
// this one on.
constexpr int32_t FIRST_HISTORY_SEASON = 1871;
constexpr int32_t FIRST_SERIES_SEASON = 1903;
constexpr int32_t FIRST_NL_SUB_LEAGUE_SEASON = 1901;
// Before this season the West is division 1, as there is no Central between it and the East; from
// it on the West is division 2.
constexpr int32_t FIRST_THREE_DIVISION_SEASON = 1994;
constexpr int WORLD_SERIES_BEST_OF = 7;

// Only a capital "Y" counts; an empty or missing field reads as not set.
bool is_set(const ROW_FIELDS &row, int n) { return row.text(n) == "Y"; }

double real_of(const ROW_FIELDS &row, int n) { return std::atof(row.text(n).c_str()); }

// The season's team in the new league by its franchise; a franchise
// without one gets an inactive team that sits in no division.
TEAM *history_team(DATABASE *database, WORLD &world, int32_t league_id, const ROW_FIELDS &row, int sub_league,
                   const std::string &city, const std::string &nickname)
{
    if (TEAM *found = database->find_team_by_historical_franchise_id(row.field(3), league_id, true))
        return found;
    auto created = std::make_unique<TEAM>(city.c_str(), row.field(2), nickname.c_str());
    // The plain pointer is taken before ownership moves to the database, and stays valid because
    // the team object itself does not move.
    TEAM *team = created.get();
    set_historical_team_identity(team, row.text(2), row.text(3), league_id);
    team->sub_league_id = sub_league;
    set_real_team_colors(team);
    team->nation_id = world.get_usa_nation_id();
    if (city == "Toronto" || city == "Montreal")
        team->nation_id = world.get_nation_id_by_name("Canada");
    // Marks the team as inactive: it is there for the history rows to point to and is given no
    // division.
    team->deleted = 1;
    database->add_team(std::move(created));
    return team;
}

// Searches the team's rows from the front and returns the first of that year, or null. The
// standings use it to reach the rows add_team_row has just added.
TEAM_HISTORY *season_row(const TEAM &team, int32_t year)
{
    for (int32_t i = 0; i < team.history.count(); ++i)
        if (TEAM_HISTORY *row = team.history.get(i); row && row->year == year)
            return row;
    return nullptr;
}

// Fills both lines from fixed columns, counted from 0; a missing column reads as 0. The averages
// are worked out last in each line, after the counts are in place.
void read_team_lines(const ROW_FIELDS &row, BATTING_STATS *batting, PITCHING_STATS *pitching)
{
    const int32_t games = row.number(6);
    batting->r = row.number(14);
    batting->ab = row.number(15);
    batting->h = row.number(16);
    batting->d = row.number(17);
    batting->t = row.number(18);
    batting->hr = row.number(19);
    batting->bb = row.number(20);
    batting->k = row.number(21);
    batting->sb = row.number(22);
    batting->cs = row.number(23);
    batting->hp = row.number(24);
    batting->sf = row.number(25);
    batting->g = games;
    batting->calc_averages();
    const int32_t outs = row.number(32);
    pitching->r = row.number(26);
    pitching->er = row.number(27);
    pitching->era = real_of(row, 28);
    pitching->cg = row.number(29);
    pitching->sho = row.number(30);
    pitching->s = row.number(31);
    // Innings are kept as whole innings and leftover outs: 4000 outs give ip 1333 and ipf 1.
    pitching->ip = outs / 3;
    pitching->ipf = outs % 3;
    pitching->ha = row.number(33);
    pitching->hra = row.number(34);
    pitching->bb = row.number(35);
    pitching->k = row.number(36);
    pitching->g = games;
    // Opposing at bats and batters faced are built from outs, hits and walks: 4000 outs, 1400 hits
    // and 500 walks give 5400 at bats and 5900 batters.
    pitching->ab = outs + pitching->ha;
    pitching->bf = outs + pitching->bb + pitching->ha;
    pitching->calc_averages();
}

// One season's archive: its teams' rows, its structure by division
// buckets with standings, and its World Series.
class SEASON_ARCHIVE {
public:
    // The history is borrowed, not owned, and must outlive the archive. All of the season's teams
    // have to be added before add_structure, which sorts them and measures them against their
    // leader.
    SEASON_ARCHIVE(DATABASE *database, int32_t league_id, int32_t season, LEAGUE_HISTORY *history)
        : database(database), world(*database->world), league_id(league_id), season(season), history(history)
    {
    }

    void add_team_row(const HISTORICAL_ROW &row)
    {
        // Every code but "AL" lands in index 1; import_league_history has let only AL and NL rows
        // through.
        const int sub_league = row.text(1) == "AL" ? 0 : 1;
        std::string city, nickname;
        split_imported_team_name(row.text(40), &city, &nickname);
        TEAM *team = history_team(database, world, league_id, row, sub_league, city, nickname);
        const std::string division_code = row.text(4);
        // Bucket 0 takes the East and also the seasons without divisions, whose code is empty; 1
        // is "C" and 2 is "W".
        const int bucket = division_code == "W" ? 2 : division_code == "C" ? 1 : 0;
        buckets[sub_league][bucket].push_back(team);

        auto line = std::make_unique<TEAM_HISTORY>();
        TEAM_HISTORY *entry = line.get();
        entry->team_id = team->team_id;
        entry->year = season;
        entry->league_id = league_id;
        // An NL team's row carries sub-league 0 before 1901 and 1 from then on. Its bucket and the
        // league totals use index 1 in every season.
        entry->sub_league_id = sub_league == 1 && season >= FIRST_NL_SUB_LEAGUE_SEASON ? 1 : 0;
        // A West team of 1980 gets division 1, one of 1995 gets 2. This agrees with add_structure,
        // which numbers only the divisions that have teams.
        entry->division_id = bucket == 2 && season < FIRST_THREE_DIVISION_SEASON ? 1 : bucket;
        entry->name.set(city.c_str());
        entry->nickname.set(nickname.c_str());
        entry->abbr.set(row.field(2));
        entry->pos = static_cast<int16_t>(row.number(5));
        entry->g = static_cast<int16_t>(row.number(6));
        entry->w = static_cast<int16_t>(row.number(8));
        entry->l = static_cast<int16_t>(row.number(9));
        // A season row without games has no percentage to give: 0.
        entry->pct = entry->g > 0 ? static_cast<double>(entry->w) / entry->g : 0.0;
        entry->finances.attendance = row.number(42);
        read_team_lines(row, &entry->batting, &entry->pitching);
        // The league totals are sums of the team lines, so the lines must have been read by now.
        history->batting_stats[sub_league].add_stats(entry->batting);
        history->pitching_stats[sub_league].add_stats(entry->pitching);
        entry->won_playoffs = is_set(row, 13) ? 1 : 0;
        if (entry->won_playoffs)
            history->winner = team->team_id;
        entry->made_playoffs = is_set(row, 10) || is_set(row, 11) ? 1 : 0;
        // Ownership passes to the team last, after the row is filled; season_row finds it there
        // later.
        team->history.add(std::move(line));
    }

    // Builds both sub-leagues, even for a season in which one or both have no teams; such a
    // sub-league gets no divisions.
    void add_structure()
    {
        for (int s = 0; s < 2; ++s) {
            auto sub = std::make_unique<SUB_LEAGUE>();
            sub->sub_league_id = s;
            sub->name.set(s == 0 ? "AL" : "NL");
            sub->abbr.set(s == 0 ? "AL" : "NL");
            // Teams in the Central or West bucket mean that the sub-league was split, which the
            // naming of its divisions takes into account.
            const bool several = !buckets[s][1].empty() || !buckets[s][2].empty();
            int32_t division_id = 0;
            for (int b = 0; b < 3; ++b) {
                std::vector<TEAM *> &teams = buckets[s][b];
                if (teams.empty())
                    continue;
                auto division = std::make_unique<DIVISION>();
                // The number rises only for buckets with teams: East and West alone become 0 and
                // 1, all three become 0, 1 and 2.
                division->division_id = division_id++;
                division->name.set(historical_division_name(b, several));
                for (TEAM *team : teams) {
                    // The sort value is a working field of the shared team object, set again from
                    // this season's wins before each sort.
                    if (const TEAM_HISTORY *row = season_row(*team, season))
                        team->sort_value = row->w;
                    division->add_team_id(team->team_id);
                }
                // The sort puts the team with the most wins in front. Being stable, it leaves
                // teams with equal wins in the order of their rows, so the first of them is the
                // leader.
                std::stable_sort(teams.begin(), teams.end(),
                                 [](const TEAM *a, const TEAM *b) { return a->sort_value > b->sort_value; });
                const TEAM_HISTORY *leader = season_row(*teams.front(), season);
                // Games behind come from wins and games played: a leader with 100 wins in 162
                // games and a rival with 95 in 161 give 5 - 0.5 = 4.5. The loop starts at 1, as
                // the leader's own value is left alone.
                for (size_t i = 1; i < teams.size() && leader; ++i)
                    if (TEAM_HISTORY *row = season_row(*teams[i], season))
                        row->gb = (leader->w - row->w) + (row->g - leader->g) / 2.0;
                sub->divisions.add(std::move(division));
            }
            history->sub_leagues.add(std::move(sub));
        }
    }

    void add_world_series(const HISTORICAL_ROWS &series_rows)
    {
        history->round = 1;
        history->max_round = 1;
        std::fill(std::begin(history->best_of), std::end(history->best_of),
                  static_cast<int16_t>(WORLD_SERIES_BEST_OF));
        history->round_names[0].set("World Series");
        history->round_names[1].set("World Series");
        for (const HISTORICAL_ROW &row : series_rows) {
            // The list holds the series of all seasons and of every round, so each archive picks
            // out its own year's "WS" rows. A season without one gets no fixture.
            if (row.number(0) != season || row.text(1) != "WS")
                continue;
            auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
            const TEAM *winner = database->find_team_by_abbr_in_year(season, row.field(2), league_id);
            const TEAM *loser = database->find_team_by_abbr_in_year(season, row.field(4), league_id);
            // A team that is not found is stored as 0, and the fixture is kept with its result.
            fixture->team_id0 = winner ? winner->team_id : 0;
            fixture->team_id1 = loser ? loser->team_id : 0;
            // The series' winner is the row's winning team.
            fixture->winner = fixture->team_id0;
            fixture->finished = 1;
            fixture->best_of = WORLD_SERIES_BEST_OF;
            fixture->round = 0;
            fixture->result0 = static_cast<uint8_t>(row.number(6));
            fixture->result1 = static_cast<uint8_t>(row.number(7));
            history->fixtures.add(std::move(fixture));
        }
    }

private:
    DATABASE *database;
    WORLD &world;
    int32_t league_id;
    int32_t season;
    LEAGUE_HISTORY *history;
    std::vector<TEAM *> buckets[2][3];
};

}   // namespace

// Reads and checks both tables before it adds anything, so a failed read or a malformed row leaves
// the league without a half-made history.
void HISTORICAL_IMPORTER_BASE::import_league_history()
{
    if (!database || !database->world)
        return;
    // With an import year of 1990 the history ends with 1989, or with 1990 when that season's
    // statistics are kept.
    const int32_t last_season = import_year() - (database->historical_keep_season_stats ? 0 : 1);
    HISTORICAL_ROWS team_rows;
    bool malformed = false;
    const bool teams_read = scan_rows(KIND_TEAMS, [&](const ROW_FIELDS &row, ROW_KEEPER &keeper) {
        // The visitor returns nothing and cannot stop the scan, so after a malformed row the flag
        // makes it pass over the rest. Rows of later seasons are skipped before their columns are
        // checked.
        if (malformed || row.number(0) > last_season)
            return;
        if (!row.has_field(1)) {
            malformed = true;
            return;
        }
        const std::string code = row.text(1);
        if (code == "AL" || code == "NL")
            team_rows.push_back(keeper.keep());
    });
    if (!teams_read || malformed || team_rows.empty())
        return;
    HISTORICAL_ROWS series_rows;
    const bool series_read = scan_rows(KIND_SERIES_POST, [&](const ROW_FIELDS &row, ROW_KEEPER &keeper) {
        if (malformed)
            return;
        if (!row.has_field(0)) {
            malformed = true;
            return;
        }
        const int32_t year = row.number(0);
        // Series before 1903 are left out, as are those after the last season wanted.
        if (year <= last_season && year >= FIRST_SERIES_SEASON)
            series_rows.push_back(keeper.keep());
    });
    if (!series_read || malformed)
        return;
    LEAGUE *league = database->world->get_league(league_id);
    if (!league)
        return;

    for (int32_t season = FIRST_HISTORY_SEASON; season <= last_season; ++season) {
        auto made = std::make_unique<LEAGUE_HISTORY>();
        LEAGUE_HISTORY *history = made.get();
        history->league_id = league_id;
        history->year = season;
        // The league owns the archive before it is filled; the plain pointer taken above stays
        // valid, as only ownership moves.
        league->histories.add(std::move(made));
        SEASON_ARCHIVE archive(database, league_id, season, history);
        for (const HISTORICAL_ROW &row : team_rows)
            if (row.number(0) == season)
                archive.add_team_row(row);
        // Must follow the loop over the rows: the standings need every team of the season in its
        // bucket.
        archive.add_structure();
        archive.add_world_series(series_rows);
    }
}
