// recorded_seasons_league.h - a 30-team major league with 20 recorded
// seasons: two sub leagues of fifteen teams, each team's season on record,
// and forty players a team a season whose careers run eight seasons, so
// about 4,200 players have lines (batting and fielding for everyone,
// pitching for every third), the kind of history the all-time lists walk.
#pragma once

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_structure.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace recorded_seasons {

// Makes up a league's past by plain arithmetic on a player's running number, a team's index and
// the year, with no random numbers, so each run walks the same history. The league and its
// divisions come first, then the teams with their season rows, then the players, each handed to
// the database before the season lines are added to him. The sizes here set the volume of it all:
// 28 starting years of 30 teams and 5 new players give 4,200 players. The database passed in has
// to outlive its use through app_state, as nothing here takes the pointer back.
constexpr int TEAMS = 30;
constexpr int SEASONS = 20;
constexpr int PLAYERS_PER_TEAM = 40;
constexpr int CAREER_SEASONS = 8;
constexpr int GAMES = 162;
constexpr int32_t THIS_SEASON = 2046;
// 2026, so the recorded seasons are 2026 to 2045 and 2046 is the one in progress.
constexpr int32_t FIRST_SEASON = THIS_SEASON - SEASONS;

// A season line of the player's team in the league's overall split.
template <typename LINE> std::unique_ptr<LINE> season_line(const PLAYER &player, int16_t year)
{
    auto line = std::make_unique<LINE>();
    line->year = year;
    // Taken from the player, so his team has to be set before any line is made.
    line->team_id = player.team_id;
    line->league_id = 1;
    line->level_id = 1;
    line->split_id = 1;
    return line;
}

inline void add_lines(PLAYER &player, int seed, int16_t year)
{
    auto batting = season_line<BASIC_BATTING_STATS>(player, year);
    // From 40 to 159 games, and the other counts follow from it. Seed 0 in 2026 gives 40 + 106 =
    // 146 games, 584 plate appearances, 525 at-bats and 131 + 26 = 157 hits.
    batting->g = static_cast<int16_t>(40 + (seed + year) % 120);
    batting->pa = static_cast<int16_t>(batting->g * 4);
    batting->ab = static_cast<int16_t>(batting->pa * 9 / 10);
    batting->h = static_cast<int16_t>(batting->ab / 4 + (seed * 7 + year) % 40);
    // At most 182 hits are possible, 143 + 39, so a fifth of them fits the 8-bit field with room
    // to spare; larger factors above would need this looked at again.
    batting->d = static_cast<uint8_t>(batting->h / 5);
    batting->hr = static_cast<uint8_t>((seed + 3 * year) % 45);
    batting->bb = static_cast<int16_t>(batting->pa / 10);
    batting->k = static_cast<int16_t>(batting->pa / 5);
    batting->r = static_cast<int16_t>(batting->h / 2);
    batting->rbi = static_cast<int16_t>(batting->h / 2 + batting->hr);
    batting->sb = static_cast<int16_t>(seed % 30);
    player.batting_lines.add(std::move(batting));
    auto fielding = season_line<BASIC_FIELDING_STATS>(player, year);
    // Replaces the 1 that season_line() put there: fielding lines are kept under split 0 here,
    // batting and pitching lines under 1.
    fielding->split_id = 0;
    fielding->position = player.position;
    // The same remainder as in the batting line, on a base of 30 instead of 40, so he fields in
    // exactly ten games fewer than he bats in.
    fielding->g = static_cast<int16_t>(30 + (seed + year) % 120);
    fielding->gs = fielding->g;
    fielding->ip = static_cast<int16_t>(fielding->g * 8);
    fielding->po = static_cast<int16_t>(fielding->g * 2);
    fielding->a = static_cast<int16_t>(fielding->g);
    fielding->e = static_cast<int16_t>((seed + year) % 15);
    // Adds up the three counts above, so it has to come after them; plays and plays_base build on
    // it in turn.
    fielding->tc = static_cast<int16_t>(fielding->po + fielding->a + fielding->e);
    fielding->plays = static_cast<int16_t>(fielding->tc);
    fielding->plays_base = static_cast<int16_t>(fielding->tc + 10);
    player.fielding_lines.add(std::move(fielding));
    // Position 1 is the pitcher; everyone else is done with two lines a season.
    if (player.position != 1)
        return;
    auto pitching = season_line<BASIC_PITCHING_STATS>(player, year);
    pitching->g = static_cast<uint8_t>(20 + seed % 30);
    pitching->gs = static_cast<uint8_t>(seed % 2 == 0 ? 30 : 0);
    pitching->ip = static_cast<int16_t>(60 + (seed + year) % 160);
    pitching->ipf = static_cast<uint8_t>(seed % 3);
    pitching->ab = static_cast<int16_t>(pitching->ip * 3);
    pitching->ha = static_cast<int16_t>(pitching->ip - 10 + seed % 30);
    pitching->er = static_cast<int16_t>(pitching->ip / 3);
    pitching->k = static_cast<int16_t>(pitching->ip * 7 / 9);
    pitching->bb = static_cast<int16_t>(pitching->ip / 3);
    pitching->w = static_cast<uint8_t>(seed % 18);
    pitching->l = static_cast<uint8_t>(seed % 11);
    pitching->s = static_cast<uint8_t>(seed % 5 == 0 ? seed % 40 : 0);
    player.pitching_lines.add(std::move(pitching));
}

// Fills the database (with its world) and makes it the program's.
inline void fill(DATABASE &database)
{
    database.world = std::make_unique<WORLD>(&database);
    database.world->current_date.set_date(CALENDAR_MONTH(10), CALENDAR_YEAR(THIS_SEASON), CALENDAR_DAY(10));
    auto created = std::make_unique<LEAGUE>();
    LEAGUE &league = *created;
    league.league_id = 1;
    league.name.set("Recorded League");
    league.abbr.set("RL");
    league.season_year = THIS_SEASON;
    league.league_level = LEAGUE_LEVEL_MAJOR;
    league.rules_schedule_games_per_team = GAMES;
    league.world = database.world.get();
    for (int s = 0; s < 2; ++s) {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->sub_league_id = s;
        sub_league->name.set(s == 0 ? "East League" : "West League");
        sub_league->abbr.set(s == 0 ? "EL" : "WL");
        auto division = std::make_unique<DIVISION>();
        // Gives the first sub league team ids 1 to 15 and the second 16 to 30. The teams do not
        // exist yet, so this relies on the database numbering them from 1 in the order they are
        // added below.
        for (int t = 0; t < TEAMS / 2; ++t)
            division->add_team_id(1 + s * TEAMS / 2 + t);
        sub_league->divisions.add(std::move(division));
        league.sub_leagues.add(std::move(sub_league));
    }
    // Stops before the current season, unlike the teams' own rows further down, which include it.
    for (int32_t year = FIRST_SEASON; year < THIS_SEASON; ++year) {
        auto record = std::make_unique<LEAGUE_HISTORY>();
        record->year = year;
        league.histories.add(std::move(record));
    }
    database.world->leagues.add(std::move(created));
    for (int t = 0; t < TEAMS; ++t) {
        auto team = std::make_unique<TEAM>("Team", "TM", "Club");
        team->league_id = 1;
        // Has to split the teams at the same place as the division lists above: index 14 is team
        // 15, the last of sub league 0.
        team->sub_league_id = t < TEAMS / 2 ? 0 : 1;
        TEAM *added = team.get();
        database.add_team(std::move(team));
        for (int32_t year = FIRST_SEASON; year <= THIS_SEASON; ++year) {
            auto row = std::make_unique<TEAM_HISTORY>(added->team_id);
            row->year = year;
            row->league_id = 1;
            row->sub_league_id = added->sub_league_id;
            // From 60 to 99 wins, with the losses filling up the 162 games: team index 0 in 2026
            // has 60 + 26 = 86 wins and 76 losses.
            row->w = static_cast<int16_t>(60 + (t * 7 + year) % 40);
            row->l = static_cast<int16_t>(GAMES - row->w);
            row->finances.attendance = 1500000 + (t * 37 + year) % 1500000;
            row->batting.avg = 0.240 + ((t + year) % 30) / 1000.0;
            row->batting.hr = 120 + (t + year) % 80;
            row->batting.k = 1100 + (t * 3 + year) % 300;
            row->pitching.era = 3.5 + ((t + year) % 20) / 10.0;
            row->pitching.k = 1000 + (t * 5 + year) % 400;
            added->history.add(std::move(row));
        }
    }
    // Each team's forty players of a season: a fifth of them start their
    // careers that season, so careers overlap and last eight seasons.
    int seed = 0;
    // Begins seven years before the first recorded season, in 2019, so that 2026 already has its
    // full forty players a team: five from each of eight starting years.
    for (int32_t start = FIRST_SEASON - CAREER_SEASONS + 1; start <= THIS_SEASON; ++start)
        for (int t = 0; t < TEAMS; ++t)
            for (int p = 0; p < PLAYERS_PER_TEAM / CAREER_SEASONS; ++p, ++seed) {
                auto player = std::make_unique<PLAYER>();
                player->set_first_name(&database, "Al");
                player->set_last_name(&database, seed % 2 == 0 ? "Baker" : "Cole");
                // Every third seed is a pitcher; the others get a position from 2 to 9.
                player->position = static_cast<uint8_t>(seed % 3 == 0 ? 1 : 2 + seed % 8);
                player->team_id = 1 + t;
                player->league_id = 1;
                // His last season is start + 7: a 2038 starter ended in 2045 and is retired, a
                // 2039 starter is still playing in 2046.
                player->retired = start + CAREER_SEASONS - 1 < THIS_SEASON ? 1 : 0;
                // The pointer is taken before the move empties the unique_ptr, as his lines are
                // added afterwards.
                PLAYER *added = player.get();
                database.add_player(std::move(player));
                // Cuts a career to the years on record: a 2019 starter gets only his 2026 lines, a
                // 2040 starter seven seasons up to 2046, and those from 2026 to 2039 all eight.
                for (int32_t year = std::max(start, FIRST_SEASON); year < start + CAREER_SEASONS && year <= THIS_SEASON;
                     ++year)
                    add_lines(*added, seed, static_cast<int16_t>(year));
            }
    app_state.database = &database;
}

}   // namespace recorded_seasons
