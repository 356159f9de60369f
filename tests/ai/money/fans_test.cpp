// fans_test.cpp - the fans' interest and their reaction to a player gained,
// extended or lost.
#include "ai/money/fans.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/links/news.h"
#include "model/links/ai.h"
#include "support/money_league.h"
#include "utilities/game_random.h"

namespace {

// Checks how the fans' interest is bounded, how a player's coming or going moves it and the
// roster's morale, and what message a human manager gets. The fixture swaps the news link's
// message hook for one that records level, loss and extension in a shared list, which the tests
// then read. The list outlives a test, so the fixture empties it before each one and resets the
// link afterwards.
struct FAN_MAIL {
    int level;
    bool loss;
    bool extension;
};

std::vector<FAN_MAIL> &fan_mail()
{
    static std::vector<FAN_MAIL> mail;
    return mail;
}

class Fans : public MoneyFixture {
protected:
    Fans()
    {
        fan_mail().clear();
        // The lambda needs no capture because it reaches the list through fan_mail(). The team and
        // the player are not recorded.
        ai_news_link.send_fan_reaction_message = [](TEAM *, PLAYER *, int level, bool loss, bool extension) {
            fan_mail().push_back({level, loss, extension});
        };
    }
    ~Fans() override { ai_news_link = AI_NEWS_LINK{}; }
};

TEST_F(Fans, EffectiveInterestStaysWithinOneToAHundred)
{
    struct CASE {
        int16_t interest;
        int16_t modifier;
        int effective;
    };
    // Interest and modifier are added, then held to the range: 3 - 5 gives -2 and becomes 1, 95 +
    // 10 gives 105 and becomes 100.
    for (const CASE &entry : {CASE{0, 0, 1}, CASE{3, -5, 1}, CASE{1, 0, 1}, CASE{60, -10, 50}, CASE{95, 10, 100},
                              CASE{100, 0, 100}}) {
        SCOPED_TRACE(testing::Message() << entry.interest << " " << entry.modifier);
        top->finances.fan_interest = entry.interest;
        top->finances.fan_modifier = entry.modifier;
        EXPECT_EQ(get_effective_fan_interest(*top), entry.effective);
    }
}

TEST_F(Fans, TheFansReactByThePlayersStanding)
{
    // Market softens the gain of a star and loyalty the loss of one, in whole-number division: 11
    // - 4 / 2 is 9, and 8 - 7 / 2 is 5.
    top->finances.market = 4;
    top->finances.fan_loyalty = 7;
    PLAYER *teammate = player_on(top, "Teammate");
    struct CASE {
        const char *what;
        bool lost;
        uint8_t popularity;   // local when lost, else national
        uint8_t position;
        uint8_t role;
        int change;
        int morale;   // the direction the roster's morale moves
    };
    const CASE cases[] = {
        {"a gained regular", false, 3, 2, 0, 2, 0},
        {"a gained good player", false, 4, 2, 0, 3, 0},
        {"a gained star", false, 6, 2, 0, 11 - 4 / 2, 1},
        {"a gained star starter", false, 6, 1, 11, 9, 1},
        {"a gained star reliever counts as 4", false, 6, 1, 12, 3, 0},
        {"a gained unknown", false, 2, 2, 0, 0, 0},
        {"a suspended player never counts", false, 7, 2, 0, 0, 0},
        {"a lost regular", true, 3, 2, 0, -2, 0},
        {"a lost good player", true, 4, 2, 0, -3, 0},
        {"a lost very good player", true, 5, 2, 0, -(5 - 7 / 3), 0},
        {"a lost star", true, 6, 2, 0, -(8 - 7 / 2), -1},
        {"a lost star closer counts as 5", true, 6, 1, 13, -3, 0},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.what);
        PLAYER *player = add_player("Popular", entry.position);
        player->role = entry.role;
        player->popularity_fixed = 1;   // the update leaves him as he is
        player->local_pop = entry.popularity;
        player->national_pop = entry.popularity;
        // The modifier and the teammate's morale are set back for each case, since a reaction adds
        // to what is there.
        top->finances.fan_modifier = 10;
        teammate->morale_team_transactions = 0;
        react_to_player_move(top, player, entry.lost, false);
        EXPECT_EQ(top->finances.fan_modifier, 10 + entry.change);
        // Reduces the morale to 1, 0 or -1, so the direction is tested and not the amount.
        EXPECT_EQ((teammate->morale_team_transactions > 0) - (teammate->morale_team_transactions < 0), entry.morale);
    }
    EXPECT_TRUE(fan_mail().empty());   // a computer team's manager hears nothing
}

TEST_F(Fans, AHumanTeamsManagerHearsOfEveryReactionAndItsKind)
{
    top->human_team = 1;
    PLAYER *player = add_player("Popular");
    player->popularity_fixed = 1;
    player->national_pop = 4;
    player->local_pop = 2;
    // The link's third argument has the opposite sense of the direct function's: true here means
    // the team has the player, while react_to_player_move takes true for a loss.
    ai_roster_moves_link.react_to_player_move(top, player, true, true);   // he stays on an extension
    ai_roster_moves_link.react_to_player_move(top, player, false, false);   // lost: his local standing is too low
    // One message from two calls: the extension went by the national 4, and the loss by the local
    // 2, which is too low to count.
    ASSERT_EQ(fan_mail().size(), 1u);
    EXPECT_EQ(fan_mail()[0].level, 4);
    EXPECT_FALSE(fan_mail()[0].loss);
    EXPECT_TRUE(fan_mail()[0].extension);
    // The national standing stays at 4, so a level of 5 below can come only from the local one.
    player->local_pop = 5;
    set_game_random_seed(3);
    ai_roster_moves_link.react_to_player_move(top, player, false, false);
    ASSERT_EQ(fan_mail().size(), 2u);
    EXPECT_EQ(fan_mail()[1].level, 5);
    EXPECT_TRUE(fan_mail()[1].loss);
}

} // namespace
