// whole_draft_test.cpp - a first-year draft of a league with farm teams
// run from its order to its end: every pick lands in one organisation,
// nobody is taken twice, and the log holds one line per pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "ai/drafts/advance.h"
#include "ai/drafts/order.h"
#include "ai/drafts/picks.h"
#include "draft_league.h"
#include "utilities/game_random.h"

namespace {

class WholeDraft : public DraftLeagueFixture {
protected:
    WholeDraft() : DraftLeagueFixture(6, 5)
    {
        // Room for every line of the draft, so none is flushed before it is counted.
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(2000);
        LEAGUE *farm_league = add_league();
        farm_league->parent_league_id = league->league_id;
        add_sub_league(farm_league, "Farm", "F", {"All"});
        for (size_t i = 0; i < teams.size(); ++i) {
            teams[i]->pct = 0.400 + 0.02 * static_cast<double>(i);
            TEAM *farm = add_team(farm_league, 0, 0, "Farm");
            farm->parent_team_id = teams[i]->team_id;
            teams[i]->affiliate_team_ids[0] = farm->team_id;
        }
        TEAM *college = add_team(nullptr, 0, 0, "College");
        for (int i = 0; i < 45; ++i) {
            PLAYER *player = amateur(static_cast<int16_t>(18 + i % 5));
            if (i % 3 == 0) {
                player->set_team(college->team_id, college->team_id, 0);
                college->roster.set(i / 3, player->player_id);
            }
        }
    }

    int organisations_holding(int32_t player_id)
    {
        int holders = 0;
        for (int32_t i = 0; i < loaded.teams.count(); ++i) {
            const TEAM *team = loaded.teams.get(i);
            if (team && std::find(std::begin(team->roster), std::end(team->roster), player_id) != std::end(team->roster))
                ++holders;
        }
        return holders;
    }
};

TEST_F(WholeDraft, EveryPickLandsInOneOrganisationAndTheLogHoldsEachOnce)
{
    set_game_random_seed(77);
    make_draft_order(&draft());
    apply_traded_picks(&draft(), true);
    draft().make_player_pool();
    std::set<int32_t> drafted;
    int picks = 0;
    while (!draft().finished && picks < 100) {
        ASSERT_GT(draft().pool.count(), 0);
        // Any player of the pool; the choice belongs to the computer's
        // draft code, so take one spread over the pool.
        PLAYER *player = draft().pool.get_as<PLAYER>((picks * 7) % draft().pool.count());
        const int32_t team_id = draft().get_current_team_id();
        ASSERT_TRUE(draft_player(&draft(), player->player_id));
        EXPECT_TRUE(drafted.insert(player->player_id).second) << "drafted twice: " << player->player_id;
        EXPECT_EQ(player->organization_id, team_id);
        ++picks;
    }
    EXPECT_TRUE(draft().finished);
    EXPECT_EQ(picks, 30);
    for (int32_t id : drafted)
        EXPECT_EQ(organisations_holding(id), 1) << id;
    EXPECT_EQ(draft_log_lines().size(), 30u);
}

} // namespace
