// team_signing_test.cpp - where a signing puts a player and what it changes
// of him, a full roster leaving him untouched, and the compensation entry.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <string>

#include "model/leagues/draft.h"
#include "model/links/ai.h"
#include "model/people/player_contract.h"
#include "support/loaded_league.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

namespace {

// Scans every slot for the id. An empty slot holds 0, so asking for id 0 would find any free
// place.
bool team_signing_holds(const int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id)
{
    for (int32_t slot : list)
        if (slot == id)
            return true;
    return false;
}

// A new contract counts as a major-league one, so clearing is_major is what lets a signing be
// passed down to an affiliate.
PLAYER_CONTRACT minor_contract()
{
    PLAYER_CONTRACT contract;
    contract.is_major = 0;
    contract.years = 1;
    contract.salary[0] = 50000;
    return contract;
}

} // namespace

// A top team of a league with the 40-man system and two affiliates, in
// slots 2 and 5; the one in slot 5 has no room on its active roster.
class TeamSigning : public LoadedLeagueFixture {
protected:
    TeamSigning()
    {
        league = add_league();
        league->season_year = 2031;
        add_sub_league(league, "American", "AL", {"East"});
        top = add_team(league, 0, 0, "Top");
        other = add_team(league, 0, 0, "Other");
        LEAGUE *minor_league = add_league();
        // With a limit of one, the single filler below is enough to close the affiliate in slot 5.
        // Its full roster still has free slots, so it is the active limit that turns a player
        // away.
        minor_league->rules_active_roster_limit = 1;
        minor_league->parent_league_id = league->league_id;
        low = add_loose_team();
        full = add_loose_team();
        for (TEAM *affiliate : {low, full}) {
            affiliate->league_id = minor_league->league_id;
            affiliate->parent_team_id = top->team_id;
        }
        top->affiliate_team_ids[2] = low->team_id;
        top->affiliate_team_ids[5] = full->team_id;
        full->active_roster[0] = add_player("Filler")->player_id;
        player = add_player("Cole", 2);
        // Free agency and a morale of 20 are values a signing changes, so the tests can tell a
        // signed player from an untouched one.
        player->free_agent = 1;
        player->morale = 20;
    }

    LEAGUE *league = nullptr;
    TEAM *top = nullptr;
    TEAM *other = nullptr;
    TEAM *low = nullptr;
    TEAM *full = nullptr;
    PLAYER *player = nullptr;
};

TEST_F(TeamSigning, PlainSigningJoinsTheRosterInLimbo)
{
    // No contract is passed to the signing, so the one the player already carries is used. Its
    // salary of 0 is below the minimum and gets replaced.
    player->contract.years = 1;   // a major-league deal that pays nothing
    ASSERT_TRUE(top->sign_free_agent(player, nullptr, 0, false, false, false, false));
    EXPECT_TRUE(team_signing_holds(top->roster, player->player_id));
    EXPECT_FALSE(team_signing_holds(top->active_roster, player->player_id));
    EXPECT_FALSE(team_signing_holds(top->roster_40_man, player->player_id));
    // He is on the roster but on neither the active nor the 40-man list, so he is held as
    // designated for assignment, with the days the league's rule gives.
    EXPECT_EQ(player->designated_for_assignment, 1);
    EXPECT_EQ(player->days_on_dfa_left, league->rules_dfa_period_length);
    EXPECT_EQ(player->team_id, top->team_id);
    EXPECT_EQ(player->organization_id, top->team_id);
    EXPECT_EQ(player->free_agent, 0);
    EXPECT_EQ(player->morale, 100);
    EXPECT_EQ(player->new_signing_days, 90);
    // Below the league minimum on a major-league deal: the default contract.
    EXPECT_EQ(player->contract.years, 1);
    EXPECT_EQ(player->contract.salary[0], league->rules_minimum_salary);
    EXPECT_EQ(player->contract.season_year, 2031);
}

TEST_F(TeamSigning, ToActiveJoinsTheActiveAnd40ManRosters)
{
    // The fourth argument, true here, asks for the active roster. It is the one difference from
    // the plain signing's call, and it keeps him from being designated.
    ASSERT_TRUE(top->sign_free_agent(player, nullptr, 0, true, false, false, false));
    EXPECT_TRUE(team_signing_holds(top->active_roster, player->player_id));
    EXPECT_TRUE(team_signing_holds(top->roster_40_man, player->player_id));
    EXPECT_EQ(player->designated_for_assignment, 0);
}

TEST_F(TeamSigning, MinorContractGoesToTheLastAffiliateSlotWithRoom)
{
    const PLAYER_CONTRACT contract = minor_contract();
    // Slot 5 is tried before slot 2 but is closed, so he ends up in slot 2. The 2032 passed here
    // becomes the contract's season; with 0 it is the league's own season, 2031.
    ASSERT_TRUE(top->sign_free_agent(player, &contract, 2032, false, false, false, false));
    EXPECT_FALSE(team_signing_holds(top->roster, player->player_id));
    EXPECT_FALSE(team_signing_holds(full->roster, player->player_id));
    EXPECT_TRUE(team_signing_holds(low->roster, player->player_id));
    EXPECT_TRUE(team_signing_holds(low->active_roster, player->player_id));
    EXPECT_EQ(player->team_id, low->team_id);
    // He plays for the affiliate, but the organization and the contract stay with the top team.
    EXPECT_EQ(player->organization_id, top->team_id);
    EXPECT_EQ(player->contract.season_year, 2032);
    EXPECT_EQ(player->contract.contract_team_id, top->team_id);
}

TEST_F(TeamSigning, Rule5PickIsNeverPassedDown)
{
    // The same minor contract would send him to the affiliate, as in the test before. This flag
    // overrides it, since he has to stay with the top team.
    player->must_be_active = 1;
    const PLAYER_CONTRACT contract = minor_contract();
    ASSERT_TRUE(top->sign_free_agent(player, &contract, 0, false, false, false, false));
    EXPECT_TRUE(team_signing_holds(top->roster, player->player_id));
    EXPECT_FALSE(team_signing_holds(low->roster, player->player_id));
}

TEST_F(TeamSigning, OnlyAnotherOrganizationsFreeAgentBringsAReceivedLine)
{
    // He returns to the organization he last belonged to, so nothing was received from anyone and
    // the text stays empty.
    player->last_organization_id = top->team_id;
    ASSERT_TRUE(top->sign_free_agent(player, nullptr, 0, true, false, false, false));
    EXPECT_STREQ(top->players_received_text.c_str(), "");

    PLAYER *stranger = add_player("Lane", 6);
    stranger->free_agent = 1;
    stranger->last_organization_id = other->team_id;
    ASSERT_TRUE(top->sign_free_agent(stranger, nullptr, 0, true, false, false, false));
    EXPECT_EQ(std::string(top->players_received_text.c_str()),
              std::string("Received SS ") + stranger->get_link_tag().c_str() + " (signed FA).\n");
}

// His old team reacts to losing him on his release and not again when he
// signs elsewhere, though the league is saved and loaded between the two.
TEST_F(TeamSigning, TheOldTeamReactsToLosingHimOnceThoughTheLeagueIsSavedBetween)
{
    // The link takes a plain function pointer, so its lambda cannot capture. A static counter can
    // be reached without capturing, but it must be reset because it outlives the test.
    static int losses = 0;
    losses = 0;
    AI_ROSTER_MOVES_LINK counting{};
    counting.react_to_player_move = [](TEAM *, PLAYER *, bool gained, bool) { losses += gained ? 0 : 1; };
    install_ai_roster_moves_link(&counting);
    SCOPED_RECORD_VERSIONS versions;
    ASSERT_TRUE(other->sign_free_agent(player, nullptr, 0, true, false, false, false));
    // Counting starts afresh here, so that the one loss expected below can come from nothing but
    // the release.
    losses = 0;
    other->release_player(player, true, true);
    ASSERT_EQ(losses, 1);
    ASSERT_TRUE(player->free_agent);

    // The copy proves that the mark of a reaction already made survives saving. The signing below
    // goes on with the original player.
    PLAYER loaded_player;   // as the saved league gives him back
    ASSERT_TRUE(load_from_bytes(loaded_player, saved_bytes(*player)));
    EXPECT_EQ(loaded_player.loss_reaction_done(), 1);
    ASSERT_TRUE(top->sign_free_agent(player, nullptr, 0, true, false, false, false));
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(player->loss_reaction_done(), 0);   // his next release reacts again
    // The installed link is shared by the whole program, so it is taken off before other tests
    // run.
    install_ai_roster_moves_link(nullptr);
}

TEST_F(TeamSigning, FullRosterLeavesThePlayerAsHeWas)
{
    // Any id other than 0 marks a slot as taken, so the roster has no place left.
    for (int32_t &slot : top->roster.edit())
        slot = 9000;
    player->team_id = 0;
    // Three ways onto the team are tried, and each must refuse before it changes anything of the
    // player. The signing is a major-league one, so the affiliate with room is no way out.
    EXPECT_FALSE(top->sign_free_agent(player, nullptr, 0, true, false, false, false));
    EXPECT_FALSE(top->add_player(player));
    EXPECT_FALSE(top->add_player_if_missing(player));
    EXPECT_EQ(player->team_id, 0);
    EXPECT_EQ(player->free_agent, 1);
    EXPECT_EQ(player->morale, 20);
    EXPECT_FALSE(team_signing_holds(top->active_roster, player->player_id));
}

// The question before a signing answers as the signing does: a full top
// roster still takes a minor-league signing through an affiliate with room.
TEST_F(TeamSigning, TheRoomCheckAgreesWithTheSigning)
{
    const PLAYER_CONTRACT minor = minor_contract();
    struct CASE {
        const char *name;
        bool top_full;
        bool affiliate_full;
        const PLAYER_CONTRACT *contract;
        bool signs;
    };
    const CASE cases[] = {
        {"room on the top roster", false, false, nullptr, true},
        {"full top roster, major-league signing", true, false, nullptr, false},
        {"full top roster, minor-league signing passed down", true, false, &minor, true},
        {"every roster full", true, true, &minor, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Both rosters are rewritten for each case, but the affiliate's active roster is not. A
        // signing passed down takes its single place there, so a second such case would find no
        // room.
        for (int32_t &slot : top->roster.edit())
            slot = c.top_full ? 9000 : 0;
        for (int32_t &slot : low->roster.edit())
            slot = c.affiliate_full ? 9000 : 0;
        PLAYER *signing = add_player("Wade", 6);
        signing->free_agent = 1;
        // The question comes first, because the signing itself uses up room and ends his free
        // agency.
        EXPECT_EQ(top->can_sign_free_agent(signing, c.contract, false, false, false), c.signs);
        EXPECT_EQ(top->sign_free_agent(signing, c.contract, 0, false, false, false, false), c.signs);
    }
}

TEST_F(TeamSigning, AddPlayerPutsHimOnTheTeam)
{
    loaded.initialized = 1;
    ASSERT_TRUE(top->add_player(player));
    EXPECT_TRUE(team_signing_holds(top->roster, player->player_id));
    // Unlike a plain signing, add_player puts him on the active roster at once.
    EXPECT_TRUE(team_signing_holds(top->active_roster, player->player_id));
    EXPECT_EQ(player->team_id, top->team_id);
    EXPECT_EQ(player->just_signed, 1);
    // Already there: add_player_if_missing keeps the one entry.
    ASSERT_TRUE(top->add_player_if_missing(player));
    // Entries are counted because a simple search for him would not notice a duplicate.
    int entries = 0;
    for (int32_t slot : top->roster)
        entries += slot == player->player_id;
    EXPECT_EQ(entries, 1);
}

TEST_F(TeamSigning, TypeAFreeAgentLeavesACompensationEntry)
{
    other->seed_key = 400;
    player->last_organization_id = other->team_id;
    player->free_agent_type = 3;
    const PLAYER_CONTRACT contract = [] {
        PLAYER_CONTRACT major;
        major.years = 2;
        major.salary[0] = major.salary[1] = 2000000;
        return major;
    }();
    struct CASE {
        bool offered_arbitration;
        int expected_entries;
    };
    for (const CASE c : {CASE{false, 0}, CASE{true, 1}}) {
        SCOPED_TRACE(c.offered_arbitration);
        // Picks from the pass before would be counted again, so the list is emptied. The player is
        // also taken off the team and made a type 3 free agent once more, since signing resets
        // both.
        league->first_year_player_draft.clear_supplemental_picks();
        top->remove_player(player->player_id);
        player->free_agent = 1;
        player->free_agent_type = 3;
        player->offered_arbitration = c.offered_arbitration;
        ASSERT_TRUE(top->sign_free_agent(player, &contract, 0, true, false, false, false));
        // The former team gets its entry only if it had offered him arbitration; his type alone is
        // not enough.
        EXPECT_EQ(league->first_year_player_draft.supplemental_picks.count(), c.expected_entries);
        EXPECT_EQ(player->free_agent_type, 0);
    }
    // (class + 1) x 1000 less the former team's refreshed key.
    EXPECT_EQ(player->work_score, 4000 - other->seed_key);
}
