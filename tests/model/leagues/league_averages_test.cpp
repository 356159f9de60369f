// league_averages_test.cpp - the league's value lists and tables count its
// best players by role up to the quotas of its number of teams.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/leagues/league_averages.h"
#include "model/leagues/league_log_records.h"
#include "model/people/coach.h"
#include "model/people/player_values.h"
#include "support/recording_league.h"

namespace {

class LeagueAverages : public RecordingLeagueFixture {
protected:
    // Teams 4 .. count join team 3's division.
    void grow_to_teams(int count)
    {
        DIVISION *division = league->sub_leagues.get(1)->divisions.get(0);
        for (int32_t id = 4; id <= count; ++id) {
            auto added = std::make_unique<TEAM>("Extra", "EXT", "Club");
            added->league_id = LEAGUE_ID;
            database.add_team(std::move(added));
            division->add_team_id(id);
        }
    }

    PLAYER &fielder(uint8_t position, int contact)
    {
        PLAYER &player = add_player(EAST_TEAM, position);
        player.true_batting_ratings.overall.contact = static_cast<uint8_t>(contact);
        player.true_batting_ratings.talent.contact = static_cast<uint8_t>(contact);
        return player;
    }

    // A pitcher of the role; with can_start he throws three good pitches
    // with the stamina of a starter, else he cannot start at all.
    PLAYER &pitcher(uint8_t role, bool can_start, int stuff = 50)
    {
        PLAYER &player = add_player(EAST_TEAM, 1);
        player.role = role;
        PITCHING_RATINGS &ratings = player.true_pitching_ratings;
        ratings.overall.stuff = static_cast<uint8_t>(stuff);
        ratings.misc.velocity = 10;
        ratings.misc.stamina = can_start ? 80 : 10;
        if (can_start) {
            ratings.pitches[PITCH::FASTBALL] = 50;
            ratings.pitches[PITCH::SLIDER] = 50;
            ratings.pitches[PITCH::SINKER] = 70;
        }
        return player;
    }

    using ENTRIES = std::vector<std::pair<int, int32_t>>;
    static ENTRIES entries(const OWNED_PTRARRAY<LEAGUE_VALUE> &list)
    {
        ENTRIES found;
        for (int32_t i = 0; i < list.count(); ++i)
            found.emplace_back(list.get(i)->position, list.get(i)->value);
        return found;
    }

    std::map<int, int> entries_by_group(const OWNED_PTRARRAY<LEAGUE_VALUE> &list) const
    {
        std::map<int, int> counts;
        for (int32_t i = 0; i < list.count(); ++i)
            ++counts[list.get(i)->position];
        return counts;
    }
};

TEST_F(LeagueAverages, QuotasKeepTheBestOfEachRole)
{
    grow_to_teams(30);   // quotas: 10 + 30 a position, 160 starters, 160 relievers
    for (int i = 0; i < 41; ++i)
        fielder(2, 30 + i);   // the 41st of them counts nowhere
    for (int i = 0; i < 41; ++i)
        fielder(i % 2 == 0 ? 3 : 10, 40 + i);   // first basemen and designated hitters share group 3
    for (int i = 0; i < 161; ++i)
        pitcher(11, false, 40 + i % 30);
    for (int i = 0; i < 161; ++i)
        pitcher(12, false, 40 + i % 30);
    league->compute_average_ratings();

    std::map<int, int> counts = entries_by_group(league->league_values);
    EXPECT_EQ(counts[2], 40);
    EXPECT_EQ(counts[3], 40);
    EXPECT_EQ(counts[10], 80);
    EXPECT_EQ(counts[11], 160);
    EXPECT_EQ(counts[12], 160);
    EXPECT_EQ(counts[13], 160);
    EXPECT_EQ(counts[1], 320);
    EXPECT_EQ(entries_by_group(league->league_potential_values), counts);

    EXPECT_EQ(league->value_grade_table[13], league->value_grade_table[12]);
    EXPECT_EQ(league->stats_value_table[13], league->stats_value_table[12]);
}

TEST_F(LeagueAverages, EntriesByRole)
{
    const PLAYER &reliever = pitcher(12, false);
    const PLAYER &shortstop = fielder(6, 60);
    PLAYER &closer = pitcher(13, true);
    ASSERT_GE(closer.get_starting_pitcher_grade(LEAGUE_ID, false), 3);
    league->compute_average_ratings();

    std::map<int, int> counts = entries_by_group(league->league_values);
    // The reliever: 12, 13 and 1; the shortstop: 6 and 10; the closer who
    // can start counts as a starter: 11 and 1.
    EXPECT_EQ(counts, (std::map<int, int>{{1, 2}, {6, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}}));
    EXPECT_EQ(league->value_grade_table[6], shortstop.values.overall_value);
    EXPECT_EQ(league->value_grade_table[12], reliever.values.overall_value);
    EXPECT_EQ(league->value_grade_table[0],
              std::lround((reliever.values.overall_value + shortstop.values.overall_value
                           + closer.values.overall_value) / 3.0));
    EXPECT_EQ(league->value_grade_table[1],
              std::lround((reliever.values.pitching_value + closer.values.pitching_value) / 2.0));
    EXPECT_EQ(league->avg_rating_contact, 60);
    EXPECT_EQ(league->avg_rating_stuff, 50);
    EXPECT_EQ(league->avg_rating_overall, (50 + 60) / 7);
}

// The starter grades read the main league's pitching averages: a pass that
// moves them marks the values of every pitcher it valued changed, one that
// moves none of them leaves the revisions of the unchanged players. A
// hitter's blocks never read a starter grade, so his revision stands.
TEST_F(LeagueAverages, MovedPitchingAveragesMarkTheValuedPitchersChanged)
{
    PLAYER &shortstop = fielder(6, 60);
    PLAYER &starter = pitcher(11, true);
    // The first pass moves the averages from nothing, the second values the
    // players from what that left.
    league->compute_average_ratings();
    league->compute_average_ratings();
    ASSERT_EQ(database.get_main_league(), league);
    const uint32_t shortstop_revision = shortstop.value_revision;
    const uint32_t starter_revision = starter.value_revision;
    league->compute_average_ratings();
    EXPECT_EQ(shortstop.value_revision, shortstop_revision);
    EXPECT_EQ(starter.value_revision, starter_revision);

    shortstop.true_batting_ratings.overall.contact = 80;   // the contact average moves
    league->compute_average_ratings();
    EXPECT_EQ(league->avg_rating_contact, 80);
    EXPECT_EQ(starter.value_revision, starter_revision);
    const uint32_t shortstop_valued = shortstop.value_revision;
    EXPECT_NE(shortstop_valued, shortstop_revision);   // his own ratings moved

    starter.true_pitching_ratings.overall.stuff = 90;   // and now the stuff average
    const uint32_t starter_valued = starter.value_revision;
    league->compute_average_ratings();
    EXPECT_EQ(league->avg_rating_stuff, 90);
    EXPECT_NE(starter.value_revision, starter_valued);
    EXPECT_EQ(shortstop.value_revision, shortstop_valued);
}

// Every block kept across a move of the starter-grade averages is the block
// a computation gives after it: a pitcher's own block is valued anew (the
// move alone changes his grade), a hitter's own block and his evaluator's
// view stand even when he has a starter's arm.
TEST_F(LeagueAverages, BlocksKeptAcrossMovedPitchingAveragesAreFresh)
{
    PLAYER &starter = pitcher(11, true);
    PLAYER &shortstop = fielder(6, 60);
    shortstop.true_pitching_ratings = starter.true_pitching_ratings;
    COACH evaluator;
    evaluator.favor_pitching_to_hitting = 20;
    evaluator.favor_veterans_to_prospects = 2;
    league->compute_average_ratings();
    league->compute_average_ratings();
    const int grade_before = starter.get_starting_pitcher_grade(0, false);
    PLAYER_VALUES shortstop_seen;
    shortstop.compute_values(&evaluator, &shortstop_seen);
    const PLAYER_VALUES shortstop_before = shortstop.values;
    const uint32_t shortstop_revision = shortstop.value_revision;

    pitcher(12, false, 250);   // the stuff average climbs past the starter's pitches
    pitcher(12, false, 250);
    league->compute_average_ratings();
    ASSERT_NE(starter.get_starting_pitcher_grade(0, false), grade_before);
    for (PLAYER *player : {&shortstop, &starter}) {
        SCOPED_TRACE(player == &starter ? "the starter" : "the shortstop");
        player->compute_values();   // the day's upkeep: kept while it holds
        PLAYER_VALUES fresh = player->values;
        player->compute_values(nullptr, &fresh);
        EXPECT_EQ(player->values, fresh);
    }
    EXPECT_EQ(shortstop.values, shortstop_before);
    EXPECT_EQ(shortstop.value_revision, shortstop_revision);
    PLAYER_VALUES seen_now;
    shortstop.compute_values(&evaluator, &seen_now);
    EXPECT_EQ(seen_now, shortstop_seen);
}

// A move of the stuff average that changes no threshold (0.65 x 50 and
// 0.65 x 51 both round to 33) leaves the starter's grades, and so his block:
// his revision stands, his own block keeps holding, and it is the block a
// computation from nothing gives after the move. A move to 60 changes the
// thresholds (39) but not his grades in his league: his revision moves (a
// grade elsewhere may have), and his own block still holds, as computed.
// Past his pitches his grade moves, and so does his block.
TEST_F(LeagueAverages, APitcherWhoseGradesTheMoveLeavesKeepsHisValues)
{
    PLAYER &starter = pitcher(11, true);
    league->compute_average_ratings();
    league->compute_average_ratings();
    ASSERT_EQ(league->avg_rating_stuff, 50);
    const int grade = starter.get_starting_pitcher_grade(0, false);
    const uint32_t revision = starter.value_revision;

    pitcher(12, false, 52);
    league->compute_average_ratings();
    ASSERT_EQ(league->avg_rating_stuff, 51);
    EXPECT_EQ(starter.get_starting_pitcher_grade(0, false), grade);
    EXPECT_EQ(starter.value_revision, revision);
    EXPECT_TRUE(starter.own_values_hold());
    const PLAYER_VALUES kept = starter.values;
    starter.own_value_inputs_held = false;
    starter.compute_values();
    EXPECT_EQ(starter.values, kept);

    const uint32_t revision_at_51 = starter.value_revision;
    for (int i = 0; i < 4; ++i)
        pitcher(12, false, 64);
    league->compute_average_ratings();
    ASSERT_EQ(league->avg_rating_stuff, 60);
    EXPECT_EQ(starter.get_starting_pitcher_grade(0, false), grade);
    EXPECT_NE(starter.value_revision, revision_at_51);
    EXPECT_TRUE(starter.own_values_hold());
    const PLAYER_VALUES kept_at_60 = starter.values;
    starter.own_value_inputs_held = false;
    starter.compute_values();
    EXPECT_EQ(starter.values, kept_at_60);

    // Past his pitches: his grade moves, and his block is valued anew.
    pitcher(12, false, 250);
    pitcher(12, false, 250);
    league->compute_average_ratings();
    ASSERT_NE(starter.get_starting_pitcher_grade(0, false), grade);
    starter.compute_values();
    const PLAYER_VALUES kept_past = starter.values;
    starter.own_value_inputs_held = false;
    starter.compute_values();
    EXPECT_EQ(starter.values, kept_past);
}

// The lists are written over their old entries: whether they come out
// shorter, as long with other values, or longer, they hold what lists made
// from empty hold, and their revisions move (the grades' sorted copies go
// by them). A null slot of a loaded list is filled.
TEST_F(LeagueAverages, ListsWrittenOverTheOldEntriesEqualFreshOnes)
{
    std::vector<PLAYER *> players;
    for (int i = 0; i < 6; ++i)
        players.push_back(&fielder(static_cast<uint8_t>(2 + i % 3), 40 + 5 * i));
    players.push_back(&pitcher(12, false));
    league->league_values.add(nullptr);
    league->compute_average_ratings();
    const struct {
        const char *name;
        std::function<void()> change;
    } changes[] = {
        {"shorter", [&] { players[0]->retired = true; }},
        {"other values",
         [&] {
             players.back()->true_pitching_ratings.overall.stuff = 90;
             players.back()->mark_values_changed();
         }},
        {"longer", [&] { fielder(7, 55), pitcher(11, true); }},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.name);
        const ENTRIES before = entries(league->league_values);
        const uint32_t values_revision = league->league_values.revision();
        const uint32_t potentials_revision = league->league_potential_values.revision();
        c.change();
        league->compute_average_ratings();
        const ENTRIES written = entries(league->league_values);
        const ENTRIES written_potentials = entries(league->league_potential_values);
        EXPECT_NE(written, before);
        EXPECT_NE(league->league_values.revision(), values_revision);
        EXPECT_NE(league->league_potential_values.revision(), potentials_revision);
        league->clear_value_lists();
        league->compute_average_ratings();
        EXPECT_EQ(written, entries(league->league_values));
        EXPECT_EQ(written_potentials, entries(league->league_potential_values));
    }
}

// Under the held scope a league weighs the players its own walk finds:
// those in it, last in it or drafted by it, in the active players' order,
// never a retired one or one of another league only.
TEST_F(LeagueAverages, HeldPlayersAreTheWalkedOnes)
{
    constexpr int32_t OTHER_LEAGUE = LEAGUE_ID + 7;
    fielder(6, 60);
    pitcher(12, false);
    PLAYER &moved = fielder(4, 50);
    moved.league_id = OTHER_LEAGUE;
    moved.last_league_id = LEAGUE_ID;
    PLAYER &drafted = fielder(5, 55);
    drafted.league_id = OTHER_LEAGUE;
    drafted.last_league_id = OTHER_LEAGUE;
    drafted.draft_league_id = LEAGUE_ID;
    fielder(2, 70).league_id = OTHER_LEAGUE;
    fielder(3, 80).retired = true;
    pitcher(11, true).draft_league_id = LEAGUE_ID;   // in it and drafted by it: once

    league->compute_average_ratings();
    const ENTRIES walked = entries(league->league_values);
    const ENTRIES walked_potentials = entries(league->league_potential_values);
    EXPECT_EQ(entries_by_group(league->league_values),
              (std::map<int, int>{{1, 2}, {4, 1}, {5, 1}, {6, 1}, {10, 3}, {11, 1}, {12, 1}, {13, 1}}));
    league->clear_value_lists();
    {
        const AVERAGED_PLAYERS_SCOPE held(database);
        league->compute_average_ratings();
    }
    EXPECT_EQ(entries(league->league_values), walked);
    EXPECT_EQ(entries(league->league_potential_values), walked_potentials);
}

TEST_F(LeagueAverages, AgeCountsTheDaysSinceTheBirthday)
{
    world().current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(SEASON), CALENDAR_DAY(1));
    PLAYER &player = fielder(6, 50);
    player.age = 25;
    player.date_of_birth.set_date(CALENDAR_MONTH(12), CALENDAR_YEAR(2001), CALENDAR_DAY(31));
    league->compute_average_ratings();
    EXPECT_DOUBLE_EQ(league->avg_rating_age, 25 + 1.0 / 365);
}

TEST_F(LeagueAverages, ALeagueWithoutTeamsKeepsItsAverages)
{
    auto lone = std::make_unique<LEAGUE>();
    lone->league_id = LEAGUE_ID + 5;
    lone->avg_rating_contact = 70;
    lone->avg_rating_stuff = 63;
    lone->avg_rating_age = 28;
    lone->value_grade_table[2] = 44;
    lone->league_values.add(std::make_unique<LEAGUE_VALUE>());
    LEAGUE &kept = *lone;
    world().leagues.add(std::move(lone));
    fielder(2, 80).league_id = LEAGUE_ID + 5;
    kept.compute_average_ratings();
    EXPECT_EQ(kept.league_values.count(), 0);
    EXPECT_EQ(kept.league_potential_values.count(), 0);
    EXPECT_EQ(kept.avg_rating_age, 0);
    EXPECT_EQ(kept.avg_rating_contact, 70);
    EXPECT_EQ(kept.value_grade_table[2], 44);
    EXPECT_EQ(kept.avg_rating_overall, (70 + 63) / 7);
}

} // namespace
