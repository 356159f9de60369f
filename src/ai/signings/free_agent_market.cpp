// free_agent_market.cpp - the kept, sorted free-agent entries of a league.
#include "ai/signings/free_agent_market.h"

#include <memory>
#include <vector>

#include "ai/roster/keep_bonus.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr double FARM_TALENT = 1.2;

struct MARKET {
    int32_t league_id = 0;
    int32_t team_league_id = 0;   // the starter grades and the counting rule are the team league's
    const SELECTION_POLICY *policy = nullptr;
    int max_injury_days = 0;
    int32_t yardstick_id = 0;
    int64_t day = -1;
    int32_t members = 0;
    int64_t member_sum = 0;
    int64_t revision_sum = 0;
    SELECTION_POOL pool;
};

bool kept_markets = true;
std::vector<std::unique_ptr<MARKET>> markets;

int64_t today()
{
    const WORLD *world = get_loaded_world();
    if (!world)
        return -1;
    const CALENDAR_DATE &date = world->current_date;
    return (int64_t{date.year} * 13 + date.month) * 32 + date.day;
}

void fingerprint(const LEAGUE &league, int32_t *members, int64_t *member_sum, int64_t *revision_sum)
{
    *members = league.free_agent_pool.count();
    *member_sum = 0;
    *revision_sum = 0;
    for (int32_t i = 0; i < league.free_agent_pool.count(); ++i)
        if (const PLAYER *player = league.free_agent_pool.get_as<PLAYER>(i)) {
            *member_sum += int64_t{player->player_id} * (i + 1);
            *revision_sum += player->value_revision;
        }
}

void build(MARKET &market, LEAGUE &league, const SELECTION_CONTEXT &context, const FREE_AGENT_VIEW &view)
{
    market.pool.clear();
    market.pool.reserve(static_cast<size_t>(league.free_agent_pool.count()));
    for (int32_t i = 0; i < league.free_agent_pool.count(); ++i) {
        PLAYER *player = league.free_agent_pool.get_as<PLAYER>(i);
        if (!player || !player->free_agent || player->injury_left > view.max_injury_days)
            continue;
        player->roster_slot = player->get_best_position(false);
        player->gm_values = player->values;
        if (view.farm_yardstick
            && player->gm_values.talent_value
                   < round_to_int(FARM_TALENT * league_average_value(*view.farm_yardstick, *player))) {
            player->gm_values.overall_value = -1;
            player->gm_values.offensive_value = -1;
            player->gm_values.pitching_value = -1;
        }
        market.pool.add(context.make_entry(*player, *view.policy));
    }
    market.pool.sort();
}

}   // namespace

const SELECTION_POOL &free_agent_market(LEAGUE &list_league, const TEAM &team, const SELECTION_CONTEXT &context,
                                        const FREE_AGENT_VIEW &view)
{
    int32_t members = 0;
    int64_t member_sum = 0;
    int64_t revision_sum = 0;
    fingerprint(list_league, &members, &member_sum, &revision_sum);
    const int32_t yardstick_id = view.farm_yardstick ? view.farm_yardstick->league_id : 0;
    const int64_t day = today();
    MARKET *market = nullptr;
    for (const std::unique_ptr<MARKET> &kept : markets)
        if (kept->league_id == list_league.league_id && kept->team_league_id == team.league_id
            && kept->policy == view.policy && kept->max_injury_days == view.max_injury_days
            && kept->yardstick_id == yardstick_id) {
            market = kept.get();
            break;
        }
    if (!market) {
        markets.push_back(std::make_unique<MARKET>());
        market = markets.back().get();
        market->league_id = list_league.league_id;
        market->team_league_id = team.league_id;
        market->policy = view.policy;
        market->max_injury_days = view.max_injury_days;
        market->yardstick_id = yardstick_id;
    } else if (kept_markets && market->day == day && market->members == members && market->member_sum == member_sum
               && market->revision_sum == revision_sum) {
        return market->pool;
    }
    build(*market, list_league, context, view);
    market->day = day;
    market->members = members;
    market->member_sum = member_sum;
    market->revision_sum = revision_sum;
    return market->pool;
}

void set_free_agent_market_kept(bool kept)
{
    kept_markets = kept;
}
