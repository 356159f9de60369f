// team_scouting_budget.cpp - the team's scouting money: the national shares
// by focus, the foreign nations it scouts (the best one free, the others by
// the quality of their baseball), the limits that keep it affordable, and
// the scouting director's pass over every player.
#include "model/teams/team.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/league_passes.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/scouting_report.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "ui/game/progress_dialog.h"
#include "utilities/game_random.h"

namespace {

const LEAGUE *scouting_budget_league_of(const TEAM &team)
{
    const DATABASE *database = app_state.database;
    return database ? database->get_league(team.league_id) : nullptr;
}

// This average is the yardstick for the costs and limits below. Without a database or league it is
// 0, so every nation costs 0 and only a total of 0 or less passes the limits.
int32_t reference_budget(const TEAM &team)
{
    const LEAGUE *league = scouting_budget_league_of(team);
    return league ? league->average_scouting_budget : 0;
}

// Quality descending, then name.
bool better_nation(const NATION *left, const NATION *right)
{
    if (left->baseball_quality != right->baseball_quality)
        return left->baseball_quality > right->baseball_quality;
    return std::strcmp(left->name.c_str(), right->name.c_str()) < 0;
}

// A new total with the cost of the nations scouted now.
void rebalance(TEAM &team)
{
    // The total includes the foreign part, so the old cost must come out before the new one goes
    // in and before scouting_international is overwritten. With a total of 900, an old cost of 100
    // and a new one of 250, the total becomes 1050; a second call then changes nothing.
    TEAM_FINANCES &money = team.finances;
    const int32_t cost = team.get_international_scouting_cost();
    money.scouting_budget = money.scouting_budget - money.scouting_international + cost;
    money.scouting_international = cost;
}

// Three times the league average is the ceiling in any case; a team whose remaining budget is
// negative may still keep up to half the average. With an average of 1,000,000, a total of
// 2,000,000 needs a remaining budget of at least 0, while 500,000 passes without it. The 64-bit
// values keep 3 * a from overflowing.
bool is_affordable(const TEAM &team)
{
    const int64_t a = reference_budget(team);
    const int64_t total = team.finances.scouting_budget;
    return total <= 3 * a && (team.get_remaining_budget() >= 0 || total <= a / 2);
}

struct FOCUS_SPLIT {
    int32_t amateur, major, minor;
    double divisor;
};

// The three shares are percentages and add up to 100 in each case. The divisor sets how much of
// the available money goes to scouting: a smaller one means a larger budget.
FOCUS_SPLIT split_by_focus(int focus)
{
    if (focus == 2)
        return {50, 20, 30, 1.5};
    if (focus == 1)
        return {20, 60, 20, 3.0};
    return {35, 40, 25, 2.0};
}

} // namespace

int32_t TEAM::get_remaining_budget() const
{
    return ai_passes_link.get_remaining_budget(this);
}

int32_t TEAM::get_nation_scouting_cost(int32_t nation_id) const
{
    const WORLD *world = get_loaded_world();
    const NATION *nation = world ? world->get_nation(nation_id) : nullptr;
    if (!nation)
        return 0;
    // With an average of 1,000,000 the steps are 200,000, 100,000, 50,000, 20,000 and 10,000, from
    // quality 5 down to 1. This is the full price; the free place of the best nation is applied
    // only when the costs are summed.
    const int32_t a = reference_budget(*this);
    const int quality = nation->baseball_quality;
    if (quality >= 5)
        return a / 5;
    if (quality == 4)
        return a / 10;
    if (quality == 3)
        return a / 20;
    if (quality == 2)
        return a / 50;
    return a / 100;
}

int32_t TEAM::get_international_scouting_cost() const
{
    const WORLD *world = get_loaded_world();
    if (!world || !world->use_international_scouting)
        return 0;
    std::vector<const NATION *> nations;
    for (int32_t id : scouted_nations)
        if (const NATION *nation = world->get_nation(id))
            nations.push_back(nation);
    // The sort decides which nation is free: the sum starts at index 1. With an average of
    // 1,000,000, two nations of quality 5 and one of quality 3 cost 200,000 + 50,000. Ids the
    // world does not know were left out above, so they cannot take the free place.
    std::stable_sort(nations.begin(), nations.end(), better_nation);
    int32_t cost = 0;
    for (size_t i = 1; i < nations.size(); ++i)
        cost += get_nation_scouting_cost(nations[i]->id);
    return cost;
}

bool TEAM::is_scouting_nation(int32_t nation_id) const
{
    return std::find(scouted_nations.begin(), scouted_nations.end(), nation_id) != scouted_nations.end();
}

// A quality of 0 accepts every quality. The list is emptied before the world is tested, so a
// caller that reuses it never sees old candidates; it receives pointers to the world's own
// nations, best first.
void TEAM::get_candidate_nations(PTRARRAY *list, int quality, bool exclude_scouted) const
{
    list->clear_elements();
    const WORLD *world = get_loaded_world();
    if (!world)
        return;
    const LEAGUE *league = scouting_budget_league_of(*this);
    const int32_t home = league ? league->nation_id : 0;
    std::vector<NATION *> nations;
    for (int32_t i = 0; i < world->nations.count(); ++i) {
        NATION *nation = world->nations.get(i);
        if (!nation || nation->id == home || (quality != 0 && nation->baseball_quality != quality)
            || (exclude_scouted && is_scouting_nation(nation->id)))
            continue;
        nations.push_back(nation);
    }
    std::stable_sort(nations.begin(), nations.end(), better_nation);
    for (NATION *nation : nations)
        list->add(nation);
}

// True means the nation is on the list afterwards, also when it was there before. The nation has
// to be added before the test, because it can change which one is free: a quality 5 nation joining
// a single quality 3 one makes the latter the paid one. The first nation costs nothing and skips
// the limits; a refused one is taken out again, which also restores the cost.
bool TEAM::add_scouted_nation(int32_t nation_id)
{
    if (is_scouting_nation(nation_id))
        return true;
    scouted_nations.push_back(nation_id);
    rebalance(*this);
    if (scouted_nations.size() == 1)
        return true;
    const int64_t a = reference_budget(*this);
    const int64_t total = finances.scouting_budget;
    if (total > 3 * a || (get_remaining_budget() < 0 && total > a / 2)) {
        remove_scouted_nation(nation_id);
        return false;
    }
    return true;
}

int32_t TEAM::remove_scouted_nation(int32_t nation_id)
{
    std::erase(scouted_nations, nation_id);
    rebalance(*this);
    return finances.scouting_budget;
}

void TEAM::trim_scouted_nations()
{
    // Nations go from the end of the list, the latest added first, until the total fits. One
    // nation always stays: it is the free one, so dropping it would save nothing. The id is passed
    // by value, so the erase does not compare against an element it is moving.
    for (;;) {
        rebalance(*this);
        if (is_affordable(*this) || scouted_nations.size() <= 1)
            return;
        remove_scouted_nation(scouted_nations.back());
    }
}

void TEAM::set_scouting_budget()
{
    const WORLD *world = get_loaded_world();
    if (!world || !world->use_scouts) {
        finances.scouting_budget = 0;
        return;
    }
    const FOCUS_SPLIT split = split_by_focus(team_focus);
    finances.scouting_amateur = split.amateur;
    finances.scouting_major = split.major;
    finances.scouting_minor = split.minor;

    const LEAGUE *league = scouting_budget_league_of(*this);
    const int64_t a = reference_budget(*this);
    // The fallback of 1 avoids a division by zero when the total is rounded down to a whole step.
    const int64_t step = league && league->salary_step > 0 ? league->salary_step : 1;
    // With 3,000,000 remaining and 1,000,000 already in scouting, focus 2 gives 2,666,667, focus 1
    // gives 1,333,333 and the others 2,000,000, before the limits.
    int64_t total = round_to_int((static_cast<double>(get_remaining_budget()) + finances.scouting_budget) / split.divisor);
    // std::clamp needs a lower bound that is not above the upper one; the inner max guarantees
    // that even for a negative average.
    total = std::clamp<int64_t>(total, a / 2, std::max<int64_t>(a / 2, 3 * a));
    finances.scouting_budget = static_cast<int32_t>(step * (total / step));

    // Both the list and its cost are reset together, so the next rebalance does not subtract the
    // cost of nations that are gone.
    clear_scouted_nations();
    finances.scouting_international = 0;
    PTRARRAY candidates;
    get_candidate_nations(&candidates, 5, true);
    if (candidates.count() > 0)
        add_scouted_nation(candidates.get_as<NATION>(get_random_number(candidates.count()) - 1)->id);

    // What exceeds three quarters of the average may go to paid nations. With an average of
    // 1,000,000 and a budget of 1,500,000 that is 750,000: given enough nations and no refusals,
    // three of quality 5 leave 150,000, one of quality 4 leaves 50,000, quality 3 fails since its
    // cost must be below the excess, and two of quality 2 leave 10,000.
    int64_t excess = finances.scouting_budget - round_to_int(0.75 * static_cast<double>(a));
    if (excess > 0) {
        for (int quality = 5; quality > 0;) {
            get_candidate_nations(&candidates, quality, true);
            if (candidates.count() == 0)
                break;
            const NATION *nation = candidates.get_as<NATION>(get_random_number(candidates.count()) - 1);
            const int32_t cost = get_nation_scouting_cost(nation->id);
            // The national part pays for the nation first, so the total
            // stays and the limit test of the addition sees it unchanged; a
            // refused nation moves the search down a quality.
            finances.scouting_budget -= cost;
            if (cost < excess && add_scouted_nation(nation->id)) {
                excess -= cost;
            } else {
                finances.scouting_budget += cost;
                --quality;
            }
        }
    }
    rebalance(*this);
}

void TEAM::scout_all_players(bool step_progress)
{
    DATABASE *database = app_state.database;
    if (!database || !database->world || !database->world->use_scouts || !human_team)
        return;
    const int32_t scout_id = get_scouting_director_id(*this);
    const COACH *scout = database->get_coach(scout_id);
    if (!scout)
        return;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
        // Progress counts table slots, before the empty and hidden ones are skipped, so the bar
        // moves evenly over the table.
        if (step_progress && i % SCOUTING_PROGRESS_STEP == 0)
            step_progress_bar_dialog();
        const PLAYER *player = database->players_by_id.get(i);
        if (!player || player->hidden || player->deleted)   // a deleted slot holds a blank player
            continue;
        // A player this director has already reported on is scouted again in the same report, so
        // no second one is created.
        if (SCOUTING_REPORT *report = database->find_scouting_report(scout_id, player->player_id)) {
            report->scout_player(false);
            continue;
        }
        auto report = std::make_unique<SCOUTING_REPORT>();
        report->player_id = player->player_id;
        report->scout_id = scout_id;
        SCOUTING_REPORT *filed = report.get();
        if (!database->add_scouting_report(std::move(report)))
            filed->compute_scouted_ratings(player->player_id, scout_id, false);
    }
}
