// player_ids.cpp - a player's ids after the database was renumbered.
#include "model/people/player.h"

#include "model/links/id_change_table.h"
#include "model/people/person_ids.h"

namespace {

// Replaces the old ids a player carries with their new ones, using one change table for the whole
// pass. apply_changed_ids handles the ids held directly and in both contracts, then walks the stat
// lines and the other record lists through two small templates that skip null entries. Each id is
// looked up under its own kind, because the same number can name a team, a league or a person. The
// pass belongs to one renumbering: running it again with the same table would look up new ids as
// if they were old.
void remap_contract_ids(PLAYER_CONTRACT *contract, const ID_CHANGE_TABLE *table)
{
    change_id(&contract->contract_team_id, ID_KIND::TEAM, table);
    change_id(&contract->contract_league_id, ID_KIND::LEAGUE, table);
    change_id(&contract->player_id, ID_KIND::PLAYER, table);
}

// Every line kind keys its season by team and league.
template <typename LINE> void remap_line_ids(OWNED_PTRARRAY<LINE> &lines, const ID_CHANGE_TABLE *table)
{
    // Only the ids inside a line change; the lines keep their place and owner.
    for (int32_t i = 0; i < lines.count(); ++i) {
        LINE *line = lines.get(i);
        if (!line)
            continue;
        change_id(&line->team_id, ID_KIND::TEAM, table);
        change_id(&line->league_id, ID_KIND::LEAGUE, table);
    }
}

// For records whose ids differ from the plain team and league pair: the caller's visit names the
// fields, and this loop deals with the null slots.
template <typename RECORD, typename VISIT> void for_each_record(OWNED_PTRARRAY<RECORD> &records, VISIT visit)
{
    for (int32_t i = 0; i < records.count(); ++i)
        if (RECORD *record = records.get(i))
            visit(record);
}

} // namespace

void PLAYER::apply_changed_ids(const ID_CHANGE_TABLE *table)
{
    // The offer table is renumbered too, so the old best offer names nothing.
    best_contract_offer_id = 0;
    remap_person_ids(this, table);
    change_id(&draft_league_id, ID_KIND::LEAGUE, table);
    change_id(&draft_team_id, ID_KIND::TEAM, table);
    remap_contract_ids(&contract, table);
    remap_contract_ids(&contract_extension, table);

    // The loops take addresses, so the player's own arrays are changed and not copies.
    for (auto *lines : {&batting_lines, &batting_lines_2, &batting_lines_3, &game_batting_lines})
        remap_line_ids(*lines, table);
    for (auto *lines : {&pitching_lines, &pitching_lines_2, &pitching_lines_3, &game_pitching_lines})
        remap_line_ids(*lines, table);
    for (auto *lines : {&fielding_lines, &fielding_lines_2, &fielding_lines_3})
        remap_line_ids(*lines, table);
    // These lines also name an opponent, so remap_line_ids would not cover them.
    for_each_record(at_bat_lines, [table](SHORT_BATTING_STATS *line) {
        change_id(&line->opponent_player_id, ID_KIND::PLAYER, table);
        change_id(&line->team_id, ID_KIND::TEAM, table);
    });
    for_each_record(batter_vs_pitcher_lines, [table](INDIVIDUAL_BATTING_STATS *line) {
        change_id(&line->opponent_id, ID_KIND::PLAYER, table);
    });
    // Comes after the opponent ids were rewritten; ids remembered from before the renumbering
    // would no longer match the lines.
    forget_vs_pitcher_ids();
    for_each_record(awards, [table](PLAYER_AWARD *award) {
        change_id(&award->league_id, ID_KIND::LEAGUE, table);
        change_id(&award->team_id, ID_KIND::TEAM, table);
    });
    for_each_record(streaks, [table](PLAYER_STREAK *streak) {
        change_id(&streak->league_id, ID_KIND::LEAGUE, table);
    });
    for_each_record(league_leaders, [table](PLAYER_LEAGUE_LEADER *leader) {
        change_id(&leader->league_id, ID_KIND::LEAGUE, table);
    });
    for_each_record(scouting_reports, [table](SCOUTING_REPORT *report) {
        change_id(&report->player_id, ID_KIND::PLAYER, table);
        // The scout is looked up among the coaches, not the players.
        change_id(&report->scout_id, ID_KIND::COACH, table);
        change_id(&report->team_id, ID_KIND::TEAM, table);
        change_id(&report->grade_league_id, ID_KIND::LEAGUE, table);
    });
}
