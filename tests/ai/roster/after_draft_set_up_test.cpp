// after_draft_set_up_test.cpp - the computer's set-up of every organisation
// once an inaugural draft is over, the human-run one included when its
// manager asks for it.
#include "ai/drafts/advance.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/drafts/draft_scope.h"
#include "model/people/human_manager.h"
#include "rated_organization.h"

namespace {

// Runs the set-up that follows an inaugural draft over two organisations and checks the rosters it
// leaves. The constructor puts 48 players on each top team's list, gives one team a human manager
// and marks every player just signed. The one test then calls the set-up once, for the whole scope
// of the major league's draft, and holds both teams to the same limits.
class AfterDraftSetUp : public RatedOrganization {
protected:
    AfterDraftSetUp()
    {
        loaded.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2025), CALENDAR_DAY(10));
        for (LEAGUE *league : {major, minor}) {
            league->league_state = LEAGUE_STATE_PRESEASON;
            league->rules_active_roster_limit = 25;
        }
        major->rules_secondary_roster_limit = 40;
        major->inaugural_draft.league_id = major->league_id;
        major->inaugural_draft.draft_type = DRAFT_TYPE_INAUGURAL;
        auto human = std::make_unique<HUMAN_MANAGER>();
        // The plain pointer is taken before the move, since the unique_ptr is null afterwards and
        // the manager's id is still needed below.
        HUMAN_MANAGER *added = human.get();
        loaded.add_human_manager(std::move(human));
        top->human_team = 1;
        top->human_id = added->player_id;   // every decision his own
        // What the draft left: the whole organisation on the top team's list,
        // no one on its active or 40-man roster.
        for (TEAM *team : {top, rival})
            for (int i = 0; i < 48; ++i) {
                // Players 0 to 21 are pitchers; the other 26 go round positions 2 to 9, so 22
                // gives 2, 29 gives 9 and 30 gives 2 again.
                const uint8_t position = i < 22 ? 1 : static_cast<uint8_t>(2 + (i - 22) % 8);
                PLAYER *player = rated(team, static_cast<uint8_t>(40 + i % 30), position, false);
                player->set_team(team->team_id, team->team_id, team->league_id);
                player->just_signed = 1;
                if (position == 1)
                    player->role = i < 6 ? ROLE_STARTER : ROLE_RELIEVER;
            }
    }

    static int count(const int32_t (&list)[TEAM_ROSTER_SLOTS])
    {
        int n = 0;
        // An id of 0 is an empty slot, so gaps between players do not disturb the count.
        for (int32_t id : list)
            n += id ? 1 : 0;
        return n;
    }
    std::vector<PLAYER *> organisation_of(const TEAM *team)
    {
        std::vector<PLAYER *> players;
        for (PLAYER *player : loaded.active_players)
            if (player->organization_id == team->team_id)
                players.push_back(player);
        return players;
    }
};

TEST_F(AfterDraftSetUp, EveryOrganisationIsFilledAndNoDrafteeIsLeftDesignated)
{
    set_up_rosters_after_draft(get_draft_scope(major->inaugural_draft));
    for (TEAM *team : {top, rival}) {
        SCOPED_TRACE(team->human_team ? "the human-run team" : "the computer's team");
        EXPECT_EQ(count(team->active_roster), 25);
        EXPECT_GE(count(team->roster_40_man), 25);
        EXPECT_LE(count(team->roster_40_man), 40);
        const std::vector<PLAYER *> players = organisation_of(team);
        // A released player would no longer carry the team's organisation id, and the count would
        // fall below the 48 drafted.
        EXPECT_EQ(players.size(), 48u) << "no one released";
        for (const PLAYER *player : players)
            EXPECT_EQ(player->designated_for_assignment, 0) << player->player_id;
    }
    EXPECT_GT(count(farm->roster), 0) << "the human-run organisation's affiliate is stocked";
    EXPECT_EQ(loaded.bulk_operation, 0);
}

}   // namespace
