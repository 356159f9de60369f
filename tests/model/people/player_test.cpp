// player_test.cpp - a new player starts as the other subsystems expect, a
// full one frees what he owns and nothing else, and the status queries give
// what the league's rules read from them.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/contract_offer.h"
#include "model/people/player_prefetch.h"

namespace {

// Appends default-built entries and hands their ownership to the list. A fatal assertion may stand
// just in a function returning void, and it leaves this helper alone: the calling test goes on
// after a failed add.
template <typename T> void add_entries(OWNED_PTRARRAY<T> &list, int count)
{
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(list.add(std::make_unique<T>()));
}

// Two seasons in every list and a few of each small record.
void fill_lists(PLAYER &player)
{
    // The loops go over the addresses of the player's lists, so the entries land in the player
    // himself and a kind of line needs one loop for its several lists.
    for (OWNED_PTRARRAY<BASIC_BATTING_STATS> *lines :
         {&player.batting_lines, &player.batting_lines_2, &player.batting_lines_3, &player.game_batting_lines})
        add_entries(*lines, 2);
    for (OWNED_PTRARRAY<BASIC_PITCHING_STATS> *lines : {&player.pitching_lines, &player.pitching_lines_2,
                                                        &player.pitching_lines_3, &player.game_pitching_lines})
        add_entries(*lines, 2);
    for (OWNED_PTRARRAY<BASIC_FIELDING_STATS> *lines :
         {&player.fielding_lines, &player.fielding_lines_2, &player.fielding_lines_3})
        add_entries(*lines, 2);
    add_entries(player.batter_vs_pitcher_lines, 2);
    add_entries(player.at_bat_lines, 2);
    add_entries(player.real_fielding_ratings, 2);
    add_entries(player.awards, 2);
    add_entries(player.streaks, 2);
    add_entries(player.league_leaders, 2);
    add_entries(player.events, 2);
    // The fill appends and does not reset. A list that was not cleared before a second fill ends
    // with four entries instead of two.
    add_entries(player.scouting_reports, 2);
    player.pitch_mix.push_back({1, 60});
    player.historical_id = "cole001";
    player.injury_text = "sore elbow";
}

// Makes a line that carries nothing but its game id, the one field the removal test tells lines
// apart by. The caller owns it until it is moved into a list.
std::unique_ptr<BASIC_BATTING_STATS> batting_game_line(int32_t game_id)
{
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->game_id = game_id;
    return line;
}

// The pitching twin of the batting helper: the removal test gives both the same ids, so one
// expected sequence serves for both lists.
std::unique_ptr<BASIC_PITCHING_STATS> pitching_game_line(int32_t game_id)
{
    auto line = std::make_unique<BASIC_PITCHING_STATS>();
    line->game_id = game_id;
    return line;
}

} // namespace

TEST(Player, NewPlayerStartsEmpty)
{
    const PLAYER player;
    EXPECT_EQ(player.batting_ratings, BATTING_RATINGS());
    EXPECT_EQ(player.true_batting_ratings, BATTING_RATINGS());
    EXPECT_EQ(player.pitching_ratings, PITCHING_RATINGS());
    EXPECT_EQ(player.true_pitching_ratings, PITCHING_RATINGS());
    EXPECT_EQ(player.second_pitches_talent, PITCH_SET());
    EXPECT_EQ(player.fielding_ratings, FIELDING_RATING_SET());
    EXPECT_EQ(player.true_fielding_ratings, FIELDING_RATING_SET());
    EXPECT_EQ(player.running_ratings, RUNNING_RATING_SET());
    // A fresh contract has no years but already counts as a major-league one, so a start with
    // everything zeroed would not do.
    EXPECT_EQ(player.contract.is_major, 1);
    EXPECT_EQ(player.contract_extension.is_major, 1);
    EXPECT_EQ(player.contract.years, 0);
    // The first nine factors start at 1.0 and the tenth at 0.0; one fill value for the whole array
    // would fail one of the two checks.
    for (int factor = 0; factor < 9; ++factor)
        EXPECT_EQ(player.rating_factors[factor], 1.0) << factor;
    EXPECT_EQ(player.rating_factors[9], 0.0);
    // The copy has to agree with the values from the start, before anything has been written to
    // either.
    EXPECT_EQ(player.value_block_copy, player.values);
    EXPECT_EQ(player.values, PLAYER_VALUES());
    EXPECT_EQ(player.morale, 0);
    EXPECT_EQ(player.injury_id, 0);
    EXPECT_TRUE(player.injury_text.is_empty());
    EXPECT_FALSE(player.dl_date.is_set());
    EXPECT_EQ(player.batting_lines.count(), 0);
    EXPECT_EQ(player.scouting_reports.count(), 0);
    EXPECT_EQ(player.awards.count(), 0);
    EXPECT_TRUE(player.offers.empty());
    EXPECT_TRUE(player.pitch_mix.empty());
}

// The first-read fields fill the fewest cache lines only from a line's start;
// the prefetch of them asks for the bytes of a player that may be gone.
TEST(Player, APlayerStartsOnACacheLineAndHisFirstReadsAreAskedForSafely)
{
    // Eight players are held at once so that eight different addresses are tested. A lone
    // allocation could fall on a line's start by chance.
    std::vector<std::unique_ptr<PLAYER>> players;
    for (int i = 0; i < 8; ++i) {
        players.push_back(std::make_unique<PLAYER>());
        EXPECT_EQ(reinterpret_cast<uintptr_t>(players.back().get()) % CACHE_LINE_BYTES, 0u) << i;
    }
    // The end of the first-read block must lie inside the object, or the prefetch would ask for
    // bytes past the player.
    EXPECT_LE(PLAYER_FIRST_READS_END, sizeof(PLAYER));
    // The address is kept while its player is destroyed, which leaves a pointer that may be handed
    // to a prefetch but not read through.
    const PLAYER *gone = players.back().get();
    players.pop_back();
    // These calls have no result to compare. The test passes if they return for a null pointer,
    // for the address of a destroyed player and for a living one.
    prefetch_player_first_reads(nullptr);
    prefetch_player_first_reads(gone);
    prefetch_player_first_reads(players.front().get());
}

TEST(Player, RecordedListsGrowInTheirSteps)
{
    PLAYER player;
    add_entries(player.game_batting_lines, 1);
    add_entries(player.batting_lines, 1);
    add_entries(player.game_pitching_lines, 1);
    add_entries(player.awards, 1);
    // One entry is enough to see the step, because the first add reserves it whole: 64 places for
    // batting games, 32 for season lines and for pitching games.
    EXPECT_EQ(player.game_batting_lines.capacity(), 64);
    EXPECT_EQ(player.batting_lines.capacity(), 32);
    EXPECT_EQ(player.game_pitching_lines.capacity(), 32);
    // Awards have no such large step, and a single entry must not reserve as much as a recorded
    // list does.
    EXPECT_LT(player.awards.capacity(), 32);
}

// Under the sanitizers a double or missing free of any list element fails
// this test; the offers belong to the test and must outlive the player.
TEST(Player, FullPlayerFreesHisListsButNotHisOffers)
{
    // The offers are made outside the inner block, so they are still there to be read after the
    // player's destructor has run.
    auto first_offer = std::make_unique<CONTRACT_OFFER>();
    auto second_offer = std::make_unique<CONTRACT_OFFER>();
    first_offer->offer_id = 1;
    second_offer->offer_id = 2;
    {
        PLAYER player;
        fill_lists(player);
        player.offers = {first_offer.get(), second_offer.get()};
        // The first round tests explicit clearing. It drops the player's pointers to the offers
        // without touching the offers themselves.
        player.clear_lists();
        EXPECT_EQ(player.batting_lines_3.count(), 0);
        EXPECT_EQ(player.game_pitching_lines.count(), 0);
        EXPECT_EQ(player.league_leaders.count(), 0);
        EXPECT_EQ(player.real_fielding_ratings.count(), 0);
        EXPECT_TRUE(player.offers.empty());
        EXPECT_TRUE(player.pitch_mix.empty());
        EXPECT_EQ(player.scouting_reports.count(), 2);   // kept until cleared on their own

        // Filling again gives the destructor something to free at the end of the block. The
        // scouting reports, kept by the clearing, now stand at four, and the offers are listed
        // once more so that destruction meets a list with entries.
        fill_lists(player);
        player.offers = {first_offer.get(), second_offer.get()};
    }
    // Reading the offers after the player is gone would trip the sanitizers if he had freed them.
    EXPECT_EQ(first_offer->offer_id, 1);
    // Neither clearing nor destruction counts as withdrawing, so the mark stays 0.
    EXPECT_EQ(second_offer->withdrawn, 0);
}

TEST(Player, WithdrawingOffersMarksThemAndEmptiesTheList)
{
    // The offers are locals, so withdrawing must mark them and forget them, not delete them. They
    // are declared before the player and so are destroyed after him.
    CONTRACT_OFFER first_offer;
    CONTRACT_OFFER second_offer;
    PLAYER player;
    player.offers = {&first_offer, &second_offer};
    player.withdraw_contract_offers();
    EXPECT_TRUE(player.offers.empty());
    EXPECT_EQ(first_offer.withdrawn, 1);
    EXPECT_EQ(second_offer.withdrawn, 1);
}

TEST(PlayerStatus, ResetMoraleByLevel)
{
    struct CASE {
        int level;
        bool also_performance;
        int16_t morale;
        int16_t performance;
    };
    // Level 50 is neutral and each step from it is worth 10 points: 60 gives (60 - 50) * 10 = 100,
    // and 0 gives -500. The middle case leaves the performance part out, so its 33 must survive.
    for (const CASE &test : {CASE{50, true, 0, 0}, CASE{60, false, 100, 33}, CASE{0, true, -500, 0}}) {
        SCOPED_TRACE(test.level);
        PLAYER player;
        // The parts start at values other than zero, so a part that the reset overlooked would
        // show.
        player.morale = 7;
        player.morale_player_performance = 33;
        player.morale_player_role = 5;
        player.morale_team_performance = 6;
        player.morale_team_transactions = 8;
        player.reset_morale(test.level, test.also_performance);
        EXPECT_EQ(player.morale, test.morale);
        EXPECT_EQ(player.morale_player_performance, test.performance);
        EXPECT_EQ(player.morale_player_role, 0);
        EXPECT_EQ(player.morale_team_performance, 0);
        EXPECT_EQ(player.morale_team_transactions, 0);
    }
}

TEST(PlayerStatus, PositionOrRole)
{
    PLAYER pitcher;
    pitcher.position = 1;
    pitcher.role = 12;
    EXPECT_EQ(pitcher.get_position_or_role(), 12);
    PLAYER shortstop;
    shortstop.position = 6;
    // The shortstop carries a role as well, which must be ignored: the role replaces the position
    // just for position 1.
    shortstop.role = 12;
    EXPECT_EQ(shortstop.get_position_or_role(), 6);
}

TEST(PlayerStatus, OpenWaivers)
{
    struct CASE {
        uint8_t on_waivers;
        int32_t claimed_team_id;
        uint8_t days_left;
        bool is_open;
    };
    // The first case meets the three conditions: on waivers, unclaimed, no days left. The other
    // three break one condition apiece, so none of them can be dropped unnoticed.
    const CASE cases[] = {{1, 0, 0, true}, {1, 14, 0, false}, {1, 0, 2, false}, {0, 0, 0, false}};
    for (const CASE &test : cases) {
        // The byte fields are widened to int because a stream would print an unsigned char as a
        // character.
        SCOPED_TRACE(testing::Message() << int(test.on_waivers) << " " << test.claimed_team_id << " "
                                        << int(test.days_left));
        PLAYER player;
        player.is_on_waivers = test.on_waivers;
        player.claimed_team_id = test.claimed_team_id;
        player.days_on_waivers_left = test.days_left;
        EXPECT_EQ(player.is_on_open_waivers(), test.is_open);
    }
}

TEST(PlayerStatus, ClearingWaiversZeroesTheFiveFieldsOnly)
{
    PLAYER player;
    player.is_on_waivers = 1;
    player.irrevocable_waivers = 1;
    player.days_on_waivers = 4;
    player.days_on_waivers_left = 3;
    player.claimed_team_id = 14;
    player.designated_for_assignment = 1;
    player.days_on_dfa_left = 5;
    // The call returns the player it was made on, so it can be chained.
    EXPECT_EQ(player.clear_waiver_status(), &player);
    // One sum covers the five fields. They held 1, 1, 4, 3 and 14, so a single field left as it
    // was keeps the sum from being 0.
    EXPECT_EQ(player.is_on_waivers + player.irrevocable_waivers + player.days_on_waivers
                  + player.days_on_waivers_left + player.claimed_team_id,
              0);
    // Designation for assignment is not a waiver field.
    EXPECT_EQ(player.designated_for_assignment, 1);
    EXPECT_EQ(player.days_on_dfa_left, 5);
}

TEST(PlayerStatus, Rule5Eligibility)
{
    struct CASE {
        const char *what;
        uint8_t pro_years;
        int16_t protected_years;
        uint8_t on_40_man;
        uint8_t on_dl60;
        uint8_t designated;
        uint8_t mlb_years;
        bool is_eligible;
    };
    // The first two cases sit on either side of the service limit: with 4 protected years, 2 are
    // too few and 3 are enough. The others have 5 years and no protection, so the roster fields
    // alone decide them.
    const CASE cases[] = {
        {"2 pro years, 4 protected", 2, 4, 0, 0, 0, 0, false},
        {"3 pro years, 4 protected", 3, 4, 0, 0, 0, 0, true},
        {"on the 40-man roster", 5, 0, 1, 0, 0, 0, false},
        {"on the 60-day list", 5, 0, 0, 1, 0, 0, false},
        {"designated with 4 major years", 5, 0, 0, 0, 1, 4, false},
        {"designated with 3 major years", 5, 0, 0, 0, 1, 3, true},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.what);
        PLAYER player;
        player.pro_service_years = test.pro_years;
        player.years_protected_from_rule_5 = test.protected_years;
        player.is_on_secondary = test.on_40_man;
        player.is_on_dl60 = test.on_dl60;
        player.designated_for_assignment = test.designated;
        // Major-league years matter here for a designated player: 4 of them keep him out, while 3
        // leave him eligible.
        player.mlb_service_years = test.mlb_years;
        EXPECT_EQ(player.is_rule5_draft_eligible(), test.is_eligible);
    }
}

TEST(PlayerStatus, CountAwardsByLeagueKindAndYearLimit)
{
    PLAYER player;
    // League 4's award has the same kind as two of league 3's but an earlier year, so a count that
    // ignored the league would come out too high.
    const struct {
        int32_t league;
        uint8_t award;
        int16_t year;
    } awards[] = {{3, 1, 2020}, {3, 1, 2022}, {3, 2, 2021}, {4, 1, 2019}};
    for (const auto &given : awards) {
        auto entry = std::make_unique<PLAYER_AWARD>();
        entry->league_id = given.league;
        entry->award_id = given.award;
        entry->year = given.year;
        ASSERT_TRUE(player.awards.add(std::move(entry)));
    }
    EXPECT_EQ(player.count_awards(3, 1), 2);   // limit 0: every year
    EXPECT_EQ(player.count_awards(3, 2), 1);
    EXPECT_EQ(player.count_awards(5, 1), 0);
    // The limit is an upper bound: 2020 counts and 2022 is too late.
    EXPECT_EQ(player.count_awards(3, 1, 2021), 1);
    EXPECT_EQ(player.count_awards(3, 1, 2022), 2);   // the limit's own year counts
    // Nothing in league 3 is as old as 2019. The award of that year belongs to league 4 and must
    // not slip in.
    EXPECT_EQ(player.count_awards(3, 1, 2019), 0);
}

TEST(PlayerStatus, InjuryName)
{
    OWNED_PTRARRAY<INJURY> injuries;
    for (const char *name : {"strained hamstring", "torn labrum"}) {
        auto injury = std::make_unique<INJURY>();
        injury->name = name;
        // The count is read before the add, so the records are numbered from 1 and id 2 is the
        // torn labrum.
        injury->injury_record_id = injuries.count() + 1;
        ASSERT_TRUE(injuries.add(std::move(injury)));
    }
    struct CASE {
        int32_t injury_id;
        const char *injury_text;
        const char *name;
    };
    // A matching record wins over the player's own text. Ids 0, 3 and -1 match none and fall back
    // to the text, and an empty text comes out as one blank, so the caller gets something to show.
    const CASE cases[] = {
        {0, "", " "},
        {0, "sore elbow", "sore elbow"},
        {2, "sore elbow", "torn labrum"},
        {3, "sore elbow", "sore elbow"},
        {3, "", " "},
        {-1, "blister", "blister"},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.injury_id);
        PLAYER player;
        player.injury_id = test.injury_id;
        player.injury_text = test.injury_text;
        EXPECT_STREQ(get_injury_name(player, injuries), test.name);
    }
    PLAYER player;
    player.injury_id = 1;
    EXPECT_STREQ(get_injury_name(player), " ");   // no league loaded: the text, blank here

    // A name stays valid for two more calls.
    player.injury_text = "first";
    // The pointer is kept while the text changes and two more names are asked for, so a result
    // that merely followed the player's current text would not pass.
    const char *first = get_injury_name(player);
    player.injury_text = "second";
    get_injury_name(player);
    get_injury_name(player);
    EXPECT_STREQ(first, "first");
}

TEST(Player, RemovingUnscheduledGameLinesDropsOnlyExhibitionGames)
{
    OWNED_PTRARRAY<SCHEDULED_GAME> schedule;
    for (int16_t type : {GT_REGULAR, GT_EXHIBITION, GT_PLAYOFF, GT_EXHIBITION}) {
        auto game = std::make_unique<SCHEDULED_GAME>();
        // Ids follow the slots from 1, so 2 and 4 are the exhibition games.
        game->game_id = schedule.count() + 1;
        game->game_type = type;
        // The count is 3 while the fourth game is being built, so the second exhibition game is
        // the deleted one.
        game->deleted = schedule.count() == 3;   // a deleted slot names no game
        ASSERT_TRUE(schedule.add(std::move(game)));
    }
    PLAYER player;
    // Game 2 appears twice, apart from each other, so the walk has to go on after its first
    // removal. Id 0, the unknown 99 and the deleted slot's 4 find no exhibition game and stay.
    for (int32_t game_id : {1, 2, 0, 3, 2, 99, 4}) {
        ASSERT_TRUE(player.game_batting_lines.add(batting_game_line(game_id)));
        ASSERT_TRUE(player.game_pitching_lines.add(pitching_game_line(game_id)));
    }
    ASSERT_TRUE(player.batting_lines.add(batting_game_line(2)));   // season lines are left alone

    player.remove_unscheduled_game_lines(schedule);

    const std::vector<int32_t> kept = {1, 0, 3, 99, 4};
    // The sizes are settled before the loop, since a shorter list would make the indexed reads
    // below invalid.
    ASSERT_EQ(player.game_batting_lines.count(), static_cast<int32_t>(kept.size()));
    ASSERT_EQ(player.game_pitching_lines.count(), static_cast<int32_t>(kept.size()));
    for (size_t i = 0; i < kept.size(); ++i) {
        // The survivors must keep their recorded order as well as their number.
        EXPECT_EQ(player.game_batting_lines.get(static_cast<int32_t>(i))->game_id, kept[i]);
        EXPECT_EQ(player.game_pitching_lines.get(static_cast<int32_t>(i))->game_id, kept[i]);
    }
    // This season line carries the exhibition game's id 2 and still stays, so the removal does not
    // reach beyond the two lists of game lines.
    EXPECT_EQ(player.batting_lines.count(), 1);
}
