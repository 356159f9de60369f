// game_log_page_test.cpp - the game log page: titles, striped plays, joined
// continuation lines and the footer, read from the engine's text log.
#include "reports/engine/game_log_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/reports.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "reports/reports_links.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"

namespace {

using report_templates::write_template_file;

// Ends every line with a line feed, the last included; the case for a log without one writes its
// text out directly.
std::string log_of(std::initializer_list<const char *> lines)
{
    std::string text;
    for (const char *line : lines)
        text += std::string(line) + "\n";
    return text;
}

// The pieces as one line each: "T|title1|title2", "P|class|title|text", "F|text".
std::string pieces_of(const std::string &log)
{
    // Flattens the parsed entries in their order, so a single string comparison covers kinds,
    // stripes, titles and continuation lines together.
    std::string out;
    for (const GAME_LOG_ENTRY &entry : parse_game_log(log)) {
        if (entry.kind == GAME_LOG_ENTRY::TITLE) {
            out += "T|" + entry.title + "|" + entry.title2 + "\n";
        } else if (entry.kind == GAME_LOG_ENTRY::FOOTER) {
            out += "F|" + entry.text + "\n";
        } else {
            // Continuation lines are joined with a plus sign, which keeps two separate lines
            // distinct from one longer line.
            std::string text;
            for (const std::string &line : entry.lines)
                text += (text.empty() ? "" : "+") + line;
            // The g stands for a striped play; an empty field means the play is not striped.
            out += std::string("P|") + (entry.striped ? "g" : "") + "|" + entry.title + "|" + text + "\n";
        }
    }
    return out;
}

TEST(GameLogParse, LinesBecomeTitlesStripedPlaysAndFooters)
{
    // Stripes alternate starting with a striped play, and a title starts them over: a, b, c give
    // striped, plain, striped, and d is striped again. A title needs text before its dash, or both
    // halves come out empty. Continuation lines with no play above them gather in one unstriped
    // entry without a title. Only complete tags are dropped, so "3 < 4" survives.
    struct CASE {
        const char *name;
        std::string log;
        const char *pieces;
    } const cases[] = {
        {"stripes restart after every title",
         log_of({"[%T]\tTop of the 1st - Visitors", "[%B]\ta", "[%B]\tb", "[%B]\tc", "[%T]\tBottom of the 1st - Home",
                 "[%B]\td", "[%B]\te"}),
         "T|TOP OF THE 1ST|Visitors\nP|g|a|\nP||b|\nP|g|c|\nT|BOTTOM OF THE 1ST|Home\nP|g|d|\nP||e|\n"},
        {"first play straight after the header", log_of({"[%B]\ta", "[%B]\tb", "[%B]\tc"}),
         "P|g|a|\nP||b|\nP|g|c|\n"},
        {"a title without a dash, or with one only first", log_of({"[%T]\tRain delay", "[%T]\t-Visitors"}),
         "T||\nT||\n"},
        {"three continuation lines", log_of({"[%B]\tplay", "[%N]\tone", "[%N]\ttwo", "[%N]\tthree", "[%F]\tFinal"}),
         "P|g|play|one+two+three\nF|Final\n"},
        {"continuation lines before any play", log_of({"[%N]\tearly", "[%N]\tearlier", "[%T]\tTop - V"}),
         "P|||early+earlier\nT|TOP|V\n"},
        {"short, tabless and unknown lines are skipped",
         log_of({"[%B]\t", "[%B] x", "[%X]\tx", "[%B]", "", "[%B]\tkept\r"}), "P|g|kept|\n"},
        {"a last line without its line feed", "[%B]\ta\n[%N]\tb", "P|g|a|b\n"},
        {"the log's tags are dropped, an unclosed one kept",
         log_of({"[%T]\tTop of the 1st - <b>Bold</b> batting", "[%B]\tBatting: <a href=\"p.html\">Al Smith</a>",
                 "[%N]\t0-0: <b>SINGLE</b> 3 < 4"}),
         "T|TOP OF THE 1ST|Bold batting\nP|g|Batting: Al Smith|0-0: SINGLE 3 < 4\n"},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(pieces_of(c.log), c.pieces) << c.name;
}

// The fixture league with a game between Harbourton (home) and Easton, and
// page templates that show their tokens.
class GameLogPageTest : public LeagueFixture {
protected:
    // Order matters: the folders come first because logs and pages live there, and the shipped
    // templates come before the short ones that replace some of them. The game is added last, and
    // its id names both the log and the page.
    GameLogPageTest()
    {
        EXPECT_TRUE(league.set_up_league_folders());
        // Keeps the page's line feeds in place for the exact comparison.
        app_state.compress_report_html = false;
        report_templates::install_shipped_templates();
        write_template_file("head_bits.tpl", "");
        write_template_file("page_header_wide.tpl", "<W [%LEAGUE_ABBR] [%TITLE] [%DATE]>");
        write_template_file("page_footer.tpl", "F");
        write_template_file("page_bottom_line.tpl", "B");
        write_template_file("game_log_page_start.tpl",
                            "[%HEAD_BITS][%PAGE_HEADER_WIDE]\n[%TEAM_NAME1] vs [%TEAM_NAME2_UPPER], [%DATE]\n");
        write_template_file("game_log_line_title.tpl", "T [%TITLE1] / [%TITLE2]\n");
        write_template_file("game_log_line_normal.tpl", "[%CLASS]: [%TITLE] = [%TEXT]\n");
        write_template_file("game_log_line_footer.tpl", "End [%TEXT]\n");
        write_template_file("game_log_page_end.tpl", "[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]");
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = 1;
        game->home_team = 1;
        game->away_team = 2;
        game->month = 7;
        game->day = 1;
        game->year = 2031;
        // The game is moved into the world, so its id is read through the pointer that comes back
        // and not through the emptied local one.
        game_id = league.world->add_scheduled_game(std::move(game))->game_id;
    }

    void write_log(const std::string &text) const
    {
        // The log and the finished page share a folder and a base name and differ only in their
        // ending, which is why page() can find the result by id alone.
        write_file_text(league.game_logs_folder->native_path(("log_" + std::to_string(game_id) + ".txt").c_str()),
                        text);
    }
    std::string page() const
    {
        return file_text(league.game_logs_folder->native_path(("log_" + std::to_string(game_id) + ".html").c_str()));
    }

    REPORT_TEMPLATES_SCOPE scope;
    int32_t game_id = 0;
};

TEST_F(GameLogPageTest, TheLogBecomesThePageWithItsTextsEscaped)
{
    // Markup in a team name has to come out escaped in the header as well as in the body.
    league.get_team(1)->nickname.set("Gulls & <b>Co</b>");
    write_log(log_of({"[%T]\tTop of the 1st - Easton & Co", "[%B]\tSmith <hits a single", "[%N]\tone",
                      "[%N]\ttwo & three", "[%B]\tJones flies out", "[%F]\tFinal: 3 < 4"}));
    const std::string name = "log_" + std::to_string(game_id) + ".html";
    EXPECT_EQ(make_game_log_page(game_id), name);
    // The home team comes first, and the away team's name is in capitals where the template asks
    // for the upper-case token. The header has the short date and the body the long one. The two
    // continuation lines are escaped one by one and joined by a real break, and the second play
    // has an empty class because it is not striped.
    EXPECT_EQ(page(), "<W FL Harbourton Gulls &amp; &lt;b&gt;Co&lt;/b&gt; vs Easton Pilots 07/01/2031>\n"
                      "Harbourton Gulls &amp; &lt;b&gt;Co&lt;/b&gt; vs EASTON PILOTS, Tuesday, July 1st, 2031\n"
                      "T TOP OF THE 1ST / Easton &amp; Co\n"
                      "g: Smith &lt;hits a single = one<br>two &amp; three\n"
                      ": Jones flies out = \n"
                      "End Final: 3 &lt; 4\n"
                      "FB");
}

TEST_F(GameLogPageTest, AMissingLogOrGameWritesNothing)
{
    // The game exists but its log does not, so the name comes back empty and no page appears.
    EXPECT_EQ(make_game_log_page(game_id), "");
    EXPECT_FALSE(path_exists(league.game_logs_folder->native_path(("log_" + std::to_string(game_id) + ".html").c_str())));

    // A game gone from the schedule keeps its name, and any page made earlier.
    write_log(log_of({"[%B]\tplay"}));
    // The schedule is indexed from 0, so this game sits one below its id. It is only marked as
    // deleted and stays in the list.
    league.world->schedule.get(game_id - 1)->deleted = 1;
    EXPECT_EQ(make_game_log_page(game_id), "log_" + std::to_string(game_id) + ".html");
    // The name that came back does not mean a page was made: with the game deleted and a log
    // present, still nothing is written.
    EXPECT_FALSE(path_exists(league.game_logs_folder->native_path(("log_" + std::to_string(game_id) + ".html").c_str())));
    // An id that is not in the schedule gives an empty name, unlike the deleted game.
    EXPECT_EQ(make_game_log_page(9999), "");
}

TEST_F(GameLogPageTest, TheRealTimeUploadMakesThePageThroughItsLink)
{
    // The link is called through a global, so the reports have to be installed before the first
    // call.
    install_reports();
    write_log(log_of({"[%B]\tplay"}));
    EXPECT_TRUE(real_time_reports_link.make_game_log_page(game_id));
    EXPECT_NE(page().find("g: play"), std::string::npos);
    // The link answers with a bool, and an unknown game, whose page name is empty, comes out as
    // false.
    EXPECT_FALSE(real_time_reports_link.make_game_log_page(9999));
    // Takes the link out again so that it does not stay installed for later tests. The link checks
    // above are not fatal, so this line is reached even when one of them fails.
    install_real_time_reports_link(nullptr);
}

}   // namespace
