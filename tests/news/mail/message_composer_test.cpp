// message_composer_test.cpp - the composers' shared steps: first-occurrence
// placeholders, line breaks on posting, and the player summaries.
#include "news/mail/message_composer.h"

#include <gtest/gtest.h>

#include <string>

#include "model/people/batting_lines.h"
#include "support/news_league.h"

// Covers the steps the news composers share: filling placeholders, summarising a player's season
// or career, and posting a finished message. The summary tests add batting games step by step, so
// each check builds on the games added before it.
TEST(ComposerPlaceholders, OnlyTheFirstOccurrenceIsFilled)
{
    VOND_STRING text("%n and %n");
    fill_placeholder(&text, "%n", "Al");
    EXPECT_STREQ(text.c_str(), "Al and %n");
    fill_placeholder(&text, "%x", "never");
    EXPECT_STREQ(text.c_str(), "Al and %n");
}

namespace {

class PlayerSummaryTest : public NewsLeagueFixture {
protected:
    // Accepts either of two career openings; searching backwards from position 0 can match only at
    // the very start.
    static bool is_career(const VOND_STRING &text)
    {
        const std::string t = text.c_str();
        return t.rfind("Over his career", 0) == 0 || t.rfind("Career:", 0) == 0;
    }
};

}  // namespace

TEST_F(PlayerSummaryTest, FewGamesGiveTheCareerOrOneBlank)
{
    add_batting_games(2031, 4);
    add_batting_games(2025, 120);
    EXPECT_TRUE(is_career(get_player_season_summary_text(nullptr, player, true)));
    // Four games this season are too few, and without the flag the answer is a single blank, even
    // with 124 career games to tell of.
    EXPECT_STREQ(get_player_season_summary_text(league, player, false).c_str(), " ");

    league->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_TRUE(is_career(get_player_season_summary_text(league, player, false)));
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;

    add_batting_games(2031, 1);   // five games: the season's own summary
    const VOND_STRING season = get_player_season_summary_text(league, player, true);
    EXPECT_FALSE(is_career(season));
    // A leftover "[%" would be a placeholder that was never filled.
    EXPECT_EQ(std::string(season.c_str()).find("[%"), std::string::npos);

    player->team_id = 0;
    // Without a team the season summary is one blank but the career summary is empty, so callers
    // cannot test both the same way.
    EXPECT_STREQ(get_player_season_summary_text(league, player, true).c_str(), " ");
    EXPECT_STREQ(get_player_career_summary_text(player, league).c_str(), "");
}

TEST_F(PlayerSummaryTest, ACareerNeedsAHundredGames)
{
    add_batting_games(2031, 4);
    // 4 + 95 makes 99 games, one short; the next line added brings exactly 100.
    add_batting_games(2025, 95);
    EXPECT_STREQ(get_player_career_summary_text(player, league).c_str(), "");
    add_batting_games(2024, 1);
    EXPECT_TRUE(is_career(get_player_career_summary_text(player, nullptr)));
}

TEST_F(PlayerSummaryTest, PostingTurnsLineMarksIntoBreaks)
{
    auto message = make_personal_message(database, manager->player_id, 0, SENDER_TEAM, TOP_TEAM);
    EXPECT_EQ(message->date.day, 16);
    message->set_subject("One(nl)Two");
    message->set_body("A(nl)(nl)B");
    post_composed_message(database, std::move(message));
    EXPECT_EQ(body(last_message()), "A\n\nB");
    EXPECT_NE(database.find_message_recipient(last_message()->id, manager->player_id), nullptr);
}
