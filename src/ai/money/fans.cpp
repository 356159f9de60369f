// fans.cpp - the fans' interest and their reaction to a player move.
#include "ai/money/fans.h"

#include <algorithm>

#include "ai/links/news.h"
#include "ai/organization/roster_flags.h"
#include "model/people/player.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "utilities/game_random.h"

namespace {

// Turns a player's gain or loss into a change of the team's fan modifier, which
// get_effective_fan_interest adds to the base interest. A move is filtered by the player's
// popularity, weighted by his pitching role, and then priced by market size for a gain or by fan
// loyalty for a loss. The morale event and the news message follow from the same weighted
// standing.
constexpr int LOWEST_STANDING = 3;
constexpr int STAR = 6;
constexpr int UNCOUNTED_STANDING = 7;   // a suspended player's popularity
constexpr int MORALE_STAR_GAINED = 16;
constexpr int MORALE_STAR_LOST = 17;

int gain_for(int standing, int market)
{
    switch (standing) {
    case 3: return 2;
    case 4: return 3;
    // Integer halving: a market of 7 gives 11 - 3 = 8. Bigger markets gain less from a star.
    case 5: return game_rand() / static_cast<double>(GAME_RAND_MAX) >= 0.5 ? 6 : 5;
    case 6: return 11 - market / 2;
    default: return 0;
    }
}

int loss_for(int standing, int loyalty)
{
    switch (standing) {
    case 3: return 2;
    case 4: return 3;
    case 5: return 5 - loyalty / 3;
    case 6: return 8 - loyalty / 2;
    default: return 0;
    }
}

} // namespace

int get_effective_fan_interest(const TEAM &team)
{
    // The modifier itself is stored unclamped by this range: interest 95 with modifier 11 reads as
    // 100, and still as 98 once the modifier drops to 3.
    const int sum = team.finances.fan_interest + team.finances.fan_modifier;
    return std::clamp(sum, 1, 100);
}

void react_to_player_move(TEAM *team, PLAYER *player, bool lost, bool extension)
{
    if (!team || !player)
        return;
    int standing = player->local_pop;
    if (!lost) {
        player->update_local_popularity();
        standing = player->national_pop;
    }
    // This must come before the role deduction, or a closer at 7 would drop to 6 and pass as a
    // star.
    if (standing < LOWEST_STANDING || standing == UNCOUNTED_STANDING)
        return;
    if (player->position == POSITION_PITCHER)
        standing -= player->role == ROLE_RELIEVER ? 2 : player->role == ROLE_CLOSER ? 1 : 0;

    TEAM_FINANCES &money = team->finances;
    const int change = lost ? -loss_for(standing, money.fan_loyalty) : gain_for(standing, money.market);
    money.fan_modifier = static_cast<int16_t>(std::clamp(money.fan_modifier + change, -32768, 32767));
    if (standing >= STAR)
        apply_morale_event_to_roster(team, lost ? MORALE_STAR_LOST : MORALE_STAR_GAINED);
    if (team->human_team && change != 0)
        ai_news_link.send_fan_reaction_message(team, player, standing, lost, extension);
}
