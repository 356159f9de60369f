// manage_roster_test.cpp - the daily roster work: who may act, when the
// lineups are refreshed, the running strategies, and the new-signing mark.
#include "ai/roster/manage_roster.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/links/news.h"
#include "model/links/team_pages.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/roster_placement.h"
#include "rated_organization.h"

namespace {

// Builds a top team with just enough players for a full staff and lineup, so a finished day's work
// shows as 15 active players and a filled first lineup spot. The helpers hand a team to a human
// manager, set the date and read those two signs.
class ManageRoster : public RatedOrganization {
protected:
    ManageRoster()
    {
        // With the limit of 25 above the 15 players made here, nobody is left out for lack of
        // space, and a missing player means the work was not done.
        major->rules_secondary_roster_limit = 0;
        major->rules_active_roster_limit = 25;   // room for everybody
        // A pitching staff and a player at each field position and more,
        // on the team's roster only.
        for (int i = 0; i < 6; ++i)
            rated(top, 60, 1, false);
        // Eight fielders join the six pitchers, and the extra bat below makes 15, the number the
        // tests expect on the active roster.
        for (uint8_t position = 2; position <= 9; ++position)
            rated(top, 60, position, false);
        rated(top, 55, 7, false);   // the designated hitter
    }
    ~ManageRoster() override
    {
        // Both links are global and outlive the fixture. A test may end with its own still
        // installed, as the last case of WhoMayChangeTheRoster does, so they are put back here for
        // the next test.
        install_team_pages_link(nullptr);
        ai_news_link = AI_NEWS_LINK{};
    }

    HUMAN_MANAGER *run_by_human(TEAM *team)
    {
        auto human = std::make_unique<HUMAN_MANAGER>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The
        // loaded league owns the manager from then on, so callers must not delete him.
        HUMAN_MANAGER *added = human.get();
        loaded.add_human_manager(std::move(human));
        team->human_team = 1;
        team->human_id = added->player_id;
        return added;   // every decision is his until a switch says otherwise
    }
    // A zero marks an empty slot, and gaps may stand anywhere, so the whole array is walked
    // instead of stopping at the first zero.
    static int count(const int32_t (&list)[TEAM_ROSTER_SLOTS])
    {
        int n = 0;
        for (int32_t id : list)
            n += id ? 1 : 0;
        return n;
    }
    // Looks only at the first spot of the first lineup, which is the lineup that the refresh test
    // empties.
    bool has_lineup() const { return top->lineups[0][0].player_id != 0; }
    void set_day(int day)
    {
        // The month and year are fixed at March 2025, where the 11th is a Tuesday and the 17th a
        // Monday; the refresh test depends on those weekdays.
        loaded.world->current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2025), CALENDAR_DAY(day));
    }
};

// A human manager's team is left alone when the call is automatic, but worked on when he asks for
// it. A deleted team is refused even on request, and so is one with its moves prevented unless the
// team pages' override answers true.
TEST_F(ManageRoster, WhoMayChangeTheRoster)
{
    struct CASE {
        const char *name;
        bool human;
        bool automatic;
        uint8_t deleted;
        uint8_t prevent_moves;
        bool override_on;
        bool works;
    };
    const CASE cases[] = {
        {"a computer team", false, true, 0, 0, false, true},
        {"a human manager keeping his decisions", true, true, 0, 0, false, false},
        {"a human manager asking the computer", true, false, 0, 0, false, true},
        {"a deleted team", false, false, 1, 0, false, false},
        {"moves prevented", false, false, 0, 1, false, false},
        {"moves prevented, the user asking the computer", false, false, 0, 1, true, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one team, so the rosters and lineups of an earlier case are wiped first;
        // otherwise a refused case would still show the 15 players placed before it.
        std::fill(std::begin(top->active_roster), std::end(top->active_roster), 0);
        for (auto &lineup : top->lineups)
            for (LINEUP_SPOT &spot : lineup)
                spot = LINEUP_SPOT{};
        // Cleared for each case because run_by_human sets it and nothing else here takes it back.
        top->human_team = 0;
        if (c.human)
            run_by_human(top);
        top->deleted = c.deleted;
        top->prevent_any_moves = c.prevent_moves;
        const TEAM_PAGES_LINK override_on{[] { return true; }};
        // Passing null removes the override, so only the case that asks for it sees one.
        install_team_pages_link(c.override_on ? &override_on : nullptr);
        manage_roster(top, c.automatic, false, false);
        EXPECT_EQ(count(top->active_roster), c.works ? 15 : 0);
        EXPECT_EQ(has_lineup(), c.works);
        if (c.works) {
            EXPECT_TRUE(top->check_lineups());
        }
    }
}

// One unknown id is put on five lists of the two teams and must be gone from all eight lists
// checked afterwards. The count of 15 shows that it neither took a player's place nor stopped the
// rest of the work.
TEST_F(ManageRoster, AnIdNamingNoPlayerLeavesItsListAndTheWorkGoesOn)
{
    constexpr int32_t MISSING = 987654;
    for (auto *list : {&top->roster.edit(), &top->active_roster, &top->roster_40_man, &farm->roster.edit(), &farm->disabled_list})
        put(*list, MISSING);
    manage_roster(top, true, false, false);
    for (const TEAM *team : {top, farm})
        for (const auto *list : {&team->roster.read(), &team->active_roster, &team->roster_40_man, &team->disabled_list})
            EXPECT_FALSE(holds(*list, MISSING));
    EXPECT_EQ(count(top->active_roster), 15);
    EXPECT_TRUE(has_lineup());
}

// The first id past the table and a negative one, on each list of the top
// team and its farm team in turn, with every other id naming a player.
TEST_F(ManageRoster, AnIdJustPastTheTableOrBelowZeroLeavesWhicheverListHoldsIt)
{
    // Ids start at 1 and the table at slot 0, so an id equal to the count is still the last slot
    // and count + 1 is the first one outside.
    const int32_t past = loaded.players_by_id.count() + 1;
    for (TEAM *team : {top, farm})
        for (int list = 0; list < 5; ++list)
            for (const int32_t id : {past, -5}) {
                SCOPED_TRACE(testing::Message() << team->name.c_str() << ", list " << list + 1 << ", id " << id);
                // A reference to the real array, not a copy, so the id is planted in the team's
                // own list and the check after the work reads that same list.
                int32_t(&slots)[TEAM_ROSTER_SLOTS] = list == 0 ? team->roster.edit()
                                                     : list == 1 ? team->active_roster
                                                     : list == 2 ? team->roster_40_man
                                                     : list == 3 ? team->disabled_list
                                                                 : team->playoff_roster;
                slots[TEAM_ROSTER_SLOTS - 1] = id;   // the last slot, past every block walk
                manage_roster(top, true, false, false);
                EXPECT_FALSE(holds(slots, id));
            }
    EXPECT_TRUE(has_lineup());
}

// An id inside the table's range whose slot holds no record, emptied after
// a day whose lists all named players.
TEST_F(ManageRoster, AnIdWhoseTableSlotIsEmptyLeavesItsLists)
{
    // This first run fills the active roster, so that the id taken next is one which the team
    // really uses on two lists.
    manage_roster(top, true, false, false);
    const int32_t gone = top->active_roster[0];
    ASSERT_GT(gone, 0);
    ASSERT_TRUE(holds(top->roster.read(), gone));
    // Id n lives in slot n - 1. The replaced record is kept in a local until the test ends, so the
    // slot is empty but the player is not destroyed in the middle of the work.
    const std::unique_ptr<PLAYER> record = loaded.players_by_id.replace(gone - 1, nullptr);
    ASSERT_NE(record, nullptr);
    manage_roster(top, true, false, false);
    EXPECT_FALSE(holds(top->roster.read(), gone));
    EXPECT_FALSE(holds(top->active_roster, gone));
    EXPECT_TRUE(has_lineup());
}

// The stamps tell whether a roster was written, even if it ended up with the same players. They
// are read only after a first full run has settled the rosters, so any change comes from the quiet
// day alone.
TEST_F(ManageRoster, AQuietDayLeavesTheRostersUnwrittenSoTheKeptOrganizationListStands)
{
    manage_roster(top, true, false, false);
    set_day(11);
    const uint64_t top_stamp = top->roster.stamp();
    const uint64_t farm_stamp = farm->roster.stamp();
    // The third argument is what makes this a quiet day's run; with false the same call does the
    // full work.
    manage_roster(top, true, true, false);
    EXPECT_EQ(top->roster.stamp(), top_stamp);
    EXPECT_EQ(farm->roster.stamp(), farm_stamp);
}

TEST_F(ManageRoster, AQuietDayKeepsTheLineupsAMondayRefreshesThem)
{
    manage_roster(top, true, false, false);
    ASSERT_TRUE(has_lineup());
    struct CASE {
        const char *name;
        int day;
        bool refreshed;
    };
    for (const CASE &c : {CASE{"Tuesday", 11, false}, CASE{"Monday", 17, true}}) {
        SCOPED_TRACE(c.name);
        set_day(c.day);
        // Emptied before each run, so a lineup found afterwards must have been built by that run.
        // On the Tuesday it has to stay empty.
        top->clear_lineup(0);
        manage_roster(top, true, true, false);
        EXPECT_EQ(has_lineup(), c.refreshed);
    }
}

// Follows the mark through its whole life: clear after a full run, set on the top team when its
// farm team signs somebody, and clear again once a quiet day has dealt with the signing.
TEST_F(ManageRoster, ANewSigningIsNoticedOnAQuietDay)
{
    set_day(11);
    manage_roster(top, true, false, false);
    EXPECT_FALSE(has_new_signings(top));
    EXPECT_EQ(top->may_have_new_signings, 0);   // nobody has looked at the list since
    // The signing, then the next quiet day's roster work.
    PLAYER *signed_up = add_player("Signed", 7);
    // A value of 99 against the others' 55 and 60 makes him worth a place with the top team, so he
    // must come up from the farm's roster if he is noticed.
    rate(signed_up, 99);
    signed_up->free_agent = 1;
    ASSERT_TRUE(farm->sign_free_agent(signed_up, nullptr, 0, false, false, true, true));
    EXPECT_EQ(top->may_have_new_signings, 1);
    EXPECT_TRUE(has_new_signings(top));
    manage_roster(top, true, true, false);
    EXPECT_TRUE(holds(top->active_roster, signed_up->player_id));
    EXPECT_FALSE(has_new_signings(top));
}

TEST_F(ManageRoster, AHumanRunAffiliateHearsOfTheDaysMovesOnce)
{
    // A lambda that captures nothing can still reach a static, which a local vector would not
    // allow in a plain function link. It keeps its contents between runs of the test, hence the
    // clear.
    static std::vector<TEAM *> told;
    told.clear();
    ai_news_link.send_transaction_news_message = [](TEAM *team) { told.push_back(team); };
    // Only the affiliate is human-run; the top team stays with the computer, so its roster work
    // goes ahead and reaches the farm team.
    run_by_human(farm);
    farm->players_received_text.set("Players received:\n");
    manage_roster(top, true, false, false);
    EXPECT_EQ(told, std::vector<TEAM *>{farm});
    // Sending empties the text, and that is what keeps the second run from telling the manager
    // again.
    EXPECT_TRUE(farm->players_received_text.is_empty());
    manage_roster(top, true, false, false);   // nothing more to tell
    EXPECT_EQ(told.size(), 1u);
}

// The historical flag changes the outcome for the same numbers: stealing 50 leaves strategy 3
// without it, but gives 1 and sets the override mark with it. Running values of 180, 195, 201 and
// 230 give running strategies 1, 2, 3 and 4.
TEST_F(ManageRoster, RunningStrategiesFollowStealingAndRunning)
{
    struct CASE {
        const char *name;
        uint8_t historical;
        int16_t stealing;
        int16_t running;
        int32_t stealing_strategy;
        uint8_t override_team;
        int32_t running_strategy;
    };
    const CASE cases[] = {
        {"stealing 50", 0, 50, 100, 3, 0, 3},
        {"stealing 50, historical", 1, 50, 100, 1, 1, 3},
        {"stealing 70", 0, 70, 180, 1, 0, 1},
        {"stealing 81, historical", 1, 81, 201, 5, 1, 3},
        {"no stealing, historical", 1, 0, 230, -2, 0, 4},
        {"stealing 30, historical", 1, 30, 195, 3, 0, 2},
    };
    PLAYER *runner = rated(farm, 50, 8, false);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        major->historical_league = c.historical;   // the farm's top league decides
        runner->values.stealing_value = c.stealing;
        runner->values.running_value = c.running;
        // Put back for each case since the runner is shared. As 3 is also an expected result in
        // some rows, those rows cannot tell a field that was set to 3 from one left alone.
        runner->strategy_stealing = 3;
        runner->strategy_running = 3;
        runner->strategy_override_team = 0;
        set_running_strategies(farm);
        EXPECT_EQ(runner->strategy_stealing, c.stealing_strategy);
        EXPECT_EQ(runner->strategy_override_team, c.override_team);
        EXPECT_EQ(runner->strategy_running, c.running_strategy);
    }
}

// One player on the top team and one on the farm each carry a playing strategy and a roster lock.
// A single call on the top team must clear both settings for both of them.
TEST_F(ManageRoster, ClearingStrategiesReachesTheWholeOrganization)
{
    PLAYER *own = rated(top, 50, 8);
    PLAYER *down = rated(farm, 50, 8);
    for (PLAYER *player : {own, down}) {
        player->strategy_stealing = 4;
        player->strategy_lock_to_team = 1;
    }
    clear_player_strategies(top);
    for (PLAYER *player : {own, down}) {
        EXPECT_EQ(player->strategy_stealing, 0);
        EXPECT_EQ(player->strategy_lock_to_team, 0);
    }
}

}   // namespace
