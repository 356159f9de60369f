// school_choice_test.cpp - WORLD::pick_school and the associations the
// world builds from leagues.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/people/school.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "utilities/game_random.h"

namespace {

struct SCHOOL_WORLD {
    WORLD world{nullptr};
    CITY *home = nullptr;

    SCHOOL_WORLD(double latitude, double longitude)
    {
        for (int32_t id : {1, 2}) {
            auto nation = std::make_unique<NATION>();
            nation->id = id;
            NATION *added = nation.get();
            world.add_nation(std::move(nation));
            auto state = std::make_unique<STATE>();
            state->id = id;
            STATE *kept = state.get();
            world.add_state(std::move(state), added);
            auto city = std::make_unique<CITY>();
            city->id = id * 10;
            city->latitude = latitude;
            city->longitude = longitude;
            CITY *made = city.get();
            world.add_city(std::move(city), added, kept);
            if (id == 1)
                home = made;
        }
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->nation_id = 2;
        world.leagues.add(std::move(league));
    }
    SCHOOL *add_school(int32_t id, int32_t nation_id, double latitude, double longitude, uint8_t weight,
                       uint8_t college = 0)
    {
        auto school = std::make_unique<SCHOOL>();
        school->school_id = id;
        school->nation_id = nation_id;
        school->latitude = latitude;
        school->longitude = longitude;
        school->weight = weight;
        school->is_college = college;
        SCHOOL *added = school.get();
        world.add_school(std::move(school));
        return added;
    }
};

TEST(PickSchool, CityWithoutCoordinatesTakesTheFirstTen)
{
    SCHOOL_WORLD w(0, 0);
    for (int32_t id = 1; id <= 15; ++id)
        w.add_school(id, 1, 40 + id, -80, 1);
    set_game_random_seed(7);
    std::set<int32_t> picked;
    for (int i = 0; i < 2000; ++i) {
        // No league: near home, unless the one draw in eight says otherwise.
        if (const SCHOOL *school = w.world.pick_school(10, 0, 0, 1))
            picked.insert(school->school_id);
    }
    EXPECT_EQ(picked.size(), 10u);
    EXPECT_EQ(*picked.rbegin(), 10);
}

TEST(PickSchool, NearSchoolsWithinNineMilesAndWeights)
{
    SCHOOL_WORLD w(40, -80);
    for (int32_t id = 1; id <= 12; ++id)
        w.add_school(id, 1, 40 + 0.01 * id, -80, 2);   // all within 9 miles
    w.add_school(13, 1, 50, -80, 2);
    set_game_random_seed(3);
    std::set<int32_t> picked;
    for (int i = 0; i < 3000; ++i)
        if (const SCHOOL *school = w.world.pick_school(10, 0, 0, 1))
            picked.insert(school->school_id);
    EXPECT_EQ(picked.size(), 12u);
    EXPECT_EQ(picked.count(13), 0u);

    SCHOOL_WORLD none(40, -80);
    none.add_school(1, 1, 40, -80, 0);
    none.add_school(2, 2, 40, -80, 0);
    EXPECT_EQ(none.world.pick_school(10, 0, 1, 1), nullptr);
}

TEST(PickSchool, NearSchoolsAreTheTenNearestThenAllWithinNineMiles)
{
    // Far schools on the city's latitude (no farther by it alone), a few
    // within nine miles, the rest at twenty-five to eighty, and two at the
    // same spot across the tenth place: the earlier in the list ranks first.
    SCHOOL_WORLD w(40, -80);
    std::vector<SCHOOL *> schools;
    for (int32_t id = 1; id <= 15; ++id)
        schools.push_back(w.add_school(id, 1, 40, -80 + 2 * id, 1));
    for (int32_t id = 16; id <= 19; ++id)
        schools.push_back(w.add_school(id, 1, 40 + 0.02 * (id - 15), -80, 1));
    for (int32_t id = 20; id <= 27; ++id)   // up the meridian, where the least distance is nearly the distance
        schools.push_back(w.add_school(id, 1, 40 + 0.1 * (id - 16), -80, 1));
    schools.push_back(w.add_school(28, 1, 39.16, -80, 1));
    schools.push_back(w.add_school(29, 1, 39.16, -80, 1));
    std::vector<std::pair<int32_t, int32_t>> ranked;   // miles, then the list's order
    for (const SCHOOL *school : schools)
        ranked.push_back({school->distance_from_city(w.home), school->school_id});
    std::sort(ranked.begin(), ranked.end());
    std::set<int32_t> expected;
    for (size_t i = 0; i < ranked.size() && (i < 10 || ranked[i].first <= 9); ++i)
        expected.insert(ranked[i].second);
    ASSERT_TRUE(expected.count(28) && !expected.count(29));

    set_game_random_seed(5);
    std::map<int32_t, int> picks;
    for (int i = 0; i < 4000; ++i)
        if (const SCHOOL *school = w.world.pick_school(10, 0, 0, 1))
            ++picks[school->school_id];
    // One draw in eight takes from the whole nation's list: about 17 picks
    // of each school, against some 370 of each near one.
    std::set<int32_t> near;
    for (const auto &[id, count] : picks)
        if (count > 100)
            near.insert(id);
    EXPECT_EQ(near, expected);
}

TEST(PickSchool, ASchoolAddedAfterAChoiceIsChosenFrom)
{
    // The schools of a kind and nation are kept between choices, until the
    // list changes.
    SCHOOL_WORLD w(40, -80);
    w.add_school(1, 1, 40, -80, 1);
    w.add_school(2, 1, 40, -80, 1, 1);   // a college: another group
    set_game_random_seed(9);
    const SCHOOL *first = nullptr;   // without a league, one draw in eight finds none
    for (int i = 0; i < 20 && !first; ++i)
        first = w.world.pick_school(10, 0, 0, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->school_id, 1);
    w.add_school(3, 1, 40.01, -80, 255);
    int newest = 0;
    for (int i = 0; i < 100; ++i)
        if (const SCHOOL *school = w.world.pick_school(10, 0, 0, 1))
            newest += school->school_id == 3;
    EXPECT_GT(newest, 70);
}

TEST(GetSchool, FindsByIdTheFirstListedAndFollowsTheList)
{
    // The lookup keeps an index by id: it must follow adds, removals and a
    // cleared list, and give an id named twice its first school in the list.
    SCHOOL_WORLD w(40, -80);
    EXPECT_EQ(w.world.get_school(1), nullptr);
    const SCHOOL *seven = w.add_school(7, 1, 40, -80, 1);
    const SCHOOL *three = w.add_school(3, 1, 40, -80, 1);
    w.add_school(7, 2, 40, -80, 1);
    EXPECT_EQ(w.world.get_school(7), seven);
    EXPECT_EQ(w.world.get_school(3), three);
    EXPECT_EQ(w.world.get_school(5), nullptr);
    const SCHOOL *five = w.add_school(5, 1, 40, -80, 1);
    EXPECT_EQ(w.world.get_school(5), five);
    w.world.schools.remove(0);
    ASSERT_NE(w.world.get_school(7), nullptr);
    EXPECT_EQ(w.world.get_school(7)->nation_id, 2);
    w.world.schools.clear();
    EXPECT_EQ(w.world.get_school(3), nullptr);
}

TEST(PickSchool, ForeignPlayerGoesNearHomeAboutOneTimeInFive)
{
    SCHOOL_WORLD w(40, -80);
    SCHOOL *home = w.add_school(1, 1, 40, -80, 5, 1);
    w.add_school(2, 2, 30, -90, 5, 1);
    set_game_random_seed(12345);
    int near_home = 0;
    const int draws = 10000;
    for (int i = 0; i < draws; ++i)
        if (w.world.pick_school(10, 1, 1, 1) == home)
            ++near_home;
    // One in five looks near home, and a college then does so half the time.
    EXPECT_NEAR(near_home / static_cast<double>(draws), 0.1, 0.02);
}

TEST(Associations, CreateRanksLeaguesAndDissolveDetachesThem)
{
    WORLD world(nullptr);
    for (int32_t id : {1, 2, 3}) {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = id;
        league->avg_rating_overall = id * 10;
        league->draft_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2020), CALENDAR_DAY(id));
        league->rules_active_roster_limit = static_cast<uint16_t>(20 + id);
        league->world = &world;
        world.leagues.add(std::move(league));
    }
    LEAGUE *weak = world.get_league(1);
    LEAGUE *strong = world.get_league(2);
    const int32_t first = world.create_association_from_leagues({weak, strong});
    EXPECT_EQ(first, 1);
    ASSERT_EQ(world.associations.count(), 1);
    const ASSOCIATION *association = world.associations.get(0);
    EXPECT_STREQ(association->name.c_str(), "Pro Baseball Association");
    EXPECT_STREQ(association->abbr.c_str(), "PBA");
    ASSERT_EQ(association->member_leagues.size(), 2u);
    EXPECT_EQ(association->member_leagues[0], 2);   // the stronger first
    EXPECT_TRUE(association->draft_date.same_day(strong->draft_date));
    // The stronger league's rules, written back into every member; the
    // playoffs between them wait to be set up.
    EXPECT_EQ(association->rules_active_roster_limit, 22);
    EXPECT_EQ(weak->rules_active_roster_limit, 22);
    EXPECT_EQ(association->disable_playoffs, 1);
    for (const LEAGUE *league : {weak, strong}) {
        EXPECT_EQ(league->association_id, 1);
        EXPECT_EQ(league->first_year_player_draft.association_id, 1);
        EXPECT_EQ(league->rule_5_draft.association_id, 1);
    }

    world.dissolve_association(1);
    world.dissolve_association(9);   // names none: nothing happens
    EXPECT_TRUE(world.associations.get(0)->deleted);
    for (const LEAGUE *league : {weak, strong}) {
        EXPECT_EQ(league->association_id, 0);
        EXPECT_EQ(league->inaugural_draft.association_id, 0);
        EXPECT_EQ(league->rule_5_draft.association_id, 0);
    }
    EXPECT_EQ(world.create_association_from_leagues({world.get_league(3)}), 2);
}

}   // namespace
