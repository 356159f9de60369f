// page_link_id_test.cpp - the id a page's name carries, and what is no
// page of the kind asked for.
#include "utilities/page_link_id.h"

#include <gtest/gtest.h>

TEST(PageLinkId, OnlyThePrefixDigitsAndSuffixMakeAnId)
{
    struct CASE {
        const char *name, *prefix, *suffix;
        int32_t id;
    };
    const CASE cases[] = {
        {"player_12.html", "player_", ".html", 12},
        {"players/player_12.html", "players/player_", ".html", 12},
        {"player_007.html", "player_", ".html", 7},
        {"player_999999999.html", "player_", ".html", 999999999},
        {"player_1000000000.html", "player_", ".html", 0},   // too many digits
        {"player_.html", "player_", ".html", 0},             // no digits
        {"player_0.html", "player_", ".html", 0},
        {"player_1x2.html", "player_", ".html", 0},
        {"player_-3.html", "player_", ".html", 0},
        {"player_12", "player_", ".html", 0},                // suffix missing
        {"player_12.htm", "player_", ".html", 0},
        {"player_12.html#top", "player_", ".html", 0},
        {"player_12_history.html", "player_", ".html", 0},
        {"xplayer_12.html", "player_", ".html", 0},
        {"player_5/team_7.html", "player_", ".html", 0},     // prefix in a folder name
        {"players/player_12.html", "player_", ".html", 0},
        {"PLAYER_12.HTML", "player_", ".html", 0},
        {"player_12.png", "player_", ".png", 12},
        {"", "player_", ".html", 0},
    };
    // The name is streamed because every row fails on this same line.
    for (const CASE &c : cases)
        EXPECT_EQ(page_link_id(c.name, c.prefix, c.suffix), c.id) << c.name;
}

TEST(PageLinkId, TheFileNameFollowsTheLastSeparator)
{
    EXPECT_EQ(page_file_name("../players/player_12.html"), "player_12.html");
    // A backslash separates folders just as a slash does.
    EXPECT_EQ(page_file_name("a\\b\\team_3.html"), "team_3.html");
    EXPECT_EQ(page_file_name("team_3.html"), "team_3.html");
    // A path that ends in its separator has an empty file name, not the folder's name.
    EXPECT_EQ(page_file_name("players/"), "");
}
