// league_home_page_test.cpp - the league page frame over the home page: no
// page for an unknown league, the same bytes twice; the news, the boxes in
// their numbered order, the links box, and the games of yesterday and today
// by sub league with each doubleheader game's own starter.
#include "reports/league/league_home_page.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "league_pages_fixture.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "reports/engine/template_cache.h"

namespace {

// Writes the home page of league 1 through templates that print each token as NAME=value, so a
// test can find one part of the page by name. The constructor sets those templates up, home_page()
// makes the page and reads the file back, and token_of() cuts out the value of one token. Tests
// change the fixture league first and then call home_page(), which makes the page anew each time.
// The order of the tokens in the page template is shared knowledge between the constructor and
// token_of().
class LeagueHomePageTest : public LeaguePagesFixture {
protected:
    LeagueHomePageTest()
    {
        // token_of() ends a value where the next token begins, so from BREAKING_NEWS_TITLE to
        // PAGE_FOOTER this order must match its ORDER table.
        show_tokens("league_home_page.tpl",
                    {"HEAD_BITS", "PAGE_HEADER_LEAGUE", "TITLE", "LEAGUE_NAME", "LEAGUE_ID", "BREAKING_NEWS_TITLE",
                     "BREAKING_NEWS", "YESTERDAYS_GAMES", "TODAYS_GAMES", "BOX_1", "BOX_2", "BOX_3", "BOX_4",
                     "PAGE_FOOTER", "PAGE_BOTTOM_LINE"});
        show_tokens("box_breaking_news_article.tpl", {"TITLE"}, "\n");
        // The text after the token list is appended to the template; here it is the place where
        // the headline rows go in.
        show_tokens("box_headlines.tpl", {"TITLE"}, "[%NEWS]");
        show_tokens("box_headlines_line.tpl", {"NEWS_ID", "TITLE"}, "\n");
        show_tokens("box_links.tpl", {"TITLE"}, "[%LINES_LINKS]");
        show_tokens("box_links_line.tpl", {"LINE", "LINK_HREF1", "LINK_TITLE1", "LINK_HREF2", "LINK_TITLE2"}, "\n");
        report_templates::write_template_file("league_standings_box_start.tpl", "<standings [%TITLE]>");
        for (const char *name : {"league_standings_box_division_header.tpl", "league_standings_box_line.tpl",
                                 "league_standings_box_end.tpl"})
            report_templates::write_template_file(name, "");
        // The tables of both days use the same set of template names apart from the day, so one
        // loop writes headers and footers. The line templates differ in their tokens and are
        // written separately below.
        for (const char *day : {"todays", "yesterdays"}) {
            const std::string prefix = std::string("league_") + day + "_games_";
            show_tokens((prefix + "table_header.tpl").c_str(), {"TITLE"}, "\n");
            report_templates::write_template_file((prefix + "table_footer.tpl").c_str(), "<end>");
            show_tokens((prefix + "sub_league_header.tpl").c_str(), {"SUBLEAGUE_TITLE"}, "\n");
            report_templates::write_template_file((prefix + "sub_league_footer.tpl").c_str(), "");
        }
        show_tokens("league_todays_games_sub_league_line.tpl",
                    {"LINE", "AWAY_TEAM_URL", "AWAY_TEAM_NAME", "AWAY_TEAM_STARTING_PITCHER_NAME",
                     "HOME_TEAM_NAME", "HOME_TEAM_STARTING_PITCHER_NAME", "HOME_TEAM_STARTING_PITCHER_URL"},
                    "\n");
        show_tokens("league_yesterdays_games_sub_league_line.tpl",
                    {"AWAY_TEAM_NAME", "HOME_TEAM_NAME", "RESULT", "WINNING_PITCHER_NAME"}, "\n");
    }

    std::string home_page()
    {
        // The name is checked here once for all tests; league_page() then reads the file that was
        // written.
        EXPECT_EQ(make_league_home_page(1), "league_1_home.html");
        return league_page("league_1_home.html");
    }

    // The value the page shows for one of its tokens: up to the next one.
    static std::string token_of(const std::string &page, const std::string &token)
    {
        // PAGE_FOOTER is in the table only to end BOX_4. The loop stops one entry early, so asking
        // for PAGE_FOOTER itself gives the fallback text.
        static const char *const ORDER[] = {"BREAKING_NEWS_TITLE", "BREAKING_NEWS", "YESTERDAYS_GAMES",
                                            "TODAYS_GAMES", "BOX_1", "BOX_2", "BOX_3", "BOX_4", "PAGE_FOOTER"};
        for (size_t i = 0; i + 1 < std::size(ORDER); ++i) {
            if (token != ORDER[i])
                continue;
            // The 2 skips the semicolon before the name and the equals sign after it: for BOX_1
            // the value starts 5 + 2 = 7 characters after the match. The value may hold semicolons
            // of its own, from nested templates, so it is cut at the next token's name and not at
            // the first semicolon.
            const size_t start = page.find(";" + token + "=") + token.size() + 2;
            return page.substr(start, page.find(std::string(";") + ORDER[i + 1] + "=", start) - start);
        }
        return "<not a token of the page>";
    }
};

}   // namespace

TEST_F(LeagueHomePageTest, AnUnknownLeagueWritesNothingAndFreesTheTemplates)
{
    // With this flag off, the page maker has to empty both template stores itself, also when it
    // leaves early because the league is unknown.
    app_state.keep_report_templates = false;
    // The file name comes back even though nothing is written, so a caller cannot take a name as
    // proof of a page.
    EXPECT_EQ(make_league_home_page(99), "league_99_home.html");
    EXPECT_FALSE(has_league_page("league_99_home.html"));
    EXPECT_EQ(cached_template_count(), 0);
    EXPECT_EQ(basic_template_count(), 0);
    // A page that was written frees them too.
    home_page();
    EXPECT_EQ(cached_template_count(), 0);
    EXPECT_EQ(basic_template_count(), 0);
}

TEST_F(LeagueHomePageTest, WritingThePageTwiceGivesTheSameBytes)
{
    // This test uses the shipped templates in place of the token ones, so token_of() would find
    // nothing in its pages.
    report_templates::install_shipped_templates();
    for (int day = 1; day <= 5; ++day)
        add_news("Story " + std::to_string(day), day);
    // The last argument is the day relative to today: 0 is today, -1 yesterday. One game of each
    // kind puts both tables on the page.
    add_game(1, 2, 0);
    add_game(3, 4, -1).played = 1;
    const std::string first = home_page();
    EXPECT_NE(first.find("Story 5"), std::string::npos);
    // The second run starts from whatever the first left behind, so a buffer, counter or cache
    // that is not reset would change the bytes.
    EXPECT_EQ(home_page(), first);
}

TEST_F(LeagueHomePageTest, NewsFillsBreakingNewsThenHeadlinesAndTheBoxesFollowIt)
{
    {
        SCOPED_TRACE("no message");
        const std::string page = home_page();
        // Without messages the title is replaced by a notice and the article part stays empty. No
        // headlines box is made, so the links move up into box 1.
        EXPECT_EQ(token_of(page, "BREAKING_NEWS_TITLE"), "NO NEWS YET!");
        EXPECT_EQ(token_of(page, "BREAKING_NEWS"), "");
        // 11 is the length of "TITLE=Links"; the link rows after it have a test of their own.
        EXPECT_EQ(token_of(page, "BOX_1").substr(0, 11), "TITLE=Links");
        EXPECT_EQ(token_of(page, "BOX_2"), "<standings Only  Standings>");
    }
    for (int day = 1; day <= 2; ++day)
        add_news("Story " + std::to_string(day), day);
    {
        SCOPED_TRACE("two messages");
        const std::string page = home_page();
        EXPECT_EQ(token_of(page, "BREAKING_NEWS_TITLE"), "BREAKING NEWS");
        // Both stories fit into the breaking news, so there is still no headlines box and the
        // links stay in box 1.
        EXPECT_EQ(count_of(page, "TITLE=Story"), 2);
        EXPECT_EQ(token_of(page, "BOX_1").substr(0, 11), "TITLE=Links");
    }
    // Ten stories split by age: 10, 9 and 8 are breaking news, 7 down to 3 are headlines, and 2
    // and 1 are in neither. The headlines now take box 1 and push links and standings down by one.
    for (int day = 3; day <= 10; ++day)
        add_news("Story " + std::to_string(day), day);
    {
        SCOPED_TRACE("ten messages");
        const std::string page = home_page();
        // Both breaking news tokens stand before YESTERDAYS_GAMES, so this prefix leaves the
        // headlines out of the count.
        const std::string breaking = page.substr(0, page.find("YESTERDAYS_GAMES="));
        EXPECT_EQ(count_of(breaking, "TITLE=Story"), 3);
        EXPECT_NE(breaking.find("TITLE=Story 10"), std::string::npos);   // newest first
        EXPECT_NE(breaking.find("TITLE=Story 8"), std::string::npos);
        const std::string headlines = page.substr(page.find("BOX_1="), page.find("BOX_2=") - page.find("BOX_1="));
        EXPECT_NE(headlines.find("TITLE=News"), std::string::npos);
        // The stories were added in day order, so the message id equals the story number and each
        // headline can be checked for the right link.
        for (int story = 3; story <= 7; ++story)
            EXPECT_NE(headlines.find("NEWS_ID=" + std::to_string(story) + ";TITLE=Story " + std::to_string(story)),
                      std::string::npos)
                << story;
        EXPECT_EQ(count_of(headlines, "NEWS_ID="), 5);
        EXPECT_EQ(token_of(page, "BOX_2").substr(0, 11), "TITLE=Links");
        EXPECT_EQ(token_of(page, "BOX_3"), "<standings Only  Standings>");
    }
}

TEST_F(LeagueHomePageTest, TheLinksFollowTheLeaguesPlaceAndRulesTwoToALine)
{
    LEAGUE &own = fixture_league();
    {
        SCOPED_TRACE("a minor league without child leagues, waivers or a draft pool: 21 links");
        // A parent league id other than 0 makes this a minor league, which loses the links that
        // only a top league has.
        own.parent_league_id = 7;
        own.rules_waiver_period_length = 0;
        const std::string page = home_page();
        // Two links to a line make 21 links 11 lines, the last with one link. Counting the first
        // link of each line therefore counts the lines.
        EXPECT_EQ(count_of(page, "LINK_HREF1=../leagues/league_1_"), 11);
        EXPECT_NE(page.find("LINE=1;LINK_HREF1=../leagues/league_1_news.html;LINK_TITLE1=News;"
                            "LINK_HREF2=../leagues/league_1_batting_report.html"),
                  std::string::npos);
        EXPECT_NE(page.find("LINE=2;LINK_HREF1=../leagues/league_1_transactions_0_0.html"), std::string::npos);
        // The last line holds one link.
        EXPECT_NE(page.find("LINK_TITLE1=Preseason Predictions;LINK_HREF2=;LINK_TITLE2=;"), std::string::npos);
        EXPECT_EQ(page.find("Top Prospects"), std::string::npos);
        EXPECT_EQ(page.find("Waiver Wire"), std::string::npos);
        EXPECT_EQ(page.find("Rookie Draft Pool"), std::string::npos);
    }
    {
        SCOPED_TRACE("a top league with a child league, waivers and a pool of both kinds: 27 links");
        // One pitcher (position 1) and one fielder (position 4) are enough, as the pool has
        // separate links for pitchers and batters.
        for (uint8_t position : {1, 4}) {
            auto amateur = std::make_unique<PLAYER>();
            amateur->position = position;
            amateur->draft_eligible = 1;
            league.add_player(std::move(amateur));
        }
        own.parent_league_id = 0;
        own.rules_waiver_period_length = 3;
        // The child only has to exist in the world's league list and name league 1 as its parent.
        // Its world pointer is set before the list takes ownership, after which child is empty.
        auto child = std::make_unique<LEAGUE>();
        child->league_id = 2;
        child->parent_league_id = 1;
        child->world = league.world.get();
        league.world->leagues.add(std::move(child));
        const std::string page = home_page();
        // 27 links fill 14 lines, and 13 of them have a second link: 14 + 13 = 27. The six titles
        // checked below are exactly the difference from the 21 links of the minor league.
        EXPECT_EQ(count_of(page, "LINK_HREF1=../leagues/league_1_"), 14);
        EXPECT_EQ(count_of(page, "LINK_HREF2=../leagues/league_1_"), 13);
        for (const char *title : {"Top Prospects", "Financial Report", "Top Systems", "Waiver Wire",
                                  "Rookie Draft Pool B.", "Rookie Draft Pool P."})
            EXPECT_NE(page.find(title), std::string::npos) << title;
    }
}

TEST_F(LeagueHomePageTest, TodaysGamesShowEachDoubleheaderGameWithItsOwnStarter)
{
    TEAM &home = *league.get_team(1);
    // A strict rotation of two makes the starters predictable. next_starter counts from 1 while
    // the array counts from 0, so 1 means rotation[0], player 1, for the first game and player 10
    // for the second.
    home.pitching_staff.rotation_mode = ROTATION_MODE_STRICT;
    home.pitching_staff.rotation_size = 2;
    home.pitching_staff.next_starter = 1;
    home.pitching_staff.rotation[0] = 1;    // both pitchers of the fixture's first team
    home.pitching_staff.rotation[1] = 10;
    // The first team id is the home team. The same pairing twice on one day is a doubleheader, so
    // the rotation must move on by one between the two games.
    add_game(1, 2, 0);
    add_game(1, 2, 0);
    const std::string today = token_of(home_page(), "TODAYS_GAMES");
    const std::string first_starter = league.get_player(1)->get_initial_and_last_name().c_str();
    const std::string second_starter = league.get_player(10)->get_initial_and_last_name().c_str();
    const size_t first_line = today.find("LINE=1;");
    const size_t second_line = today.find("LINE=2;");
    ASSERT_NE(first_line, std::string::npos) << today;
    ASSERT_NE(second_line, std::string::npos) << today;
    // Searching from the first line and then requiring the match to lie before the second pins the
    // name to the first game. The second name is searched from the second line on.
    EXPECT_NE(today.find("HP " + first_starter + " (", first_line), std::string::npos) << today;
    EXPECT_LT(today.find("HP " + first_starter + " ("), second_line);
    EXPECT_NE(today.find("HP " + second_starter + " (", second_line), std::string::npos) << today;
    EXPECT_NE(today.find("HOME_TEAM_STARTING_PITCHER_URL=player_10.html"), std::string::npos);
    // The record is read from the team and not written out, so the test does not depend on the
    // fixture's wins and losses.
    EXPECT_NE(today.find("AWAY_TEAM_URL=team_2.html;AWAY_TEAM_NAME=Easton (" + std::to_string(league.get_team(2)->w)
                         + "-" + std::to_string(league.get_team(2)->l) + ", Road: 0-0)"),
              std::string::npos)
        << today;
    // The visitors have no rotation: no starter.
    EXPECT_NE(today.find("AWAY_TEAM_STARTING_PITCHER_NAME=;"), std::string::npos);
}

TEST_F(LeagueHomePageTest, GamesFallIntoTheHomeTeamsSubLeagueGroupAndNoGameWritesNoTable)
{
    {
        SCOPED_TRACE("no game yesterday or today");
        const std::string page = home_page();
        EXPECT_EQ(token_of(page, "YESTERDAYS_GAMES"), "");
        EXPECT_EQ(token_of(page, "TODAYS_GAMES"), "");
    }
    // Team 2 is at home, so Easton must come out as the home team and Harbourton as the visitor.
    // The result prints runs0 before runs1.
    SCHEDULED_GAME &played = add_game(2, 1, -1);
    played.played = 1;
    played.runs0 = 4;
    played.runs1 = 2;
    {
        SCOPED_TRACE("one sub league");
        const std::string page = home_page();
        const std::string yesterday = token_of(page, "YESTERDAYS_GAMES");
        // The whole table is compared, so a second group or a stray line would fail. No winning
        // pitcher was set, hence the empty name.
        EXPECT_EQ(yesterday, "TITLE=Yesterday's Games;\nSUBLEAGUE_TITLE=Only;\n"
                             "AWAY_TEAM_NAME=Harbourton;HOME_TEAM_NAME=Easton;RESULT=4-2;WINNING_PITCHER_NAME=;\n<end>");
        EXPECT_EQ(token_of(page, "TODAYS_GAMES"), "");
    }
    // Three sub leagues: teams of the second and third share the second group.
    LEAGUE &own = fixture_league();
    // Each new sub league gets an empty division. The fixture's own sub league, "Only", stays at
    // index 0, so these two become 1 and 2.
    for (const char *name : {"Second", "Third"}) {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->name.set(name);
        sub_league->divisions.add(std::make_unique<DIVISION>());
        own.sub_leagues.add(std::move(sub_league));
    }
    // Only the teams' sub league ids change; the division lists stay as they were. The grouping
    // below therefore follows the id of the home team.
    league.get_team(3)->sub_league_id = 1;
    league.get_team(4)->sub_league_id = 2;
    // The home teams are 4, 3 and 1, so the game of the first group is added last. It must still
    // be printed first, as the groups come before the schedule's order.
    add_game(4, 1, 0);
    add_game(3, 2, 0);
    add_game(1, 2, 0);
    {
        SCOPED_TRACE("three sub leagues");
        const std::string today = token_of(home_page(), "TODAYS_GAMES");
        const size_t first_group = today.find("SUBLEAGUE_TITLE=Only");
        const size_t second_group = today.find("SUBLEAGUE_TITLE=Second");
        ASSERT_NE(first_group, std::string::npos) << today;
        ASSERT_NE(second_group, std::string::npos) << today;
        EXPECT_EQ(today.find("Third"), std::string::npos);
        // The search includes the token name because Harbourton is also the visitor in another
        // game of the day, and the bare name could match there.
        EXPECT_LT(first_group, today.find("HOME_TEAM_NAME=Harbourton"));
        EXPECT_LT(today.find("HOME_TEAM_NAME=Harbourton"), second_group);
        // Stonefield, then Millbrook: the schedule's order within the group.
        EXPECT_LT(second_group, today.find("HOME_TEAM_NAME=Stonefield"));
        EXPECT_LT(today.find("HOME_TEAM_NAME=Stonefield"), today.find("HOME_TEAM_NAME=Millbrook"));
        // Line numbers start again at 1 in each group.
        EXPECT_NE(today.find("SUBLEAGUE_TITLE=Second;\nLINE=1;"), std::string::npos);
    }
}
