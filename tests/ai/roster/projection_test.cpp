// projection_test.cpp - who would make the projected active roster: how the
// candidate and the organisation are valued, who enters the pool, the
// roster's size, no compounding from call to call; and the projected
// roster's counts by position.
#include "ai/roster/projection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "ai/roster/gm_view.h"
#include "ai/roster/keep_bonus.h"
#include "ai/roster/protection.h"
#include "ai/roster/strength.h"
#include "model/links/ai.h"
#include "model/links/ai_finances.h"
#include "model/links/league_passes.h"
#include "rated_organization.h"

namespace {

constexpr uint8_t RELIEVER = 12;
constexpr uint8_t CLOSER = 13;

class Projection : public RatedOrganization {
protected:
    ~Projection() override
    {
        install_ai_passes_link(nullptr);
        install_ai_day_gates_link(nullptr);
        install_ai_finance_link(nullptr);
    }

    // The top team's working list: twelve relievers, two weak closers and
    // eleven hitters, the last a left fielder; returned in that order.
    std::vector<PLAYER *> enlist_counting_roster()
    {
        top->get_roster();   // an empty working list to fill
        std::vector<PLAYER *> enlisted;
        auto enlist = [&](PLAYER *player) {
            top->players.add(player);
            compute_player_values_seen_by(0, player);
            player->roster_slot = player->get_best_position(false);
            enlisted.push_back(player);
        };
        for (int i = 0; i < 12; ++i) {
            PLAYER *reliever = rated(top, static_cast<uint8_t>(100 + i), POSITION_PITCHER);
            reliever->role = RELIEVER;
            enlist(reliever);
        }
        for (int i = 0; i < 2; ++i) {
            PLAYER *closer = rated(top, 60, POSITION_PITCHER);
            closer->role = CLOSER;
            enlist(closer);
        }
        for (uint8_t position : {2, 2, 3, 4, 5, 6, 7, 8, 9, 4, 7})
            enlist(rated(top, 90, position));
        return enlisted;
    }
};

TEST_F(Projection, InstalledForThePassesTheDayGatesAndTheFinances)
{
    PLAYER *candidate = rated(nullptr, 90, 3);
    EXPECT_TRUE(ai_passes_link.wants_player(top, candidate));   // an empty organisation takes anyone
    EXPECT_EQ(ai_day_gates_link.make_expansion_protection_list, &make_expansion_protection_list);
    rated(top, 90, 4);
    EXPECT_EQ(ai_finance_link.get_active_roster_strength(top), compute_roster_strength(top));
    EXPECT_GT(compute_roster_strength(top), 0);
}

TEST_F(Projection, TheCandidateIsJudgedAsTheTeamWouldSeeHim)
{
    struct CASE {
        const char *name;
        uint8_t focus;
        uint8_t state;
        bool on_waivers;
        bool as_claim;
        double share;
    };
    const CASE cases[] = {
        {"a free agent", 0, LEAGUE_STATE_REGULAR_SEASON, false, false, -0.05},
        {"a rebuilding team likes him young", 2, LEAGUE_STATE_REGULAR_SEASON, false, false, 0.05},
        {"on waivers: no bonus", 2, LEAGUE_STATE_REGULAR_SEASON, true, false, -0.15},
        {"as a claim: the same", 2, LEAGUE_STATE_REGULAR_SEASON, false, true, -0.15},
        {"in spring training", 0, LEAGUE_STATE_SPRING_TRAINING, false, false, -0.04},
        {"in the offseason", 0, LEAGUE_STATE_OFFSEASON, false, false, -0.03},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        top->team_focus = c.focus;
        major->league_state = c.state;
        PLAYER *candidate = rated(nullptr, 90, 7);
        candidate->age = 24;
        candidate->is_on_waivers = c.on_waivers;
        const PLAYER_VALUES fresh = fresh_values(candidate);
        would_make_active_roster(top, candidate, true, c.as_claim);
        EXPECT_EQ(candidate->gm_scratch_value, fresh.overall_value);
        EXPECT_EQ(candidate->roster_slot, 7);
        EXPECT_EQ(candidate->gm_values.overall_value, apply_share(fresh.overall_value, c.share));
        EXPECT_EQ(candidate->gm_values.offensive_value, apply_share(fresh.offensive_value, c.share));
        EXPECT_EQ(candidate->gm_values.talent_value, fresh.talent_value);
    }
}

TEST_F(Projection, ActiveAndJustSignedPlayersArePreferred)
{
    PLAYER *active = rated(top, 80, 4);
    PLAYER *just_signed = rated(farm, 80, 5, false);
    just_signed->just_signed = 1;
    PLAYER *farmhand = rated(farm, 80, 6, false);
    for (uint8_t state : {LEAGUE_STATE_REGULAR_SEASON, LEAGUE_STATE_SPRING_TRAINING, LEAGUE_STATE_PLAYOFFS}) {
        SCOPED_TRACE(int(state));
        major->league_state = state;
        const double season = state == LEAGUE_STATE_REGULAR_SEASON ? 0 : state == LEAGUE_STATE_SPRING_TRAINING ? 0.01 : 0.02;
        would_make_active_roster(top, rated(nullptr, 60, 8), true, false);
        EXPECT_TRUE(active->was_on_active);
        EXPECT_FALSE(just_signed->was_on_active);
        EXPECT_EQ(active->gm_values.overall_value, apply_share(fresh_values(active).overall_value, 0.05 + season));
        EXPECT_EQ(just_signed->gm_values.overall_value,
                  apply_share(fresh_values(just_signed).overall_value, 0.05 + season));
        EXPECT_EQ(farmhand->gm_values.overall_value, fresh_values(farmhand).overall_value);
    }
}

TEST_F(Projection, ThePoolLeavesOutTheLongInjuredAndTheRosterHasItsLeaguesSize)
{
    // Relievers only, the candidate the weakest: he makes it when the pool
    // has room for him.
    struct CASE {
        const char *name;
        uint16_t roster_limit;
        int16_t injury_left;
        uint8_t dl_left;
        bool candidate_injured;
        bool makes_it;
    };
    const CASE cases[] = {
        {"29 days out: still in the pool", 25, 29, 0, false, false},
        {"30 days out: left out", 25, 30, 0, false, true},
        {"30 disabled-list days: left out", 25, 0, 30, false, true},
        {"no limit: 25 places", 0, 29, 0, false, false},
        {"a limit of 26", 26, 29, 0, false, true},
        {"the candidate himself long injured", 25, 29, 0, true, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        major->rules_active_roster_limit = c.roster_limit;
        for (int32_t &id : farm->roster.edit())
            id = 0;
        for (int i = 0; i < 24; ++i)
            rated(farm, static_cast<uint8_t>(100 + i), POSITION_PITCHER, false)->role = RELIEVER;
        PLAYER *hurt = rated(farm, 130, POSITION_PITCHER, false);
        hurt->injury_left = c.injury_left;
        hurt->injury_dl_left = c.dl_left;
        PLAYER *candidate = rated(nullptr, 60, POSITION_PITCHER);
        if (c.candidate_injured) {
            candidate->injury_left = 60;
            candidate->injury_is_injured = 1;
        }
        EXPECT_EQ(would_make_active_roster(top, candidate, true, false), c.makes_it);
    }
    // A long-injured candidate still counts: with one place to spare he is in.
    major->rules_active_roster_limit = 26;
    PLAYER *candidate = rated(nullptr, 60, POSITION_PITCHER);
    candidate->injury_left = 60;
    EXPECT_TRUE(would_make_active_roster(top, candidate, true, false));
}

TEST_F(Projection, TheTeamsWaiverClaimsJoinAClaimsPool)
{
    major->rules_active_roster_limit = 2;
    rated(farm, 100, POSITION_PITCHER, false);
    PLAYER *claimed = rated(nullptr, 120, POSITION_PITCHER);
    claimed->claimed_team_id = top->team_id;
    PLAYER *elsewhere = rated(nullptr, 130, POSITION_PITCHER);
    elsewhere->claimed_team_id = rival->team_id;
    major->waiver_wire.add(claimed);
    major->waiver_wire.add(elsewhere);
    PLAYER *candidate = rated(nullptr, 80, POSITION_PITCHER);
    // Alone with the farm's pitcher he makes a roster of two; behind the
    // claim he does not.
    EXPECT_TRUE(would_make_active_roster(top, candidate, true, false));
    EXPECT_FALSE(would_make_active_roster(top, candidate, true, true));
    major->waiver_wire.clear_elements();
}

TEST_F(Projection, CallsInARowGiveTheSameValues)
{
    for (int i = 0; i < 6; ++i)
        rated(i % 2 ? top : farm, static_cast<uint8_t>(70 + 5 * i), static_cast<uint8_t>(2 + i), i % 2 != 0);
    PLAYER *candidate = rated(nullptr, 90, 3);
    top->team_focus = 1;
    would_make_active_roster(top, candidate, true, false);
    std::vector<PLAYER_VALUES> first;
    for (int32_t i = 0; i < top->players.count(); ++i)
        first.push_back(top->players.get_as<PLAYER>(i)->gm_values);
    const PLAYER_VALUES candidate_first = candidate->gm_values;
    would_make_active_roster(top, candidate, true, false);
    ASSERT_EQ(top->players.count(), static_cast<int32_t>(first.size()));
    for (int32_t i = 0; i < top->players.count(); ++i)
        EXPECT_EQ(top->players.get_as<PLAYER>(i)->gm_values, first[i]) << i;
    EXPECT_EQ(candidate->gm_values, candidate_first);
}

TEST_F(Projection, AnOrganizationPlayerAsTheCandidateIsJudgedOnce)
{
    major->rules_active_roster_limit = 1;
    PLAYER *rival = rated(farm, 95, POSITION_PITCHER, false);
    PLAYER *candidate = rated(top, 100, POSITION_PITCHER);
    const double share = -0.05 + compute_roster_keep_bonus(*major, *candidate) + compute_focus_bonus(*top, *candidate);
    // In the pool once, as the candidate: were he there as well as an
    // organisation player, that entry would take the one place from him.
    EXPECT_TRUE(would_make_active_roster(top, candidate, true, false));
    // The candidate's share only, not the active player's on top of it.
    EXPECT_EQ(candidate->gm_values.overall_value, apply_share(fresh_values(candidate).overall_value, share));
    EXPECT_FALSE(would_make_active_roster(top, rival, true, false));
}

TEST_F(Projection, AChangeInTheOrganizationIsSeenAtTheNextCandidate)
{
    major->rules_active_roster_limit = 2;
    PLAYER *first = rated(farm, 100, POSITION_PITCHER, false);
    PLAYER *second = rated(farm, 110, POSITION_PITCHER, false);
    PLAYER *candidate = rated(nullptr, 95, POSITION_PITCHER);
    EXPECT_FALSE(would_make_active_roster(top, candidate, true, false));
    EXPECT_FALSE(would_make_active_roster(top, candidate, true, false));
    // The better arm is hurt for a month: out of the pool.
    second->injury_left = 40;
    EXPECT_TRUE(would_make_active_roster(top, candidate, true, false));
    // The other loses his ratings: the candidate beats him too.
    second->injury_left = 0;
    rate(first, 50);
    first->mark_values_changed();
    EXPECT_TRUE(would_make_active_roster(top, candidate, true, false));
}

// A pass's kept judgement: each candidate judged as a fresh call judges
// him, the organisation's values left as a fresh call leaves them, the
// team's claims read from the pass's list, a judgement of anyone else's in
// between not taken for the pass's own, and a change the pass owns up to
// (organization_stands cleared) seen at the next candidate.
TEST_F(Projection, AKeptJudgementJudgesAsAFreshOne)
{
    major->rules_active_roster_limit = 3;
    for (int i = 0; i < 4; ++i)
        rated(i % 2 ? top : farm, static_cast<uint8_t>(90 + 5 * i), POSITION_PITCHER, i % 2 != 0);
    PLAYER *claimed = rated(nullptr, 104, POSITION_PITCHER);
    claimed->claimed_team_id = top->team_id;
    claimed->is_on_waivers = 1;
    major->waiver_wire.add(claimed);
    std::vector<PLAYER *> candidates;
    for (const uint8_t rating : {80, 100, 110, 120, 116})
        candidates.push_back(rated(nullptr, rating, POSITION_PITCHER));

    std::vector<bool> fresh;
    std::vector<PLAYER_VALUES> fresh_values_after;
    for (PLAYER *candidate : candidates) {
        fresh.push_back(would_make_active_roster(top, candidate, true, true));
        fresh_values_after.push_back(top->players.get_as<PLAYER>(0)->gm_values);
    }
    EXPECT_EQ(fresh, (std::vector<bool>{false, false, false, true, false}));

    CLAIM_JUDGEMENTS kept;
    kept.team_claims = {claimed};
    for (size_t i = 0; i < candidates.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(would_make_active_roster(top, candidates[i], true, true, &kept), fresh[i]);
        EXPECT_EQ(top->players.get_as<PLAYER>(0)->gm_values, fresh_values_after[i]);
        EXPECT_TRUE(kept.organization_stands);
    }

    // Without the claim in the pass's list the claimed player is not in
    // the pool: the last candidate, just behind him, makes it then.
    CLAIM_JUDGEMENTS no_claims;
    EXPECT_TRUE(would_make_active_roster(top, candidates[4], true, true, &no_claims));

    // That judgement's pool is not the pass's: its own is made again.
    EXPECT_FALSE(would_make_active_roster(top, candidates[4], true, true, &kept));
    // The farm's arms hurt, the pass owning up to it: seen at once.
    top->get_organization_roster();
    for (int32_t i = 0; i < top->players.count(); ++i)
        if (PLAYER *player = top->players.get_as<PLAYER>(i); player->team_id == farm->team_id)
            player->injury_left = 40;
    kept.organization_stands = false;
    EXPECT_TRUE(would_make_active_roster(top, candidates[4], true, true, &kept));
    major->waiver_wire.clear_elements();
}

// What a pass's judgements on one gathering share: the pool's players told
// apart from outsiders (one of the organisation's own as the candidate is
// in the pool once), and the team's roster size and active list, changed
// with the pass owning up to it, read again at the next candidate.
TEST_F(Projection, APassJudgesTheOrganizationsOwnAndItsChangedRosterAsFreshCalls)
{
    major->rules_active_roster_limit = 1;
    PLAYER *rival = rated(farm, 85, POSITION_PITCHER, false);
    PLAYER *own = rated(top, 100, POSITION_PITCHER);
    PLAYER *outsider = rated(nullptr, 60, POSITION_PITCHER);
    PLAYER *newcomer = rated(nullptr, 95, POSITION_PITCHER);
    EXPECT_TRUE(would_make_active_roster(top, own, true, true));

    // The outsider gathers the pool; what the judgements share is made at
    // the second that stands on it.
    CLAIM_JUDGEMENTS kept;
    EXPECT_FALSE(would_make_active_roster(top, outsider, true, true, &kept));
    EXPECT_FALSE(would_make_active_roster(top, outsider, true, true, &kept));
    EXPECT_TRUE(would_make_active_roster(top, own, true, true, &kept));
    EXPECT_FALSE(would_make_active_roster(top, newcomer, true, true, &kept));

    // A second place: the newcomer takes it from the rival, but not once
    // the rival is on the active list.
    major->rules_active_roster_limit = 2;
    kept.organization_stands = false;
    EXPECT_FALSE(would_make_active_roster(top, outsider, true, true, &kept));
    EXPECT_FALSE(would_make_active_roster(top, outsider, true, true, &kept));
    EXPECT_TRUE(would_make_active_roster(top, newcomer, true, true, &kept));
    put(top->active_roster, rival->player_id);
    kept.organization_stands = false;
    EXPECT_FALSE(would_make_active_roster(top, outsider, true, true, &kept));
    EXPECT_FALSE(would_make_active_roster(top, outsider, true, true, &kept));
    EXPECT_FALSE(would_make_active_roster(top, newcomer, true, true, &kept));
    // As fresh calls judge him.
    EXPECT_FALSE(would_make_active_roster(top, newcomer, true, true));
    std::replace(std::begin(top->active_roster), std::end(top->active_roster), rival->player_id, 0);
    EXPECT_TRUE(would_make_active_roster(top, newcomer, true, true));
}

TEST_F(Projection, CountsByPositionOfTheProjectedRoster)
{
    PLAYER *hurt = enlist_counting_roster().back();
    for (bool healthy_only : {false, true}) {
        SCOPED_TRACE(healthy_only ? "healthy only" : "everyone");
        hurt->injury_left = 14;
        int32_t counts[PROJECTED_POSITION_CODES] = {};
        count_projected_roster_positions(counts, top, healthy_only);
        // Twelve relievers by pitching value (the rotation's empty places
        // went to the bullpen), every field position, the bench, and the
        // two weak closers by role to make up 25.
        const std::vector<int32_t> expected = healthy_only
                                                  ? std::vector<int32_t>{0, 0, 2, 1, 2, 1, 1, 1, 1, 1, 0, 0, 12, 2}
                                                  : std::vector<int32_t>{0, 0, 2, 1, 2, 1, 1, 2, 1, 1, 0, 0, 12, 2};
        EXPECT_EQ(std::vector<int32_t>(counts, counts + PROJECTED_POSITION_CODES), expected);
    }
}

// A team counted again, with or without a change since: the count adds to
// the caller's, and reads what changed, though no value moved.
TEST_F(Projection, ACountAgainAddsAndSeesWhatChangedSinceTheLast)
{
    const std::vector<PLAYER *> enlisted = enlist_counting_roster();
    PLAYER *closer = enlisted[12];
    const std::vector<int32_t> first{0, 0, 2, 1, 2, 1, 1, 2, 1, 1, 0, 0, 12, 2};
    const struct {
        const char *change;
        void (*apply)(PLAYER *closer);
        std::vector<int32_t> expected;
    } rows[] = {
        {"none", [](PLAYER *) {}, first},
        {"a closer made a reliever in place", [](PLAYER *p) { p->role = RELIEVER; },
         {0, 0, 2, 1, 2, 1, 1, 2, 1, 1, 0, 0, 13, 1}},
        {"and a closer again", [](PLAYER *p) { p->role = CLOSER; }, first},
    };
    int32_t counts[PROJECTED_POSITION_CODES] = {};
    count_projected_roster_positions(counts, top, false);
    ASSERT_EQ(std::vector<int32_t>(counts, counts + PROJECTED_POSITION_CODES), first);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.change);
        row.apply(closer);
        std::fill(std::begin(counts), std::end(counts), 1);
        count_projected_roster_positions(counts, top, false);
        std::vector<int32_t> expected = row.expected;
        for (int32_t &count : expected)
            ++count;
        EXPECT_EQ(std::vector<int32_t>(counts, counts + PROJECTED_POSITION_CODES), expected);
    }
}

}   // namespace
