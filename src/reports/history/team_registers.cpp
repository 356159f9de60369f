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

std::string team_register_text_of(int64_t value)
{
    return std::to_string(value);
}

// Runs per game, 0.0 without a game.
std::string team_register_runs_per_game_text(int32_t runs, int32_t games)
{
    return decimals_text(1, games > 0 ? static_cast<double>(runs) / games : 0.0);
}

// The count per season, halves away from zero.
std::string team_register_per_season_text(int32_t count, int32_t seasons)
{
    return team_register_text_of(std::lround(static_cast<double>(count) / std::max(seasons, 1)));
}

void team_register_set_counts(TEMPLATES_ENGINE &piece, const std::string &prefix,
                std::initializer_list<std::pair<const char *, int32_t>> counts)
{
    for (const auto &[token, value] : counts)
        piece.set_token((prefix + token).c_str(), team_register_text_of(value).c_str());
}

void team_register_set_averages(TEMPLATES_ENGINE &piece, int32_t seasons, std::initializer_list<std::pair<const char *, int32_t>> counts)
{
    for (const auto &[token, value] : counts)
        piece.set_token((std::string("Avg") + token).c_str(), team_register_per_season_text(value, seasons).c_str());
}

// What the two registers differ in.
struct TEAM_REGISTER_KIND {
    int16_t page_code;
    const char *name;   // "batting" or "pitching"
    // A season line's totals from the team's work lines, its tokens, and
    // the totals' tokens with the average per season.
    void (*add_season)(TEAM &team, TEMPLATES_ENGINE &line, void *total);
    void (*set_totals)(TEMPLATES_ENGINE &end, const void *total, int32_t seasons);
    // The player's totals with the team into his cached lines; true when
    // he has a game.
    bool (*sum_player)(PLAYER &player, int32_t team_id);
    void (*set_player)(TEMPLATES_ENGINE &line, const PLAYER &player, const void *totals);
};

std::string team_register_template_name(const TEAM_REGISTER_KIND &kind, const char *piece)
{
    return std::string("history_team_") + kind.name + "_reg_" + piece + ".tpl";
}

void team_register_add_batting_season(TEAM &team, TEMPLATES_ENGINE &line, void *total)
{
    const BATTING_STATS &b = team.work_batting_stats;
    line.set_token("RG", team_register_runs_per_game_text(b.r, b.g).c_str());
    team_register_set_counts(line, "", {{"R", b.r}, {"G", b.g}, {"AB", b.ab}, {"H", b.h}, {"2B", b.d}, {"3B", b.t},
                          {"HR", b.hr}, {"BB", b.bb}, {"SO", b.k}, {"SB", b.sb}});
    line.set_token("AVG", rate_to_text_3(b.avg));
    line.set_token("OBP", rate_to_text_3(b.obp));
    line.set_token("SLG", rate_to_text_3(b.slg));
    line.set_token("OPS", rate_to_text_3(b.ops));
    static_cast<BATTING_STATS *>(total)->add_stats(b);
}

void team_register_set_batting_totals(TEMPLATES_ENGINE &end, const void *total, int32_t seasons)
{
    const BATTING_STATS &b = *static_cast<const BATTING_STATS *>(total);
    end.set_token("TotalRG", team_register_runs_per_game_text(b.r, b.g).c_str());
    const std::initializer_list<std::pair<const char *, int32_t>> counts = {
        {"R", b.r}, {"G", b.g}, {"AB", b.ab}, {"H", b.h}, {"2B", b.d},
        {"3B", b.t}, {"HR", b.hr}, {"BB", b.bb}, {"SO", b.k}, {"SB", b.sb}};
    team_register_set_counts(end, "Total", counts);
    team_register_set_averages(end, seasons, counts);
    end.set_token("TotalAVG", rate_to_text_3(b.avg));
    end.set_token("TotalOBP", rate_to_text_3(b.obp));
    end.set_token("TotalSLG", rate_to_text_3(b.slg));
    end.set_token("TotalOPS", rate_to_text_3(b.ops));
}

bool team_register_sum_batting_player(PLAYER &player, int32_t team_id)
{
    player.calc_team_batting_totals(team_id);
    return player.batting_totals.g > 0;
}

void team_register_set_batting_player(TEMPLATES_ENGINE &line, const PLAYER &, const void *totals)
{
    set_register_batting_tokens(line, *static_cast<const BATTING_STATS *>(totals));
}

void team_register_set_pitching_rates(TEMPLATES_ENGINE &piece, const std::string &prefix, const PITCHING_STATS &p)
{
    piece.set_token((prefix + "ERA").c_str(), decimals_text(2, p.era).c_str());
    piece.set_token((prefix + "IP").c_str(), innings_text(p.ip, p.ipf).c_str());
    piece.set_token((prefix + "WHIP").c_str(), decimals_text(2, p.whip).c_str());
    piece.set_token((prefix + "OAVG").c_str(), rate_to_text_3(p.avg));
    piece.set_token((prefix + "BABIP").c_str(), rate_to_text_3(p.babip));
}

void team_register_add_pitching_season(TEAM &team, TEMPLATES_ENGINE &line, void *total)
{
    const PITCHING_STATS &p = team.work_pitching_stats;
    line.set_token("RG", team_register_runs_per_game_text(p.r, p.g).c_str());
    team_register_set_counts(line, "", {{"R", p.r}, {"G", p.g}, {"CG", p.cg}, {"SHO", p.sho}, {"SV", p.s},
                          {"H", p.ha}, {"HR", p.hra}, {"BB", p.bb}, {"SO", p.k}});
    team_register_set_pitching_rates(line, "", p);
    static_cast<PITCHING_STATS *>(total)->add_stats(p);
}

void team_register_set_pitching_totals(TEMPLATES_ENGINE &end, const void *total, int32_t seasons)
{
    const PITCHING_STATS &p = *static_cast<const PITCHING_STATS *>(total);
    end.set_token("TotalRG", team_register_runs_per_game_text(p.r, p.g).c_str());
    const std::initializer_list<std::pair<const char *, int32_t>> counts = {
        {"R", p.r}, {"G", p.g}, {"CG", p.cg}, {"SHO", p.sho}, {"SV", p.s},
        {"H", p.ha}, {"HR", p.hra}, {"BB", p.bb}, {"SO", p.k}};
    team_register_set_counts(end, "Total", counts);
    team_register_set_pitching_rates(end, "Total", p);
    // The average innings leave the outs out.
    team_register_set_averages(end, seasons, counts);
    team_register_set_averages(end, seasons, {{"IP", p.ip}});
}

bool team_register_sum_pitching_player(PLAYER &player, int32_t team_id)
{
    player.calc_team_pitching_totals(team_id);
    return player.pitching_totals.g > 0;
}

void team_register_set_pitching_player(TEMPLATES_ENGINE &line, const PLAYER &player, const void *totals)
{
    set_register_pitching_tokens(line, *static_cast<const PITCHING_STATS *>(totals));
    if (player.throws == 2)
        line.set_text_token("Player_Name", (std::string(player.get_full_name(false).c_str()) + "*").c_str());
}

constexpr TEAM_REGISTER_KIND TEAM_REGISTER_BATTING = {TEAM_PAGE_BATTING_REGISTER, "batting", team_register_add_batting_season,
                                            team_register_set_batting_totals, team_register_sum_batting_player, team_register_set_batting_player};
constexpr TEAM_REGISTER_KIND TEAM_REGISTER_PITCHING = {TEAM_PAGE_PITCHING_REGISTER, "pitching", team_register_add_pitching_season,
                                             team_register_set_pitching_totals, team_register_sum_pitching_player, team_register_set_pitching_player};

// One player of the player table: his totals with the team and his span.
template <typename TOTALS> struct TEAM_REGISTER_PLAYER {
    PLAYER *player;
    TOTALS totals;
    int32_t first_year;
    int32_t last_year;
    int32_t seasons;
};

template <typename TOTALS>
void team_register_write_player_table(DATA_FILE *file, TEAM &team, const TEAM_REGISTER_KIND &kind, TOTALS PLAYER::*cached)
{
    write_register_piece(league_page_template(team_register_template_name(kind, "p_table_start").c_str()), file);
    // Every player who played for the team is listed, however long its
    // history.
    std::vector<TEAM_REGISTER_PLAYER<TOTALS>> players;
    for (PLAYER *player : team.history_players())
        if (kind.sum_player(*player, team.team_id))
            players.push_back({player, player->*cached, player->stats_first_year, player->stats_last_year,
                               player->stats_season_count});
    std::sort(players.begin(), players.end(), [](const TEAM_REGISTER_PLAYER<TOTALS> &a, const TEAM_REGISTER_PLAYER<TOTALS> &b) {
        return compare_persons_in_name_order(a.player, b.player, 0) < 0;
    });
    REGISTER_TABLE table(team_register_template_name(kind, "p_headline").c_str(), team_register_template_name(kind, "p_headline_add").c_str(),
                         file);
    TEMPLATES_ENGINE &line = league_page_template(team_register_template_name(kind, "p_line").c_str());
    for (const TEAM_REGISTER_PLAYER<TOTALS> &entry : players) {
        const char *line_class = table.before_line();
        line.clear_token_values();
        set_register_player_tokens(line, *entry.player, line_class);
        line.set_token("FromTo", (team_register_text_of(entry.first_year) + "-" + team_register_text_of(entry.last_year)).c_str());
        line.set_token("Years", team_register_text_of(entry.seasons).c_str());
        kind.set_player(line, *entry.player, &entry.totals);
        line.write_template(file);
        table.after_line();
    }
    TEMPLATES_ENGINE &end = league_page_template(team_register_template_name(kind, "p_table_end").c_str());
    end.clear_token_values();
    end.set_token("Count", (team_register_text_of(static_cast<int64_t>(players.size())) + " Players").c_str());
    end.write_template(file);
}

template <typename TOTALS>
bool team_register_write_team_register(DATA_FILE *file, int32_t team_id, const TEAM_REGISTER_KIND &kind, TOTALS PLAYER::*cached)
{
    LEAGUE *league = nullptr;
    TEAM *team = history_page_team(file, team_id, &league);
    if (!team)
        return false;
    const TEAM_SEASON_RANGE range = team_season_range(*team);
    add_team_menu(file, league, team, kind.page_code, 0);
    add_team_sub_menu(file, team, kind.page_code, false, "_" + team_register_text_of(range.first));
    TEMPLATES_ENGINE &start = league_page_template(team_register_template_name(kind, "t_table_start").c_str());
    start.clear_token_values();
    set_history_title_tokens(start);
    start.write_template(file);
    TEMPLATES_ENGINE &line = league_page_template(team_register_template_name(kind, "t_line").c_str());
    TOTALS total;
    for (int32_t year = range.first; year <= range.last; ++year) {
        if (year == range.first)
            write_register_piece(league_page_template(team_register_template_name(kind, "t_headline").c_str()), file);
        team->compute_season_totals(year);
        line.clear_token_values();
        line.set_token("Team_ID", team_register_text_of(team->team_id).c_str());
        line.set_token("Year", team_register_text_of(year).c_str());
        line.set_text_token("Team_Name",
                            (team_register_text_of(year) + " " + team->get_name_in_year(year, true).c_str()).c_str());
        line.set_token("CLASS", (year - range.first) % 2 == 0 ? "g" : "");
        kind.add_season(*team, line, &total);
        line.write_template(file);
    }
    TEMPLATES_ENGINE &end = league_page_template(team_register_template_name(kind, "t_table_end").c_str());
    end.clear_token_values();
    kind.set_totals(end, &total, range.last - range.first + 1);
    end.write_template(file);
    team_register_write_player_table(file, *team, kind, cached);
    return true;
}

}   // namespace

bool write_history_team_batting_register(DATA_FILE *file, int32_t team_id)
{
    return team_register_write_team_register(file, team_id, TEAM_REGISTER_BATTING, &PLAYER::batting_totals);
}

bool write_history_team_pitching_register(DATA_FILE *file, int32_t team_id)
{
    return team_register_write_team_register(file, team_id, TEAM_REGISTER_PITCHING, &PLAYER::pitching_totals);
}
