// strategies.cpp - the seven computer trade offer strategies.
#include "ai/trades/strategies.h"

#include "ai/trades/search.h"
#include "ai/trades/trading_block.h"
#include "model/leagues/league.h"
#include "model/links/league_passes.h"
#include "model/links/trade.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "model/teams/team_position_queries.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

// Builds trade offers in seven ways, each drawing a random proposer, choosing a player to give,
// drawing random partners and looking for a player or prospect in return. OFFER_WORK carries the
// search, database and league together with the tests and trade-building steps they share. Each
// candidate gets its extras and then goes to close_trade_offer, which decides its fate. The search
// must be set up beforehand. After a closed offer six of the strategies set the search up again
// before their next round, while the trading block's second-best offer stops and reports success.
constexpr int STRATEGIES_REBUILDING = 2;
constexpr uint8_t STRATEGIES_UNTOUCHABLE = 1;
constexpr int STRATEGIES_SMALL_MARKET = 5;
constexpr int PITCHER_ABILITY_DISCOUNT = 15;

// A random element of the list: int(r * n) + 1, at most n.
TEAM *random_team(const PTRARRAY &teams)
{
    const int32_t n = teams.count();
    if (n == 0)
        return nullptr;
    int32_t index = static_cast<int32_t>(game_random_unit() * n);
    // A draw of exactly 1 would point past the end: with five teams, 0.5 gives index 2 and 1.0
    // gives 5, which becomes 4.
    if (index >= n)
        index = n - 1;
    return teams.get_as<TEAM>(index);
}

int code_of(const PLAYER &player)
{
    return player.position == 1 ? player.role : player.position;
}

// Everything a strategy needs at hand.
struct OFFER_WORK {
    // Held by reference because refresh replaces the state object behind it; a kept copy of the
    // state pointer would dangle after the first closed trade.
    AI_TRADE_SEARCH &search;
    DATABASE &database;
    LEAGUE &league;
    int attempts() const { return search.state->attempts; }

    bool has_depth(const TEAM &team, int code) const
    {
        // Giving one player away must leave another at the code, and at code 2 two others, so code
        // 2 asks for three players and the rest for two.
        const int32_t count = trade_search_count(search, team, code);
        return code == 2 ? count > 2 : count > 1;
    }
    // It walks the whole trade table, so the strategies ask it after the
    // player's own fields; none of their tests draws, so the order changes
    // only the cost.
    bool free_for_trade(const PLAYER &player) const { return database.is_player_tradable(player.player_id); }
    bool tradeable(const PLAYER *player) const
    {
        // A missing player is simply not tradeable. The trade status is not looked at here, so
        // callers that must respect an untouchable player test it themselves.
        return player && player->new_signing_days == 0 && !player->was_traded && free_for_trade(*player);
    }
    bool good(const PLAYER &player, double share) const
    {
        const int code = code_of(player);
        const int average = code >= 0 && code < LEAGUE_VALUE_TABLE_SIZE ? league.value_grade_table[code] : 0;
        // The measure is the league's average at the player's own code: with an average of 100 and
        // a share of 0.8 he needs 80. A code outside the table has an average of 0, which any
        // value from 0 up meets.
        return player.gm_values.overall_value >= round_to_int(share * average);
    }
    int average_of(const PLAYER &player) const
    {
        const int code = code_of(player);
        return code >= 0 && code < LEAGUE_VALUE_TABLE_SIZE ? league.value_grade_table[code] : 0;
    }
    bool wants(TEAM *team, PLAYER *player) const { return trade_search_wants_player(search, player, team); }
    // The proposer offered this player of the human team before.
    bool already_offered(const TEAM &proposer, const PLAYER &player) const
    {
        for (int32_t i = 0; i < database.trades.count(); ++i) {
            const TRADE *trade = database.trades.get(i);
            // Only offers this proposer has mailed and that are still pending count;
            // close_trade_offer sets the mark when it sends one. The asked team's players are on
            // side 1.
            if (!trade || !trade->pending_computer_offer || trade->team_a_id != proposer.team_id)
                continue;
            for (int32_t id : trade->players[1])
                if (id == player.player_id)
                    return true;
        }
        return false;
    }
    bool passes_asked_team_test(TEAM *proposer, const TEAM &asked, PLAYER *player) const
    {
        // A human team may be asked for a player the proposer has no need of in half of the cases,
        // but not for one it was already asked for. From a computer team the proposer must want
        // him.
        if (asked.human_team)
            return !already_offered(*proposer, *player) && (coin_flip() || wants(proposer, player));
        return wants(proposer, player);
    }
    // A prospect the asked team may hand over.
    bool prospect_fits(const TEAM &proposer, const TEAM &asked, const PLAYER *player) const
    {
        // Unlike a main player, a prospect need not fill any need of the proposer; only his
        // availability is tested.
        return player && player->new_signing_days == 0 && !player->was_traded
               && player->trade_status != STRATEGIES_UNTOUCHABLE && free_for_trade(*player)
               && !(asked.human_team && already_offered(proposer, *player));
    }
    int ability(PLAYER &player, const TEAM &proposer, const TEAM &asked) const
    {
        int n = player.get_ability_rating(proposer.league_id, true);
        // The rating comes from the proposer's league, but whether a pitcher is a starter is
        // judged in the asked team's league. One who is not loses 15 points: a 68 becomes 53,
        // which in the star offer lowers the class asked in return from 1 to 2.
        if (player.position == 1 && player.get_starting_pitcher_grade(asked.league_id, false) < STARTER_GRADE)
            n -= PITCHER_ABILITY_DISCOUNT;
        return n;
    }
    TEAM *random_partner(const TEAM *proposer) const
    {
        TEAM *partner = random_team(search.partner_teams);
        // Drawing the proposer itself, or having no partners, gives null. The caller then loses
        // that attempt instead of drawing again.
        return partner != proposer ? partner : nullptr;
    }
    PLAYER *spare(TEAM &team, int code) const
    {
        // The organisation is loaded before the pick because other roster calls can leave a
        // different list in team.players.
        team.get_organization_roster();
        return get_spare_player_at_position(team, code, &search.state->positions);
    }
    PLAYER *top(TEAM &team, int code) const
    {
        team.get_organization_roster();
        return get_top_player_at_position(team, code, &search.state->positions);
    }
    // The search's kept classes serve: a day asks the same organisations again.
    PLAYER *pick_prospect(TEAM &team, int prospect_class) const
    {
        // Unlike spare and top, this does not load the organisation, so the caller must do it
        // first.
        return pick_trade_prospect(&team, prospect_class, &search.state->prospects);
    }
    // The team adds a prospect of the class to the side; false when none
    // new was found.
    bool add_prospect(TRADE *trade, int side, TEAM &team, int prospect_class) const
    {
        team.get_organization_roster();
        PLAYER *prospect = pick_prospect(team, prospect_class);
        // The pick can be someone the trade already names, as when the same class is asked for
        // twice; he is then not added again. Most callers ignore the result, so an extra that is
        // not found just leaves the offer smaller.
        if (!prospect || trade->names_player(prospect->player_id))
            return false;
        return trade->add_player(side, prospect->player_id);
    }
    // The weaker main player's team adds a prospect by the size of the gap.
    void add_gap_sweetener(TRADE *trade, TEAM &proposer, TEAM &asked, const PLAYER &mine, const PLAYER &theirs) const
    {
        // The class is the size of the gap, and a wider gap has a lower class number. With a scale
        // of 200, 100 against 135 gives -2, so the proposer adds a prospect of class 2. A gap of 0
        // adds nobody.
        const int gap = compare_trade_values(mine, theirs);
        if (gap < 0)
            add_prospect(trade, 0, proposer, -gap);
        else if (gap > 0)
            add_prospect(trade, 1, asked, gap);
    }
    TRADE *start(const TEAM &proposer, const TEAM &asked, const PLAYER &mine, const PLAYER &theirs) const
    {
        TRADE *trade = database.find_or_create_trade(proposer.team_id, asked.team_id);
        if (!trade)
            return nullptr;
        // The trade may be one already held for the two teams, so it is emptied first; otherwise
        // extras from a failed candidate would stay in the new one.
        trade->clear();
        trade->add_player(0, mine.player_id);
        trade->add_player(1, theirs.player_id);
        return trade;
    }
    // After a closed trade the rosters, counts and grades changed; false
    // when nobody may propose any more.
    bool refresh() const { return init_ai_trade_search(&search, league.league_id); }
};

// The body is a plain function pointer, so the strategies' lambdas can capture nothing. Their
// results go into the database's counters or a file-level flag. Without a loaded database or a
// set-up search the body is not run.
bool with_work(AI_TRADE_SEARCH &search, void (*body)(OFFER_WORK &))
{
    DATABASE *database = get_loaded_database();
    if (!database || !search.state || !search.state->league)
        return false;
    OFFER_WORK work{search, *database, *search.state->league};
    body(work);
    return true;
}

constexpr TRADE_CLOSE_RULES REGULAR_CLOSE{-1, -1, -3, true, true};
// Differs from the regular close only in that the asked team never adds a draft pick. The fields
// are the least answers of the proposer, a computer team and a human team, then the two pick
// switches.
constexpr TRADE_CLOSE_RULES PROSPECT_CLOSE{-1, -1, -3, false, true};

// Second-best for second-best, and its pitcher form: the asked team's
// codes are its starters and relievers.
void trade_spares(OFFER_WORK &work, int rounds, int tries, bool pitchers, int32_t *counter)
{
    // Each round draws one proposer and can close one offer at most, since closed ends all the
    // inner loops. A round without a candidate is simply used up.
    for (int round = 0; round < rounds; ++round) {
        TEAM *proposer = random_team(work.search.offering_teams);
        if (!proposer)
            return;
        bool closed = false;
        // The proposer gives a fielder in both forms; only the codes searched on the asked team
        // change for the pitcher form.
        for (int j = 2; j <= 9 && !closed; ++j) {
            if (!work.has_depth(*proposer, j))
                continue;
            PLAYER *mine = work.spare(*proposer, j);
            if (!mine || mine->age <= 24 || !work.good(*mine, 0.8) || !work.tradeable(mine))
                continue;
            for (int attempt = 0; attempt < tries && !closed; ++attempt) {
                TEAM *asked = work.random_partner(proposer);
                // The asked team's wish is tested once, before its own players are searched,
                // because it does not depend on who comes back.
                if (!asked || !work.wants(asked, mine))
                    continue;
                const int first = pitchers ? 11 : 2;
                const int last = pitchers ? 12 : 9;
                for (int l = first; l <= last && !closed; ++l) {
                    if (pitchers ? trade_search_count(work.search, *asked, l) < 2 : !work.has_depth(*asked, l))
                        continue;
                    PLAYER *theirs = work.spare(*asked, l);
                    if (!theirs || theirs->age <= 24 || !work.good(*theirs, 0.8)
                        || theirs->trade_status == STRATEGIES_UNTOUCHABLE || !work.tradeable(theirs)
                        || !work.passes_asked_team_test(proposer, *asked, theirs))
                        continue;
                    TRADE *trade = work.start(*proposer, *asked, *mine, *theirs);
                    if (!trade)
                        continue;
                    // The extra goes in before the close so that both teams value the complete
                    // offer.
                    work.add_gap_sweetener(trade, *proposer, *asked, *mine, *theirs);
                    closed = close_trade_offer(work.search, trade, REGULAR_CLOSE);
                }
            }
        }
        if (closed) {
            if (counter)
                ++*counter;
            // The counts, grades and state are out of date after a closed offer, so they are
            // rebuilt before the next proposer is drawn. If the set-up fails, no usable search
            // remains and the strategy ends.
            if (!work.refresh())
                return;
        }
    }
}

}   // namespace

bool similar_players_asks(bool human_partner)
{
    // The rare case is drawn first for everyone. A computer partner is asked about 1 time in 100,
    // a human one about 11 in 100 (1 - 0.99 * 0.9).
    return one_in(100) || (human_partner && one_in(10));
}

bool block_player_worth_offering(int overall_value, int talent_value, int league_average)
{
    // Either value is enough: with an average of 100 the floor is 80, so a player of 60 now but 85
    // in talent is worth offering.
    const int floor = round_to_int(0.8 * league_average);
    return overall_value >= floor || talent_value >= floor;
}

void make_trade_2ndbest_offer(AI_TRADE_SEARCH &search)
{
    with_work(search, [](OFFER_WORK &work) {
        const int a = work.attempts();
        // With 4 attempts this gives 9 rounds and up to 8 partners for each of the proposer's
        // positions.
        trade_spares(work, 2 * a + 1, 2 * a, false, &work.database.season_log_counters.trade_2ndbest);
    });
}

void make_trade_2ndbest_pitcher_offer(AI_TRADE_SEARCH &search)
{
    // Half of the calls end here, before any proposer is drawn.
    if (coin_flip())
        return;
    with_work(search, [](OFFER_WORK &work) {
        const int a = work.attempts();
        trade_spares(work, a + 1, a, true, &work.database.season_log_counters.trade_2ndbest_pitcher);
    });
}

void make_trade_2ndbest_prospect_offer(AI_TRADE_SEARCH &search)
{
    with_work(search, [](OFFER_WORK &work) {
        const int a = work.attempts();
        for (int round = 0; round < 2 * a + 1; ++round) {
            TEAM *proposer = random_team(work.search.offering_teams);
            if (!proposer)
                return;
            // Sellers only: after 30 games the proposer must be rebuilding, or be losing with a
            // small market. A proposer that fails still uses up its round, so few sellers mean few
            // offers.
            if (!(proposer->g > 30
                  && (proposer->team_focus == STRATEGIES_REBUILDING
                      || (proposer->pct < 0.48 && proposer->finances.market <= STRATEGIES_SMALL_MARKET))))
                continue;
            bool closed = false;
            // Goes up to 12, so this offer can send pitchers as well as fielders.
            for (int j = 2; j <= 12 && !closed; ++j) {
                if (!work.has_depth(*proposer, j))
                    continue;
                PLAYER *mine = work.spare(*proposer, j);
                // Here the age limit is an upper one: the team getting him gives up a prospect, so
                // he must be under 30. There is no lower limit.
                if (!mine || mine->age >= 30 || !work.good(*mine, 0.8) || !work.tradeable(mine))
                    continue;
                for (int attempt = 0; attempt < 2 * a && !closed; ++attempt) {
                    TEAM *asked = work.random_partner(proposer);
                    if (!asked || asked->team_focus == STRATEGIES_REBUILDING || !work.wants(asked, mine))
                        continue;
                    const int n = work.ability(*mine, *proposer, *asked);
                    // An ability above 60 always asks for class 2, a lower one for class 2 or 3
                    // with equal chance. The flip stands first, so a random number is drawn either
                    // way; swapping the two would change the sequence of draws.
                    const int prospect_class = coin_flip() || n > 60 ? 2 : 3;
                    asked->get_organization_roster();
                    PLAYER *theirs = work.pick_prospect(*asked, prospect_class);
                    if (!work.prospect_fits(*proposer, *asked, theirs) || theirs->gm_values.talent_value <= 0)
                        continue;
                    TRADE *trade = work.start(*proposer, *asked, *mine, *theirs);
                    if (!trade)
                        continue;
                    // A second, lesser prospect is asked for with an ability above 50, otherwise
                    // half of the time. So a 68 asks for class 2 and then class 3, while a 55 asks
                    // for class 2 or 3 and then class 4.
                    if (coin_flip() || n > 50)
                        work.add_prospect(trade, 1, *asked, n > 65 ? 3 : 4);
                    closed = close_trade_offer(work.search, trade, PROSPECT_CLOSE);
                }
            }
            if (closed) {
                ++work.database.season_log_counters.trade_2ndbest_prospect;
                if (!work.refresh())
                    return;
            }
        }
    });
}

namespace {

bool similar_depth(const OFFER_WORK &work, const TEAM &team, int code)
{
    // Codes 3 to 10 need two players, code 2 needs three, and pitchers need seven, since a staff
    // holds many of one role.
    const int32_t count = trade_search_count(work.search, team, code);
    return (count > 1 && code >= 3 && code <= 10) || (count > 2 && code < 11) || count > 6;
}

// The team's third or fourth best reliever older than 24.
PLAYER *third_or_fourth_reliever(TEAM &team)
{
    team.get_organization_roster();
    // The rank is drawn before the list is scanned, so one draw is made even when the team has too
    // few relievers.
    const int wanted = get_random_in_range(3, 4);
    PLAYER *found[4] = {};
    int kept = 0;
    for (int32_t i = 0; i < team.players.count(); ++i) {
        PLAYER *player = team.players.get_as<PLAYER>(i);
        if (!player || player->position != 1 || player->role != 12 || player->age <= 24)
            continue;
        // Keep the best four, best first.
        int place = kept;
        // Only a strictly better player moves ahead, so of two equal ones the earlier in the list
        // stays in front.
        while (place > 0 && found[place - 1]->gm_values.overall_value < player->gm_values.overall_value)
            --place;
        if (place >= 4)
            continue;
        // With four kept, the shift starts at the last place and the fourth drops out: 90, 80, 70,
        // 60 and a new 75 become 90, 80, 75, 70.
        for (int k = (kept < 4 ? kept : 3); k > place; --k)
            found[k] = found[k - 1];
        found[place] = player;
        if (kept < 4)
            ++kept;
    }
    // With just three relievers found, a wanted third is returned and a wanted fourth gives null.
    return wanted <= kept ? found[wanted - 1] : nullptr;
}

}   // namespace

void make_trade_similar_players_offer(AI_TRADE_SEARCH &search)
{
    with_work(search, [](OFFER_WORK &work) {
        const int a = work.attempts();
        // Stricter than the other offers: both computer teams must answer 0 or better, and no
        // draft picks are added. A human team may still be sent an offer it values at -4.
        constexpr TRADE_CLOSE_RULES close{0, 0, -4, false, false};
        for (int round = 0; round < a + 1; ++round) {
            TEAM *proposer = random_team(work.search.offering_teams);
            if (!proposer)
                return;
            bool closed = false;
            for (int j = 2; j <= 11 && !closed; ++j) {
                if (!similar_depth(work, *proposer, j))
                    continue;
                PLAYER *mine = work.top(*proposer, j);
                if (!mine || mine->age <= 24 || !work.good(*mine, 1.1) || !work.tradeable(mine))
                    continue;
                for (int attempt = 0; attempt < a + 1 && !closed; ++attempt) {
                    TEAM *asked = work.random_partner(proposer);
                    if (!asked)
                        continue;
                    // This draw rejects nearly all computer partners before any roster is
                    // searched, which keeps these trades between top players rare.
                    if (!similar_players_asks(asked->human_team != 0) || !work.wants(asked, mine))
                        continue;
                    for (int l = 2; l <= 11 && !closed; ++l) {
                        // The two players must come from different positions.
                        if (l == j || !similar_depth(work, *asked, l))
                            continue;
                        PLAYER *theirs = work.top(*asked, l);
                        // The order of the arguments matters: mine is the second, so the tests
                        // refuse a player of the proposer who is much older or clearly better.
                        // With theirs at 100, mine at 112 fails; a better player on the asked side
                        // passes the value test.
                        if (!theirs || theirs->new_signing_days != 0 || !are_ages_close(*theirs, *mine)
                            || !are_values_close(*theirs, *mine) || theirs->was_traded || !work.good(*theirs, 1.1)
                            || theirs->age <= 24 || theirs->trade_status == STRATEGIES_UNTOUCHABLE
                            || !work.free_for_trade(*theirs) || !work.passes_asked_team_test(proposer, *asked, theirs))
                            continue;
                        TRADE *trade = work.start(*proposer, *asked, *mine, *theirs);
                        if (!trade)
                            continue;
                        const int gap = compare_trade_values(*mine, *theirs);
                        if (gap != 0) {
                            // The weaker player's team makes up the gap with a prospect of the
                            // gap's class and, on a flip, one of class 4. The last flip may add
                            // one from the asked team even when the proposer is the weaker side.
                            TEAM &weaker = gap < 0 ? *proposer : *asked;
                            const int side = gap < 0 ? 0 : 1;
                            work.add_prospect(trade, side, weaker, gap < 0 ? -gap : gap);
                            if (coin_flip())
                                work.add_prospect(trade, side, weaker, 4);
                            if (coin_flip())
                                work.add_prospect(trade, 1, *asked, 4);
                        }
                        // Half of the offers try to add a reliever from the proposer, a quarter
                        // one from the asked team, and the rest none. He may already be in the
                        // trade as a main player or prospect, hence the name test.
                        if (coin_flip()) {
                            if (PLAYER *reliever = third_or_fourth_reliever(*proposer))
                                if (!trade->names_player(reliever->player_id))
                                    trade->add_player(0, reliever->player_id);
                        } else if (coin_flip()) {
                            if (PLAYER *reliever = third_or_fourth_reliever(*asked))
                                if (!trade->names_player(reliever->player_id))
                                    trade->add_player(1, reliever->player_id);
                        }
                        closed = close_trade_offer(work.search, trade, close);
                    }
                }
            }
            if (closed && !work.refresh())
                return;
        }
    });
}

void make_trade_block_prospect_offer(AI_TRADE_SEARCH &search)
{
    with_work(search, [](OFFER_WORK &work) {
        const int a = work.attempts();
        // A computer team is offered the player even if the proposer values the deal at -2. For a
        // human team close_trade_offer still demands 0 from the proposer, but accepts an answer as
        // low as -5.
        constexpr TRADE_CLOSE_RULES close{-2, -1, -5, false, true};
        for (int round = 0; round < 2 * a + 1; ++round) {
            TEAM *proposer = random_team(work.search.offering_teams);
            if (!proposer)
                return;
            // All three must hold: more than 40 games played, a losing record and a small market.
            // The team focus plays no part here.
            if (!(proposer->g > 40 && proposer->pct < 0.48 && proposer->finances.market <= STRATEGIES_SMALL_MARKET))
                continue;
            bool closed = false;
            for (int j = 2; j <= 12 && !closed; ++j) {
                if (!work.has_depth(*proposer, j))
                    continue;
                proposer->get_organization_roster();
                // The player comes from the trading block, not from code j, and may play
                // elsewhere. The loop over j only requires depth at some position and gives the
                // block another try.
                PLAYER *mine = pick_trading_block_player(proposer);
                if (!mine || mine->new_signing_days != 0 || mine->was_traded)
                    continue;
                if (!block_player_worth_offering(mine->gm_values.overall_value, mine->gm_values.talent_value,
                                                 work.average_of(*mine))
                    || !work.free_for_trade(*mine))
                    continue;
                for (int attempt = 0; attempt < 2 * a && !closed; ++attempt) {
                    TEAM *asked = work.random_partner(proposer);
                    if (!asked || asked->team_focus == STRATEGIES_REBUILDING || !work.wants(asked, mine))
                        continue;
                    const int n = work.ability(*mine, *proposer, *asked);
                    // Ability above 64 asks for class 1, 55 to 64 for class 2, 45 to 54 for class
                    // 3, and below 45 for class 4.
                    const int prospect_class = n > 64 ? 1 : n >= 55 ? 2 : n < 45 ? 4 : 3;
                    asked->get_organization_roster();
                    PLAYER *theirs = work.pick_prospect(*asked, prospect_class);
                    if (!work.prospect_fits(*proposer, *asked, theirs))
                        continue;
                    TRADE *trade = work.start(*proposer, *asked, *mine, *theirs);
                    if (!trade)
                        continue;
                    // From here up to four further prospects are asked for, more of them as the
                    // ability rises. A player at 120 with an average of 100 brings one of class 3.
                    // A prospect already named is not added twice, so fewer may go in.
                    if (mine->gm_values.overall_value >= round_to_int(1.2 * work.average_of(*mine)))
                        work.add_prospect(trade, 1, *asked, 3);
                    if (coin_flip() || n >= 50)
                        work.add_prospect(trade, 1, *asked, 4);
                    else if (coin_flip() || n > 54)
                        work.add_prospect(trade, 1, *asked, 3);
                    if (coin_flip() && n > 64)
                        work.add_prospect(trade, 1, *asked, 4);
                    if (coin_flip())
                        work.add_prospect(trade, 1, *asked, 4);
                    closed = close_trade_offer(work.search, trade, close);
                }
            }
            if (closed) {
                ++work.database.season_log_counters.trade_block_prospect;
                if (!work.refresh())
                    return;
            }
        }
    });
}

namespace {
// Carries the result out of the strategy's body, which cannot capture a local variable.
bool block_2ndbest_closed = false;
}

bool make_trade_block_2ndbest_offer(AI_TRADE_SEARCH &search)
{
    // Reset on every call, so a search without state reports false and not the result of an
    // earlier call.
    block_2ndbest_closed = false;
    with_work(search, [](OFFER_WORK &work) {
        const int a = work.attempts();
        constexpr TRADE_CLOSE_RULES close{-2, -1, -4, true, true};
        for (int round = 0; round < 2 * a + 1; ++round) {
            TEAM *proposer = random_team(work.search.offering_teams);
            if (!proposer)
                return;
            proposer->get_organization_roster();
            PLAYER *mine = pick_trading_block_player(proposer);
            if (!mine || mine->age <= 24 || !work.good(*mine, 0.8) || !work.tradeable(mine))
                continue;
            for (int attempt = 0; attempt < 2 * a; ++attempt) {
                TEAM *asked = work.random_partner(proposer);
                // A rebuilding team is left out only if the offered player is 30 or older, unlike
                // the prospect offers, which skip rebuilding partners altogether.
                if (!asked || !work.wants(asked, mine) || (asked->team_focus == STRATEGIES_REBUILDING && mine->age >= 30))
                    continue;
                for (int l = 2; l <= 9; ++l) {
                    if (!work.has_depth(*asked, l))
                        continue;
                    PLAYER *theirs = work.spare(*asked, l);
                    if (!theirs || theirs->age < 25 || !work.good(*theirs, 0.8)
                        || theirs->trade_status == STRATEGIES_UNTOUCHABLE || !work.tradeable(theirs))
                        continue;
                    if (asked->human_team) {
                        // A human team is asked for a player just once while the offer is pending,
                        // and the flip lets the proposer ask for one it does not need. A computer
                        // team is asked only for a player the proposer wants.
                        if (work.already_offered(*proposer, *theirs) || (!coin_flip() && !work.wants(proposer, theirs)))
                            continue;
                    } else if (!work.wants(proposer, theirs)) {
                        continue;
                    }
                    TRADE *trade = work.start(*proposer, *asked, *mine, *theirs);
                    if (!trade)
                        continue;
                    work.add_gap_sweetener(trade, *proposer, *asked, *mine, *theirs);
                    if (close_trade_offer(work.search, trade, close)) {
                        ++work.database.season_log_counters.trade_block_2ndbest;
                        block_2ndbest_closed = true;
                        // Ends the whole strategy with the first closed offer and without a
                        // refresh. The search's counts and grades still describe the rosters
                        // before it, so further use needs a new set-up.
                        return;
                    }
                }
            }
        }
    });
    return block_2ndbest_closed;
}

void make_trade_star_prospect_offer(AI_TRADE_SEARCH &search)
{
    with_work(search, [](OFFER_WORK &work) {
        const int a = work.attempts();
        // The offer looks for players close to the end of their contract, so it needs a league
        // that uses financials.
        if (!work.league.rules_financials)
            return;
        for (int round = 0; round < 2 * a + 1; ++round) {
            TEAM *proposer = random_team(work.search.offering_teams);
            if (!proposer)
                return;
            // The proposer must be both rebuilding and losing, after 20 games; a small market is
            // not needed.
            if (!(proposer->g > 20 && proposer->pct < 0.48 && proposer->team_focus == STRATEGIES_REBUILDING))
                continue;
            bool closed = false;
            for (int j = 2; j <= 12 && !closed; ++j) {
                if (!work.has_depth(*proposer, j))
                    continue;
                // The best player at the position is offered here, not the spare, and he must
                // reach the full league average.
                PLAYER *mine = work.top(*proposer, j);
                if (!mine || mine->new_signing_days != 0 || mine->was_traded || !work.good(*mine, 1.0))
                    continue;
                // He must be within a year of the service time for free agency: with a minimum of
                // 6 years, 5 are enough. His contract may have at most 2 years left, so year 3 of
                // 5 passes and year 2 does not. A player with an extension is kept.
                if (mine->mlb_service_years + 1 < work.league.rules_fa_minimum_years
                    || mine->contract.years - mine->contract.current_year > 2 || mine->contract_extension.years > 0
                    || !work.free_for_trade(*mine))
                    continue;
                for (int attempt = 0; attempt < 2 * a + 1 && !closed; ++attempt) {
                    TEAM *asked = work.random_partner(proposer);
                    if (!asked || asked->team_focus == STRATEGIES_REBUILDING || !work.wants(asked, mine))
                        continue;
                    const int n = work.ability(*mine, *proposer, *asked);
                    // Ability above 64 asks for class 1, 50 to 64 for class 2, 40 to 49 for class
                    // 3, and below 40 for class 4.
                    const int prospect_class = n > 64 ? 1 : n >= 50 ? 2 : n < 40 ? 4 : 3;
                    asked->get_organization_roster();
                    PLAYER *theirs = work.pick_prospect(*asked, prospect_class);
                    if (!work.prospect_fits(*proposer, *asked, theirs))
                        continue;
                    TRADE *trade = work.start(*proposer, *asked, *mine, *theirs);
                    if (!trade)
                        continue;
                    // The extras grow with the ability. A 72 asks for class 1, then for class 1 or
                    // 2, then for class 3 or 4; a 55 asks for class 2 and then class 3. Below 50
                    // only the flips add anything.
                    if (n >= 70)
                        work.add_prospect(trade, 1, *asked, coin_flip() ? 1 : 2);
                    else if (n >= 60)
                        work.add_prospect(trade, 1, *asked, coin_flip() ? 2 : 3);
                    else if (n >= 50)
                        work.add_prospect(trade, 1, *asked, 3);
                    if (n >= 60)
                        work.add_prospect(trade, 1, *asked, coin_flip() ? 3 : 4);
                    if (coin_flip())
                        work.add_prospect(trade, 1, *asked, 3);
                    if (coin_flip())
                        work.add_prospect(trade, 1, *asked, 4);
                    // The side is counted again before each of the last two extras because earlier
                    // requests may have added nobody; neither is asked for once the side holds
                    // five items.
                    if (coin_flip() && trade->count_side_items(1) < 5)
                        work.add_prospect(trade, 1, *asked, 4);
                    // If class 4 yields nobody new, class 3 is tried, so that an ability above 54
                    // brings one more prospect where it can.
                    if (trade->count_side_items(1) < 5 && n > 54 && !work.add_prospect(trade, 1, *asked, 4))
                        work.add_prospect(trade, 1, *asked, 3);
                    constexpr TRADE_CLOSE_RULES close{-1, -1, -3, false, true};
                    closed = close_trade_offer(work.search, trade, close);
                }
            }
            if (closed) {
                ++work.database.season_log_counters.trade_star_prospect;
                if (!work.refresh())
                    return;
            }
        }
    });
}

void run_trade_offer_step(AI_TRADE_SEARCH &search, int step)
{
    // The steps share one search, so each starts from what the one before it left behind. A search
    // without state or without proposing teams makes a step end without an offer. The result of
    // step 7 is not passed on, and an unknown step does nothing.
    switch (step) {
    case 1: make_trade_2ndbest_offer(search); break;
    case 2: make_trade_2ndbest_pitcher_offer(search); break;
    case 3: make_trade_2ndbest_prospect_offer(search); break;
    case 4: make_trade_similar_players_offer(search); break;
    case 5: make_trade_star_prospect_offer(search); break;
    case 6: make_trade_block_prospect_offer(search); break;
    case 7: make_trade_block_2ndbest_offer(search); break;
    default: break;
    }
}
