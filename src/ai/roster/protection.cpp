// protection.cpp - the expansion protection list.
#include "ai/roster/protection.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ai/roster/gm_view.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"

namespace {

constexpr int YOUTH_AGE = 25;
constexpr int MOST_PITCHERS_OF_A_KIND = 4;

// How the protected places split.
struct PROTECTION_SHARES {
    // The four shares are handed to choose_by as quotas and counted down there. What a pass can't
    // fill is not lost, since only a chosen player uses up a place.
    int youth = 0;
    int hitters = 0;
    int starters = 0;
    int relievers = 0;

    explicit PROTECTION_SHARES(int places)
    {
        // With 25 places: youth 6, rest 19, hitters 9, pitchers 10, so five starters and five
        // relievers. Each kind then gives one back, leaving 11 hitters, 4 starters, 4 relievers
        // and 6 youth, again 25.
        youth = places / 4;
        const int rest = places - youth;
        // With a single place rest / 2 is 0, so the minimum gives hitters that place, and starters
        // get a share of 1 too. The shares then exceed the places, and places_left is what holds
        // the total.
        hitters = std::max(1, rest / 2);
        const int pitchers = rest - rest / 2;
        relievers = pitchers / 2;
        starters = pitchers - relievers;
        // More than four of a pitching kind gives a place back to the hitters.
        if (starters > MOST_PITCHERS_OF_A_KIND) {
            --starters;
            ++hitters;
        }
        if (relievers > MOST_PITCHERS_OF_A_KIND) {
            --relievers;
            ++hitters;
        }
    }
};

// The exposed players, the choice so far and the places left.
class PROTECTION_CHOICE {
public:
    PROTECTION_CHOICE(std::vector<PLAYER *> exposed, int places, bool historical_only)
        : players(std::move(exposed)), chosen(players.size(), 0), places_left(places),
          historical_only(historical_only)
    {
    }

    bool is_done() const { return places_left <= 0; }

    // Walks the players by the GM-view field, the best first (equal values
    // to the higher id), choosing those who fit while quota and places last.
    template <typename FITS> void choose_by(int16_t PLAYER_VALUES::*field, int *quota, FITS fits)
    {
        // Indices are sorted rather than the players, because chosen runs parallel to players and
        // must keep matching it from pass to pass.
        std::vector<size_t> order(players.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const int16_t x = players[a]->gm_values.*field;
            const int16_t y = players[b]->gm_values.*field;
            return x != y ? x > y : players[a]->player_id > players[b]->player_id;
        });
        for (size_t index : order) {
            // A null quota leaves the places as the only limit.
            if (is_done() || (quota && *quota <= 0))
                return;
            const PLAYER &player = *players[index];
            // A player taken by an earlier pass is skipped without using this quota, so a young
            // hitter already chosen as a hitter costs the youth share nothing.
            if (chosen[index] || (historical_only && player.historical_id.is_empty()) || !fits(player))
                continue;
            chosen[index] = 1;
            --places_left;
            if (quota)
                --*quota;
        }
    }

    void mark_protected() const
    {
        for (size_t i = 0; i < players.size(); ++i)
            if (chosen[i])
                players[i]->draft_protected = 1;
    }

private:
    // Declared before chosen, whose size is read from it during construction.
    std::vector<PLAYER *> players;
    std::vector<uint8_t> chosen;
    int places_left;
    bool historical_only;
};

}   // namespace

// Gathers the organisation, clears old marks, values the exposed players, then runs five passes
// over one shared choice and writes the marks at the end. A refused team or league returns before
// any mark is touched.
void make_expansion_protection_list(TEAM *team)
{
    if (!team || team->expansion_team || team->protection_list_submitted)
        return;
    const LEAGUE *league = get_loaded_league(team->league_id);
    if (!league || league->expansion_protected_players == 0)
        return;
    team->get_organization_roster();
    std::vector<PLAYER *> exposed;
    const int auto_protect_years = league->expansion_auto_protect_years;
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        if (!player)
            continue;
        // Cleared ahead of the service test, so an auto-protected player loses an old mark too.
        player->draft_protected = 0;
        // Auto-protected by his short service: he needs no place.
        if (auto_protect_years > 0 && player->pro_service_years <= auto_protect_years)
            continue;
        exposed.push_back(player);
    }
    const int32_t evaluator_id = get_team_evaluator_id(*team);
    // The passes sort by gm_values, so this has to precede them, and also the move of exposed into
    // the choice.
    for (PLAYER *player : exposed)
        compute_player_values_seen_by(evaluator_id, player);

    const int places = league->expansion_protected_players;
    PROTECTION_SHARES shares(places);
    PROTECTION_CHOICE choice(std::move(exposed), places,
                             league->historical_league && league->block_fictional_players);
    choice.choose_by(&PLAYER_VALUES::overall_value, &shares.hitters,
                     [](const PLAYER &player) { return player.position > POSITION_PITCHER; });
    choice.choose_by(&PLAYER_VALUES::pitching_value, &shares.starters, [](const PLAYER &player) {
        return player.position == POSITION_PITCHER && player.role == ROLE_STARTER;
    });
    choice.choose_by(&PLAYER_VALUES::pitching_value, &shares.relievers, [](const PLAYER &player) {
        return player.position == POSITION_PITCHER && (player.role == ROLE_RELIEVER || player.role == ROLE_CLOSER);
    });
    choice.choose_by(&PLAYER_VALUES::talent_value, &shares.youth,
                     [](const PLAYER &player) { return player.age <= YOUTH_AGE; });
    // Hands out whatever places the shares left unfilled, to any position or age.
    choice.choose_by(&PLAYER_VALUES::overall_value, nullptr, [](const PLAYER &) { return true; });
    choice.mark_protected();
    // Once set, later calls return at the top; for a human-run team each call rebuilds the marks.
    if (!team->human_team)
        team->protection_list_submitted = 1;
}
