// award_news_test.cpp - the award, leader, Hall of Fame, milestone and
// prospect news: categories by position and role, the summaries after
// enough team games, the ids each item keeps and the club news line.
#include "news/composers/award_news.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/links/post_game_news.h"
#include "model/leagues/league_log_records.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/teams/team.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "platform/ptr_array.h"
#include "support/news_league.h"

namespace {

using AWARD_COMPOSER = void (*)(PLAYER *, TEAM *, LEAGUE *, int32_t);

std::string with_breaks(std::string text)
{
    for (size_t at = text.find("(nl)"); at != std::string::npos; at = text.find("(nl)", at))
        text.replace(at, 4, "\n");
    return text;
}

class AwardNewsTest : public NewsLeagueFixture {
protected:
    AwardNewsTest()
    {
        // Twenty games, so that his season summary is more than a blank.
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = 2031;
        line->team_id = TOP_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 20;
        line->ab = 80;
        line->pa = 80;
        line->h = 25;
        player->batting_lines.add(std::move(line));
        auto pitched = std::make_unique<BASIC_PITCHING_STATS>();
        pitched->year = 2031;
        pitched->team_id = TOP_TEAM;
        pitched->league_id = LEAGUE_ID;
        pitched->level_id = 1;
        pitched->split_id = 1;
        pitched->g = 20;
        pitched->ip = 60;
        pitched->bf = 240;
        player->pitching_lines.add(std::move(pitched));
    }

    // Every wording of the category for argument list A, line marks as
    // breaks.
    std::set<std::string> wordings(int32_t category, const VOND_STRING *text = nullptr)
    {
        std::set<std::string> all;
        for (int request = 0; request < 6; ++request)
            all.insert(with_breaks(
                text ? get_category_message_text(category, {{player, TEXT_ARGUMENT_PERSON},
                                                            {top, TEXT_ARGUMENT_TEAM},
                                                            {league, TEXT_ARGUMENT_LEAGUE},
                                                            {league->get_sub_league(0), TEXT_ARGUMENT_SUBLEAGUE},
                                                            {text, TEXT_ARGUMENT_STRING}})
                           .c_str()
                     : get_category_message_text(category, {{player, TEXT_ARGUMENT_PERSON},
                                                            {top, TEXT_ARGUMENT_TEAM},
                                                            {league, TEXT_ARGUMENT_LEAGUE},
                                                            {league->get_sub_league(0), TEXT_ARGUMENT_SUBLEAGUE}})
                           .c_str()));
        return all;
    }
    // What follows the wording the text begins with; the whole text, and a
    // failure, when it begins with none.
    static std::string after_one_of(const std::string &text, const std::set<std::string> &starts)
    {
        for (const std::string &start : starts)
            if (text.rfind(start, 0) == 0)
                return text.substr(start.size());
        ADD_FAILURE() << "no wording begins " << text;
        return text;
    }
};

}  // namespace

TEST_F(AwardNewsTest, AwardsByPositionRoleAndTeamGames)
{
    struct CASE {
        const char *name;
        AWARD_COMPOSER composer;
        uint8_t position;
        uint8_t role;
        int16_t team_games;
        int32_t subject;
        int32_t body;
        int32_t news_type;
        uint8_t priority;
        bool summary;
    };
    const CASE cases[] = {
        {"week, 14 games", send_player_of_week_message, 5, 0, 14, 32, 33, NEWS_TYPE_MINOR_AWARDS, 1, false},
        {"week, 15 games", send_player_of_week_message, 5, 0, 15, 32, 33, NEWS_TYPE_MINOR_AWARDS, 1, true},
        {"week, pitcher", send_player_of_week_message, 1, 11, 15, 35, 34, NEWS_TYPE_MINOR_AWARDS, 1, true},
        {"starter of the month, 35", send_pitcher_of_month_message, 1, 11, 35, 37, 36, NEWS_TYPE_MINOR_AWARDS, 2,
         false},
        {"reliever of the month, 36", send_pitcher_of_month_message, 1, 13, 36, 39, 38, NEWS_TYPE_MINOR_AWARDS, 2,
         true},
        {"batter of the month", send_batter_of_month_message, 5, 0, 36, 41, 40, NEWS_TYPE_MINOR_AWARDS, 2, true},
        {"rookie of the month", send_rookie_of_month_message, 5, 0, 36, 43, 42, NEWS_TYPE_MINOR_AWARDS, 2, true},
        {"pitching rookie of the month", send_rookie_of_month_message, 1, 12, 36, 45, 44, NEWS_TYPE_MINOR_AWARDS, 2,
         true},
        {"starter award", send_pitcher_award_message, 1, 11, 150, 49, 48, NEWS_TYPE_AWARDS, 3, false},
        {"reliever award", send_pitcher_award_message, 1, 13, 150, 51, 50, NEWS_TYPE_AWARDS, 3, false},
        {"batter award", send_batter_award_message, 5, 0, 150, 47, 46, NEWS_TYPE_AWARDS, 3, false},
        {"rookie award", send_rookie_award_message, 5, 0, 150, 53, 52, NEWS_TYPE_AWARDS, 2, false},
        {"starting rookie award", send_rookie_award_message, 1, 11, 150, 55, 54, NEWS_TYPE_AWARDS, 2, false},
        {"relieving rookie award", send_rookie_award_message, 1, 13, 150, 56, 57, NEWS_TYPE_AWARDS, 2, false},
        {"batting title", send_batting_title_message, 5, 0, 162, 418, 419, NEWS_TYPE_AWARDS, 3, false},
        {"pitching triple crown", send_pitching_triple_crown_message, 1, 11, 162, 437, 436,
         NEWS_TYPE_ACCOMPLISHMENT, 3, false},
        {".400 season", send_400_season_message, 5, 0, 162, 422, 423, NEWS_TYPE_ACCOMPLISHMENT, 3, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        player->position = c.position;
        player->role = c.role;
        top->g = c.team_games;
        c.composer(player, top, league, 0);
        MAIL_MESSAGE *news = posted();
        ASSERT_NE(news, nullptr);
        EXPECT_EQ(news->delivery, DELIVERY_NEWS);
        EXPECT_EQ(news->addressee_id, 0);
        EXPECT_EQ(news->news_type, c.news_type);
        EXPECT_EQ(news->priority, c.priority);
        EXPECT_EQ(news->sender_kind, SENDER_NONE);
        EXPECT_EQ(news->sender_id, TOP_TEAM);
        EXPECT_EQ(news->player_ids[0], player->player_id);
        EXPECT_EQ(news->team_ids[0], TOP_TEAM);
        EXPECT_EQ(news->league_ids[0], LEAGUE_ID);
        const std::string text = body(news);
        EXPECT_EQ(wordings(c.subject).count(subject(news)), 1u) << subject(news);
        const std::string tail = after_one_of(text, wordings(c.body));
        if (c.summary)
            EXPECT_TRUE(tail.rfind("\n\n", 0) == 0 && tail.find_first_not_of("\n ") != std::string::npos) << text;
        else
            EXPECT_EQ(tail.find_first_not_of("\n "), std::string::npos) << text;
    }
    // Without a club the player awards send nothing.
    for (AWARD_COMPOSER composer : {send_pitcher_award_message, send_batter_award_message, send_rookie_award_message})
        composer(player, nullptr, league, 0);
    expect_none_posted();
}
