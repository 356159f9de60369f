// team_report_page.cpp - the team home page run: the page template with
// its header, then the blocks in the page's order (leader boxes, who's hot
// and who's not, the numbered side boxes, the tables), one file written in
// one piece; and the pieces the team pages share.
#include "reports/teams/team_fielding_page.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/mailbox_queries.h"
#include "platform/data_file.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/report_page_writers.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "reports/teams/team_finance_pages.h"
#include "reports/teams/team_leaders_page.h"
#include "reports/teams/team_page_frame.h"
#include "reports/teams/team_page_parts.h"
#include "reports/teams/team_personnel_page.h"
#include "reports/teams/team_prospect_pages.h"
#include "reports/teams/team_ratings_pages.h"
#include "reports/teams/team_report_page.h"
#include "reports/teams/team_roster_page.h"
#include "reports/teams/team_schedule_page.h"
#include "reports/teams/team_stats_pages.h"
#include "reports/teams/team_strength_page.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Writes a team's home page, holds small helpers shared with the other team pages, and registers
// the team page writers by report key. write_team_report_page gives write_team_page a callback
// that makes a TEAM_HOME_PAGE, and fill_team_home_page then runs the blocks, which set tokens on
// one page template. Two pieces of shared state tie the blocks together: report_piece_buffer, a
// scratch string that several of them reuse, and home.next_box, which numbers the side boxes in
// the order they are added. A block therefore has to clear the buffer before filling it and hand
// its text on before the next block starts.
constexpr int32_t ALL_TEAM_MESSAGES = 10;
constexpr int NEWS_BOX_LINES = 5;
constexpr int LEADER_BOX_KINDS = 6;

// The rows of the players with the flag; how many were written.
int append_form_rows(const PTRARRAY &players, bool hot, TEMPLATES_ENGINE &line, std::string *rows)
{
    // Each call starts its own alternation, so the hot and the cold list both begin with line "1".
    bool parity = true;
    int written = 0;
    for (int32_t i = 0; i < players.count(); ++i) {
        const auto *player = static_cast<const PLAYER *>(players.get(i));
        // recent_form_a marks a hot player and recent_form_b a cold one. They are tested
        // separately, so a player with both set would appear in both lists.
        if (!player || (hot ? player->recent_form_a : player->recent_form_b) == 0)
            continue;
        line.clear_token_values();
        line.set_token("POSITION", get_position_name(player->position, false, false).c_str());
        line.set_token("PLAYER_ID", long_to_text(player->player_id));
        line.set_text_token("PLAYER_NAME", player->get_full_name(false).c_str());
        line.set_token("RECORD", recent_form_record(*player).c_str());
        line.set_token("GAMES", recent_form_games(*player).c_str());
        line.set_token("LINE", row_line_1_2(&parity));
        *rows += line.get_template_text();
        ++written;
    }
    return written;
}

// Both strings are owned by the entry, because the addresses are put together from temporaries.
struct LINK_ENTRY {
    std::string address;
    std::string title;
};

// The order of the entries is the layout: set_team_links_box puts two on a line, so Roster and
// Ratings share the first line and News and Potential Ratings the second.
std::vector<LINK_ENTRY> team_links(const TEAM_HOME_PAGE &home)
{
    const TEAM &team = home.team;
    const std::string start = "../teams/team_" + std::to_string(team.team_id);
    std::vector<LINK_ENTRY> links;
    // Puts the team's own prefix before the rest: for team 12, "_roster_page.html" becomes
    // "../teams/team_12_roster_page.html".
    const auto add = [&](const std::string &rest, const char *title) { links.push_back({start + rest, title}); };
    add("_roster_page.html", "Roster");
    add("_ratings_report.html", "Ratings");
    add("_news.html", "News");
    add("_potential_ratings_report.html", "Potential Ratings");
    add("_transactions_0_0.html", "Major Transactions");
    add("_stats.html", "Leaders");
    add("_all_transactions_0_0.html", "Transactions");
    add("_batting_stats_0_1.html", "Batting Stats");
    add("_injuries.html", "Injuries");
    add("_pitching_stats_0_1.html", "Pitching Stats");
    add("_personnel.html", "Personnel");
    add("_fielding_stats.html", "Fielding Stats");
    // The schedule has one page per month, and the link opens the current one: in July it ends in
    // "_schedule_7.html".
    add("_schedule_" + std::to_string(home.world.current_date.month) + ".html", "Schedule");
    add("_development.html", "Development");
    // A team with a parent gets a link up to it; only a team without one gets the prospects,
    // strength and, if the league plays with finances, the money pages.
    if (team.parent_team_id != 0) {
        // Added directly, since add would put this team's id in the address instead of the
        // parent's.
        links.push_back({"../teams/team_" + std::to_string(team.parent_team_id) + ".html",
                         home.database.get_team_name(team.parent_team_id, true).c_str()});
    } else {
        add("_top_prospects.html", "Top Prospects");
        add("_positional_strength_overview.html", "Positional Strength");
        if (home.league.rules_financials) {
            add("_player_salary_report.html", "Player Salaries");
            add("_financial_report.html", "Financial Report");
        }
    }
    // One affiliate id above 0 is enough, and the break keeps the link from being added once per
    // affiliate.
    for (const int32_t affiliate : team.affiliate_team_ids)
        if (affiliate > 0) {
            add("_minor_league_system.html", "Minor League System");
            break;
        }
    return links;
}

void set_news_box(TEAM_HOME_PAGE &home, const PTRARRAY &messages)
{
    TEMPLATES_ENGINE &line = team_page_template("box_headlines_line2.tpl");
    // A reference to the shared buffer, not a copy, so nothing called in the loop may use the
    // buffer for itself.
    std::string &lines = report_piece_buffer();
    lines.clear();
    // The limit counts places in the list, not lines written, so a null entry among the first five
    // makes the box shorter.
    for (int32_t i = 0; i < messages.count() && i < NEWS_BOX_LINES; ++i) {
        auto *message = static_cast<MAIL_MESSAGE *>(messages.get(i));
        if (!message)
            continue;
        VOND_STRING subject;
        message->get_subject_text(&subject);
        line.clear_token_values();
        line.set_token("DATE", format_date(message->date, 2, nullptr));
        line.set_token("LEAGUE_ID", long_to_text(home.team.league_id));
        line.set_token("NEWS_ID", long_to_text(message->id));
        line.set_text_token("TITLE", subject.c_str());
        lines += line.get_template_text();
    }
    TEMPLATES_ENGINE &box = team_page_template("box_headlines2.tpl");
    box.set_token("TITLE", "News");
    box.set_token("TITLE_UPPER", "NEWS");
    box.set_token("NEWS", lines.c_str());
    // The finished box is handed over as its own text, so the shared buffer is free for the next
    // block.
    set_next_side_box(home, box.get_template_text());
}

void fill_team_home_page(TEAM_HOME_PAGE &home, VOND_STRING &long_title)
{
    TEMPLATES_ENGINE &page = home.page;
    // The title is set in its normal spelling first, because to_upper then changes the string in
    // place. That string is the caller's, so it stays in upper case after this function.
    page.set_text_token("LONG_TITLE", long_title.c_str());
    long_title.to_upper();
    page.set_text_token("LONG_TITLE_UPPER", long_title.c_str());

    PTRARRAY messages;
    get_team_messages(home.database, ALL_TEAM_MESSAGES, &messages, home.team.team_id);
    set_team_leader_boxes(home);
    set_whos_hot_whos_not(home);
    set_team_links_box(home);
    // Without messages no box is made and next_box does not move, so the standings box takes the
    // number and no gap is left.
    if (messages.count() > 0)
        set_news_box(home, messages);
    // get_standings_box2 leaves its text in the shared buffer, so the lines of the block before
    // must be cleared out first.
    report_piece_buffer().clear();
    get_standings_box2(home.team.team_id);
    set_next_side_box(home, report_piece_buffer());
    set_team_information_boxes(home);
    set_team_injuries_table(home);
    set_team_position_players(home);
    set_team_upcoming_games(home);
    set_team_lineups(home);
    set_team_pitching_staff(home);
}

// The report run and the report links write every page as the scouting
// agency sees the players.
constexpr int32_t REPORT_RUN_SCOUT = -1;

// The writer is a template argument, so each use gives a plain function of the one signature the
// writer table takes.
template <bool (*WRITE)(VOND_STRING *, int32_t)>
std::string team_page(const REPORT_PAGE_REQUEST &request)
{
    VOND_STRING name;
    // A writer may set the name and still return false, so the result decides: the caller gets the
    // name of a written page or empty text. The text is copied into the returned string before
    // name goes away.
    return WRITE(&name, request.team_id) ? name.c_str() : "";
}

template <bool (*WRITE)(VOND_STRING *, int32_t, int32_t)>
std::string scouted_team_page(const REPORT_PAGE_REQUEST &request)
{
    VOND_STRING name;
    return WRITE(&name, request.team_id, REPORT_RUN_SCOUT) ? name.c_str() : "";
}

// The request's stat set and split are narrowed to 16 bits here, so both have to fit that range.
template <bool (*WRITE)(VOND_STRING *, int32_t, int16_t, int16_t)>
std::string team_stats_page(const REPORT_PAGE_REQUEST &request)
{
    VOND_STRING name;
    return WRITE(&name, request.team_id, static_cast<int16_t>(request.stat_set), static_cast<int16_t>(request.split))
               ? name.c_str()
               : "";
}

// The schedule writer needs the month as well, which fits none of the wrapper templates.
std::string team_schedule(const REPORT_PAGE_REQUEST &request)
{
    VOND_STRING name;
    return write_team_schedule_page(&name, request.team_id, request.month) ? name.c_str() : "";
}

}   // namespace

// Team 12 with ".html" gives "team_12.html", and with "_personnel.html" it gives
// "team_12_personnel.html".
std::string team_page_file_name(int32_t team_id, const char *suffix)
{
    return "team_" + std::to_string(team_id) + suffix;
}

// Valid ids run from 1 up to and including teams.count(). The range is checked before the lookup,
// and a deleted team counts as no team, so callers need only test for null.
TEAM *report_team(const DATABASE &database, int32_t team_id)
{
    if (team_id < 1 || team_id > database.teams.count())
        return nullptr;
    TEAM *team = database.get_team(team_id);
    return team && !team->deleted ? team : nullptr;
}

// False for a wrong id or a missing database, so a true result means the team itself exists. An
// existing team also counts as without league when the database has no world.
bool team_without_league(int32_t team_id)
{
    const DATABASE *database = app_state.database;
    const TEAM *team = database ? report_team(*database, team_id) : nullptr;
    return team && (!database->world || !database->world->get_league(team->league_id));
}

// Major league teams keep their bare name; others get the name of their level in brackets after
// it.
std::string team_name_with_level(const TEAM &team)
{
    std::string name = team.get_name_copy(true).c_str();
    if (team.level != LEAGUE_LEVEL_MAJOR)
        name += std::string(" (") + get_league_level_name(team.level, false).c_str() + ")";
    return name;
}

// Callers get a reference, not an engine of their own, so those that fill a template repeatedly
// clear its tokens or overwrite them between uses.
TEMPLATES_ENGINE &team_page_template(const char *file_name)
{
    return league_page_template(file_name);
}

// Gives the class for the current row and flips the flag for the next: starting from true the rows
// get "g", "", "g" and so on.
const char *row_class_g(bool *parity)
{
    const char *row_class = *parity ? "g" : "";
    *parity = !*parity;
    return row_class;
}

// Works like row_class_g with the values "1" and "2"; a caller that starts with true gets "1" on
// its first row.
const char *row_line_1_2(bool *parity)
{
    const char *line = *parity ? "1" : "2";
    *parity = !*parity;
    return line;
}

// Leaves the line template with only the row number, link and name set, so the page's own columns
// must be set after this call.
void start_team_player_row(TEMPLATES_ENGINE &line, const PLAYER &player, bool *parity)
{
    line.clear_token_values();
    line.set_token("LINE", row_line_1_2(parity));
    // The address is left in shared_url_buffer, so it must be read at once, before another call
    // replaces it.
    player.make_html_file_name();
    line.set_token("PLAYER_URL", shared_url_buffer);
    line.set_text_token("PLAYER_NAME", player.get_full_name(false).c_str());
}

// Goes through all players of the database and not the roster, because the test is whether a
// player played for the team, not whether he belongs to it now. The list holds pointers to the
// shared players.
void collect_team_season_players(const DATABASE &database, const TEAM &team, PTRARRAY *players)
{
    players->clear();
    for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
        PLAYER *player = database.players_by_id.get(i);
        if (player && player->played_for_team_in_year(0, team.team_id))
            players->add(player);
    }
}

// The figures come from the player's totals, so for the recent form these have to hold the recent
// games when this is called.
std::string recent_form_record(const PLAYER &player)
{
    if (player.position == 1) {
        const PITCHING_STATS &p = player.pitching_totals;
        // A single save is enough to replace the win-loss record: s 2 with an era of 3.5 gives "2
        // SV, 3.50", while s 0, w 5 and l 3 give "5-3, 3.50".
        std::string text = p.s >= 1 ? std::string(long_to_text(p.s)) + " SV, "
                                    : std::string(long_to_text(p.w)) + "-" + long_to_text(p.l) + ", ";
        char era[32];
        std::snprintf(era, sizeof era, "%.2f", p.era);
        return text + era;
    }
    const BATTING_STATS &b = player.batting_totals;
    // The average in three-digit form comes first, then the home runs, as in ", 4 HR" for hr 4.
    return std::string(rate_to_text_3(b.avg)) + ", " + long_to_text(b.hr) + " HR";
}

// The count is read from the same totals as recent_form_record, so the label and the figures cover
// the same games.
std::string recent_form_games(const PLAYER &player)
{
    VOND_STRING games("Last 3 games");
    int32_t position = 0;
    const int32_t count = player.position == 1 ? player.pitching_totals.g : player.batting_totals.g;
    // The "3" is a placeholder in the phrase: a count of 5 turns it into "Last 5 games".
    games.replace_next("3", long_to_text(count), &position);
    return games.c_str();
}

// With next_box at 3 the text goes to BOX_3 and the next box will be BOX_4. The order of the calls
// is thus the order on the page.
void set_next_side_box(TEAM_HOME_PAGE &home, const std::string &text)
{
    home.page.set_token(("BOX_" + std::to_string(home.next_box)).c_str(), text.c_str());
    ++home.next_box;
}

void set_team_leader_boxes(TEAM_HOME_PAGE &home)
{
    TEMPLATES_ENGINE &frame = team_page_template("team_report_leaderbox_frame.tpl");
    bool any = false;
    for (int kind = 0; kind < LEADER_BOX_KINDS; ++kind) {
        // get_leader_box writes into the shared buffer, so it is emptied for each kind; otherwise
        // a box would also carry the text of the one before.
        report_piece_buffer().clear();
        if (get_leader_box(home.team.team_id, false, kind)) {
            // Kinds count from 0 and tokens from 1, so kind 0 fills LEADER1 and kind 5 fills
            // LEADER6.
            frame.set_token(("LEADER" + std::to_string(kind + 1)).c_str(), report_piece_buffer().c_str());
            any = true;
        }
    }
    // The frame goes on the page only if at least one box was made, so no empty frame is shown.
    if (any)
        home.page.set_token("LEADERBOX_FRAME", frame.get_template_text());
}

void set_whos_hot_whos_not(TEAM_HOME_PAGE &home)
{
    TEMPLATES_ENGINE &frame = team_page_template("whos_hot_whos_not.tpl");
    TEMPLATES_ENGINE &line = team_page_template("whos_hot_whos_not_line.tpl");
    TEAM &team = home.team;
    // Loads the active roster into team.players, which the loop below then thins out. A later
    // block that needs the whole roster has to load it again.
    team.get_active_roster(false);
    PTRARRAY &players = team.players;
    // Runs from the end because remove shifts the entries behind the removed one; going forward
    // would skip the player who moves into its place.
    for (int32_t i = players.count() - 1; i >= 0; --i) {
        auto *player = static_cast<PLAYER *>(players.get(i));
        // The form has to be calculated before the two flags are tested just below.
        if (player)
            player->calc_recent_form(home.league.league_id);
        if (!player || (player->recent_form_a == 0 && player->recent_form_b == 0))
            players.remove(i);
    }
    std::string &rows = report_piece_buffer();
    rows.clear();
    const int hot = append_form_rows(players, true, line, &rows);
    // The hot rows must be on the frame before the buffer is cleared for the cold ones, as both
    // lists are built in the same string.
    if (hot > 0)
        frame.set_token("LINES_HOT", rows.c_str());
    rows.clear();
    const int cold = append_form_rows(players, false, line, &rows);
    if (cold > 0)
        frame.set_token("LINES_NOT", rows.c_str());
    // One row in either list is enough to show the frame; with none the page token is left alone.
    if (hot + cold > 0)
        home.page.set_token("WHOS_HOT_WHOS_NOT", frame.get_template_text());
}

void set_team_links_box(TEAM_HOME_PAGE &home)
{
    const std::vector<LINK_ENTRY> links = team_links(home);
    TEMPLATES_ENGINE &box = team_page_template("box_links2.tpl");
    TEMPLATES_ENGINE &line = team_page_template("box_links_line2.tpl");
    box.set_token("TITLE", "Links");
    box.set_token("TITLE_UPPER", "LINKS");
    std::string &lines = report_piece_buffer();
    lines.clear();
    bool parity = true;
    for (size_t i = 0; i < links.size(); ++i) {
        // Indexes 0, 1, 2, 3 give slots 1, 2, 1, 2, so two links share one line.
        const int slot = static_cast<int>(i % 2) + 1;
        if (slot == 1) {
            // Cleared only at slot 1, so slot 2 joins the link already set. With an odd number of
            // links the last line has an empty second slot instead of the previous line's link.
            line.clear_token_values();
            line.set_token("LINE", row_line_1_2(&parity));
        }
        line.set_text_token(("LINK_HREF" + std::to_string(slot)).c_str(), links[i].address.c_str());
        line.set_text_token(("LINK_TITLE" + std::to_string(slot)).c_str(), links[i].title.c_str());
        // The line is finished at slot 2 or at the very last link; without the second test an odd
        // last link would be lost.
        if (slot == 2 || i + 1 == links.size())
            lines += line.get_template_text();
    }
    box.set_token("LINES_LINKS", lines.c_str());
    set_next_side_box(home, box.get_template_text());
}

bool write_team_report_page(VOND_STRING *file_name, int32_t team_id)
{
    // Starts the page with an empty buffer, whatever an earlier page left in it.
    report_piece_buffer().clear();
    TEAM_REPORT_PAGE page;
    page.file_name = team_page_file_name(team_id, ".html");
    page.template_name = "team_report_page.tpl";
    page.title = "Home Page";
    page.sets_title_upper = true;
    page.header_standings = true;
    return write_team_page(file_name, team_id, page, [](TEAM_PAGE_RUN &run) {
        // Each team's home is titled by its team, not one more "Home Page".
        const std::string title = std::string(run.team.get_name(true).c_str()) + " Home Page";
        run.page.set_text_token("TITLE", title.c_str());
        run.page.set_text_token("TITLE_UPPER", report_upper_case(title.c_str()).c_str());
        // The list stops at the page template, so next_box starts from the value the struct gives
        // it.
        TEAM_HOME_PAGE home{run.database, run.world, run.team, run.league, run.page};
        // header_summary is passed for the long title and comes back in upper case, so its normal
        // spelling is not available after this.
        fill_team_home_page(home, run.header_summary);
    });
}

void make_team_report_page(VOND_STRING *file_name, int32_t team_id)
{
    write_team_report_page(file_name, team_id);
}

// Fills only the team entries of the table and leaves the others as they are. The wrapper has to
// match the writer's parameters, so pairing a writer with the wrong one fails to compile.
void add_team_page_writers(REPORT_PAGE_WRITERS *writers)
{
    writers->by_key[REPORT_KEY_TEAM_REPORT] = team_page<write_team_report_page>;
    writers->by_key[REPORT_KEY_TEAM_BATTING_STATS] = team_stats_page<write_team_batting_stats_report>;
    writers->by_key[REPORT_KEY_TEAM_PITCHING_STATS] = team_stats_page<write_team_pitching_stats_report>;
    writers->by_key[REPORT_KEY_TEAM_STATS] = team_page<write_team_stats_page>;
    writers->by_key[REPORT_KEY_TEAM_FIELDING_STATS] = team_page<write_team_fielding_stats_report>;
    // The ratings writers take a scout as well, which scouted_team_page fixes to the agency for
    // both pages.
    writers->by_key[REPORT_KEY_TEAM_RATINGS] = scouted_team_page<write_team_ratings_report>;
    writers->by_key[REPORT_KEY_TEAM_POTENTIAL_RATINGS] = scouted_team_page<write_team_potential_ratings_report>;
    writers->by_key[REPORT_KEY_TEAM_SCHEDULE] = team_schedule;
    writers->by_key[REPORT_KEY_TEAM_ROSTER] = team_page<write_team_roster_page>;
    writers->by_key[REPORT_KEY_TEAM_FINANCIAL_REPORT] = team_page<write_team_financial_report>;
    writers->by_key[REPORT_KEY_TEAM_MINOR_LEAGUE_SYSTEM] = team_page<write_minor_league_system_report>;
    writers->by_key[REPORT_KEY_TEAM_PERSONNEL] = team_page<write_team_personnel_page>;
    writers->by_key[REPORT_KEY_TEAM_POSITIONAL_STRENGTH] = team_page<write_team_positional_strength_page>;
    writers->by_key[REPORT_KEY_TEAM_TOP_PROSPECTS] = team_page<write_team_top_prospects_page>;
    writers->by_key[REPORT_KEY_TEAM_PLAYER_SALARY] = team_page<write_team_player_salary_page>;
}
