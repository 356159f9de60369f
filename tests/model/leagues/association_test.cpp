// association_test.cpp - associations survive a save in each world version,
// write their rules and draft events into their leagues, and redirect owed
// draft picks to the first league's draft.
#include "model/leagues/association.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/season_events.h"
#include "model/links/ai.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "model/teams/team.h"
#include "support/calendar_dates.h"
#include "support/loaded_league.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

namespace {

// Overwrites a constructed association with values that a save has to carry, several of them
// unlike the defaults checked in OlderVersionsKeepTheirDefaults: playoffs are enabled here and
// disabled there, and the active roster limit is 26 against 0. The values must also pass the
// repairs done while loading, or the bytes saved from the loaded copy would differ from the first
// save.
void fill_association(ASSOCIATION &a)
{
    a.association_id = 2;
    a.name.set("Pro Baseball Association");
    a.abbr.set("PBA");
    a.member_leagues = {1, 3};
    a.disable_playoffs = 0;
    a.draft_generate_rounds = 20;
    a.rules_reserve_roster_limit = 15;
    a.rules_rule_5 = 1;
    a.rules_amateur_draft = 1;
    a.rules_active_roster_limit = 26;
    a.rules_expanded_roster_limit = 40;
    a.rules_fa_minimum_years = 6;
    // Stays at or below the free agency minimum of 6. Loading turns a larger value into 0, which
    // would break the byte comparison of the round trip.
    a.rules_salary_arbitration_minimum_years = 3;
    a.rules_foreigner_limit = -1;
    a.draft_date = make_date(2015, 6, 8);
    a.rule_5_draft_date = make_date(2015, 12, 10);
    a.best_of[49] = 9;
    a.round_names[0].set("Interleague Final");
    a.max_round = 2;
    // Has to be non-negative for the round trip, because a negative winner is loaded as 0.
    a.winner = 14;
    a.playoffs_active = 1;
    a.qualifying_mode = ASSOCIATION_QUALIFY_BY_POSITION;
    a.playoff_home_pattern[1] = 6;
    a.playoff_first_round_seeding[0] = 1;
    a.deleted = 0;
    a.draft_pool_reveal_days = 21;
    a.rules_disabled_list_length = 10;
    a.playoff_reseed = 1;
    a.playoff_wildcards_seeded_lowest = 1;
    // Two entries per list let a test tell the second from the first. The slots name leagues 1 + 2
    // * 0 = 1 and 1 + 2 * 1 = 3, matching the member leagues, and the history winners are 2013 and
    // 2014.
    for (int32_t i = 0; i < 2; ++i) {
        auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
        fixture->team_id0 = 1 + i;
        fixture->team_id1 = 10 + i;
        fixture->best_of = 7;
        fixture->result0 = 2;
        a.playoff_fixtures.add(std::move(fixture));
        auto history = std::make_unique<PLAYOFF_FIXTURE>();
        history->winner = 2013 + i;
        a.history_fixtures.add(std::move(history));
        auto slot = std::make_unique<ASSOCIATION_SLOT>();
        slot->league_id = 1 + 2 * i;
        slot->seed = static_cast<int16_t>(i + 1);
        slot->position = 1;
        slot->wild_card = static_cast<uint8_t>(i);
        slot->empty = static_cast<uint8_t>(i);
        a.playoff_slots.add(std::move(slot));
    }
}

} // namespace

// Saves, loads and saves again, then compares the two byte strings. A field skipped by both writer
// and reader would still compare equal, so some loaded values are checked directly too.
TEST(AssociationFile, RoundTripIsByteIdenticalInBothByteOrders)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    // The load call takes no version, so the one set here decides how the bytes are read.
    set_world_record_version(CURRENT_WORLD_RECORD_VERSION);
    ASSOCIATION association;
    fill_association(association);
    // The same flag goes to the save and the load, since the bytes make sense only in the order
    // they were written in.
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "byte-swapped" : "little-endian");
        const std::vector<uint8_t> bytes = saved_bytes(association, swapped);
        ASSERT_FALSE(bytes.empty());
        ASSOCIATION copy;
        ASSERT_TRUE(load_from_bytes(copy, bytes, swapped));
        EXPECT_EQ(saved_bytes(copy, swapped), bytes);
        EXPECT_EQ(copy.member_leagues, (std::vector<int32_t>{1, 3}));
        // Stops the test on a wrong count, before entry 1 of the list is dereferenced.
        ASSERT_EQ(copy.playoff_slots.count(), 2);
        EXPECT_EQ(copy.playoff_slots.get(1)->league_id, 3);
        EXPECT_EQ(copy.history_fixtures.get(1)->winner, 2014);
        EXPECT_EQ(copy.qualifying_mode, ASSOCIATION_QUALIFY_BY_POSITION);
        EXPECT_EQ(copy.rules_foreigner_limit, -1);
    }
}

TEST(AssociationFile, EveryTruncationFails)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    set_world_record_version(CURRENT_WORLD_RECORD_VERSION);
    ASSOCIATION association;
    fill_association(association);
    const std::vector<uint8_t> bytes = saved_bytes(association);
    // The helper takes a factory instead of an object, so that an attempt need not start from what
    // an earlier partial load left behind. The result -1 means that no shortened copy of the bytes
    // was accepted.
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<ASSOCIATION>(); }), -1);
}

// Before world version 53 only the head, the members, the deleted flag and
// the reveal days are stored; below 54 of the league version the playoff
// set-up is missing; the reads repair what the league reader repairs.
TEST(AssociationFile, OlderVersionsKeepTheirDefaults)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    {
        SCOPED_TRACE("world version 52");
        set_world_record_version(52);
        ASSOCIATION association;
        fill_association(association);
        // Used only for its length at the end of this block, where it must exceed that of the
        // short form built by hand.
        const std::vector<uint8_t> bytes = saved_bytes(association);
        // The writer writes the newest form; build the version 52 bytes by
        // hand: id, name, abbr, members, deleted, reveal days.
        MEMORY_DEVICE old;
        ASSOCIATION head;
        head.association_id = 2;
        head.name.set("Old");
        old.put_int32(2);
        old.put_client(&head.name);
        old.put_client(&head.abbr);
        // The member list is stored as a count followed by the ids: one member, league 4.
        old.put_int32(1);
        old.put_int32(4);
        old.put_uint8(0);
        old.put_uint8(25);
        ASSOCIATION copy;
        ASSERT_TRUE(load_from_bytes(copy, old.contents()));
        EXPECT_EQ(copy.member_leagues, std::vector<int32_t>{4});
        EXPECT_EQ(copy.draft_pool_reveal_days, 25);
        // The old form says nothing about the fields from here on, so the loaded copy must show
        // defaults for them. An association from such a save has its playoffs off.
        EXPECT_EQ(copy.disable_playoffs, 1);
        EXPECT_EQ(copy.rules_active_roster_limit, 0);
        EXPECT_EQ(copy.best_of[0], 5);
        EXPECT_EQ(copy.best_of[1], 7);
        // Round names count from 1 while the array counts from 0, so index 2 holds "Round 3".
        EXPECT_STREQ(copy.round_names[2].c_str(), "Round 3");
        EXPECT_EQ(copy.playoff_home_pattern[0], 3);
        EXPECT_EQ(copy.qualifying_mode, 0);
        EXPECT_EQ(copy.history_fixtures.count(), 0);
        EXPECT_GT(bytes.size(), old.contents().size());
    }
    {
        SCOPED_TRACE("arbitration years above free agency, a negative winner");
        set_world_record_version(CURRENT_WORLD_RECORD_VERSION);
        ASSOCIATION association;
        fill_association(association);
        // Arbitration after 4 years with free agency after 3 is contradictory. The load resets the
        // arbitration minimum to 0 and does not lower it to 3.
        association.rules_fa_minimum_years = 3;
        association.rules_salary_arbitration_minimum_years = 4;
        // The negative winner comes back as 0, and so does the all-star winner, although its own
        // value of 7 is positive.
        association.winner = -5;
        association.allstar_winner = 7;
        ASSOCIATION copy;
        ASSERT_TRUE(load_from_bytes(copy, saved_bytes(association)));
        EXPECT_EQ(copy.rules_salary_arbitration_minimum_years, 0);
        EXPECT_EQ(copy.winner, 0);
        EXPECT_EQ(copy.allstar_winner, 0);
    }
}

namespace {

// The link's callbacks below are lambdas without captures, so their counters have to live outside
// the fixture. Its constructor sets them back to 0 for the next test.
int pools_made = 0;
int orders_made = 0;
int random_orders_made = 0;
int rule5_orders_made = 0;

// A world of two top leagues with a 100-day season and the calendar's draft
// events, on 1 April 2015.
struct ASSOCIATION_WORLD {
    // Builds the world first, then the association's rules, then its members. The leagues and the
    // association keep the address of the world member, so an instance must stay where it was
    // built and not be copied.
    ASSOCIATION_WORLD() : world(nullptr)
    {
        pools_made = orders_made = random_orders_made = rule5_orders_made = 0;
        AI_DRAFT_LINK link{};
        link.make_player_pool = [](DRAFT *) { ++pools_made; };
        link.make_draft_order = [](DRAFT *) { ++orders_made; };
        link.make_random_draft_order = [](DRAFT *) { ++random_orders_made; };
        link.make_rule5_draft_order = [](RULE5_DRAFT *) { ++rule5_orders_made; };
        install_ai_draft_link(&link);
        // Lies before opening day and before the draft dates and reveal day, so a sync at this
        // date finds nothing overdue. A test that needs a passed day moves the date itself.
        world.current_date = make_date(2015, 4, 1);
        for (int32_t id : {1, 2}) {
            auto league = std::make_unique<LEAGUE>();
            league->league_id = id;
            league->abbr.set(id == 1 ? "AL" : "BL");
            league->start_date = make_date(2015, 4, 6);
            // Set before the move into the world's list, which leaves the local pointer empty. The
            // event calls below use id for that reason.
            league->world = &world;
            world.leagues.add(std::move(league));
            // These event dates differ from the association's own, 1 June against 10 June and 1
            // December against 8 December, so a test can see that a sync moved them.
            world.add_league_event(make_date(2015, 6, 1), LE_FIRST_YEAR_DRAFT, id, "First-Year Player Draft");
            world.add_league_event(make_date(2015, 5, 1), LE_DRAFT_POOL_PUBLISHED, id,
                                   "First-Year Player Draft Pool Is Published");
            world.add_league_event(make_date(2015, 12, 1), LE_RULE5_DRAFT, id, "Rule-5 Draft");
        }
        // Needed before add_league, which must tell leagues that exist in the world from ids that
        // name none.
        association.world = &world;
        association.association_id = 1;
        association.abbr.set("PBA");
        association.rules_amateur_draft = 1;
        association.rules_rule_5 = 1;
        association.rules_expanded_roster_limit = 40;
        association.rules_active_roster_limit = 26;
        // Puts the reveal day at 10 June less 30 days, which is 11 May.
        association.draft_pool_reveal_days = 30;
        association.draft_date = make_date(2015, 6, 10);
        association.rule_5_draft_date = make_date(2015, 12, 8);
        association.add_league(1);
        association.add_league(2);
        association.add_league(9);   // names no league
    }
    // Takes the counting callbacks out again, so that they do not stay installed for later tests.
    ~ASSOCIATION_WORLD() { reset_ai_draft_link(); }

    // Looks the event up afresh on each call, so a test sees its state after the latest sync. A
    // test that expects a newly created event checks for null first.
    LEAGUE_EVENT *event(int32_t league_id, int32_t type) { return world.find_league_event(league_id, type); }

    // Declared before the association, so it is constructed first and destroyed last, and the
    // association's pointer to it holds for the association's whole life.
    WORLD world;
    ASSOCIATION association;
};

} // namespace

TEST(AssociationMembers, AddLeagueSkipsUnknownIdsAndMarksTheDrafts)
{
    ASSOCIATION_WORLD w;
    EXPECT_EQ(w.association.member_leagues, (std::vector<int32_t>{1, 2}));
    // Starts at a value that is no valid index, so the 1 expected below proves that the call wrote
    // it. Positions count from 0.
    int32_t index = -1;
    EXPECT_TRUE(w.association.contains_league(2, &index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(w.association.contains_league(9));
    EXPECT_EQ(w.association.get_first_league(), w.world.get_league(1));
    for (int32_t id : {1, 2}) {
        const LEAGUE *league = w.world.get_league(id);
        EXPECT_EQ(league->association_id, 1);
        EXPECT_EQ(league->first_year_player_draft.association_id, 1);
        EXPECT_EQ(league->inaugural_draft.association_id, 1);
        EXPECT_EQ(league->rule_5_draft.association_id, 1);
    }
}

TEST(AssociationMembers, SyncWritesRulesExpansionAndSharedDraftEvents)
{
    ASSOCIATION_WORLD w;
    w.association.sync_leagues();
    for (int32_t id : {1, 2}) {
        SCOPED_TRACE(id);
        const LEAGUE *league = w.world.get_league(id);
        EXPECT_EQ(league->rules_active_roster_limit, 26);
        EXPECT_TRUE(league->draft_date.same_day(make_date(2015, 6, 10)));
        // No games: the season ends on opening day, D = 0.
        EXPECT_TRUE(league->roster_expand_date.same_day(league->start_date));
        // The fixture adds no event of this type, so finding one shows that the sync created it.
        const LEAGUE_EVENT *expansion = w.event(id, LE_ROSTER_EXPANSION);
        ASSERT_NE(expansion, nullptr);
        EXPECT_EQ(std::string(expansion->name.c_str()), std::string(league->abbr.c_str()) + " Roster Expansion");
        // Shared draft events carry the association's abbreviation, whereas the expansion event
        // above carries the league's own, such as "AL Roster Expansion".
        EXPECT_STREQ(w.event(id, LE_FIRST_YEAR_DRAFT)->name.c_str(), "PBA First-Year Player Draft");
        EXPECT_TRUE(w.event(id, LE_FIRST_YEAR_DRAFT)->start_date.same_day(make_date(2015, 6, 10)));
        EXPECT_STREQ(w.event(id, LE_DRAFT_POOL_PUBLISHED)->name.c_str(),
                     "PBA First-Year Player Draft Pool Is Published");
        EXPECT_TRUE(w.event(id, LE_DRAFT_POOL_PUBLISHED)->start_date.same_day(make_date(2015, 5, 11)));
        EXPECT_STREQ(w.event(id, LE_RULE5_DRAFT)->name.c_str(), "PBA Rule-5 Draft");
        EXPECT_TRUE(w.event(id, LE_RULE5_DRAFT)->start_date.same_day(make_date(2015, 12, 8)));
    }
    // The date is still 1 April and the reveal day is 11 May, so no pool is due yet.
    EXPECT_EQ(pools_made, 0);

    // A second sync adds no second expansion event.
    const int32_t events = w.world.league_events.count();
    w.association.sync_leagues();
    EXPECT_EQ(w.world.league_events.count(), events);
}

TEST(AssociationMembers, SyncExpandsAtFourFifthsOfTheSeason)
{
    ASSOCIATION_WORLD w;
    LEAGUE *league = w.world.get_league(1);
    // One late game is enough to stretch the season, because its end is taken from the schedule.
    auto game = std::make_unique<SCHEDULED_GAME>();
    game->league_id = 1;
    game->game_type = GT_REGULAR;
    game->day = 14;   // 6 April + 99 days
    game->month = 7;
    game->year = 2015;
    w.world.add_scheduled_game(std::move(game));
    w.association.sync_leagues();
    // Four fifths of 99 days is 79.2, and the expected date is 80 days after 6 April, not 79.
    // Cutting the fraction off would give 24 June.
    EXPECT_TRUE(league->roster_expand_date.same_day(make_date(2015, 6, 25))) << league->roster_expand_date.day;
}

TEST(AssociationMembers, SyncMakesThePoolWhenItsDayHasPassed)
{
    ASSOCIATION_WORLD w;
    // Nine days after the reveal day of 11 May, with the draft of 10 June still ahead.
    w.world.current_date = make_date(2015, 5, 20);
    w.association.sync_leagues();
    // One pool for each of the two member leagues. The publishing event cannot stay on a past day,
    // so it moves to the day after the current date.
    EXPECT_EQ(pools_made, 2);
    EXPECT_TRUE(w.event(1, LE_DRAFT_POOL_PUBLISHED)->start_date.same_day(make_date(2015, 5, 21)));
}

TEST(AssociationMembers, WithoutSharedDraftsTheEventsGetPlainNames)
{
    ASSOCIATION_WORLD w;
    // The first sync gives the events their "PBA" names, so the second one, with sharing off, has
    // something to undo.
    w.association.sync_leagues();
    w.association.rules_amateur_draft = 0;
    w.association.rules_rule_5 = 0;
    w.association.sync_leagues();
    const LEAGUE *league = w.world.get_league(2);
    EXPECT_EQ(league->first_year_player_draft.association_id, 0);
    EXPECT_EQ(league->inaugural_draft.association_id, 0);
    EXPECT_EQ(league->rule_5_draft.association_id, 0);
    EXPECT_STREQ(w.event(2, LE_FIRST_YEAR_DRAFT)->name.c_str(), "First-Year Player Draft");
    EXPECT_STREQ(w.event(2, LE_DRAFT_POOL_PUBLISHED)->name.c_str(), "First-Year Player Draft Pool Is Published");
    EXPECT_STREQ(w.event(2, LE_RULE5_DRAFT)->name.c_str(), "Rule-5 Draft");
    // The counters run from the fixture's construction, so 2 covers both syncs: one order of each
    // kind per league, made when the leagues get drafts of their own again.
    EXPECT_EQ(orders_made, 2);
    EXPECT_EQ(random_orders_made, 2);
    EXPECT_EQ(rule5_orders_made, 2);
}

TEST(AssociationMembers, RemoveLeagueDetachesItAndDisablesPlayoffs)
{
    ASSOCIATION_WORLD w;
    // Playoffs are enabled and a winner, a fixture and a slot are put in place first, so the
    // checks at the end show that the removal cleared them.
    w.association.disable_playoffs = 0;
    w.association.winner = 5;
    w.association.playoff_fixtures.add(std::make_unique<PLAYOFF_FIXTURE>());
    w.association.playoff_slots.add(std::make_unique<ASSOCIATION_SLOT>());
    w.association.remove_league(2);
    EXPECT_EQ(w.association.member_leagues, std::vector<int32_t>{1});
    const LEAGUE *league = w.world.get_league(2);
    EXPECT_EQ(league->association_id, 0);
    EXPECT_EQ(league->first_year_player_draft.association_id, 0);
    EXPECT_EQ(league->inaugural_draft.association_id, 0);
    EXPECT_EQ(league->rule_5_draft.association_id, 0);
    // Just the departing league gets new draft orders. The one that stays remains in the shared
    // draft.
    EXPECT_EQ(orders_made, 1);
    EXPECT_EQ(random_orders_made, 1);
    EXPECT_EQ(rule5_orders_made, 1);
    EXPECT_EQ(w.association.playoff_fixtures.count(), 0);
    EXPECT_EQ(w.association.playoff_slots.count(), 0);
    EXPECT_EQ(w.association.winner, 0);
    EXPECT_EQ(w.association.disable_playoffs, 1);
}

TEST(AssociationMembers, OwedPicksGoToTheFirstLeaguesDraftWhenShared)
{
    ASSOCIATION_WORLD w;
    // The fixture's own association is not in the world's list. A draft finds its association
    // there by id, so a second record with id 1, the id the leagues' drafts already carry, is
    // stored for it.
    w.world.associations.add(std::make_unique<ASSOCIATION>());
    ASSOCIATION *stored = w.world.associations.get(0);
    stored->association_id = 1;
    stored->rules_amateur_draft = 1;
    stored->member_leagues = {1, 2};
    LEAGUE *first = w.world.get_league(1);
    LEAGUE *second = w.world.get_league(2);
    second->first_year_player_draft.add_supplemental_pick(7, 0);
    // The arguments are team, place and round: team 8 is owed place 4 of round 2, as the checks
    // below confirm.
    second->first_year_player_draft.add_compensation_pick(8, 4, 2);
    // The call was made on the second league's draft, yet nothing is kept there. Both picks land
    // in the draft of league 1, the first member.
    EXPECT_EQ(second->first_year_player_draft.supplemental_picks.count(), 0);
    ASSERT_EQ(first->first_year_player_draft.supplemental_picks.count(), 1);
    ASSERT_EQ(first->first_year_player_draft.compensation_picks.count(), 1);
    const DRAFT_PICK *pick = first->first_year_player_draft.compensation_picks.get(0);
    EXPECT_EQ(pick->team_id, 8);
    EXPECT_EQ(pick->pick, 4);
    EXPECT_EQ(pick->round, 2);
    EXPECT_EQ(pick->supplemental, 1);

    // Sharing is looked up when a pick is added, not when the league joined. The draft still
    // carries association id 1, but with the flag off it keeps its own pick.
    stored->rules_amateur_draft = 0;
    second->first_year_player_draft.add_supplemental_pick(9, 3);
    ASSERT_EQ(second->first_year_player_draft.supplemental_picks.count(), 1);
    EXPECT_EQ(second->first_year_player_draft.supplemental_picks.get(0)->order_key, 3);
}

using AssociationTeams = LoadedLeagueFixture;

TEST_F(AssociationTeams, TeamsOfEveryMemberInMemberOrder)
{
    LEAGUE *first = add_league();
    LEAGUE *second = add_league();
    add_sub_league(first, "First", "F", {"East"});
    add_sub_league(second, "Second", "S", {"East", "West"});
    TEAM *a = add_team(first, 0, 0);
    // Added to division 1 before the next team goes into division 0, so adding order and division
    // order disagree.
    TEAM *b = add_team(second, 0, 1);
    TEAM *c = add_team(second, 0, 0);
    ASSOCIATION association;
    association.world = loaded.world.get();
    // Joins the leagues in the reverse of their creation order, so the result shows which order
    // counts. Members come in joining order and teams within a league by division: c, b, then a.
    association.add_league(second->league_id);
    association.add_league(first->league_id);
    PTRARRAY teams;
    association.get_teams(&teams);
    ASSERT_EQ(teams.count(), 3);
    EXPECT_EQ(teams.get_as<TEAM>(0), c);
    EXPECT_EQ(teams.get_as<TEAM>(1), b);
    EXPECT_EQ(teams.get_as<TEAM>(2), a);
    EXPECT_EQ(association.count_teams(), 3);
}
