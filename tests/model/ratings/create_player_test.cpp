// create_player_test.cpp - every caller's kind of new player comes out
// valid: ratings in range, a role for every pitcher, ages by kind, no
// 29 February, hidden numbers in range, temporary players unnamed.
#include "model/people/player_creation.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/links/setup.h"
#include "model/ratings/creation_state.h"
#include "model/world/nation.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"

namespace {

class CreatePlayer : public LoadedLeagueFixture {
protected:
    void SetUp() override
    {
        set_game_random_seed(1999);
        loaded.world->current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2026), CALENDAR_DAY(1));
    }
    void TearDown() override { creation_state = CREATION_STATE{}; }

    static void expect_valid(const PLAYER &player, int youngest, int oldest)
    {
        ASSERT_GE(player.position, 1);
        ASSERT_LE(player.position, 10);
        if (player.position == POSITION_PITCHER) {
            ASSERT_GE(player.role, 11);
            ASSERT_LE(player.role, 13);
        }
        ASSERT_GE(player.age, youngest);
        ASSERT_LE(player.age, oldest);
        ASSERT_FALSE(player.date_of_birth.month == 2 && player.date_of_birth.day == 29);
        ASSERT_TRUE(player.date_of_birth.is_set());
        for (int32_t number : {player.hidden_number_1, player.hidden_number_2, player.hidden_number_3,
                               player.hidden_number_4, player.hidden_number_5, player.hidden_number_6}) {
            ASSERT_GE(number, 1);
            ASSERT_LE(number, 10000000);
        }
        const BATTING_RATING_SET &batting = player.true_batting_ratings.overall;
        ASSERT_GE(batting.contact, 1);
        ASSERT_GE(batting.power, 1);
        ASSERT_LE(player.true_batting_ratings.talent.power, 350);
        ASSERT_GE(player.true_batting_ratings.talent.contact, batting.contact);
        ASSERT_GE(player.true_pitching_ratings.overall.stuff, 1);
        ASSERT_GE(player.true_pitching_ratings.misc.stamina, 1);
        ASSERT_GE(player.running_ratings.speed, 1);
        ASSERT_GE(player.height, 160);
        ASSERT_EQ(player.weight % 5, 0);
        ASSERT_LE(player.options_used, 3);
        ASSERT_EQ(player.free_agent, 1);
    }
};

} // namespace

TEST_F(CreatePlayer, EveryKindForALeagueIsValid)
{
    LEAGUE *league = add_league();
    league->avg_rating_contact = 100;
    league->avg_rating_stuff = 100;
    const struct {
        uint8_t kind;
        int youngest;
        int oldest;
    } kinds[] = {{CREATED_PROSPECT, 16, 24}, {CREATED_ADULT, 17, 30}, {CREATED_PRO, 17, 45}, {CREATED_YOUTH, 15, 19}};
    for (const auto &kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind.kind));
        int pitchers = 0;
        for (int i = 0; i < 150; ++i) {
            std::unique_ptr<PLAYER> player =
                create_player(static_cast<uint8_t>(i % 14), &loaded, kind.kind, league, nullptr, i % 5 == 0, false,
                              false, i % 7 == 0);
            ASSERT_NE(player, nullptr);
            expect_valid(*player, kind.youngest, kind.oldest);
            EXPECT_EQ(player->last_league_id, league->league_id);
            if (kind.kind == CREATED_PROSPECT) {
                EXPECT_EQ(player->draft_eligible, 1);
            }
            EXPECT_NE(player->values.talent_value, 0);
            pitchers += player->position == POSITION_PITCHER;
        }
        EXPECT_GT(pitchers, 20);
    }
}

TEST_F(CreatePlayer, AFeederLeaguesAndANationsPlayers)
{
    LEAGUE *top = add_league();
    top->avg_rating_contact = 110;
    LEAGUE *college = add_league();
    college->fed_league_id = static_cast<int16_t>(top->league_id);
    college->league_level = 9;
    for (int i = 0; i < 100; ++i) {
        std::unique_ptr<PLAYER> prospect =
            create_player(0, &loaded, CREATED_PROSPECT, college, nullptr, false, false, false, false);
        expect_valid(*prospect, 16, 20);   // born in Y - 18 with the default ages
        EXPECT_EQ(prospect->college, 1);
        std::unique_ptr<PLAYER> adult = create_player(0, &loaded, CREATED_PRO, college, nullptr, false, false, false, false);
        expect_valid(*adult, 16, 40);
        EXPECT_EQ(adult->mlb_service_days, 0);   // a feeder league gives no service time
    }
    NATION nation;
    nation.id = 4;
    nation.baseball_quality = 3;
    for (int i = 0; i < 100; ++i) {
        std::unique_ptr<PLAYER> player = create_player(0, &loaded, CREATED_YOUTH, nullptr, &nation, false, false, false, false);
        expect_valid(*player, 15, 19);
        EXPECT_EQ(player->hidden, 1);
        EXPECT_EQ(player->nation_id, 4);
        EXPECT_EQ(player->draft_league_id, 0);
    }
    EXPECT_EQ(create_player(0, &loaded, CREATED_PROSPECT, nullptr, &nation, false, false, false, false), nullptr);
    std::unique_ptr<PLAYER> neutral = create_player(6, nullptr, CREATED_PRO, nullptr, nullptr, false, false, false, false);
    ASSERT_NE(neutral, nullptr);
    EXPECT_EQ(neutral->position, 6);
}

TEST_F(CreatePlayer, ATemporaryPlayerIsJimUnknownWithoutServiceTime)
{
    LEAGUE *league = add_league();
    std::unique_ptr<PLAYER> player = create_player(12, &loaded, CREATED_PRO, league, nullptr, false, true, false, false);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->position, POSITION_PITCHER);
    EXPECT_EQ(player->role, 12);
    EXPECT_STREQ(player->get_first_name(), "Jim");
    EXPECT_STREQ(player->get_last_name(), "Unknown");
    EXPECT_EQ(player->mlb_service_days, 0);
    EXPECT_EQ(player->secondary_service_days, 0);
    EXPECT_EQ(player->personality_greed, 0);   // no person attributes
}

TEST_F(CreatePlayer, AProspectWithSchoolHistoryGetsAnAmateurSeason)
{
    LEAGUE *league = add_league();
    for (int i = 0; i < 50; ++i) {
        std::unique_ptr<PLAYER> prospect =
            create_player(0, &loaded, CREATED_PROSPECT, league, nullptr, false, false, true, false);
        ASSERT_GE(prospect->batting_lines.count() + prospect->pitching_lines.count(), 1);
        ASSERT_GE(prospect->school_level, 1);
        ASSERT_LE(prospect->school_level, 5);
        if (prospect->position == POSITION_PITCHER) {
            ASSERT_EQ(prospect->pitching_lines.count(), 1);
        }
    }
}

namespace {

DATABASE *being_set_up = nullptr;

} // namespace

// A two-way prospect may be valued into a pitcher after the role step, so
// his pitcher role is revised too; a new game's own database keeps the
// drawn roles.
TEST_F(CreatePlayer, AProspectPitcherWhoIsNoStarterHasAPotentialGradeBelowThree)
{
    LEAGUE *league = add_league();
    league->league_level = 1;
    league->avg_rating_stuff = 100;
    league->avg_rating_movement = 100;
    league->avg_rating_control = 100;
    ASSERT_EQ(loaded.get_main_league(), league);
    const auto graded_non_starters = [&](int count) {
        int found = 0;
        int two_way_pitchers = 0;
        for (int i = 0; i < count; ++i) {
            const uint8_t request = static_cast<uint8_t>(i % 2 ? 0 : 12 + i % 4 / 2);
            std::unique_ptr<PLAYER> prospect =
                create_player(request, &loaded, CREATED_PROSPECT, league, nullptr, false, false, false, false);
            if (prospect->position != POSITION_PITCHER)
                continue;
            two_way_pitchers += creation_state.creation_two_way;
            found += prospect->role != 11 && prospect->get_starting_pitcher_grade(0, true) >= 3;
        }
        EXPECT_GT(two_way_pitchers, 10);
        return found;
    };
    EXPECT_EQ(graded_non_starters(3000), 0);

    being_set_up = &loaded;
    const SETUP_NEW_GAME_DATABASE_LINK link{[] { return being_set_up; }};
    install_setup_new_game_database_link(&link);
    EXPECT_GT(graded_non_starters(1000), 0);
    reset_setup_new_game_database_link();
}
