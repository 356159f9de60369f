// team_rosters_test.cpp - membership, counts, limits and getters of the
// five roster lists across an organization, the staff lists and the
// staff's season rows.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/loaded_league.h"

namespace {

// The two overloads let the tests fill any roster list the same way. Either one writes the given
// slot and replaces whatever was there.
void put(int32_t (&list)[TEAM_ROSTER_SLOTS], int slot, const PLAYER *player)
{
    list[slot] = player->player_id;
}

void put(STAMPED_ID_SLOTS<TEAM_ROSTER_SLOTS> &list, int slot, const PLAYER *player)
{
    // A list of this type is written through set(), not by subscript.
    list.set(slot, player->player_id);
}

// The order of the list is kept, so comparing with a vector checks order and content together. The
// elements are read as PERSON, so a list that also holds a team must not be passed here.
std::vector<int32_t> ids_of(const PTRARRAY &list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.count(); ++i)
        ids.push_back(list.get_as<PERSON>(i)->player_id);
    return ids;
}

} // namespace

// A top team with an affiliate that has an affiliate of its own.
class TeamRosters : public LoadedLeagueFixture {
protected:
    TeamRosters()
    {
        league = add_league();
        add_sub_league(league, "American", "AL", {"East"});
        top = add_team(league, 0, 0, "Top");
        affiliate = add_loose_team();
        farm = add_loose_team();
        // The chain is linked both ways by hand: the top team's slot 3 names the affiliate, whose
        // slot 0 names the farm team. Slot 3 rather than 0 leaves empty slots in front, which a
        // walk has to step over instead of stopping there.
        affiliate->parent_team_id = top->team_id;
        farm->parent_team_id = affiliate->team_id;
        top->affiliate_team_ids[3] = affiliate->team_id;
        affiliate->affiliate_team_ids[0] = farm->team_id;
        for (int i = 0; i < 8; ++i)
            players.push_back(add_player());
    }

    void enter_playoffs()
    {
        league->league_state = LEAGUE_STATE_PLAYOFFS;
        auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
        // The team is the second of the pairing, against an id the fixture gives to no team. The
        // series is already finished, so tests that use this also show that a finished series
        // still leaves the team in the playoffs for its roster rules.
        fixture->team_id0 = 77;
        fixture->team_id1 = top->team_id;
        fixture->finished = 1;
        league->playoff_fixtures.add(std::move(fixture));
    }

    LEAGUE *league = nullptr;
    TEAM *top = nullptr;
    TEAM *affiliate = nullptr;
    TEAM *farm = nullptr;
    std::vector<PLAYER *> players;
};

TEST_F(TeamRosters, MembershipCountsAndGettersAcrossTheOrganization)
{
    // 0 active, 1 reserve, 2 on the own disabled list (60-day), 3 on the
    // farm team's disabled list, 4 on the 40-man roster only; an id that
    // names nobody sits in the team roster's last slot.
    put(top->roster, 5, players[0]);
    put(top->active_roster, 40, players[0]);
    put(top->roster, 9, players[1]);
    put(top->roster, 0, players[2]);
    put(top->disabled_list, 150, players[2]);
    players[2]->is_on_dl60 = 1;
    put(top->roster, 100, players[3]);
    put(farm->disabled_list, 7, players[3]);
    put(top->roster_40_man, 199, players[4]);
    // These two ids name no player. The lists below have to leave them out, but a plain count of
    // the disabled list still includes the second one.
    top->roster.set(199, 9999);
    top->disabled_list[3] = 9998;
    put(affiliate->roster, 2, players[5]);
    put(farm->roster, 1, players[6]);
    put(top->playoff_roster, 0, players[7]);

    // The flags are all worked out while the array is built, before any listing call has run, so
    // membership is answered from the slots and not from a working list.
    struct CASE {
        const char *what;
        bool actual;
        bool expected;
    } flags[] = {
        {"active", top->is_on_active_roster(players[0]->player_id), true},
        {"not active", top->is_on_active_roster(players[1]->player_id), false},
        {"id 0 in no list", top->is_on_active_roster(0), false},
        {"40-man", top->is_on_40_man_roster(players[4]->player_id), true},
        {"playoff", top->is_on_playoff_roster(players[7]->player_id), true},
        {"own disabled list", top->is_on_disabled_list(players[2]->player_id, true), true},
        {"farm list not own", top->is_on_disabled_list(players[3]->player_id, true), false},
        {"farm list through the affiliate", top->is_on_disabled_list(players[3]->player_id, false), true},
        {"farm list from the farm team up", farm->is_on_disabled_list(players[2]->player_id, false), false},
    };
    for (const CASE &flag : flags)
        EXPECT_EQ(flag.actual, flag.expected) << flag.what;

    // The return type is fixed as well as the value, so widening the count would stop the build
    // here.
    static_assert(std::is_same_v<decltype(top->count_active_roster()), int16_t>);
    EXPECT_EQ(top->count_active_roster(), 1);
    EXPECT_EQ(top->count_40_man_roster(), 1);
    EXPECT_EQ(top->count_playoff_roster(), 1);
    // The two are players[2] and the unknown 9998. With true, the first drops out as a 60-day case
    // and the second as nobody, which leaves 0.
    EXPECT_EQ(top->count_disabled_list(false), 2);   // the unknown id counts as a slot
    EXPECT_EQ(top->count_disabled_list(true), 0);    // 60-day and unknown ids left out
    // Four known players are on the team roster. One is active, one is on the team's own disabled
    // list and one on the farm team's, which leaves players[1].
    EXPECT_EQ(top->count_reserve_roster(), 1);

    top->get_roster();
    // The order is that of the slots (0, 5, 9, 100), not that in which the players were put in.
    // The unknown id in slot 199 adds nothing.
    EXPECT_EQ(ids_of(top->players), (std::vector<int32_t>{players[2]->player_id, players[0]->player_id,
                                                          players[1]->player_id, players[3]->player_id}));
    top->get_reserve_roster();
    EXPECT_EQ(ids_of(top->players), std::vector<int32_t>{players[1]->player_id});
    top->get_disabled_list();
    EXPECT_EQ(ids_of(top->players), std::vector<int32_t>{players[2]->player_id});
    top->get_40_man_roster();
    EXPECT_EQ(ids_of(top->players), std::vector<int32_t>{players[4]->player_id});
    top->get_playoff_roster();
    EXPECT_EQ(ids_of(top->players), std::vector<int32_t>{players[7]->player_id});
    top->get_organization_roster();   // the affiliate slots only, not the farm team below
    // Four come from the team's own roster and the fifth from the affiliate. players[6], two
    // levels down, is missing here but appears when the affiliate itself is asked.
    EXPECT_EQ(top->players.count(), 5);
    EXPECT_EQ(top->players.get(4), players[5]);
    top->get_affiliates_roster();
    EXPECT_EQ(ids_of(top->players), std::vector<int32_t>{players[5]->player_id});
    affiliate->get_organization_roster();
    EXPECT_EQ(ids_of(affiliate->players), (std::vector<int32_t>{players[5]->player_id, players[6]->player_id}));
}

// The organisation roster is kept between calls: each kind of change it is
// made from must show in the next call, as listing afresh would give it.
TEST_F(TeamRosters, KeptOrganizationRosterFollowsEveryChange)
{
    // This builds the expected list straight from the slots: the team's own roster first, then
    // each affiliate in slot order, without ids that name nobody. It keeps nothing between calls,
    // so it cannot share a stale result with the code under test.
    const auto listed_afresh = [this] {
        std::vector<int32_t> ids;
        const auto list = [&ids, this](const TEAM &member) {
            for (int32_t id : member.roster)
                if (id > 0 && loaded.get_player(id))
                    ids.push_back(id);
        };
        list(*top);
        for (int32_t id : top->affiliate_team_ids)
            if (const TEAM *member = id > 0 ? loaded.get_team(id) : nullptr)
                list(*member);
        return ids;
    };
    put(top->roster, 4, players[0]);
    put(affiliate->roster, 0, players[1]);
    put(farm->roster, 0, players[2]);
    // This team has a player from the start but stands in no affiliate slot, so he must stay out
    // of the listing until the step that fills the slot.
    TEAM *second = add_loose_team();
    put(second->roster, 9, players[3]);
    // New players are expected to take the next number, so the id can be used before its player
    // exists. The step that makes him checks the guess.
    const int32_t not_yet_made = loaded.players_by_id.count() + 1;

    // The steps build on each other, so their order matters. The swap moves the second team from
    // slot 0 to slot 3, and therefore the next step, which empties slot 3, takes his player out of
    // the listing. Slot 7, filled in the second step, is cleared in the last. An ASSERT inside a
    // change returns from that lambda only; the comparison in the loop still runs.
    const struct STEP {
        const char *what;
        std::function<void()> change;
    } steps[] = {
        {"first listing", [] {}},
        {"the team's own roster", [&] { put(top->roster, 7, players[4]); }},
        {"an affiliate's roster", [&] { put(affiliate->roster, 199, players[5]); }},
        {"an affiliate's roster emptied", [&] { affiliate->roster.clear(); }},
        {"an affiliate slot filled", [&] { top->affiliate_team_ids[0] = second->team_id; }},
        {"an affiliate slot moved", [&] { std::swap(top->affiliate_team_ids[0], top->affiliate_team_ids[3]); }},
        {"an affiliate slot emptied", [&] { top->affiliate_team_ids[3] = 0; }},
        {"an id that named nobody", [&] { top->roster.set(0, not_yet_made); }},
        {"the player made for it", [&] { ASSERT_EQ(add_player()->player_id, not_yet_made); }},
        {"a written slot cleared", [&] { top->roster.set(7, 0); }},
    };
    for (const STEP &step : steps) {
        step.change();
        // The first ask must notice the change. The second, with nothing changed in between, must
        // give the same list again without adding to it. Making the player is the hard case: no
        // slot is written in that step, yet an id that was skipped now names somebody.
        top->get_organization_roster();
        EXPECT_EQ(ids_of(top->players), listed_afresh()) << step.what;
        top->get_organization_roster();   // the kept list, unchanged
        EXPECT_EQ(ids_of(top->players), listed_afresh()) << step.what << ", asked again";
    }

    // The working list is anyone's between asks: an ask after any change
    // to it, even one that keeps its length, gives the organisation again.
    put(top->roster, 7, players[4]);
    // After the steps above, the player put back in slot 7 brings the listing to three. The
    // changes need that many: one of them replaces index 2. The first two keep the length of the
    // list, so comparing counts would not reveal them.
    const struct WORKING_CHANGE {
        const char *what;
        std::function<void()> change;
    } working_changes[] = {
        {"two players swapped", [&] { ASSERT_TRUE(top->players.move(0, 1)); }},
        {"one player put in another's place", [&] { ASSERT_TRUE(top->players.set(2, players[6])); }},
        {"the last player taken off", [&] { ASSERT_TRUE(top->players.remove(top->players.count() - 1)); }},
        {"another list made", [&] { top->get_affiliates_roster(); }},
        {"emptied", [&] { top->players.clear_elements(); }},
    };
    for (const WORKING_CHANGE &working : working_changes) {
        // Each round starts from a correct list, so a failure belongs to the change named in its
        // message and not to an earlier one.
        top->get_organization_roster();
        ASSERT_GE(top->players.count(), 3) << working.what;
        working.change();
        top->get_organization_roster();
        EXPECT_EQ(ids_of(top->players), listed_afresh()) << working.what;
    }
}

// The game roster is kept between calls: each change it is made from, and
// any change to the list itself between calls, shows in the next call as
// listing afresh would give it.
TEST_F(TeamRosters, KeptGameRosterFollowsEveryChange)
{
    // Here the expected list comes from the team's active roster alone, with no affiliates.
    const auto listed_afresh = [this] {
        std::vector<int32_t> ids;
        for (int32_t id : top->active_roster)
            if (id > 0 && loaded.get_player(id))
                ids.push_back(id);
        return ids;
    };
    put(top->active_roster, 3, players[0]);
    put(top->active_roster, 150, players[1]);
    const int32_t not_yet_made = loaded.players_by_id.count() + 1;
    // The active roster is changed by plain subscript, so no setter can mark it as changed; the
    // listing call has to find out for itself. The swap keeps the same players but turns the order
    // from 0, 1, 2 into 1, 0, 2. The last two steps alter the kept list instead of the slots it
    // was made from.
    const struct STEP {
        const char *what;
        std::function<void()> change;
    } steps[] = {
        {"first listing", [] {}},
        {"a player added", [&] { put(top->active_roster, 199, players[2]); }},
        {"two swapped", [&] { std::swap(top->active_roster[3], top->active_roster[150]); }},
        {"an id that named nobody", [&] { top->active_roster[0] = not_yet_made; }},
        {"the player made for it", [&] { ASSERT_EQ(add_player()->player_id, not_yet_made); }},
        {"a slot cleared", [&] { top->active_roster[150] = 0; }},
        {"the list put in another's place", [&] { ASSERT_TRUE(top->game_players.set(0, players[6])); }},
        {"the list emptied", [&] { top->game_players.clear_elements(); }},
    };
    for (const STEP &step : steps) {
        step.change();
        top->get_game_roster();
        EXPECT_EQ(ids_of(top->game_players), listed_afresh()) << step.what;
        top->get_game_roster();   // the kept list, unchanged
        EXPECT_EQ(ids_of(top->game_players), listed_afresh()) << step.what << ", asked again";
    }
}

TEST_F(TeamRosters, PositionCountsComparePitchersByRole)
{
    players[0]->position = POSITION_PITCHER;
    players[0]->role = 11;
    players[1]->position = POSITION_PITCHER;
    players[1]->role = 13;
    players[2]->position = 6;
    for (int i = 0; i < 3; ++i)
        put(top->roster, i, players[i]);
    // The counts are taken from the working list, so it has to be filled first.
    top->get_roster();
    EXPECT_EQ(top->count_players_at_position(11), 1);
    EXPECT_EQ(top->count_players_at_position(13), 1);
    // Both pitchers have position 1, but they are compared by role, 11 and 13. Asking for the
    // plain pitcher position therefore finds neither of them.
    EXPECT_EQ(top->count_players_at_position(POSITION_PITCHER), 0);
    EXPECT_EQ(top->count_players_at_position(6), 1);
}

TEST_F(TeamRosters, FullListsFillWithoutGrowingTheResultList)
{
    std::vector<PLAYER *> many;
    for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
        many.push_back(add_player());
        put(top->roster, slot, many.back());
        put(top->active_roster, slot, many.back());
    }
    EXPECT_EQ(top->count_active_roster(), 200);
    // The second pass fills lists that are already full. If old entries stayed in, the count would
    // pass 200, and any reallocation beyond the slots would show in the capacity.
    for (int pass = 0; pass < 2; ++pass) {
        top->get_roster();
        top->get_game_roster();
    }
    EXPECT_EQ(top->players.count(), 200);
    EXPECT_EQ(top->players.capacity(), 200);
    EXPECT_EQ(top->game_players.count(), 200);
    EXPECT_EQ(top->game_players.capacity(), 200);
}

TEST_F(TeamRosters, PostSeasonRulesSwapInThePlayoffRoster)
{
    // Each list holds a different single player, so the id returned tells which list was used.
    put(top->active_roster, 0, players[0]);
    put(top->playoff_roster, 0, players[1]);
    const std::vector<int32_t> active{players[0]->player_id};
    const std::vector<int32_t> playoff{players[1]->player_id};
    auto active_roster = [&](bool force) {
        top->get_active_roster(force);
        return ids_of(top->players);
    };
    auto game_roster = [&] {
        top->get_game_roster();
        return ids_of(top->game_players);
    };
    EXPECT_EQ(active_roster(false), active);   // not in the playoffs
    enter_playoffs();
    EXPECT_EQ(active_roster(false), playoff);
    // With true the active roster is listed even though the playoff roster applies.
    EXPECT_EQ(active_roster(true), active);
    EXPECT_EQ(game_roster(), playoff);
    // From here each condition is switched off in turn and the earlier one restored: the
    // postseason rules, then a nonzero expanded limit, then the playoff state. Losing any one of
    // them brings back the active roster.
    league->postseason_roster_rules = 0;
    EXPECT_EQ(game_roster(), active);
    league->postseason_roster_rules = 1;
    league->rules_expanded_roster_limit = 0;
    EXPECT_EQ(game_roster(), active);
    league->rules_expanded_roster_limit = 40;
    league->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_EQ(game_roster(), active);
}

TEST_F(TeamRosters, LimitsFollowTheExpandedRosterAndTheParentLeague)
{
    league->rules_active_roster_limit = 2;
    league->rules_expanded_roster_limit = 3;
    league->rules_secondary_roster_limit = 3;
    for (int slot = 0; slot < 3; ++slot) {
        // The players sit in slots 0, 10 and 20, so the count has to look past gaps.
        put(top->active_roster, slot * 10, players[slot]);
        put(top->roster_40_man, slot * 10, players[slot]);
    }
    // The two checks differ at the boundary. The active roster is over its limit from one player
    // too many, 3 against 2, while the 40-man roster is full as soon as it reaches the limit, 3 of
    // 3.
    EXPECT_TRUE(top->is_active_roster_over_limit());
    EXPECT_TRUE(top->is_40_man_roster_full());
    league->rosters_expanded = 1;
    // The expanded limit of 3 now applies, and exactly three players are not over it.
    EXPECT_FALSE(top->is_active_roster_over_limit());
    enter_playoffs();   // a playoff team keeps the active limit
    EXPECT_TRUE(top->is_active_roster_over_limit());
    // The league is still in its playoffs, but without a pairing the team is out of them and gets
    // the expanded limit back.
    league->playoff_fixtures.clear();
    EXPECT_FALSE(top->is_active_roster_over_limit());
    league->rules_expanded_roster_limit = 0;   // no limit
    EXPECT_FALSE(top->is_active_roster_over_limit());
    league->rules_secondary_roster_limit = 4;
    EXPECT_FALSE(top->is_40_man_roster_full());
    // As with the expanded limit, 0 means that there is no limit, so the roster cannot be full.
    league->rules_secondary_roster_limit = 0;
    EXPECT_FALSE(top->is_40_man_roster_full());

    LEAGUE *minor = add_league();
    minor->parent_league_id = league->league_id;
    minor->rules_active_roster_limit = 1;
    minor->rules_secondary_roster_limit = 1;
    affiliate->league_id = minor->league_id;
    put(affiliate->active_roster, 0, players[4]);
    put(affiliate->active_roster, 1, players[5]);
    put(affiliate->roster_40_man, 0, players[4]);
    // The parent's expanded limit is 0 by now, which would pass any roster. Switching expansion
    // off makes sure that the active limit of 2 decides. By the minor league's own limits of 1,
    // both checks below would be true.
    league->rosters_expanded = 0;
    EXPECT_FALSE(affiliate->is_active_roster_over_limit());   // the parent's limit of 2
    EXPECT_FALSE(affiliate->is_40_man_roster_full());         // and its 40-man limit of 0
}

TEST_F(TeamRosters, AffiliateSlotsThatCloseACircleEndEveryWalk)
{
    // With these links an affiliate walk can return to a team it has already visited. A walk that
    // does not keep track of its teams would go round without end, and this test would hang or
    // overflow the stack instead of failing.
    top->affiliate_team_ids[0] = top->team_id;          // names itself
    farm->affiliate_team_ids[5] = affiliate->team_id;   // affiliate and farm name each other
    farm->affiliate_team_ids[6] = top->team_id;
    put(top->roster, 0, players[0]);
    put(top->roster, 1, players[1]);
    put(farm->disabled_list, 0, players[1]);
    // He is found two levels down. The next check is the harder one, since a player on no disabled
    // list makes the walk go through the whole circle before it can answer false.
    EXPECT_TRUE(top->is_on_disabled_list(players[1]->player_id, false));
    EXPECT_FALSE(top->is_on_disabled_list(players[0]->player_id, false));
    EXPECT_TRUE(farm->is_on_disabled_list(players[1]->player_id, false));
    // players[1] is on the farm team's disabled list and drops out, which leaves players[0]. The
    // count and the listing both have to cope with the circle.
    EXPECT_EQ(top->count_reserve_roster(), 1);
    top->get_reserve_roster();
    EXPECT_EQ(ids_of(top->players), std::vector<int32_t>{players[0]->player_id});
    EXPECT_FALSE(affiliate->is_on_disabled_list(players[2]->player_id, false));
}

// Two active players never share a number, whatever the team roster's
// slot of the same index holds.
TEST_F(TeamRosters, UniformNumbersLookAtEveryActiveSlot)
{
    players[0]->uniform_number = 12;
    players[1]->uniform_number = 12;
    // Only players[0] is put on the active roster. players[1] has the same number, but being on no
    // list he does not block it for anyone.
    put(top->active_roster, 4, players[0]);
    EXPECT_FALSE(top->is_uniform_number_free(12, players[1]));   // team-roster slot 4 is empty
    // Filling the team roster's slot 4 with a third player must not change the answer.
    put(top->roster, 4, players[2]);
    EXPECT_FALSE(top->is_uniform_number_free(12, players[1]));
    EXPECT_TRUE(top->is_uniform_number_free(12, players[0]));   // his own number
    EXPECT_TRUE(top->is_uniform_number_free(13, players[1]));
}

TEST_F(TeamRosters, PitchingStaffEditsKeepTheFlagBytes)
{
    PITCHING_STAFF &staff = top->pitching_staff;
    // Player 5 stands in three groups at once, and one removal must clear them all. Player 6 is
    // there to show that others keep their places. The ids need not belong to real players.
    staff.rotation[2] = 5;
    staff.closers[1] = 5;
    staff.middle_relievers[0] = 6;
    staff.spot_starters[1] = {5, 30};
    staff.rotation_size = 5;
    staff.next_starter = 3;
    staff.rotation_mode = 2;
    top->remove_from_pitching_staff(5);
    EXPECT_EQ(staff.rotation[2], 0);
    EXPECT_EQ(staff.closers[1], 0);
    EXPECT_EQ(staff.spot_starters[1].player_id, 0);
    // The percentage goes with the player, so the next man in the slot does not inherit his 30.
    EXPECT_EQ(staff.spot_starters[1].start_percentage, 0);
    EXPECT_EQ(staff.middle_relievers[0], 6);
    // Clearing empties the slots but keeps the rotation's size, next starter and mode, which are
    // settings rather than places.
    top->clear_pitching_staff();
    EXPECT_EQ(staff.middle_relievers[0], 0);
    EXPECT_EQ(staff.rotation_size, 5);
    EXPECT_EQ(staff.next_starter, 3);
    EXPECT_EQ(staff.rotation_mode, 2);
}

TEST_F(TeamRosters, StaffListsKeepTheirSlotOrderAndAppend)
{
    COACH *scout = add_coach();
    COACH *manager = add_coach();
    COACH *doctor = add_coach();
    COACH *farm_coach = add_coach();
    // The posts are filled in a different order from the one expected, manager, doctor, scout, so
    // the result must follow the team's own order of posts.
    top->scouts4 = scout->player_id;
    top->doctor = doctor->player_id;
    top->manager = manager->player_id;
    top->bench_coach = 999;   // names no coach
    top->owner = add_coach()->player_id;   // not staff
    farm->hitting_coach = farm_coach->player_id;
    affiliate->affiliate_team_ids[1] = 999;
    // The list already holds an element, here the team itself, and the call has to add after it.
    // That makes four with the three coaches; the unknown id 999 and the owner are left out.
    PTRARRAY list;
    list.add(top);
    top->get_staff(&list);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.get(1), manager);
    EXPECT_EQ(list.get(2), doctor);
    EXPECT_EQ(list.get(3), scout);
    list.clear_elements();
    // The affiliate has no staff of its own, so the one coach comes from the farm team in slot 0.
    // Slot 1 names no team and is passed over.
    affiliate->get_organization_staff(&list);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.get(0), farm_coach);
}

TEST_F(TeamRosters, StaffSeasonRowsTakeTheTeamsSeason)
{
    league->season_year = 2031;
    COACH *manager = add_coach();
    COACH *scout = add_coach();   // scouts keep no rows here
    top->manager = manager->player_id;
    top->scouts0 = scout->player_id;
    manager->occupation = 2;
    // With true the row is made if it is missing. The argument order differs between the two
    // types: a coach is asked by year and then team, a human manager by team and then year. Both
    // are plain numbers, so a mix-up would still compile.
    manager->get_history_entry(2031, top->team_id, true);
    scout->get_history_entry(2031, top->team_id, true);
    auto human = std::make_unique<HUMAN_MANAGER>();
    // The plain pointer is taken before ownership passes to the world, since the unique_ptr is
    // empty after the move.
    HUMAN_MANAGER *run_by = human.get();
    loaded.add_human_manager(std::move(human));
    top->human_team = 1;
    top->human_id = run_by->player_id;
    run_by->get_history_entry(top->team_id, 2031, true);

    top->record_game_for_staff(true);
    top->record_game_for_staff(false);
    top->record_game_for_staff(true);
    // This pointer is used to the end of the test, so the later copies are expected to write into
    // this same row.
    const TEAM_HISTORY *row = manager->get_history_entry(2031, top->team_id, false);
    EXPECT_EQ(row->g, 3);
    EXPECT_EQ(row->w, 2);
    EXPECT_EQ(row->l, 1);
    EXPECT_DOUBLE_EQ(row->pct, 2.0 / 3.0);
    EXPECT_EQ(run_by->get_history_entry(top->team_id, 2031, false)->w, 2);
    // The scout's row exists, so a 0 here means that it was passed over and not that it was
    // missing.
    EXPECT_EQ(scout->get_history_entry(2031, top->team_id, false)->g, 0);

    top->pos = 4;
    top->gb = 6.5;
    // Without a season to copy from, the values come from the team's own fields.
    top->copy_season_to_staff_histories(nullptr);
    EXPECT_EQ(row->pos, 4);
    EXPECT_EQ(row->gb, 6.5);
    EXPECT_EQ(row->occupation, 2);
    // Fields left unset here are copied as well: gb goes from the 6.5 above back to 0, so the
    // given season replaces the row's values instead of adding to them.
    TEAM_HISTORY season;
    season.pos = 1;
    season.best_hitter_id = 31;
    season.won_playoffs = 1;
    season.season_score = 88;
    season.batting.hr = 200;
    season.fielding.e = 90;
    season.fielding.pct = 0.5;
    top->copy_season_to_staff_histories(&season);
    EXPECT_EQ(row->pos, 1);
    EXPECT_EQ(row->gb, 0);
    EXPECT_EQ(row->best_hitter_id, 31);
    EXPECT_EQ(row->won_playoffs, 1);
    EXPECT_EQ(row->season_score, 88);
    EXPECT_EQ(row->batting.hr, 200);
    EXPECT_EQ(row->fielding.e, 90);
    EXPECT_EQ(row->fielding.pct, 0.0);   // rates are not counting values
}

TEST_F(TeamRosters, StillPlayingOutsideThePlayoffsAndWhileTheSeriesGoesOn)
{
    // Outside the playoffs the answer is true whatever the pairings say.
    EXPECT_TRUE(top->is_still_playing());
    enter_playoffs();   // its series is finished
    EXPECT_FALSE(top->is_still_playing());
    league->playoff_fixtures.get(0)->finished = 0;
    EXPECT_TRUE(top->is_still_playing());
    // Neither 77 nor 78 is this team, so an open series between others does not keep it playing.
    league->playoff_fixtures.get(0)->team_id1 = 78;   // out of the pairings
    EXPECT_FALSE(top->is_still_playing());
}

TEST_F(TeamRosters, LineupsAreValidWithDistinctActivePlayersAtEveryPosition)
{
    std::vector<PLAYER *> batters;
    for (int i = 0; i < 9; ++i) {
        batters.push_back(add_player());
        put(top->active_roster, i, batters.back());
    }
    // Without the designated hitter eight batters at 2..9, with him nine.
    const auto set_all = [&] {
        for (int kind = 0; kind < LINEUP_KINDS; ++kind) {
            // Kinds 0 and 1 have no designated hitter, so eight batters take positions 2 to 9 and
            // the ninth spot is left empty. From kind 2 on the ninth batter takes position 10. The
            // lambda rewrites every kind and so undoes any earlier damage.
            const int spots = kind >= 2 ? 9 : 8;
            for (int spot = 0; spot < LINEUP_SPOTS; ++spot)
                top->lineups[kind][spot] = spot < spots ? LINEUP_SPOT{batters[spot]->player_id,
                                                                      static_cast<uint8_t>(spot + 2)}
                                                        : LINEUP_SPOT{};
        }
    };
    set_all();
    EXPECT_TRUE(top->check_lineups());
    struct CASE {
        const char *name;
        int kind;
        int spot;
        LINEUP_SPOT spot_value;
    };
    // Each row spoils one spot of one lineup and keeps the rest valid, so a single bad lineup must
    // fail the whole check. In "a player twice" the position stays the right 3 for spot 1, so the
    // repeated id is the one fault; in "a position twice" the batter is right and position 2 is
    // already taken by spot 0.
    const CASE cases[] = {
        {"an empty spot", 1, 4, LINEUP_SPOT{}},
        {"a player twice", 0, 1, LINEUP_SPOT{batters[0]->player_id, 3}},
        {"a position twice", 2, 8, LINEUP_SPOT{batters[8]->player_id, 2}},
        {"a designated hitter without one", 0, 7, LINEUP_SPOT{batters[7]->player_id, 10}},
        {"a player off the active roster", 3, 0, LINEUP_SPOT{players[0]->player_id, 2}},
        {"an id of nobody", 3, 0, LINEUP_SPOT{999999, 2}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        set_all();
        top->lineups[c.kind][c.spot] = c.spot_value;
        EXPECT_FALSE(top->check_lineups());
    }
}
