// create_player_test.cpp - every caller's kind of new player comes out
// valid: ratings in range, a role for every pitcher, ages by kind, no
// 29 February, hidden numbers in range, temporary players unnamed.
#include "model/people/player_creation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/links/setup.h"
#include "model/people/school.h"
#include "model/ratings/created_history.h"
#include "model/ratings/creation_state.h"
#include "model/world/nation.h"
#include "support/loaded_league.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "utilities/game_random.h"

namespace {

// After create_player returns, creation_state still describes the player just made, and some tests
// read the two-way flag from it. It is cleared at the end of each test so that nothing carries
// over to other fixtures.
class CreatePlayer : public LoadedLeagueFixture {
protected:
    void SetUp() override
    {
        set_game_random_seed(1999);
        // Ages follow from this date. On 1 March most birthdays of the year are still to come, so
        // the age limits in the tables below often lie one under the plain difference in years.
        loaded.world->current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2026), CALENDAR_DAY(1));
    }
    void TearDown() override { creation_state = CREATION_STATE{}; }

    // Checks what must hold for any created player, whoever asked for him; the caller supplies
    // just the ages. A failed ASSERT leaves this function but not the calling test, so later
    // checks and players still run.
    static void expect_valid(const PLAYER &player, int youngest, int oldest)
    {
        ASSERT_GE(player.position, 1);
        ASSERT_LE(player.position, 10);
        // Roles 11 to 13 are starter and the two kinds of reliever, and a pitcher without one is
        // invalid. Nothing is said about the role of a fielder, who may have one as a two-way
        // player.
        if (player.position == POSITION_PITCHER) {
            ASSERT_GE(player.role, 11);
            ASSERT_LE(player.role, 13);
        }
        ASSERT_GE(player.age, youngest);
        ASSERT_LE(player.age, oldest);
        // A birthday on 29 February would be missing in three years out of four, so creation must
        // not give one.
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
        // There is no slack here: the talent for contact is at least the current rating, whatever
        // the kind and age.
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
    // These are the widest ages for a league that sets no limits of its own.
    const struct {
        uint8_t kind;
        int youngest;
        int oldest;
    } kinds[] = {{CREATED_PROSPECT, 16, 24}, {CREATED_ADULT, 17, 30}, {CREATED_PRO, 17, 45}, {CREATED_YOUTH, 15, 19}};
    for (const auto &kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind.kind));
        int pitchers = 0;
        for (int i = 0; i < 150; ++i) {
            // The request runs from 0 to 13: 0 leaves the position open, 1 to 10 name one, and 11
            // to 13 name a pitcher's role. Solid talent comes with every fifth player and a forced
            // high tier with every seventh, so players 0, 35, 70 and so on get both.
            std::unique_ptr<PLAYER> player =
                create_player(static_cast<uint8_t>(i % 14), &loaded, kind.kind, league, nullptr, i % 5 == 0, false,
                              false, i % 7 == 0);
            ASSERT_NE(player, nullptr);
            expect_valid(*player, kind.youngest, kind.oldest);
            EXPECT_EQ(player->last_league_id, league->league_id);
            if (kind.kind == CREATED_PROSPECT) {
                EXPECT_EQ(player->draft_eligible, 1);
            }
            // A talent value of 0 would mean that the player left creation without being valued.
            EXPECT_NE(player->values.talent_value, 0);
            pitchers += player->position == POSITION_PITCHER;
        }
        // Requests 11 to 13 alone make up 30 of the 150 calls. The limit lies lower because a
        // two-way player may end at his field position.
        EXPECT_GT(pitchers, 20);
    }
}

TEST_F(CreatePlayer, AFeederLeaguesAndANationsPlayers)
{
    LEAGUE *top = add_league();
    top->avg_rating_contact = 110;
    LEAGUE *college = add_league();
    // Naming the league it feeds is what makes this a feeder league. The id is narrowed to the
    // width of the field.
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
        // A player made for a nation has no league. He comes out hidden, carries the nation's id
        // and belongs to no league's draft.
        std::unique_ptr<PLAYER> player = create_player(0, &loaded, CREATED_YOUTH, nullptr, &nation, false, false, false, false);
        expect_valid(*player, 15, 19);
        EXPECT_EQ(player->hidden, 1);
        EXPECT_EQ(player->nation_id, 4);
        EXPECT_EQ(player->draft_league_id, 0);
    }
    // A prospect needs a league; with a nation alone, nothing is created and the caller gets a
    // null pointer it has to check for.
    EXPECT_EQ(create_player(0, &loaded, CREATED_PROSPECT, nullptr, &nation, false, false, false, false), nullptr);
    // A player can be made without database, league or nation, and the requested position is still
    // honored.
    std::unique_ptr<PLAYER> neutral = create_player(6, nullptr, CREATED_PRO, nullptr, nullptr, false, false, false, false);
    ASSERT_NE(neutral, nullptr);
    EXPECT_EQ(neutral->position, 6);
}

TEST_F(CreatePlayer, ATemporaryPlayerIsJimUnknownWithoutServiceTime)
{
    LEAGUE *league = add_league();
    // The seventh argument marks the player as temporary. The request of 12 still counts in full
    // and gives a pitcher with role 12.
    std::unique_ptr<PLAYER> player = create_player(12, &loaded, CREATED_PRO, league, nullptr, false, true, false, false);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->position, POSITION_PITCHER);
    EXPECT_EQ(player->role, 12);
    EXPECT_STREQ(player->get_first_name(), "Jim");
    EXPECT_STREQ(player->get_last_name(), "Unknown");
    EXPECT_EQ(player->mlb_service_days, 0);
    EXPECT_EQ(player->secondary_service_days, 0);
    EXPECT_EQ(player->personality_greed, 0);   // no person attributes
    EXPECT_EQ(player->temporary_player, 1);
}

TEST_F(CreatePlayer, AProspectWithSchoolHistoryGetsAnAmateurSeason)
{
    LEAGUE *league = add_league();
    for (int i = 0; i < 50; ++i) {
        std::unique_ptr<PLAYER> prospect =
            create_player(0, &loaded, CREATED_PROSPECT, league, nullptr, false, false, true, false);
        // The amateur season may be batting or pitching, so the two counts are added. A pitcher
        // must have exactly one pitching line.
        ASSERT_GE(prospect->batting_lines.count() + prospect->pitching_lines.count(), 1);
        ASSERT_GE(prospect->school_level, 1);
        ASSERT_LE(prospect->school_level, 5);
        if (prospect->position == POSITION_PITCHER) {
            ASSERT_EQ(prospect->pitching_lines.count(), 1);
        }
    }
}

namespace {

// The link below is built from a lambda without captures, which can't see a test's local
// variables, so the database has to be reached through a variable at this level.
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
    // The league must count as the main league of the database, or the grades below would not be
    // measured against the averages just set.
    ASSERT_EQ(loaded.get_main_league(), league);
    // Counts the pitchers who are not starters although their potential grade as a starter is 3 or
    // more. Creation should have made these men starters, so the count is expected to be zero
    // outside a new game's setup.
    const auto graded_non_starters = [&](int count) {
        int found = 0;
        int two_way_pitchers = 0;
        for (int i = 0; i < count; ++i) {
            // Odd players leave the position open. The even ones alternate between the two relief
            // roles: i % 4 / 2 is 0 for player 0 and 1 for player 2, giving 12 and then 13.
            const uint8_t request = static_cast<uint8_t>(i % 2 ? 0 : 12 + i % 4 / 2);
            std::unique_ptr<PLAYER> prospect =
                create_player(request, &loaded, CREATED_PROSPECT, league, nullptr, false, false, false, false);
            // A two-way player may have been valued into his field position, where a pitcher grade
            // says nothing about his role.
            if (prospect->position != POSITION_PITCHER)
                continue;
            // The flag still belongs to the player just created, so it has to be read before the
            // next call.
            two_way_pitchers += creation_state.creation_two_way;
            found += prospect->role != 11 && prospect->get_starting_pitcher_grade(0, true) >= 3;
        }
        // Guards against an empty result: a count of zero proves little unless enough two-way
        // pitchers, the case at issue, were among those looked at.
        EXPECT_GT(two_way_pitchers, 10);
        return found;
    };
    EXPECT_EQ(graded_non_starters(4000), 0);

    // From here on the loaded database counts as the one being set up, so the drawn roles stay and
    // some relievers with a starter's grade must appear. This also shows that the zero above was
    // not due to such players being too rare.
    being_set_up = &loaded;
    const SETUP_NEW_GAME_DATABASE_LINK link{[] { return being_set_up; }};
    install_setup_new_game_database_link(&link);
    EXPECT_GT(graded_non_starters(4000), 0);
    // The installed link is a local of this test, so it must be taken out before the test returns.
    // The check before it is an EXPECT, which lets a failing run get this far as well.
    reset_setup_new_game_database_link();
}

namespace {

// Decides what create_player is given: an ordinary league, one that feeds another, one with its
// own age limits, or a nation in place of a league.
enum class MADE_FOR { LEAGUE, FEEDER, AGED_LEAGUE, NATION };

// The flags stand in the order in which create_player takes them, after the league or nation. The
// two ages are the limits passed to expect_valid.
struct CALLER_ROW {
    const char *caller;
    uint8_t request;
    uint8_t kind;
    MADE_FOR made_for;
    bool solid_talent;
    bool temporary;
    bool with_school_history;
    bool force_high_tier;
    int youngest;
    int oldest;
};

// The calls the rest of the system makes, one row each, with the ages the
// kind and the league allow (today is 1 March).
constexpr CALLER_ROW CALLER_ROWS[] = {
    {"nation pool, youth", 0, CREATED_YOUTH, MADE_FOR::NATION, false, false, false, true, 15, 19},
    {"nation pool, adult", 0, CREATED_ADULT, MADE_FOR::NATION, false, false, false, false, 20, 29},
    {"fictional roster, starter", 11, CREATED_PRO, MADE_FOR::LEAGUE, false, false, false, false, 17, 45},
    {"fictional roster, reliever", 12, CREATED_ADULT, MADE_FOR::LEAGUE, false, false, false, false, 20, 32},
    {"fictional roster, closer", 13, CREATED_PROSPECT, MADE_FOR::LEAGUE, false, false, false, false, 16, 24},
    {"fictional roster, fill-up", 7, CREATED_PRO, MADE_FOR::LEAGUE, true, false, false, false, 17, 45},
    {"league stock, kind 1", 4, CREATED_ADULT, MADE_FOR::LEAGUE, true, false, false, false, 20, 32},
    {"historical draft pool", 0, CREATED_PROSPECT, MADE_FOR::LEAGUE, false, false, true, false, 16, 24},
    {"league free agents", 0, CREATED_PROSPECT, MADE_FOR::FEEDER, true, false, false, false, 17, 19},
    {"league free agents, kind 1", 0, CREATED_ADULT, MADE_FOR::FEEDER, false, false, false, false, 18, 37},
    {"international free agents", 0, CREATED_PRO, MADE_FOR::NATION, false, false, false, true, 17, 45},
    {"team roster fill", 11, CREATED_PRO, MADE_FOR::AGED_LEAGUE, true, false, false, false, 20, 24},
    {"player for a game", 12, CREATED_PRO, MADE_FOR::LEAGUE, false, true, false, false, 17, 45},
    {"CSV import", 1, CREATED_ADULT, MADE_FOR::AGED_LEAGUE, true, false, false, false, 20, 24},
    {"create-player dialog", 5, CREATED_PROSPECT, MADE_FOR::AGED_LEAGUE, false, false, false, false, 20, 21},
};

} // namespace

namespace {

// Saved and read back through the player record, he keeps what creation
// gave him; the reader rebuilds the overall ratings from the splits, so from
// the first read on the stored bytes stay the same.
void expect_read_back_whole(PLAYER &player)
{
    // Three sets of bytes are involved. The first may differ from the second, because reading
    // rebuilds the overall ratings; the second and third must be equal. Comparing the first two
    // directly would fail on correct players.
    const std::vector<uint8_t> bytes = saved_bytes(player);
    ASSERT_FALSE(bytes.empty());
    PLAYER read;
    ASSERT_TRUE(load_from_bytes(read, bytes));
    const std::vector<uint8_t> read_bytes = saved_bytes(read);
    PLAYER again;
    ASSERT_TRUE(load_from_bytes(again, read_bytes));
    ASSERT_EQ(saved_bytes(again), read_bytes);
    // Talent and splits are compared as whole sets, since they come back as they were stored. The
    // rebuilt overall ratings are left out on purpose of these comparisons.
    ASSERT_EQ(read.true_batting_ratings.talent, player.true_batting_ratings.talent);
    ASSERT_EQ(read.true_batting_ratings.vsr, player.true_batting_ratings.vsr);
    ASSERT_EQ(read.true_pitching_ratings.talent, player.true_pitching_ratings.talent);
    ASSERT_EQ(read.position, player.position);
    ASSERT_EQ(read.role, player.role);
    ASSERT_EQ(read.hidden_number_1, player.hidden_number_1);
    ASSERT_EQ(read.mlb_service_days, player.mlb_service_days);
    ASSERT_EQ(read.options_used, player.options_used);
    ASSERT_EQ(read.nation_id, player.nation_id);
    ASSERT_EQ(read.school_level, player.school_level);
    ASSERT_EQ(read.true_pitching_ratings.pitches_talent, player.true_pitching_ratings.pitches_talent);
    ASSERT_EQ(read.hidden_number_6, player.hidden_number_6);
    ASSERT_EQ(read.date_of_birth.day, player.date_of_birth.day);
    ASSERT_EQ(read.batting_lines.count(), player.batting_lines.count());
    ASSERT_EQ(read.pitching_lines.count(), player.pitching_lines.count());
}

} // namespace

TEST_F(CreatePlayer, EveryCallerRowGivesValidPlayers)
{
    LEAGUE *league = add_league();
    league->avg_rating_contact = 100;
    league->avg_rating_stuff = 100;
    league->rules_amateur_draft_rounds = 20;
    LEAGUE *feeder = add_league();
    // Feeder and top league are linked by id, so the top league has to be added first.
    feeder->fed_league_id = static_cast<int16_t>(league->league_id);
    feeder->league_level = 10;
    LEAGUE *aged = add_league();
    // A league's own limits narrow the ages of each kind: a pro, otherwise 17 to 45, is 20 to 24
    // here.
    aged->created_age_min = 20;
    aged->created_age_max = 24;
    NATION nation;
    nation.id = 3;
    nation.baseball_quality = 5;
    // Stands until the end of the test, so it covers each save and read made in the loop.
    SCOPED_RECORD_VERSIONS versions;
    for (const CALLER_ROW &row : CALLER_ROWS) {
        SCOPED_TRACE(row.caller);
        // A nation row ends with a null league, and the call below passes the nation just in that
        // case, so a player is never made for both.
        const LEAGUE *made_for = row.made_for == MADE_FOR::LEAGUE ? league
            : row.made_for == MADE_FOR::FEEDER                    ? feeder
            : row.made_for == MADE_FOR::AGED_LEAGUE               ? aged
                                                                  : nullptr;
        for (int i = 0; i < 40; ++i) {
            std::unique_ptr<PLAYER> player =
                create_player(row.request, &loaded, row.kind, made_for, made_for ? nullptr : &nation, row.solid_talent,
                              row.temporary, row.with_school_history, row.force_high_tier);
            ASSERT_NE(player, nullptr);
            expect_valid(*player, row.youngest, row.oldest);
            // A two-way player keeps whichever of his positions values higher.
            if (row.request >= 11 && !creation_state.creation_two_way) {
                ASSERT_EQ(player->position, POSITION_PITCHER);
            } else if (row.request >= 2 && row.request <= 10 && !creation_state.creation_two_way) {
                // Request 0 names no position, so there is nothing to compare for it.
                ASSERT_EQ(player->position, row.request);
            }
            ASSERT_EQ(player->temporary_player, row.temporary ? 1 : 0);
            // Being made for a league decides several fields at once: with one, the player is
            // visible and carries its id as last and draft league; without one, he is hidden and
            // both ids are 0.
            ASSERT_EQ(player->hidden, made_for ? 0 : 1);
            ASSERT_EQ(player->last_league_id, made_for ? made_for->league_id : 0);
            ASSERT_EQ(player->draft_league_id, made_for ? made_for->league_id : 0);
            if (row.kind == CREATED_PROSPECT) {
                ASSERT_EQ(player->draft_eligible, 1);
                ASSERT_EQ(player->experience, 0);
            }
            if (!made_for) {
                ASSERT_EQ(player->nation_id, nation.id);
            }
            if (row.with_school_history) {
                ASSERT_GE(player->batting_lines.count() + player->pitching_lines.count(), 1);
            }
            if (row.temporary) {
                ASSERT_STREQ(player->get_last_name(), "Unknown");
                ASSERT_EQ(player->mlb_service_days, 0);
            }
            if (row.made_for == MADE_FOR::FEEDER) {
                ASSERT_EQ(player->mlb_service_days, 0);
            }
            // Comes last, after the checks on the player as he was created, so a fault in saving
            // isn't mistaken for one in creation.
            expect_read_back_whole(*player);
        }
    }
}

TEST_F(CreatePlayer, AFoundSchoolGivesItsLevelWhateverTheDraw)
{
    auto school = std::make_unique<SCHOOL>();
    school->school_id = 1;
    school->school_level = 5;
    // The world takes over the school here, so the local pointer is empty afterwards and the test
    // goes on by id alone.
    ASSERT_TRUE(loaded.world->add_school(std::move(school)));
    for (int i = 0; i < 30; ++i) {
        PLAYER prospect;
        prospect.position = 6;
        // Known and unknown schools alternate, so a level found for one player must not carry over
        // to the next.
        prospect.school_id = i % 2 ? 1 : 99;   // 99 names no school: a drawn level
        fill_created_player_history(&prospect);
        if (i % 2) {
            // The school's own level has to win in all 15 cases; a drawn level that stayed in
            // place would sooner or later differ from 5.
            ASSERT_EQ(prospect.school_level, 5);
        } else {
            ASSERT_GE(prospect.school_level, 1);
        }
    }
}
