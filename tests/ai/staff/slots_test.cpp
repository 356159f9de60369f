// slots_test.cpp - which staff slots a team has, how a person is signed
// into one and fired from it, moves and swaps of staff, the owner's
// succession and a human manager's takeover.
#include "ai/staff/slots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/staff/hiring.h"
#include "model/links/ai.h"
#include "model/links/teams.h"
#include "model/ratings/scouting_report.h"
#include "staff_fixture.h"

namespace {

using StaffSlots = StaffFixture;

// Asks for slots 1 to 13 in rising order and returns those the team has, filled or vacant. The
// expected lists below must be in rising order too, since vectors compare element by element.
std::vector<int> existing_slots(const TEAM &team)
{
    std::vector<int> slots;
    for (int slot = 1; slot <= STAFF_OWNER; ++slot)
        if (has_staff_slot(team, slot))
            slots.push_back(slot);
    return slots;
}

TEST_F(StaffSlots, SlotsFollowTheWorldsSystemsAndWhoRunsTheTeam)
{
    struct CASE {
        const char *name;
        bool coaches;
        bool scouts;
        bool affiliate;
        bool human;
        std::vector<int> slots;
    };
    // Slots 7 to 11 for the scouts and 13 for the owner appear in no row, as has_staff_slot does
    // not report them although people can hold them. A human takes the place of the general
    // manager on a top team and of the manager on an affiliate.
    const CASE cases[] = {
        {"computer top team", true, true, false, false, {1, 2, 3, 4, 5, 6, 12}},
        {"human top team: no general manager", true, true, false, true, {2, 3, 4, 5, 6, 12}},
        {"computer affiliate", true, true, true, false, {2, 4, 5}},
        {"human affiliate: no manager", true, true, true, true, {4, 5}},
        {"coaches off: only the scouting director", false, true, false, false, {6}},
        {"coaches off, affiliate", false, true, true, false, {}},
        {"scouting off", true, false, false, false, {1, 2, 3, 4, 5, 12}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        loaded.world->use_coaches = c.coaches;
        loaded.world->use_scouts = c.scouts;
        TEAM *team = c.affiliate ? farm : top;
        team->human_team = c.human;
        EXPECT_EQ(existing_slots(*team), c.slots);
        // Nobody has been hired in this test, so each slot that exists is vacant and has to be
        // asked for.
        for (int slot : c.slots)
            EXPECT_TRUE(needs_staff_member(*team, slot)) << slot;
        // The same two teams serve several cases, so the human flag must be lowered before the
        // next one.
        team->human_team = 0;
    }
    // Scouts and the owner are never asked for, vacant or not.
    for (int slot : {7, 8, 9, 10, 11, 13})
        EXPECT_FALSE(needs_staff_member(*top, slot)) << slot;
}

TEST_F(StaffSlots, HiringTakesTheSlotAndWritesItsContractLine)
{
    struct CASE {
        int slot;
        int32_t TEAM::*field;
        const char *words;
    };
    const CASE cases[] = {
        {1, &TEAM::general_manager, "Signed general manager "},
        {5, &TEAM::hitting_coach, "Signed hitting coach "},
        {7, &TEAM::scouts0, "Signed scout "},
        {11, &TEAM::scouts4, "Signed scout "},
        {12, &TEAM::doctor, "Signed team doctor "},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.words + std::to_string(c.slot));
        // Cleared for each case so that the comparison below sees the line of this one hiring.
        top->day_all_transactions_text.set("");
        // A scout is hired into each of these slots, general manager and doctor included: hiring
        // does not demand that the person's position fits the slot.
        COACH *coach = free_coach(COACH_SCOUT);
        coach->offers.push_back(std::make_unique<COACH_CONTRACT>());
        // He starts with an open offer and another team's ids, so the checks below prove that
        // hiring clears the one and overwrites the other.
        coach->set_team(rival->team_id, rival->team_id, major->league_id);
        ASSERT_TRUE(hire_staff_member(top, coach, c.slot, 750000, 2));
        EXPECT_EQ(top->*c.field, coach->player_id);
        EXPECT_EQ(coach->team_id, top->team_id);
        EXPECT_EQ(coach->organization_id, top->team_id);
        EXPECT_EQ(coach->occupation, c.slot);
        EXPECT_EQ(coach->contract_salary, 750000);
        EXPECT_EQ(coach->contract_years, 2);
        EXPECT_TRUE(coach->offers.empty());
        EXPECT_EQ(all_lines(top), std::string(c.words) + link(coach) + " to a 2-year, "
                                      + loaded.format_money(750000).c_str() + " per year contract.\n");
    }
    // Without financial rules the line ends after the link.
    major->rules_financials = 0;
    top->day_all_transactions_text.set("");
    COACH *coach = free_coach(COACH_PITCHING_COACH);
    ASSERT_TRUE(hire_staff_member(top, coach, STAFF_PITCHING_COACH, 0, 0));
    EXPECT_EQ(all_lines(top), "Signed pitching coach " + link(coach) + ".\n");
}

TEST_F(StaffSlots, ANewScoutingDirectorHalvesTheLooksOfTheTeamsReports)
{
    // Halved toward zero: 7 looks become 3, the -15 of an agency's report -7.
    const int32_t looks[] = {7, 1, -15};
    // Integer division cuts toward zero, so -15 / 2 is -7. A right shift would give -8 and fail
    // here.
    const int32_t halved[] = {3, 0, -7};
    for (int32_t count : looks) {
        auto report = std::make_unique<SCOUTING_REPORT>();
        report->times_scouted = count;
        top->scouting_reports.add(std::move(report));
    }
    // A report of another team shows that the halving stays within the team that hired.
    auto other = std::make_unique<SCOUTING_REPORT>();
    other->times_scouted = 8;
    rival->scouting_reports.add(std::move(other));
    ASSERT_TRUE(hire_staff_member(top, free_coach(COACH_SCOUTING_DIRECTOR), STAFF_SCOUTING_DIRECTOR, 0, 1));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(top->scouting_reports.get(i)->times_scouted, halved[i]) << i;
    EXPECT_EQ(rival->scouting_reports.get(0)->times_scouted, 8);
    // Other slots leave the reports alone.
    ASSERT_TRUE(hire_staff_member(top, free_coach(COACH_SCOUT), 7, 0, 1));
    // Still 3. A second halving, set off by the scout's hiring, would have made it 1.
    EXPECT_EQ(top->scouting_reports.get(0)->times_scouted, 3);
}

TEST_F(StaffSlots, HiringIntoAFilledSlotChangesNothing)
{
    COACH *holder = staff_of(top, &TEAM::bench_coach, COACH_BENCH_COACH, STAFF_BENCH_COACH);
    COACH *other = free_coach(COACH_BENCH_COACH);
    other->offers.push_back(std::make_unique<COACH_CONTRACT>());
    EXPECT_FALSE(hire_staff_member(top, other, STAFF_BENCH_COACH, 100, 1));
    // Slot 14 lies beyond the last slot, the owner's 13, and is refused in the same way as a
    // filled one.
    EXPECT_FALSE(hire_staff_member(top, other, 14, 100, 1));
    EXPECT_EQ(top->bench_coach, holder->player_id);
    EXPECT_EQ(other->team_id, 0);
    EXPECT_TRUE(other->free_agent);
    // A refusal must come before any change: his offers, which a successful hiring clears, are
    // still there, and he stays free and without a team.
    EXPECT_EQ(other->offers.size(), 1U);
    EXPECT_EQ(all_lines(top), "");
}

TEST_F(StaffSlots, ManagerAndGeneralManagerBringAndTakeTheirSettings)
{
    // Hired from a bench coach's position, so that the change of position to manager can be seen.
    COACH *manager = free_coach(COACH_BENCH_COACH);
    manager->stealing = 7;
    manager->shift_of = 3;
    ASSERT_TRUE(hire_staff_member(top, manager, STAFF_MANAGER, 0, 1));
    EXPECT_EQ(manager->position, COACH_MANAGER);
    // The manager's settings are copied into each entry of the player strategy: stealing comes
    // first and shift_of last. The loop checks both ends of each entry.
    for (const auto &entry : top->player_strategy) {
        EXPECT_EQ(entry[0], 7);
        EXPECT_EQ(entry[STRATEGY_ENTRY_VALUES - 1], 3);
    }
    ASSERT_EQ(staff_events.size(), 1U);
    EXPECT_EQ(staff_events[0].event, STORYLINE_TRIGGER_EVENT::MANAGER_HIRED);
    EXPECT_EQ(staff_events[0].person, static_cast<PERSON *>(manager));
    EXPECT_EQ(staff_events[0].team, top);

    COACH *general = free_coach(COACH_GENERAL_MANAGER);
    general->favor_avg_to_obp = 4;
    general->num_hitters = 13;
    ASSERT_TRUE(hire_staff_member(top, general, STAFF_GENERAL_MANAGER, 0, 1));
    // The general manager's settings go to other fields than the manager's, the team-wide strategy
    // values and flags, so hiring one does not overwrite what the other brought.
    EXPECT_EQ(top->strategy_values[1], 4);
    EXPECT_EQ(top->strategy_flags[1], 13);

    top->day_all_transactions_text.set("");
    // Firing undoes the hiring: it empties the slot, sets the season's fired flag, returns the
    // strategy value to 0 and frees the person. The last argument asks for the line in the day's
    // text.
    fire_staff_member(top, general->player_id, true);
    EXPECT_EQ(top->general_manager, 0);
    EXPECT_TRUE(top->general_manager_fired);
    EXPECT_EQ(top->strategy_values[1], 0);
    EXPECT_TRUE(general->free_agent);
    EXPECT_EQ(all_lines(top), "Fired general manager " + link(general) + ".\n");
    ASSERT_EQ(staff_mails.size(), 1U);
    EXPECT_EQ(staff_mails[0].kind, "fired");
    EXPECT_TRUE(staff_mails[0].flag);
    // No storyline for a general manager.
    EXPECT_EQ(staff_events.size(), 1U);

    // Without the announcement the text stays as it was, but the flag, the reset of the settings,
    // the storyline event and the tally still follow.
    fire_staff_member(top, manager->player_id, false);
    EXPECT_TRUE(top->manager_fired);
    EXPECT_EQ(top->player_strategy[0][0], 0);
    EXPECT_EQ(all_lines(top), "Fired general manager " + link(general) + ".\n");   // unannounced
    ASSERT_EQ(staff_events.size(), 2U);
    EXPECT_EQ(staff_events[1].event, STORYLINE_TRIGGER_EVENT::COACH_FIRED);
    EXPECT_EQ(staff_events[1].type, STORYLINE_DATA_OBJECT_TYPE::MANAGER);
    // Two firings, one announced and one not, and both count.
    EXPECT_EQ(loaded.season_log_counters.fired_major, 2);
    EXPECT_EQ(loaded.season_log_counters.fired_minor, 0);
}

TEST_F(StaffSlots, FiringCountsByLevelAndScoutsGetTheGenericText)
{
    COACH *scout = free_coach(COACH_SCOUT);
    ASSERT_TRUE(hire_staff_member(top, scout, 8, 0, 1));
    top->day_all_transactions_text.set("");
    // For a scout the line has no job title, just "Fired " and the link, and no storyline event
    // follows.
    fire_staff_member(top, scout->player_id, true);
    EXPECT_EQ(all_lines(top), "Fired " + link(scout) + ".\n");
    EXPECT_EQ(top->scouts1, 0);
    EXPECT_TRUE(staff_events.empty());

    COACH *pitching = staff_of(farm, &TEAM::pitching_coach, COACH_PITCHING_COACH, STAFF_PITCHING_COACH);
    fire_staff_member(farm, pitching->player_id, true);
    EXPECT_EQ(all_lines(farm), "Fired Pitching coach " + link(pitching) + ".\n");
    EXPECT_TRUE(farm->pitching_coach_fired);
    // The farm's firing goes to the minor tally and leaves the major one at 1, so the team's level
    // decides which counter moves.
    EXPECT_EQ(loaded.season_log_counters.fired_major, 1);
    EXPECT_EQ(loaded.season_log_counters.fired_minor, 1);

    // An id that names nobody: no text, no count.
    fire_staff_member(top, 9999, true);
    EXPECT_EQ(all_lines(top), "Fired " + link(scout) + ".\n");
    EXPECT_EQ(loaded.season_log_counters.fired_major, 1);
}

TEST_F(StaffSlots, SetAndMoveKeepOccupationsAndTeams)
{
    COACH *coach = staff_of(rival, &TEAM::hitting_coach, COACH_HITTING_COACH, STAFF_HITTING_COACH);
    // Writes both sides at once: the team's slot gets the id, and the coach gets the slot as his
    // occupation and the team as his own, although he came from another team.
    set_staff_id(top, coach->player_id, STAFF_PITCHING_COACH);
    EXPECT_EQ(top->pitching_coach, coach->player_id);
    EXPECT_EQ(get_staff_id(*top, STAFF_PITCHING_COACH), coach->player_id);
    EXPECT_EQ(coach->occupation, STAFF_PITCHING_COACH);
    EXPECT_EQ(coach->team_id, top->team_id);
    // Ids that name nobody change nothing.
    set_staff_id(top, 9999, STAFF_PITCHING_COACH);
    move_staff_member(top, STAFF_PITCHING_COACH, 9999);
    EXPECT_EQ(top->pitching_coach, coach->player_id);

    COACH *hitting = staff_of(top, &TEAM::hitting_coach, COACH_HITTING_COACH, STAFF_HITTING_COACH);
    // He already holds the pitching slot of this team, so the move becomes an exchange: the former
    // hitting coach lands in the pitching slot. Both occupations must follow, or person and slot
    // would disagree.
    move_staff_member(top, STAFF_HITTING_COACH, coach->player_id);
    EXPECT_EQ(top->hitting_coach, coach->player_id);
    EXPECT_EQ(top->pitching_coach, hitting->player_id);
    EXPECT_EQ(coach->occupation, STAFF_HITTING_COACH);
    EXPECT_EQ(hitting->occupation, STAFF_PITCHING_COACH);
    // The lookup in the other direction, from a person's id to the slot he holds.
    EXPECT_EQ(get_staff_position(*top, hitting->player_id), STAFF_PITCHING_COACH);
    EXPECT_EQ(get_staff_id(*top, STAFF_MANAGER), 0);   // callers read the manager themselves
}

TEST_F(StaffSlots, ASwapWithTheAffiliateExchangesTheTwoAndTheirTeams)
{
    COACH *up = staff_of(top, &TEAM::hitting_coach, COACH_HITTING_COACH, STAFF_HITTING_COACH);
    COACH *down = staff_of(farm, &TEAM::hitting_coach, COACH_HITTING_COACH, STAFF_HITTING_COACH);
    // A veteran the market finds uninterested will not go down.
    up->experience = 12;
    // The 0 is an index into the team's affiliates and means the farm, whereas
    // swap_staff_with_team takes a team id. A refused swap returns false and leaves both teams as
    // they were.
    EXPECT_FALSE(swap_staff_with_affiliate(top, 0, up->player_id, STAFF_HITTING_COACH));
    EXPECT_EQ(top->hitting_coach, up->player_id);
    EXPECT_FALSE(swap_staff_with_team(top, 9999, up->player_id, STAFF_HITTING_COACH));

    up->experience = 2;
    ASSERT_TRUE(swap_staff_with_affiliate(top, 0, up->player_id, STAFF_HITTING_COACH));
    EXPECT_EQ(farm->hitting_coach, up->player_id);
    EXPECT_EQ(top->hitting_coach, down->player_id);
    EXPECT_EQ(up->team_id, farm->team_id);
    EXPECT_EQ(up->league_id, minor->league_id);
    // The organisation stays the parent's while team and league become the affiliate's, as he has
    // moved within the same organisation.
    EXPECT_EQ(up->organization_id, top->team_id);
    EXPECT_EQ(down->team_id, top->team_id);
    EXPECT_EQ(down->league_id, major->league_id);

    // The commissioner moves anybody.
    down->experience = 12;
    play_as_commissioner(add_manager());
    EXPECT_TRUE(swap_staff_with_affiliate(top, 0, down->player_id, STAFF_HITTING_COACH));
    EXPECT_EQ(farm->hitting_coach, down->player_id);
}

TEST_F(StaffSlots, ANewOwnerTakesSlotThirteenAndTheOldOneRetires)
{
    // The fixture must have installed the links: code that reaches the succession through
    // team_upkeep_link gets this same function.
    EXPECT_EQ(team_upkeep_link.replace_owner, &replace_owner);
    COACH *old_owner = staff_of(top, &TEAM::owner, COACH_OWNER, STAFF_OWNER);
    replace_owner(top);
    COACH *heir = loaded.get_coach(top->owner);
    ASSERT_NE(heir, nullptr);
    // The heir has to be another person, with position, occupation and team set to match the slot,
    // since the team's owner field by itself would not tie him to the team.
    EXPECT_NE(heir, old_owner);
    EXPECT_EQ(heir->position, COACH_OWNER);
    EXPECT_EQ(heir->occupation, STAFF_OWNER);
    EXPECT_EQ(heir->team_id, top->team_id);
    EXPECT_FALSE(heir->free_agent);
    EXPECT_EQ(get_staff_position(*top, heir->player_id), STAFF_OWNER);
    // The old owner is marked and not destroyed, so his record can still be read after the change,
    // including the team he last belonged to.
    EXPECT_TRUE(old_owner->retired);
    EXPECT_TRUE(old_owner->deleted);
    EXPECT_TRUE(old_owner->free_agent);
    EXPECT_EQ(old_owner->last_team_id, top->team_id);
}

TEST_F(StaffSlots, AHumanManagerTakesOverATopTeamOrAnAffiliate)
{
    COACH *general = staff_of(top, &TEAM::general_manager, COACH_GENERAL_MANAGER, STAFF_GENERAL_MANAGER);
    COACH *candidate = free_coach(COACH_PITCHING_COACH);
    auto offer = std::make_unique<COACH_CONTRACT>();
    offer->offering_team_id = top->team_id;
    offer->job_team_id = top->team_id;
    // The open offer comes from the team about to be taken over. The takeover has to withdraw it,
    // or the candidate could still accept a job the human did not offer.
    candidate->offers.push_back(std::move(offer));
    // The computer's report on someone no longer in the league is not kept.
    auto stale = std::make_unique<SCOUTING_REPORT>();
    stale->player_id = 987654;
    top->scouting_reports.add(std::move(stale));
    HUMAN_MANAGER *human = add_manager();
    assign_human_manager(top, human);
    EXPECT_TRUE(human->has_job);
    EXPECT_TRUE(human->active_manager);
    // Dropping a report may mean marking it deleted or removing it from the list, so the check
    // accepts both and skips empty entries.
    for (int32_t i = 0; i < top->scouting_reports.count(); ++i)
        if (const SCOUTING_REPORT *report = top->scouting_reports.get(i)) {
            EXPECT_TRUE(report->deleted || report->player_id != 987654);
        }
    EXPECT_EQ(top->general_manager, 0);
    EXPECT_TRUE(general->free_agent);
    EXPECT_EQ(all_lines(top), "");   // the general manager goes unannounced
    EXPECT_TRUE(top->human_team);
    EXPECT_EQ(top->human_id, human->player_id);
    EXPECT_EQ(human->team_id, top->team_id);
    EXPECT_EQ(human->organization_id, top->team_id);
    EXPECT_EQ(human->league_id, major->league_id);
    EXPECT_TRUE(candidate->offers.empty());
    // Exactly one mail, the greeting to the new manager: the general manager's departure sends
    // none of its own.
    ASSERT_EQ(staff_mails.size(), 1U);
    EXPECT_EQ(staff_mails[0].kind, "skipper");

    // On an affiliate the human replaces the manager, where on the top team he replaced the
    // general manager. His organisation is the parent team even though his team is the farm.
    COACH *manager = staff_of(farm, &TEAM::manager, COACH_MANAGER, STAFF_MANAGER);
    HUMAN_MANAGER *second = add_manager();
    assign_human_manager(farm, second);
    EXPECT_EQ(farm->manager, 0);
    EXPECT_TRUE(manager->free_agent);
    EXPECT_EQ(second->team_id, farm->team_id);
    EXPECT_EQ(second->organization_id, top->team_id);
    EXPECT_FALSE(has_staff_slot(*farm, STAFF_MANAGER));
}

// Taken over in the offseason, the team's players in their last year get
// its arbitration offers; in the season nothing is offered.
TEST_F(StaffSlots, AnOffseasonTakeoverMakesTheTeamsArbitrationOffers)
{
    // Everything but the league state is the same in both rounds, so the state alone decides
    // whether offers are made.
    for (uint8_t state : {LEAGUE_STATE_REGULAR_SEASON, LEAGUE_STATE_OFFSEASON}) {
        SCOPED_TRACE(int(state));
        // A new team and player for each round, so that an offer from one round cannot be mistaken
        // for the other's.
        TEAM *team = add_team(major, 0, 0, "Taken");
        PLAYER *player = player_on(team, "Arbiter");
        player->mlb_service_years = 4;
        player->contract.is_major = 1;
        player->contract.years = 1;
        // Year 0 of a one-year contract is its last year, the condition for an arbitration offer.
        player->contract.current_year = 0;
        player->contract.salary[0] = 1000000;
        player->contract.season_year = major->season_year;
        team->disabled_list[0] = player->player_id;   // counts as a season played
        major->rules_financials = 1;
        major->rules_minimum_salary = 500000;
        major->league_state = state;
        assign_human_manager(team, add_manager());
        if (state == LEAGUE_STATE_OFFSEASON) {
            EXPECT_GT(player->arbitration_offer, 0);
        } else {
            EXPECT_EQ(player->arbitration_offer, 0);
        }
    }
}

} // namespace
