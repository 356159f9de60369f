// team_registers.cpp - the team batting and pitching registers.
#include "reports/history/team_registers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_register_lines.h"
#include "reports/history/history_report.h"
#include "reports/history/team_index_pages.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/number_text.h"

namespace {

// The counts of a line by token; a list the kinds give back by value.
using TEAM_REGISTER_COUNTS = std::vector<std::pair<const char *, int32_t>>;

// Takes 64 bits so that the int32_t counts, the long that std::lround gives and the player count
// cast from size_t all pass through it unchanged.
std::string team_register_text_of(int64_t value)
{
    return std::to_string(value);
}

// Runs per game, 0.0 without a game.
std::string team_register_runs_per_game(int32_t runs, int32_t games)
{
    // The cast stands before the division, so 9 runs in 2 games give 4.5 and not the 4 of an
    // integer division.
    return decimals_text(1, games > 0 ? static_cast<double>(runs) / games : 0.0);
}

// One counts list serves two places through the prefix: with an empty prefix the pair "HR" fills
// the token HR of a season line, with "Total" it fills TotalHR of the closing piece.
void team_register_set_counts(TEMPLATES_ENGINE &piece, const std::string &prefix,
                              const TEAM_REGISTER_COUNTS &counts)
{
    for (const auto &[token, value] : counts)
        piece.set_token((prefix + token).c_str(), team_register_text_of(value).c_str());
}

// Each count per season, halves away from zero.
void team_register_set_averages(TEMPLATES_ENGINE &piece, int32_t seasons, const TEAM_REGISTER_COUNTS &counts)
{
    // std::max keeps the divisor at 1 when the season range is empty. As an example, 725 home runs
    // over 10 seasons are 72.5 and give AvgHR 73.
    for (const auto &[token, value] : counts)
        piece.set_token((std::string("Avg") + token).c_str(),
                        team_register_text_of(std::lround(static_cast<double>(value) / std::max(seasons, 1)))
                            .c_str());
}

// The batting register's own parts; the pitching register's follow.
struct TEAM_REGISTER_BATTING {
    using TOTALS = BATTING_STATS;
    static constexpr int16_t PAGE_CODE = TEAM_PAGE_BATTING_REGISTER;
    static constexpr const char *NAME = "batting";

    // A reference into the team's working line, not a copy: it holds a given year only after
    // compute_season_totals has run for that year and until it runs for the next.
    static const TOTALS &season(const TEAM &team) { return team.work_batting_stats; }
    static TEAM_REGISTER_COUNTS counts(const TOTALS &b)
    {
        // Season lines, totals and averages all take their counts from this list, so a pair added
        // here reaches the tokens SB, TotalSB and AvgSB alike and the templates have to match.
        return {{"R", b.r},  {"G", b.g},   {"AB", b.ab}, {"H", b.h},  {"2B", b.d},
                {"3B", b.t}, {"HR", b.hr}, {"BB", b.bb}, {"SO", b.k}, {"SB", b.sb}};
    }
    // Only the runs per game are worked out here. The other rates are taken ready from the line,
    // so for the team total they are whatever add_stats has left in it.
    static void set_rates(TEMPLATES_ENGINE &piece, const std::string &prefix, const TOTALS &b)
    {
        piece.set_token((prefix + "RG").c_str(), team_register_runs_per_game(b.r, b.g).c_str());
        piece.set_token((prefix + "AVG").c_str(), rate_to_text_3(b.avg));
        piece.set_token((prefix + "OBP").c_str(), rate_to_text_3(b.obp));
        piece.set_token((prefix + "SLG").c_str(), rate_to_text_3(b.slg));
        piece.set_token((prefix + "OPS").c_str(), rate_to_text_3(b.ops));
    }
    static void set_averages(TEMPLATES_ENGINE &end, const TOTALS &b, int32_t seasons)
    {
        team_register_set_averages(end, seasons, counts(b));
    }
    // His totals with the team, left in his cached line.
    static const TOTALS &sum_player(PLAYER &player, int32_t team_id)
    {
        player.calc_team_batting_totals(team_id);
        return player.batting_totals;
    }
    // The player has no name here because only the pitching kind needs him; the parameter stays so
    // that both kinds can be called alike.
    static void set_player(TEMPLATES_ENGINE &line, const PLAYER &, const TOTALS &b)
    {
        set_register_batting_tokens(line, b);
    }
};

// Has the same member names and signatures as the batting kind. The templates below reach them
// through KIND without a common base, so a member changed in one kind must change in the other or
// the build fails.
struct TEAM_REGISTER_PITCHING {
    using TOTALS = PITCHING_STATS;
    static constexpr int16_t PAGE_CODE = TEAM_PAGE_PITCHING_REGISTER;
    static constexpr const char *NAME = "pitching";

    static const TOTALS &season(const TEAM &team) { return team.work_pitching_stats; }
    static TEAM_REGISTER_COUNTS counts(const TOTALS &p)
    {
        // Innings are not in this list because they are kept in two fields, ip and ipf; set_rates
        // writes them as one text and set_averages adds the average.
        return {{"R", p.r}, {"G", p.g},   {"CG", p.cg}, {"SHO", p.sho}, {"SV", p.s},
                {"H", p.ha}, {"HR", p.hra}, {"BB", p.bb}, {"SO", p.k}};
    }
    static void set_rates(TEMPLATES_ENGINE &piece, const std::string &prefix, const TOTALS &p)
    {
        piece.set_token((prefix + "RG").c_str(), team_register_runs_per_game(p.r, p.g).c_str());
        piece.set_token((prefix + "ERA").c_str(), decimals_text(2, p.era).c_str());
        piece.set_token((prefix + "IP").c_str(), innings_text(p.ip, p.ipf).c_str());
        piece.set_token((prefix + "WHIP").c_str(), decimals_text(2, p.whip).c_str());
        piece.set_token((prefix + "OAVG").c_str(), rate_to_text_3(p.avg));
        piece.set_token((prefix + "BABIP").c_str(), rate_to_text_3(p.babip));
    }
    // The average innings leave the outs out.
    static void set_averages(TEMPLATES_ENGINE &end, const TOTALS &p, int32_t seasons)
    {
        team_register_set_averages(end, seasons, counts(p));
        // Goes through the same helper with a list of one pair, which gives the token AvgIP: 4300
        // whole innings over 3 seasons become 1433.
        team_register_set_averages(end, seasons, {{"IP", p.ip}});
    }
    // Like its batting twin it recalculates the player's cached line and returns a reference to
    // it, so a caller who wants to keep the totals must copy them.
    static const TOTALS &sum_player(PLAYER &player, int32_t team_id)
    {
        player.calc_team_pitching_totals(team_id);
        return player.pitching_totals;
    }
    static void set_player(TEMPLATES_ENGINE &line, const PLAYER &player, const TOTALS &p)
    {
        set_register_pitching_tokens(line, p);
        // Must run after set_register_player_tokens, as it does in team_register_write_players, so
        // that the name with the star is the last one set.
        if (player.throws == 2)
            line.set_text_token("Player_Name", (std::string(player.get_full_name(false).c_str()) + "*").c_str());
    }
};

// Puts the template name together from the kind and the piece: "t_line" for batting gives
// history_team_batting_reg_t_line.tpl.
template <typename KIND> TEMPLATES_ENGINE &team_register_template(const char *piece)
{
    return league_page_template((std::string("history_team_") + KIND::NAME + "_reg_" + piece + ".tpl").c_str());
}

// One player of the player table: his totals with the team and his span.
template <typename TOTALS> struct TEAM_REGISTER_PLAYER {
    PLAYER *player;
    // A copy, because sum_player only returns a reference into the player.
    TOTALS totals;
    int32_t first_year;
    int32_t last_year;
    int32_t seasons;
};

// Gathers and sorts all entries first and writes the lines afterwards, since name order is known
// only when the whole list is there. The table is opened and closed even when nobody qualifies,
// and then says "0 Players".
template <typename KIND> void team_register_write_players(DATA_FILE *file, TEAM &team)
{
    using ENTRY = TEAM_REGISTER_PLAYER<typename KIND::TOTALS>;
    write_register_piece(team_register_template<KIND>("p_table_start"), file);
    // Every player who played for the team is listed, however long its
    // history.
    std::vector<ENTRY> players;
    for (PLAYER *player : team.history_players()) {
        // The totals and the stats_ fields belong to the player, so the entry takes them over
        // right after the calculation. A player without a game for the team is dropped.
        const typename KIND::TOTALS &totals = KIND::sum_player(*player, team.team_id);
        if (totals.g > 0)
            players.push_back(
                {player, totals, player->stats_first_year, player->stats_last_year, player->stats_season_count});
    }
    std::sort(players.begin(), players.end(), [](const ENTRY &a, const ENTRY &b) {
        // Strictly below zero, so two equal names are not before each other either way, as
        // std::sort requires.
        return compare_persons_in_name_order(a.player, b.player, 0) < 0;
    });
    const std::string head = std::string("history_team_") + KIND::NAME + "_reg_p_headline";
    REGISTER_TABLE table((head + ".tpl").c_str(), (head + "_add.tpl").c_str(), file);
    TEMPLATES_ENGINE &line = team_register_template<KIND>("p_line");
    for (const ENTRY &entry : players) {
        // before_line and after_line have to frame each line written; the class it returns goes
        // into the player tokens below.
        const char *line_class = table.before_line();
        // One template object serves every row, so without this the tokens of the player before
        // would still be set.
        line.clear_token_values();
        set_register_player_tokens(line, *entry.player, line_class);
        line.set_token("FromTo",
                       (team_register_text_of(entry.first_year) + "-" + team_register_text_of(entry.last_year)).c_str());
        line.set_token("Years", team_register_text_of(entry.seasons).c_str());
        KIND::set_player(line, *entry.player, entry.totals);
        line.write_template(file);
        table.after_line();
    }
    TEMPLATES_ENGINE &end = team_register_template<KIND>("p_table_end");
    end.clear_token_values();
    end.set_token("Count", (team_register_text_of(static_cast<int64_t>(players.size())) + " Players").c_str());
    end.write_template(file);
}

// Writes the menus, the season table, its totals and averages, and then the player table. KIND
// supplies the fields, tokens and template names; the order of the pieces is the same for both
// registers.
template <typename KIND> bool team_register_write(DATA_FILE *file, int32_t team_id)
{
    LEAGUE *league = nullptr;
    TEAM *team = history_page_team(file, team_id, &league);
    if (!team)
        return false;
    const TEAM_SEASON_RANGE range = team_season_range(*team);
    add_team_menu(file, league, team, KIND::PAGE_CODE, 0);
    // The suffix is the first year of the range, such as "_1998".
    add_team_sub_menu(file, team, KIND::PAGE_CODE, false, "_" + team_register_text_of(range.first));
    TEMPLATES_ENGINE &start = team_register_template<KIND>("t_table_start");
    start.clear_token_values();
    set_history_title_tokens(start);
    start.write_template(file);
    TEMPLATES_ENGINE &line = team_register_template<KIND>("t_line");
    typename KIND::TOTALS total;
    for (int32_t year = range.first; year <= range.last; ++year) {
        // Stands inside the loop so that an empty season range writes no column head.
        if (year == range.first)
            write_register_piece(team_register_template<KIND>("t_headline"), file);
        // Has to come before KIND::season, which only refers to the working line this call fills.
        team->compute_season_totals(year);
        const typename KIND::TOTALS &season = KIND::season(*team);
        line.clear_token_values();
        line.set_token("Team_ID", team_register_text_of(team->team_id).c_str());
        line.set_token("Year", team_register_text_of(year).c_str());
        line.set_text_token("Team_Name",
                            (team_register_text_of(year) + " " + team->get_name_in_year(year, true).c_str()).c_str());
        // Counts from the first year of the range, so the first, third and fifth lines get the
        // class whether the range starts in an even or an odd year.
        line.set_token("CLASS", (year - range.first) % 2 == 0 ? "g" : "");
        team_register_set_counts(line, "", KIND::counts(season));
        KIND::set_rates(line, "", season);
        line.write_template(file);
        // The season is added while the working line still holds it; the next turn of the loop
        // overwrites that line.
        total.add_stats(season);
    }
    TEMPLATES_ENGINE &end = team_register_template<KIND>("t_table_end");
    end.clear_token_values();
    team_register_set_counts(end, "Total", KIND::counts(total));
    KIND::set_rates(end, "Total", total);
    // Both ends count: 2001 to 2010 makes 10 seasons. A year of the range without games counts as
    // well.
    KIND::set_averages(end, total, range.last - range.first + 1);
    end.write_template(file);
    team_register_write_players<KIND>(file, *team);
    return true;
}

}   // namespace

bool write_history_team_batting_register(DATA_FILE *file, int32_t team_id)
{
    return team_register_write<TEAM_REGISTER_BATTING>(file, team_id);
}

bool write_history_team_pitching_register(DATA_FILE *file, int32_t team_id)
{
    return team_register_write<TEAM_REGISTER_PITCHING>(file, team_id);
}
