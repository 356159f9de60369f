// morale_test.cpp - role morale follows how the team uses a player; unhappy
// veterans reach the trading block at their daily rate, milestones keep
// veterans playing, and a never-used option frees its player on day 30.
#include "ai/players/morale.h"

#include <gtest/gtest.h>

#include <memory>

#include "ai/links/news.h"
#include "model/links/news.h"
#include "model/people/human_manager.h"
#include "model/people/batting_lines.h"
#include "model/people/player_contract.h"
#include "support/organization_league.h"
#include "support/storyline_trigger_recorder.h"
#include "utilities/game_random.h"

namespace {

// Turns the morale system on and gives the team some games and a losing record. The helpers below
// put a player at a known morale level, so that the change after one day's pass can be read from a
// single component.
class Morale : public OrganizationFixture {
protected:
    Morale()
    {
        loaded.world->morale_system = 1;
        top->g = 30;
        top->pct = 0.4;
    }
    // The components that make his morale the level, with no events.
    static void set_morale(PLAYER *player, int level)
    {
        player->clear_events();
        // Morale is held in tenths around a middle of 50: level 40 is stored as -100 and level 31
        // as -190. The other components are zeroed and the events cleared, so this one value alone
        // makes up the level.
        player->morale = static_cast<int16_t>(level * 10 - 500);
        player->morale_player_performance = 0;
        player->morale_team_performance = 0;
        player->morale_team_transactions = 0;
        player->morale_player_role = 0;
    }
    PLAYER *pitcher_in_rotation(int expectation)
    {
        PLAYER *player = player_on(top, "Arm", 1);
        player->expectation = static_cast<uint8_t>(expectation);
        top->pitching_staff.rotation[0] = player->player_id;
        return player;
    }
    // Puts the player at the same place in every kind of lineup. The place counts from one as in a
    // batting order, the array from zero, so place 4 is index 3.
    static void bat(TEAM *team, PLAYER *player, int place)
    {
        for (int kind = 0; kind < LINEUP_KINDS; ++kind)
            team->lineups[kind][place - 1].player_id = player->player_id;
    }
    // The role morale one day's upkeep adds at the morale level.
    int role_gain_at(PLAYER *player, int level)
    {
        // The reset sets the role part to zero, so what is read back after the pass is exactly
        // that day's change.
        set_morale(player, level);
        update_player_morale(top);
        return player->morale_player_role;
    }
};

TEST(MoraleRoles, TheTablesGiveTheChangeAndTheContent)
{
    // The same two numbers serve both kinds of player. For a pitcher a is his staff role and b is
    // not used; for a hitter both are batting places, and 0 means he is out of that lineup.
    struct CASE {
        bool pitcher;
        int expectation;
        int a;   // staff role, or the place against right-handers
        int b;   // the place against left-handers
        double delta;
        bool satisfied;
    };
    // The change and the contentment are separate answers. A hitter with expectation 6 gains 0.2
    // both out of the lineup and batting ninth and sixth, but is satisfied only in the first case.
    // A change of zero does not mean satisfied either.
    const CASE cases[] = {
        {true, 3, 1, 0, 0.2, true},       {true, 3, 4, 0, -0.25, false},   {true, 4, 6, 0, 0.3, true},
        {true, 4, 0, 0, -0.1, false},     {true, 5, 6, 0, 0.2, true},      {true, 2, 1, 0, 0, false},
        {false, 8, 4, 4, 0.3, true},      {false, 8, 0, 0, -0.85, false},  {false, 8, 8, 7, -0.35, false},
        {false, 7, 9, 9, -0.4, false},    {false, 7, 1, 2, 0.3, true},     {false, 2, 6, 7, 0.25, true},
        {false, 6, 0, 0, 0.2, true},      {false, 6, 9, 6, 0.2, false},    {false, 9, 4, 4, 0, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitcher << " " << c.expectation << " " << c.a << " " << c.b);
        const ROLE_CHANGE change = c.pitcher ? pitcher_role_change(c.expectation, c.a)
                                             : hitter_role_change(c.expectation, c.a, c.b);
        EXPECT_NEAR(change.delta, c.delta, 1e-9);
        EXPECT_EQ(change.satisfied, c.satisfied);
    }
}

TEST_F(Morale, WithTheSystemOffNothingChanges)
{
    loaded.world->morale_system = 0;
    PLAYER *arm = pitcher_in_rotation(3);
    set_morale(arm, 40);
    // Both sources of change are present, a rotation place that suits him and the trading block,
    // so the zeros below show that the switch stops the whole pass.
    arm->trade_status = 2;
    update_player_morale(top);
    EXPECT_EQ(arm->morale_player_role, 0);
    EXPECT_EQ(arm->events.count(), 0);
}

TEST_F(Morale, ARotationStarterGainsBelowFiftyAndLosesInMiddleRelief)
{
    PLAYER *arm = pitcher_in_rotation(3);
    arm->personality_loyalty = 0;   // loyalty factor 1.5
    // The table's 0.2 becomes 20 points at level 40. The loyalty factor of 1.5 does not enlarge a
    // gain, and at level 50 this role gives nothing more.
    EXPECT_EQ(role_gain_at(arm, 40), 20);
    EXPECT_EQ(role_gain_at(arm, 50), 0);
    // He has to leave the rotation first, so that he holds one staff role only. The loss does
    // carry the loyalty factor: -0.25 * 100 * 1.5 = -37.5, which rounds to -38.
    top->pitching_staff.rotation[0] = 0;
    top->pitching_staff.middle_relievers[0] = arm->player_id;
    EXPECT_EQ(role_gain_at(arm, 40), -38);
}

TEST_F(Morale, AMiddleOfTheOrderHitterGainsLessAsHisMoraleRises)
{
    PLAYER *bat_four = player_on(top, "Cleanup", 3);
    bat_four->expectation = 8;
    bat(top, bat_four, 4);
    // Batting fourth is worth 0.3, so the full 30 points are added at level 40. At 60 only 10 are
    // left, and at 75 none, which keeps a good role from driving morale up without end.
    EXPECT_EQ(role_gain_at(bat_four, 40), 30);
    EXPECT_EQ(role_gain_at(bat_four, 60), 10);
    EXPECT_EQ(role_gain_at(bat_four, 75), 0);
}

TEST_F(Morale, AnInjuredPlayersRoleStandsButHisFallStillFiresTheStoryline)
{
    STORYLINE_TRIGGER_RECORDER recorder;
    PLAYER *hurt = player_on(top, "Hurt", 3);
    hurt->expectation = 8;   // out of the lineup: a healthy player would lose role morale
    hurt->injury_is_injured = 1;
    // Level 31 is just above the line at 30, so the small loss from the trading block is enough to
    // cross it. The storyline fires on the crossing, although the injury keeps the role part at
    // zero.
    set_morale(hurt, 31);
    hurt->trade_status = 2;   // the trading block's event takes his morale below 30
    update_player_morale(top);
    EXPECT_EQ(hurt->morale_player_role, 0);
    const auto unhappy = STORYLINE_TRIGGER_RECORDER::of(STORYLINE_TRIGGER_EVENT::PLAYER_MORALE_DECREASES_TO_UNHAPPY);
    ASSERT_EQ(unhappy.size(), 1u);
    EXPECT_EQ(unhappy[0].object(1), hurt);
}

// No event moves his morale here: his form and role parts fall, and his
// level after the day must be computed from them again, not taken from the
// morning's.
TEST_F(Morale, AFallOfThePartsAloneFiresTheStoryline)
{
    STORYLINE_TRIGGER_RECORDER recorder;
    PLAYER *benched = player_on(top, "Benched", 3);
    benched->expectation = 8;   // out of the lineup
    benched->personality_loyalty = 100;   // factor 1
    benched->recent_form_b = 1;
    // Traced through: level 31 starts at -190, the poor form takes 10 and the missing lineup place
    // 0.85 * 100 = 85. That makes -285, a level of about 21, well below 30.
    set_morale(benched, 31);
    update_player_morale(top);
    EXPECT_EQ(benched->morale_player_performance, -10);
    EXPECT_EQ(benched->morale_player_role, -85);
    EXPECT_EQ(benched->events.count(), 0);
    const auto unhappy = STORYLINE_TRIGGER_RECORDER::of(STORYLINE_TRIGGER_EVENT::PLAYER_MORALE_DECREASES_TO_UNHAPPY);
    ASSERT_EQ(unhappy.size(), 1u);
    EXPECT_EQ(unhappy[0].object(1), benched);
}

TEST_F(Morale, AReserveWhoExpectsARoleLosesPatience)
{
    PLAYER *reserve = add_player("Waiting", 3);
    // He is put on the roster by hand because player_on would also make him active, and this test
    // needs a player who is held but not active.
    put(top->roster.edit(), reserve->player_id);
    reserve->set_team(top->team_id, top->team_id, top->league_id);
    reserve->expectation = 2;
    reserve->personality_loyalty = 100;   // factor 1
    set_morale(reserve, 50);
    // Of two others held but not active, the one on the team's own disabled
    // list keeps his role; the one on the affiliate's loses it too.
    PLAYER *hurt_here = add_player("HurtHere", 3);
    PLAYER *hurt_below = add_player("HurtBelow", 3);
    for (PLAYER *other : {hurt_here, hurt_below}) {
        put(top->roster.edit(), other->player_id);
        other->set_team(top->team_id, top->team_id, top->league_id);
        other->expectation = 2;
        other->personality_loyalty = 100;
        set_morale(other, 50);
    }
    put(top->disabled_list, hurt_here->player_id);
    put(farm->disabled_list, hurt_below->player_id);
    update_player_morale(top);
    EXPECT_EQ(reserve->morale_player_role, -50);
    EXPECT_EQ(hurt_here->morale_player_role, 0);
    EXPECT_EQ(hurt_below->morale_player_role, -50);
}

// A computer team's veteran with morale 15 asks for a trade at
// (200 - 30) / 2000 x 1/3 x 1/2 a day: about 283 days in 20,000.
TEST_F(Morale, AnUnhappyVeteranReachesTheBlockAtItsDailyRate)
{
    PLAYER *veteran = player_on(top, "Sulk", 3);
    veteran->expectation = 2;   // out of both lineups
    veteran->mlb_service_years = 6;
    // The expected count is 20,000 * 0.085 / 6, about 283, with a standard deviation near 17. The
    // bounds lie more than three deviations away, and the seed makes the run repeatable.
    set_game_random_seed(114);
    int blocked_days = 0;
    constexpr int DAYS = 20000;
    for (int day = 0; day < DAYS; ++day) {
        // Morale and trade status are set again for each day. Otherwise morale would drift and
        // change the rate, and a player already on the block would be counted on every later day.
        set_morale(veteran, 15);
        veteran->trade_status = 0;
        update_player_morale(top);
        blocked_days += veteran->trade_status == 2;
    }
    EXPECT_GT(blocked_days, 230);
    EXPECT_LT(blocked_days, 340);

    // When transactions follow history he must never ask. At the rate above, 2000 days would bring
    // about 28 requests, so a run without one is no accident.
    major->use_historical_transactions = 1;
    for (int day = 0; day < 2000; ++day) {
        set_morale(veteran, 15);
        veteran->trade_status = 0;
        update_player_morale(top);
        ASSERT_EQ(veteran->trade_status, 0) << "day " << day;
    }
}

TEST_F(Morale, AVeteranNearAMilestonePlaysOnAndHistoryDecidesWhenAsked)
{
    STORYLINE_TRIGGER_RECORDER recorder;
    const auto veteran = [&](const char *name, int career_hits) {
        PLAYER *player = player_on(top, name, 3);
        player->expectation = 1;
        player->age = 39;
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = 2020;
        line->team_id = top->team_id;
        line->league_id = major->league_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 150;
        line->h = static_cast<int16_t>(career_hits);
        player->batting_lines.add(std::move(line));
        return player;
    };
    // The two veterans differ in career hits alone. 2,900 hits are close enough to a milestone to
    // keep a player going, 2,000 are not.
    PLAYER *ordinary = veteran("Ordinary", 2000);
    PLAYER *near_milestone = veteran("Chaser", 2900);
    set_game_random_seed(7);
    int days = 0;
    // Runs until the ordinary veteran announces, with an upper limit so that a failure ends the
    // test and not an endless loop. The number of days is kept to scale the second run.
    for (; days < 60000 && !ordinary->retirement_announced; ++days)
        update_player_morale(top);
    ASSERT_TRUE(ordinary->retirement_announced);
    EXPECT_FALSE(near_milestone->retirement_announced);
    EXPECT_EQ(STORYLINE_TRIGGER_RECORDER::of(STORYLINE_TRIGGER_EVENT::PLAYER_ANNOUNCES_RETIREMENT).size(), 1u);

    // The announcement is taken back so that a new one could show. Three times as many days as the
    // first took then pass without one, because history now decides on retirements.
    ordinary->retirement_announced = 0;
    major->retire_per_history = 1;
    for (int day = 0; day < days * 3; ++day)
        update_player_morale(top);
    EXPECT_FALSE(ordinary->retirement_announced);
}

TEST_F(Morale, AHappyPlayerInHisLastYearAsksAHumanManagerForAnExtension)
{
    STORYLINE_TRIGGER_RECORDER recorder;
    // The link takes a lambda without captures, so the counter is static to be reachable from it.
    // It is set to zero separately because a static keeps its value if the test is run again in
    // the same process.
    static int requests = 0;
    requests = 0;
    ai_news_link.send_extension_request_message = [](PLAYER *, HUMAN_MANAGER *) { ++requests; };
    auto human = std::make_unique<HUMAN_MANAGER>();
    HUMAN_MANAGER *manager = human.get();
    loaded.add_human_manager(std::move(human));
    top->human_team = 1;
    top->human_id = manager->player_id;
    major->rules_financials = 1;
    major->rules_fa_minimum_years = 6;
    PLAYER *content = player_on(top, "Content", 3);
    content->expectation = 1;
    content->mlb_service_years = 7;
    content->contract.is_major = 1;
    content->contract.years = 2;
    content->contract.current_year = 1;
    content->contract.salary[1] = 1000000;
    set_game_random_seed(15);
    for (int day = 0; day < 300 && requests == 0; ++day) {
        // Clearing the events each day also clears any earlier request, which does no harm here
        // since the loop stops at the first one.
        set_morale(content, 80);
        update_player_morale(top);
    }
    // set_morale is left out on purpose in this loop: it would clear the events, and with them the
    // record of the request that holds back a second letter.
    for (int day = 0; day < 50; ++day)   // he asked lately: no second letter
        update_player_morale(top);
    // The link is shared by the whole process, so it is emptied before the test ends; a later test
    // must not reach this counter.
    ai_news_link = AI_NEWS_LINK{};
    EXPECT_GT(content->compute_morale(), 70);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(content->has_recent_event(6));
    EXPECT_EQ(STORYLINE_TRIGGER_RECORDER::of(STORYLINE_TRIGGER_EVENT::PLAYER_ASKS_FOR_EXTENSION).size(), 1u);
}

class ClauseFreeAgency : public Morale {
protected:
    ClauseFreeAgency()
    {
        major->rules_financials = 1;
        // The thirty days count from this start: 1 May is 30 days after 1 April, 30 April is 29
        // and 2 May is 31.
        major->start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2025), CALENDAR_DAY(1));
    }
};

TEST_F(ClauseFreeAgency, TheNeverAddedOptionPlayerIsFreedOnTheThirtiethDayOnly)
{
    const struct {
        int day_of_may;
        bool freed;
    } cases[] = {{1, true}, {30, false}, {2, false}};   // 30 April is day 29
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day_of_may);
        // The value 30 stands for 30 April in spite of the field's name; 1 and 2 are days in May.
        const bool april = c.day_of_may == 30;
        loaded.world->current_date.set_date(CALENDAR_MONTH(april ? 4 : 5), CALENDAR_YEAR(2025),
                                            CALENDAR_DAY(c.day_of_may));
        // Each round adds one player with the option clause and one without it, both on contracts
        // that are not major. The second must never be freed, which shows that the clause decides
        // and not the kind of contract.
        PLAYER *prospect = player_on(farm, "Option", 3);
        prospect->contract.years = 1;
        prospect->contract.salary[0] = 500000;
        prospect->contract.is_major = 0;
        prospect->contract.ml_option = 1;
        prospect->free_agent_type = 2;
        PLAYER *plain = player_on(farm, "Plain", 3);
        plain->contract.years = 1;
        plain->contract.is_major = 0;
        // The organization's list is gathered again because both players joined the farm after it
        // was last built.
        top->get_organization_roster();

        EXPECT_EQ(grant_clause_free_agency(top), c.freed);
        EXPECT_EQ(prospect->free_agent != 0, c.freed);
        EXPECT_FALSE(plain->free_agent);
        if (c.freed) {
            EXPECT_FALSE(holds(farm->roster, prospect->player_id));
            EXPECT_EQ(prospect->free_agent_type, 0);
            EXPECT_NE(std::string(farm->players_lost_text.c_str())
                          .find(", he was granted free agency because of a contract clause.\n"),
                      std::string::npos);
            EXPECT_NE(all_lines(top).find(" free agency because of a contract clause.\n"), std::string::npos);
        }
        // Asked for the affiliate, the function frees nobody on any of the three days; farm
        // players are reached through the top team.
        EXPECT_FALSE(grant_clause_free_agency(farm));
    }
}

} // namespace
