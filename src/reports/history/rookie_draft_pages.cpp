// rookie_draft_pages.cpp - the rookies and drafted players pages.
#include "reports/history/rookie_draft_pages.h"

#include <functional>
#include <string>
#include <unordered_set>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_register_lines.h"
#include "reports/history/history_report.h"
#include "reports/history/team_draft_history.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"

namespace {

constexpr uint8_t CAREER_SPLIT = 1;

// Borrowed pointers: the players belong to the database, and their summed totals stay in them
// until the page is written.
struct SEASON_LISTS {
    PTRARRAY batters;
    PTRARRAY pitchers;
};

// Decides both which list a player goes to and which totals are summed, so the figures a part
// prints are the ones that were calculated.
bool is_pitcher(const PLAYER &player)
{
    return player.position == POSITION_PITCHER;
}

// The player's career in the league into his cached totals; true when he
// has games there.
bool sum_league_career(PLAYER &player, int32_t league_id)
{
    // Only games of the player's own kind count: a pitcher who batted in the league but never
    // pitched there gives false.
    if (is_pitcher(player)) {
        player.calc_career_pitching_stats(league_id, CAREER_SPLIT, 0, 0);
        return player.pitching_totals.g > 0;
    }
    player.calc_career_batting_stats(league_id, CAREER_SPLIT, 0, 0, 0);
    return player.batting_totals.g > 0;
}

// One pass over the player table: each player taken is summed as he is
// listed.
void collect_players(const std::function<bool(PLAYER &player)> &take, SEASON_LISTS *lists)
{
    // Players are filtered and split in table order, so the callers sort both lists afterwards.
    const OWNED_PTRARRAY<PLAYER> &players = app_state.database->players_by_id;
    for (int32_t slot = 0; slot < players.count(); ++slot) {
        PLAYER *player = players.get(slot);
        // take does two jobs, choosing the player and filling his totals, and it must have done
        // the second by the time it returns true.
        if (player && take(*player))
            (is_pitcher(*player) ? lists->pitchers : lists->batters).add(player);
    }
}

// A career within one year shows that year alone, as 2010; a longer one reads 2008-2012.
std::string from_to_text(const PLAYER &player)
{
    std::string text = std::to_string(player.stats_first_year);
    if (player.stats_last_year > player.stats_first_year)
        text += "-" + std::to_string(player.stats_last_year);
    return text;
}

// Opens a part with its table start and the title row; the base name selects the templates, so
// every part needs its own _table_start and _section.
void write_section(const std::string &base, const char *position, DATA_FILE *file)
{
    write_register_piece(league_page_template((base + "_table_start.tpl").c_str()), file);
    TEMPLATES_ENGINE &section = league_page_template((base + "_section.tpl").c_str());
    section.clear_token_values();
    section.set_token("POSITION", position);
    section.set_token("POSITION_UPPER", report_upper_case(position).c_str());
    section.write_template(file);
}

// One part: start, section, the lines with their heads, the end with its
// count when it has one.
using PART_LINE = std::function<void(TEMPLATES_ENGINE &line, PLAYER &player)>;
// Shared by the four parts of the two pages. The caller's fill adds the columns that differ, and
// it runs after the clearing and the common player tokens, so what it sets is kept and may replace
// a common value.
void write_part(const std::string &base, const char *position, PTRARRAY &players, const PART_LINE &fill,
                const std::string &count, DATA_FILE *file)
{
    write_section(base, position, file);
    REGISTER_TABLE table((base + "_headline.tpl").c_str(), (base + "_headline_add.tpl").c_str(), file);
    TEMPLATES_ENGINE &line = league_page_template((base + "_line.tpl").c_str());
    for (int32_t i = 0; i < players.count(); ++i) {
        PLAYER &player = *players.get_as<PLAYER>(i);
        // Comes before the line is filled, because it supplies the line's class and can write the
        // column heads that belong above it.
        const char *line_class = table.before_line();
        line.clear_token_values();
        set_register_player_tokens(line, player, line_class);
        fill(line, player);
        line.write_template(file);
        table.after_line();
    }
    // A part without players still shows its column heads: a table of its
    // title row alone would be no table at all.
    if (players.count() == 0)
        table.before_line();
    TEMPLATES_ENGINE &end = league_page_template((base + "_table_end.tpl").c_str());
    end.clear_token_values();
    // An empty count means the part shows none, so the token is left unset.
    if (!count.empty())
        end.set_token("Count", count.c_str());
    end.write_template(file);
}

// Common opening of both season pages. A null result means nothing was written; otherwise the sub
// menu is already in the file and the caller goes on with the page below it.
LEAGUE *season_page_league(DATA_FILE *file, int32_t league_id, int32_t sub_league_index, int32_t year,
                           int16_t page_code)
{
    if (!file || !history_sub_league_exists(league_id, sub_league_index))
        return nullptr;
    LEAGUE *league = app_state.database->get_league(league_id);
    add_sl_page_sub_menu(file, league, sub_league_index, year, page_code);
    return league;
}

// Rd, Pick and By of a drafted player.
void set_pick_tokens(TEMPLATES_ENGINE &line, const PLAYER &player, int32_t year)
{
    // A supplemental pick keeps its round number with a mark behind it, so round 2 reads 2 (S).
    std::string round = std::to_string(player.draft_round);
    if (player.draft_supplemental)
        round += " (S)";
    line.set_token("Rd", round.c_str());
    line.set_token("Pick", std::to_string(player.draft_pick).c_str());
    // The abbreviation is the one of the year passed in, which is the draft year here, so a team
    // renamed later appears under its old one. Without a drafting team the cell holds a blank.
    const TEAM *team = player.draft_team_id > 0 ? app_state.database->get_team(player.draft_team_id) : nullptr;
    line.set_text_token("By", team ? team->get_abbr_in_year(year).c_str() : " ");
}

}   // namespace

bool write_history_sub_league_rookies(int32_t sub_league_index, DATA_FILE *file, int32_t league_id, int32_t year)
{
    if (!season_page_league(file, league_id, sub_league_index, year, SL_PAGE_ROOKIES))
        return false;
    SEASON_LISTS rookies;
    collect_players(
        [&](PLAYER &player) {
            // A rookie of the year is a player whose first line in this league includes it;
            // seasons in other leagues play no part in the test.
            if (!player.first_line_in_league_has_year(year, league_id))
                return false;
            // The result is ignored on purpose of the list: a rookie without games of his own kind
            // still gets a line. The figures are those of his whole career in the league, not of
            // the rookie season.
            sum_league_career(player, league_id);
            return true;
        },
        &rookies);
    rookies.batters.sort(compare_persons_in_name_order, 0);
    rookies.pitchers.sort(compare_persons_in_name_order, 0);
    write_part("history_sl_rookies_batting", "Batting Stats", rookies.batters,
               [](TEMPLATES_ENGINE &line, PLAYER &player) {
                   line.set_token("FromTo", from_to_text(player).c_str());
                   set_register_batting_count_tokens(line, player.batting_totals);
               },
               "", file);
    // The batting part passes no count, and the total of both lists stands under the pitching
    // part: 14 batters and 9 pitchers give 23 Players.
    const int32_t listed = rookies.batters.count() + rookies.pitchers.count();
    write_part("history_sl_rookies_pitching", "Pitching Stats", rookies.pitchers,
               [](TEMPLATES_ENGINE &line, PLAYER &player) {
                   line.set_token("FromTo", from_to_text(player).c_str());
                   set_register_pitching_tokens(line, player.pitching_totals);
               },
               std::to_string(listed) + " Players", file);
    return true;
}

bool write_history_sub_league_draft(int32_t sub_league_index, DATA_FILE *file, int32_t league_id, int32_t year)
{
    if (!season_page_league(file, league_id, sub_league_index, year, SL_PAGE_DRAFT))
        return false;
    SEASON_LISTS drafted;
    std::unordered_set<int32_t> marked;   // ids shown with their minor-league totals
    collect_players(
        [&](PLAYER &player) {
            // Both must match, so a player drafted that year by another league stays out even if
            // he later played here.
            if (player.draft_league_id != league_id || player.draft_year != year)
                return false;
            // A draftee without games in the league has nothing to show from this sum, so his
            // minor-league totals replace it in the same fields. The id is remembered because the
            // totals themselves don't tell which kind they are.
            if (!sum_league_career(player, league_id)) {
                if (is_pitcher(player))
                    player.calc_minor_league_pitching_totals();
                else
                    player.calc_minor_league_batting_totals();
                marked.insert(player.player_id);
            }
            return true;
        },
        &drafted);
    // Sorting only reorders the pointers; the totals and marks go by player and stay right.
    drafted.batters.sort(compare_players_in_draft_order, 0);
    drafted.pitchers.sort(compare_players_in_draft_order, 0);
    // Rd, Pick, By and the marks of a line; the colours of a marked and a
    // plain line differ between the parts.
    const auto set_drafted_tokens = [&](TEMPLATES_ENGINE &line, const PLAYER &player, const char *marked_colour,
                                        const char *plain_colour) {
        // Looks up what the collecting pass recorded, so that pass must be complete before any
        // line is written.
        const bool minor = marked.count(player.player_id) > 0;
        set_pick_tokens(line, player, year);
        line.set_token("COLOR", minor ? marked_colour : plain_colour);
        line.set_token("LINKCLASS", minor ? "m" : "a1");
    };
    // The count takes in every drafted batter, including those shown with minor-league totals.
    write_part("history_sl_drafted_batters", "Batters", drafted.batters,
               [&](TEMPLATES_ENGINE &line, PLAYER &player) {
                   set_drafted_tokens(line, player, "light", "");
                   set_register_batting_count_tokens(line, player.batting_totals);
               },
               std::to_string(drafted.batters.count()) + " Batters Drafted", file);
    // The pitchers' templates get other colour names than the batters' for the same two cases,
    // while the link classes are the same in both parts.
    write_part("history_sl_drafted_pitchers", "Pitchers", drafted.pitchers,
               [&](TEMPLATES_ENGINE &line, PLAYER &player) {
                   set_drafted_tokens(line, player, "m", "s");
                   set_register_pitching_tokens(line, player.pitching_totals);
               },
               std::to_string(drafted.pitchers.count()) + " Pitchers Drafted", file);
    return true;
}
