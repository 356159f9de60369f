// forty_man_test.cpp - the 40-man roster on paper for a waiver claim: the
// sure places, the claim's handicap, the Rule 5 Draft day's prospects, the
// listed top prospects first, and nothing changed on any list.
#include "ai/roster/forty_man.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/roster/gm_view.h"
#include "model/leagues/season_events.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "rated_organization.h"

namespace {

class FortyMan : public RatedOrganization {
protected:
    FortyMan() { major->rules_secondary_roster_limit = 2; }

    // A player of a rival on waivers, as the team's evaluator sees him.
    PLAYER *waiver_player(int16_t talent)
    {
        PLAYER *player = rated(rival, 50, 7, false);
        player->is_on_waivers = 1;
        player->gm_values.talent_value = talent;
        return player;
    }
    // One of the organisation's farm hands on a major-league contract.
    PLAYER *farm_hand(int16_t talent)
    {
        PLAYER *player = rated(farm, 50, 8, false);
        player->gm_values.talent_value = talent;
        return player;
    }
};

TEST_F(FortyMan, AnEmptyOrganizationKeepsAnybody)
{
    EXPECT_TRUE(would_keep_in_organization(south, waiver_player(1)));
}

TEST_F(FortyMan, ActiveAndDisabledPlayersFillingTheListLeaveNoPlace)
{
    rated(top, 50, 7);
    PLAYER *hurt = rated(top, 50, 8, false);
    put(top->disabled_list, hurt->player_id);
    EXPECT_FALSE(would_keep_in_organization(top, waiver_player(30000)));
    hurt->is_on_dl60 = 1;   // the 60-day list holds no place
    EXPECT_TRUE(would_keep_in_organization(top, waiver_player(30000)));
}

TEST_F(FortyMan, TheClaimsHandicapPutsAnEqualTalentBehind)
{
    rated(top, 50, 7);
    farm_hand(100);
    EXPECT_FALSE(would_keep_in_organization(top, waiver_player(100)));
    EXPECT_TRUE(would_keep_in_organization(top, waiver_player(120)));
}

TEST_F(FortyMan, AProspectNewToTheListCountsOnlyOnARule5DraftDayAtTheFullAverage)
{
    major->potential_grade_table[8] = 100;
    rated(top, 50, 7);
    struct CASE {
        const char *name;
        bool rule_5_day;
        int16_t own_talent;
        bool prospect_counts;
    };
    const CASE cases[] = {
        {"an ordinary day", false, 100, false},
        {"a Rule 5 Draft day, the average", true, 100, true},
        {"a Rule 5 Draft day, below the average", true, 99, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        loaded.world->league_events.clear();
        if (c.rule_5_day)
            loaded.world->add_league_event(loaded.world->current_date, LE_RULE5_DRAFT, minor->league_id, nullptr);
        PLAYER *prospect = farm_hand(500);
        prospect->contract.is_major = 0;
        prospect->pro_service_years = 4;
        prospect->years_protected_from_rule_5 = 5;
        prospect->values.talent_value = c.own_talent;
        // The prospect, when he counts, takes the place the claim wanted.
        EXPECT_EQ(would_keep_in_organization(top, waiver_player(100)), !c.prospect_counts);
        farm->remove_player(prospect->player_id);
        prospect->team_id = 0;
    }
}

TEST_F(FortyMan, AListedTopProspectComesFirstWhateverHisTalent)
{
    rated(top, 50, 7);
    PLAYER *prospect = farm_hand(10);
    put(top->roster_40_man, prospect->player_id);
    const int ranked = 4 * major->count_teams(-1);
    for (const auto &[rank, kept] : {std::pair{ranked, false}, std::pair{ranked + 1, true}, std::pair{0, true}}) {
        SCOPED_TRACE(rank);
        prospect->prospect_rank = static_cast<uint16_t>(rank);
        prospect->gm_values.talent_value = 10;
        EXPECT_EQ(would_keep_in_organization(top, waiver_player(500)), kept);
    }
}

TEST_F(FortyMan, TheDryRunChangesNoListAndNoRosterFlag)
{
    major->rules_secondary_roster_limit = 40;
    std::vector<PLAYER *> players;
    for (int i = 0; i < 4; ++i) {
        players.push_back(rated(top, 50, static_cast<uint8_t>(2 + i), i < 2));
        players.push_back(farm_hand(static_cast<int16_t>(100 + i)));
    }
    put(top->roster_40_man, players[0]->player_id);
    players[0]->is_on_secondary = 1;
    players[1]->just_signed = 1;
    put(top->disabled_list, players[2]->player_id);
    players[2]->is_on_dl = 1;
    struct STATE {
        std::vector<int32_t> lists;
        std::vector<int> flags;
        bool operator==(const STATE &) const = default;
    };
    const auto state = [&] {
        STATE s;
        for (const TEAM *team : {top, farm})
            for (const auto *list : {&team->roster.read(), &team->active_roster, &team->roster_40_man, &team->disabled_list,
                                     &team->playoff_roster})
                s.lists.insert(s.lists.end(), std::begin(*list), std::end(*list));
        for (const PLAYER *player : players)
            for (int flag : {player->is_active, player->is_on_secondary, player->is_on_dl, player->is_on_dl60,
                             player->just_signed, player->designated_for_assignment, player->is_on_waivers,
                             static_cast<uint8_t>(player->team_id)})
                s.flags.push_back(flag);
        return s;
    };
    const STATE before = state();
    would_keep_in_organization(top, waiver_player(100));
    EXPECT_TRUE(state() == before);
}

}   // namespace
