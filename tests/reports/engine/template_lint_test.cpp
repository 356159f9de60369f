// template_lint_test.cpp - the shipped templates and their writers agree:
// every token a writer sets is in its template and every token of the
// template is set by a writer; no shipped template holds more tokens than
// a template can, or a token name that is not a plain word.
#include <gtest/gtest.h>

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "box_score_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/world/mail_message.h"
#include "model/world/game_engine_link.h"
#include "model/world/game_in_progress.h"
#include "platform/data_file.h"
#include "platform/ptr_array.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "reports/engine/box_score_page.h"
#include "reports/engine/error_pages.h"
#include "reports/engine/game_log_page.h"
#include "reports/engine/news_pages.h"
#include "reports/engine/real_time_page.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/schedule_grid_report.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/preseason_prediction_page.h"
#include "reports/league/schedule_evaluation_page.h"
#include "reports/league/team_vs_team_page.h"
#include "reports/league/league_financial_report.h"
#include "reports/league/top_game_performances_page.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_report.h"
#include "reports/league/free_agent_pages.h"
#include "reports/league/league_home_page.h"
#include "reports/league/league_index_pages.h"
#include "reports/league/league_news_pages.h"
#include "reports/league/league_stats_page.h"
#include "reports/league/player_market_pages.h"
#include "reports/league/positional_strength_pages.h"
#include "reports/league/power_rankings_page.h"
#include "reports/league/scores_page.h"
#include "reports/league/team_reports.h"
#include "reports/league/standings_report.h"
#include "reports/league/top_player_pages.h"
#include "reports/league/top_systems_page.h"
#include "reports/links/mail_sender.h"
#include "reports/players/player_report_page.h"
#include "reports/players/player_report_parts.h"
#include "reports/players/coach_report_page.h"
#include "reports/teams/team_fielding_page.h"
#include "reports/teams/team_finance_pages.h"
#include "reports/teams/team_leaders_page.h"
#include "reports/teams/team_personnel_page.h"
#include "reports/teams/team_prospect_pages.h"
#include "reports/teams/team_ratings_pages.h"
#include "reports/teams/team_report_page.h"
#include "reports/teams/team_roster_page.h"
#include "reports/teams/team_schedule_page.h"
#include "reports/teams/team_stats_pages.h"
#include "reports/teams/team_strength_page.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team_history.h"
#include "reports/sim_email/sim_emails.h"
#include "reports/sim_email/team_sim_email.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"
#include "support/source_data.h"
#include "support/sim_email_league.h"

namespace {

// Token names are compared without regard to case, so both sides of a comparison pass through
// here. The cast to unsigned char is needed because toupper is undefined for negative values,
// which a plain char may hold.
std::string upper(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// What the writers set in one template, split by how it must be compared: full token names match
// exactly, while a picture base stands for a family of names that differ in their size.
struct SET_BY_WRITERS {
    // Upper-cased names of ordinary tokens. Being a set, it keeps a token once however many rows
    // or pages set it.
    std::set<std::string> tokens;
    // Upper-cased picture bases, ending in "_" as is_picture_token expects.
    std::set<std::string> image_bases;
};
// Shared by all the tests here and filled from the engine through record_token. The fixtures empty
// it when they are built, as names left from an earlier test would count as set by the writers of
// the next one.
std::map<std::string, SET_BY_WRITERS> recorded;   // by template file name

// The callback the fixtures install as the token observer. It gets the engine, the name being set
// and whether that name is a picture base, and files the name under the engine's template. It does
// not look at the value, so a token set to an empty text counts as set.
void record_token(const TEMPLATES_ENGINE &engine, const char *name, bool image_base)
{
    // Indexing makes the entry on the first token of a template, so no template has to be
    // registered beforehand.
    SET_BY_WRITERS &set = recorded[engine.name().c_str()];
    (image_base ? set.image_bases : set.tokens).insert(upper(name));
}

// A picture token of the base: the base and a size of up to three
// characters, or the base without its "_".
bool is_picture_token(const std::string &token, const std::string &base)
{
    // For the base "LOGO_" this accepts the plain token "LOGO", a picture without a size.
    if (token == base.substr(0, base.size() - 1))
        return true;
    // With the base "LOGO_", "LOGO_50" passes. "LOGO_" alone has no size, "LOGO_1000" has four
    // characters after the base, and "LOGO_X" reads as 0, so these three are refused. The upper
    // limit keeps longer names that merely begin alike from passing as pictures.
    return token.compare(0, base.size(), base) == 0 && token.size() > base.size()
           && token.size() <= base.size() + 3 && std::atoi(token.c_str() + base.size()) > 0;
}

// The tokens of a shipped template, upper-cased.
std::set<std::string> template_tokens(const char *name)
{
    // A fresh engine reads the file directly and does not go through get_template, so nothing a
    // writer has set or cached changes the list of names.
    TEMPLATES_ENGINE engine;
    // A template that fails to load is reported with its name and the run goes on, so one pass
    // shows all the templates in trouble.
    EXPECT_TRUE(engine.load_template_file(name)) << name;
    std::set<std::string> tokens;
    for (int i = 0; i < engine.token_count(); ++i)
        tokens.insert(upper(engine.token_name(i)));
    // Names that differ only in case, or appear twice, have become one entry.
    return tokens;
}

// The templates the writers built so far fill, with those writers.
const char *const FILLED_TEMPLATES[] = {
    "head_bits.tpl",
    "page_header_league.tpl",
    "page_header_team.tpl",
    "page_header_team_data1.tpl",
    "page_header_team_data2.tpl",
    "page_footer.tpl",
    "page_bottom_line.tpl",
    "league_schedule_grid_header.tpl",
    "league_schedule_grid_data_header.tpl",
    "league_schedule_grid_row_start.tpl",
    "league_schedule_grid_data_cell_headline.tpl",
    "league_schedule_grid_data_cell_empty.tpl",
    "league_schedule_grid_data_cell_home.tpl",
    "league_schedule_grid_data_cell_away.tpl",
    "league_schedule_grid_data_cell_offday.tpl",
    "league_schedule_grid_row_end.tpl",
    "league_schedule_grid_data_footer.tpl",
    "league_schedule_grid_footer.tpl",
    "page_header_history.tpl",
    "page_header_wide.tpl",
    "history_news_file_league_transactions_page.tpl",
    "history_news_file_league_transactions_link.tpl",
    "history_news_file_league_transactions_delim.tpl",
    "history_news_file_leagues_page.tpl",
    "history_news_file_team_transactions_page.tpl",
    "history_news_file_team_transactions_link.tpl",
    "history_news_file_team_transactions_delim.tpl",
    "history_news_file_team_page.tpl",
    "news_file_league_transactions_page.tpl",
    "news_file_league_transactions_link.tpl",
    "news_file_league_transactions_delim.tpl",
    "news_file_league_all_transactions_page.tpl",
    "news_file_league_all_transactions_link.tpl",
    "news_file_league_all_transactions_delim.tpl",
    "news_file_leagues_page.tpl",
    "news_file_league_draft_log_page.tpl",
    "news_file_league_draft_log_link.tpl",
    "news_file_league_draft_log_delim.tpl",
    "news_file_teams_transactions_page.tpl",
    "news_file_teams_transactions_link.tpl",
    "news_file_teams_transactions_delim.tpl",
    "news_file_teams_all_transactions_page.tpl",
    "news_file_teams_all_transactions_link.tpl",
    "news_file_teams_all_transactions_delim.tpl",
    "news_file_teams_page.tpl",
    "news_file_data_header.tpl",
    "news_file_data_line.tpl",
    "news_file_data_footer.tpl",
    "error_file_not_found_page.tpl",
    "help_error_file_not_found_page.tpl",
    "error_page_too_big.tpl",
    "online_league_status.tpl",
    "player_list_from_table_header.tpl",
    "player_list_from_table_td_header.tpl",
    "player_list_from_table_td.tpl",
    "player_list_from_table_newline.tpl",
    "player_list_from_table_footer.tpl",
};

// The box score page's templates, with its writer.
const char *const BOX_SCORE_TEMPLATES[] = {
    "boxscores_page.tpl",
    "head_bits.tpl",
    "scoreboard.tpl",
    "scoreboard_column_title.tpl",
    "scoreboard_column_team_name_home.tpl",
    "scoreboard_column_team_name_visitor_leading.tpl",
    "scoreboard_column_value_visitor.tpl",
    "scoreboard_column_value_home.tpl",
    "boxscores_recap.tpl",
    "linescores_batting_header.tpl",
    "linescores_batting_line.tpl",
    "linescores_batting_totals.tpl",
    "linescores_batting_footer.tpl",
    "linescores_summary_title.tpl",
    "linescores_summary_text.tpl",
    "linescores_summary_player.tpl",
    "linescores_summary_caption.tpl",
    "linescores_pitching_header.tpl",
    "linescores_pitching_line.tpl",
    "linescores_pitching_footer.tpl",
    "game_notes_text.tpl",
    "game_notes_playername.tpl",
    "game_notes_caption.tpl",
    "page_footer.tpl",
    "page_bottom_line.tpl",
};

// Each template's tokens against what the writers run set in it.
// Tokens a writer sets that its shipped template leaves out, by template:
// the player page's rating grids set more tokens than a template can hold.
using UNSHOWN_TOKENS = std::map<std::string, std::set<std::string>>;

// Compares both ways: a token set by a writer must be in the shipped template, and a token of the
// template must have been set. The writers have to run before the call, since it reads what they
// left in recorded. The array is taken by reference so that its length is known and the lists need
// no end mark. Failures do not stop the loop, so one run names the disagreements of the whole
// list.
template <size_t N> void check_filled_templates(const char *const (&names)[N], const UNSHOWN_TOKENS &unshown = {})
{
    for (const char *name : names) {
        SCOPED_TRACE(name);
        // Usually not found. An entry excuses just the tokens it names, and just in the first
        // direction.
        const auto left_out = unshown.find(name);
        const std::set<std::string> tokens = template_tokens(name);
        // A template no writer has touched gets an empty entry here, and then the last loop
        // reports all of its tokens as unset. That is how a list entry whose writer did not run in
        // the test shows up.
        const SET_BY_WRITERS &set = recorded[name];
        // A token missing from the template is a value the writer works out for nothing, or a
        // misspelled name on one of the two sides.
        for (const std::string &token : set.tokens)
            EXPECT_TRUE(tokens.count(token) || (left_out != unshown.end() && left_out->second.count(token)))
                << token << " is set but not in the template";
        // The observer sees the base and not the size the template wants, so a single matching
        // token is enough: base "LOGO_" is satisfied by "LOGO_50" with no other size present.
        for (const std::string &base : set.image_bases) {
            bool found = false;
            for (const std::string &token : tokens)
                found = found || is_picture_token(token, base);
            EXPECT_TRUE(found) << base << " pictures are set but the template has none";
        }
        // The other direction: a token nobody sets would leave a gap on the page. The list of
        // unshown tokens has no say here, so a test cannot use it to excuse a missing value.
        for (const std::string &token : tokens) {
            // Set by its own name, or covered by one of the picture bases; for "LOGO_50" the base
            // "LOGO_" is enough.
            bool is_set = set.tokens.count(token) > 0;
            for (const std::string &base : set.image_bases)
                is_set = is_set || is_picture_token(token, base);
            EXPECT_TRUE(is_set) << token << " is in the template but no writer sets it";
        }
    }
}

// Fixture for the pages written from the league fixture. It installs the shipped templates,
// listens to the tokens set while the test body runs its writers, and leaves the comparison to the
// body.
class TemplateLintTest : public LeagueFixture {
protected:
    TemplateLintTest()
    {
        // The writers put their pages and read their news files in these folders, so they must be
        // there before a test body starts.
        EXPECT_TRUE(league.set_up_league_folders());
        report_templates::install_shipped_templates();
        // Emptied just before the observer goes in, so what is recorded begins with the test
        // itself.
        recorded.clear();
        set_template_token_observer(record_token);
    }
    // The observer is a setting of the engine that outlives the fixture. Taking it out keeps later
    // tests, which may set tokens for other reasons, from writing into recorded.
    ~TemplateLintTest() override { set_template_token_observer(nullptr); }

    // Every writer once, over a schedule with home, away and free days.
    void run_the_writers()
    {
        // Day 1 has all four teams playing, day 2 nobody, day 3 teams 2 and 3. So the grid needs
        // its home, away and day-off cells, and day 3 mixes them in one row.
        for (const auto &[day, home, away] : {std::tuple{1, 1, 2}, {1, 3, 4}, {3, 2, 3}}) {
            auto game = std::make_unique<SCHEDULED_GAME>();
            game->league_id = 1;
            game->home_team = home;
            game->away_team = away;
            game->day = static_cast<uint8_t>(day);
            game->month = 5;
            game->year = league_fixture::SEASON_YEAR;
            league.world->add_scheduled_game(std::move(game));
        }
        write_schedule_grid_report(1);
        TEMPLATES_ENGINE page;
        // The team header is set in both standings modes, which lets the header's data templates
        // be recorded whichever of them a mode uses. The page engine is a bare one: just the
        // templates filled on the way matter here.
        for (const bool standings : {false, true})
            set_team_page_header_token(&page, standings, "Roster", league.get_team(1), nullptr);
        run_the_news_page_writers();
        run_the_error_page_writers();
    }

    // Every kind of news page in both modes, over files of two months.
    void run_the_news_page_writers()
    {
        // Lines are a date of eight digits, a tab and the text. May and June 2031 differ in month,
        // so a page that links its months has two to link and a delimiter between them.
        const std::string dated = "20310501\tOne\n20310602\tTwo\n";
        for (const char *name : {"league_1_transactions_2030.txt", "league_1_injuries_2030.txt",
                                 "league_1_transactions.txt", "league_1_all_transactions.txt",
                                 "league_1_news.txt", "league_1_injuries.txt"})
            write_file_text(league.league_news_folder->native_path(name), dated);
        // Draft log lines begin with the tab, as they carry no date. Rounds 1 and 12 give the page
        // more than one round to link.
        write_file_text(league.league_news_folder->native_path("league_1_draft_log.txt"),
                        "\tRound 1, Pick 1: A\n\tRound 12, Pick 1: B\n");
        for (const char *name : {"team_1_transactions_2030.txt", "team_1_injuries_2030.txt",
                                 "team_1_transactions.txt", "team_1_all_transactions.txt", "team_1_news.txt",
                                 "team_1_injuries.txt", "team_1_development.txt"})
            write_file_text(league.team_news_folder->native_path(name), dated);
        // The first four kinds are asked for the year 2030 and the others with year 0. This
        // matches the files above, four of which have 2030 in their names. An empty result means
        // that no page was made, and the kind in the message says which.
        for (int32_t kind = 0; kind < NEWS_PAGE_KIND_COUNT; ++kind)
            for (const int mode : {NEWS_PAGE_MODE_GAME, NEWS_PAGE_MODE_REPORT})
                EXPECT_FALSE(convert_txt_news_file_to_html(kind, 1, 0,
                                                           kind < 4 ? 2030 : 0, mode)
                                 .is_empty())
                    << kind;
    }

    void run_the_error_page_writers()
    {
        // The error pages take their league from the application state, not from an argument. It
        // is put back to 0 at the end so that later writers do not see a current league.
        app_state.current_league_id = 1;
        // The usual page and the help page have templates of their own, so both are made.
        for (const bool help : {false, true})
            make_file_not_found_page(*league.html_leagues_folder, help, "path", "name");
        make_page_too_big_page(*league.html_leagues_folder, "big.html");
        make_online_league_status_page("status");
        // The smallest table that uses the list templates: one column, one row, one cell. last_row
        // is the index of the last row, so 0 means one row and not none.
        REPORT_TABLE_COPY table;
        table.columns = {{"Name", "", ""}};
        table.rows = {{REPORT_TABLE_CELL{}}};
        table.last_row = 0;
        // Both are filled by the call and are not looked at here; the test needs the tokens, not
        // the page.
        FOLDER folder;
        VOND_STRING name;
        EXPECT_TRUE(write_player_list_from_table(&folder, &name, "List", "", table));
        app_state.current_league_id = 0;
    }

    // Held for the whole test as a member, so it lasts as long as the fixture that installed the
    // templates.
    REPORT_TEMPLATES_SCOPE scope;
};

}   // namespace

// The shared pieces: schedule grid, team header, news and error pages. The tests further down take
// the other writers a group at a time, so that a failure points to a small set of pages.
TEST_F(TemplateLintTest, WritersAndTheirTemplatesAgreeOnTheirTokens)
{
    run_the_writers();
    check_filled_templates(FILLED_TEMPLATES);
}

TEST_F(TemplateLintTest, EveryShippedTemplateLoadsWithPlainTokenNames)
{
    // The names come from the source folder itself, so a newly added template is checked without
    // being entered in a list.
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(source_data_folder() + "/templates"))
        if (entry.path().extension() == ".tpl")
            names.push_back(entry.path().filename().string());
    for (int number = 0; number < BASIC_TEMPLATE_COUNT; ++number)
        EXPECT_NE(std::find(names.begin(), names.end(), basic_template_file_name(number)), names.end())
            << basic_template_file_name(number) << " is not shipped";
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        TEMPLATES_ENGINE engine;
        // An assertion and not an expectation: token names of a template that did not load would
        // say nothing, so the test ends at the first such file.
        ASSERT_TRUE(engine.load_template_file(name.c_str()));   // at most 75 tokens
        EXPECT_LE(engine.token_count(), TEMPLATE_TOKEN_LIMIT);
        for (int i = 0; i < engine.token_count(); ++i) {
            // The name as the template writes it; no upper-casing is needed, as the character test
            // takes both cases.
            const std::string token = engine.token_name(i);
            EXPECT_FALSE(token.empty());
            // The standings report's columns are named "Pyt.Rec" and "M#",
            // the player page's "Ov2K/9" and "RTO%", the free agents' split
            // ratings "Contact vsL" (a blank inside), the Hall of Fame's
            // career years "From-To".
            for (const char c : token)
                EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '#' ||
                            c == '/' || c == '%' || c == ' ' || c == '-')
                    << "token " << token;
            // The set above allows a blank for names of two words. At either end a blank would be
            // invisible to someone editing the template and would make a different name from the
            // one the writer sets.
            EXPECT_TRUE(token.front() != ' ' && token.back() != ' ') << "token " << token;
        }
    }
}

TEST_F(TemplateLintTest, NoShippedTemplateJoinsTwoTextsAcrossALineBreak)
{
    // The compressor drops a run of white space that holds a line break, so
    // "</span>" at a line's end and "<a" starting the next show as one word
    // ("LEAGUEARIZONA"); two texts side by side keep their blank on one line.
    const std::regex joined(R"((</(a|span)>)[ \t]*\r?\n[ \t]*<(a|span)[\s>])");
    // Reads the files as text and not through the engine, because the engine's tokens do not show
    // where a line ends.
    for (const auto &entry : std::filesystem::directory_iterator(source_data_folder() + "/templates")) {
        if (entry.path().extension() != ".tpl")
            continue;
        // Binary mode keeps CR LF as it is in the file; the pattern allows for an optional CR
        // before the LF.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::smatch found;
        // Finds the first place in a file and no more. A file with two such places needs a second
        // run after the first is mended.
        if (std::regex_search(text, found, joined)) {
            const auto line = std::count(text.begin(), text.begin() + found.position(0), '\n') + 1;
            ADD_FAILURE() << entry.path().filename().string() << " line " << line;
        }
    }
}

namespace {

// The same recording as in TemplateLintTest, over the box score fixture, which supplies the game,
// its two sides and the folder to write to.
class BoxScoreTemplateLint : public BoxScoreFixture {
protected:
    BoxScoreTemplateLint()
    {
        recorded.clear();
        set_template_token_observer(record_token);
    }
    // Takes the observer out for the same reason as the other fixtures: it would go on recording
    // after the test.
    ~BoxScoreTemplateLint() override { set_template_token_observer(nullptr); }
};

}   // namespace

// One game is set up so that a single page fills the whole list: a pitcher on both sides, a
// batter, a recap and a player of the game.
TEST_F(BoxScoreTemplateLint, TheBoxScoreWriterAndItsTemplatesAgreeOnTheirTokens)
{
    pitcher(VISITOR, "Vic", "Arm");
    pitcher(HOME, "Hal", "Arm");
    // Keeps the address of the batter that the fixture helper returns, so this one call gives the
    // batting table a line and the page its player of the game.
    made->player_of_the_game = &batter(HOME, 0, "Hud", "Bat");
    made->recap_title.set("Subject");
    made->recap_text.set("Text");
    // The name templates depend on who leads. With the visitor ahead, the page uses the visitor's
    // leading form and the home side's plain one. The other two cannot occur on the same page and
    // are compared by their tokens below.
    set_score(3, 1);   // the leading visitor and the trailing home side
    // The other two name templates, the other way round.
    for (const char *name : {"scoreboard_column_team_name_home_leading.tpl", "scoreboard_column_team_name_visitor.tpl"})
        EXPECT_EQ(template_tokens(name), std::set<std::string>{"TEAM_NAME"}) << name;
    // Asserted, since without a page the comparison after it would report the whole list and hide
    // the cause.
    ASSERT_TRUE(write_boxscores(page_name().c_str(), *database.box_scores_folder, made.get()));
    check_filled_templates(BOX_SCORE_TEMPLATES);
}


namespace {

// The game log, the boxes and the live page, with their writers.
const char *const BROADCAST_TEMPLATES[] = {
    "game_log_page_start.tpl",
    "game_log_line_title.tpl",
    "game_log_line_normal.tpl",
    "game_log_line_footer.tpl",
    "game_log_page_end.tpl",
    "page_header_wide.tpl",
    "league_standings_box_start.tpl",
    "league_standings_box_division_header.tpl",
    "league_standings_box_line.tpl",
    "league_standings_box_end.tpl",
    "league_standings_box_start2.tpl",
    "league_standings_box_division_header2.tpl",
    "league_standings_box_line2.tpl",
    "league_standings_box_end2.tpl",
    "box_leaders_start.tpl",
    "box_leaders_first_line.tpl",
    "box_leaders_first_line_tie.tpl",
    "box_leaders_line.tpl",
    "box_leaders_line_tie.tpl",
    "box_leaders_start2.tpl",
    "box_leaders_first_line2.tpl",
    "box_leaders_first_line_tie2.tpl",
    "box_leaders_line2.tpl",
    "box_leaders_line_tie2.tpl",
    "rts_page_top.tpl",
    "rts_league_top.tpl",
    "rts_scoring_updates.tpl",
    "rts_scoring_updates_line.tpl",
    "rts_scoring_updates_team_link.tpl",
    "rts_scoring_updates_team_link_bold.tpl",
    "rts_scoring_updates_text.tpl",
    "rts_scoring_updates_text_bold.tpl",
    "rts_top_performers.tpl",
    "rts_top_performers_line.tpl",
    "rts_sub_league_title.tpl",
    "rts_page_line.tpl",
    "rts_box_game_running.tpl",
    "rts_box_game_finished.tpl",
    "rts_box_line_notes.tpl",
    "rts_box_line_notes_bold.tpl",
    "rts_box_link_box_scores.tpl",
    "rts_box_link_game_log.tpl",
    "rts_box_text.tpl",
    "rts_box_text_bold.tpl",
    "rts_page_bottom.tpl",
};

// At namespace scope because the source below is a plain function, which has no fixture to reach
// into. The test fills it before the page is made.
std::vector<REAL_TIME_HIGHLIGHT> lint_highlights;
// Hands out the address of the list, so the list has to outlive the call; a local vector would be
// gone when the page reads it.
const std::vector<REAL_TIME_HIGHLIGHT> *lint_highlight_source()
{
    return &lint_highlights;
}
// Stands in for the engine's delete_game and does nothing. The test puts the fixture's own game,
// owned by made, among the games in progress; a delete that freed it would leave made to free it a
// second time.
void keep_lint_game(GAME *) {}

// Recording for the broadcast pages. Besides the observer it changes the engine link, the
// highlight source and the world's running games, and its destructor takes all three back.
class BroadcastTemplateLint : public BoxScoreFixture {
protected:
    BroadcastTemplateLint()
    {
        recorded.clear();
        set_template_token_observer(record_token);
        // The link is a global, so the whole of it is saved before one function in it is replaced.
        saved_engine_link = game_engine_link;
        game_engine_link.delete_game = keep_lint_game;
    }
    ~BroadcastTemplateLint() override
    {
        set_template_token_observer(nullptr);
        set_real_time_highlight_source(nullptr);
        // The order matters: the running games go while delete_game is still the one that does
        // nothing, and only then does the saved link return. The other way round, removing the
        // test's game would reach the engine's own delete.
        world().games_in_progress.clear();
        game_engine_link = saved_engine_link;
    }
    // The link as it was before the test, held until the destructor puts it back.
    GAME_ENGINE_LINK saved_engine_link{};
};

}   // namespace

TEST_F(BroadcastTemplateLint, TheBroadcastWritersAndTheirTemplatesAgreeOnTheirTokens)
{
    // The four marks at the start of the lines stand for title, ordinary, further and closing
    // lines of the log, so one short file needs the page's different line templates. The name is
    // built from the game's id, by which the page finds it.
    write_file_text(database.game_logs_folder->native_path(("log_" + std::to_string(game->game_id) + ".txt").c_str()),
                    "[%T]\tTop of the 1st - AWY\n[%B]\tplay\n[%N]\tmore\n[%F]\tFinal\n");
    EXPECT_FALSE(make_game_log_page(game->game_id).empty());

    // Two forms of the standings box, one asked for by league and the other by team; the second
    // uses the templates ending in 2.
    get_standings_box(0, LEAGUE_ID);
    get_standings_box2(HOME_TEAM);
    // One plate appearance with one hit, given to the first batter so that he has done something
    // in the game for the live page to show.
    BASIC_BATTING_STATS single;
    single.pa = 1;
    single.ab = 1;
    single.h = 1;
    PLAYER &first = batter(VISITOR, 0, "Ann", "First", single);
    // He also appears as the batter at the plate further down, so league and position are filled
    // in here once for all the pages.
    first.league_id = LEAGUE_ID;
    first.position = 3;   // the roster starts with its pitchers
    std::vector<PLAYER *> leaders = {&first};
    // Five more players, named Other1 to Other5. With the first they make six, as many as the
    // longer of the two home run lists needs.
    for (int slot = 1; slot < 6; ++slot)
        leaders.push_back(&batter(VISITOR, slot, "Ben", ("Other" + std::to_string(slot)).c_str()));
    // Tied for the lead, then alone with a tie on the fifth line.
    for (const bool league_box : {true, false}) {
        // In 9, 9, 2 the first place is shared, which needs the tied first line. In 9, 8, 7, 6, 5,
        // 5 one man leads alone, and two players with 5 meet on the fifth place, which needs the
        // tied form of a later line.
        for (const auto &home_runs : {std::vector<int>{9, 9, 2}, std::vector<int>{9, 8, 7, 6, 5, 5}}) {
            // A new list each round, as the two rounds have three and six players. Totals left on
            // players from an earlier round do not matter, since those players are not on the
            // list.
            PTRARRAY list;
            for (size_t i = 0; i < home_runs.size(); ++i) {
                leaders[i]->batting_totals.hr = home_runs[i];
                list.add(leaders[i]);
            }
            // Runs four times: the league's form and the other form of the box, each with both
            // lists, because the two forms have separate templates.
            EXPECT_TRUE(write_leader_box(list, league_box, LEADER_HR, &team(AWAY_TEAM)));
        }
    }

    // A finished game and one running, with a scoring play and both links.
    league->broadcast_real_time_sim = 1;
    world().broadcast_box_scores = 1;
    world().broadcast_game_logs = 1;
    // Played, with runs and a full nine innings, so it takes the box of a finished game; the
    // running game comes from made below.
    SCHEDULED_GAME &finished = add_game(GT_REGULAR, 6, 15);
    finished.played = 1;
    finished.runs0 = 2;
    finished.innings = 9;
    // More than 0 makes the game one that is under way, so the page shows the batter, the pitcher
    // and the last play. The same field is set to 0 later for the other state.
    made->elapsed_seconds = 600;
    made->batting_side = 1;
    made->batter = &first;
    made->pitcher = &pitcher(HOME, "Dan", "Arm");
    made->play_summary.set("A play");
    // Marks the play as one that scored, so that the summary set just before can be shown in its
    // bold form.
    made->last_play_scored = 1;
    // The entry refers to the game by its address while made goes on owning it. This is the case
    // for which the fixture replaced delete_game.
    world().games_in_progress.add(std::make_unique<GAME_IN_PROGRESS>(made.get()));
    // A scoring update with both teams given and a text, which the page needs for its update lines
    // and team links.
    REAL_TIME_HIGHLIGHT highlight;
    highlight.league_id = LEAGUE_ID;
    highlight.team_ids[0] = AWAY_TEAM;
    highlight.team_ids[1] = HOME_TEAM;
    highlight.text = "scored";
    lint_highlights = {highlight};
    // Installed after the list is filled; the destructor takes the source out again, as it returns
    // the address of a list that the next test would find still filled.
    set_real_time_highlight_source(lint_highlight_source);
    EXPECT_TRUE(make_real_time_sim_page(false));
    // The sub-league titles come only with two sub leagues.
    auto second_sub_league = std::make_unique<SUB_LEAGUE>();
    // The new sub league gets a division of its own, so that it has the same shape as the first
    // and is not an empty shell when the page goes through it.
    second_sub_league->divisions.add(std::make_unique<DIVISION>());
    league->sub_leagues.add(std::move(second_sub_league));
    // The page is written a second time, because one page cannot show the same game both running
    // and not yet begun. What the two pages set adds up in recorded.
    made->elapsed_seconds = 0;   // and the notes of a game not started
    EXPECT_TRUE(make_real_time_sim_page(false));
    check_filled_templates(BROADCAST_TEMPLATES);
}

namespace {

// Says that a message was sent without sending it. The returned true is what makes the count of
// sent messages 1 in the test below.
bool accept_mail(const WORLD &, const char *, const char *, const char *, const char *, const char *, const char *)
{
    return true;
}

// Fixture for the simulation mails: shipped templates, token recording, and a mail sender that
// leaves the network alone.
class SimEmailTemplateLint : public SimEmailFixture {
protected:
    SimEmailTemplateLint()
    {
        // Comes before the recording begins, so whatever the installation does with templates is
        // not counted as a writer's work.
        report_templates::install_shipped_templates();
        recorded.clear();
        set_template_token_observer(record_token);
        const MAIL_SENDER_LINK sender{accept_mail};
        install_mail_sender_link(&sender);
    }
    ~SimEmailTemplateLint() override
    {
        set_template_token_observer(nullptr);
        // Takes out the accepting sender, so no later test finds its mails reported as sent when
        // nothing handled them.
        install_mail_sender_link(nullptr);
    }
};

const char *const SIM_EMAIL_TEMPLATES[] = {
    "email_sim_msg_html.tpl",
    "email_sim_msg_intro.tpl",
    "email_sim_msg_intro_html.tpl",
    "email_sim_msg_intro_no_games.tpl",
    "email_sim_msg_intro_no_games_html.tpl",
    "email_sim_msg_results_start.tpl",
    "email_sim_msg_results_start_html.tpl",
    "email_sim_msg_results_line.tpl",
    "email_sim_msg_results_line_html.tpl",
    "email_sim_msg_results_end.tpl",
    "email_sim_msg_results_end_html.tpl",
};

}   // namespace

TEST_F(SimEmailTemplateLint, TheSimulationReportsAndTheirTemplatesAgreeOnTheirTokens)
{
    // Two games with the two teams in swapped places, so that the top team stands once on either
    // side of a result line.
    played_game(6, 14, OTHER_TEAM, TOP_TEAM, 3, 5);
    played_game(6, 15, TOP_TEAM, OTHER_TEAM, 2, 1);
    // Collected once and used for both formats below; the games have to be added before this call
    // to be found.
    const std::vector<const SCHEDULED_GAME *> games = sim_stretch_games(*database.world, start);
    // Four mails: plain and HTML, with the games and with an empty list. The empty list brings in
    // the introduction for a stretch without games, which a mail with results does not use.
    for (const bool html : {false, true}) {
        EXPECT_TRUE(make_team_sim_email(*top, games, html, start, false));
        EXPECT_TRUE(make_team_sim_email(*top, {}, html, start, false));
    }
    // A receiver and a server are given so that the manager gets a mail; accept_mail then takes it
    // in place of the server.
    manager->email_address.set("sam@example.org");
    database.world->smtp_server.set("smtp.example.org");
    // Both counts are filled by the call. One sent message shows that the run got as far as the
    // subject, whose tokens are compared below.
    int32_t sent = 0;
    int32_t failed = 0;
    make_sim_emails(*database.world, true, true, start, &sent, &failed);
    EXPECT_EQ(sent, 1);
    check_filled_templates(SIM_EMAIL_TEMPLATES);
    // The subject is given every value the body is, and uses some of them.
    const SET_BY_WRITERS &subject = recorded["email_sim_subject_html.tpl"];
    // Compared in this direction alone. The subject shows a part of the values it is offered, so
    // the ordinary check would report the rest as set but not in the template.
    for (const std::string &token : template_tokens("email_sim_subject_html.tpl"))
        EXPECT_TRUE(subject.tokens.count(token)) << token << " is in the subject but no writer sets it";
}

namespace {

// The league pages' templates, with their writers.
const char *const LEAGUE_PAGE_TEMPLATES[] = {
    "league_home_page.tpl",
    "box_breaking_news_article.tpl",
    "box_headlines.tpl",
    "box_headlines_line.tpl",
    "box_links.tpl",
    "box_links_line.tpl",
    "league_todays_games_table_header.tpl",
    "league_todays_games_table_footer.tpl",
    "league_todays_games_sub_league_header.tpl",
    "league_todays_games_sub_league_line.tpl",
    "league_todays_games_sub_league_footer.tpl",
    "league_yesterdays_games_table_header.tpl",
    "league_yesterdays_games_table_footer.tpl",
    "league_yesterdays_games_sub_league_header.tpl",
    "league_yesterdays_games_sub_league_line.tpl",
    "league_yesterdays_games_sub_league_footer.tpl",
    "league_standings_report.tpl",
    "league_standings_report_division_header.tpl",
    "league_standings_report_division_line.tpl",
    "league_standings_report_division_footer.tpl",
    "league_teams_page.tpl",
    "league_teams_page_division_header.tpl",
    "league_teams_page_division_line.tpl",
    "league_teams_page_team_table.tpl",
    "league_teams_page_division_footer.tpl",
    "league_players_page.tpl",
    "player_sub_menu_link.tpl",
    "player_sub_menu_delim.tpl",
    "player_list_data_header.tpl",
    "player_list_data_line.tpl",
    "player_list_data_footer.tpl",
    "league_history_page.tpl",
    "league_news_article_page.tpl",
    "ruv_home_page.tpl",
    "ruv_home_leagues_list_row.tpl",
    "page_header_ruv.tpl",
};

// Adds a game relative to the world's date: 0 is today and not yet played, -1 is yesterday and
// played. The offset is meant to be 0 or negative. Taking the date from the world keeps "today"
// and "yesterday" right whatever day the fixture starts on.
void add_lint_game(DATABASE &league, int day_offset, int32_t home, int32_t away)
{
    // A copy, so that stepping back does not move the world's own date.
    CALENDAR_DATE date = league.world->current_date;
    if (day_offset < 0)
        date.subtract_days(-day_offset);
    auto game = std::make_unique<SCHEDULED_GAME>();
    game->league_id = 1;
    game->home_team = home;
    game->away_team = away;
    game->day = static_cast<uint8_t>(date.day);
    game->month = static_cast<uint8_t>(date.month);
    game->year = static_cast<uint16_t>(date.year);
    // Played follows from the day, so the caller cannot make a game of the past that is still
    // open, or one of today that is over.
    game->played = day_offset < 0 ? 1 : 0;
    league.world->add_scheduled_game(std::move(game));
}

}   // namespace

// News, yesterday's game and today's game are laid out first, then the league pages are written
// one by one. Most results are not checked here: a page that is not written shows up through the
// unset tokens of its templates.
TEST_F(TemplateLintTest, TheLeaguePageWritersAndTheirTemplatesAgreeOnTheirTokens)
{
    // Nine messages with days 1 to 9 of June, so the home page has articles of different dates to
    // choose from for its news box and its headline list.
    for (int day = 1; day <= 9; ++day) {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->delivery = 3;
        message->add_league_id(1);
        message->date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(league_fixture::SEASON_YEAR), CALENDAR_DAY(day));
        message->set_subject("Subject");
        league.add_message(std::move(message));
    }
    // One game on either side of today fills both tables of the home page, yesterday's results and
    // today's games, which have separate templates.
    add_lint_game(league, -1, 1, 2);
    add_lint_game(league, 0, 3, 4);
    // Four teams give a row of three and a row of one.
    EXPECT_FALSE(make_league_home_page(1).empty());
    make_league_standings_report(1);
    make_league_teams_page(1);
    // Written first without a letter, before the names are changed, and then for the letter Q,
    // once all the players have a name that begins with it.
    make_league_players_page(1, "");
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)   // a list long enough to repeat the menu
        league.get_player(id)->set_last_name(&league, "Quill");
    make_league_players_page(1, "Q");
    make_league_history_page(1);
    // The second 1 picks the article; the messages added at the start have to be there for it.
    make_league_news_article_page(1, 1);
    make_news_network_home_page();
    check_filled_templates(LEAGUE_PAGE_TEMPLATES);
}

namespace {

// The scoreboard, statistics, power rankings and team reports' templates.
const char *const LEAGUE_TABLE_TEMPLATES[] = {
    "league_scores_page.tpl",
    "league_scores_page_day_of_week_line.tpl",
    "league_scores_page_day_of_week_line_current.tpl",
    "league_scores_page_date_line.tpl",
    "league_scores_page_date_line_current.tpl",
    "league_scores_page_games_line.tpl",
    "league_scores_page_games_line_current.tpl",
    "league_scores_page_option_item.tpl",
    "league_scores_page_option_item_current.tpl",
    "league_scores_page_sub_league_header.tpl",
    "league_scores_page_sub_league_footer.tpl",
    "league_scores_page_sub_league_line.tpl",
    "league_scores_page_sub_league_line_links.tpl",
    "league_scores_page_game_table_small.tpl",
    "league_scores_page_inning_line1.tpl",
    "league_scores_page_inning_line2.tpl",
    "league_scores_page_scheduled_game_table.tpl",
    "league_stats_page.tpl",
    "league_stats_sub_league.tpl",
    "league_leaders_table_start.tpl",
    "league_leaders_table_end.tpl",
    "league_leaders_line.tpl",
    "league_leaders_box.tpl",
    "league_batting_stats_table_start.tpl",
    "league_batting_stats_line.tpl",
    "league_batting_stats_table_end.tpl",
    "league_pitching_stats_table_start.tpl",
    "league_pitching_stats_line.tpl",
    "league_pitching_stats_table_end.tpl",
    "league_team_power_rankings_page.tpl",
    "league_team_power_rankings_line.tpl",
    "league_batting_report.tpl",
    "league_batting_report_division_header.tpl",
    "league_batting_report_division_line.tpl",
    "league_batting_report_division_footer.tpl",
    "league_pitching_report.tpl",
    "league_pitching_report_division_header.tpl",
    "league_pitching_report_division_line.tpl",
    "league_pitching_report_division_footer.tpl",
    "league_fielding_report.tpl",
    "league_fielding_report_division_header.tpl",
    "league_fielding_report_division_line.tpl",
    "league_fielding_report_division_footer.tpl",
    "league_injuries_report_header.tpl",
    "league_injuries_report_footer.tpl",
    "league_injuries_report_table_start.tpl",
    "league_injuries_report_table_end.tpl",
    "league_injuries_report_line.tpl",
};

}   // namespace

// Both score templates, the played and the scheduled one, and the tables of the team reports are
// needed, so the set-up combines played and open games, a second sub league and an injured player.
TEST_F(TemplateLintTest, TheLeagueTablePageWritersAndTheirTemplatesAgreeOnTheirTokens)
{
    // Two played games fill both slots of a line, a third game is today's.
    add_lint_game(league, -1, 1, 2);
    add_lint_game(league, -1, 3, 4);
    add_lint_game(league, 0, 1, 3);
    // Sets innings on all the games but runs on the played ones alone. The open game keeps 0 runs,
    // as a game of today would.
    for (int32_t i = 0; i < league.world->schedule.count(); ++i) {
        SCHEDULED_GAME &game = *league.world->schedule.get(i);
        game.innings = 9;
        game.runs1 = game.played ? 2 : 0;
    }
    // A second sub league with a name, so that the scores page has sub leagues to choose between
    // and needs both forms of its option item, current and not.
    auto second_sub_league = std::make_unique<SUB_LEAGUE>();
    second_sub_league->name.set("Second");
    league.get_league(1)->sub_leagues.add(std::move(second_sub_league));
    // Worked out on a copy, so that the world's date, which decides what "current" is, stays where
    // it is.
    CALENDAR_DATE yesterday = league.world->current_date;
    yesterday.subtract_days(1);
    // The first page is for a given day, on which the two played games lie. The second, with zeros
    // for the date, leaves the day to the writer and brings in the open game.
    make_league_scores_page(1, yesterday.year, yesterday.month, yesterday.day);
    make_league_scores_page(1, 0, 0, 0);
    make_league_stats_page(1);
    make_team_power_rankings_page(1, false);
    make_league_batting_report(1);
    make_league_pitching_report(1);
    make_league_fielding_report(1);
    TEAM &team = *league.get_team(1);
    // Fills team.players, which is read right after. The assertion below guards the access to
    // element 0.
    team.get_roster();
    ASSERT_GT(team.players.count(), 0);
    // One injured player is enough for the injuries report to write a table with a line.
    team.players.get_as<PLAYER>(0)->injury_is_injured = 1;
    make_league_injuries_report(1);
    check_filled_templates(LEAGUE_TABLE_TEMPLATES);
}

namespace {

// The preseason prediction, schedule evaluation, top game performances and
// team versus team pages' templates.
const char *const LEAGUE_SEASON_TEMPLATES[] = {
    "league_preseason_prediction_report.tpl",
    "league_preseason_prediction_report_none.tpl",
    "league_preseason_prediction_report_sub_league_header.tpl",
    "league_preseason_prediction_report_division_header.tpl",
    "league_preseason_prediction_report_division_line.tpl",
    "league_preseason_prediction_report_division_footer.tpl",
    "league_preseason_prediction_report_top10h_header.tpl",
    "league_preseason_prediction_report_top10h_line.tpl",
    "league_preseason_prediction_report_top10h_footer.tpl",
    "league_preseason_prediction_report_top10p_header.tpl",
    "league_preseason_prediction_report_top10p_line.tpl",
    "league_preseason_prediction_report_top10p_footer.tpl",
    "league_preseason_prediction_report_sub_league_footer.tpl",
    "league_schedule_evaluation_page_header.tpl",
    "league_schedule_evaluation_games_team_header.tpl",
    "league_schedule_evaluation_games_team_line.tpl",
    "league_schedule_evaluation_games_team_footer.tpl",
    "league_schedule_evaluation_data.tpl",
    "league_schedule_evaluation_data_header.tpl",
    "league_schedule_evaluation_data_line.tpl",
    "league_schedule_evaluation_data_total.tpl",
    "league_schedule_evaluation_data_footer.tpl",
    "league_schedule_evaluation_page_footer.tpl",
    "league_top_game_performances.tpl",
    "league_top_game_performances_batters_line.tpl",
    "league_top_game_performances_pitchers_line.tpl",
    "league_team_vs_team_page.tpl",
    "league_team_vs_team_line.tpl",
    "league_team_vs_team_box.tpl",
    "league_team_vs_team_box_line.tpl",
};

// The prospects, top players, top systems and positional strength pages'
// templates.
const char *const PLAYER_RANKING_TEMPLATES[] = {
    "league_top_100_prospects.tpl",
    "league_top_100_prospects_batters_line.tpl",
    "league_top_100_prospects_pitchers_line.tpl",
    "league_top_players.tpl",
    "league_top_players_batters_line.tpl",
    "league_top_players_pitchers_line.tpl",
    "league_top_minor_league_systems.tpl",
    "league_top_minor_league_systems_line.tpl",
    "league_top_minor_league_systems_item.tpl",
    "league_top_minor_league_systems_standings_header.tpl",
    "league_top_minor_league_systems_standings_line.tpl",
    "league_top_minor_league_systems_standings_footer.tpl",
    "league_positional_strength_overview_teams_page_start.tpl",
    "league_positional_strength_overview_teams_box_start.tpl",
    "league_positional_strength_overview_teams_header.tpl",
    "league_positional_strength_overview_teams_line.tpl",
    "league_positional_strength_overview_teams_data_footer.tpl",
    "league_positional_strength_overview_teams_page_end.tpl",
    "league_positional_strength_overview_positions_page_start.tpl",
    "league_positional_strength_overview_positions_box_start.tpl",
    "league_positional_strength_overview_positions_header.tpl",
    "league_positional_strength_overview_positions_line.tpl",
    "league_positional_strength_overview_positions_data_footer.tpl",
    "league_positional_strength_overview_positions_page_end.tpl",
};

}   // namespace

// The order of the calls counts here: the game lines go in before the performances page, and the
// prediction is made first without and then with its content.
TEST_F(TemplateLintTest, TheSeasonPageWritersAndTheirTemplatesAgreeOnTheirTokens)
{
    add_lint_game(league, -1, 1, 2);
    add_lint_game(league, 0, 3, 4);
    // The two games were added last, so the one before the last is yesterday's, the one that was
    // played. Game lines must carry its id to be found as a performance of a game.
    const SCHEDULED_GAME &played = *league.world->schedule.get(league.world->schedule.count() - 2);
    TEAM &team = *league.get_team(1);
    team.get_roster();
    auto batting = std::make_unique<BASIC_BATTING_STATS>();
    batting->game_id = played.game_id;
    batting->team_id = 1;
    batting->league_id = 1;
    // Three hits and, below, nine innings: a batting and a pitching performance, so that both line
    // templates of the page are used.
    batting->h = 3;
    auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
    pitching->game_id = played.game_id;
    pitching->team_id = 1;
    pitching->league_id = 1;
    pitching->ip = 9;
    // Gives both lines to the first player who played in the league this season. The break is
    // necessary as well as quick: after the moves both pointers are empty, and a second round
    // would add nulls to the next player's lists.
    for (int32_t i = 0; i < team.players.count(); ++i) {
        PLAYER &player = *team.players.get_as<PLAYER>(i);
        if (player.played_in_league_this_season(1, false)) {
            player.game_batting_lines.add(std::move(batting));
            player.game_pitching_lines.add(std::move(pitching));
            break;
        }
    }
    make_top_game_performances_report(1);
    make_team_vs_team_page(1);
    evaluate_schedule(1);
    // The placeholder, then a prediction of no run (the link's default).
    league.get_league(1)->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // Without a prediction the page consists of the template ending in none; the same call with
    // true below writes the full report.
    make_preseason_prediction_report(1, false);
    // The active rosters are rebuilt for all the teams first, since the full prediction names
    // hitters and pitchers of the teams.
    for (int32_t id = 1; id <= league_fixture::TEAM_COUNT; ++id)
        league.get_team(id)->get_active_roster(true);
    make_preseason_prediction_report(1, true);
    check_filled_templates(LEAGUE_SEASON_TEMPLATES);
}

TEST_F(TemplateLintTest, ThePlayerRankingPageWritersAndTheirTemplatesAgreeOnTheirTokens)
{
    // Young players on the annual list, batters and pitchers; a child league
    // for the systems page's standings.
    for (int32_t id = 1; id <= 20; ++id) {
        // The first twenty players, who include batters and pitchers, become prospects ranked 1 to
        // 20 by their id, so no rank occurs twice.
        PLAYER &player = *league.get_player(id);
        player.prospect_rank = static_cast<uint16_t>(id);
        // Twenty years before the season, and with no service days below, so neither age nor
        // experience keeps them off a list of prospects.
        player.date_of_birth.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(league_fixture::SEASON_YEAR - 20),
                                      CALENDAR_DAY(5));
        player.mlb_service_days = 0;
    }
    // Put together by hand and not by the fixture, so the world pointer and the parent's id have
    // to be set here; the parent's id is what ties it to league 1.
    auto child = std::make_unique<LEAGUE>();
    child->league_id = 2;
    child->world = league.world.get();
    child->name.set("Farm League");
    child->parent_league_id = 1;
    auto sub_league = std::make_unique<SUB_LEAGUE>();
    sub_league->divisions.add(std::make_unique<DIVISION>());
    child->sub_leagues.add(std::move(sub_league));
    // Taken before the league moves into the world. Moving a unique_ptr hands over the pointer and
    // leaves the object where it is, so the reference stays valid, while child itself is empty
    // afterwards.
    LEAGUE &farm = *child;
    league.world->leagues.add(std::move(child));
    auto team = std::make_unique<TEAM>("Lowtown", "LOW", "Nine");
    team->league_id = 2;
    // The plain pointer is kept because the team is moved on the next line. Its id is read after
    // add_team, when the team has its place in the league data.
    TEAM *added = team.get();
    league.add_team(std::move(team));
    // Without a place in a division the team would not come up in the standings of the child
    // league, which the systems page shows.
    farm.get_division(0, 0)->add_team_id(added->team_id);

    make_top_prospects_report(1);
    make_top_players_page(1);
    make_top_minor_league_systems_report(1);
    make_positional_strength_teams_page(1);
    make_positional_strength_positions_page(1);
    check_filled_templates(PLAYER_RANKING_TEMPLATES);
}

namespace {

// The player report page's templates, with its writer.
const char *const PLAYER_PAGE_TEMPLATES[] = {
    "player_report_page_start.tpl",
    "player_report_page_end.tpl",
    "page_header_player.tpl",
    "page_header_player_stars.tpl",
    "star_gold.tpl",
    "star_half_gold.tpl",
    "star_silver.tpl",
    "star_half_silver.tpl",
    "player_report_data1.tpl",
    "player_report_data2_batter.tpl",
    "player_report_data2_pitcher.tpl",
    "player_report_data2_bar.tpl",
    "player_report_data3_batter.tpl",
    "player_report_data3_pitcher.tpl",
    "player_report_data3_pitches_line.tpl",
    "player_report_data4.tpl",
    "player_report_personality_ratings.tpl",
    "player_report_batting_game_log_start.tpl",
    "player_report_batting_game_log_line.tpl",
    "player_report_batting_game_log_end.tpl",
    "player_report_pitching_game_log_start.tpl",
    "player_report_pitching_game_log_line.tpl",
    "player_report_pitching_game_log_end.tpl",
    "player_report_batting_stats1.tpl",
    "player_report_batting_stats2_header.tpl",
    "player_report_batting_stats2_line.tpl",
    "player_report_batting_stats_end.tpl",
    "player_report_pitching_stats1.tpl",
    "player_report_pitching_stats2.tpl",
    "player_report_pitching_stats_splits_start.tpl",
    "player_report_pitching_stats_splits_line.tpl",
    "player_report_pitching_stats_splits_end.tpl",
    "player_report_career_batting_stats_start.tpl",
    "player_report_career_batting_stats_line.tpl",
    "player_report_career_batting_stats_totals.tpl",
    "player_report_career_batting_stats_end.tpl",
    "player_report_career_pitching_stats_start.tpl",
    "player_report_career_pitching_stats_line.tpl",
    "player_report_career_pitching_stats_totals.tpl",
    "player_report_career_pitching_stats_end.tpl",
    "player_report_career_fielding_stats_start.tpl",
    "player_report_career_fielding_stats_line.tpl",
    "player_report_career_fielding_stats_totals_line.tpl",
    "player_report_career_fielding_stats_end.tpl",
    "player_report_history_start.tpl",
    "player_report_history_line.tpl",
    "player_report_history_end.tpl",
    "player_report_pitching_lba_start.tpl",
    "player_report_pitching_lba_line.tpl",
    "player_report_pitching_lba_end.tpl",
    "player_report_pitching_lba_box_start.tpl",
    "player_report_pitching_lba_box_line.tpl",
    "player_report_pitching_lba_box_end.tpl",
};

// Grades of the cells the grids show without one: the split columns of
// the other kind's rows, the potential column of a batter's fielding rows
// and a batter's fielding cells that never have a rating.
UNSHOWN_TOKENS player_page_unshown_tokens()
{
    // Names the tokens the player page sets although its templates leave them out. Cells are
    // called VALUE, the row, C and the column, as in VALUE6C2. Anything not built here is still
    // reported, so a new unused token does not slip in with the known ones.
    UNSHOWN_TOKENS unshown;
    // Rows 6 to 8 with columns 2 and 3 make six names, for the batter's template.
    for (const int row : {6, 7, 8})
        for (const int column : {2, 3})
            unshown["player_report_data2_batter.tpl"].insert("VALUE" + std::to_string(row) + "C" +
                                                             std::to_string(column));
    // The same two columns for rows 1 to 5 of the pitcher's template, ten names in all.
    for (const int row : {1, 2, 3, 4, 5})
        for (const int column : {2, 3})
            unshown["player_report_data3_pitcher.tpl"].insert("VALUE" + std::to_string(row) + "C" +
                                                              std::to_string(column));
    // The reference stays good while other templates are added to the map later, as a std::map
    // does not move its elements.
    std::set<std::string> &batter = unshown["player_report_data3_batter.tpl"];
    // VALUE9C4 to VALUE13C4, the fourth column of the five fielding rows.
    for (int row = 9; row <= 13; ++row)
        batter.insert("VALUE" + std::to_string(row) + "C4");
    for (const auto &[row, column] : {std::pair{9, 1}, {10, 1}, {12, 1}, {12, 3}, {13, 2}, {13, 3}}) {
        // Each cell goes in under two spellings: row 12 and column 3 give VALUE12C3 here and
        // VALUE123 on the next line. Both are set by the writer and both are missing from the
        // template.
        batter.insert("VALUE" + std::to_string(row) + "C" + std::to_string(column));
        batter.insert("VALUE" + std::to_string(row) + std::to_string(column));
    }
    // The career totals rows carry the class the game's browser keeps in
    // place while it sorts, not the writer's shading.
    unshown["player_report_career_batting_stats_totals.tpl"].insert("CLASS");
    return unshown;
}

// The history frame, its indexes, the player pages and the history menus.
const char *const HISTORY_TEMPLATES[] = {
    "history_page_header.tpl",
    "history_page_footer.tpl",
    "history_footer.tpl",
    "history_bottom_line.tpl",
    "history_hint_line.tpl",
    "history_sl_sub_menu1.tpl",
    "history_sl_sub_menu2.tpl",
    "history_sl_sub_menu_link.tpl",
    "history_sl_sub_menu_text.tpl",
    "history_leaderboard_sub_menu.tpl",
    "history_leaderboard_sub_menu_link.tpl",
    "history_leaderboard_sub_menu_text.tpl",
    "history_leaderboard_sub_menu_delim.tpl",
    "history_leaderboard_sub_menu_sl_link.tpl",
    "history_leaderboard_sub_menu_sl_current.tpl",
    "history_teams_sub_menu.tpl",
    "history_teams_sub_menu_text.tpl",
    "history_teams_sub_menu_delim.tpl",
    "history_teams_sub_menu_link.tpl",
    "history_teams_sub_menu_link2.tpl",
    "history_teams_sub_menu2.tpl",
    "history_teams_sub_menu3.tpl",
    "history_teams_sub_menu2_link.tpl",
    "history_teams_sub_menu2_text.tpl",
    "history_all_players_table_start.tpl",
    "history_all_players_line.tpl",
    "history_all_players_link.tpl",
    "history_all_players_table_end.tpl",
    "history_players_by_letter_table_start.tpl",
    "history_players_by_letter_headline.tpl",
    "history_players_by_letter_headline_add.tpl",
    "history_players_by_letter_line.tpl",
    "history_players_by_letter_table_end.tpl",
    "history_players_batting_reg_by_letter_table_start.tpl",
    "history_players_batting_reg_by_letter_headline.tpl",
    "history_players_batting_reg_by_letter_headline_add.tpl",
    "history_players_batting_reg_by_letter_line.tpl",
    "history_players_batting_reg_by_letter_table_end.tpl",
    "history_players_pitching_reg_by_letter_table_start.tpl",
    "history_players_pitching_reg_by_letter_headline.tpl",
    "history_players_pitching_reg_by_letter_headline_add.tpl",
    "history_players_pitching_reg_by_letter_line.tpl",
    "history_players_pitching_reg_by_letter_table_end.tpl",
    "history_player_sub_menu.tpl",
    "history_player_sub_menu_link.tpl",
    "history_player_sub_menu_text.tpl",
    "history_player_sub_menu_delim.tpl",
    "history_players_by_letter_sub_menu2.tpl",
    "history_players_by_letter_sub_menu2_link.tpl",
    "history_players_by_letter_sub_menu2_text.tpl",
    "history_index_table_start.tpl",
    "history_index_headline.tpl",
    "history_index_dataline.tpl",
    "history_index_table_end.tpl",
    "history_league_index_table_start.tpl",
    "history_league_index_header1.tpl",
    "history_league_index_header2.tpl",
    "history_league_index_dataline1.tpl",
    "history_league_index_dataline2.tpl",
    "history_league_index_table_end.tpl",
    "history_sl_allstars_line.tpl",
    "history_sl_allstars_table_end.tpl",
    "history_sl_allstars_table_start.tpl",
    "history_sl_award_winners_line.tpl",
    "history_sl_award_winners_table_end.tpl",
    "history_sl_award_winners_table_start.tpl",
    "history_sl_batting_stats_line.tpl",
    "history_sl_batting_stats_table_end.tpl",
    "history_sl_batting_stats_table_start.tpl",
    "history_sl_leaders_box.tpl",
    "history_sl_leaders_line.tpl",
    "history_sl_leaders_table_end.tpl",
    "history_sl_leaders_table_start.tpl",
    "history_sl_misc_stats_line.tpl",
    "history_sl_misc_stats_table_end.tpl",
    "history_sl_misc_stats_table_start.tpl",
    "history_sl_pitching_stats_line.tpl",
    "history_sl_pitching_stats_table_end.tpl",
    "history_sl_pitching_stats_table_start.tpl",
    "history_sl_post_season_results_line.tpl",
    "history_sl_post_season_results_table_end.tpl",
    "history_sl_post_season_results_table_start.tpl",
    "history_sl_standings_block_line.tpl",
    "history_sl_standings_block_table_end.tpl",
    "history_sl_standings_block_table_start.tpl",
    "history_sl_standings_line.tpl",
    "history_sl_standings_table_end.tpl",
    "history_sl_standings_table_start.tpl",
    "history_posleaders_box_end.tpl",
    "history_posleaders_box_line.tpl",
    "history_posleaders_box_start.tpl",
    "history_posleaders_line.tpl",
    "history_posleaders_section_end.tpl",
    "history_posleaders_section_start.tpl",
    "history_posleaders_table_end.tpl",
    "history_posleaders_table_start.tpl",
    "history_batting_reg_headline.tpl",
    "history_batting_reg_headline_add.tpl",
    "history_batting_reg_line.tpl",
    "history_batting_reg_table_end.tpl",
    "history_batting_reg_table_start.tpl",
    "history_fielding_reg_headline0.tpl",
    "history_fielding_reg_headline1.tpl",
    "history_fielding_reg_headline1_add.tpl",
    "history_fielding_reg_headline2.tpl",
    "history_fielding_reg_headline2_add.tpl",
    "history_fielding_reg_line1.tpl",
    "history_fielding_reg_line2.tpl",
    "history_fielding_reg_table_end.tpl",
    "history_fielding_reg_table_start.tpl",
    "history_pitching_reg_headline.tpl",
    "history_pitching_reg_headline_add.tpl",
    "history_pitching_reg_line.tpl",
    "history_pitching_reg_table_end.tpl",
    "history_pitching_reg_table_start.tpl",
    "history_all_teams_table_start.tpl",
    "history_all_teams_headline.tpl",
    "history_all_teams_line.tpl",
    "history_all_teams_table_end.tpl",
    "history_team_index_table_start.tpl",
    "history_team_index_headline.tpl",
    "history_team_index_line.tpl",
    "history_team_index_table_end.tpl",
    "history_team_draft_table_start.tpl",
    "history_team_draft_headline.tpl",
    "history_team_draft_line.tpl",
    "history_team_draft_year.tpl",
    "history_team_draft_player.tpl",
    "history_team_draft_table_end.tpl",
    "history_leaderboard_leaders_table_start.tpl",
    "history_leaderboard_leaders_table_line.tpl",
    "history_leaderboard_leaders_table_end.tpl",
    "history_leaderboard_table_start.tpl",
    "history_leaderboard_table_line.tpl",
    "history_leaderboard_table_end.tpl",
    "history_leaderboard_teams_table_start.tpl",
    "history_leaderboard_teams_table_line.tpl",
    "history_leaderboard_teams_table_end.tpl",
    "history_team_yr_header.tpl",
    "history_team_yr_batting_stats_table_start.tpl",
    "history_team_yr_batting_stats_headline.tpl",
    "history_team_yr_batting_stats_line.tpl",
    "history_team_yr_batting_stats_table_end.tpl",
    "history_team_yr_pitching_stats_table_start.tpl",
    "history_team_yr_pitching_stats_headline.tpl",
    "history_team_yr_pitching_stats_line.tpl",
    "history_team_yr_pitching_stats_table_end.tpl",
    "history_team_yr_fielding_stats_table_start.tpl",
    "history_team_yr_fielding_stats_headline.tpl",
    "history_team_yr_fielding_stats_line.tpl",
    "history_team_yr_fielding_stats_table_end.tpl",
    "history_team_yr_leaders.tpl",
    "history_team_yr_leaders_table_start.tpl",
    "history_team_yr_leaders_line.tpl",
    "history_team_yr_leaders_table_end.tpl",
    "history_team_starters_positional_table_start.tpl",
    "history_team_starters_positional_headline.tpl",
    "history_team_starters_positional_line.tpl",
    "history_team_starters_positional_player.tpl",
    "history_team_starters_positional_player_max.tpl",
    "history_team_starters_positional_table_end.tpl",
    "history_team_starters_pitchers_table_start.tpl",
    "history_team_starters_pitchers_headline.tpl",
    "history_team_starters_pitchers_line.tpl",
    "history_team_starters_pitchers_player.tpl",
    "history_team_starters_pitchers_table_end.tpl",
    "history_team_batting_reg_t_table_start.tpl",
    "history_team_batting_reg_t_headline.tpl",
    "history_team_batting_reg_t_line.tpl",
    "history_team_batting_reg_t_table_end.tpl",
    "history_team_batting_reg_p_table_start.tpl",
    "history_team_batting_reg_p_headline.tpl",
    "history_team_batting_reg_p_headline_add.tpl",
    "history_team_batting_reg_p_line.tpl",
    "history_team_batting_reg_p_table_end.tpl",
    "history_team_pitching_reg_t_table_start.tpl",
    "history_team_pitching_reg_t_headline.tpl",
    "history_team_pitching_reg_t_line.tpl",
    "history_team_pitching_reg_t_table_end.tpl",
    "history_team_pitching_reg_p_table_start.tpl",
    "history_team_pitching_reg_p_headline.tpl",
    "history_team_pitching_reg_p_headline_add.tpl",
    "history_team_pitching_reg_p_line.tpl",
    "history_team_pitching_reg_p_table_end.tpl",
    "history_team_batting_leaders_table_start.tpl",
    "history_team_batting_leaders_line.tpl",
    "history_team_batting_leaders_table_end.tpl",
    "history_team_batting_leaders_box1_start.tpl",
    "history_team_batting_leaders_box1_line.tpl",
    "history_team_batting_leaders_box1_end.tpl",
    "history_team_batting_leaders_box2_start.tpl",
    "history_team_batting_leaders_box2_line.tpl",
    "history_team_batting_leaders_box2_end.tpl",
    "history_team_pitching_leaders_table_start.tpl",
    "history_team_pitching_leaders_line.tpl",
    "history_team_pitching_leaders_table_end.tpl",
    "history_team_pitching_leaders_box1_start.tpl",
    "history_team_pitching_leaders_box1_line.tpl",
    "history_team_pitching_leaders_box1_end.tpl",
    "history_team_pitching_leaders_box2_start.tpl",
    "history_team_pitching_leaders_box2_line.tpl",
    "history_team_pitching_leaders_box2_end.tpl",
};

// The award, rookie and draft, Hall of Fame, accomplishments and managers
// pages.
const char *const AWARD_HISTORY_TEMPLATES[] = {
    "history_all_managers_coach_line.tpl",
    "history_all_managers_headline.tpl",
    "history_all_managers_leaders_box_end.tpl",
    "history_all_managers_leaders_box_start.tpl",
    "history_all_managers_leaders_line_coach.tpl",
    "history_all_managers_leaders_line_manager.tpl",
    "history_all_managers_leaders_table_cell.tpl",
    "history_all_managers_leaders_table_end.tpl",
    "history_all_managers_leaders_table_start.tpl",
    "history_all_managers_line.tpl",
    "history_all_managers_table_end.tpl",
    "history_all_managers_table_start.tpl",
    "history_league_accomplishment_end.tpl",
    "history_league_accomplishment_line.tpl",
    "history_league_accomplishment_menu_delim.tpl",
    "history_league_accomplishment_menu_link.tpl",
    "history_league_accomplishment_menu_text.tpl",
    "history_league_accomplishment_start.tpl",
    "history_league_awards_index_line.tpl",
    "history_league_hall_of_fame_batters_footer.tpl",
    "history_league_hall_of_fame_batters_header.tpl",
    "history_league_hall_of_fame_batters_line.tpl",
    "history_league_hall_of_fame_pitchers_footer.tpl",
    "history_league_hall_of_fame_pitchers_header.tpl",
    "history_league_hall_of_fame_pitchers_line.tpl",
    "history_sl_all_award_winners_line.tpl",
    "history_sl_all_award_winners_table_end.tpl",
    "history_sl_all_award_winners_table_start.tpl",
    "history_sl_custom_award_winners_line.tpl",
    "history_sl_custom_award_winners_table_end.tpl",
    "history_sl_custom_award_winners_table_start.tpl",
    "history_sl_drafted_batters_headline.tpl",
    "history_sl_drafted_batters_headline_add.tpl",
    "history_sl_drafted_batters_line.tpl",
    "history_sl_drafted_batters_section.tpl",
    "history_sl_drafted_batters_table_end.tpl",
    "history_sl_drafted_batters_table_start.tpl",
    "history_sl_drafted_pitchers_headline.tpl",
    "history_sl_drafted_pitchers_headline_add.tpl",
    "history_sl_drafted_pitchers_line.tpl",
    "history_sl_drafted_pitchers_section.tpl",
    "history_sl_drafted_pitchers_table_end.tpl",
    "history_sl_drafted_pitchers_table_start.tpl",
    "history_sl_golden_glove_award_winners_line.tpl",
    "history_sl_golden_glove_award_winners_table_end.tpl",
    "history_sl_golden_glove_award_winners_table_start.tpl",
    "history_sl_rookies_batting_headline.tpl",
    "history_sl_rookies_batting_headline_add.tpl",
    "history_sl_rookies_batting_line.tpl",
    "history_sl_rookies_batting_section.tpl",
    "history_sl_rookies_batting_table_end.tpl",
    "history_sl_rookies_batting_table_start.tpl",
    "history_sl_rookies_pitching_headline.tpl",
    "history_sl_rookies_pitching_headline_add.tpl",
    "history_sl_rookies_pitching_line.tpl",
    "history_sl_rookies_pitching_section.tpl",
    "history_sl_rookies_pitching_table_end.tpl",
    "history_sl_rookies_pitching_table_start.tpl",
};

// The menus no page of the landed history writers calls yet, once each way.
void run_the_history_menus(DATABASE &league)
{
    // The menus are written to a file of their own. Nobody reads it; the writers need a target,
    // and the observer sees the tokens on the way.
    std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file("menus.html", *league.history_folder);
    LEAGUE &fixture = *league.get_league(1);
    add_sl_page_sub_menu(file.get(), &fixture, 0, 2031, 1);
    // Three different groups, so that an entry of the menu is the current one at one time and a
    // link at another; these two forms have separate templates.
    for (int16_t group : {0, 1, 3})
        add_leaderboard_sub_menu(file.get(), &fixture, nullptr, 0, group);
    add_team_menu(file.get(), &fixture, league.get_team(1), 0, 2031);
    // The two calls differ in the selected entry, the flag and the suffix, with a year and
    // without, which brings in both forms of the team menu.
    add_team_sub_menu(file.get(), league.get_team(1), 2, true, "_2031");
    add_team_sub_menu(file.get(), league.get_team(1), 3, false, "");
    // Takes the owning pointer and finishes the file; file is not used after this.
    close_template_target_file(file);
}

}   // namespace

// Runs the player page three times, for two batters and a pitcher, because the batter's and the
// pitcher's templates do not meet on one page. The tokens of the three pages are compared together
// at the end.
TEST_F(TemplateLintTest, ThePlayerPageWriterAndItsTemplatesAgreeOnTheirTokens)
{
    WORLD &world = *league.world;
    world.use_scouts = 0;
    world.personality_ratings = 1;
    // Position 1 is the pitcher; 2 and 6 are a catcher and a shortstop, two batters whose fielding
    // differs.
    for (const uint8_t position : {6, 2, 1}) {
        PLAYER *player = nullptr;
        // Stops at the first player of the position who has a team. A player without one could not
        // be given the game below, which needs his team as the home side.
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT && !player; ++id)
            if (league.get_player(id)->position == position && league.get_player(id)->team_id != 0)
                player = league.get_player(id);
        ASSERT_NE(player, nullptr);
        player->set_nick_name("Ace");
        // One pitch with a rating gives the list of pitches a line to write.
        player->true_pitching_ratings.pitches[PITCH::SLIDER] = 120;
        // A game of his team, this season's lines of every kind, a
        // history line and five leader categories.
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = 1;
        game->home_team = player->team_id;
        // Picks the next team and goes round after the last: team 1 meets 2, and team 4 meets 4 %
        // 4 + 1 = 1. The result lies between 1 and 4 and is not the player's own team.
        game->away_team = player->team_id % 4 + 1;
        game->day = 1;
        game->month = 6;
        game->year = league_fixture::SEASON_YEAR;
        game->played = 1;   // the log shows only games played
        // The id is taken from the game the world hands back, since the game lines are tied to
        // their game by it.
        const int32_t game_id = league.world->add_scheduled_game(std::move(game))->game_id;
        // One template lambda for batting and pitching lines: both types have the fields set here,
        // so the two game logs get matching entries. It captures by reference, so it is good for
        // this round of the loop, in which player and game_id live.
        const auto add_game_line = [&]<typename LINE>(OWNED_PTRARRAY<LINE> &lines) {
            auto line = std::make_unique<LINE>();
            line->game_id = game_id;
            line->team_id = player->team_id;
            line->league_id = 1;
            line->year = league_fixture::SEASON_YEAR;
            line->g = 1;
            lines.add(std::move(line));
        };
        add_game_line(player->game_batting_lines);
        add_game_line(player->game_pitching_lines);
        // The season's lines are put in the split the page reads for its totals, and the games are
        // set above 0 so that the lines count as use.
        for (int32_t i = 0; i < player->pitching_lines.count(); ++i) {
            player->pitching_lines.get(i)->g = 3;
            player->pitching_lines.get(i)->split_id = 1;
        }
        for (int32_t i = 0; i < player->batting_lines.count(); ++i)
            player->batting_lines.get(i)->split_id = 1;
        for (int32_t i = 0; i < player->fielding_lines.count(); ++i)
            player->fielding_lines.get(i)->g = 3;
        // The history part of the page reads a text file named after the player's id, with a date,
        // a tab and the text in its line.
        write_file_text(league.player_news_folder->native_path(
                            ("player_" + std::to_string(player->player_id) + "_history.txt").c_str()),
                        "20310501\tCalled up\n");
        // Five entries with rank 1 in five different categories of this season.
        for (const uint8_t code : {0, 1, 2, 3, 4}) {
            auto leader = std::make_unique<PLAYER_LEAGUE_LEADER>();
            leader->category = code;
            leader->year = league_fixture::SEASON_YEAR;
            leader->rank = 1;
            player->league_leaders.add(std::move(leader));
        }
        VOND_STRING name;
        // Fills in the name of the page. The file is looked for under that name, so an early
        // return of the writer is noticed here and not as a long list of unset tokens.
        make_player_report_page(player->player_id, &name);
        ASSERT_TRUE(league.html_players_folder->file_exists(name.c_str())) << name.c_str();
    }
    // Five stars of both kinds, which the fixture's players need not have.
    TEMPLATES_ENGINE &stars = player_page_template("page_header_player_stars.tpl");
    // Full ratings for both kinds, set directly on the template. The star positions a lower rating
    // leaves empty are filled here, so all the picture tokens of the row are seen by the observer.
    set_rating_stars(stars, 1, 5.0);
    set_rating_stars(stars, 2, 5.0);
    check_filled_templates(PLAYER_PAGE_TEMPLATES, player_page_unshown_tokens());
}

// Builds up the league's past step by step, with pages written in between. The order is part of
// the test: some pages need the league as it is with one sub league and no record, others the data
// added later, and recorded gathers them all.
TEST_F(TemplateLintTest, TheHistoryWritersAndTheirTemplatesAgreeOnTheirTokens)
{
    // With one name for everybody, a single letter holds all the players. That makes the lists
    // long enough for the templates that repeat the headline.
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)   // more than thirty lines of one letter
        league.get_player(id)->set_last_name(&league, "Quill");
    league.get_player(1)->pitching_lines.get(0)->g = 5;   // the fixture's lines give pitchers no games
    LEAGUE &fixture = *league.get_league(1);
    fixture.parent_league_id = 1;
    // The number selects the page. Arguments given as -1 are not used for choosing anything, so
    // these pages cover the whole league.
    for (int32_t type : {52, 53, 60})
        EXPECT_FALSE(make_history_report("", type, 1, -1, -1, -1, -1, -1, -1, -1).empty());
    // Set before the next group of pages is written, as the draft history lists players by the
    // team and the year that drafted them.
    league.get_player(1)->draft_team_id = 1;   // a pick on the draft history
    league.get_player(1)->draft_year = league_fixture::SEASON_YEAR;
    // The sixth argument is now 1, the team whose pages these are.
    for (int32_t type : {75, 76, 78})
        EXPECT_FALSE(make_history_report("", type, 1, -1, -1, 1, -1, -1, -1, -1).empty());
    // The letter is given in lower case while the names begin with a capital Q; the pages have to
    // find the players all the same.
    for (int32_t type : {61, 62, 63})
        EXPECT_FALSE(make_history_report("q", type, 1, -1, -1, -1, -1, -1, -1, -1).empty());
    // The first of two runs, at a time when the league has one sub league. The run near the end
    // sees two.
    run_the_history_menus(league);
    // The leaderboards of all players and of catchers, one statistic's two
    // lists, and three team seasons on each end of the team leaderboards.
    for (int32_t team_id = 1; team_id <= 3; ++team_id) {
        auto row = std::make_unique<TEAM_HISTORY>(team_id);
        row->year = league_fixture::SEASON_YEAR - 1;
        row->league_id = 1;
        row->w = static_cast<int16_t>(80 + team_id);
        league.get_team(team_id)->history.add(std::move(row));
    }
    // The group is the eighth argument: 0 for all players and 2 for catchers. With both, the menu
    // has a current entry in two different places.
    for (int16_t group : {0, 2})
        EXPECT_FALSE(make_history_report("", 54, 1, 0, -1, -1, -1, group, -1, -1).empty());
    // Two page types with the same group and statistic, the two lists of one category.
    for (int32_t type : {55, 56})
        EXPECT_FALSE(make_history_report("", type, 1, 0, -1, -1, -1, 0, 114, -1).empty());
    EXPECT_FALSE(make_history_report("", 87, 1, 0, -1, -1, -1, 1, -1, -1).empty());
    // The sub league's season now, and a season on record with its awards,
    // All-Stars and a series.
    // Catchers and first basemen enough for the repeated fielding heads.
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)
        for (int16_t position : {2, 3}) {
            auto line = std::make_unique<BASIC_FIELDING_STATS>();
            line->year = league_fixture::SEASON_YEAR;
            line->team_id = 1;
            line->league_id = 1;
            line->position = position;
            line->g = 1;
            league.get_player(id)->fielding_lines.add(std::move(line));
        }
    // Goes over all the pitching lines of player 1, where the start of the test set just the
    // first, so the pages of the current season find games on whichever line they read.
    for (int32_t i = 0; i < league.get_player(1)->pitching_lines.count(); ++i)
        league.get_player(1)->pitching_lines.get(i)->g = 5;
    // The same five pages for the running season, whose figures come from the players and teams as
    // they are now, not from a record.
    for (int32_t type : {64, 65, 66, 67, 68})
        EXPECT_FALSE(make_history_report("", type, 1, 0, -1, -1, league_fixture::SEASON_YEAR, -1, -1, -1).empty());
    EXPECT_FALSE(make_history_report("", 77, 1, -1, -1, 1, league_fixture::SEASON_YEAR, -1, -1, -1).empty());
    // The team's charts, registers and leaders pages: a playoff season on
    // record, five pitchers for the staff chart.
    league.get_team(1)->history.get(0)->made_playoffs = 1;
    // Players 2 to 6 get games equal to their id, so the five pitchers have different amounts of
    // work and can be ranked without ties.
    for (int32_t id = 2; id <= 6; ++id) {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = league_fixture::SEASON_YEAR;
        line->team_id = 1;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = static_cast<int16_t>(id);
        league.get_player(id)->pitching_lines.add(std::move(line));
        auto batting = std::make_unique<BASIC_BATTING_STATS>();
        batting->year = league_fixture::SEASON_YEAR;
        batting->team_id = 1;
        batting->league_id = 1;
        batting->level_id = 1;
        batting->split_id = 1;
        batting->g = static_cast<int16_t>(id);
        // Plate appearances are 100 and hits 20 times the id. Player 3 has 60 hits in 300 at-bats
        // and player 6 has 120 in 600, so the amounts differ while the average is .200 for all
        // five.
        batting->pa = static_cast<int16_t>(100 * id);
        batting->ab = batting->pa;
        batting->h = static_cast<int16_t>(20 * id);
        league.get_player(id)->batting_lines.add(std::move(batting));
    }
    // The six page types 79 to 84 for team 1, after its playoff season and the staff of five are
    // in place.
    for (int32_t type = 79; type <= 84; ++type)
        EXPECT_FALSE(make_history_report("", type, 1, -1, -1, 1, -1, -1, -1, -1).empty());
    // Built from the league as it stands, so the record has a first sub league to which the next
    // lines can add a division.
    auto record = std::make_unique<LEAGUE_HISTORY>(fixture);
    record->year = league_fixture::SEASON_YEAR - 1;
    // A second division in the record, with team 4, so that the standings of that season have more
    // than one block.
    auto west = std::make_unique<DIVISION>();
    west->add_team_id(4);
    record->sub_leagues.get(0)->divisions.add(std::move(west));
    // The index 0 is the sub league; the values are player ids. Different players win the three
    // awards.
    record->best_hitter_id[0] = 2;
    record->best_pitcher_id[0] = 1;
    record->best_rookie_id[0] = 3;
    // Positions run from 1 to 9 and the winner at a position is the player with the same number as
    // id, so all nine lines have a name.
    for (int position = 1; position <= 9; ++position)
        record->best_fielder_id[0][position] = position;
    // Slots count from 0 while player ids count from 1: slots 0, 1 and 2 hold players 1, 2 and 3.
    for (int slot = 0; slot < 3; ++slot)
        record->all_star[0][slot] = slot + 1;
    // One series between teams 1 and 2. The winner is given as a team id, so 2 means the second
    // team and not a place in the pair.
    auto series = std::make_unique<PLAYOFF_FIXTURE>();
    series->team_id0 = 1;
    series->team_id1 = 2;
    series->winner = 2;
    record->fixtures.add(std::move(series));
    // The record is moved into the league and cannot be changed through the local pointer any
    // more, so all its parts are filled in before this line.
    fixture.histories.add(std::move(record));
    // The page asked for last season takes its awards and results from that record, unlike the
    // call for the running season above.
    EXPECT_FALSE(make_history_report("", 64, 1, 0, -1, -1, league_fixture::SEASON_YEAR - 1, -1, -1, -1).empty());
    // Added late on purpose of order: the pages above were written with one sub league, and the
    // menus that link between sub leagues appear once there are two.
    auto second = std::make_unique<SUB_LEAGUE>();
    second->abbr.set("SEC");
    second->sub_league_id = 1;
    fixture.sub_leagues.add(std::move(second));
    // Called for its tokens alone; what it returns is not looked at.
    make_history_report("", 53, 1, -1, -1, -1, -1, -1, -1, -1);
    run_the_history_menus(league);
    check_filled_templates(HISTORY_TEMPLATES);
}

namespace {

// The free agents, draft pool, trading block, waiver wire and available
// coaches pages' templates.
const char *const PLAYER_MARKET_TEMPLATES[] = {
    "league_free_agents_report_page.tpl",
    "league_free_agents_report_batters_header.tpl",
    "league_free_agents_report_batters_line.tpl",
    "league_free_agents_report_pitchers_header.tpl",
    "league_free_agents_report_pitchers_line.tpl",
    "league_free_agents_report_fielding_ratings_header.tpl",
    "league_free_agents_report_fielding_ratings_line.tpl",
    "league_free_agents_report_fielding_position_ratings_header.tpl",
    "league_free_agents_report_fielding_position_ratings_line.tpl",
    "league_free_agents_report_data_footer.tpl",
    "league_free_agents_report_team_link.tpl",
    "league_rookie_draft_pool_report_page.tpl",
    "league_rookie_draft_pool_report_data_menu.tpl",
    "league_rookie_draft_pool_report_batters_header.tpl",
    "league_rookie_draft_pool_report_batters_line.tpl",
    "league_rookie_draft_pool_report_pitchers_header.tpl",
    "league_rookie_draft_pool_report_pitchers_line.tpl",
    "league_rookie_draft_pool_report_data_footer.tpl",
    "league_trading_block.tpl",
    "league_trading_block_batters_line.tpl",
    "league_trading_block_pitchers_line.tpl",
    "league_waiver_wire_block.tpl",
    "league_waiver_wire_block_batters_line.tpl",
    "league_waiver_wire_block_pitchers_line.tpl",
    "league_available_coaches_page.tpl",
    "league_available_coaches_line.tpl",
};

}   // namespace

// Makes a market for each page: players about to be free, a large draft pool, players offered for
// trade and players on waivers.
TEST_F(TemplateLintTest, ThePlayerMarketPageWritersAndTheirTemplatesAgreeOnTheirTokens)
{
    // Upcoming free agents of team 1 (player 1 a pitcher), a pool of more
    // than a thousand batters and a few pitchers, batters and pitchers on
    // the block and on waivers, claimed.
    for (int32_t id : {1, 2}) {
        // Player 1 is the pitcher and player 2 the batter, so the pages that list both kinds get
        // one line of each template from these two.
        PLAYER &player = *league.get_player(id);
        player.pro_service_years = 8;
        player.contract.is_major = 0;
        player.trade_status = 2;
        player.is_on_waivers = 1;
        player.days_on_waivers_left = 2;
    }
    // The claim names team 3, a different team from the one the players belong to, so the page has
    // a claiming team to show.
    for (int32_t id : {1, 2})
        league.get_player(id)->claimed_team_id = 3;
    // Of the 1005 new players, numbers 0 to 1000 are batters, which makes 1001, and the last four
    // are pitchers. The batters are just over a thousand, so their list needs the menu that splits
    // it; the pitchers' list stays short.
    for (int i = 0; i < 1005; ++i) {
        auto player = std::make_unique<PLAYER>();
        player->position = static_cast<uint8_t>(i < 1001 ? 4 : 1);
        player->draft_eligible = 1;
        league.add_player(std::move(player));
    }
    // Eight pages: the free agents and the upcoming ones, each in four types. The types bring in
    // the batting, pitching and two fielding tables.
    for (int32_t kind : {FREE_AGENTS_LIST, UPCOMING_FREE_AGENTS_LIST})
        for (int16_t type = 0; type < 4; ++type)
            make_league_free_agents_report(1, kind, type);
    // Batters and pitchers are separate pages with their own header and line templates, so the
    // pool is written for both.
    make_rookie_draft_pool_report(DRAFT_POOL_BATTERS, 1, 0);
    make_rookie_draft_pool_report(DRAFT_POOL_PITCHERS, 1, 0);
    make_trading_block_page(1);
    make_waiver_wire_page(1);
    make_available_coaches_page(1);
    check_filled_templates(PLAYER_MARKET_TEMPLATES);
}

namespace {

const char *const STAFF_AND_TEAM_PAGE_TEMPLATES[] = {
    "coach_report_page.tpl",
    "human_manager_report_page.tpl",
    "coach_report_managing_history.tpl",
    "page_header_coach.tpl",
    "team_report_page.tpl",
    "team_report_leaderbox_frame.tpl",
    "whos_hot_whos_not.tpl",
    "whos_hot_whos_not_line.tpl",
    "box_links2.tpl",
    "box_links_line2.tpl",
    "box_headlines2.tpl",
    "box_headlines_line2.tpl",
    "box_info2.tpl",
    "box_info_line2.tpl",
    "box_info_line_team_link2.tpl",
    "team_injuries_report_table_start.tpl",
    "team_injuries_report_line.tpl",
    "team_injuries_report_table_end.tpl",
    "team_position_players_table_start.tpl",
    "team_position_players_line.tpl",
    "team_position_players_table_end.tpl",
    "team_upcoming_games.tpl",
    "team_upcoming_game.tpl",
    "team_lineups_overview_table_start.tpl",
    "team_lineups_overview_line.tpl",
    "team_lineups_overview_table_end.tpl",
    "team_pitching_staff_table_start.tpl",
    "team_pitching_staff_line.tpl",
    "team_pitching_staff_table_end.tpl",
};

// Makes a row for team 1 in the season before the current one. The coach and the human manager
// each take ownership of a row of their own, so the function is called once for each.
std::unique_ptr<TEAM_HISTORY> lint_history_row()
{
    auto row = std::make_unique<TEAM_HISTORY>();
    row->year = league_fixture::SEASON_YEAR - 1;
    row->team_id = 1;
    row->league_id = 1;
    return row;
}

}   // namespace

// One team page shows many small boxes that stay out when they have no content. The long set-up
// gives every listed box something to show, and the page is then written twice.
TEST_F(TemplateLintTest, TheStaffAndTeamHomePageWritersAndTheirTemplatesAgreeOnTheirTokens)
{
    COACH &coach = *league.get_coach(1);
    // The nickname is optional, so it is filled in to have the part of the page that shows it.
    coach.set_nick_name("Skip");
    coach.team_id = 1;
    coach.league_id = 1;
    coach.history.push_back(lint_history_row());
    // The manager gets team 2, as the coach has team 1. After the move the pointer is empty, and
    // the page further down is asked for by number.
    auto manager = std::make_unique<HUMAN_MANAGER>();
    manager->team_id = 2;
    manager->league_id = 1;
    manager->history.push_back(lint_history_row());
    league.add_human_manager(std::move(manager));

    // Team 1 with an affiliate, news, an injury, games to come with a
    // probable starter, a full staff and a batter on a hot streak.
    TEAM &team = *league.get_team(1);
    // The tie is entered on both sides, the affiliate in team 1 and the parent in team 2, so it is
    // found from whichever team a writer starts.
    team.affiliate_team_ids[0] = 2;
    league.get_team(2)->parent_team_id = 1;
    auto message = std::make_unique<MAIL_MESSAGE>();
    message->delivery = 3;
    message->add_team_id(1);
    message->date = league.world->current_date;
    message->set_subject("Signed");
    league.add_message(std::move(message));
    // Rosters hold player ids and not players, so they are looked up through the league.
    PLAYER &injured = *league.get_player(team.roster[2]);
    injured.injury_is_injured = 1;
    injured.injury_left = 20;
    TEAM &opponent = *league.get_team(3);
    // The opponent's first starter, with a rotation of size 1 so that the entry counts. The games
    // to come are against team 3, and this is the probable starter they show.
    opponent.pitching_staff.rotation[0] = opponent.roster[0];
    opponent.pitching_staff.rotation_size = 1;
    PITCHING_STAFF &staff = team.pitching_staff;
    // Two players fill all the roles of the staff: the first of the roster these three, and number
    // 9 the three on the next line. The table has a line for each role, whoever fills it.
    staff.rotation[0] = staff.mopup_relievers[0] = staff.middle_relievers[0] = team.roster[0];
    staff.setup_relievers[0] = staff.closers[0] = staff.spot_starters[0].player_id = team.roster[9];
    // The same entry goes into two lineups, so that the overview has more than one with a player
    // in it.
    team.lineups[0][0] = team.lineups[2][0] = {team.roster[1], 2};
    // Two different players of the active roster, one to be shown as hot and one as cold.
    PLAYER &hot = *league.get_player(team.active_roster[3]);
    PLAYER &cold = *league.get_player(team.active_roster[4]);
    LEAGUE &fixture_league = *league.get_league(1);
    // A player's form is judged against the league at his position. Without at-bats and an average
    // there, no comparison would be possible, so the positions of both players get one.
    for (const PLAYER *batter : {&hot, &cold}) {
        fixture_league.league_batting_stats[batter->position].ab = 500;
        fixture_league.league_batting_stats[batter->position].ops = 0.7;
    }
    // Five games to come, then eight played: one that breaks each streak,
    // then seven of four hits (hot) or none (cold) in four at-bats.
    for (int day = 0; day < 13; ++day) {
        const bool played = day >= 5;
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = 1;
        game->home_team = 1;
        game->away_team = 3;
        CALENDAR_DATE date = league.world->current_date;
        if (played)
            date.subtract_days(20 - day);
        else
            date.add_days(day);
        game->day = static_cast<uint8_t>(date.day);
        game->month = static_cast<uint8_t>(date.month);
        game->year = static_cast<uint16_t>(date.year);
        game->played = played;
        const int32_t game_id = league.world->add_scheduled_game(std::move(game))->game_id;
        // Games to come have no batting lines; everything below concerns played games.
        if (!played)
            continue;
        for (PLAYER *batter : {&hot, &cold}) {
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->game_id = game_id;
            line->league_id = 1;
            line->ab = 4;
            line->pa = 4;
            line->g = 1;
            // Day 5 is the reverse of the rest: there the hot batter has 0 hits and the cold one
            // 4. From day 6 to day 12 the hot batter has 4 and the cold one 0. So both streaks
            // have a start and a length of seven games.
            line->h = (day == 5) == (batter == &hot) ? 0 : 4;
            batter->game_batting_lines.add(std::move(line));
        }
    }
    // Pitchers with this season's lines, for the pitching leader boxes.
    for (int32_t i = 0; i < league_fixture::PLAYERS_PER_TEAM; ++i) {
        PLAYER &player = *league.get_player(team.roster[i]);
        for (int32_t n = 0; n < player.pitching_lines.count(); ++n) {
            BASIC_PITCHING_STATS &line = *player.pitching_lines.get(n);
            line.split_id = 1;
            line.g = line.gs = 10;
            line.w = 5;
            line.ip = 250;
            line.k = 50;
            line.er = 10;
        }
    }

    VOND_STRING name;
    EXPECT_TRUE(write_coach_report_page(1, &name));
    // Managers are numbered from 1, so the count is the number of the one added last.
    EXPECT_TRUE(write_human_manager_report_page(league.human_managers.count(), &name));
    // The team page is written with and without the designated hitter in all the sub leagues,
    // since the lineups shown depend on that rule.
    for (const uint8_t dh : {0, 1}) {
        for (int32_t s = 0; s < fixture_league.sub_league_count(); ++s)
            fixture_league.get_sub_league(s)->designated_hitter = dh;
        EXPECT_TRUE(write_team_report_page(&name, 1));
    }
    check_filled_templates(STAFF_AND_TEAM_PAGE_TEMPLATES);
}

// Pages of awards, rookies, draft, Hall of Fame, feats and managers. As in the other history test,
// the data for a page is entered just before the page is made.
TEST_F(TemplateLintTest, TheAwardAndManagerHistoryWritersAndTheirTemplatesAgreeOnTheirTokens)
{
    constexpr int32_t YEAR = league_fixture::SEASON_YEAR;
    LEAGUE &fixture = *league.get_league(1);
    // The custom award has a page of its own; the name goes in before the record is built from the
    // league.
    fixture.custom_award_name.set("Iron Man");
    // A season on record with every award given.
    auto record = std::make_unique<LEAGUE_HISTORY>(fixture);
    // The last season and not the running one, as awards are read from a finished record.
    record->year = YEAR - 1;
    record->best_hitter_id[0] = 2;
    record->best_pitcher_id[0] = 1;
    record->best_rookie_id[0] = 3;
    record->custom_award_winner_id[0] = 4;
    for (int position = 1; position <= 9; ++position)
        record->best_fielder_id[0][position] = position;
    // Moved into the league only when complete; the pages below read it from there.
    fixture.histories.add(std::move(record));
    for (int32_t type : {72, 73, 74})
        EXPECT_FALSE(make_history_report("", type, 1, 0, -1, -1, -1, -1, -1, -1).empty());
    // Rookies and picks of the fixture's first season, batters and
    // pitchers, one of each kind without games in the league.
    for (int32_t id : {1, 2, 10, 11}) {
        PLAYER &player = *league.get_player(id);
        player.draft_league_id = 1;
        player.draft_year = YEAR - 1;
        player.draft_team_id = 1;
        // All four also enter the Hall of Fame, whose page comes after the draft pages.
        player.hall_of_fame = 1;
        if (id > 2) {
            player.batting_lines.clear_elements();
            player.pitching_lines.clear_elements();
        }
    }
    // These two page types are asked for the year in which the four were drafted.
    for (int32_t type : {69, 70})
        EXPECT_FALSE(make_history_report("", type, 1, 0, -1, -1, YEAR - 1, -1, -1, -1).empty());
    EXPECT_FALSE(make_history_report("", 57, 1, -1, -1, -1, -1, -1, -1, -1).empty());
    league.get_player(19)->hall_of_fame = 1;   // a second pitcher: one line of each shading
    EXPECT_FALSE(make_history_report("", 59, 1, -1, -1, -1, -1, -1, -1, -1).empty());
    // A single feat, by player 2 for team 1. The kind matches the last argument of the call that
    // follows, which picks the kind to be shown.
    auto feat = std::make_unique<LEAGUE_ACCOMPLISHMENT>();
    feat->kind = 1;
    feat->player_id = 2;
    feat->team_id = 1;
    fixture.accomplishments.add(std::move(feat));
    EXPECT_FALSE(make_history_report("", 58, 1, -1, -1, -1, -1, -1, -1, 1).empty());
    // Two human managers and a coach who managed.
    league.world->use_coaches = 1;
    auto first = std::make_unique<HUMAN_MANAGER>();
    // This manager joins the one the fixture has, so the loop below can take numbers 0 and 1.
    first->set_last_name(&league, "Zorn");
    league.add_human_manager(std::move(first));
    // Walks over the addresses of three history lists, two of managers and one of a coach, so the
    // seasons land in the real lists and not in copies. A row is made anew for each list, as each
    // takes ownership of its own.
    for (auto *rows : {&league.human_managers.get(0)->history, &league.human_managers.get(1)->history,
                       &league.coaches.get(0)->history}) {
        auto season = std::make_unique<TEAM_HISTORY>();
        season->year = YEAR - 1;
        season->league_id = 1;
        rows->push_back(std::move(season));
    }
    for (int32_t type : {85, 86})
        EXPECT_FALSE(make_history_report("", type, 1, -1, -1, -1, -1, -1, -1, -1).empty());
    check_filled_templates(AWARD_HISTORY_TEMPLATES);
}

namespace {

// The team statistics, ratings, schedule and roster pages' templates.
const char *const TEAM_STATS_PAGE_TEMPLATES[] = {
    "team_batting_stats_report_page.tpl",
    "team_batting_stats_report_data_header.tpl",
    "team_batting_stats_report_basic_header.tpl",
    "team_batting_stats_report_basic_line.tpl",
    "team_batting_stats_report_expanded_header.tpl",
    "team_batting_stats_report_expanded_line.tpl",
    "team_batting_stats_report_footer.tpl",
    "team_pitching_stats_report_page.tpl",
    "team_pitching_stats_report_data_header.tpl",
    "team_pitching_stats_report_basic_header.tpl",
    "team_pitching_stats_report_basic_line.tpl",
    "team_pitching_stats_report_expanded_header.tpl",
    "team_pitching_stats_report_expanded_line.tpl",
    "team_pitching_stats_report_expanded2_header.tpl",
    "team_pitching_stats_report_expanded2_line.tpl",
    "team_pitching_stats_report_opponent_header.tpl",
    "team_pitching_stats_report_opponent_line.tpl",
    "team_pitching_stats_report_footer.tpl",
    "team_stats_report_page.tpl",
    "team_stats_leaders_table_start.tpl",
    "team_stats_leaders_table_end.tpl",
    "team_stats_leaders_line.tpl",
    "team_stats_leaders_box.tpl",
    "team_fielding_stats_report_page.tpl",
    "team_fielding_stats_report_data_header.tpl",
    "team_fielding_stats_report_type1_header.tpl",
    "team_fielding_stats_report_type1_line.tpl",
    "team_fielding_stats_report_type2_header.tpl",
    "team_fielding_stats_report_type2_line.tpl",
    "team_fielding_stats_report_footer.tpl",
    "team_ratings_report_page.tpl",
    "team_ratings_report_batters_header.tpl",
    "team_ratings_report_batters_line.tpl",
    "team_ratings_report_pitchers_header.tpl",
    "team_ratings_report_pitchers_line.tpl",
    "team_ratings_report_fielding_ratings_header.tpl",
    "team_ratings_report_fielding_ratings_line.tpl",
    "team_ratings_report_fielding_position_ratings_header.tpl",
    "team_ratings_report_fielding_position_ratings_line.tpl",
    "team_ratings_report_data_footer.tpl",
    "team_potential_ratings_report_page.tpl",
    "team_potential_ratings_report_batters_header.tpl",
    "team_potential_ratings_report_batters_line.tpl",
    "team_potential_ratings_report_pitchers_header.tpl",
    "team_potential_ratings_report_pitchers_line.tpl",
    "team_potential_ratings_report_data_footer.tpl",
    "team_scheduler_page.tpl",
    "team_scheduler_page_link_current.tpl",
    "team_scheduler_page_link_other.tpl",
    "team_scheduler_page_link_delimiter.tpl",
    "team_scheduler_page_line.tpl",
    "team_scheduler_page_color_won.tpl",
    "team_scheduler_page_color_lost.tpl",
    "team_scheduler_page_color_home.tpl",
    "team_scheduler_page_color_away.tpl",
    "team_scheduler_page_day_table.tpl",
    "team_scheduler_page_day_table_off.tpl",
    "team_scheduler_page_day_table_empty.tpl",
    "team_scheduler_page_day_table_asg.tpl",
    "team_scheduler_page_day_table_asg_played.tpl",
    "team_roster_page.tpl",
    "team_roster_page_data_block_header.tpl",
    "team_roster_page_data_header.tpl",
    "team_roster_page_data_line.tpl",
    "team_roster_page_data_footer.tpl",
};

// A played game of the fixture's month of May.
void add_lint_game(DATABASE &database, int day, int32_t home, int32_t away, int16_t type, bool played)
{
    // An overload of the earlier helper, told apart by its parameters: this one is given a day of
    // May, the type and whether the game is played, where the other works from today's date.
    auto game = std::make_unique<SCHEDULED_GAME>();
    game->league_id = 1;
    game->home_team = home;
    game->away_team = away;
    game->game_type = type;
    game->day = static_cast<uint8_t>(day);
    game->month = 5;
    game->year = league_fixture::SEASON_YEAR;
    game->played = played;
    game->runs0 = 2;
    // Against the 2 runs of the other side an even day gives 5 and an odd day 1. Of the two
    // regular played games, that on day 2 ends 2 to 5 and that on day 3 ends 2 to 1, so one is won
    // and one is lost.
    game->runs1 = static_cast<uint8_t>(day % 2 == 0 ? 5 : 1);
    database.world->add_scheduled_game(std::move(game));
}

}   // namespace

// Writes the statistics, ratings, schedule and roster pages of team 1 in all the kinds the list
// needs, then compares with allowances for the line templates.
TEST_F(TemplateLintTest, TheTeamStatisticsPageWritersAndTheirTemplatesAgreeOnTheirTokens)
{
    // Team 1's players with lines of the season in the overall split; a
    // designated one and an affiliate, so that every block is written.
    TEAM &team = *league.get_team(1);
    // The statistics pages read a particular split, so the lines of all the players are moved to
    // it. Fielding lines get games instead.
    for (int32_t i = 0; i < league_fixture::PLAYERS_PER_TEAM; ++i) {
        PLAYER &player = *league.get_player(team.roster[i]);
        for (int32_t n = 0; n < player.batting_lines.count(); ++n)
            player.batting_lines.get(n)->split_id = 1;
        for (int32_t n = 0; n < player.pitching_lines.count(); ++n)
            player.pitching_lines.get(n)->split_id = 1;
        for (int32_t n = 0; n < player.fielding_lines.count(); ++n)
            player.fielding_lines.get(n)->g = 10;
    }
    // Two different players of the team, one designated and one on the disabled list, so the
    // roster page has these blocks beside the active one.
    league.get_player(team.roster[5])->designated_for_assignment = 1;
    league.get_player(team.roster[6])->is_on_dl = 1;
    league.get_team(3)->logo_file.set("logo.png");
    // Five games for five looks of a day: two home games played, an away game still open, and an
    // All-Star game once open and once played.
    for (const auto &[day, home, away, type, played] :
         {std::tuple{2, 1, 3, GT_REGULAR, true}, {3, 1, 3, GT_REGULAR, true}, {4, 3, 1, GT_REGULAR, false},
          {5, 2, 4, GT_ALLSTAR, false}, {6, 2, 4, GT_ALLSTAR, true}})
        add_lint_game(league, day, home, away, static_cast<int16_t>(type), played);
    // May is made the current month, the one in which the games lie.
    league.world->current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(league_fixture::SEASON_YEAR),
                                        CALENDAR_DAY(20));

    VOND_STRING name;
    // The batting report has kinds 0 and 1 and the pitching report 0 to 3, and each kind has its
    // own header and line template.
    for (int16_t kind = 0; kind < 2; ++kind)
        EXPECT_TRUE(write_team_batting_stats_report(&name, 1, kind, 1));
    for (int16_t kind = 0; kind < 4; ++kind)
        EXPECT_TRUE(write_team_pitching_stats_report(&name, 1, kind, 1));
    EXPECT_TRUE(write_team_stats_page(&name, 1));
    EXPECT_TRUE(write_team_fielding_stats_report(&name, 1));
    EXPECT_TRUE(write_team_ratings_report(&name, 1, -1));
    EXPECT_TRUE(write_team_potential_ratings_report(&name, 1, -1));
    // The last argument is the month. May holds all the games, so the days with games, off days
    // and All-Star days come from this page.
    EXPECT_TRUE(write_team_schedule_page(&name, 1, 5));
    // With weeks that begin on Sunday, five empty cells stand before the 1st. Together with 31
    // days that makes 36, one more than five weeks hold, so a sixth row with empty days after the
    // month's end is needed.
    EXPECT_TRUE(write_team_schedule_page(&name, 1, 8));   // six weeks: August 2031 starts on a Friday
    EXPECT_TRUE(write_team_roster_page(&name, 1));

    // A line template shows the columns of its kind of the tokens set; the
    // fielders' line leaves the catchers' base stealing figures out.
    UNSHOWN_TOKENS unshown;
    for (const char *line : {"team_batting_stats_report_basic_line.tpl", "team_batting_stats_report_expanded_line.tpl",
                             "team_pitching_stats_report_basic_line.tpl",
                             "team_pitching_stats_report_expanded_line.tpl",
                             "team_pitching_stats_report_expanded2_line.tpl",
                             "team_pitching_stats_report_opponent_line.tpl",
                             "team_fielding_stats_report_type1_line.tpl"})
        unshown[line] = recorded[line].tokens;
    // For the line templates named above all the tokens set are excused, so for them the check is
    // one-sided: what the template shows must have been set. The other templates are still
    // compared both ways.
    check_filled_templates(TEAM_STATS_PAGE_TEMPLATES, unshown);
}

namespace {

const char *const FRONT_OFFICE_PAGE_TEMPLATES[] = {
    "team_financial_report_page.tpl",
    "team_financial_report_content.tpl",
    "team_personnel_page.tpl",
    "team_personnel_line.tpl",
    "team_personnel_line_hm.tpl",
    "team_top_prospects.tpl",
    "team_top_prospects_batters_line.tpl",
    "team_top_prospects_pitchers_line.tpl",
    "team_positional_strength_overview_page.tpl",
    "team_positional_strength_overview_header.tpl",
    "team_positional_strength_overview_line.tpl",
    "team_positional_strength_overview_data_footer.tpl",
    "team_minor_league_system_report_start.tpl",
    "team_minor_league_system_report_team_start.tpl",
    "team_minor_league_system_report_team_middle.tpl",
    "team_minor_league_system_report_team_end.tpl",
    "team_minor_league_system_report_batters_line.tpl",
    "team_minor_league_system_report_pitchers_line.tpl",
    "team_minor_league_system_report_end.tpl",
    "team_player_salary_page.tpl",
    "team_player_salary_line.tpl",
    "team_player_salary_total.tpl",
    "league_financial_report_start.tpl",
    "league_financial_report_box_start.tpl",
    "league_financial_report_box_line.tpl",
    "league_financial_report_box_end.tpl",
    "league_financial_report_players_start.tpl",
    "league_financial_report_players_line.tpl",
    "league_financial_report_players_end.tpl",
    "league_financial_report_team.tpl",
    "league_financial_report_end.tpl",
};

}   // namespace

// Finance, personnel, prospects, strength, farm system and salary pages of team 1, then the
// league's financial report.
TEST_F(TemplateLintTest, TheFrontOfficePageWritersAndTheirTemplatesAgreeOnTheirTokens)
{
    // An affiliate with a batter and a pitcher, five paid players, a human
    // manager and prospects of both kinds on team 1.
    TEAM &team = *league.get_team(1);
    TEAM &farm = *league.get_team(2);
    // Parent and affiliate are entered on both sides, and the farm gets a level of its own below
    // the parent's, so that the system report has a team to list.
    team.affiliate_team_ids[0] = 2;
    farm.parent_team_id = 1;
    farm.level = 2;
    // Both teams get a logo, because their pictures are among the tokens and are set only when
    // there is a file to show.
    farm.logo_file.set("farm.png");
    team.logo_file.set("logo.png");
    for (int32_t i = 0; i < league_fixture::PLAYERS_PER_TEAM; ++i) {
        PLAYER &player = *league.get_player(team.roster[i]);
        // Belonging to the organization is separate from being on the team's roster. It is set for
        // both teams' players, here and in the loop below, since the farm system is looked at by
        // organization.
        player.organization_id = 1;
        // Ranks go from 1 up along the roster, without gaps and without ties, over batters and
        // pitchers alike.
        player.prospect_rank = static_cast<uint16_t>(i + 1);
        player.date_of_birth.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2010), CALENDAR_DAY(1));
        player.mlb_service_days = 0;
        player.contract.years = 2;
        // Pay rises along the roster: 100000 for the first player, 500000 for the fifth. The same
        // amount stands in both contract years, so two salary columns are filled.
        player.contract.salary[0] = player.contract.salary[1] = 100000 * (i + 1);
    }
    for (int32_t i = 0; i < league_fixture::PLAYERS_PER_TEAM; ++i)
        league.get_player(farm.roster[i])->organization_id = 1;

    // Used again by each writer, which puts the name of its page there; the names are not looked
    // at.
    VOND_STRING name;
    EXPECT_TRUE(write_team_financial_report(&name, 1));
    EXPECT_TRUE(write_team_personnel_page(&name, 1));
    EXPECT_TRUE(write_team_top_prospects_page(&name, 1));
    EXPECT_TRUE(write_team_positional_strength_page(&name, 1));
    EXPECT_TRUE(write_minor_league_system_report(&name, 1));
    EXPECT_TRUE(write_team_player_salary_page(&name, 1));
    // The league's report gives the file name as its result, so it is compared and not just tested
    // for success.
    EXPECT_EQ(make_league_financial_report(1), "league_1_financial_report.html");

    // The system page's lines are the league player lists' lines, which
    // also rank and level each player.
    UNSHOWN_TOKENS unshown;
    // Just these two names are excused for the two lines. A different token set without being
    // shown would still fail, unlike on the statistics pages, where all of a line's tokens are let
    // through.
    for (const char *line : {"team_minor_league_system_report_batters_line.tpl",
                             "team_minor_league_system_report_pitchers_line.tpl"})
        unshown[line] = {"RANK", "LEVEL"};
    check_filled_templates(FRONT_OFFICE_PAGE_TEMPLATES, unshown);
}
