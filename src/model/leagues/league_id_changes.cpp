// league_id_changes.cpp - a league's records brought in line with the ids a
// purge or a template load gave its leagues, nations, teams and players.
#include "model/leagues/league.h"

#include <cassert>

#include "model/links/id_change_table.h"

namespace {

// Replaces the id in place with what the table gives for that kind. The kind matters because the
// same number can belong to a team and to a player.
void change(int32_t *id, ID_KIND kind, const ID_CHANGE_TABLE *table)
{
    *id = get_changed_id(*id, static_cast<int>(kind), table);
}

// Used for the league's current structure and for the copies in its archives. The list is const,
// but its records are reached through pointers and their team ids are changed in place.
void change_structure(const OWNED_PTRARRAY<SUB_LEAGUE> &sub_leagues, const ID_CHANGE_TABLE *table)
{
    for (int32_t s = 0; s < sub_leagues.count(); ++s) {
        const SUB_LEAGUE *sub_league = sub_leagues.get(s);
        for (int32_t d = 0; sub_league && d < sub_league->division_count(); ++d) {
            DIVISION *division = sub_league->get_division(d);
            for (int32_t t = 0; t < division->team_ids.count(); ++t)
                if (int32_t *team_id = division->team_ids.get(t))
                    change(team_id, ID_KIND::TEAM, table);
        }
    }
}

// An archive owns its fixtures and its copy of the structure, so changing the league's current
// records does not reach them. Without this step past seasons would still name teams and players
// by their old numbers.
void change_history(LEAGUE_HISTORY *history, const ID_CHANGE_TABLE *table)
{
    change(&history->league_id, ID_KIND::LEAGUE, table);
    for (int s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
        for (int32_t *player_id : {&history->best_hitter_id[s], &history->best_pitcher_id[s],
                                   &history->best_rookie_id[s], &history->custom_award_winner_id[s]})
            change(player_id, ID_KIND::PLAYER, table);
        for (int32_t &player_id : history->best_fielder_id[s])
            change(&player_id, ID_KIND::PLAYER, table);
        for (int32_t &player_id : history->all_star[s])
            change(&player_id, ID_KIND::PLAYER, table);
    }
    change(&history->winner, ID_KIND::TEAM, table);
    for (int32_t i = 0; i < history->fixtures.count(); ++i) {
        PLAYOFF_FIXTURE *fixture = history->fixtures.get(i);
        if (!fixture)
            continue;
        change(&fixture->team_id0, ID_KIND::TEAM, table);
        change(&fixture->team_id1, ID_KIND::TEAM, table);
        change(&fixture->winner, ID_KIND::TEAM, table);
    }
    change_structure(history->sub_leagues, table);
}

} // namespace

// Run it once per table. Changed ids would be taken for old ones in a second pass: with 5 becoming
// 8 and 8 becoming 3, a second run would turn the former 5 into 3.
void LEAGUE::apply_id_changes(const ID_CHANGE_TABLE *table)
{
    // Checked in builds with assertions on; elsewhere the caller alone must see that a table is
    // given.
    assert(table);
    change(&parent_league_id, ID_KIND::LEAGUE, table);
    // This field is 16 bits wide, so change(), which needs a pointer to 32 bits, cannot take it.
    // The new id has to fit in 16 bits too.
    fed_league_id = static_cast<int16_t>(get_changed_id(fed_league_id, static_cast<int>(ID_KIND::LEAGUE), table));
    change(&nation_id, ID_KIND::NATION, table);
    change(&allstar_team_id0, ID_KIND::TEAM, table);
    change(&allstar_team_id1, ID_KIND::TEAM, table);
    change_structure(sub_leagues, table);
    for (int32_t i = 0; i < histories.count(); ++i)
        if (LEAGUE_HISTORY *history = histories.get(i))
            change_history(history, table);
    // An accomplishment names a player and a team, which are looked up under their own kinds.
    for (int32_t i = 0; i < accomplishments.count(); ++i)
        if (LEAGUE_ACCOMPLISHMENT *accomplishment = accomplishments.get(i)) {
            change(&accomplishment->player_id, ID_KIND::PLAYER, table);
            change(&accomplishment->team_id, ID_KIND::TEAM, table);
        }
    // The record books renumber their own entries; a new member that holds ids needs its own line
    // in this method.
    for (RECORD_BOOK &book : record_books)
        book.renumber_ids(table);
    career_record_book.apply_id_changes(table);
}
