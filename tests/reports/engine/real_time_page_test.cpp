// real_time_page_test.cpp - the broadcast's live page: the boxes of the
// day's games, the league's scoring plays and top performers, and its name.
#include "reports/engine/real_time_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/links/reports.h"
#include "model/world/game_engine_link.h"
#include "model/world/game_in_progress.h"
#include "model/world/world.h"
#include "reports/reports_links.h"
#include "box_score_fixture.h"
#include "engine/game_log.h"
#include "model/links/online.h"
#include "model/ratings/loaded_league.h"
#include "reports/engine/box_score_page.h"
#include "support/run_program.h"

namespace {

using report_templates::write_template_file;

// The pieces are checked as plain functions, without fixture, world or templates: stat lines built
// by hand go in, and a text, a score or a column comes out.
TEST(RealTimePagePieces, TextsScoresAndColumns)
{
    // The walks flag says whether walks are added to the extras. Without an at-bat the hits and
    // at-bats are left out but the extras keep their leading comma, so a lone walk reads ", BB". A
    // count of one is not printed, as in "2B" against "2 HR".
    struct BATTING_CASE {
        int ab, h, d, hr, rbi, bb;
        bool walks;
        const char *text;
    } const batting[] = {
        {4, 2, 1, 2, 3, 0, false, "2-4, 2B, 2 HR, 3 RBI"},
        {0, 0, 0, 0, 1, 1, true, ", RBI, BB"},    // a walk and no at-bat: the extras only
        {0, 0, 0, 0, 0, 2, true, ", 2 BB"},
        {0, 0, 0, 0, 0, 1, false, ""},            // among the top performers only his at-bats count
        {0, 0, 0, 0, 0, 0, false, ""},
        {3, 0, 0, 0, 0, 0, false, "0-3"},
    };
    for (const BATTING_CASE &c : batting) {
        BASIC_BATTING_STATS line;
        // The stat fields are 16 and 8 bits wide while the table holds int, hence the casts; a new
        // row has to stay within those ranges.
        line.ab = static_cast<int16_t>(c.ab);
        line.h = static_cast<int16_t>(c.h);
        line.d = static_cast<uint8_t>(c.d);
        line.hr = static_cast<uint8_t>(c.hr);
        line.rbi = static_cast<int16_t>(c.rbi);
        line.bb = static_cast<int16_t>(c.bb);
        EXPECT_EQ(real_time_batting_text(line, c.walks), c.text) << c.ab << " " << c.bb;
    }

    // Five in ip and one out in ipf print as "5.1". Hits and runs are left at their defaults,
    // which the text shows as 0.
    BASIC_PITCHING_STATS hitless;
    hitless.ip = 5;
    hitless.ipf = 1;
    hitless.k = 4;
    hitless.bb = 2;
    EXPECT_EQ(real_time_pitching_text(hitless), "5.1 IP, 0 H, 0 R, 2 BB, 4 K");
    // Five hitless innings count twice.
    EXPECT_DOUBLE_EQ(real_time_pitching_score(hitless), 0.3 + 5 - 0.6 + 1.2 + 5);
    // Only ip changes, so the two scores differ by the inning rule alone: 10.9 with five innings,
    // 4.9 with four. The lost inning costs 6 points, one for itself and 5 for the doubling.
    BASIC_PITCHING_STATS four = hitless;
    four.ip = 4;
    EXPECT_DOUBLE_EQ(real_time_pitching_score(four), 0.3 + 4 - 0.6 + 1.2);

    // From the 10th inning on the nine columns end at the current one, so the 12th starts at 12 -
    // 8 = 4, while the 9th still starts at 1. The first pair is spelled out because a bare braced
    // pair gives the compiler no type to deduce.
    for (auto [current, first] : {std::pair{1, 1}, {9, 1}, {10, 2}, {12, 4}})
        EXPECT_EQ(real_time_first_column_inning(current), first) << current;
}

const std::vector<REAL_TIME_HIGHLIGHT> *scripted_highlights();
// The plays sit at namespace scope because the page fetches them through a free function without
// arguments. It returns the vector's address, so plays pushed after the fixture was set up are
// seen too. The order is oldest first.
std::vector<REAL_TIME_HIGHLIGHT> highlights;
const std::vector<REAL_TIME_HIGHLIGHT> *scripted_highlights()
{
    return &highlights;
}

// The empty body is what counts: tests go on writing to the game after the list of running games
// is cleared, so a deletion through the engine link must not free it.
void keep_game(GAME *) {}

// The fixture's game running in the 12th inning on a broadcast day, with
// templates that show the tokens the tests look at.
class RealTimePageTest : public BoxScoreFixture {
protected:
    RealTimePageTest()
    {
        // The engine link is one global struct, so a whole copy is kept for the destructor and a
        // test may overwrite its entries freely.
        saved_engine_link = game_engine_link;
        game_engine_link.delete_game = keep_game;   // the fixture owns its game
        league->broadcast_real_time_sim = 1;
        world().broadcast_box_scores = 1;
        // With the logs off, the running game's box ends after its box score link; the upload test
        // turns them on for itself.
        world().broadcast_game_logs = 0;
        highlights.clear();
        set_real_time_highlight_source(scripted_highlights);
        // The templates print their tokens with little around them, so an expected string shows
        // just what the page filled in. The bold variants add a leading asterisk, which makes the
        // choice between the two visible.
        write_template_file("rts_page_top.tpl", "[%TITLE] every [%INTERVAL]\n");
        write_template_file("rts_league_top.tpl", "League [%LEAGUE_ABBR_UPPER]\n[%SCORING_UPDATES][%TOP_PERFORMERS]");
        write_template_file("rts_scoring_updates.tpl", "Scoring:\n[%LINES]");
        write_template_file("rts_scoring_updates_line.tpl",
                            "[%TEAM1ABBR] [%TEAM1RUNS] [%TEAM1INNING] [%TEAM2ABBR] [%TEAM2RUNS] [%TEAM2INNING] [%TEXT]\n");
        write_template_file("rts_top_performers.tpl", "Top:\n[%LINES]");
        write_template_file("rts_top_performers_line.tpl", "[%PLAYER_NAME] [%TEAM_ABBR] [%TEXT]\n");
        // A page line takes two boxes. With a single game the second one comes out blank, which is
        // the gap between the last two bars in the expected lines.
        write_template_file("rts_page_line.tpl", "| [%BOX1] | [%BOX2] |\n");
        // The box prints the first and last column headings and the last column's runs for both
        // sides, enough to see how far the innings were shifted.
        write_template_file("rts_box_game_running.tpl",
                            "[%TITLE] [%T1]-[%T9] [%V9T1]/[%V9T2] [%BASES] [%VB]-[%VS] [%VO] {[%NOTES]} [%BOXSCORE][%GAMELOG]");
        write_template_file("rts_box_game_finished.tpl", "[%TITLE] [%V9T2] {[%NOTES]}");
        write_template_file("rts_box_text.tpl", "[%TEXT]");
        write_template_file("rts_box_text_bold.tpl", "*[%TEXT]");
        write_template_file("rts_box_line_notes.tpl", "[%NOTES];");
        write_template_file("rts_box_line_notes_bold.tpl", "*[%NOTES];");
        write_template_file("rts_box_link_box_scores.tpl", "box [%GAME_ID]");
        write_template_file("rts_page_bottom.tpl", "end");

        game->innings = 12;
        // The first index is the side, 0 for the visitors, and the second the inning counted from
        // zero, so [0][11] is their run in the 12th.
        game->inning_runs[0][11] = 1;
        made->elapsed_seconds = 9000;
        made->batting_side = 0;
        made->half_inning_start = 0;
        made->outs = 1;
        made->balls = 2;
        made->strikes = 1;
        // A walk is a plate appearance without an at-bat, so the batter's text in the box is ",
        // BB" with no hits and at-bats before it.
        BASIC_BATTING_STATS walked;
        walked.bb = 1;
        walked.pa = 1;
        // The ampersand in the name has to reach the page as an entity. Position 3, set next, is
        // printed as 1B.
        made->batter = &batter(VISITOR, 0, "Al", "Walker & Son", walked);
        made->batter->game_position = 3;
        // The values are copied into the line the pitcher already has for this game, so the local
        // may go out of scope. That line must exist before the copy.
        BASIC_PITCHING_STATS pitched;
        pitched.ip = 2;
        pitched.k = 3;
        made->pitcher = &pitcher(HOME, "Bo", "Thrower");
        *made->pitcher->cur_game_pitching_line = pitched;
        // The batter who walked is also the runner on first, which the box shows as 1_0_0.
        made->runner[0] = made->batter;
        made->play_summary.set("Walker walks <again>");
        // The list gets a wrapper of its own, but the wrapper is built on the pointer held by
        // made, so the entry has to go before made does.
        world().games_in_progress.add(std::make_unique<GAME_IN_PROGRESS>(made.get()));
    }
    ~RealTimePageTest() override
    {
        // The list is emptied while keep_game is still linked; with the saved link put back first,
        // a deletion set off here could reach the fixture's game. The highlight source and the
        // reports link are global as well, so both are reset for the next test.
        world().games_in_progress.clear();
        game_engine_link = saved_engine_link;
        set_real_time_highlight_source(nullptr);
        install_real_time_reports_link(nullptr);
    }

    // Reads the written page back from disk. The name follows the argument given to
    // make_real_time_sim_page: false writes index.html, true a file named after the date.
    std::string page(const char *name = "index.html") const
    {
        return file_text(database.real_time_sim_folder->native_path(name));
    }

    GAME_ENGINE_LINK saved_engine_link{};
};

TEST_F(RealTimePageTest, ARunningGameShowsItsLastNineInningsAndItsBatter)
{
    ASSERT_TRUE(make_real_time_sim_page(false));
    EXPECT_EQ(real_time_page_name(), "index.html");
    const std::string text = page();
    EXPECT_NE(text.find("League EL\nScoring:\nTop:\n"), std::string::npos) << text;
    // In the 12th the columns run from 4 to 12. The last one holds the visitors' run in bold and a
    // blank for the home side, then come the bases, the count of 2-1 and one out. The name and the
    // play summary must both arrive escaped.
    EXPECT_NE(text.find("| Top 12th 4-12 *1/ 1_0_0 2-1 1 {Batting: Al Walker &amp; Son - 1B (, BB);"
                        "Pitching: Bo Thrower (2.0 IP, 0 H, 0 R, 0 BB, 3 K);Walker walks &lt;again&gt;;} box "
                        + std::to_string(game->game_id) + " |  |\n"),
              std::string::npos)
        << text;
    // Both ends of the page are checked, so a page cut short after the boxes would fail.
    EXPECT_TRUE(text.starts_with("Real Time Simulation ")) << text;
    EXPECT_TRUE(text.ends_with("end"));
}

// The limit of five is applied to the plays of both leagues before this league's are picked. Of
// the six plays the oldest drops out, although this league has just two, and the four from
// elsewhere use up places without being shown.
TEST_F(RealTimePageTest, OnlyTheNewestFiveScoringPlaysOfTheLeagueShow)
{
    auto other = std::make_unique<TEAM>("Elsewhere", "ELS", "Club");
    other->league_id = LEAGUE_ID + 1;
    // The database takes over the team in the next step, so the plain pointer is fetched before
    // the move.
    TEAM *elsewhere = other.get();
    database.add_team(std::move(other));
    // In each play the visitors score in the 3rd for a 1-0 lead. On the page the scoring side's
    // team, runs and inning are bold, and the other side's inning is a blank entity.
    const auto play = [](int32_t visitor, int32_t home, int32_t league_id, const char *text) {
        REAL_TIME_HIGHLIGHT highlight;
        highlight.league_id = league_id;
        highlight.team_ids[0] = visitor;
        highlight.team_ids[1] = home;
        highlight.runs[0] = 1;
        highlight.scoring_side = 0;
        highlight.inning = 3;
        highlight.text = text;
        return highlight;
    };
    highlights.push_back(play(AWAY_TEAM, HOME_TEAM, LEAGUE_ID, "too old"));
    for (int i = 0; i < 4; ++i)
        highlights.push_back(play(elsewhere->team_id, elsewhere->team_id, LEAGUE_ID + 1, "elsewhere"));
    highlights.push_back(play(AWAY_TEAM, HOME_TEAM, LEAGUE_ID, "Walker & co score"));
    ASSERT_TRUE(make_real_time_sim_page(true));
    EXPECT_EQ(real_time_page_name(), "real_time_sim_2026-06-15.html");
    const std::string text = page(real_time_page_name().c_str());
    EXPECT_NE(text.find("Scoring:\n<b><a href=\"../teams/team_1.html\">AWY</a></b> <b>1</b> <b>3rd</b> "
                        "<a href=\"../teams/team_2.html\">HOM</a> <span>0</span> &nbsp; Walker &amp; co score\nTop:"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("too old"), std::string::npos);
    EXPECT_EQ(text.find("elsewhere"), std::string::npos);
}

TEST_F(RealTimePageTest, AFinishedGameAndTheUploadLink)
{
    // Once the running game is off the list, the page has to find the same game through its played
    // flag and stored runs.
    world().games_in_progress.clear();
    game->played = 1;
    game->innings = 9;
    game->runs1 = 2;
    // Side 1 is the home team and inning index 1 the 2nd. The visitors' run the fixture put in the
    // 12th lies beyond the nine innings set here.
    game->inning_runs[1][1] = 2;
    install_reports();
    VOND_STRING file;
    // This goes through the link that install_reports fills, and the file name comes back without
    // its folder.
    ASSERT_TRUE(real_time_reports_link.make_real_time_sim_page(false, &file));
    EXPECT_STREQ(file.c_str(), "index.html");
    // The home side won without batting in the 9th.
    EXPECT_NE(page().find("| FINAL X {\nHR - None} |  |"), std::string::npos) << page();

    // A day without broadcast leagues is a page without sections.
    league->broadcast_real_time_sim = 0;
    ASSERT_TRUE(make_real_time_sim_page(false));
    EXPECT_EQ(page().find("League"), std::string::npos);
}

TEST_F(RealTimePageTest, TopPerformersAreTheDaysBestByScore)
{
    world().games_in_progress.clear();
    game->played = 1;
    // Gives a player a batting line tied to the fixture's game by its id. Plate appearances are
    // at-bats plus walks and a home run drives in one run, so 4 at-bats, 2 hits and a homer read
    // "2-4, HR, RBI". The player owns the line after the move.
    const auto add_batting = [&](PLAYER &player, const char *last, int ab, int h, int hr, int bb) {
        player.set_first_name(&database, "Al");
        player.set_last_name(&database, last);
        player.position = 3;
        player.league_id = LEAGUE_ID;
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->game_id = game->game_id;
        line->pa = static_cast<int16_t>(ab + bb);
        line->ab = static_cast<int16_t>(ab);
        line->h = static_cast<int16_t>(h);
        line->hr = static_cast<uint8_t>(hr);
        line->rbi = static_cast<int16_t>(hr);
        line->bb = static_cast<int16_t>(bb);
        player.game_batting_lines.add(std::move(line));
    };
    // The fixture's rosters must be filled up to index 21 for this player and the next to exist.
    PLAYER &hitter = *database.get_player(team(AWAY_TEAM).roster[20]);
    add_batting(hitter, "Hitter", 4, 2, 1, 0);
    PLAYER &walker = *database.get_player(team(AWAY_TEAM).roster[21]);
    add_batting(walker, "Walker", 0, 0, 0, 1);   // no at-bat: nothing to show
    PLAYER &ace = *database.get_player(team(HOME_TEAM).roster[0]);
    ace.set_first_name(&database, "Ace");
    ace.set_last_name(&database, "Arm");
    ace.position = 1;
    ace.league_id = LEAGUE_ID;
    auto pitched = std::make_unique<BASIC_PITCHING_STATS>();
    pitched->game_id = game->game_id;
    // Six innings of three batters make 18, so the line is consistent with nobody reaching base.
    pitched->bf = 18;
    pitched->ip = 6;
    pitched->k = 7;
    ace.game_pitching_lines.add(std::move(pitched));
    ASSERT_TRUE(make_real_time_sim_page(false));
    const std::string text = page();
    // The pitcher leads because his six hitless innings count twice. The bar right after the last
    // line opens the first row of boxes, so it also proves that nobody else was listed.
    EXPECT_NE(text.find("Top:\nAce Arm HOM 6.0 IP, 0 H, 0 R, 0 BB, 7 K\nAl Hitter AWY 2-4, HR, RBI\n|"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Al Walker"), std::string::npos);
}

// Takes the paths in place of a transfer; their order is part of what the test checks.
std::vector<std::string> queued;
void queue_upload(const FOLDER &folder, const char *file_name, const char *)
{
    queued.push_back(folder.native_path(file_name));
}

bool write_fixture_box_score(GAME *game)
{
    const std::string name = "game_box_" + std::to_string(game->scheduled_game->game_id) + ".html";
    return write_boxscores(name.c_str(), *get_loaded_database()->box_scores_folder, game);
}

TEST_F(RealTimePageTest, TheBroadcastQueuesPagesThatParse)
{
    report_templates::install_shipped_templates();   // the shipped look, over the token lists
    clear_templates();
    install_reports();
    game_engine_link.write_box_score = write_fixture_box_score;
    game_engine_link.write_game_log_file = write_game_log_file;
    game_engine_link.get_scheduled_game = [](const GAME *running) { return running->scheduled_game; };
    // The constructor gave a pitcher to the home side alone; here the visitors get theirs.
    pitcher(VISITOR, "Vic", "Arm");
    add_game_log_line(made.get(), "Top of the 1st - AWY & Co", GAME_LOG_HEADING);
    // The log page drops the tags around the name and escapes the ampersand, which is why the
    // whole phrase can be searched for further down.
    add_game_log_line(made.get(), "<b>Walker</b> & Co walks", GAME_LOG_BATTER);
    add_game_log_line(made.get(), "Pitch 1: Ball", GAME_LOG_PLAY);
    world().online_league = 1;
    world().rts_broadcast = 1;
    world().broadcast_game_logs = 1;
    ONLINE_UPLOAD_LINK upload{};
    upload.has_upload_engine = [] { return true; };
    upload.add_upload_file = queue_upload;
    upload.run_uploads = [] { return true; };
    install_online_upload_link(&upload);
    queued.clear();
    // The upload link points at a local and ASSERT_TRUE leaves the test on failure. So the result
    // is stored, the link taken back, and the result checked after that.
    const bool broadcast = world().broadcast_real_time_report(false);
    install_online_upload_link(nullptr);
    ASSERT_TRUE(broadcast);
    const std::string id = std::to_string(game->game_id);
    // The size is asserted before the paths are indexed. The page comes first, then the game's box
    // score, then its log.
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_TRUE(queued[0].ends_with("/index.html"));
    EXPECT_TRUE(queued[1].ends_with("/game_box_" + id + ".html"));
    EXPECT_TRUE(queued[2].ends_with("/log_" + id + ".html"));
    for (const std::string &path : queued)
        EXPECT_FALSE(file_text(path).empty()) << path;
    EXPECT_NE(file_text(queued[2]).find("Walker &amp; Co walks"), std::string::npos);
    // A trial import finds out whether the parser is there. If not, the test is skipped, with the
    // checks above already done.
    if (run_program({"/usr/bin/python3", "-c", "import html5lib"}) != 0)
        GTEST_SKIP() << "python3-html5lib is not installed";
    // In strict mode the parser raises an exception at the first error in a page, and python then
    // ends with a non-zero code.
    const char *const PARSE = "import html5lib, sys\n"
                              "for name in sys.argv[1:]:\n"
                              "    html5lib.HTMLParser(strict=True).parse(open(name, 'rb'))\n";
    std::vector<std::string> arguments = {"/usr/bin/python3", "-c", PARSE};
    arguments.insert(arguments.end(), queued.begin(), queued.end());
    EXPECT_EQ(run_program(arguments), 0);
}

}   // namespace
