// news_types_test.cpp - news type names, marking names as links in a text,
// the plain text of a message and the picture a report page shows for it.
#include "news/mail/news_types.h"

#include <gtest/gtest.h>

#include <string>

#include "support/news_league.h"
#include "platform/ptr_array.h"

// Covers the news type names, the marking of player and team names as links, the reduction of a
// marked text to plain words, and the picture chosen for a message. Marking changes a text in
// place and can also note the ids it found in a message, while the plain text goes the other way
// and keeps just the labels.
TEST(NewsTypes, NamesOfTheTable)
{
    // The position in this list is the type code, so the order matters.
    const char *names[] = {"General News", "Transactions", "Contracts", "RUV News", "Game Performance",
                           "Accomplishment", "Awards", "Minor Awards", "Injury News"};
    for (int32_t type = 0; type <= 8; ++type)
        EXPECT_STREQ(get_news_type_name(type).c_str(), names[type]);
    // The codes just outside 0 to 8 give an empty name.
    EXPECT_STREQ(get_news_type_name(9).c_str(), "");
    EXPECT_STREQ(get_news_type_name(-1).c_str(), "");
}

class NewsLinksTest : public NewsLeagueFixture {
protected:
    // Marks a copy, since the function under test rewrites its text. The html flag chooses anchors
    // over the <label:player#id> form, and a message, if given, collects the ids.
    std::string mark_players(const char *text, bool html = false, MAIL_MESSAGE *message = nullptr)
    {
        VOND_STRING marked(text);
        add_player_links_to_text(&marked, players, html, message);
        return marked.c_str();
    }
    std::string mark_teams(const char *text, bool html = false, MAIL_MESSAGE *message = nullptr)
    {
        VOND_STRING marked(text);
        add_team_links_to_text(&marked, teams, html, message);
        return marked.c_str();
    }

    PTRARRAY players;
    PTRARRAY teams;
};

TEST_F(NewsLinksTest, PlayerNamesBecomeMarkup)
{
    player->set_nick_name("Ace");
    players.add(nullptr);   // skipped
    players.add(player);
    const std::string id = std::to_string(player->player_id);
    const std::string full = "<Al Smith:player#" + id + ">";
    struct CASE {
        std::string text;
        std::string marked;
    };
    // The longest form wins: "Al Smith" and "A. Smith" each become one link with the whole form as
    // its label, not a link around "Smith" alone. Finding one form does not end the search, so
    // shorter forms later in the text are still marked.
    const CASE cases[] = {
        // Full name, then the last name alone at the end: both marked.
        {"Al Smith homered. Later Smith", full + " homered. Later <Smith:player#" + id + ">"},
        // Already marked: not marked again.
        {full + " again", full + " again"},
        {"Al 'Ace' Smith starts", "<Al 'Ace' Smith:player#" + id + "> starts"},
        {"A. Smith and A.Smith", "<A. Smith:player#" + id + "> and <A.Smith:player#" + id + ">"},
        // The first "Smith" is a label; the one right after it is free.
        {"<x:player#9>Smith Smith", "<x:player#9>Smith <Smith:player#" + id + ">"},
        {"", ""},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(mark_players(c.text.c_str()), c.marked) << c.text;

    EXPECT_EQ(mark_players("Al Smith", true),
              "<a href=\"../players/player_" + id + ".html\">Al Smith</a>");
}

TEST_F(NewsLinksTest, AnOccurrenceLeftAloneDoesNotHideTheNextOne)
{
    // "Smith:" is left alone; the free "Smith" right behind it is marked.
    players.add(player);
    const std::string id = std::to_string(player->player_id);
    EXPECT_EQ(mark_players("x Smith: Smith"), "x Smith: <Smith:player#" + id + ">");
}

TEST_F(NewsLinksTest, NamesThatWouldBreakTheMarkupStayPlain)
{
    // Angle brackets delimit the markup, so a name that contains them could not serve as a label.
    PLAYER &odd = add_player("Bo", "<Jones>", 3);
    players.add(&odd);
    EXPECT_EQ(mark_players("Bo <Jones> scores"), "Bo <Jones> scores");
    // In HTML the ampersand of the name is escaped inside the label, while the text around the
    // link is left as it is.
    TEAM *ampersand = add_team("A&M", "AM", "Aggies", LEAGUE_LEVEL_MAJOR);
    teams.add(ampersand);
    EXPECT_EQ(mark_teams("A&M Aggies win", true),
              "<a href=\"../teams/team_" + std::to_string(ampersand->team_id) + ".html\">A&amp;M Aggies</a> win");
}

TEST_F(NewsLinksTest, TeamNamesAndTheMessageSlots)
{
    TEAM *allstars = add_team("All", "ALL", "Stars", LEAGUE_LEVEL_MAJOR);
    allstars->allstar_team = 1;
    TEAM *removed = add_team("Gone", "GON", "Ghosts", LEAGUE_LEVEL_MAJOR);
    removed->deleted = 1;
    for (TEAM *team : {top, allstars, removed})
        teams.add(team);
    const std::string top_id = std::to_string(top->team_id);
    // A team's nickname alone is linked too, but the names of the all-star team and of the deleted
    // team stay plain although both are in the list.
    EXPECT_EQ(mark_teams("Boston Reds beat All Stars; the Reds, Gone"),
              "<Boston Reds:team#" + top_id + "> beat All Stars; the <Reds:team#" + top_id + ">, Gone");
    // A name inside an anchor's label stays.
    const std::string anchor = "<a href=\"../teams/team_1.html\">Reds</a>";
    EXPECT_EQ(mark_teams(anchor.c_str(), true), anchor);

    // Each team and player marked is stored once.
    MAIL_MESSAGE message;
    // The marked text is dropped here; only the ids noted in the message count. Three mentions of
    // one team must fill one slot and leave the next at 0.
    mark_teams("Boston and Boston Reds and Reds", false, &message);
    players.add(player);
    mark_players("Al Smith, Smith, A. Smith", false, &message);
    EXPECT_EQ(message.team_ids[0], top->team_id);
    EXPECT_EQ(message.team_ids[1], 0);
    EXPECT_EQ(message.player_ids[0], player->player_id);
    EXPECT_EQ(message.player_ids[1], 0);

    // The message's own body, marked in place.
    message.set_body("Boston Reds sign Al Smith");
    // The second pass runs over a body that already holds team markup and must leave that link
    // whole.
    add_team_links(&message, teams);
    add_player_links(&message, players);
    EXPECT_EQ(body(&message), "<Boston Reds:team#" + top_id + "> sign <Al Smith:player#"
                                  + std::to_string(player->player_id) + ">");
}

TEST(MailMessagePlainText, LinksBecomeTheirLabels)
{
    MAIL_MESSAGE message;
    message.set_subject("<Al:player#12> signs with <Reds:team#4>");
    message.set_body("a < b, <broken and <Bo:coach#3>");
    VOND_STRING text;
    ASSERT_TRUE(message.get_plain_text(&text, 0));
    // Index 0 is the subject and 1 the body.
    EXPECT_STREQ(text.c_str(), "Al signs with Reds");
    ASSERT_TRUE(message.get_plain_text(&text, 1));
    // A "<" that opens no link is dropped by itself, which leaves the two spaces around it in "a
    // b".
    EXPECT_STREQ(text.c_str(), "a  b, broken and Bo");
    // An unknown index fails and also empties the text, so the body from the call before does not
    // linger.
    EXPECT_FALSE(message.get_plain_text(&text, 2));
    EXPECT_STREQ(text.c_str(), "");
}

class MessagePictureTest : public NewsLeagueFixture {
protected:
    // Each call also refills link and title, so they must be checked after it and before the next
    // one.
    std::string picture_of(MAIL_MESSAGE &message)
    {
        get_message_picture_html(&message, &picture, &link, &title);
        return picture.c_str();
    }
    VOND_STRING picture, link, title;
};

TEST_F(MessagePictureTest, FromThePlayerTeamManagerOrLeague)
{
    top->logo_file.set("boston_reds.png");
    {
        // A player without a picture of his own shows his team's logo.
        MAIL_MESSAGE message;
        message.add_player_id(player->player_id);
        // The size goes in before the extension: boston_reds.png becomes boston_reds_90.png. For a
        // player the name comes without a folder, for a team with one.
        EXPECT_EQ(picture_of(message), "boston_reds_90.png");
        EXPECT_EQ(std::string(link.c_str()), "../players/player_" + std::to_string(player->player_id) + ".html");
        EXPECT_STREQ(title.c_str(), "Al Smith");
    }
    {
        // With neither a picture of his own nor a team to lend its logo, he gets the default
        // photo.
        PLAYER &free_agent = add_player("Cy", "Free", 3, 0);
        MAIL_MESSAGE message;
        message.add_player_id(free_agent.player_id);
        EXPECT_EQ(picture_of(message), "default_player_photo.png");
    }
    {
        MAIL_MESSAGE message;
        message.add_team_id(top->team_id);
        message.add_league_id(LEAGUE_ID);
        // The message names both a team and a league, and the team comes first.
        EXPECT_EQ(picture_of(message), "../images/team_logos/boston_reds_90.png");
        EXPECT_STREQ(link.c_str(), "../teams/team_1.html");
        EXPECT_STREQ(title.c_str(), "Boston Reds");
    }
    {
        // A manager without a picture file: on to the league.
        MAIL_MESSAGE message;
        // The manager is named only by the link in the body, not by a slot of the message.
        message.set_body("<Sam Hill:manager#1> writes");
        message.add_league_id(LEAGUE_ID);
        EXPECT_EQ(picture_of(message), "../images/league_logos/test_league_90.png");
        EXPECT_STREQ(link.c_str(), "../leagues/league_1_home.html");
        EXPECT_STREQ(title.c_str(), "Test League");
    }
    {
        MAIL_MESSAGE message;
        message.set_body("nothing");
        // Link and title still hold the league's values from the block above, so the empty strings
        // show that they are reset.
        EXPECT_EQ(picture_of(message), "../images/pixel.gif");
        EXPECT_STREQ(link.c_str(), "");
        EXPECT_STREQ(title.c_str(), "");
    }
}
