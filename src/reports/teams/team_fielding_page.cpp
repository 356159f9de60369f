// team_fielding_page.cpp - the team fielding statistics page: for every
// position the players who played there this season, most games first.
#include "reports/teams/team_fielding_page.h"

#include <string>

#include "model/people/fielding_lines.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/teams/team.h"
#include "platform/ptr_array.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_values.h"
#include "reports/teams/team_page_frame.h"
#include "reports/teams/team_page_parts.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Builds one fielding table per position and stores it in a page token of its own.
// write_team_fielding_stats_report describes the page and gives write_team_page a callback, which
// calls append_position_table for positions 1 to 9. That function has the season totals worked out
// for the one position, sorts the players and turns those with games into rows through
// set_fielding_tokens. The totals live in the player objects and are worked out again per
// position, so a table must be finished before the next one starts.
constexpr int FIRST_POSITION = 1;
constexpr int LAST_POSITION = 9;
// Position 2 takes the wider type2 header and line templates, and its rows also get the PB token.
constexpr int CATCHER_TABLE = 2;

// Rates and counts come ready from the stats record; only the caught-stealing share is scaled
// here, so an rtop of 0.345 shows as "34.5".
void set_fielding_tokens(TEMPLATES_ENGINE &line, const FIELDING_STATS &f, bool catcher)
{
    const auto set = [&line](const char *name, const std::string &value) { line.set_token(name, value.c_str()); };
    set("G", long_to_text(f.g));
    set("GS", long_to_text(f.gs));
    set("PO", long_to_text(f.po));
    set("A", long_to_text(f.a));
    set("DP", long_to_text(f.dp));
    set("TC", long_to_text(f.tc));
    set("E", long_to_text(f.e));
    set("SBA", long_to_text(f.sba));
    set("CS", long_to_text(f.rto));
    set("CSP", decimals_text(1, f.rtop * 100.0));
    set("PCT", rate_to_text_3(f.pct));
    set("IP", innings_text(f.ip, f.ipf));
    set("RANGE", decimals_text(2, f.range));
    // Only a positive rating gains a sign; a negative one has its own.
    set("ZR", (f.zr > 0 ? "+" : "") + decimals_text(1, f.zr));
    set("EFF", rate_to_text_3(f.eff));
    set("CERA", decimals_text(2, f.cera));
    // PB is filled for the catcher table alone; the other tokens above are set for both line
    // templates, whether or not a template shows them.
    if (catcher)
        set("PB", long_to_text(f.pb));
}

void append_position_table(TEAM_PAGE_RUN &run, int position)
{
    const bool catcher = position == CATCHER_TABLE;
    TEMPLATES_ENGINE &data_header = team_page_template("team_fielding_stats_report_data_header.tpl");
    TEMPLATES_ENGINE &type1_header = team_page_template("team_fielding_stats_report_type1_header.tpl");
    TEMPLATES_ENGINE &type2_header = team_page_template("team_fielding_stats_report_type2_header.tpl");
    TEMPLATES_ENGINE &type1_line = team_page_template("team_fielding_stats_report_type1_line.tpl");
    TEMPLATES_ENGINE &type2_line = team_page_template("team_fielding_stats_report_type2_line.tpl");
    TEMPLATES_ENGINE &footer = team_page_template("team_fielding_stats_report_footer.tpl");
    const std::string title = std::string("Fielding, ") + get_position_name(position, true, true).c_str();
    data_header.set_text_token("TITLE", title.c_str());
    // The title cell has to span the whole table, so this count must match the columns of the
    // header and line templates chosen below.
    data_header.set_token("COLSPAN", catcher ? "16" : "11");
    std::string body = data_header.get_template_text();
    body += (catcher ? type2_header : type1_header).get_template_text();

    PTRARRAY players;
    collect_team_season_players(run.database, run.team, &players);
    // Has to run before the sort and the row loop, because both work on the fielding totals of
    // this one position; otherwise the figures of the previous table would still be in place.
    for (int32_t i = 0; i < players.count(); ++i)
        players.get_as<PLAYER>(i)->calc_season_fielding_stats(0, 0, run.team.team_id, static_cast<int16_t>(position),
                                                               ANY_SUB_LEAGUE);
    players.sort(compare_players_by_fielding_games, 0);
    TEMPLATES_ENGINE &line = catcher ? type2_line : type1_line;
    // Starts afresh per table, so the row striping does not depend on how many rows the table
    // before it had.
    bool parity = true;
    for (int32_t i = 0; i < players.count(); ++i) {
        const PLAYER &player = *players.get_as<PLAYER>(i);
        // Skipped before start_team_player_row gets the parity flag, so a player without games
        // here leaves no gap in the striping.
        if (player.fielding_totals.g <= 0)
            continue;
        start_team_player_row(line, player, &parity);
        set_fielding_tokens(line, player.fielding_totals, catcher);
        body += line.get_template_text();
    }
    body += footer.get_template_text();
    // The token name is built from the position's word, position 7 giving "Fielding_Leftfield", so
    // the page template must use the same spelling. A position nobody played still gets its title,
    // header and footer.
    run.page.set_token(("Fielding_" + std::string(get_fielding_position_token_name(position).c_str())).c_str(),
                       body.c_str());
}

}   // namespace

// The code is the index into the table; entry 0 is a null placeholder that the range test keeps
// from being read.
VOND_STRING get_fielding_position_token_name(int position)
{
    static constexpr const char *NAMES[] = {
        nullptr,      "Pitcher",     "Catcher",           "First_Base",       "Second_Base",
        "Third_Base", "Shortstop",   "Leftfield",         "Centerfield",      "Rightfield",
        "Designated Hitter", "Starting Pitcher", "Reliever", "Closer",        "All Batters",
    };
    // Taken from the table itself, 15 entries here, so code 14 is the last with a word and a new
    // entry widens the range without another change.
    constexpr int count = static_cast<int>(sizeof NAMES / sizeof NAMES[0]);
    return VOND_STRING(position >= 1 && position < count ? NAMES[position] : "-");
}

bool write_team_fielding_stats_report(VOND_STRING *file_name, int32_t team_id)
{
    TEAM_REPORT_PAGE page;
    page.file_name = team_page_file_name(team_id, "_fielding_stats.html");
    page.wrong_team_message = "Wrong Team ID in team report!";
    page.template_name = "team_fielding_stats_report_page.tpl";
    page.title = "Fielding Stats Report";
    page.header_title = "Fielding Stats Report";
    return write_team_page(file_name, team_id, page, [](TEAM_PAGE_RUN &run) {
        for (int position = FIRST_POSITION; position <= LAST_POSITION; ++position)
            append_position_table(run, position);
    });
}

// For callers that have no use for the success flag; the file name still comes back through the
// pointer.
void make_team_fielding_stats_report(VOND_STRING *file_name, int32_t team_id)
{
    write_team_fielding_stats_report(file_name, team_id);
}
