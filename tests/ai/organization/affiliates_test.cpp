// affiliates_test.cpp - affiliate slots are filled, emptied and listed by
// level, people follow a link only when one is made, and the organisation's
// calendar questions look at every affiliate's league.
#include "ai/organization/affiliates.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/front_office.h"
#include "model/leagues/season_events.h"
#include "model/links/ai.h"
#include "model/world/league_event.h"
#include "support/organization_league.h"

namespace {

// Starts from a top team whose farm already fills its first slot, and adds an independent club
// with one player and one coach. Tests link and unlink that club and watch three things together:
// the parent's slots, the club's parent id, and the organisation its people belong to. The
// remaining tests ask ordering and calendar questions that have to reach from a team to its
// affiliates' leagues.
class Affiliates : public OrganizationFixture {
protected:
    Affiliates()
    {
        install_front_office();
        independent = add_team(minor, 0, 0, "Independent");
        independent->level = 2;
        prospect = player_on(independent, "Prospect");
        coach = add_coach();
        coach->set_team(independent->team_id, independent->team_id, minor->league_id);
    }

    // Reduces the list to ids in their listed order, so a single comparison checks both content
    // and sorting.
    static std::vector<int32_t> ids_of(const PTRARRAY &list)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < list.count(); ++i)
            ids.push_back(list.get_as<TEAM>(i)->team_id);
        return ids;
    }
    // The unlinked state: no parent, and the club's people belong to the club itself. It also
    // holds after a slot was filled without linking.
    void expect_in_own_organization() const
    {
        EXPECT_EQ(independent->parent_team_id, 0);
        EXPECT_EQ(prospect->organization_id, independent->team_id);
        EXPECT_EQ(coach->organization_id, independent->team_id);
    }

    TEAM *independent = nullptr;
    PLAYER *prospect = nullptr;
    COACH *coach = nullptr;
};

TEST_F(Affiliates, InstalledForTheModel)
{
    EXPECT_EQ(ai_team_link.get_affiliates_by_level, &get_affiliates_by_level);
    EXPECT_EQ(ai_team_link.has_affiliates, &has_affiliates);
}

TEST_F(Affiliates, ALinkedAffiliateBringsItsPlayersAndCoaches)
{
    // The result is the slot's index: the farm holds 0, so the club gets 1. With the last argument
    // false only the slot is written.
    EXPECT_EQ(add_affiliate(top, independent->team_id, false), 1);
    expect_in_own_organization();
    // Frees slot 1 again; otherwise the next call would find the club already listed and would not
    // link it.
    remove_affiliate(top, independent->team_id, false);

    EXPECT_EQ(add_affiliate(top, independent->team_id, true), 1);
    EXPECT_EQ(independent->parent_team_id, top->team_id);
    EXPECT_EQ(prospect->organization_id, top->team_id);
    EXPECT_EQ(coach->organization_id, top->team_id);

    // Already listed: its slot, and nothing relinked.
    independent->parent_team_id = 0;
    EXPECT_EQ(add_affiliate(top, farm->team_id, true), 0);
    EXPECT_EQ(add_affiliate(top, independent->team_id, true), 1);
    EXPECT_EQ(independent->parent_team_id, 0);
}

TEST_F(Affiliates, AFullTeamStoresAndRelinksNothing)
{
    // The rival's id fills each free slot. Repeats do no harm here, as the test only needs no zero
    // to be left.
    for (int32_t &slot : top->affiliate_team_ids)
        if (slot == 0)
            slot = rival->team_id;
    EXPECT_EQ(add_affiliate(top, independent->team_id, true), NO_FREE_AFFILIATE_SLOT);
    for (int32_t slot : top->affiliate_team_ids)
        EXPECT_NE(slot, independent->team_id);
    expect_in_own_organization();
}

TEST_F(Affiliates, RemovingClearsEverySlotAndUnlinks)
{
    add_affiliate(top, independent->team_id, true);
    // The same club in two slots, 1 and 7. Stopping at the first match would leave the second
    // behind.
    top->affiliate_team_ids[7] = independent->team_id;
    remove_affiliate(top, independent->team_id, true);
    for (int32_t slot : top->affiliate_team_ids)
        EXPECT_NE(slot, independent->team_id);
    expect_in_own_organization();
    EXPECT_EQ(top->affiliate_team_ids[0], farm->team_id);
    EXPECT_TRUE(has_affiliates(top));
    remove_affiliate(top, farm->team_id, false);
    // The farm was removed without unlinking, yet the answer is already no: it comes from the
    // slots.
    EXPECT_FALSE(has_affiliates(top));
}

TEST_F(Affiliates, ListedByLevelThenLeagueStrengthThenId)
{
    LEAGUE *weak = add_league();
    weak->ml_equivalencies_avg = 0.5;
    // Made before the twin but expected after it, so league strength must be compared before the
    // id.
    TEAM *weak_team = add_team(nullptr, 0, 0, "Weak");
    weak_team->league_id = weak->league_id;
    weak_team->level = 2;
    TEAM *low = add_team(minor, 0, 0, "Low");
    low->level = 3;
    TEAM *twin = add_team(minor, 0, 0, "Twin");   // as strong as the farm
    twin->level = 2;
    top->affiliate_team_ids[3] = low->team_id;
    top->affiliate_team_ids[5] = weak_team->team_id;
    top->affiliate_team_ids[9] = twin->team_id;
    top->affiliate_team_ids[11] = 999;   // names no team

    PTRARRAY list;
    get_affiliates_by_level(top, &list);
    EXPECT_EQ(ids_of(list), (std::vector<int32_t>{farm->team_id, twin->team_id, weak_team->team_id, low->team_id}));
    // Level 2 plus a fraction of 0.5 from the league. The fraction orders teams within a level and
    // keeps this one ahead of the level 3 club.
    EXPECT_DOUBLE_EQ(weak_team->sort_value, 2.5);

    // Uses the list still holding four teams, so the call must empty it even when it finds nothing
    // to add.
    get_affiliates_by_level(rival, &list);
    EXPECT_EQ(list.count(), 0);
}

TEST_F(Affiliates, TheSeasonOfAnyLeagueOfTheOrganization)
{
    major->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_TRUE(is_organization_in_season(*top));   // the farm's league plays on
    minor->league_state = LEAGUE_STATE_PLAYOFFS;
    // Playoffs do not count as in season: with one league idle and the other in its playoffs the
    // answer is no.
    EXPECT_FALSE(is_organization_in_season(*top));
    major->league_state = LEAGUE_STATE_REGULAR_SEASON;
    EXPECT_TRUE(is_organization_in_season(*top));
}

TEST_F(Affiliates, OpeningDayOfAnyLeagueOfTheOrganization)
{
    WORLD &world = *loaded.world;
    const CALENDAR_DATE today = world.current_date;
    CALENDAR_DATE tomorrow = today;
    tomorrow.add_days(1);
    // Each of these five events misses by one condition: the date, the type, being over, being
    // deleted, and the type again for the farm's league.
    world.add_league_event(tomorrow, LE_OPENING_DAY, major->league_id, nullptr);
    world.add_league_event(today, LE_SEASON_ENDS, major->league_id, nullptr);
    LEAGUE_EVENT *done = world.add_league_event(today, LE_OPENING_DAY, major->league_id, nullptr);
    LEAGUE_EVENT *skipped = world.add_league_event(today, LE_OPENING_DAY, major->league_id, nullptr);
    LEAGUE_EVENT *farm_opening = world.add_league_event(today, LE_OPENING_DAY, minor->league_id, nullptr);
    done->event_over = 1;
    skipped->deleted = 1;
    farm_opening->type = LE_SEASON_ENDS;
    EXPECT_FALSE(is_organization_opening_day(*top));

    farm_opening->type = LE_OPENING_DAY;
    EXPECT_TRUE(is_organization_opening_day(*top));
    // The rival has no affiliate in the farm's league, so that league's opening day is not its
    // own.
    EXPECT_FALSE(is_organization_opening_day(*rival));
    // League 0 stands for all leagues, so the same event now reaches the rival too.
    farm_opening->league_id = 0;   // every league's
    EXPECT_TRUE(is_organization_opening_day(*rival));
}

} // namespace
