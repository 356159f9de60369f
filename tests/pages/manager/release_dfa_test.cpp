// release_dfa_test.cpp - designated players whose time ran out: the action
// each rule row gives, the affiliate that takes a sent-down player, the
// morale events of the move, the leagues walked and the log line.
#include "pages/manager/release_dfa.h"

#include <gtest/gtest.h>

#include <string>

#include "model/leagues/league.h"
#include "online/links/server_mode.h"
#include "pages/manager/manager_home_page.h"
#include "support/organization_league.h"
#include "utilities/program_log.h"

namespace {

// The tests put designated players into a small organization, run release_dfa with a number of
// days, and look at where each player ended up, whether his flag is gone and what the move did to
// his morale. The choice of action is tested apart from this, on a bare player in a table. The top
// team's league is the one walked, and its affiliates are reached through the team, so the links
// between teams and leagues decide who is settled.
class ReleaseDfaTest : public OrganizationFixture {
protected:
    ReleaseDfaTest()
    {
        major->rules_active_roster_limit = 25;
        minor->rules_active_roster_limit = 25;
        minor->league_level = LEAGUE_LEVEL_TRIPLE_A;
    }
    // A designated player of the team, 0 days of his period left.
    PLAYER *designated(TEAM *team, bool major_contract = false, const char *name = "Orsk")
    {
        PLAYER *player = player_on(team, name);
        // With no waivers set, this flag alone picks the action: a minor contract is assigned to
        // an affiliate, a major one goes back to the active roster.
        player->contract.is_major = major_contract ? 1 : 0;
        player->contract.years = 1;
        player->contract.salary[0] = 500000;
        player->designated_for_assignment = 1;
        player->personality_loyalty = 100;   // disloyalty 50: the events' sizes tell them apart
        player->age = 30;
        return player;
    }
    // A second affiliate one level below the first.
    TEAM *add_low_farm()
    {
        LEAGUE *low = add_league();
        // Having a parent makes this a child league, which is not walked on its own; its team is
        // reached through the top team's affiliate list.
        low->parent_league_id = major->league_id;
        low->league_level = LEAGUE_LEVEL_DOUBLE_A;
        low->rules_active_roster_limit = 25;
        add_sub_league(low, "Hill", "H", {"Ridge"});
        TEAM *team = add_team(low, 0, 0, "Low");
        team->level = 3;
        // The organization is linked in both directions, parent id and affiliate slot. Slot 1 puts
        // this team after the farm team, which is therefore tried first.
        team->parent_team_id = top->team_id;
        top->affiliate_team_ids[1] = team->team_id;
        return team;
    }
    bool is_on(const TEAM *team, const PLAYER *player) const { return holds(team->roster, player->player_id); }
};

// The function gets a player with no team or league around him, so the action has to follow from
// his own fields alone.
TEST(DfaActionTable, EveryRowOfTheRules)
{
    struct CASE {
        const char *name;
        bool major;
        int16_t options_used;
        bool option_this_year;
        bool on_waivers;
        int32_t claimed_by;
        uint8_t waiver_days_left;
        uint16_t service_years;   // 15 with a salary: he declines the assignment
        DFA_ACTION action;
    };
    // Neighbouring rows differ in as little as possible. Three options used means release, but
    // with one of them used this year he is still assigned. On waivers, a claim by team 7 or days
    // left means release for both contract kinds. A cleared major leaguer is assigned with 2
    // service years and activated with 15.
    const CASE cases[] = {
        {"minor, three options used, none this year", false, 3, false, false, 0, 0, 0, DFA_ACTION::RELEASE},
        {"minor, three options used, one this year", false, 3, true, false, 0, 0, 0, DFA_ACTION::ASSIGN},
        {"minor, not on waivers", false, 0, false, false, 0, 0, 0, DFA_ACTION::ASSIGN},
        {"minor, on waivers, claimed", false, 0, false, true, 7, 0, 0, DFA_ACTION::RELEASE},
        {"minor, on waivers, cleared", false, 0, false, true, 0, 0, 0, DFA_ACTION::ASSIGN},
        {"minor, on waivers, days left", false, 0, false, true, 0, 2, 0, DFA_ACTION::RELEASE},
        {"major, not on waivers", true, 0, false, false, 0, 0, 0, DFA_ACTION::ACTIVATE},
        {"major, on waivers, claimed", true, 0, false, true, 7, 0, 0, DFA_ACTION::RELEASE},
        {"major, on waivers, days left", true, 0, false, true, 0, 3, 0, DFA_ACTION::RELEASE},
        {"major, cleared, accepts", true, 0, false, true, 0, 0, 2, DFA_ACTION::ASSIGN},
        {"major, cleared, declines", true, 0, false, true, 0, 0, 15, DFA_ACTION::ACTIVATE},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER player;
        player.contract.is_major = c.major ? 1 : 0;
        player.contract.years = 1;
        player.contract.salary[0] = 500000;
        player.options_used = c.options_used;
        player.option_used_this_year = c.option_this_year ? 1 : 0;
        player.is_on_waivers = c.on_waivers ? 1 : 0;
        player.claimed_team_id = c.claimed_by;
        player.days_on_waivers_left = c.waiver_days_left;
        player.mlb_service_years = static_cast<uint8_t>(c.service_years);
        EXPECT_EQ(choose_dfa_action(player), c.action);
    }
}

TEST_F(ReleaseDfaTest, OnlyPlayersWithinTheDaysAreSettledANegativeCountBeingZero)
{
    PLAYER *due = designated(top, false, "Due");
    PLAYER *later = designated(top, false, "Later");
    later->days_on_dfa_left = 2;
    // -3 counts as 0: the player with 0 days left is settled, the one with 2 days left is not
    // touched.
    EXPECT_TRUE(release_dfa(-3));
    EXPECT_TRUE(is_on(farm, due));
    EXPECT_FALSE(due->designated_for_assignment);
    EXPECT_TRUE(is_on(top, later));
    EXPECT_TRUE(later->designated_for_assignment);
    // The limit is inclusive, so 2 days left is settled by a call with 2.
    release_dfa(2);
    EXPECT_TRUE(is_on(farm, later));
}

TEST_F(ReleaseDfaTest, TheAffiliateTakingHimNeedsRoomUnderItsLeaguesLimit)
{
    struct CASE {
        const char *name;
        uint16_t limit;
        bool full;
        bool sent_down;
    };
    // A limit of 0 means no limit, so even 25 men leave room for him. With a limit of 25, an empty
    // roster takes him and 25 men shut him out, since he would be the 26th.
    const CASE cases[] = {
        {"room under the limit", 25, false, true},
        {"no limit, a full roster", 0, true, true},
        {"as many as the limit", 25, true, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        minor->rules_active_roster_limit = c.limit;
        // Clears the fillers and the player sent down by the case before, so each case starts from
        // an empty roster.
        for (int32_t &slot : farm->roster.edit())
            slot = 0;
        // The flag stands in the loop condition, so nothing is added when the case is not full.
        // The ids are made up; they only take up places.
        for (int i = 0; c.full && i < 25; ++i)
            farm->roster.set(i, 900000 + i);
        PLAYER *player = designated(top);
        release_dfa(0);
        EXPECT_EQ(is_on(farm, player), c.sent_down);
        EXPECT_FALSE(is_on(top, player));
        EXPECT_EQ(player->team_id == 0, !c.sent_down);   // released otherwise
    }
}

TEST_F(ReleaseDfaTest, AMajorLeaguerBackOnTheActiveRosterOrReleasedWhenItHasNoRoom)
{
    PLAYER *back = designated(top, true, "Back");
    // He is taken off the active roster first, otherwise finding him there afterwards would prove
    // nothing.
    remove_id(top->active_roster, back->player_id);
    release_dfa(0);
    EXPECT_TRUE(holds(top->active_roster, back->player_id));
    EXPECT_FALSE(back->designated_for_assignment);

    PLAYER *squeezed = designated(top, true, "Squeezed");
    remove_id(top->active_roster, squeezed->player_id);
    // Same contract and same chosen action as the first player, but no free place on the active
    // roster, so he leaves the team altogether and his team id becomes 0.
    fill(top->active_roster);
    release_dfa(0);
    EXPECT_FALSE(is_on(top, squeezed));
    EXPECT_EQ(squeezed->team_id, 0);
}

// The three moves give -450, 150 and -225, so each figure identifies its event. The players are
// set up alike apart from their teams, which leaves the direction of the move as the cause of the
// difference.
TEST_F(ReleaseDfaTest, TheMovesMoraleEventAndTexts)
{
    TEAM *low = add_low_farm();
    // From the top team to its affiliate: event 24.
    PLAYER *from_top = designated(top, false, "Topper");
    // From the lower affiliate up to the first: event 23.
    PLAYER *moved_up = designated(low, false, "Climber");
    release_dfa(0);
    EXPECT_TRUE(is_on(farm, from_top));
    EXPECT_EQ(from_top->morale_team_transactions, -450);
    EXPECT_TRUE(is_on(farm, moved_up));
    EXPECT_EQ(moved_up->morale_team_transactions, 150);
    // The affiliate's own lines must mention the player by his link, so the text is looked for on
    // the receiving team.
    EXPECT_NE(all_lines(farm).find(from_top->get_html_link().c_str()), std::string::npos);

    // The first affiliate full: down to the lower one, event 22.
    PLAYER *moved_down = designated(farm, false, "Faller");
    // Filling the farm team forces him on to the next affiliate. With room there he would stay
    // where he is, as the next test shows.
    fill(farm->roster.edit());   // age 30: the event weighs 1.5
    release_dfa(0);
    EXPECT_TRUE(is_on(low, moved_down));
    EXPECT_EQ(moved_down->morale_team_transactions, -225);
}

TEST_F(ReleaseDfaTest, APlayerAlreadyOnTheAffiliateOnlyLosesHisFlag)
{
    PLAYER *player = designated(farm);
    // The lines are copied before the call so that the comparison at the end catches any added
    // text: staying on the same team is no move, so it brings neither a line nor a morale event.
    const std::string lines_before = all_lines(farm);
    release_dfa(0);
    EXPECT_TRUE(is_on(farm, player));
    EXPECT_FALSE(player->designated_for_assignment);
    EXPECT_EQ(player->morale_team_transactions, 0);
    EXPECT_EQ(all_lines(farm), lines_before);
}

// Both players have 0 days left and would be settled if they were reached, so a flag still set
// means that their team was never visited. Being in the minor league is not what protects the
// first one: the farm team's players there are settled through the top team, which this team is
// not linked to.
TEST_F(ReleaseDfaTest, ChildAndDeletedLeaguesAreNotWalkedOnTheirOwn)
{
    // An affiliate of no organisation in the minor league, and a top team
    // in a deleted league: neither is reached.
    TEAM *orphan = add_team(minor, 0, 0, "Orphan");
    PLAYER *in_minor = designated(orphan, false, "Minor");
    LEAGUE *gone = add_league();
    gone->league_inactive = 1;
    add_sub_league(gone, "Old", "O", {"Past"});
    TEAM *old_team = add_team(gone, 0, 0, "Old");
    PLAYER *in_deleted = designated(old_team, false, "Gone");
    release_dfa(0);
    EXPECT_TRUE(in_minor->designated_for_assignment);
    EXPECT_TRUE(in_deleted->designated_for_assignment);
}

TEST_F(ReleaseDfaTest, EachPlayerIsLoggedAlsoThroughTheServerLink)
{
    // The pages have to be installed before the call below, which goes through online_server_link
    // and not straight to release_dfa.
    install_manager_pages();
    const bool was_logging = is_logging_on();
    set_logging_switch(true);
    PLAYER *player = designated(top, false, "Logged");
    // Text may already be waiting in the log, so only what is added after this point is searched.
    const int32_t start = get_pending_log_text().length();
    online_server_link.release_dfa(0);
    const std::string log = get_pending_log_text().substring(start).c_str();
    EXPECT_NE(log.find("MANAGER_HOME_PAGE::release_dfa"), std::string::npos);
    // This text is expected although he is sent down to the farm team and not released, so it does
    // not tell the two outcomes apart.
    EXPECT_NE(log.find(std::string("Called team->release_player(p) for Top, ") + player->get_full_name().c_str()),
              std::string::npos);
    EXPECT_TRUE(is_on(farm, player));
    // Link and logging switch outlive the fixture, so both are put back. The checks above are
    // EXPECTs, which let the test run on to this point even when one fails.
    install_online_server_link(nullptr);
    set_logging_switch(was_logging);
}

}  // namespace
