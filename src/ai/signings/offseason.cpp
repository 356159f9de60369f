// offseason.cpp - the offseason free-agent market: the team bargains over
// days, raises a rejected offer and may better a rival's best one.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ai/money/affordability.h"
#include "ai/money/money_rules.h"
#include "ai/money/payroll.h"
#include "ai/organization/control_switches.h"
#include "ai/roster/active_roster.h"
#include "ai/roster/gm_view.h"
#include "ai/roster/keep_bonus.h"
#include "ai/roster/selection.h"
#include "ai/roster/template.h"
#include "ai/signings/free_agent_market.h"
#include "ai/signings/market_choice.h"
#include "ai/signings/signing_common.h"
#include "ai/signings/signing_scratch.h"
#include "ai/signings/signings.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Runs one day of the offseason market for a computer-run top team. It gathers the team's own
// players and the free agents already holding its offers into one pool, stops if that pool leaves
// no need, and otherwise picks players against the market and acts on each pick. Without books a
// pick is signed at once; with books the team bargains, by topping a rival's major offer, raising
// its own answered one or making a fresh one. The OFFSEASON object carries the counts and lists
// from step to step, so its steps must run in the order sign_offseason_free_agents gives them.
constexpr int SLOTS = 15;
constexpr int INJURY_MARGIN = 90;
// An own player whose injury_left is exactly this value joins the pool although it may lie beyond
// the margin.
constexpr int16_t DIAGNOSIS_PENDING = 1000;
constexpr int OLD_FOR_A_REBUILD = 33;
constexpr uint8_t OFFSEASON_REBUILDING = 2;
// Added to the value of own players and of those holding this team's offer, so a newcomer has to
// beat them by more than a hair.
constexpr double OWN_SHARE = 0.12;
constexpr int32_t BETTERS_RIVAL_MONEY = 40000000;
constexpr double MARKET_CEILING = 2.5;

// Salary arithmetic is done in 64 bits and brought back here, so a large raise stops at INT32_MAX
// instead of wrapping and a negative sum becomes 0.
int32_t clamp_money(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

// A raise by the money the team has: each table lists its thresholds from
// the top, the last factor applying below them all.
struct RAISE_STEP {
    int32_t above;
    double factor;
};
constexpr RAISE_STEP MAJOR_RAISES[] = {
    {70000000, 1.25}, {55000000, 1.15}, {45000000, 1.1}, {35000000, 1.05}, {INT32_MIN, 1.02}};
constexpr RAISE_STEP GUARANTEE_RAISES[] = {
    {70000000, 1.25}, {55000000, 1.15}, {45000000, 1.1}, {INT32_MIN, 1.05}};
constexpr RAISE_STEP DEMAND_RAISES[] = {{70000000, 1.2}, {55000000, 1.15}, {45000000, 1.1},
                                        {35000000, 1.07}, {25000000, 1.05}, {INT32_MIN, 1.0}};

// Thresholds are exclusive: with MAJOR_RAISES, 55,000,000 is not above the second step, so the
// third applies and the factor is 1.1. The tables must stay in descending order, since the first
// match wins.
template <size_t N> double raise_for(const RAISE_STEP (&steps)[N], int32_t money)
{
    for (const RAISE_STEP &step : steps)
        if (money > step.above)
            return step.factor;
    // Reached only when money is INT32_MIN itself, which is not above the last threshold.
    return 1.0;
}

// Every yearly salary by the factor, halved towards 1 above the star tier.
void offseason_raise_salaries(CONTRACT_OFFER &offer, double factor, const LEAGUE &league)
{
    // The first year decides for the whole contract, and it is read before any salary changes. A
    // factor of 1.25 becomes 1.125 here.
    if (offer.salary[0] > league.rules_player_salary[6])
        factor = (factor + 1) / 2;
    for (int32_t &salary : offer.salary)
        salary = round_up_money_amount(clamp_money(std::llround(salary * factor)), true);
}

// What the contract pays a year, the signing bonus spread over its years.
int32_t average_pay(const CONTRACT_OFFER &offer)
{
    // Guards the division below. is_worth_salary takes a 0 as "no pay given" and looks at the
    // player's current contract instead.
    if (offer.years == 0)
        return 0;
    // A bonus of 3,000,000 with yearly salaries of 5, 6 and 7 million gives 21,000,000 over 3
    // years, so 7,000,000 a year.
    int64_t total = offer.signing_bonus;
    for (int year = 0; year < offer.years && year < CONTRACT_MAX_YEARS; ++year)
        total += offer.salary[year];
    return clamp_money(std::llround(static_cast<double>(total) / offer.years));
}

bool is_pitcher_slot(int slot) { return slot == 1 || slot == 11; }

// Both objects outlive a run: the lists lend their storage to each OFFSEASON, which clears them
// first, and the holders keep their answer between teams for as long as it stays valid.
SIGNING_RUN_LISTS kept_offseason_lists;
OFFER_HOLDERS offseason_offer_holders;

struct OFFSEASON {
    OFFSEASON(TEAM &of_team, LEAGUE &of_league) : team(of_team), league(of_league) { lists.get().clear(); }

    // Must stay declared ahead of pool and pooled_ids: members are initialised in declaration
    // order, and those two are references into the lists borrowed here.
    SIGNING_RUN_LISTS_LOAN lists{kept_offseason_lists};
    TEAM &team;
    LEAGUE &league;
    int32_t evaluator = 0;
    int days_to_opening = 0;
    // Null until sign_offseason_free_agents sets it. act_on uses it without a test, so it has to
    // be set before the first choice is acted on.
    KEPT_NEXT_SEASON_PAYROLL *kept_payroll = nullptr;   // while the choices are acted on
    std::vector<PLAYER *> &pool = lists.get().pool;
    POOLED_IDS &pooled_ids = lists.get().pooled_ids;
    // The lowest-valued pooled player of each slot, null where the pool has none. needs_help
    // measures free agents against him.
    PLAYER *weakest[SLOTS] = {};
    int slot_counts[SLOTS] = {};
    int starters = 0;
    int pitchers = 0;
    int hitters = 0;
    bool signed_any = false;

    // Reads roster_slot, so set_signing_slot must have run for the player. A slot outside the
    // array still counts as a hitter but enters no slot count.
    void count(PLAYER &player)
    {
        const int slot = player.roster_slot;
        if (slot >= 0 && slot < SLOTS)
            ++slot_counts[slot];
        if (slot == 1 && player.get_starting_pitcher_grade(league.league_id, false) >= 3)
            ++starters;
        if (is_pitcher_slot(slot))
            ++pitchers;
        else
            ++hitters;
    }

    void raise(PLAYER &player, double share)
    {
        // Saved before the raise, so that the scratch field keeps the value without the bonus.
        player.gm_scratch_value = player.gm_values.overall_value;
        raise_roster_values(player, share);
    }

    // Call it after raise: weakest compares the raised values. On a tie the player who joined
    // first stays the weakest.
    void join(PLAYER &player)
    {
        const int slot = player.roster_slot;
        if (slot >= 0 && slot < SLOTS) {
            const auto value = [slot](const PLAYER &p) {
                return slot == 1 ? p.gm_values.pitching_value : p.gm_values.overall_value;
            };
            if (!weakest[slot] || value(*weakest[slot]) > value(player))
                weakest[slot] = &player;
        }
        pool.push_back(&player);
    }

    bool back_by_opening(const PLAYER &player, bool strictly) const
    {
        if (!player.injury_is_injured)
            return true;
        // With 120 days left and 30 days to opening, 90 remain: enough for an own player (not
        // strict), too many for a free agent (strict).
        const int left = player.injury_left - days_to_opening;
        return strictly ? left < INJURY_MARGIN : left <= INJURY_MARGIN;
    }

    void build_own_pool()
    {
        team.get_roster();
        compute_values_seen_by(evaluator, nullptr, &team);
        for (int32_t i = 0; i < team.players.count(); ++i) {
            PLAYER *player = team.players.get_as<PLAYER>(i);
            if (!player)
                continue;
            // Sets the slot that count and join read, so it comes before both.
            set_signing_slot(*player, false);
            // Players hurt too long are counted as well, though they do not join: the counts cover
            // the roster, while pool and weakest cover only those back in time.
            count(*player);
            raise(*player, compute_roster_keep_bonus(league, *player) + OWN_SHARE + compute_focus_bonus(team, *player));
            if (back_by_opening(*player, false) || player->injury_left == DIAGNOSIS_PENDING)
                join(*player);
        }
    }

    // Only those who hold any offer are asked, and the offer first, before
    // his free-agent flag and the league's test: few hold one, and the
    // tests have no effects.
    void add_pending_free_agents()
    {
        const bool uses_dh = league.sub_league_uses_dh(team.sub_league_id);
        const SIGNING_TEST signable(league, team.team_id, false, false);
        // The places come from a kept list that may still name players without an offer, hence the
        // is_pending_with test on each.
        for (const int32_t place : offseason_offer_holders.of(league)) {
            PLAYER *player = league.free_agent_pool.get_as<PLAYER>(place);
            if (!player || !is_pending_with(*player, team.team_id) || !player->free_agent
                || (player->position == SLOT_DESIGNATED_HITTER && !uses_dh) || !back_by_opening(*player, true)
                || !signable.allows_player(*player)
                || (player->age > OLD_FOR_A_REBUILD && team.team_focus == OFFSEASON_REBUILDING))
                continue;
            compute_player_values_seen_by(evaluator, player);
            set_signing_slot(*player, false);
            // A free agent with this team's offer out is treated as if already on the roster, so
            // that the team does not go looking for a second player to fill the same need.
            count(*player);
            raise(*player, compute_focus_bonus(team, *player) + OWN_SHARE);
            join(*player);
        }
    }

    // signable and asking: the league's test and the refusal's ask for this team.
    bool is_open_candidate(PLAYER &player, const SIGNING_TEST &signable, const REFUSAL_ASK &asking) const
    {
        return player.free_agent && signable.allows_player(player)
               && !player.refuses_team(asking) && !is_pending_with(player, team.team_id);
    }

    // True when the team should go to the market. The cheap roster counts come first; the walk
    // over the free agents is made only when none of them shows a gap.
    bool needs_help()
    {
        const int size = template_roster_size(team);
        // For a template of 26 this asks for at least 9 pitchers, 10 hitters and more than 23
        // pooled players.
        if (pitchers < size / 2 - 4 || hitters < size / 2 - 3 || static_cast<int>(pool.size()) <= size - 3)
            return true;
        if (slot_counts[SLOT_CATCHER] < 2 || starters < 3)
            return true;
        for (int slot = SLOT_FIRST_BASE; slot <= SLOT_RIGHT_FIELD; ++slot)
            if (slot_counts[slot] == 0)
                return true;
        bool open_slot = false;
        const SIGNING_TEST signable(league, team.team_id, false, false);
        const REFUSAL_ASK asking(team.team_id);
        for (int32_t i = 0; i < league.free_agent_pool.count(); ++i) {
            PLAYER *player = league.free_agent_pool.get_as<PLAYER>(i);
            if (!player)
                continue;
            set_signing_slot(*player, false);
            const int slot = player->roster_slot;
            const PLAYER *incumbent = slot >= 0 && slot < SLOTS ? weakest[slot] : nullptr;
            // Nobody pooled plays this slot. That alone makes the answer true at the end, but the
            // walk goes on, as a better candidate elsewhere can end it sooner.
            if (!incumbent) {
                open_slot = true;
                continue;
            }
            // The value test before the candidate test: it is cheap and
            // turns most away, and the candidate test only reads.
            const bool better = slot == 1 ? incumbent->gm_values.pitching_value < player->values.pitching_value
                                          : incumbent->gm_values.overall_value < player->values.overall_value;
            // The incumbent's value includes his bonus while the free agent's is his plain one,
            // and a tie is not better.
            if (better && is_open_candidate(*player, signable, asking))
                return true;
        }
        return open_slot;
    }

    bool is_candidate(PLAYER &player, const SIGNING_TEST &signable, const REFUSAL_ASK &asking) const
    {
        // pooled_ids leaves out players already in the pool, among them the free agents who hold
        // this team's offer.
        if (pooled_ids.holds(player.player_id) || !player.free_agent || !signable.allows_player(player)
            || player.refuses_team(asking))
            return false;
        // In a league with no parent anyone who passes is a candidate; in a league under a parent
        // only a player of the minor-league salary grade is.
        return league.parent_league_id == 0
               || player.get_salary_grade_for_team(team.team_id, true) == SALARY_GRADE_MINOR;
    }

    // The chosen players, in the run's kept list.
    const std::vector<PLAYER *> &choose()
    {
        // Has to be filled before choose_over_market runs, because is_candidate looks players up
        // in it.
        pooled_ids.assign(pool);
        ROSTER_TEMPLATE roster_template = make_roster_template(template_settings(team, template_roster_size(team)));
        const SELECTION_CONTEXT context(team);
        // One day under MAX_INJURY_DAYS, as a player out for that many days is already passed
        // over.
        const FREE_AGENT_VIEW view{&OFFSEASON_SELECTION, MAX_INJURY_DAYS - 1, nullptr};
        const SELECTION_POOL &market = free_agent_market(league, team, context, view);
        static SIGNING_SCRATCH kept_scratch;
        SIGNING_SCRATCH_LOAN loan(kept_scratch);
        SIGNING_SCRATCH &scratch = loan.get();
        const SIGNING_TEST signable(league, team.team_id, false, false);
        const REFUSAL_ASK asking(team.team_id);
        SELECTION_POOL &selection_pool = scratch.pool;
        selection_pool.clear();
        selection_pool.reserve(pool.size());
        for (PLAYER *player : pool)
            selection_pool.add(context.make_entry(*player, OFFSEASON_SELECTION));
        selection_pool.sort();
        // Kept in the run's lists rather than in the scratch, whose loan ends with this method, so
        // the returned reference stays good while the caller walks it.
        std::vector<PLAYER *> &chosen = lists.get().chosen;
        chosen.clear();
        // Each choice holds an index into selection_pool, so that pool must not be cleared or
        // sorted again before the players are read out.
        for (const SELECTION_CHOICE &choice :
             choose_over_market(scratch, market, context, roster_template, OFFSEASON_SELECTION,
                                [&](PLAYER &player) { return is_candidate(player, signable, asking); }))
            chosen.push_back(selection_pool.entry(choice.entry).player);
        return chosen;
    }

    // The team's draft offer made a copy of the given contract, still its own.
    CONTRACT_OFFER *draft_copy_of(PLAYER &player, const CONTRACT_OFFER &source)
    {
        bool created = false;
        CONTRACT_OFFER *offer = player.get_draft_offer(CONTRACT_OFFER::KIND_NEW, team.team_id, &created);
        if (!offer)
            return nullptr;
        // copy_from brings the source's id and status flags along. The draft's own id is put back,
        // and the flags are cleared so that the copy starts as an unsent, unanswered offer.
        const int32_t offer_id = offer->offer_id;
        offer->copy_from(source);
        offer->offer_id = offer_id;
        offer->answered = 0;
        offer->submitted = 0;
        offer->withdrawn = 0;
        offer->ask_for_response = 0;
        return offer;
    }

    // Raises the offer by the team's money, then submits it if it passes. A minor-league offer
    // goes out without the money and worth tests, and its salaries rise only when it carries
    // ml_option.
    void submit_raised(PLAYER &player, CONTRACT_OFFER &offer, int32_t money)
    {
        offer.prepare(CONTRACT_OFFER::KIND_NEW, team.team_id, player.player_id, false);
        if (!offer.is_major) {
            if (offer.ml_option)
                offseason_raise_salaries(offer, raise_for(GUARANTEE_RAISES, money), league);
            player.submit_contract_offer(&offer);
            return;
        }
        // Raised before the tests, so that they judge the pay that would really be offered.
        offseason_raise_salaries(offer, raise_for(MAJOR_RAISES, money), league);
        int32_t market = 0;
        int years = 0;
        player.compute_market_demand(league.league_id, false, &market, &years);
        // The ceiling binds only for players whose market demand is above the salary tier in [4].
        // With a demand of 20,000,000, a first year over 50,000,000 is not submitted.
        if (market > league.rules_player_salary[4] && offer.salary[0] > std::llround(MARKET_CEILING * market))
            return;
        if (!can_afford_offer(&team, offer))
            return;
        if (is_worth_salary(&team, &player, average_pay(offer)))
            player.submit_contract_offer(&offer);
    }

    // Opens the bargaining at the player's own demand, plus a raise that depends on the team's
    // money.
    void offer_fresh(PLAYER &player, int32_t money)
    {
        bool created = false;
        CONTRACT_OFFER *offer = player.get_draft_offer(CONTRACT_OFFER::KIND_NEW, team.team_id, &created);
        if (!offer)
            return;
        // Kept because filling in the demand may overwrite the offer's identity. The id, team,
        // player and flags are all written again afterwards.
        const int32_t offer_id = offer->offer_id;
        offer->prepare(CONTRACT_OFFER::KIND_NEW, team.team_id, player.player_id, false);
        player.get_contract_demand(team.team_id, offer);
        // The affordability test's own demand while nothing it reads
        // changes: the draft's fields are read only when it is the best offer.
        const bool demand_stands = player.best_contract_offer_id != offer_id;
        // Taken before the raise below: the affordability test wants the average the player asked
        // for, not the one offered.
        const int32_t demanded_average_salary = offer->get_average_salary();
        offer->offer_id = offer_id;
        offer->contract_team_id = team.team_id;
        offer->player_id = player.player_id;
        offer->answered = 0;
        offer->submitted = 0;
        offer->withdrawn = 0;
        // With 50,000,000 available the factor is 1.1, so a demand of 2,000,000 becomes 2,200,000
        // before rounding, if that is below the star tier.
        offseason_raise_salaries(*offer, raise_for(DEMAND_RAISES, money), league);
        // Applied after the raise and only to the contract's years, so later entries are not
        // lifted to the minimum.
        for (int year = 0; year < offer->years && year < CONTRACT_MAX_YEARS; ++year)
            offer->salary[year] = std::max(offer->salary[year], league.rules_minimum_salary);
        const bool affords = demand_stands ? can_afford_offer(&team, *offer, demanded_average_salary)
                                           : can_afford_offer(&team, *offer);
        if (affords && is_worth_salary(&team, &player, average_pay(*offer)))
            player.submit_contract_offer(offer);
    }

    // The money is asked only for a player the team bargains over today:
    // nothing the draw or the offer check reads depends on it. Asked, it
    // leaves the organisation's roster in team.players, so a player passed
    // over leaves that too.
    void bargain(PLAYER &player)
    {
        // About one chance in three a day. The draw stands first so that it is made for every
        // player who gets here; swapping the tests would shift the random sequence for everything
        // after.
        if (1 + static_cast<int>(3 * game_random_unit()) != 1
            || player.has_offer_from_team(CONTRACT_OFFER::KIND_NEW, team.team_id)) {
            if (money_league(team))
                team.get_organization_roster();
            return;
        }
        const int32_t money = available_signing_money(&team, league, league);
        const DATABASE *database = get_loaded_database();
        CONTRACT_OFFER *best = database && player.best_contract_offer_id
                                   ? database->get_contract_offer(player.best_contract_offer_id)
                                   : nullptr;
        if (best && best->is_major) {
            // Gives 1 to 20, with min covering a draw of exactly 1. A market of 12 wins on 1 to
            // 11, that is 55 %; a market of 1 can get here only through the money.
            const int draw = std::min(20, 1 + static_cast<int>(20 * game_random_unit()));
            if (draw < team.finances.market || money > BETTERS_RIVAL_MONEY) {
                // Taken by value before the draft is requested, so that nothing done to the stored
                // offers can alter the terms being copied.
                const CONTRACT_OFFER rival = *best;
                if (CONTRACT_OFFER *offer = draft_copy_of(player, rival))
                    submit_raised(player, *offer, money);
                // Having chosen to top the rival, the team ends its day with this player even if
                // no offer went out; it does not fall back to its own terms.
                return;
            }
        }
        if (CONTRACT_OFFER *answered = player.find_answered_offer(CONTRACT_OFFER::KIND_NEW, team.team_id)) {
            // The flags are reset before submit_raised, so the same offer goes out again as a new,
            // open one.
            answered->answered = 0;
            answered->submitted = 0;
            submit_raised(player, *answered, money);
            return;
        }
        offer_fresh(player, money);
    }

    void act_on(PLAYER &player)
    {
        // The choices may include own players and free agents already holding this team's live
        // best offer; neither needs anything done.
        if (!player.free_agent || best_offer_is_open_from(player, team.team_id))
            return;
        if (!league.rules_financials) {
            if (sign_for_one_year(team, player, league.parent_league_id == 0)) {
                // The signing changes next season's payroll, so the kept sum is dropped before
                // anything reads it again.
                kept_payroll->forget();
                write_outright_signing(team, player, league);
                signed_any = true;
            }
            return;
        }
        bargain(player);
    }
};

}   // namespace

// Returns true only when someone was signed outright. In a league with books the run submits
// offers, and the result stays false.
bool sign_offseason_free_agents(TEAM *team)
{
    LEAGUE *league = team ? signing_league_of(*team) : nullptr;
    if (!league || team->parent_team_id != 0 || !computer_handles(*team, CONTROL_TRANSACTIONS, false))
        return false;
    // A team still in the playoffs waits until it is out.
    if (league->league_state == LEAGUE_STATE_PLAYOFFS && team->is_still_playing())
        return false;
    OFFSEASON run(*team, *league);
    // The evaluator and the days to opening are filled in before the pool is built, since both
    // building steps read them. Past opening day, or without a world, the days stay 0.
    run.evaluator = get_team_evaluator_id(*team);
    if (const WORLD *world = get_loaded_world())
        run.days_to_opening = std::max(0, league->start_date.days_between(world->current_date));
    run.build_own_pool();
    run.add_pending_free_agents();
    if (!run.needs_help())
        return false;
    // Lives to the end of the loop below, which reaches it through run.kept_payroll.
    KEPT_NEXT_SEASON_PAYROLL kept_payroll(*team);
    run.kept_payroll = &kept_payroll;
    for (PLAYER *player : run.choose())
        run.act_on(*player);
    return run.signed_any;
}

// Tells whether a hitter would improve the lineup enough for his pay. Pitchers pass untested, and
// so does a salary above 0 up to the tier in [3]. For the rest, the best lineup without him is
// compared with the one that includes him.
bool is_worth_salary(TEAM *team, PLAYER *player, int32_t salary)
{
    if (!team || !player)
        return false;
    if (player->position == 1)
        return true;
    const LEAGUE *league = signing_league_of(*team);
    if (!league)
        return true;
    int32_t pay = salary;
    if (pay == 0 && player->contract.is_major)
        pay = player->contract.current_salary();
    if (pay > 0 && pay <= league->rules_player_salary[3])
        return true;
    // Star level a hitter is measured against: 3.0 for a market below 4, 3.5 from 4 to 8, 4.0
    // above.
    const double bar = team->finances.market < 4 ? 3.0 : team->finances.market > 8 ? 4.0 : 3.5;
    const bool uses_dh = league->sub_league_uses_dh(team->sub_league_id);
    // available_signing_money may have left the whole organisation in team.players, so the active
    // roster is asked for again before the lineups.
    team->get_active_roster(false);
    DEPTH_CHART_ENTRY without[DEPTH_CHART_POSITIONS] = {};
    DEPTH_CHART_ENTRY with[DEPTH_CHART_POSITIONS] = {};
    team->compute_best_lineup(uses_dh ? 2 : 0, false, without, nullptr);
    team->compute_best_lineup(0, false, with, player);
    const int last = uses_dh ? 10 : 9;
    const double stars = player->get_ability_stars();
    // He would not start: he is worth it only as a player below the bar, at a pay within the tier
    // in [4].
    if (!is_depth_chart_starter(with, player->player_id))
        return stars < bar && pay <= league->rules_player_salary[4];
    const DATABASE *database = get_loaded_database();
    for (int place = 2; place <= last; ++place) {
        const int32_t incumbent_id = without[place].starter;
        // Only a starter who loses his place altogether matters; one who merely moves to another
        // position is skipped.
        if (incumbent_id <= 0 || incumbent_id == player->player_id || is_depth_chart_starter(with, incumbent_id))
            continue;
        PLAYER *incumbent = database ? database->get_player(incumbent_id) : nullptr;
        if (!incumbent)
            continue;
        const int incumbent_stars = static_cast<int>(incumbent->get_ability_stars());
        // Both star values are cut to whole numbers. With a bar of 3.5, an incumbent of 4.2 counts
        // as 4: a newcomer of 4.9 also counts as 4 and is refused, one of 5.0 is accepted.
        if (incumbent_stars >= bar && with[place].starter == player->player_id
            && static_cast<int>(stars) - incumbent_stars < 1)
            return false;
    }
    return true;
}
