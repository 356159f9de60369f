// sub_league_registers.cpp - a sub league's season registers.
#include "reports/history/sub_league_registers.h"

#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/involvement_cache.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_register_lines.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Entry check shared by the three registers. A null file returns before anything is touched; past
// that, the shared piece buffer is emptied even if the league then proves unknown. A league comes
// back only if the index lies from 0 to the count less one and names an existing sub league, so
// callers may use the league, the index and app_state.database without checking again.
LEAGUE *register_league(DATA_FILE *file, int32_t league_id, int32_t sub_league_index)
{
    if (!file)
        return nullptr;
    report_piece_buffer().clear();
    LEAGUE *league = app_state.database ? app_state.database->get_league(league_id) : nullptr;
    if (!league || sub_league_index < 0 || sub_league_index >= league->sub_league_count() ||
        !league->get_sub_league(sub_league_index))
        return nullptr;
    return league;
}

// The players with a line of the season in the league with a team now in
// the sub league, in name order: from the league's involvement cache
// during a report run, else from the whole player table.
void season_candidates(const LEAGUE &league, int32_t sub_league_index, int32_t year, PTRARRAY *players)
{
    // Dereferenced unchecked, since register_league has found the database before this runs.
    const DATABASE &database = *app_state.database;
    // Batters, pitchers and fielders all pass through this one test on batting stats; each
    // register then drops those without games in its own totals. Changing the test changes all
    // three pages.
    const auto consider = [&](PLAYER *player) {
        if (player && player->has_batting_stats_for_year(year, sub_league_index, league.league_id))
            players->add(player);
    };
    const PLAYER_INVOLVEMENT_CACHE *cache = league.player_involvement_cache.get();
    // The loop below catches only repeats that follow one another, so the cache serves only when
    // sorted. Matching entries with the ids 7, 7, 7, 9 give players 7 and 9 once each. Entries of
    // other years are passed over and leave last_id as it is.
    if (cache && cache->is_sorted) {
        int32_t last_id = -1;
        for (const PLAYER_INVOLVEMENT_ENTRY &entry : cache->entries)
            if (entry.year == year && entry.player_id != last_id) {
                last_id = entry.player_id;
                consider(database.get_player(entry.player_id));
            }
    } else {
        for (int32_t slot = 0; slot < database.players_by_id.count(); ++slot)
            consider(database.players_by_id.get(slot));
    }
    // Sorted whichever way the players were gathered, so the order on the page does not depend on
    // the cache being in use.
    players->sort(compare_persons_in_name_order, 0);
}

// Year, Team_ID and Team_Name of the team on the summed line.
void set_season_team(TEMPLATES_ENGINE &line, int32_t team_id, int32_t year)
{
    // Ids of 0 or below do not reach the lookup. Without a team both team tokens become a single
    // space, while the year is still filled in.
    const TEAM *team = team_id > 0 ? app_state.database->get_team(team_id) : nullptr;
    line.set_token("Year", std::to_string(year).c_str());
    line.set_token("Team_ID", team ? std::to_string(team_id).c_str() : " ");
    line.set_text_token("Team_Name", team ? team->get_abbr_in_year(year).c_str() : " ");
}

// Closes a register with its count, "25 Players" for 25. The template is emptied first so that no
// value of an earlier use shows.
void write_count(const char *name, int32_t count, DATA_FILE *file)
{
    TEMPLATES_ENGINE &end = league_page_template(name);
    end.clear_token_values();
    end.set_token("Count", (std::to_string(count) + " Players").c_str());
    end.write_template(file);
}

// The batting and pitching registers differ only in template names, menu entry and the totals they
// sum, so one routine serves both. It returns false only ahead of the first write; a season
// without candidates still gets its menu, table start and count.
bool write_season_register(DATA_FILE *file, int32_t league_id, int32_t sub_league_index, int32_t year, bool batting)
{
    LEAGUE *league = register_league(file, league_id, sub_league_index);
    if (!league)
        return false;
    add_sl_page_sub_menu(file, league, sub_league_index, year, batting ? SL_PAGE_BATTERS : SL_PAGE_PITCHERS);
    // The stem of the table's template names: batting gives history_batting_reg_line.tpl,
    // history_batting_reg_headline_add.tpl and so on.
    const std::string name = batting ? "history_batting_reg" : "history_pitching_reg";
    write_register_piece(league_page_template((name + "_table_start.tpl").c_str()), file);
    PTRARRAY players;
    season_candidates(*league, sub_league_index, year, &players);
    REGISTER_TABLE table((name + "_headline.tpl").c_str(), (name + "_headline_add.tpl").c_str(), file);
    TEMPLATES_ENGINE &line = league_page_template((name + "_line.tpl").c_str());
    for (int32_t i = 0; i < players.count(); ++i) {
        PLAYER &player = *players.get_as<PLAYER>(i);
        // The sums land in the player's own totals, which the game check and the tokens below
        // read, so this has to come first for each player.
        if (batting)
            player.calc_batting_stats_for_year(year, league_id, 0, sub_league_index, 0);
        else
            player.calc_pitching_stats_for_year(year, league_id, 0, sub_league_index, 0);
        // The skip stands ahead of before_line, so a candidate without games here reaches neither
        // the table's line handling nor the count at the end.
        if ((batting ? player.batting_totals.g : player.pitching_totals.g) <= 0)
            continue;
        const char *line_class = table.before_line();
        line.clear_token_values();
        set_register_player_tokens(line, player, line_class);
        if (batting) {
            set_season_team(line, player.batting_totals.team_id, year);
            set_register_batting_tokens(line, player.batting_totals);
        } else {
            set_season_team(line, player.pitching_totals.team_id, year);
            set_register_pitching_tokens(line, player.pitching_totals);
        }
        line.write_template(file);
        table.after_line();
    }
    write_count((name + "_table_end.tpl").c_str(), table.count(), file);
    return true;
}

// Fills the column titles under the same token names that the player lines use for their figures.
// It clears the template too, so it must run before any other token of the head is set.
void set_fielding_heads(TEMPLATES_ENGINE &head)
{
    head.clear_token_values();
    head.set_token("FieldingPct", "PCT");
    head.set_token("RangeFactor", "Range");
}

}   // namespace

bool write_history_sub_league_batters(DATA_FILE *file, int32_t league_id, int32_t sub_league_index, int32_t year)
{
    return write_season_register(file, league_id, sub_league_index, year, true);
}

bool write_history_sub_league_pitchers(DATA_FILE *file, int32_t league_id, int32_t sub_league_index, int32_t year)
{
    return write_season_register(file, league_id, sub_league_index, year, false);
}

// Goes through one candidate list eight times, once for each position from 2 to 9. A player who
// fielded at several positions has a line under each of them, and one who fielded at none has no
// line. Position 1 is not listed.
bool write_history_sub_league_fielders(DATA_FILE *file, int32_t league_id, int32_t sub_league_index, int32_t year)
{
    LEAGUE *league = register_league(file, league_id, sub_league_index);
    if (!league)
        return false;
    add_sl_page_sub_menu(file, league, sub_league_index, year, SL_PAGE_FIELDERS);
    write_register_piece(league_page_template("history_fielding_reg_table_start.tpl"), file);
    PTRARRAY players;
    season_candidates(*league, sub_league_index, year, &players);
    // Whole-number division: 162 games give 81, 161 give 80. Starts are compared with it position
    // by position, so 50 at one and 50 at another earn no mark at either.
    const int32_t starter_games = league->rules_schedule_games_per_team / 2;
    bool shaded = true;   // runs on across the positions
    for (int position = 2; position <= 9; ++position) {
        TEMPLATES_ENGINE &title = league_page_template("history_fielding_reg_headline0.tpl");
        title.clear_token_values();
        // to_upper changes the string in place, so the mixed-case title has to be set before it.
        VOND_STRING noun(get_position_player_text(true, position, true).c_str());
        title.set_text_token("Title", noun.c_str());
        noun.to_upper();
        title.set_text_token("TITLE_UPPER", noun.c_str());
        title.write_template(file);
        const bool catcher = position == 2;
        // Catchers have headline and line templates of their own, numbered 1; the other seven
        // positions share number 2.
        const std::string kind = catcher ? "1" : "2";
        TEMPLATES_ENGINE &head = league_page_template(("history_fielding_reg_headline" + kind + ".tpl").c_str());
        set_fielding_heads(head);
        head.write_template(file);
        TEMPLATES_ENGINE &head_again =
            league_page_template(("history_fielding_reg_headline" + kind + "_add.tpl").c_str());
        TEMPLATES_ENGINE &line = league_page_template(("history_fielding_reg_line" + kind + ".tpl").c_str());
        int32_t written = 0;
        for (int32_t i = 0; i < players.count(); ++i) {
            PLAYER &player = *players.get_as<PLAYER>(i);
            player.calc_fielding_stats_for_year(year, league_id, 0, static_cast<int16_t>(position), sub_league_index);
            // A reference into the player, not a copy: the sums for the next position go to the
            // same totals, so the line must be written within this pass.
            const FIELDING_STATS &f = player.fielding_totals;
            if (f.g <= 0)
                continue;
            line.clear_token_values();
            set_register_player_tokens(line, player, shaded ? "g" : "");
            shaded = !shaded;
            set_season_team(line, f.team_id, year);
            // Set only when earned; the clearing above keeps the mark of one player from showing
            // on the next line.
            if (f.gs >= starter_games)
                line.set_token("Starter", "X");
            line.set_token("Inn", innings_text(f.ip, f.ipf).c_str());
            line.set_token("GS", std::to_string(f.gs).c_str());
            line.set_token("G", std::to_string(f.g).c_str());
            line.set_token("PO", std::to_string(f.po).c_str());
            line.set_token("A", std::to_string(f.a).c_str());
            line.set_token("E", std::to_string(f.e).c_str());
            line.set_token("DP", std::to_string(f.dp).c_str());
            line.set_token("FieldingPct", rate_to_text_3(f.pct));
            line.set_token("RangeFactor", decimals_text(2, f.range).c_str());
            // These three figures are for catchers, and other positions get a non-breaking space.
            // rtop is a fraction, so 0.315 becomes 31.5.
            line.set_token("RSA", catcher ? std::to_string(f.sba).c_str() : "&#160;");
            line.set_token("RTO", catcher ? decimals_text(1, f.rtop * 100.0).c_str() : "&#160;");
            line.set_token("PB", catcher ? std::to_string(f.pb).c_str() : "&#160;");
            line.write_template(file);
            // Counts the lines of this position alone, so the spacing of repeated heads starts
            // afresh under each title, unlike the shading.
            if (++written % REGISTER_LINES_PER_HEAD == 0) {
                set_fielding_heads(head_again);
                head_again.write_template(file);
            }
        }
    }
    write_count("history_fielding_reg_table_end.tpl", players.count(), file);
    return true;
}
