// position_conversion_test.cpp - unproductive young minor leaguers are
// tried at the other side of the game and kept there only when worth more;
// a player is converted once, and only where the computer may sign.
#include "ai/organization/position_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "ai/front_office.h"
#include "model/links/ai.h"
#include "model/people/batting_lines.h"
#include "support/buffered_txt_lines.h"
#include "support/organization_league.h"

namespace {

// Checks convert_positions, which tries an organisation's young players on the other side of the
// game: pitchers in the field, fielders on the mound. The helpers build players who qualify for a
// conversion, and each test then spoils one condition at a time, such as rating, worth, age,
// production or control by a human. LOWEST and HIGHEST serve as values that settle the comparison
// of worth, so that another condition decides the outcome. Results are read from position, role,
// the position_converted flag and the buffered history lines.
constexpr int16_t LOWEST = std::numeric_limits<int16_t>::min();
constexpr int16_t HIGHEST = std::numeric_limits<int16_t>::max();
// At first base alone and fully experienced, an infield range of 23 rates
// 25 there, and 24 rates 26.
constexpr uint8_t RANGE_RATING_25 = 23;
constexpr uint8_t RANGE_RATING_26 = 24;

class PositionConversion : public OrganizationFixture {
protected:
    PositionConversion() { install_front_office(); }

    // A reliever of the farm who fields first base only; worth the given
    // pitching talent as he stands.
    PLAYER *pitcher(uint8_t infield_range, int16_t pitching_talent, TEAM *team = nullptr)
    {
        PLAYER *player = player_on(team ? team : farm, "Arm", POSITION_PITCHER);
        player->role = 12;
        player->age = 24;
        player->true_fielding_ratings.infield_range = infield_range;
        player->fielding_experience[3] = 200;
        player->values.pitching_value_talent = pitching_talent;
        return player;
    }
    // A shortstop of the farm with a repertoire of the given size.
    PLAYER *fielder(int pitches)
    {
        PLAYER *player = player_on(farm, "Bat", 6);
        player->age = 24;
        for (PITCHING_RATING_SET *set :
             {&player->true_pitching_ratings.overall, &player->true_pitching_ratings.talent,
              &player->pitching_ratings.overall, &player->pitching_ratings.talent}) {
            set->stuff = 120;
            set->control = 110;
            set->movement = 115;
        }
        for (int pitch = 0; pitch < pitches; ++pitch) {
            player->true_pitching_ratings.pitches.rating[pitch] = 100;
            player->true_pitching_ratings.pitches_talent.rating[pitch] = 110;
            player->pitching_ratings.pitches.rating[pitch] = 100;
        }
        return player;
    }
    // His pitching talent once he pitches, as the conversion will find it.
    static int16_t talent_as_pitcher(PLAYER *player)
    {
        const uint8_t position = player->position;
        player->position = POSITION_PITCHER;
        player->compute_values();
        const int16_t talent = player->values.pitching_value_talent;
        player->position = position;
        // The role goes back to 0 with the position, as the tests expect of a fielder who was not
        // converted.
        player->role = 0;
        player->compute_values();
        return talent;
    }
    // A strong season of 200 hits in 400 at-bats, enough to count as productive. The player's
    // batting lines take ownership of the line.
    static void add_season_line(PLAYER *player, int16_t year)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = year;
        line->split_id = 1;
        line->ab = 400;
        line->h = 200;
        line->pa = 400;
        player->batting_lines.add(std::move(line));
    }
    static std::vector<std::string> history_of(const PLAYER *player)
    {
        std::vector<std::string> texts;
        // Other players and other files may have lines in the same buffer, so only this player's
        // history lines are kept.
        for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines())
            if (line.file_type == TXT_FILE_PLAYER_HISTORY && line.owner_id == player->player_id)
                texts.push_back(line.text);
        return texts;
    }
};

TEST_F(PositionConversion, InstalledForTheSeasonsEnd)
{
    EXPECT_EQ(ai_season_end_link.convert_positions, &convert_positions);
}

TEST_F(PositionConversion, APitcherWhoFieldsAndIsWorthMoreThereMovesToTheField)
{
    // A rating of 25 at first base is not enough even for a pitcher worth nothing on the mound,
    // while 26 is. The second player has the 26 but is worth more as a pitcher, so each of the
    // first two fails on one condition alone.
    PLAYER *at_25 = pitcher(RANGE_RATING_25, LOWEST);
    PLAYER *worth_less = pitcher(RANGE_RATING_26, HIGHEST);
    PLAYER *converted = pitcher(RANGE_RATING_26, LOWEST);
    convert_positions(top);

    for (PLAYER *player : {at_25, worth_less}) {
        EXPECT_EQ(player->position, POSITION_PITCHER);
        EXPECT_EQ(player->role, 12);
        EXPECT_FALSE(player->position_converted);
    }
    EXPECT_EQ(converted->position, 3);
    EXPECT_EQ(converted->role, 0);
    EXPECT_TRUE(converted->position_converted);
    EXPECT_EQ(history_of(converted), std::vector<std::string>{"[G]Was converted from Pitcher to First Base."});
}

TEST_F(PositionConversion, APositionPlayerMustBeWorthClearlyMoreOnTheMound)
{
    PLAYER *stays = fielder(2);
    // The fielder moves only if 90 % of his pitching talent is strictly above his present talent.
    // With a pitching talent of 100 the bar is 90: a fielder worth 90 stays and one worth 89 goes.
    const int16_t needed = static_cast<int16_t>(std::lround(0.9 * talent_as_pitcher(stays)));
    // Stops the test if the ratings give a bar near zero or below, where the comparison would
    // prove little.
    ASSERT_GT(needed, 10);
    stays->values.talent_value = needed;   // 90 % of his pitching talent is not more
    PLAYER *converted = fielder(2);
    converted->values.talent_value = static_cast<int16_t>(needed - 1);
    PLAYER *one_pitch = fielder(1);
    one_pitch->values.talent_value = LOWEST;

    convert_positions(top);
    for (PLAYER *player : {stays, one_pitch}) {
        EXPECT_EQ(player->position, 6);
        EXPECT_EQ(player->role, 0);
        EXPECT_FALSE(player->position_converted);
    }
    EXPECT_EQ(converted->position, POSITION_PITCHER);
    // Either role is accepted, since the test does not fix which of the two the pitcher is given.
    EXPECT_TRUE(converted->role == 11 || converted->role == 12);
    EXPECT_TRUE(converted->position_converted);
    EXPECT_EQ(history_of(converted), std::vector<std::string>{"[G]Was converted from Shortstop to Pitcher."});
}

// The limit is inclusive: 27 is converted, 28 is not. The two fielders have the pitches and the
// low worth for a move, so only the good season and the earlier conversion hold them back.
TEST_F(PositionConversion, OnlyUnproductivePlayersOf27OrLessAreTriedOnce)
{
    PLAYER *old = pitcher(RANGE_RATING_26, LOWEST);
    old->age = 28;
    PLAYER *youngest_old = pitcher(RANGE_RATING_26, LOWEST);
    youngest_old->age = 27;
    PLAYER *productive = fielder(2);
    productive->values.talent_value = LOWEST;
    add_season_line(productive, 2025);
    PLAYER *converted_before = fielder(3);
    converted_before->values.talent_value = LOWEST;
    converted_before->position_converted = 1;

    convert_positions(top);
    EXPECT_EQ(old->position, POSITION_PITCHER);
    EXPECT_EQ(youngest_old->position, 3);
    EXPECT_EQ(productive->position, 6);
    EXPECT_EQ(converted_before->position, 6);
}

TEST_F(PositionConversion, AnOrganizationWithoutAffiliatesTriesItsReservePlayers)
{
    PLAYER *active = pitcher(RANGE_RATING_26, LOWEST, rival);
    PLAYER *reserve = pitcher(RANGE_RATING_26, LOWEST, rival);
    // Takes him off the active roster but leaves him with the organisation. Without affiliates
    // only such reserves are tried, so the active pitcher with the same ratings stays.
    rival->remove_player_from_lists(false, reserve->player_id, false);
    PLAYER *farmhand = pitcher(RANGE_RATING_26, LOWEST);
    convert_positions(rival);
    EXPECT_EQ(active->position, POSITION_PITCHER);
    EXPECT_EQ(reserve->position, 3);
    EXPECT_EQ(farmhand->position, POSITION_PITCHER);   // another organisation's
}

TEST_F(PositionConversion, NothingWhereTheComputerMayNotSign)
{
    PLAYER *player = pitcher(RANGE_RATING_26, LOWEST);
    top->prevent_any_moves = 1;
    convert_positions(top);
    EXPECT_EQ(player->position, POSITION_PITCHER);
    // Lifted again so that the checks below depend on the human manager alone.
    top->prevent_any_moves = 0;

    // The human manager of the organisation keeps its minor-league
    // signings: neither the top team nor its computer-run farm converts.
    auto human = std::make_unique<HUMAN_MANAGER>();
    // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
    HUMAN_MANAGER *manager = human.get();
    loaded.add_human_manager(std::move(human));
    top->human_team = 1;
    top->human_id = manager->player_id;
    PLAYER *farm_reserve = pitcher(RANGE_RATING_26, LOWEST);
    // The farm has no affiliates of its own, so a call for it looks at reserves. He has to be one,
    // or he would stay a pitcher for the wrong reason.
    farm->remove_player_from_lists(false, farm_reserve->player_id, false);
    convert_positions(top);
    convert_positions(farm);
    EXPECT_EQ(player->position, POSITION_PITCHER);
    EXPECT_EQ(farm_reserve->position, POSITION_PITCHER);

    // A 1 here hands the minor-league signings to the computer. Nothing else changes between the
    // two calls for the farm, so this setting alone lets the conversion through.
    manager->team_controls[static_cast<int>(CONTROL_KIND::MINOR_LEAGUE_SIGNINGS)] = 1;
    convert_positions(farm);
    EXPECT_EQ(farm_reserve->position, 3);
}

} // namespace
