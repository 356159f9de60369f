// league_news_pages_test.cpp - the news article pages (which messages
// have one, the post links only through a set relay, encoded), the news
// network's index of live leagues, names shown as text, and the report
// run's table reaching every league page writer.
#include "reports/league/league_news_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "league_pages_fixture.h"
#include "model/teams/team.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/report_page_writers.h"
#include "reports/league/league_home_page.h"

namespace {

// Writes single news articles, the news network's index and today's games table, and checks which
// text and links reach them. The constructor turns the social features on but leaves both relay
// addresses empty, so an article has no post links until a test sets an address. article() makes
// one page of league 1 and returns its text, or an empty string if there is no file. The settings
// live in the shared app_state, so the destructor clears the addresses again.
class LeagueNewsPagesTest : public LeaguePagesFixture {
protected:
    LeagueNewsPagesTest()
    {
        show_tokens("league_news_article_page.tpl",
                    {"TITLE", "PAGE_HEADER_LEAGUE", "LEAGUE_ID", "DATE", "ARTICLE", "POST_LINKS"});
        app_state.config.set_for_run("social_media_features_enabled", 1);
        app_state.config.set_text_for_run("social_relay_address_1", "");
        app_state.config.set_text_for_run("social_relay_address_2", "");
    }
    // app_state outlives the test, so an address left set would add post links to articles made by
    // later tests.
    ~LeagueNewsPagesTest() override
    {
        app_state.config.set_text_for_run("social_relay_address_1", "");
        app_state.config.set_text_for_run("social_relay_address_2", "");
    }

    std::string article(int32_t message_id)
    {
        const std::string name = make_league_news_article_page(1, message_id);
        EXPECT_EQ(name, "league_1_news_" + std::to_string(message_id) + ".html");
        // This looks only at whether the file exists. A page written earlier in the same test
        // would still be found, so a check for "no page" needs a message id that has not been
        // written before.
        return has_league_page(name) ? league_page(name) : std::string();
    }
};

}   // namespace

TEST_F(LeagueNewsPagesTest, AnArticleIsWrittenForEachMessageOfTheList)
{
    add_news("First", 1);
    add_news("Second", 2);
    add_news("Third & last", 3);
    // Message ids start at 1, so with three messages 0, 4 and -1 are all outside the list.
    EXPECT_EQ(article(0), "");
    EXPECT_EQ(article(4), "");
    EXPECT_EQ(article(-1), "");
    const std::string page = article(3);
    // Subject and body as their display forms make them; the header's title
    // is the plain subject, escaped.
    EXPECT_EQ(page, "TITLE=Third & last;PAGE_HEADER_LEAGUE=<header Third &amp; last>;LEAGUE_ID=1;"
                    "DATE=Tuesday, June 3rd, 2031;ARTICLE=Body of Third & last;POST_LINKS=;");
    EXPECT_NE(article(1), "");
    // The list counts from 0 and the page ids from 1, so index 1 is message 2. Its page has not
    // been asked for until now, which makes the empty result meaningful.
    league.messages.get(1)->deleted = 1;
    EXPECT_EQ(article(2), "");
    EXPECT_EQ(make_league_news_article_page(9, 1), "league_9_news_1.html");
    EXPECT_FALSE(has_league_page("league_9_news_1.html"));
}

TEST_F(LeagueNewsPagesTest, ThePictureOfAPlayersTeamLogoLiesInTheTeamLogos)
{
    // This replaces the constructor's template, so the page consists of these two tokens only.
    show_tokens("league_news_article_page.tpl", {"IMAGE", "URL"});
    league.get_team(1)->logo_file.set("gulls.png");
    add_news("About a player", 1).add_player_id(1);
    // The message names only the player; the picture comes from the logo of his team. The size
    // goes before the extension, so gulls.png becomes gulls_90.png.
    EXPECT_EQ(article(1), "IMAGE=../images/team_logos/gulls_90.png;URL=../players/player_1.html;");
}

TEST_F(LeagueNewsPagesTest, PostLinksNeedTheFeatureAndARelayAndEncodeTheirValues)
{
    add_news("Big trade: A & B", 1);
    EXPECT_NE(article(1).find("POST_LINKS=;"), std::string::npos);   // no relay
    // An address that is not https counts as no relay, so only the second one gives a link.
    app_state.config.set_text_for_run("social_relay_address_1", "http://relay.example/fb");   // not https
    // This address already has a query, so the subject must be joined with "&". The https address
    // set for the first relay further down has none and must get a "?".
    app_state.config.set_text_for_run("social_relay_address_2", "https://relay.example/tw?app=kvrn");
    // The addresses stand escaped in the page: "%" as "&#37;", "&" as "&amp;".
    const auto posted = [&] {
        // The percent signs are turned back so that the expected links can be written in their
        // usual encoding. Each replacement leaves a single "%" at the found place, so searching on
        // from there cannot find it again.
        std::string page = article(1);
        for (size_t at = page.find("&#37;"); at != std::string::npos; at = page.find("&#37;", at))
            page.replace(at, 5, "%");
        return page;
    };
    std::string page = posted();
    EXPECT_EQ(page.find("Facebook"), std::string::npos) << page;
    // The second relay's subject also gets the league's abbreviation as a tag: a space and "#FL",
    // encoded as %20%23FL.
    EXPECT_NE(page.find("POST_LINKS=<div class=\"news_post_links\"><a href=\"https://relay.example/tw?app=kvrn&amp;"
                        "subject=Big%20trade%3A%20A%20%26%20B%20%23FL\">Twitter</a></div>;"),
              std::string::npos)
        << page;
    app_state.config.set_text_for_run("social_relay_address_1", "https://relay.example/fb");
    page = posted();
    EXPECT_NE(page.find("POST_LINKS=<div class=\"news_post_links\"><a href=\"https://relay.example/fb?"
                        "subject=Big%20trade%3A%20A%20%26%20B&amp;news=Body%20of%20Big%20trade%3A%20A%20%26%20B&amp;picture="),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("&amp;link=league_1_news_1.html&amp;caption=Fixture%20League\">Facebook</a> <a href=\"https://relay"),
              std::string::npos)
        << page;
    // With the feature off the links disappear although both addresses are still set.
    app_state.config.set_for_run("social_media_features_enabled", 0);
    EXPECT_NE(article(1).find("POST_LINKS=;"), std::string::npos);
    app_state.config.set_for_run("social_media_features_enabled", 1);
}

// Each article links the league's articles beside it, passing over another
// league's and a deleted one, so every article is reached from the newest.
TEST_F(LeagueNewsPagesTest, AnArticleLinksOnlyWhereALinkLeads)
{
    show_tokens("league_news_article_page.tpl", {"POST_LINKS", "ARTICLE_LINKS"});
    // The four messages get the ids 1 to 4. Message 2 belongs to league 9 and 3 is deleted, so the
    // neighbours of league 1 are 1 and 4, and each has a link on one side only.
    add_news("First", 1);
    add_news("Elsewhere", 2, 9);
    add_news("Gone", 3).deleted = 1;
    add_news("Second", 4);
    EXPECT_EQ(article(1), "POST_LINKS=;ARTICLE_LINKS=<p class=\"news_article_links\">"
                          "<a href=\"league_1_news_4.html\">Later article &raquo;</a></p>;");
    EXPECT_EQ(article(4), "POST_LINKS=;ARTICLE_LINKS=<p class=\"news_article_links\">"
                          "<a href=\"league_1_news_1.html\">&laquo; Earlier article</a></p>;");
}

TEST_F(LeagueNewsPagesTest, TheNetworkIndexListsTheLiveLeaguesInTheWorldsOrder)
{
    show_tokens("ruv_home_page.tpl", {"HEAD_BITS", "TITLE", "PAGE_HEADER_RUV"}, "\n[%LEAGUES_LIST]");
    // The shared head template is written for pages one folder down. The index lies at the top of
    // the html folder, so the "../" has to be taken out of its links.
    report_templates::write_template_file("head_bits.tpl", "<link href=\"../styles.css\"><img src=\"../x.png\">");
    report_templates::write_template_file("page_header_ruv.tpl", "<ruv>");
    show_tokens("ruv_home_leagues_list_row.tpl", {"LEAGUE_ID", "LEAGUE_NAME", "LEAGUE_LOGO"}, "\n");
    // One league is inactive and must be left out. The other has a tag, a quote and an ampersand
    // in its name and abbreviation, all of which must come out escaped.
    for (const auto &[id, name, abbr] : {std::tuple{3, "Gone League", "GL"}, std::tuple{2, "Bo <b>\"&", "B&"}}) {
        auto other = std::make_unique<LEAGUE>();
        other->league_id = id;
        other->name.set(name);
        other->abbr.set(abbr);
        other->logo_file.set("logo.png");
        other->league_inactive = id == 3 ? 1 : 0;
        league.world->leagues.add(std::move(other));
    }
    fixture_league().logo_file.set("fl.png");
    EXPECT_EQ(make_news_network_home_page(), "index.html");
    // This page is read from the html folder and not through league_page(), which reads the league
    // pages.
    EXPECT_EQ(file_text(league.html_folder->native_path("index.html")),
              "HEAD_BITS=<link href=\"styles.css\"><img src=\"x.png\">;TITLE=RUV Home Page;PAGE_HEADER_RUV=<ruv>;\n"
              "LEAGUE_ID=1;LEAGUE_NAME=Fixture League (FL);LEAGUE_LOGO=images/league_logos/fl.png;\n"
              "LEAGUE_ID=2;LEAGUE_NAME=Bo &lt;b&gt;&quot;&amp; (B&amp;);LEAGUE_LOGO=images/league_logos/logo.png;\n");
}

TEST_F(LeagueNewsPagesTest, ATeamNamedWithMarkupShowsAsText)
{
    TEAM &team = *league.get_team(2);
    team.name.set("Bo <b>\"&");
    team.nickname.set("");
    add_game(1, 2, 0);
    // The table is made without a page around it; its text is left in the shared piece buffer,
    // which is read next.
    get_todays_games_table(1);
    EXPECT_NE(report_piece_buffer().find("Bo &lt;b&gt;&quot;&amp;"), std::string::npos);
    // Finding the escaped name is not enough, as the raw one could stand elsewhere in the table.
    EXPECT_EQ(report_piece_buffer().find("<b>"), std::string::npos);
}

TEST_F(LeagueNewsPagesTest, TheReportTableReachesEveryLeaguePageWriter)
{
    const REPORT_PAGE_WRITERS writers = landed_report_page_writers();
    // This shows only that a writer is entered for each key. The requests below go through
    // write_report_page() to prove that some of them lead to the right page.
    for (const int32_t key : {17, 18, 20, 22, 23, 28, 33, 42})
        EXPECT_NE(writers.by_key[key], nullptr) << key;
    // The day is 7, but as the first message it has the id 1, which the request must use.
    add_news("Seventh", 7);
    REPORT_PAGE_REQUEST request;
    request.key = 20;
    request.league_id = 1;
    request.message_id = 1;
    EXPECT_EQ(write_report_page(request), "league_1_news_1.html");
    EXPECT_TRUE(has_league_page("league_1_news_1.html"));
    // The same request is used again, so fields from the step before stay set; each writer must go
    // by its own key and fields.
    request.key = 23;
    request.letter = "q";
    EXPECT_EQ(write_report_page(request), "league_1_players_q.html");
    request.key = 42;
    EXPECT_EQ(write_report_page(request), "index.html");
}
