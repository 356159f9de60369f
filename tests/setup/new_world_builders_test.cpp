// new_world_builders_test.cpp - fictional leagues from structure counts, the
// inaugural draft events and the schedules of a new world.
#include "setup/world/new_world_builders.h"

#include <gtest/gtest.h>

#include <string>

#include "model/leagues/league_structure.h"
#include "model/links/setup.h"
#include "model/world/league_event.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"

namespace {

// Builds small fictional leagues in an in-memory database and checks names, numbers, rule values,
// parent links, rebuilds, draft events and schedules. A test describes a structure with shape(),
// hands it to build(), then reads the teams back through team_at(). These helpers share the world
// inside `loaded`, so a test that loops over cases calls new_world() first; otherwise the leagues
// and events of the case before would still be there. A parent league has to be built before its
// minor or feeder league, because the parent's id is an argument of the build.
class NewWorldBuilders : public LoadedLeagueFixture {
protected:
    NewWorldBuilders()
    {
        // The builders on their own: a suite before this one in the program
        // may have installed the setup area's links, whose naming pass takes
        // the teams' carried-over marks.
        reset_setup_team_identity_link();
        // With a fixed seed the random numbers drawn during a test repeat from run to run, so a
        // failure can be reproduced.
        set_game_random_seed(138);
        new_world();
    }

    // A world of its own for each case of a table; the teams stay.
    void new_world()
    {
        // The assignment destroys the world held before, so a LEAGUE pointer taken from it must
        // not be used after this call.
        loaded.world = std::make_unique<WORLD>(&loaded);
        loaded.world->start_year = 2012;
        loaded.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
    }

    // Both sub-league slots are filled even when sub_leagues is 1; sub_league_count decides how
    // many are built. shape(1, 1, 8) therefore gives one division of 8 teams, while shape(2, 2, 3)
    // gives 2 x 2 x 3 = 12 teams.
    static LEAGUE_STRUCTURE_COUNTS shape(int sub_leagues, int divisions, int teams)
    {
        LEAGUE_STRUCTURE_COUNTS counts;
        counts.sub_league_count = sub_leagues;
        for (int s = 0; s < 2; ++s) {
            counts.division_count[s] = divisions;
            for (int d = 0; d < divisions; ++d)
                counts.team_count[s][d] = teams;
        }
        return counts;
    }

    // The builder reports failure with id 0, which becomes a null pointer here. The defaults make
    // a top league; passing `old` asks for a rebuild of that league instead of a new one.
    LEAGUE *build(const LEAGUE_STRUCTURE_COUNTS &counts, int32_t parent = 0, uint8_t level = 1,
                  LEAGUE *old = nullptr)
    {
        int32_t id = create_fictional_league(&loaded, counts, parent, level, 0, old);
        return id != 0 ? loaded.world->get_league(id) : nullptr;
    }

    TEAM *team_at(const LEAGUE &league, int s, int d, int t) const
    {
        return loaded.get_team(league.get_division(s, d)->get_team_id(t));
    }
};

TEST_F(NewWorldBuilders, SmallestTopLeague)
{
    LEAGUE *league = build(shape(1, 1, 2));
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(100, league->league_id);
    EXPECT_EQ(100, league->career_record_book.league_id);
    EXPECT_STREQ("Fictional Baseball League", league->name.c_str());
    EXPECT_STREQ("FBL", league->abbr.c_str());
    ASSERT_EQ(1, league->sub_league_count());
    // A lone sub-league stays unnamed; names such as "Sub League 1" are expected only when there
    // are two.
    EXPECT_STREQ("", league->get_sub_league(0)->name.c_str());
    EXPECT_EQ(0, league->get_sub_league(0)->designated_hitter);
    EXPECT_STREQ("Division 1", league->get_division(0, 0)->name.c_str());
    // Division ids count from 1, although the index given to get_division() counts from 0.
    EXPECT_EQ(1, league->get_division(0, 0)->division_id);
    const TEAM *first = team_at(*league, 0, 0, 0);
    const TEAM *second = team_at(*league, 0, 0, 1);
    EXPECT_STREQ("Team 1", first->name.c_str());
    EXPECT_STREQ("T1", first->abbr.c_str());
    EXPECT_STREQ("Team 2", second->name.c_str());
    EXPECT_STREQ("T2", second->abbr.c_str());
    EXPECT_EQ(100, second->league_id);
    EXPECT_EQ(1u, first->background_color_id);
    EXPECT_EQ(2u, first->third_color_id);
    EXPECT_EQ(0u, first->text_color_id);
    EXPECT_EQ(25, league->rules_active_roster_limit);
    EXPECT_EQ(1, league->start_fantasy_draft);
    EXPECT_EQ(1, league->cba_2012_rules);
    EXPECT_EQ(162, league->rules_schedule_games_per_team);
    EXPECT_EQ(1, league->rules_schedule_balanced);
    EXPECT_EQ(2012, league->historical_year);
    EXPECT_EQ(1, league->evolution_enabled);
    EXPECT_EQ(100, league->inaugural_draft.league_id);
    // One league is its own reference: 5 rounds.
    EXPECT_EQ(5, league->rules_amateur_draft_rounds);
    // One round more is generated than is drafted: 6 against 5 here, and 11 against 10 for the
    // parent with three minor leagues.
    EXPECT_EQ(6, league->draft_generate_rounds);
}

TEST_F(NewWorldBuilders, TwoSubLeaguesAreNamedAndNumbered)
{
    LEAGUE *league = build(shape(2, 2, 3));
    ASSERT_EQ(2, league->sub_league_count());
    EXPECT_STREQ("Sub League 1", league->get_sub_league(0)->name.c_str());
    EXPECT_STREQ("SL1", league->get_sub_league(0)->abbr.c_str());
    EXPECT_STREQ("Sub League 2", league->get_sub_league(1)->name.c_str());
    EXPECT_STREQ("SL2", league->get_sub_league(1)->abbr.c_str());
    EXPECT_EQ(1, league->get_sub_league(1)->sub_league_id);
    // Team numbers run on across divisions and sub-leagues.
    EXPECT_STREQ("Team 12", team_at(*league, 1, 1, 2)->name.c_str());
    EXPECT_EQ(1, team_at(*league, 1, 1, 2)->sub_league_id);
}

TEST_F(NewWorldBuilders, TripleAAffiliatesUntilThePoolIsEmpty)
{
    LEAGUE *top = build(shape(1, 1, 8));
    // Ten minor league teams meet eight possible parents, so places 0 to 7 get a parent each and
    // places 8 and 9 are left without one.
    LEAGUE *minor = build(shape(1, 1, 10), top->league_id, 2);
    ASSERT_NE(minor, nullptr);
    EXPECT_STREQ("FBL Triple A", minor->name.c_str());
    EXPECT_STREQ("FBLAAA", minor->abbr.c_str());
    EXPECT_EQ(top->league_id, minor->parent_league_id);
    EXPECT_EQ(1, minor->stats_detail);
    EXPECT_EQ(144, minor->rules_schedule_games_per_team);
    EXPECT_EQ(7, minor->rules_disabled_list_length);
    EXPECT_EQ(8 * 1500, minor->rules_average_attendance);
    EXPECT_EQ(0, minor->rules_active_roster_limit);
    // Which parent a team gets is left open. Collecting the ids only proves that no parent is
    // handed out twice.
    std::vector<int32_t> parents;
    for (int t = 0; t < 8; ++t) {
        const TEAM *team = team_at(*minor, 0, 0, t);
        const TEAM *parent = loaded.get_team(team->parent_team_id);
        ASSERT_NE(parent, nullptr) << t;
        EXPECT_EQ(std::string(parent->name.c_str()) + " AAA", team->name.c_str());
        EXPECT_STREQ(parent->abbr.c_str(), team->abbr.c_str());
        // The link has to hold in both directions: the minor league team names its parent, and the
        // parent holds the team in its first affiliate slot.
        EXPECT_EQ(team->team_id, parent->affiliate_team_ids[0]);
        EXPECT_EQ(2, team->level);
        for (int32_t seen : parents)
            EXPECT_NE(seen, parent->team_id);
        parents.push_back(parent->team_id);
    }
    // The pool is empty: plain teams numbered by their place.
    EXPECT_STREQ("Team 9", team_at(*minor, 0, 0, 8)->name.c_str());
    EXPECT_EQ(0, team_at(*minor, 0, 0, 9)->parent_team_id);
}

TEST_F(NewWorldBuilders, FeederLeaguesByLevel)
{
    struct CASE {
        uint8_t level;
        int games, attendance, age_min, age_max;
    };
    for (CASE c : {CASE{9, 50, 1500, 18, 21}, CASE{10, 40, 400, 15, 18}}) {
        SCOPED_TRACE(c.level);
        // A fresh world per level means draft_feeding_mode is read from a top league that only
        // this feeder has touched.
        new_world();
        LEAGUE *top = build(shape(1, 1, 4));
        LEAGUE *feeder = build(shape(1, 1, 4), top->league_id, c.level);
        EXPECT_EQ(c.games, feeder->rules_schedule_games_per_team);
        EXPECT_EQ(c.attendance, feeder->rules_average_attendance);
        EXPECT_EQ(c.age_min, feeder->created_age_min);
        EXPECT_EQ(c.age_max, feeder->created_age_max);
        EXPECT_EQ(c.age_max, feeder->age_maximum);
        EXPECT_EQ(c.age_min, feeder->age_minimum);
        // A feeder is tied to the top league as a whole through fed_league_id; its teams get no
        // parent team, unlike those of the level 2 league above.
        EXPECT_EQ(top->league_id, feeder->fed_league_id);
        EXPECT_EQ(1, top->draft_feeding_mode);
        EXPECT_EQ(0, team_at(*feeder, 0, 0, 0)->parent_team_id);
    }
}

TEST_F(NewWorldBuilders, ParentRoundsGrowWithItsMinorLeagues)
{
    LEAGUE *top = build(shape(1, 1, 4));
    build(shape(1, 1, 4), top->league_id, 2);
    build(shape(1, 1, 4), top->league_id, 3);
    // Two minor leagues present when the third is built: n = 2.
    build(shape(1, 1, 4), top->league_id, 4);
    // Building a minor league updates its parent's draft rounds, so the top league is read after
    // the last build. A top league alone has 5 rounds, as SmallestTopLeague checks.
    EXPECT_EQ(10, top->rules_amateur_draft_rounds);
    EXPECT_EQ(11, top->draft_generate_rounds);
    EXPECT_EQ(10, top->first_year_player_draft.rounds);
}

TEST_F(NewWorldBuilders, DesignatedHitterFromTheParentsYear)
{
    for (int year : {1972, 1973}) {
        new_world();
        LEAGUE *top = build(shape(1, 1, 2));
        // The year must be changed before the minor league is built, since the build reads it from
        // the parent. 1972 gives no designated hitter, 1973 gives one.
        top->historical_year = static_cast<int16_t>(year);
        LEAGUE *minor = build(shape(2, 1, 2), top->league_id, 2);
        EXPECT_EQ(year >= 1973 ? 1 : 0, minor->get_sub_league(0)->designated_hitter) << year;
    }
}

TEST_F(NewWorldBuilders, UnknownParentBuildsNothing)
{
    EXPECT_EQ(0, create_fictional_league(&loaded, shape(1, 1, 2), 55, 2, 0, nullptr));
    EXPECT_EQ(0, loaded.world->leagues.count());
    EXPECT_EQ(0, loaded.teams.count());
}

TEST_F(NewWorldBuilders, RebuildKeepsTheLeagueAndItsRemainingPlaces)
{
    LEAGUE *old = build(shape(1, 1, 3));
    old->name.set("Korven League");
    old->rules_schedule_games_per_team = 120;
    TEAM *kept = team_at(*old, 0, 0, 1);
    kept->name.set("Vondburg");
    TEAM *dropped = team_at(*old, 0, 0, 2);
    // The id is copied before the rebuild, so the later lookup does not depend on the old pointer.
    int32_t dropped_id = dropped->team_id;
    LEAGUE *rebuilt = build(shape(1, 1, 2), 0, 1, old);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(1, loaded.world->leagues.count());
    EXPECT_EQ(100, rebuilt->league_id);
    EXPECT_STREQ("Korven League", rebuilt->name.c_str());
    EXPECT_EQ(120, rebuilt->rules_schedule_games_per_team);
    // The live database makes new teams carrying the old one's identity.
    const TEAM *second = team_at(*rebuilt, 0, 0, 1);
    EXPECT_STREQ("Vondburg", second->name.c_str());
    EXPECT_EQ(100, get_carried_over_mark(second));
    EXPECT_EQ(100, second->league_id);
    EXPECT_NE(dropped_id, team_at(*rebuilt, 0, 0, 0)->team_id);
    // The team that lost its place is still found in the database; a league_id of -1 marks it as
    // belonging to no league.
    EXPECT_EQ(-1, loaded.get_team(dropped_id)->league_id);
}

TEST_F(NewWorldBuilders, InauguralDraftRounds)
{
    struct CASE {
        int limit, affiliates, rounds;
    };
    for (CASE c : {CASE{25, 0, 45}, CASE{25, 3, 100}, CASE{0, 0, 25}}) {
        SCOPED_TRACE(c.rounds);
        new_world();
        LEAGUE *league = build(shape(1, 1, 2));
        league->rules_active_roster_limit = static_cast<uint16_t>(c.limit);
        // The affiliates go to the second team alone, and still raise the rounds from 45 to 100,
        // so the first team's slots cannot be what decides. No teams are created for these ids.
        for (int slot = 0; slot < c.affiliates; ++slot)
            team_at(*league, 0, 0, 1)->affiliate_team_ids[slot] = 900 + slot;
        create_inaugural_draft_event(&loaded);
        EXPECT_EQ(c.rounds, league->inaugural_draft.rounds);
        EXPECT_EQ(1, league->inaugural_draft.draft_type);
        EXPECT_EQ(1, league->next_draft_type);
        ASSERT_EQ(1, loaded.world->league_events.count());
        EXPECT_STREQ("FBL Inaugural Draft", loaded.world->league_events.get(0)->name.c_str());
    }
}

TEST_F(NewWorldBuilders, SecondScheduleRunAddsNoGames)
{
    LEAGUE *league = build(shape(1, 1, 4));
    league->start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2012), CALENDAR_DAY(5));
    league->rules_schedule_games_per_team = 12;
    create_schedules(&loaded);
    int32_t games = loaded.world->schedule.count();
    // Without this check two empty schedules would also count as equal.
    EXPECT_GT(games, 0);
    create_schedules(&loaded);
    EXPECT_EQ(games, loaded.world->schedule.count());
}

}   // namespace
