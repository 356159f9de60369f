// team_reports.cpp - the team batting, pitching, fielding and injuries
// reports of a league.
#include "reports/league/team_reports.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_comparisons.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "platform/data_file.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "reports/league/standings_report.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

using SET_FIGURES = void (*)(TEMPLATES_ENGINE &line, const TEAM_STAT_SET &stats, const TEAM *team);

// What sets one report apart: its names and its statistics tokens. A team
// is given for a team's line, null for the totals line.
struct TEAM_REPORT_KIND {
    // Follows the league's part of the file name and brings its own underscore and extension.
    const char *file_suffix;
    const char *title;
    const char *templates;   // "league_<templates>.tpl" and its three pieces
    // Joined directly to the division's name, so it starts with a space: "East" becomes "East
    // Batting".
    const char *division_word;
    // Tells append_totals which token of the line template takes the word "TOTALS".
    bool totals_in_row_title;   // the batting report names its totals line by ROW_TITLE
    // Called once per team and once per sub league total, with the same line template both times.
    // It must cope with a null team.
    SET_FIGURES set_figures;
};

// The rates are read as they stand in the statistics, not worked out here. The team is not needed,
// since a totals line shows the same figures as a team's line.
void set_batting_figures(TEMPLATES_ENGINE &line, const TEAM_STAT_SET &stats, const TEAM *)
{
    const BATTING_STATS &b = stats.batting;
    line.set_token("AVG", rate_to_text_3(b.avg));
    // Token names beside their counters, widened to int64_t so that one loop can print them all. A
    // further count needs only another pair here and its token in the template.
    const std::pair<const char *, int64_t> counts[] = {{"HR", b.hr}, {"R", b.r},   {"AB", b.ab}, {"H", b.h},
                                                       {"2B", b.d},  {"3B", b.t},  {"BB", b.bb}, {"K", b.k},
                                                       {"SB", b.sb}};
    for (const auto &[name, value] : counts)
        line.set_token(name, std::to_string(value).c_str());
    line.set_token("OBP", rate_to_text_3(b.obp));
    line.set_token("SLG", rate_to_text_3(b.slg));
    line.set_token("OPS", rate_to_text_3(b.ops));
}

void set_pitching_figures(TEMPLATES_ENGINE &line, const TEAM_STAT_SET &stats, const TEAM *)
{
    const PITCHING_STATS &p = stats.pitching;
    line.set_token("ERA", decimals_text(2, p.era).c_str());
    // Innings are held in two parts, ip and ipf, and must go to the text function together.
    line.set_token("IP", innings_text(p.ip, p.ipf).c_str());
    const std::pair<const char *, int64_t> counts[] = {{"S", p.s},     {"HA", p.ha},   {"R", p.r},   {"ER", p.er},
                                                       {"HRA", p.hra}, {"BB", p.bb},   {"K", p.k},   {"CG", p.cg},
                                                       {"SHO", p.sho}};
    for (const auto &[name, value] : counts)
        line.set_token(name, std::to_string(value).c_str());
    line.set_token("OAVG", rate_to_text_3(p.avg));
}

// Unlike the batting and pitching figures, two of these cannot be read from the statistics set and
// need the team itself.
void set_fielding_figures(TEMPLATES_ENGINE &line, const TEAM_STAT_SET &stats, const TEAM *team)
{
    const FIELDING_STATS &f = stats.fielding;
    const std::pair<const char *, int64_t> counts[] = {{"PO", f.po}, {"A", f.a},   {"TC", f.tc},
                                                       {"DP", f.dp}, {"TP", f.tp}, {"E", f.e}};
    for (const auto &[name, value] : counts)
        line.set_token(name, std::to_string(value).c_str());
    line.set_token("FPCT", rate_to_text_3(f.pct));
    // Defensive efficiency and zone rating are asked of a team and its players, and the summed
    // statistics hold neither. The totals line therefore shows "-" for the first and an empty cell
    // for the second.
    line.set_token("DEF", team ? rate_to_text_3(team->get_defensive_efficiency()) : "-");
    line.set_token("ZR", team ? zone_rating_text(team->sum_player_defense()).c_str() : "");
}

// The kinds live at namespace scope for the whole run, which lets TEAM_REPORT keep a mere
// reference to one.
constexpr TEAM_REPORT_KIND BATTING_REPORT = {"_batting_report.html", "Batting Report", "batting_report", " Batting",
                                             true, set_batting_figures};
constexpr TEAM_REPORT_KIND PITCHING_REPORT = {"_pitching_report.html", "Pitching Report", "pitching_report",
                                              " Pitching", false, set_pitching_figures};
constexpr TEAM_REPORT_KIND FIELDING_REPORT = {"_fielding_report.html", "Fielding Report", "fielding_report",
                                              " Fielding", false, set_fielding_figures};

// Builds the content of one report in a string: for each sub league its divisions, then its
// totals. What differs between batting, pitching and fielding comes from the kind, so a change
// here reaches all three reports.
class TEAM_REPORT {
public:
    explicit TEAM_REPORT(const TEAM_REPORT_KIND &kind) : kind(kind) {}

    void fill(LEAGUE &league, TEMPLATES_ENGINE &page);

private:
    TEMPLATES_ENGINE &piece(const char *part) const
    {
        // For the batting report and the part "line" this gives
        // "league_batting_report_division_line.tpl". Each kind needs a header, a line and a footer
        // template named in this way.
        return league_page_template(("league_" + std::string(kind.templates) + "_division_" + part + ".tpl").c_str());
    }
    void append_header(const std::string &title, const char *row_title, std::string *out) const;
    void append_division(const std::string &sub_league_name, const DIVISION &division, TEAM_STAT_SET *totals,
                         std::string *out) const;
    void append_totals(const std::string &sub_league_name, const TEAM_STAT_SET &totals, std::string *out) const;

    // A reference, not a copy: the kind must outlive the report object.
    const TEAM_REPORT_KIND &kind;
};

void TEAM_REPORT::append_header(const std::string &title, const char *row_title, std::string *out) const
{
    // One header template serves divisions and totals alike. A division passes "Team" as the row
    // title; the totals pass an empty one.
    TEMPLATES_ENGINE &header = piece("header");
    header.set_text_token("TITLE", title.c_str());
    header.set_text_token("TITLE_UPPER", report_upper_case(title.c_str()).c_str());
    header.set_token("ROW_TITLE", row_title);
    append_filled_piece(&header, out);
}

// Writes one division's table and, in the same pass over its teams, adds their season statistics
// to the sub league's totals. The totals are complete only after the last division, so
// append_totals has to come after all of them.
void TEAM_REPORT::append_division(const std::string &sub_league_name, const DIVISION &division,
                                  TEAM_STAT_SET *totals, std::string *out) const
{
    append_header(sub_league_name + " " + division.name.c_str() + kind.division_word, "Team", out);
    PTRARRAY teams;
    list_division_teams(division, app_state.database, &teams);
    // Relies on the league's standings having been computed by write_team_report before the page
    // is filled.
    teams.sort(compare_teams_in_standings_order, 0);
    TEMPLATES_ENGINE &line = piece("line");
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM &team = *teams.get_as<TEAM>(i);
        // The shading restarts with "1" in each division, since i counts that division's teams
        // alone.
        line.set_token("LINE", i % 2 == 0 ? "1" : "2");
        set_team_standing_tokens(line, team);
        kind.set_figures(line, team.season_stats, &team);
        append_filled_piece(&line, out);
        // All three groups are added whichever report is being written, so the set_figures
        // function of any kind finds its own group filled.
        totals->batting.add_stats(team.season_stats.batting);
        totals->pitching.add_stats(team.season_stats.pitching);
        totals->fielding.add_stats(team.season_stats.fielding);
    }
    append_filled_piece(&piece("footer"), out);
}

void TEAM_REPORT::append_totals(const std::string &sub_league_name, const TEAM_STAT_SET &totals,
                                std::string *out) const
{
    append_header(sub_league_name + " Totals", "", out);
    // The same line template as for the teams, but without set_team_standing_tokens: a totals line
    // has no team page, record or games behind to show.
    TEMPLATES_ENGINE &line = piece("line");
    line.set_token("LINE", "1");
    if (kind.totals_in_row_title)
        line.set_token("ROW_TITLE", "TOTALS");
    else
        line.set_token("TEAM_NAME", "TOTALS");
    // The null team marks this as the totals line; the fielding figures depend on it.
    kind.set_figures(line, totals, nullptr);
    append_filled_piece(&line, out);
    append_filled_piece(&piece("footer"), out);
}

void TEAM_REPORT::fill(LEAGUE &league, TEMPLATES_ENGINE &page)
{
    std::string content;
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        if (!sub_league)
            continue;
        const std::string name = sub_league->name.c_str();
        // Made anew for each sub league, so that the second one's totals do not include the first
        // one's teams.
        TEAM_STAT_SET totals;
        for (int32_t d = 0; d < sub_league->division_count(); ++d)
            append_division(name, *sub_league->get_division(d), &totals, &content);
        append_totals(name, totals, &content);
    }
    page.set_token("CONTENT", content.c_str());
}

std::string write_team_report(int32_t league_id, const TEAM_REPORT_KIND &kind)
{
    // Kept in a named string because the page is given only the pointer from c_str(); the text has
    // to live until write_league_page returns.
    const std::string page_template = "league_" + std::string(kind.templates) + ".tpl";
    const LEAGUE_PAGE page{league_page_file_name(league_id, kind.file_suffix), page_template.c_str(), kind.title};
    return write_league_page(league_id, page, [&kind](LEAGUE &league, TEMPLATES_ENGINE &engine) {
        // Has to precede fill, which orders the teams by their standings and prints their record
        // and games behind.
        league.compute_standings();
        TEAM_REPORT(kind).fill(league, engine);
    });
}

// Writes one team's table straight to the file. The injured players are gathered first, so that a
// team without any leaves no trace, not even an empty table with its heading.
void write_team_injuries(TEAM &team, DATA_FILE &file)
{
    // Called for its effect on the team, as the result is not used; team.players is read only
    // after it.
    team.get_roster();
    std::vector<const PLAYER *> injured;
    // Null entries in the player list are passed over. The pointers gathered here are borrowed and
    // used only within this call.
    for (int32_t i = 0; i < team.players.count(); ++i)
        if (const PLAYER *player = team.players.get_as<PLAYER>(i); player && player->injury_is_injured)
            injured.push_back(player);
    if (injured.empty())
        return;
    TEMPLATES_ENGINE &start = league_page_template("league_injuries_report_table_start.tpl");
    start.set_token("TEAM_BG_COLOR", report_colour_text(team.get_background_color()).c_str());
    start.set_token("TEAM_FG_COLOR", report_colour_text(team.get_text_color()).c_str());
    start.set_image_token(REPORT_TEAM_LOGO_FOLDER, team.logo_file.c_str(), "TEAM_LOGO_");
    const std::string name = team.get_name_copy(true).c_str();
    start.set_text_token("TEAM_NAME", name.c_str());
    start.set_text_token("TEAM_NAME_UPPER", report_upper_case(name.c_str()).c_str());
    start.write_template(&file);
    // The values are dropped once written, so that the next team starts from a blank heading.
    start.clear_token_values();
    TEMPLATES_ENGINE &line = league_page_template("league_injuries_report_line.tpl");
    for (size_t i = 0; i < injured.size(); ++i) {
        const PLAYER &player = *injured[i];
        line.set_token("Player_ID", std::to_string(player.player_id).c_str());
        // Position and name share one token, with a space between them. The joined string is a
        // temporary that lives until the call ends, long enough for the pointer taken from it.
        line.set_text_token("Player_Name", (std::string(get_position_name(player.position, false, false).c_str()) + " "
                                            + player.get_full_name(false).c_str())
                                               .c_str());
        line.set_text_token("Injury", get_injury_name(player));
        line.set_token("OutFor", injury_out_for_text(player).c_str());
        line.set_token("DLS", injury_disabled_list_text(team, player).c_str());
        line.set_token("CLASS", i % 2 == 0 ? "g" : "");
        line.write_template(&file);
        // The same line template serves each player in turn; clearing it keeps one player's values
        // out of the next player's row.
        line.clear_token_values();
    }
    league_page_template("league_injuries_report_table_end.tpl").write_template(&file);
}

}   // namespace

// The order of the tests matters: a career-ending injury is reported as such even if its days left
// are 1000, and 1000 itself must be caught before it is turned into a duration.
std::string injury_out_for_text(const PLAYER &player)
{
    constexpr int DIAGNOSIS_PENDING_DAYS = 1000;
    if (player.injury_career_ending)
        return "Career Over!";
    if (player.injury_left == DIAGNOSIS_PENDING_DAYS)
        return "Diagnosis pending";
    std::string text = get_duration_text(player.injury_left, false).c_str();
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for letters outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A player off the list gets his answer at once, so the 60-day note appears only for listed
// players. With 3 days left on the 60-day list the text is "3 day(s) left (60-day DL)"; with 0
// left it is "On DL, eligible for return (60-day DL)".
std::string injury_disabled_list_text(const TEAM &team, const PLAYER &player)
{
    if (!team.is_on_disabled_list(player.player_id, false))
        return "Not on DL";
    std::string text = player.injury_dl_left > 0 ? std::to_string(player.injury_dl_left) + " day(s) left"
                                                 : std::string("On DL, eligible for return");
    return player.is_on_dl60 ? text + " (60-day DL)" : text;
}

// Only the plus sign is added here; the minus of a negative rating comes with the number's own
// text. A rating of 2.0 gives "+2.0", and 0 stays "0.0" without a sign.
std::string zone_rating_text(double zone_rating)
{
    const std::string text = decimals_text(1, zone_rating);
    return zone_rating > 0 ? "+" + text : text;
}

std::string make_league_batting_report(int32_t league_id)
{
    return write_team_report(league_id, BATTING_REPORT);
}

std::string make_league_pitching_report(int32_t league_id)
{
    return write_team_report(league_id, PITCHING_REPORT);
}

std::string make_league_fielding_report(int32_t league_id)
{
    return write_team_report(league_id, FIELDING_REPORT);
}

std::string make_league_injuries_report(int32_t league_id)
{
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_injuries_report.html"),
                           "league_injuries_report_header.tpl", "Injury Report"};
    // Two callbacks share the work: the first fills the tokens of the page head, the second writes
    // the team tables directly to the file instead of gathering them in a string as the other team
    // reports do.
    return write_streamed_league_page(
        league_id, page, "league_injuries_report_footer.tpl",
        [](LEAGUE &league, TEMPLATES_ENGINE &head) {
            league.compute_standings();
            set_page_header_wide_token(&head, "Injury Report", &league);
        },
        [](LEAGUE &league, DATA_FILE &file) {
            PTRARRAY teams;
            league.get_teams(&teams, true);
            teams.sort(compare_teams_by_name, 1);
            for (int32_t i = 0; i < teams.count(); ++i)
                write_team_injuries(*teams.get_as<TEAM>(i), file);
        });
}
