// signing_eligibility_test.cpp - nationality and age rules for signing, the
// active-roster foreigner check and the team's foreigner counts.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/world.h"
#include "support/test_home.h"

namespace {

constexpr int32_t HOME = 1;      // the league's and the team's nation
constexpr int32_t ABROAD = 2;
constexpr int32_t NEIGHBOUR = 3;
// No id is set on the team, so this counts on the database giving the first team added the id 1.
constexpr int32_t TEAM_ID = 1;

class SigningEligibilityTest : public TestHomeFixture {
protected:
    // League and team share a nation, and the rule by team nation is off, so at the start a
    // foreigner is anyone not from HOME. Tests change single rules from there.
    SigningEligibilityTest() : database("Signing.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        auto made = std::make_unique<LEAGUE>();
        made->league_id = 1;
        made->nation_id = HOME;
        made->foreigner_limit_by_team_nation = 0;
        made->world = database.world.get();
        world().leagues.add(std::move(made));
        auto team = std::make_unique<TEAM>();
        team->league_id = 1;
        team->nation_id = HOME;
        database.add_team(std::move(team));
        app_state.database = &database;
    }
    // The body runs before the database member is destroyed, so app_state is not left pointing at
    // it.
    ~SigningEligibilityTest() override { app_state.database = nullptr; }

    WORLD &world() { return *database.world; }
    LEAGUE &league() { return *world().get_league(1); }
    TEAM &team() { return *database.get_team(TEAM_ID); }

    // The default age of 25 lies inside the limits the tests set, so a player fails on age only
    // where a test asks for it. Position matters only as pitcher or not, for the separate
    // foreigner limits.
    int32_t add_player(int32_t nation, bool pitcher = false, int age = 25)
    {
        auto player = std::make_unique<PLAYER>();
        player->nation_id = nation;
        player->position = pitcher ? POSITION_PITCHER : 2;
        player->age = static_cast<int16_t>(age);
        PLAYER *added = player.get();
        database.add_player(std::move(player));
        return added->player_id;
    }

    // Fills the team roster (and, when asked, the active roster) up to
    // `players` with the foreigners given first.
    void fill_roster(int players, int foreign_hitters, int foreign_pitchers, bool active = false)
    {
        int slot = 0;
        const auto put = [&](int32_t id) {
            team().roster.set(slot, id);
            if (active)
                team().active_roster[slot] = id;
            ++slot;
        };
        for (int i = 0; i < foreign_hitters; ++i)
            put(add_player(ABROAD));
        for (int i = 0; i < foreign_pitchers; ++i)
            put(add_player(ABROAD, true));
        while (slot < players)
            put(add_player(HOME));
    }

    // Asks with the foreigner count switched on. A team id of 0 means no team, which leaves no
    // roster to count.
    bool can_sign(int32_t player_id, int32_t team_id = TEAM_ID, bool skip_age = false)
    {
        return league().can_sign_player(player_id, team_id, true, skip_age);
    }

    DATABASE database;
};

TEST_F(SigningEligibilityTest, RosterLimitScalesWithTheRoster)
{
    league().rules_foreigner_limit = 3;
    const int32_t foreigner = add_player(ABROAD);
    const int32_t domestic = add_player(HOME);
    struct CASE {
        int players, foreigners;
        bool accepted;
    };
    // 30 players: m = 2, refused from 6 on; 24 players: m = 1, refused from 3.
    const CASE cases[] = {{30, 5, true}, {30, 6, false}, {24, 2, true}, {24, 3, false}, {25, 5, true}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, " << c.foreigners << " foreign");
        // Needed because the sizes fall from 30 to 24, and fill_roster would leave six players of
        // the larger roster in place.
        team().roster.clear();
        fill_roster(c.players, c.foreigners, 0);
        EXPECT_EQ(can_sign(foreigner), c.accepted);
        EXPECT_TRUE(can_sign(domestic));
        EXPECT_TRUE(league().can_sign_player(foreigner, TEAM_ID, false, false));   // no count asked
        EXPECT_TRUE(league().can_sign_player(foreigner, 0, true, false));          // no team
    }
    // A limit of 0 means no limit. The roster still holds the five foreigners of the last case,
    // above the old limit of 3.
    league().rules_foreigner_limit = 0;
    EXPECT_TRUE(can_sign(foreigner));
}

TEST_F(SigningEligibilityTest, PitcherLimitStillTakesAForeignHitter)
{
    league().rules_foreigner_limit = 2;
    league().rules_foreigner_pitcher_limit = 1;
    // One foreign pitcher: his kind is full at 1, while the total of 1 is still under 2. That is
    // why a pitcher is refused and a hitter accepted.
    fill_roster(20, 0, 1);
    EXPECT_FALSE(can_sign(add_player(ABROAD, true)));
    EXPECT_TRUE(can_sign(add_player(ABROAD)));
    league().rules_foreigner_pitcher_limit = 0;
    league().rules_foreigner_hitter_limit = 1;
    // Overwrites the same twenty slots, so the foreign pitcher is gone and one foreign hitter
    // stands in his place. With the pitcher limit at 0, which means none, the hitter limit has to
    // do the refusing.
    fill_roster(20, 1, 0);
    EXPECT_FALSE(can_sign(add_player(ABROAD)));
}

TEST_F(SigningEligibilityTest, NoForeignersAllowed)
{
    // Below zero is a ban and not a count, so it holds without a team as well and does not look at
    // the roster.
    league().rules_foreigner_limit = -1;
    const int32_t foreigner = add_player(ABROAD);
    EXPECT_FALSE(can_sign(foreigner, 0));
    EXPECT_FALSE(can_sign(foreigner));
    EXPECT_TRUE(can_sign(add_player(HOME), 0));
    // By team nationality the team's nation decides, and without a team
    // only the ages count.
    league().foreigner_limit_by_team_nation = 1;
    EXPECT_TRUE(can_sign(foreigner, 0));
    EXPECT_FALSE(can_sign(foreigner));
    // Now the roles swap: the ABROAD player is at home with this team, and the HOME player is the
    // foreigner, although the league's nation has not changed.
    team().nation_id = ABROAD;
    EXPECT_TRUE(can_sign(foreigner));
    EXPECT_FALSE(can_sign(add_player(HOME)));
}

TEST_F(SigningEligibilityTest, AgeLimitsUnlessSkipped)
{
    league().age_minimum = 18;
    league().age_maximum = 40;
    struct CASE {
        int age;
        bool accepted;
    };
    // Both limits are inclusive: 18 and 40 pass, 17 and 41 do not.
    for (const CASE &c : {CASE{17, false}, CASE{18, true}, CASE{40, true}, CASE{41, false}}) {
        SCOPED_TRACE(c.age);
        const int32_t id = add_player(HOME, false, c.age);
        EXPECT_EQ(can_sign(id), c.accepted);
        EXPECT_TRUE(can_sign(id, TEAM_ID, true));
    }
    league().age_minimum = 0;
    league().age_maximum = 0;
    EXPECT_TRUE(can_sign(add_player(HOME, false, 15)));
    EXPECT_TRUE(can_sign(add_player(HOME, false, 55)));
    // Both age limits are off by now, so the refusal comes from the id alone, which names no
    // player.
    EXPECT_FALSE(can_sign(9999));
}

// The edge ages under each setting of the limits, asked by id and of the
// player at hand: a limit of 0 is none, and skipped ages pass every age.
TEST_F(SigningEligibilityTest, EdgeAgesByIdAndAtHand)
{
    const int ages[] = {0, 17, 18, 40, 41, 99};
    struct CASE {
        uint8_t minimum;
        uint8_t maximum;
        bool skip_age;
        const char *accepted;   // per age above: + accepted, - refused
    };
    // Both limits at 17 accept that one age. Limits that cross, 41 and 17, leave no age that meets
    // both, so all are refused, age 0 included; with a minimum of 0 that same age passes.
    const CASE cases[] = {{18, 40, false, "--++--"}, {18, 0, false, "--++++"}, {0, 40, false, "++++--"},
                          {0, 0, false, "++++++"},   {18, 40, true, "++++++"}, {41, 17, false, "------"},
                          {17, 17, false, "-+----"}};
    std::vector<int32_t> ids;
    for (const int age : ages)
        ids.push_back(add_player(HOME, false, age));
    for (const CASE &c : cases) {
        league().age_minimum = c.minimum;
        league().age_maximum = c.maximum;
        // Made anew for each case, after the limits are set, so the test does not ask whether a
        // held one would notice a change of the league's rules.
        const SIGNING_TEST held(league(), TEAM_ID, true, c.skip_age);
        for (size_t i = 0; i < std::size(ages); ++i) {
            SCOPED_TRACE(testing::Message() << "limits " << int{c.minimum} << "-" << int{c.maximum}
                                            << (c.skip_age ? " skipped" : "") << ", age " << ages[i]);
            const bool accepted = c.accepted[i] == '+';
            EXPECT_EQ(held.allows(ids[i]), accepted);
            EXPECT_EQ(held.allows_player(*database.get_player(ids[i])), accepted);
        }
    }
}

// One test held through a walk of many players, as the signing runs hold
// it: each answer reads the player and the team's roster as they are when
// asked, and gives what the league's own call gives.
TEST_F(SigningEligibilityTest, AHeldTestAnswersAsTheLeaguesCallForEachPlayerAsHeIsThen)
{
    league().rules_foreigner_limit = 2;
    league().age_minimum = 18;
    // One foreigner on a roster of 20, where the limit of 2 is not multiplied, leaves room for one
    // more. The first foreigner asked about is therefore accepted.
    fill_roster(20, 1, 0);
    const int32_t foreigner = add_player(ABROAD);
    const int32_t young = add_player(HOME, false, 17);
    const SIGNING_TEST held(league(), TEAM_ID, true, false);
    for (const int32_t id : {foreigner, young, add_player(HOME), add_player(ABROAD, true), 9999})
        EXPECT_EQ(held.allows(id), can_sign(id)) << "player " << id;
    EXPECT_TRUE(held.allows(foreigner));
    EXPECT_FALSE(held.allows(young));
    // Changed in the database after the test object was made: the same object has to turn from
    // refusing to accepting, so it may not keep an answer or an age.
    database.get_player(young)->age = 18;
    EXPECT_TRUE(held.allows(young));
    fill_roster(20, 2, 0);   // the limit reached since the test was made
    EXPECT_FALSE(held.allows(foreigner));
    EXPECT_EQ(held.allows(foreigner), can_sign(foreigner));
}

// A player at hand is answered as his id is, whether the rules leave only
// his age to test or also his nation (against the league, or the team).
TEST_F(SigningEligibilityTest, APlayerAtHandIsAnsweredAsHisId)
{
    // Two foreigners fill the limit of 2 that the last two cases set, so those cases differ only
    // in whether the count is asked for.
    fill_roster(20, 2, 0);
    // One player for each mix: wrong age only, nothing wrong, too old, foreign only, and foreign
    // and too young at once.
    const int32_t players[] = {add_player(HOME, false, 17), add_player(HOME), add_player(HOME, false, 41),
                               add_player(ABROAD), add_player(ABROAD, true, 16)};
    struct CASE {
        const char *name;
        int16_t foreigner_limit;
        uint8_t by_team_nation;
        int32_t team_id;
        bool check_foreigner_count;
        bool skip_age;
    };
    const CASE cases[] = {{"ages alone", 0, 0, TEAM_ID, true, false},
                          {"ages skipped", 0, 0, TEAM_ID, true, true},
                          {"no foreigners", -1, 0, TEAM_ID, false, false},
                          {"no foreigners of another nation than the team's", -1, 1, TEAM_ID, false, false},
                          {"the same without a team", -1, 1, 0, false, true},
                          {"a limit reached, counted", 2, 0, TEAM_ID, true, false},
                          {"a limit reached, not counted", 2, 0, TEAM_ID, false, false}};
    league().age_minimum = 18;
    league().age_maximum = 40;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        league().rules_foreigner_limit = c.foreigner_limit;
        league().foreigner_limit_by_team_nation = c.by_team_nation;
        const SIGNING_TEST held(league(), c.team_id, c.check_foreigner_count, c.skip_age);
        // Only agreement between the two ways of asking is checked here; which answer is right is
        // settled by the other tests.
        for (const int32_t id : players)
            EXPECT_EQ(held.allows_player(*database.get_player(id)), held.allows(id)) << "player " << id;
    }
}

TEST_F(SigningEligibilityTest, AssociationRulesHold)
{
    world().associations.add(std::make_unique<ASSOCIATION>());
    ASSOCIATION &association = *world().associations.get(0);
    association.association_id = 1;
    // The league's own foreigner limit is not touched in this test, so the refusal can only come
    // from the association named by association_id.
    association.rules_foreigner_limit = -1;
    association.foreigner_limit_by_team_nation = 0;
    league().association_id = 1;
    const int32_t foreigner = add_player(ABROAD);
    EXPECT_FALSE(can_sign(foreigner, 0));
    // A deleted association no longer binds its leagues, and the league's own rule, which bans
    // nobody, applies again.
    association.deleted = 1;
    EXPECT_TRUE(can_sign(foreigner, 0));
}

TEST_F(SigningEligibilityTest, RegionNationsAreDomestic)
{
    auto home = std::make_unique<NATION>();
    home->id = HOME;
    auto neighbour = std::make_unique<NATION>();
    neighbour->id = NEIGHBOUR;
    auto region = std::make_unique<REGION>();
    region->id = 1;
    // The region takes plain pointers, so they are collected before the nations are moved into the
    // world. The moves hand over ownership but not the objects' addresses, so the pointers stay
    // good.
    region->nations = {home.get(), neighbour.get()};
    world().add_nation(std::move(home));
    world().add_nation(std::move(neighbour));
    world().add_region(std::move(region));
    // With no nation of its own the league has only the region to go by, so HOME and NEIGHBOUR are
    // both domestic through it.
    league().nation_id = 0;
    league().region_id = 1;
    league().rules_foreigner_limit = -1;
    EXPECT_TRUE(can_sign(add_player(NEIGHBOUR), 0));
    EXPECT_TRUE(can_sign(add_player(HOME), 0));
    EXPECT_FALSE(can_sign(add_player(ABROAD), 0));
}

TEST_F(SigningEligibilityTest, ActiveRosterCheckAtAndAboveTheLimit)
{
    struct CASE {
        int16_t limit;
        uint16_t pitcher_limit, hitter_limit;
        int foreign_hitters, foreign_pitchers;
        bool kept;
    };
    // At the limit a roster is kept and one above it fails, whereas signing refuses at the limit
    // because it would add one more. The limit is not multiplied by size either: 25 players with 4
    // foreigners break a limit of 3. The rows with 1 and 2 pitchers, or 2 hitters, fail on their
    // own kind's limit, and totals of 18 pass when the limit is 0 or -1.
    const CASE cases[] = {
        {3, 0, 0, 2, 1, true},  {3, 0, 0, 3, 1, false}, {3, 1, 0, 1, 1, true},  {3, 1, 0, 1, 2, false},
        {3, 0, 1, 1, 1, true},  {3, 0, 1, 2, 0, false}, {0, 0, 0, 9, 9, true},  {-1, 0, 0, 9, 9, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << " hitters " << c.foreign_hitters << " pitchers "
                                        << c.foreign_pitchers);
        team().roster.clear();
        std::fill(std::begin(team().active_roster), std::end(team().active_roster), 0);
        league().rules_foreigner_limit = c.limit;
        league().rules_foreigner_pitcher_limit = c.pitcher_limit;
        league().rules_foreigner_hitter_limit = c.hitter_limit;
        fill_roster(25, c.foreign_hitters, c.foreign_pitchers, true);
        EXPECT_EQ(league().check_active_roster_foreigners(TEAM_ID), c.kept);
    }
    // Without a team there is no active roster to break a rule, so the answer is that it is kept.
    EXPECT_TRUE(league().check_active_roster_foreigners(0));
}

TEST_F(SigningEligibilityTest, TeamCountsForeignersByTheSameRule)
{
    fill_roster(25, 2, 1, true);
    // fill_roster puts foreign hitters first, so active slots 0 and 1 are hitters and slot 2 is
    // the pitcher. The playoff roster thus gets one of each, and an id without a player, which
    // must be passed over.
    team().playoff_roster[0] = team().active_roster[0];
    team().playoff_roster[1] = team().active_roster[2];
    team().playoff_roster[2] = 9999;   // names no player
    // Slots 25 to 29 stay empty before this one, so the count may not stop at the first gap. He is
    // the second foreign pitcher.
    team().active_roster[30] = add_player(NEIGHBOUR, true);
    EXPECT_EQ(team().count_foreign_hitters_active(), 2);
    EXPECT_EQ(team().count_foreign_pitchers_active(), 2);
    EXPECT_EQ(team().count_foreign_hitters_playoff(), 1);
    EXPECT_EQ(team().count_foreign_pitchers_playoff(), 1);
    // By team nationality, an ABROAD team counts the HOME players instead.
    league().foreigner_limit_by_team_nation = 1;
    team().nation_id = ABROAD;
    // The 25 filled slots hold 3 ABROAD players, who are now at home, which leaves 22 HOME hitters
    // as foreigners. The NEIGHBOUR pitcher is foreign under either rule.
    EXPECT_EQ(team().count_foreign_hitters_active(), 22);
    EXPECT_EQ(team().count_foreign_pitchers_active(), 1);
    team().league_id = 7;   // no such league
    EXPECT_EQ(team().count_foreign_hitters_active(), 0);
}

// The roster builders' test: unlike the signing rule, a person without a
// nation, a missing league and, by team nationality, a missing team never
// make a foreigner.
TEST_F(SigningEligibilityTest, ForeignPlayersForTheRosterBuilders)
{
    const PLAYER &abroad = *database.get_player(add_player(ABROAD));
    const PLAYER &home = *database.get_player(add_player(HOME));
    const PLAYER &stateless = *database.get_player(add_player(0));
    EXPECT_TRUE(is_foreign_player_for_league(TEAM_ID, 1, abroad));
    EXPECT_FALSE(is_foreign_player_for_league(TEAM_ID, 1, home));
    EXPECT_FALSE(is_foreign_player_for_league(TEAM_ID, 1, stateless));
    // The two questions are therefore not opposites: this player is not domestic for signing and
    // yet not foreign for the roster builders. One cannot be replaced by the negation of the
    // other.
    EXPECT_FALSE(league().is_domestic_player(stateless, &team()));   // signing keeps its own answer
    // There is no league 2, so the same player who was foreign in league 1 is not foreign here.
    EXPECT_FALSE(is_foreign_player_for_league(TEAM_ID, 2, abroad));

    league().foreigner_limit_by_team_nation = 1;
    team().nation_id = ABROAD;
    EXPECT_FALSE(is_foreign_player_for_league(TEAM_ID, 1, abroad));
    EXPECT_TRUE(is_foreign_player_for_league(TEAM_ID, 1, home));
    // Under the team rule the HOME player was foreign a line above; with a team id that names no
    // team there is no nation to hold him against.
    EXPECT_FALSE(is_foreign_player_for_league(99, 1, home));
}


}   // namespace
