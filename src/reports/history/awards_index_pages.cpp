// awards_index_pages.cpp - the awards index and the Hall of Fame page.
#include "reports/history/awards_index_pages.h"

#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/involvement_cache.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_register_lines.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/number_text.h"

namespace {

// Writes two league pages: an index of links to the award pages, and the Hall of Fame with one
// table for batters and one for pitchers. Both start by clearing the shared text buffer and
// looking up the league. The index takes its links from each sub league in turn and ends with the
// Hall of Fame link. Each Hall of Fame table first gathers its players, calculating their career
// totals on the way, then sorts them and writes its lines from those totals.
constexpr uint8_t HALL_OF_FAME_SPLIT = 1;

LEAGUE *awards_league(DATA_FILE *file, int32_t league_id)
{
    // Without a file the shared buffer is left as it is; with one it is cleared even when the
    // league turns out to be unknown.
    if (!file)
        return nullptr;
    report_piece_buffer().clear();
    return app_state.database ? app_state.database->get_league(league_id) : nullptr;
}

void write_index_line(TEMPLATES_ENGINE &line, const std::string &link, const std::string &text, DATA_FILE *file)
{
    line.clear_token_values();
    line.set_token("LINK", link.c_str());
    line.set_text_token("TEXT", text.c_str());
    line.write_template(file);
}

// The inductees of one table, in name order, their careers in the league
// summed.
void collect_inductees(LEAGUE &league, bool pitchers, PTRARRAY *inductees)
{
    // The position test splits the inductees so that each appears in just one table. Totals are
    // calculated only for players who pass, and stay on the player until write_inductees reads
    // them.
    const auto consider = [&](PLAYER *player, bool from_cache) {
        if (!player || !player->hall_of_fame || (player->position == POSITION_PITCHER) != pitchers)
            return;
        // Players from the league's own cache skip this test; on the full list it keeps out
        // inductees who have no statistics in this league.
        if (!from_cache && !player->has_stats_in_league(league.league_id))
            return;
        if (pitchers)
            player->calc_career_pitching_stats(league.league_id, HALL_OF_FAME_SPLIT, 0, 0);
        else
            player->calc_career_batting_stats(league.league_id, HALL_OF_FAME_SPLIT, 0, 0, 0);
        inductees->add(player);
    };
    PLAYER_INVOLVEMENT_CACHE *cache = league.player_involvement_cache.get();
    // Only a sorted cache is used; failing that, the whole player list of the database is gone
    // through.
    if (cache && cache->is_sorted) {
        // The read position is kept in the cache itself, so both fields go back to -1 before the
        // walk; otherwise it could go on from where an earlier reader stopped.
        cache->read_index = -1;
        cache->last_player_id = -1;
        const int32_t count = stats_list_count_players(cache);
        for (int32_t i = 0; i < count; ++i)
            consider(stats_list_next_player(cache), true);
    } else {
        const OWNED_PTRARRAY<PLAYER> &players = app_state.database->players_by_id;
        for (int32_t slot = 0; slot < players.count(); ++slot)
            consider(players.get(slot), false);
    }
    // The two sources need not agree on order, so the sort is what makes the table read the same
    // either way.
    inductees->sort(compare_persons_in_name_order, 0);
}

std::string career_years_text(const PLAYER &player)
{
    // A career from 1998 to 2012 reads "1998-2012"; a single season repeats its year, as in
    // "2004-2004".
    return std::to_string(player.stats_first_year) + "-" + std::to_string(player.stats_last_year);
}

// Header, the lines (the shading runs on from the table before), footer.
void write_inductees(LEAGUE &league, bool pitchers, bool *shaded, DATA_FILE *file)
{
    const std::string base = pitchers ? "history_league_hall_of_fame_pitchers" : "history_league_hall_of_fame_batters";
    write_register_piece(league_page_template((base + "_header.tpl").c_str()), file);
    PTRARRAY inductees;
    collect_inductees(league, pitchers, &inductees);
    TEMPLATES_ENGINE &line = league_page_template((base + "_line.tpl").c_str());
    for (int32_t i = 0; i < inductees.count(); ++i) {
        const PLAYER &player = *inductees.get_as<PLAYER>(i);
        line.clear_token_values();
        line.set_token("Player_ID", std::to_string(player.player_id).c_str());
        line.set_text_token("Player_Name", player.get_full_name(false).c_str());
        line.set_token("From-To", career_years_text(player).c_str());
        if (pitchers) {
            set_register_pitching_core_tokens(line, player.pitching_totals);
            line.set_token("VORP", decimals_text(1, player.pitching_totals.vorp).c_str());
        } else {
            set_register_batting_count_tokens(line, player.batting_totals);
            line.set_token("VORP", decimals_text(1, player.batting_totals.vorp).c_str());
        }
        // With the flag starting true, three batters come out shaded, plain, shaded and leave it
        // false, so the first pitcher is plain.
        if (*shaded)
            line.set_token("CLASS", "g");
        *shaded = !*shaded;
        line.write_template(file);
    }
    write_register_piece(league_page_template((base + "_footer.tpl").c_str()), file);
}

}   // namespace

bool write_history_league_awards_index(DATA_FILE *file, int32_t league_id)
{
    const LEAGUE *league = awards_league(file, league_id);
    if (!league)
        return false;
    TEMPLATES_ENGINE &line = league_page_template("history_league_awards_index_line.tpl");
    const std::string league_number = std::to_string(league_id);
    for (int32_t index = 0; index < league->sub_league_count(); ++index) {
        const SUB_LEAGUE *sub_league = league->get_sub_league(index);
        if (!sub_league)
            continue;
        // The award pages are named by the sub league's index, as the
        // dispatcher writes them.
        const std::string pages = league_number + "_" + std::to_string(index) + ".html";
        const std::string name = sub_league->name.c_str();
        // For league 100 and index 1 this link is sl_award_winners_100_1.html. The link names have
        // to match the names of the written pages, or the index leads nowhere.
        write_index_line(line, "sl_award_winners_" + pages, name + " Award Winners", file);
        write_index_line(line, "sl_golden_glove_award_winners_" + pages,
                         name + " " + league->defense_award_name.c_str() + " Winners", file);
        // A league that has not named a custom award gets no link for it.
        if (!league->custom_award_name.is_empty())
            write_index_line(line, "sl_custom_award_winners_" + pages,
                             name + " " + league->custom_award_name.c_str() + " Winners", file);
    }
    // Written once after the loop, so the index has this line even when the league has no sub
    // leagues.
    write_index_line(line, "league_" + league_number + "_hall_of_fame_inductees.html", "Hall of Fame Inductees",
                     file);
    return true;
}

bool write_history_hall_of_fame_inductees(DATA_FILE *file, int32_t league_id)
{
    LEAGUE *league = awards_league(file, league_id);
    if (!league)
        return false;
    bool shaded = true;   // one alternation over both tables
    write_inductees(*league, false, &shaded, file);
    write_inductees(*league, true, &shaded, file);
    return true;
}
