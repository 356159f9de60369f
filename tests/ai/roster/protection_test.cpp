// protection_test.cpp - the computer's expansion protection list: its
// shares of hitters, starters, relievers and youth, the auto-protected
// players it leaves out, and when it is final.
#include "ai/roster/protection.h"

#include <gtest/gtest.h>

#include <vector>

#include "rated_organization.h"

namespace {

constexpr uint8_t STARTER = 11;
constexpr uint8_t PROTECTION_RELIEVER = 12;
constexpr uint8_t PROTECTION_CLOSER = 13;

class ProtectionList : public RatedOrganization {
protected:
    ProtectionList()
    {
        major->expansion_auto_protect_years = 0;
        // Veterans of the farm: hitters better than any pitcher overall,
        // then the young, who are worth the least now.
        for (int i = 0; i < 12; ++i)
            hitters.push_back(veteran(static_cast<uint8_t>(150 - i), static_cast<uint8_t>(2 + i % 8)));
        for (int i = 0; i < 6; ++i) {
            starters.push_back(veteran(static_cast<uint8_t>(130 - i), POSITION_PITCHER));
            starters.back()->role = STARTER;
            relievers.push_back(veteran(static_cast<uint8_t>(120 - i), POSITION_PITCHER));
            relievers.back()->role = i % 2 ? PROTECTION_CLOSER : PROTECTION_RELIEVER;
        }
        for (int i = 0; i < 8; ++i) {
            young.push_back(veteran(static_cast<uint8_t>(40 + i), 4));
            young.back()->age = 22;
        }
    }
    PLAYER *veteran(uint8_t level, uint8_t position)
    {
        PLAYER *player = rated(farm, level, position, false);
        player->pro_service_years = 8;
        return player;
    }
    static int protected_count(const std::vector<PLAYER *> &group)
    {
        int count = 0;
        for (const PLAYER *player : group)
            count += player->draft_protected ? 1 : 0;
        return count;
    }

    std::vector<PLAYER *> hitters;
    std::vector<PLAYER *> starters;
    std::vector<PLAYER *> relievers;
    std::vector<PLAYER *> young;
};

TEST_F(ProtectionList, ThePlacesSplitIntoYouthHittersStartersAndRelievers)
{
    struct CASE {
        uint8_t places;
        int youth;
        int hitters;
        int starters;
        int relievers;
    };
    const CASE cases[] = {
        {1, 0, 1, 0, 0},    // at least one hitter, and the choice stops at one
        {15, 3, 6, 3, 3},   //
        {20, 5, 7, 4, 4},   // no pitching kind above four
        {24, 6, 10, 4, 4},  // five starters give one place to the hitters
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(int(c.places));
        major->expansion_protected_players = c.places;
        top->protection_list_submitted = 0;
        make_expansion_protection_list(top);
        EXPECT_EQ(protected_count(young), c.youth);
        EXPECT_EQ(protected_count(hitters), c.hitters);
        EXPECT_EQ(protected_count(starters), c.starters);
        EXPECT_EQ(protected_count(relievers), c.relievers);
        // Each share takes the best of its kind.
        EXPECT_EQ(hitters[0]->draft_protected, 1);
        EXPECT_EQ(hitters[c.hitters]->draft_protected, 0);
        EXPECT_TRUE(top->protection_list_submitted);
    }
}

TEST_F(ProtectionList, AutoProtectedPlayersTakeNoPlace)
{
    major->expansion_protected_players = 24;
    major->expansion_auto_protect_years = 3;
    for (PLAYER *player : young)
        player->pro_service_years = 3;
    make_expansion_protection_list(top);
    EXPECT_EQ(protected_count(young), 0);
    // Their six places go to the best of the rest by overall value.
    EXPECT_EQ(protected_count(hitters) + protected_count(starters) + protected_count(relievers), 24);
    EXPECT_EQ(protected_count(hitters), 12);
}

TEST_F(ProtectionList, APitcherShortageIsFilledFromTheRest)
{
    major->expansion_protected_players = 20;
    for (PLAYER *player : starters)
        player->role = PROTECTION_RELIEVER;   // no starters
    make_expansion_protection_list(top);
    // Four relievers, then the four starter places by overall value.
    EXPECT_EQ(protected_count(relievers) + protected_count(starters), 4);
    EXPECT_EQ(protected_count(hitters), 11);
    EXPECT_EQ(protected_count(young), 5);
}

TEST_F(ProtectionList, WhenTheListIsMadeAndWhenItIsFinal)
{
    major->expansion_protected_players = 5;
    hitters[0]->draft_protected = 0;
    young[0]->draft_protected = 1;   // an old mark is cleared

    top->human_team = 1;
    make_expansion_protection_list(top);
    EXPECT_TRUE(hitters[0]->draft_protected);
    EXPECT_FALSE(young[0]->draft_protected);
    EXPECT_FALSE(top->protection_list_submitted);   // the manager may still change it

    struct CASE {
        const char *name;
        uint8_t places;
        uint8_t expansion_team;
        uint8_t submitted;
    };
    const CASE untouched[] = {
        {"no protected players", 0, 0, 0}, {"an expansion team", 5, 1, 0}, {"a final list", 5, 0, 1}};
    for (const CASE &c : untouched) {
        SCOPED_TRACE(c.name);
        hitters[0]->draft_protected = 0;
        major->expansion_protected_players = c.places;
        top->expansion_team = c.expansion_team;
        top->protection_list_submitted = c.submitted;
        make_expansion_protection_list(top);
        EXPECT_FALSE(hitters[0]->draft_protected);
    }
}

TEST_F(ProtectionList, AHistoricalLeagueWithoutFictionalPlayersProtectsOnlyRealOnes)
{
    major->expansion_protected_players = 3;
    major->historical_league = 1;
    major->block_fictional_players = 1;
    young[7]->historical_id.set("realpl01");
    relievers[5]->historical_id.set("realpl02");
    make_expansion_protection_list(top);
    EXPECT_TRUE(young[7]->draft_protected);
    EXPECT_TRUE(relievers[5]->draft_protected);
    EXPECT_EQ(protected_count(hitters) + protected_count(starters), 0);
}

}   // namespace
