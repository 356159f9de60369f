// team_sim_email_test.cpp - a team's report of a simulated stretch, in game
// text and in HTML: its games, record line, top performers and news, and
// what a missing template leaves.
#include "reports/sim_email/team_sim_email.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/links/reports.h"
#include "reports/engine/template_cache.h"
#include "reports/reports_links.h"
#include "reports/sim_email/sim_emails.h"
#include "support/sim_email_league.h"

namespace {

using report_templates::write_template_file;

// Each value stands between bars in a fixed order, so one comparison of the intro line checks all
// ten tokens, and an empty value shows as two bars side by side.
constexpr const char *TOKENS = "[%LEAGUE_NAME]|[%FROM_DATE]|[%FROM_DATE_LONG]|[%TO_DATE]|[%TO_DATE_LONG]|"
                               "[%TEAM_NAME]|[%LEAGUE_STATE]|[%NUMBER_OF_GAMES]|[%WINS]|[%LOSSES]\n";

// Three games from the 14th on (a home win, an away loss, a tie) and one
// before it that only counts in the season figures up to a game.
class TeamSimEmailTest : public SimEmailFixture {
protected:
    // Short templates written here replace the shipped wording, so the expected texts depend only
    // on the report code. The text and HTML versions are the same, and any difference in markup
    // between the two reports therefore comes from the code.
    TeamSimEmailTest()
    {
        for (const char *ending : {"", "_html"}) {
            const std::string end = std::string(ending) + ".tpl";
            write_template_file(("email_sim_msg_intro" + end).c_str(), std::string("INTRO ") + TOKENS);
            write_template_file(("email_sim_msg_intro_no_games" + end).c_str(), std::string("NONE ") + TOKENS);
            write_template_file(("email_sim_msg_results_start" + end).c_str(), "START\n");
            // This template has no line end of its own; the breaks in the expected reports come
            // with the values filled in.
            write_template_file(("email_sim_msg_results_line" + end).c_str(),
                                "[%AWAY_TEAM] @ [%HOME_TEAM] = [%RESULT][%DESCRIPTION]");
            write_template_file(("email_sim_msg_results_end" + end).c_str(), "END\n");
        }
        ace = &member("Abe", "Ace", 1, top);
        closer = &member("Cy", "Closer", 1, top);
        lefty = &member("Lou", "Lefty", 1, top);
        big = &member("Bo", "Big", 3, top);
        catcher = &member("Cal", "Catch", 2, top);
        loser = &member("Len", "Loser", 1, other);
        deep = &member("Dan", "Deep & Co", 7, other);

        SCHEDULED_GAME &before = played_game(6, 1, TOP_TEAM, OTHER_TEAM, 1, 0);
        // These 12 home runs lie before the stretch. They are left out of the top performers,
        // where the hitter has 2, but count in the season figure of the home run line: 12 + 2 =
        // 14.
        bat(*big, before, 4, 1, 12, 12);
        // This earlier win makes the pitcher 2-0 after the game of the 14th.
        pitch(*ace, before, {.ip = 9, .w = 1});

        first = &played_game(6, 14, OTHER_TEAM, TOP_TEAM, 3, 5);
        first->winning_pitcher = ace->player_id;
        first->losing_pitcher = loser->player_id;
        first->save_pitcher = closer->player_id;
        bat(*big, *first, 4, 2, 2, 4);
        bat(*deep, *first, 3, 1, 1, 1);
        bat(*catcher, *first, 2, 1, 0, 0);
        // One earned run in 7 innings gives 9 * 1 / 7 = 1.29, the ERA expected below.
        pitch(*ace, *first, {.ip = 7, .er = 1, .w = 1, .k = 6, .bb = 2});
        pitch(*closer, *first, {.ip = 1, .s = 1, .k = 2});
        // Together with the 9 innings and 2 earned runs of the next game this makes 15.0 innings
        // and 6 runs, an ERA of 3.60.
        pitch(*loser, *first, {.ip = 6, .er = 4, .l = 1});

        SCHEDULED_GAME &second = played_game(6, 15, TOP_TEAM, OTHER_TEAM, 2, 6);
        second.winning_pitcher = loser->player_id;
        second.losing_pitcher = lefty->player_id;
        bat(*big, second, 4, 1, 0, 1);
        bat(*deep, second, 2, 0, 0, 0);
        bat(*catcher, second, 2, 0, 0, 0);
        pitch(*lefty, second, {.ip = 5, .er = 5, .l = 1, .k = 3, .bb = 4});
        pitch(*loser, second, {.ip = 9, .er = 2, .w = 1});

        SCHEDULED_GAME &tie = played_game(6, 16, OTHER_TEAM, TOP_TEAM, 4, 4);
        // An id without a player must leave the W: part out, so the pitchers' line of this game is
        // just a full stop.
        tie.winning_pitcher = 9999;   // names no player
        // The catcher ends with 2 + 2 + 1 = 5 at-bats and one hit, and is not among the three in
        // the first test, where three others rank before him.
        bat(*catcher, tie, 1, 0, 0, 0);

        // Taken after the games have been added, since the list points to the league's own games
        // and holds those from the start date on.
        games = sim_stretch_games(*database.world, start);
        top->w = 30;
        top->l = 20;
        top->gb = 0.5;
    }

    // The in-game text has players and teams as link tags, so the expected text is built with the
    // same calls. The HTML report has plain names such as A. Ace instead.
    static std::string name(const PLAYER *player) { return player->get_link_tag(false).c_str(); }
    std::string team_link(const TEAM *team) const { return team->get_news_link(true, false).c_str(); }

    PLAYER *ace = nullptr, *closer = nullptr, *lefty = nullptr, *big = nullptr, *catcher = nullptr;
    PLAYER *loser = nullptr, *deep = nullptr;
    SCHEDULED_GAME *first = nullptr;
    std::vector<const SCHEDULED_GAME *> games;
};

TEST_F(TeamSimEmailTest, TheGameTextReportOfThreeGames)
{
    // Of the four letters two may appear: this one is dated a day before the stretch, and the one
    // created with true is left out as well.
    letter("Old news", 13);
    letter("Trade offer", 14);
    letter("Gone", 15, true);
    letter("Injury report", 16);
    // The lines expected below need exactly these three games.
    ASSERT_EQ(games.size(), 3U);   // the game of the 1st is before the stretch

    ASSERT_TRUE(make_team_sim_email(*top, games, false, start, false));
    const std::string dal = team_link(other);
    const std::string bos = team_link(top);
    // The pitchers' records are those after the game in question: Loser is 0-1 on the 14th and 1-1
    // on the 15th. The tie is listed as a loss and counted as one, hence 3 games, 1 win and 2
    // losses. The news runs from the newest letter to the oldest, the 16th before the 14th.
    const std::string expected =
        "INTRO News|06/14/2031|Saturday, June 14th, 2031|06/16/2031|Monday, June 16th, 2031|Boston Reds|"
        "the regular season|3|1|2\n"
        "START\n"
        "6/14: " + dal + " @ " + bos + " = Win, 3-5. \n"
        "W: " + name(ace) + " (2-0) L: " + name(loser) + " (0-1) S: " + name(closer) + " (1). \n"
        "HR - DAL: " + name(deep) + " (1)  BOS: " + name(big) + " 2 (14) \n"
        "6/15: " + bos + " @ " + dal + " = Loss, 2-6. \n"
        "W: " + name(loser) + " (1-1) L: " + name(lefty) + " (0-1) . \n"
        "HR - None \n"
        "6/16: " + dal + " @ " + bos + " = Loss, 4-4. \n"
        ". \n"
        "HR - None \n"
        "END\n"
        " Your team currently has a record of 30-20 (.600 PCT), trailing the division leader by 0.5 game(s). \n \n"
        "Here are your top three performers for the simulation: \n"
        + name(big) + " : 8 AB, 3 H, 2 HR, 5 RBI, .375 AVG, 1.500 OPS \n"
        + name(ace) + " : 1 Win, 7.0 IP, 2 BB, 6 K, 1.29 ERA \n"
        + name(closer) + " : 1 Saves, 1.0 IP, 0 BB, 2 K, 0.00 ERA \n"
        " \n"
        "You have received the following news during the simulation: \n"
        "Injury report \n"
        "Trade offer \n";
    EXPECT_EQ(top->sim_mail_text.c_str(), expected);

    // Without statistics detail no pitcher shows his record.
    league->stats_detail = 0;
    ASSERT_TRUE(make_team_sim_email(*top, games, false, start, false));
    // The names stay and only the brackets behind them go, for wins, losses and saves alike.
    EXPECT_NE(std::string(top->sim_mail_text.c_str())
                  .find("W: " + name(ace) + " L: " + name(loser) + " S: " + name(closer) + ". \n"),
              std::string::npos)
        << top->sim_mail_text.c_str();
}

TEST_F(TeamSimEmailTest, TheHtmlReportEscapesNamesAndListsAZeroScore)
{
    // The changed name must come out escaped in the intro and in each game line, just as the
    // player Deep & Co must.
    other->name.set("A&M");
    other->nickname.set("<Owls>");
    other->w = 10;
    other->l = 10;
    other->gb = 2;
    // The flag is set to show that the report leaves it as it found it, and that the output is the
    // same with it on.
    app_state.debug_report_templates = true;
    ASSERT_TRUE(make_team_sim_email(*other, games, true, start, false));
    EXPECT_TRUE(app_state.debug_report_templates);
    // The same three games seen from the other team: 3-5 is now a loss and 2-6 a win, while the
    // score still has the away team first. No letters were added, so the text ends after the
    // performers without a news part.
    const std::string expected =
        "INTRO News|06/14/2031|Saturday, June 14th, 2031|06/16/2031|Monday, June 16th, 2031|A&amp;M &lt;Owls&gt;|"
        "the regular season|3|1|2\n"
        "START\n"
        "6/14: A&amp;M &lt;Owls&gt; @ Boston Reds = Loss, 3-5.<br>"
        "W: A. Ace (2-0) L: L. Loser (0-1) S: C. Closer (1).<br>"
        "HR - DAL: D. Deep &amp; Co (1)  BOS: B. Big 2 (14)<br>"
        "6/15: Boston Reds @ A&amp;M &lt;Owls&gt; = Win, 2-6.<br>"
        "W: L. Loser (1-1) L: L. Lefty (0-1) .<br>"
        "HR - None<br>"
        "6/16: A&amp;M &lt;Owls&gt; @ Boston Reds = Loss, 4-4.<br>"
        ".<br>"
        "HR - None<br>"
        "END\n"
        " Your team currently has a record of 10-10 (.500 PCT), trailing the division leader by 2 game(s).<br><br>"
        // Five at-bats score 0, yet with fewer than three others he leads.
        "Here are your top three performers for the simulation:<br>"
        "D. Deep &amp; Co : 5 AB, 1 H, 1 HR, 1 RBI, .200 AVG, 1.000 OPS<br>"
        "L. Loser : 1 Win, 15.0 IP, 0 BB, 0 K, 3.60 ERA<br>"
        "<br>";
    EXPECT_EQ(other->sim_mail_text.c_str(), expected);
}

TEST_F(TeamSimEmailTest, WithoutGamesOnlyTheIntroTheRecordAndTheNews)
{
    letter("Trade offer", 14);
    // With 0 games behind, the record line says that the team leads instead of giving a distance.
    top->gb = 0;
    const std::vector<const SCHEDULED_GAME *> none;
    // An empty list is valid input: the report succeeds, takes the intro for no games and goes
    // from the record straight to the news.
    ASSERT_TRUE(make_team_sim_email(*top, none, false, start, false));
    EXPECT_EQ(top->sim_mail_text.c_str(),
              std::string("NONE News|06/14/2031|Saturday, June 14th, 2031|06/16/2031|Monday, June 16th, 2031|"
                          "Boston Reds|the regular season|0|0|0\n"
                          " Your team currently has a record of 30-20 (.600 PCT), leading the division. \n \n"
                          "You have received the following news during the simulation: \n"
                          "Trade offer \n"));

    // One game: results, but no top performers; outside the regular season
    // no record line.
    struct STATE_CASE {
        // The value 9 has no text of its own; its token is filled with nothing and the report is
        // still made.
        uint8_t state;
        const char *text;
    } const states[] = {{0, "the preseason"}, {1, "spring training"}, {3, "the postseason"},
                        {4, "the offseason"}, {9, ""}};
    for (const STATE_CASE &c : states) {
        SCOPED_TRACE(c.text);
        league->league_state = c.state;
        ASSERT_TRUE(make_team_sim_email(*top, {first}, false, start, false));
        const std::string text = top->sim_mail_text.c_str();
        // The bars around the state text make the match exact. For the value 9 the report must
        // contain ||1|1|0, the counts being one game, one win and no loss.
        EXPECT_NE(text.find(std::string("|") + c.text + "|1|1|0\nSTART\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("top three"), std::string::npos);
        EXPECT_EQ(text.find("record of"), std::string::npos);
    }
}

TEST(TeamSimEmailTexts, GamesBehindAndTheLeagueName)
{
    // A whole number is shown without decimals, 2.0 as 2, while a half keeps its digit.
    for (auto [behind, text] : {std::pair{0.5, "0.5"}, {2.0, "2"}, {1.5, "1.5"}, {12.0, "12"}})
        EXPECT_EQ(games_behind_text(behind), text) << behind;

    // Without a database there is no folder to take a name from, and the result is empty.
    app_state.database = nullptr;
    EXPECT_EQ(sim_email_league_name(), "");
    // The name is the folder name less its last three characters, whatever they are: Summer.lg
    // gives Summer and abcd gives a. With three characters or fewer nothing is left.
    for (auto [folder, name] : {std::pair{"Summer.lg", "Summer"}, {"ab", ""}, {"abc", ""}, {"abcd", "a"}}) {
        DATABASE database(folder);
        app_state.database = &database;
        EXPECT_EQ(sim_email_league_name(), name) << folder;
        // The database ends with this round of the loop, so the global pointer is cleared before
        // it would dangle.
        app_state.database = nullptr;
    }
}

TEST_F(TeamSimEmailTest, AMissingTemplateStopsWithItsNameAndKeepsWhatWasWritten)
{
    struct MISSING_CASE {
        const char *file;
        // Picks the template family: false for the plain .tpl files, true for those ending in
        // _html.tpl.
        bool html;
        bool with_games;
        const char *kept;   // the start of the text that stays
    } const cases[] = {
        {"email_sim_msg_intro.tpl", false, true, ""},
        {"email_sim_msg_intro_no_games.tpl", false, false, ""},
        {"email_sim_msg_intro_no_games_html.tpl", true, false, ""},
        {"email_sim_msg_results_start.tpl", false, true, "INTRO "},
        {"email_sim_msg_results_line_html.tpl", true, true, "INTRO "},
        {"email_sim_msg_results_end.tpl", false, true, "INTRO "},
        // Without games the results templates are still needed.
        {"email_sim_msg_results_end_html.tpl", true, false, "NONE "},
    };
    const FOLDER templates = report_templates::user_templates_folder();
    for (const MISSING_CASE &c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = templates.native_path(c.file);
        const std::string saved = file_text(path);
        std::remove(path.c_str());
        // The templates used by the case before must not be served again, or the removed file
        // would not be missed.
        clear_templates();
        forget_failed_template_loads();   // the case before failed on another file
        report_templates::boxes_seen.clear();
        // Switched on before each case so that the check at the end can tell whether a failed
        // report leaves it alone.
        app_state.debug_report_templates = true;
        // An empty list makes the report ask for the intro without games, which the cases with
        // with_games false rely on.
        const std::vector<const SCHEDULED_GAME *> played = c.with_games ? games : std::vector<const SCHEDULED_GAME *>{};
        EXPECT_FALSE(make_team_sim_email(*top, played, c.html, start, true));
        // Guards the call of back() below, which is undefined on an empty list.
        ASSERT_FALSE(report_templates::boxes_seen.empty());
        EXPECT_EQ(report_templates::boxes_seen.back(), std::string("TEAM::make_sim_email - could not load ") + c.file);
        const std::string text = top->sim_mail_text.c_str();
        EXPECT_TRUE(text.starts_with(c.kept)) << text;
        // This holds even when only the line or the end template is missing: all the results
        // templates must be loaded before the first of them is written.
        EXPECT_EQ(text.find("START"), std::string::npos);
        // Every text starts with an empty string, so a case that keeps nothing needs this
        // comparison of its own.
        if (!*c.kept) {
            EXPECT_EQ(text, "");
        }
        EXPECT_TRUE(app_state.debug_report_templates);
        // Puts the file back, so that the next case fails on its own template and not on this one.
        write_file_text(path, saved);
    }
}

TEST_F(TeamSimEmailTest, TheModelsLinkCarriesTheReport)
{
    // A marker text, to tell a report that was not written from one that was. The test needs the
    // default link at its start, so tests that install the real one have to take it out again.
    top->sim_mail_text.set("before");
    // The default reports success although it writes nothing, so the return value alone does not
    // show that a report was made.
    EXPECT_TRUE(sim_email_link.make_team_sim_email(*top, games, false, start, false));
    EXPECT_STREQ(top->sim_mail_text.c_str(), "before");   // the neutral default
    install_reports_links();
    EXPECT_TRUE(sim_email_link.make_team_sim_email(*top, games, false, start, false));
    // The marker is gone: a new report replaces the team's text and is not added to it.
    EXPECT_TRUE(std::string(top->sim_mail_text.c_str()).starts_with("INTRO News|"));
    install_sim_email_link(nullptr);
}

}   // namespace
