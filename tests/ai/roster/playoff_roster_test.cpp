// playoff_roster_test.cpp - the playoff roster: its candidates, the
// computer's choice, the fill from the active roster and the injury
// replacements.
#include "ai/roster/playoff_roster.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/roster/gm_view.h"
#include "rated_organization.h"

namespace {

// Players are rated into a small organisation, given their playoff marks and run through the
// roster functions, and the results are read back from the team's id arrays and from the marks.
// Tests of the computer's choice go through build(), which gathers and values the organisation
// before choosing; the candidate, fill and replacement tests call their function directly. The
// replacement fixture builds on this one but sets the replacement mark alone, so eligibility
// turning on shows who was named.
class PlayoffRoster : public RatedOrganization {
protected:
    PlayoffRoster() { major->postseason_roster_rules = 1; }

    // Empty slots hold 0 and are skipped. Slot order is kept, so a comparison with the result
    // checks order as well as membership.
    static std::vector<int32_t> listed(const int32_t (&list)[TEAM_ROSTER_SLOTS])
    {
        std::vector<int32_t> ids;
        for (int32_t id : list)
            if (id)
                ids.push_back(id);
        return ids;
    }
    // Sets both marks, as a player with neither would be no candidate once anyone else in the
    // organisation is marked.
    PLAYER *eligible(TEAM *team, uint8_t level, uint8_t position, bool active = true)
    {
        PLAYER *player = rated(team, level, position, active);
        player->playoff_eligible() = player->playoff_replacement_eligible() = 1;
        return player;
    }
    void build()
    {
        top->get_organization_roster();
        compute_values_seen_by(get_team_evaluator_id(*top), nullptr, top);
        build_playoff_roster(top);
    }
};

TEST_F(PlayoffRoster, CandidatesAreTheEligiblePlayersNotOutOnADisabledList)
{
    PLAYER *first = eligible(top, 50, 6);
    rated(top, 50, 6);   // not eligible
    PLAYER *farm_hand = eligible(farm, 50, 7, false);
    PLAYER *out = eligible(top, 50, 8);
    out->is_on_dl = 1;
    out->injury_dl_left = 3;
    // The disabled-list flag alone does not rule a player out as a candidate: this one carries it
    // with no days set, while the one before has 3 days left.
    PLAYER *healed = eligible(top, 50, 9);
    healed->is_on_dl = 1;
    get_playoff_candidates(top);
    std::vector<PLAYER *> candidates;
    for (int32_t i = 0; i < top->players.count(); ++i)
        candidates.push_back(top->players.get_as<PLAYER>(i));
    // The order matters too: the healed player was made after the farm hand but comes before him,
    // the team's own players being listed ahead of the affiliate's.
    EXPECT_EQ(candidates, (std::vector<PLAYER *>{first, healed, farm_hand}));

    // The healed one is still on the list: the build leaves him out.
    build();
    EXPECT_FALSE(holds(top->playoff_roster, healed->player_id));
    EXPECT_TRUE(holds(top->playoff_roster, first->player_id));
    EXPECT_TRUE(holds(top->playoff_roster, farm_hand->player_id));
    EXPECT_EQ(farm_hand->team_id, farm->team_id);   // nobody moves
}

TEST_F(PlayoffRoster, NoFitEligiblePlayerLeavesItEmpty)
{
    // A leftover id that must be gone afterwards, so the list is cleared even when nobody can be
    // chosen.
    put(top->playoff_roster, 12345);
    PLAYER *out = eligible(top, 50, 6);
    out->is_on_dl60 = 1;
    // Active but unmarked. The injured player's marks keep the organisation from counting as
    // unmarked, otherwise this one would be marked as of today and chosen.
    rated(top, 50, 7);
    build();
    EXPECT_TRUE(listed(top->playoff_roster).empty());
}

// The marks are not stored, so a league loaded after its roster expansion
// has none: the team is marked as of today rather than left with nobody.
TEST_F(PlayoffRoster, AnOrganizationWithNoMarksAtAllIsMarkedAsOfToday)
{
    PLAYER *active = rated(top, 50, 6);
    PLAYER *farm_hand = rated(farm, 50, 7, false);
    build();
    EXPECT_TRUE(holds(top->playoff_roster, active->player_id));
    EXPECT_FALSE(holds(top->playoff_roster, farm_hand->player_id));
    EXPECT_TRUE(active->playoff_eligible());
    EXPECT_FALSE(farm_hand->playoff_eligible());
    EXPECT_TRUE(farm_hand->playoff_replacement_eligible());
}

TEST_F(PlayoffRoster, OfTwoEqualPlayersTheActiveOneIsPreferred)
{
    // One place for two players, so the preference alone decides who is listed.
    major->rules_active_roster_limit = 1;
    PLAYER *active = eligible(top, 50, 6);
    PLAYER *reserve = eligible(top, 50, 6, false);   // the higher id wins ties
    build();
    EXPECT_EQ(listed(top->playoff_roster), (std::vector<int32_t>{active->player_id}));
    EXPECT_FALSE(holds(top->active_roster, reserve->player_id));
}

TEST_F(PlayoffRoster, TheFillFromTheActiveRosterStopsAtTheLimit)
{
    struct CASE {
        const char *name;
        uint16_t limit;
        size_t placed;
    };
    for (const CASE &c : {CASE{"a limit of 25", 25, 25}, CASE{"no limit: 25 all the same", 0, 25},
                          CASE{"a limit above the roster", 40, 30}}) {
        SCOPED_TRACE(c.name);
        // A new team for each case, so no roster or lineup carries over from the case before.
        TEAM *team = add_team(major, 0, 0, "Fill");
        major->rules_active_roster_limit = c.limit;
        std::vector<int32_t> ids;
        // Positions run from 2 to 9 and round again: the thirtieth player, i = 29, gets 2 + 5 = 7.
        for (int i = 0; i < 30; ++i)
            ids.push_back(eligible(team, 50, static_cast<uint8_t>(2 + i % 8))->player_id);
        PLAYER *not_eligible = rated(team, 50, 3);
        const int32_t last = ids.back();
        // The thirtieth eligible player is placed only under the limit of 40. With 25 places his
        // lineup spot and closer's job must be emptied, since he is off the roster.
        team->lineups[0][0] = LINEUP_SPOT{last, 6};
        // The unmarked player is never placed, whatever the limit, so his spot must lose both id
        // and position in every case.
        team->lineups[2][4] = LINEUP_SPOT{not_eligible->player_id, 3};
        team->pitching_staff.closers[0] = last;
        EXPECT_TRUE(set_playoff_roster_from_active(team));
        // The places go in active roster order: the first 25 ids, or all 30.
        EXPECT_EQ(listed(team->playoff_roster), std::vector<int32_t>(ids.begin(), ids.begin() + c.placed));
        const bool last_placed = c.placed == ids.size();
        EXPECT_EQ(team->lineups[0][0].player_id, last_placed ? last : 0);
        EXPECT_EQ(team->pitching_staff.closers[0], last_placed ? last : 0);
        EXPECT_EQ(team->lineups[2][4].player_id, 0);
        EXPECT_EQ(team->lineups[2][4].position, 0);
    }
    // A team whose one active player lacks the mark gives the fill nobody to place, which it
    // reports by returning false.
    TEAM *empty = add_team(major, 0, 0, "Empty");
    rated(empty, 50, 3);
    EXPECT_FALSE(set_playoff_roster_from_active(empty));
}

class PlayoffReplacement : public PlayoffRoster {
protected:
    // Values are computed here because these tests do not go through build(). A role given
    // afterwards needs them computed again.
    PLAYER *replacement(TEAM *team, uint8_t level, uint8_t position, bool active = true)
    {
        PLAYER *player = rated(team, level, position, active);
        player->playoff_replacement_eligible() = 1;
        player->compute_values(nullptr, &player->values);
        return player;
    }
};

TEST_F(PlayoffReplacement, TheSamePositionFirstThenWhoeverCoversItThenTheFarm)
{
    major->rules_secondary_roster_limit = 40;
    top->playoff_replacements_allowed = 3;
    PLAYER *farm_shortstop = replacement(farm, 90, 6, false);
    PLAYER *outfielder = replacement(top, 80, 8);
    PLAYER *shortstop = replacement(top, 40, 6);
    // This player and the hurt one are both rated 95 against the shortstop's 40, so either would
    // be named first if being already eligible or injured did not rule him out.
    PLAYER *already = replacement(top, 95, 6);
    already->playoff_eligible() = 1;
    PLAYER *hurt = replacement(top, 95, 6);
    hurt->injury_is_injured = 1;
    // Whether an outfielder covers shortstop depends on his computed rating, so the test asks the
    // model and follows either path.
    const bool outfielder_covers = outfielder->get_defensive_rating(false, true, 6) > 10;

    name_playoff_replacement(top, 6);
    EXPECT_TRUE(shortstop->playoff_eligible());   // the active shortstop, though worse
    EXPECT_EQ(top->playoff_replacements_allowed, 2);
    name_playoff_replacement(top, 6);
    if (outfielder_covers) {
        EXPECT_TRUE(outfielder->playoff_eligible());
        // Both marks are withdrawn so that the next call has to pass him over and go to the farm.
        // If he does not cover the position, the second call has already gone there.
        outfielder->playoff_replacement_eligible() = 0;
        outfielder->playoff_eligible() = 0;
        name_playoff_replacement(top, 6);
    }
    // The affiliate's shortstop is called up to both rosters.
    EXPECT_TRUE(farm_shortstop->playoff_eligible());
    EXPECT_TRUE(holds(top->roster_40_man, farm_shortstop->player_id));
    EXPECT_TRUE(holds(top->active_roster, farm_shortstop->player_id));
    EXPECT_EQ(farm_shortstop->team_id, top->team_id);

    // Nobody left: nothing changes.
    const int32_t left = top->playoff_replacements_allowed;
    name_playoff_replacement(top, 6);
    name_playoff_replacement(top, 6);
    EXPECT_EQ(top->playoff_replacements_allowed, left);
    EXPECT_FALSE(hurt->playoff_eligible());
}

TEST_F(PlayoffReplacement, AnyPitcherStandsInForACloser)
{
    major->rules_secondary_roster_limit = 0;   // the team's whole roster is searched
    PLAYER *starter = replacement(top, 60, 1, false);
    starter->role = 11;
    PLAYER *reliever = replacement(top, 70, 1, false);
    reliever->role = 12;
    // Both pitchers were valued before their roles were set, so they are valued again before being
    // compared.
    reliever->compute_values(nullptr, &reliever->values);
    starter->compute_values(nullptr, &starter->values);
    // The better one is taken from the computed values, not from the levels of 60 and 70, as the
    // role may change the order.
    PLAYER *better = starter->values.overall_value > reliever->values.overall_value ? starter : reliever;
    name_playoff_replacement(top, 13);
    EXPECT_TRUE(better->playoff_eligible());
    EXPECT_FALSE((better == starter ? reliever : starter)->playoff_eligible());
    // A closer himself is named before any of them.
    PLAYER *closer = replacement(top, 20, 1, false);
    closer->role = 13;
    name_playoff_replacement(top, 13);
    EXPECT_TRUE(closer->playoff_eligible());
}

}   // namespace
