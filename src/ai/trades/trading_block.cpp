// trading_block.cpp - the trading block sweeps and the trade picks.
#include "ai/trades/trading_block.h"

#include <vector>

#include "ai/money/affordability.h"
#include "model/leagues/league.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"

namespace {

constexpr uint8_t TRADE_STATUS_AVAILABLE = 0;
constexpr uint8_t TRADE_STATUS_UNTOUCHABLE = 1;
constexpr uint8_t TRADE_STATUS_ON_BLOCK = 2;
constexpr int TRADING_BLOCK_SMALL_MARKET = 4;
// Index into the league's rules_player_salary; a first-year demand at or above that entry counts
// as a star's.
constexpr int STAR_SALARY_TIER = 6;
constexpr int PROSPECT_AGE = 24;
constexpr int LOWEST_CLASS = 4;

// The team's roster, copied: the affordability test refills the team's
// players under the sweep.
std::vector<PLAYER *> roster_of(TEAM *team)
{
    // get_roster refills team->players, so the copy is taken after it. Null entries are left out
    // of the copy.
    team->get_roster();
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (PLAYER *player = team->players.get_as<PLAYER>(i))
            players.push_back(player);
    return players;
}

bool sweeps_its_block(const TEAM &team)
{
    return team.parent_team_id <= 0 && !team.human_team;
}

void announce(TEAM *team, const char *text, const PLAYER &player)
{
    // The %n in the text gives way to the player's HTML link, so each text passed in needs that
    // mark.
    VOND_STRING line(text);
    int32_t position = 0;
    line.replace_next("%n", player.get_html_link().c_str(), &position);
    team->add_news_line(line.c_str(), true);
}

bool belongs_on_block(TEAM *team, const LEAGUE &league, PLAYER *player)
{
    const PLAYER_CONTRACT &contract = player->contract;
    // The contract must be in its last year: 3 years with current_year 2 leaves 1 and passes,
    // current_year 1 leaves 2 and does not. A player already on the block is refused too, so a
    // repeated sweep posts no second news line for him.
    if (contract.years - contract.current_year != 1 || player->contract_extension.years != 0
        || !league.is_free_agent_eligible(player->player_id) || player->trade_status == TRADE_STATUS_ON_BLOCK)
        return false;
    CONTRACT_OFFER demand;
    player->get_extension_demand(team->team_id, &demand);
    // Either reason is enough. The salary test applies only to markets of 4 or less and looks at
    // the first year of the demand alone.
    return !can_afford_offer(team, demand)
        || (team->finances.market <= TRADING_BLOCK_SMALL_MARKET && demand.salary[0] >= league.rules_player_salary[STAR_SALARY_TIER]);
}

// The league's average overall value at the player's position, by his role
// for a pitcher; 0 outside the table.
int league_average_at_position(const LEAGUE &league, const PLAYER &player)
{
    // Pitchers are looked up by role, everyone else by position, so the bounds test has to cover
    // both kinds of index.
    const int index = player.position == POSITION_PITCHER ? player.role : player.position;
    return index >= 0 && index < LEAGUE_VALUE_TABLE_SIZE ? league.position_overall_values[index] : 0;
}

// Whether the player may be a tradable prospect, before his ability is
// asked: 24 or younger, not untouchable, and still well short of his talent
// or of the league's average at his position.
bool may_be_prospect(const LEAGUE &league, const PLAYER &player)
{
    if (player.age > PROSPECT_AGE || player.trade_status == TRADE_STATUS_UNTOUCHABLE)
        return false;
    // Passing one of the two tests is enough. With a talent of 100 and a league average of 50 the
    // limits are 60 and 35: a value of 59 passes on talent, while 60 fails both.
    const int value = player.values.overall_value;
    return value < round_to_int(0.6 * player.values.talent_value)
           || value < round_to_int(0.7 * league_average_at_position(league, player));
}

// The class of a possible prospect by his potential ability, 0 for none.
int class_by_ability(const LEAGUE &league, PLAYER *player)
{
    int ability = player->get_ability_rating(league.league_id, false);
    // A pitcher with a starter grade under 3 loses 10 points before he is classed: an ability of
    // 52 becomes 42 and drops from class 2 to class 3, and 25 becomes 15, which is no class at
    // all.
    if (player->position == POSITION_PITCHER && player->get_starting_pitcher_grade(league.league_id, true) < 3)
        ability -= 10;
    return prospect_class_of(ability);
}

int kept_class_by_ability(const LEAGUE &league, PLAYER *player, TRADE_PROSPECT_CACHE::ENTRY &entry)
{
    // Entries are kept by place in the team's list, and another player may stand there after a
    // refill, so the player is compared as well as his revision.
    if (entry.player == player && entry.revision == player->value_revision)
        return entry.prospect_class;
    const int found = class_by_ability(league, player);
    // Read after the ability: a first blend of his statistics moves it.
    entry = {player, player->value_revision, found};
    return found;
}

// One of the candidates at random, each as likely; the draw at its top end
// stays on the last one.
PLAYER *pick_one(const std::vector<PLAYER *> &candidates)
{
    // Returns before game_rand is called, so an empty list uses up no random number.
    if (candidates.empty())
        return nullptr;
    const int count = static_cast<int>(candidates.size());
    // With 4 candidates, a draw at half of GAME_RAND_MAX gives 2 + 1 = 3, the third one; a draw
    // equal to GAME_RAND_MAX gives 5, which is cut back to 4.
    int number = static_cast<int>(game_rand() / static_cast<double>(GAME_RAND_MAX) * count) + 1;
    if (number > count)
        number = count;
    return candidates[static_cast<size_t>(number - 1)];
}

} // namespace

void put_on_trading_block(TEAM *team)
{
    const LEAGUE *league = get_loaded_league(team->league_id);
    // Runs before the tests below, so team->players is refilled even for a team that is then left
    // alone.
    std::vector<PLAYER *> players = roster_of(team);
    if (!sweeps_its_block(*team) || !league || !league->rules_trading)
        return;
    for (PLAYER *player : players) {
        if (!belongs_on_block(team, *league, player))
            continue;
        player->trade_status = TRADE_STATUS_ON_BLOCK;
        announce(team, "Put %n on the trading block.", *player);
    }
}

// Unlike put_on_trading_block, this asks neither for a loaded league nor for its trading rule, so
// a block can still be cleared when trading is switched off.
void remove_from_trading_block(TEAM *team)
{
    std::vector<PLAYER *> players = roster_of(team);
    if (!sweeps_its_block(*team))
        return;
    for (PLAYER *player : players) {
        if (player->trade_status != TRADE_STATUS_ON_BLOCK)
            continue;
        player->trade_status = TRADE_STATUS_AVAILABLE;
        announce(team, "Removed %n from the trading block.", *player);
    }
}

int prospect_class_of(int ability_rating)
{
    // The bounds are tried from the top, so the first one reached decides: 70 is class 1, 69 class
    // 2, 34 class 4 and 21 none.
    return ability_rating >= 70   ? 1
           : ability_rating >= 50 ? 2
           : ability_rating >= 35 ? 3
           : ability_rating >= 22 ? 4
                                  : 0;
}

std::vector<TRADE_PROSPECT_CACHE::ENTRY> &TRADE_PROSPECT_CACHE::entries_for(const TEAM &team, int32_t player_count)
{
    bool made = false;
    // A slot reported as newly made is emptied first, so no entry left in it can be taken for this
    // team's.
    std::vector<ENTRY> &entries = teams.of(team, &made).entries;
    if (made)
        entries.clear();
    // The list grows but is not cut: after 26 players, a call for 25 keeps 26 entries, and the
    // caller reads only those below its own count.
    if (entries.size() < static_cast<size_t>(player_count))
        entries.resize(static_cast<size_t>(player_count));
    return entries;
}

// Works on team->players as it stands, with no get_roster call, so the caller decides who can be
// picked. Classes are worked out once for all possible prospects, then searched from the wanted
// class downwards.
PLAYER *pick_trade_prospect(TEAM *team, int wanted_class, TRADE_PROSPECT_CACHE *kept)
{
    const LEAGUE *league = get_loaded_league(team->league_id);
    if (!league)
        return nullptr;
    struct PROSPECT {
        PLAYER *player;
        int prospect_class;
    };
    const int32_t count = team->players.count();
    std::vector<TRADE_PROSPECT_CACHE::ENTRY> *entries = kept ? &kept->entries_for(*team, count) : nullptr;
    // One block each: the trade search asks this thousands of times a season.
    std::vector<PROSPECT> prospects;
    prospects.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        if (!player || !may_be_prospect(*league, *player))
            continue;
        // The cheap test in may_be_prospect has already passed, so abilities are asked only for
        // players who could count. The entry index is the player's place in the list, with null
        // and refused players keeping theirs.
        const int found = entries ? kept_class_by_ability(*league, player, (*entries)[static_cast<size_t>(i)])
                                  : class_by_ability(*league, player);
        if (found > 0)
            prospects.push_back({player, found});
    }
    std::vector<PLAYER *> candidates;
    candidates.reserve(prospects.size());
    // A higher number is a lower class. Asked for class 2 with prospects only in classes 1 and 4,
    // it finds none at 2 and 3 and picks from 4; the class 1 player is not considered. The loop
    // goes round again only while candidates is empty, so it needs no clearing. A wanted class
    // above 4 gets a single pass.
    for (int wanted = wanted_class;; ++wanted) {
        for (const PROSPECT &prospect : prospects)
            if (prospect.prospect_class == wanted)
                candidates.push_back(prospect.player);
        if (!candidates.empty() || wanted >= LOWEST_CLASS)
            return pick_one(candidates);
    }
}

// Reads team->players as the caller filled them, without a refill.
PLAYER *pick_trading_block_player(TEAM *team)
{
    std::vector<PLAYER *> candidates;
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (PLAYER *player = team->players.get_as<PLAYER>(i); player && player->trade_status == TRADE_STATUS_ON_BLOCK)
            candidates.push_back(player);
    return pick_one(candidates);
}
