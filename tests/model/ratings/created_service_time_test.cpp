// created_service_time_test.cpp - talents floor at the current ratings,
// created veterans get plausible service, and a few prospects a father.
#include "model/ratings/created_service_time.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/people/player.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"

// Checks three steps that finish a created player: lifting talents to the current ratings, giving
// veterans service time, and now and then making a prospect the son of a former player. The first
// two need only a player and a league built in place. The third searches a loaded database, so its
// fixture adds retired-age players with batting lines, and the world gains a nation, a state and a
// city halfway through the test.
TEST(CreatedServiceTime, TalentsRiseToTheCurrentRatings)
{
    PLAYER player;
    player.true_batting_ratings.overall.contact = 120;
    // Contact has talent below current, 90 against 120, and must rise to 120; gap has 150 against
    // 100 and must stay, so the raise may never lower a talent.
    player.true_batting_ratings.talent.contact = 90;
    player.true_batting_ratings.talent.gap = 150;
    player.true_batting_ratings.overall.gap = 100;
    player.true_pitching_ratings.pitches[PITCH::SLIDER] = 80;
    player.true_pitching_ratings.overall.stuff = 110;
    raise_talent_to_current(&player);
    EXPECT_EQ(player.true_batting_ratings.talent.contact, 120);
    EXPECT_EQ(player.true_batting_ratings.talent.gap, 150);
    EXPECT_EQ(player.true_pitching_ratings.pitches_talent[PITCH::SLIDER], 80);
    EXPECT_EQ(player.true_pitching_ratings.talent.stuff, 110);
    // The second set of talents must equal the raised one, not the values from before the raise.
    EXPECT_EQ(player.second_batting_talent, player.true_batting_ratings.talent);
    EXPECT_EQ(player.second_pitches_talent, player.true_pitching_ratings.pitches_talent);
}

TEST(CreatedServiceTime, FeederLeaguesGiveNoServiceAndOptionsStopAtThree)
{
    set_game_random_seed(3);
    LEAGUE feeder;
    feeder.fed_league_id = 2;
    PLAYER amateur;
    amateur.experience = 5;
    amateur.age = 30;
    set_created_service_time(&feeder, &amateur);
    // A null league is valid input and must leave the player without service, just as a feeder
    // league does.
    set_created_service_time(nullptr, &amateur);
    EXPECT_EQ(amateur.mlb_service_days, 0);
    EXPECT_EQ(amateur.pro_service_years, 0);
    EXPECT_EQ(amateur.years_protected_from_rule_5, 0);

    LEAGUE league;
    // With the rule left at 0, a service year counts as 172 days, which the checks below rely on.
    league.rules_min_service_days = 0;   // 172
    for (int i = 0; i < 2000; ++i) {
        PLAYER player;
        player.age = static_cast<int16_t>(18 + i % 20);
        // Runs from -1 to 10; the -1 must come out as 0 or more, while ages run from 18 to 37.
        player.experience = static_cast<int16_t>(i % 12 - 1);
        player.hidden_number_1 = i;
        player.hidden_number_2 = i / 2;
        set_created_service_time(&league, &player);
        ASSERT_LE(player.options_used, 3);
        ASSERT_GE(player.options_used, 0);
        ASSERT_GE(player.experience, 0);
        ASSERT_EQ(player.years_protected_from_rule_5, 4);
        ASSERT_EQ(player.mlb_service_years, player.mlb_service_days / 172);
        if (player.experience > 0) {
            // A lower bound only: 3 years of experience need at least 516 days, and 600 days would
            // still count as 3 service years.
            ASSERT_GE(player.mlb_service_days, 172 * player.experience);
        }
        if (player.age > 24) {
            // A player of 30 must have at least 5 professional years, whatever his major league
            // experience.
            ASSERT_GE(player.pro_service_years, player.age - 25);
        }
    }
}

// Adds former players to the loaded league. The league id on the batting line is what ties a
// former player to a league here, as the player's own league is not set.
class JuniorTest : public LoadedLeagueFixture {
protected:
    void add_former_players(int count, int32_t league_id)
    {
        for (int i = 0; i < count; ++i) {
            PLAYER *former = add_player("Walker");
            former->age = 50;
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->league_id = league_id;
            former->batting_lines.add(std::move(line));
        }
    }
};

TEST_F(JuniorTest, NeedsMoreThanTenFormerPlayers)
{
    set_game_random_seed(11);
    LEAGUE *league = add_league();
    league->nation_id = 7;
    add_former_players(10, league->league_id);
    // Fifteen former players now exist but only ten with this league's line, so a search that
    // ignored the league would wrongly succeed.
    add_former_players(5, league->league_id + 1);   // of another league
    PLAYER prospect;
    prospect.age = 18;
    EXPECT_FALSE(make_prospect_a_junior(&loaded, &prospect, league));
    // The eleventh player of the league crosses the limit, with the prospect and the league
    // otherwise unchanged.
    add_former_players(1, league->league_id);
    ASSERT_TRUE(make_prospect_a_junior(&loaded, &prospect, league));
    EXPECT_STREQ(prospect.get_last_name(), "Walker Jr.");
    EXPECT_EQ(prospect.nation_id, 7);
    EXPECT_EQ(prospect.city_of_birth_id, 0);   // nation 7 is not in the world

    // Born in a city of the league's nation, speaking its language.
    auto nation = std::make_unique<NATION>();
    nation->set_language_share(12, 100);
    // The world takes ownership in the next line, so the raw pointer must be taken before the
    // move; state and city do the same.
    NATION *home = nation.get();
    loaded.world->add_nation(std::move(nation));
    auto state = std::make_unique<STATE>();
    STATE *state_added = state.get();
    loaded.world->add_state(std::move(state), home);
    auto city = std::make_unique<CITY>();
    city->population = 500;
    CITY *born_in = city.get();
    loaded.world->add_city(std::move(city), home, state_added);
    // The id is read after the nation has been added. Until now the league named nation 7, which
    // the world lacks.
    league->nation_id = home->id;
    PLAYER son;
    son.age = 18;
    ASSERT_TRUE(make_prospect_a_junior(&loaded, &son, league));
    EXPECT_EQ(son.city_of_birth_id, born_in->id);
    // The share of 100 makes language 12 certain, but it may sit in either of the two slots.
    EXPECT_TRUE(son.language_ids[0] == 12 || son.language_ids[1] == 12);
    // First and last match at the same place mean that the suffix is not doubled.
    EXPECT_EQ(std::string(son.get_last_name()).find("Jr."), std::string(son.get_last_name()).rfind("Jr."));
    PLAYER too_old;
    too_old.age = 40;   // ten years younger than the fathers
    EXPECT_FALSE(make_prospect_a_junior(&loaded, &too_old, league));
}
