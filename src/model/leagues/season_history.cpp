// season_history.cpp - closing a season into its archive and entering the
// season's award winners there.
#include "model/leagues/league.h"

#include <memory>

#include "app/app_state.h"
#include "model/people/award_kinds.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

// Award kinds the archive keeps.

void copy_playoffs(const LEAGUE &league, LEAGUE_HISTORY *history)
{
    // The archive gets its own copy of each fixture, so later changes to the league's list don't
    // reach it. Empty slots are skipped, which means an archived fixture's index can be lower than
    // its index in the league.
    for (int32_t i = 0; i < league.playoff_fixtures.count(); ++i) {
        const PLAYOFF_FIXTURE *fixture = league.playoff_fixtures.get(i);
        if (fixture)
            history->fixtures.add(std::make_unique<PLAYOFF_FIXTURE>(*fixture));
    }
    history->play_off_mode = static_cast<int16_t>(league.play_off_mode);
    history->round = static_cast<int16_t>(league.round);
    history->max_round = static_cast<int16_t>(league.max_round);
    history->num_wild_cards = static_cast<int16_t>(league.num_wild_cards);
    history->split_season = league.split_season;
    history->allstar_winner_homefield = league.allstar_winner_homefield;
    history->allstar_winner = league.allstar_winner;
    history->winner = league.winner;
    for (int r = 0; r < LEAGUE_HISTORY_ROUNDS; ++r) {
        history->best_of[r] = static_cast<int16_t>(league.best_of[r]);
        history->round_names[r] = league.round_names[r];
    }
}

// Enters one award under its sub-league. Single-winner kinds overwrite, so if two players hold the
// same award, the one met later in the caller's walk stays. All-Stars are appended instead, with
// all_star_counts carrying the next free slot from call to call.
void record_award(LEAGUE_HISTORY *history, const PLAYER_AWARD &award, int32_t player_id, int *all_star_counts)
{
    const int sub_league = award.sub_league_id;
    if (sub_league >= LEAGUE_HISTORY_SUB_LEAGUES)
        return;   // the arrays hold two sub-leagues
    switch (award.award_id) {
    case AWARD_PITCHER_OF_THE_YEAR:
        history->best_pitcher_id[sub_league] = player_id;
        break;
    case AWARD_HITTER_OF_THE_YEAR:
        history->best_hitter_id[sub_league] = player_id;
        break;
    case AWARD_ROOKIE_OF_THE_YEAR:
        history->best_rookie_id[sub_league] = player_id;
        break;
    case AWARD_CUSTOM:
        history->custom_award_winner_id[sub_league] = player_id;
        break;
    // One winner per fielding position, so the position is the second index, and a position past
    // the array is left out.
    case AWARD_DEFENSE:
        if (award.position < LEAGUE_HISTORY_FIELDING_POSITIONS)
            history->best_fielder_id[sub_league][award.position] = player_id;
        break;
    case AWARD_ALL_STAR:
        // The count is both the slot to fill and the number filled: the first All-Star of a
        // sub-league goes to slot 0 and leaves the count at 1. Once the row is full, further ones
        // are dropped.
        if (all_star_counts[sub_league] < LEAGUE_HISTORY_ALL_STARS)
            history->all_star[sub_league][all_star_counts[sub_league]++] = player_id;
        break;
    default:
        break;
    }
}

} // namespace

// Adds to what the sub-league already holds, so calling it twice for one team counts that team
// twice. An index outside the arrays changes nothing and gives false.
bool LEAGUE_HISTORY::add_team_totals(int32_t sub_league, const BATTING_STATS &batting,
                                     const PITCHING_STATS &pitching, const FIELDING_STATS &fielding)
{
    if (sub_league < 0 || sub_league >= LEAGUE_HISTORY_SUB_LEAGUES)
        return false;
    batting_stats[sub_league].add_stats(batting);
    pitching_stats[sub_league].add_stats(pitching);
    fielding_stats[sub_league].add_stats(fielding);
    return true;
}

LEAGUE_HISTORY *LEAGUE::add_season_history()
{
    auto history = std::make_unique<LEAGUE_HISTORY>(*this);
    history->year = season_year;
    copy_playoffs(*this, history.get());
    PTRARRAY teams;
    get_teams(&teams, true);
    // The sub-league totals are built up team by team. The result of add_team_totals is ignored,
    // so a team outside the archived sub-leagues is simply missing from them.
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        history->add_team_totals(team->sub_league_id, team->season_stats.batting, team->season_stats.pitching,
                                 team->season_stats.fielding);
    }
    // Fielding by position comes from the league's own totals, not from the teams walked above.
    for (int p = 0; p < LEAGUE_HISTORY_FIELDING_POSITIONS; ++p)
        history->position_fielding_stats[p].add_stats(league_fielding_stats[p]);
    // The pointer is taken before the move empties the unique_ptr. The list owns the entry
    // afterwards, and the caller only borrows it.
    LEAGUE_HISTORY *added = history.get();
    return histories.add(std::move(history)) ? added : nullptr;
}

// Needs the season's entry to exist already, so add_season_history comes first, while season_year
// is still the season being closed. Without an entry the result is null; without a database the
// entry comes back with no awards entered.
LEAGUE_HISTORY *LEAGUE::record_season_awards_in_history()
{
    LEAGUE_HISTORY *history = find_league_history(season_year);
    const DATABASE *database = app_state.database;
    if (!history || !database)
        return history;
    // Starts at zero on each call, so a repeated call writes the All-Stars again from slot 0
    // instead of appending them a second time.
    int all_star_counts[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    for (int32_t p = 0; p < database->players_by_id.count(); ++p) {
        const PLAYER *player = database->players_by_id.get(p);
        if (!player)
            continue;
        for (int32_t i = 0; i < player->awards.count(); ++i) {
            const PLAYER_AWARD *award = player->awards.get(i);
            // A player's awards span leagues and years; only those of this league and this season
            // belong in the entry.
            if (award && award->league_id == league_id && award->year == season_year)
                record_award(history, *award, player->player_id, all_star_counts);
        }
    }
    return history;
}

// The list is emptied first, so an unknown sub-league leaves it empty rather than holding a
// previous answer.
void LEAGUE_HISTORY::get_sub_league_teams(int32_t sub_league_index, PTRARRAY *list) const
{
    list->clear();
    if (const SUB_LEAGUE *sub_league = get_sub_league(sub_league_index))
        list_sub_league_teams(*sub_league, app_state.database, list);
}

void LEAGUE_HISTORY::get_division_teams(int32_t sub_league_index, PTRARRAY *list, int32_t division_index) const
{
    list->clear();
    const SUB_LEAGUE *sub_league = get_sub_league(sub_league_index);
    // A missing sub-league counts as a missing division, and the list then stays empty.
    if (const DIVISION *division = sub_league ? sub_league->get_division(division_index) : nullptr)
        list_division_teams(*division, app_state.database, list);
}
