// offer_decisions.cpp - a player's decisions on the contract offers made to
// him: what an offer is worth in his eyes, how it compares with his best
// offer, and the daily pass that answers the offers, keeps the best one and
// signs it when his day has come.
#include "model/people/player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/people/contract_figures.h"
#include "model/people/contract_offer.h"
#include "model/people/history_lines.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/roster_moves.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"

namespace {

// Works out how a player answers contract offers. get_value_to_player turns terms into one amount,
// compare_offer_with_best weighs two offers by such amounts together with team interest, length
// and clauses, and decide_on_contract_offers runs the day: it drops stale offers, sees whether the
// time has come, answers the waiting ones against the best so far and signs the best. What lasts
// between days is best_contract_offer_id and the answered, withdrawn and response fields of the
// offers. The id moves during the pass, so a later offer is judged against an earlier one just
// taken.
constexpr int PROMISE_LINEUP = 1;
constexpr int OFFER_DECISIONS_POSITION_CATCHER = 2;

// The reasons stored in an offer as its answer. RESPONSE_BEST is the one code that can make an
// offer his best one, and RESPONSE_SHORT comes with a gap from -1 to -3.
constexpr int16_t RESPONSE_BEST = 1;
constexpr int16_t RESPONSE_SHORT = 2;
constexpr int16_t RESPONSE_WRONG_KIND = 3;
constexpr int16_t RESPONSE_NO_TRADE = 7;
constexpr int16_t OFFER_DECISIONS_RESPONSE_NO_INTEREST = 8;
constexpr int16_t RESPONSE_SAME_TEAM = 11;
constexpr int16_t RESPONSE_ROLE = 12;

constexpr int ANSWERED_OFFER_DAYS = 31;
constexpr int EVENT_ARBITRATION_HEARINGS = 8;
constexpr int EVENT_SPRING_TRAINING = 11;
constexpr int OFFER_DECISIONS_EVENT_OPENING_DAY = 12;
constexpr int OFFER_DECISIONS_EVENT_FREE_AGENCY_FILING = 17;
constexpr int PLAYER_EVENT_OFFER_TURNED_DOWN = 20;
constexpr int PLAYER_EVENT_EXTENSION_SIGNED = 21;
constexpr uint8_t TRANSACTION_FREE_AGENT_SIGNING = 0;
constexpr uint8_t TRANSACTION_EXTENSION = 9;

const LEAGUE *league_of_team(const TEAM *team)
{
    return team ? get_loaded_parent_league(team->league_id) : nullptr;
}

// An affiliate counts as human-run when its parent team is; the look-up goes up one level.
bool human_run(const TEAM *team)
{
    if (!team)
        return false;
    const TEAM *parent = team->parent_team_id ? get_loaded_team(team->parent_team_id) : nullptr;
    return team->human_team || (parent && parent->human_team);
}

// Spring training and the playoffs count as in season too, since they are neither of the two
// states named.
bool offer_decisions_in_season(const LEAGUE &league)
{
    return league.league_state != LEAGUE_STATE_PRESEASON && league.league_state != LEAGUE_STATE_OFFSEASON;
}

// The share of the season gone (0..100) as the league's busiest team has
// played it.
int season_share(const LEAGUE &league) { return league.get_season_progress_percent(); }

// How far short a ratio of per-year values falls.
int16_t gap_for_ratio(double ratio, double severe, double mild)
{
    // With limits of 0.5 and 0.8, a ratio of 0.45 gives -3, 0.7 gives -2 and 0.9 gives -1; a ratio
    // equal to a limit takes the milder answer.
    if (ratio < severe)
        return -3;
    if (ratio < mild)
        return -2;
    return -1;
}

double ratio_of(double a, double b) { return b > 0 ? a / b : 1.0; }

// The expected season high and low of a vesting statistic for his class;
// false for a statistic his class does not count.
bool expected_range(uint8_t stat, int role_class, bool catcher, int games, int rotation, double *high, double *low)
{
    const double g = games;
    // In 162 games with a rotation of five, a starter's high and low are 32 and 6.48 starts, or
    // 194 and 97.2 innings. The highs are rounded, the lows are not.
    if (role_class == ROLE_STARTER) {
        if (stat == CONTRACT_VEST_STARTS) {
            *high = round_to_int(g / rotation);
            *low = 0.2 * g / rotation;
            return true;
        }
        if (stat == CONTRACT_VEST_INNINGS) {
            *high = round_to_int(6 * g / rotation);
            *low = 3 * g / rotation;
            return true;
        }
        return false;
    }
    if (role_class == ROLE_RELIEVER || role_class == ROLE_CLOSER) {
        if (stat == CONTRACT_VEST_FINISHES) {
            *high = round_to_int(g / 3);
            *low = g / 6;
            return true;
        }
        if (stat == CONTRACT_VEST_INNINGS) {
            *high = round_to_int(0.45 * g);
            *low = 0.2 * g;
            return true;
        }
        return false;
    }
    // The figures are scaled from a 162-game season: over 81 games a hitter gets 300 and 75, a
    // catcher 250 and 60.
    if (stat == CONTRACT_VEST_PA) {
        *high = round_to_int((catcher ? 500 : 600) * g / 162);
        *low = (catcher ? 120 : 150) * g / 162;
        return true;
    }
    if (stat == CONTRACT_VEST_GAMES) {
        *high = round_to_int((catcher ? 0.8 : 0.9) * g);
        *low = 0.2 * g;
        return true;
    }
    return false;
}

// The chance, 0..1, that the option vests. A span of 0 or less between the
// low and the high vests for any minimum at or below the high.
double vesting_chance(int minimum, double high, double low)
{
    const int rounded_low = round_to_int(low);
    // The steps above the high come first, then the slope. With a high of 600 and a low of 150, a
    // minimum of 700 passes the 1.2 test but not the 1.1 test and gives 0.1; a minimum of 375 lies
    // halfway and gives 0.75; 600 gives 0.5 and 150 gives 1.
    if (round_to_int(1.2 * high) < minimum)
        return 0;
    if (round_to_int(1.1 * high) < minimum)
        return 0.1;
    if (round_to_int(high) < minimum)
        return 0.2;
    if (minimum < rounded_low || high <= rounded_low)
        return 1;
    return std::min(1.0, 0.5 + 0.5 * (1 - (minimum - rounded_low) / (high - rounded_low)));
}

// The expected worth of a playing-time bonus over the contract's years.
double playing_time_bonus_value(int minimum, double high, double low, int32_t bonus, int32_t cap, int age,
                                int years)
{
    // The chance is a whole percentage: a minimum of 185 between a low of 150 and a high of 220
    // gives 50. The test for high <= low keeps an empty span from dividing by zero.
    int chance = 0;
    if (minimum > high)
        chance = 0;
    else if (minimum < low || high <= low)
        chance = 100;
    else
        chance = round_to_int((high - minimum) * 100 / (high - low));
    double value = 0;
    for (int year = 0; year < years; ++year) {
        // A fifth is taken off for each year of age past 32. A bonus of 100,000 under the cap at
        // 50 percent is worth 50,000 in a year at 32 or younger and 30,000 at 34.
        const int k = std::clamp(age + year - 32, 0, 9);
        const int64_t n = static_cast<int64_t>(chance) * std::min(cap, bonus) / 100;
        value += round_to_int(n - n * k / 5.0);
    }
    return value;
}

void offer_decisions_write_money_sentence(VOND_STRING *text, int years, const char *middle, int32_t total, const char *end)
{
    const DATABASE *database = get_loaded_database();
    text->append_int(years);
    text->append(middle);
    text->append(database ? database->format_money(total) : VOND_STRING(total));
    text->append(end);
}

VOND_STRING money_and_years(int years, int32_t total)
{
    VOND_STRING text;
    offer_decisions_write_money_sentence(&text, years, " years, ", total, "");
    return text;
}

void remove_from_list(std::vector<CONTRACT_OFFER *> *list, const CONTRACT_OFFER *offer)
{
    list->erase(std::remove(list->begin(), list->end(), offer), list->end());
}

// A contract as the player takes it: at least one year, nothing beyond.
PLAYER_CONTRACT signed_terms(const CONTRACT_OFFER &offer)
{
    // The copy keeps just the contract part of the offer. A term of 0 years becomes 1, so
    // salary[0] stays; money written for years past the term is cleared, so that totals agree with
    // what he signs.
    PLAYER_CONTRACT terms = offer;
    terms.years = static_cast<uint8_t>(std::clamp<int>(terms.years, 1, CONTRACT_MAX_YEARS));
    for (int year = terms.years; year < CONTRACT_MAX_YEARS; ++year)
        terms.salary[year] = 0;
    return terms;
}

void fire_signing_storyline(STORYLINE_TRIGGER_EVENT event, DATABASE *database, const LEAGUE *league, const TEAM *team,
                            const PLAYER *player)
{
    storyline_trigger_link.trigger_storyline_event(event, database, league,
                                                   storyline_subject(team, STORYLINE_DATA_OBJECT_TYPE::TEAM),
                                                   storyline_subject(player, STORYLINE_DATA_OBJECT_TYPE::PLAYER), {});
}

} // namespace

// Puts one amount of money on the whole contract: guaranteed pay, plus options and bonuses
// weighted by their chance, held under a cap and finally divided when the contract is a
// minor-league one or not guaranteed. The result is an estimate for comparing offers and not money
// owed. When the player, team or league is not loaded it falls back on the pay alone.
int32_t PLAYER_CONTRACT::get_value_to_player() const
{
    int64_t b = get_guaranteed_value(true);
    // A contract with nothing guaranteed would be worth 0 here, so the full total is taken; the
    // divisors at the end can bring it down.
    if (b == 0 && (ml_option || not_guaranteed))
        b = get_total_value();
    const DATABASE *database = get_loaded_database();
    PLAYER *player = database ? database->get_player(player_id) : nullptr;
    const TEAM *team = get_loaded_team(contract_team_id);
    const LEAGUE *league = get_loaded_league(contract_league_id);
    if (!league)
        league = league_of_team(team);
    if (!player || !team || !league)
        return static_cast<int32_t>(std::clamp<int64_t>(b, INT32_MIN, INT32_MAX));

    int role_class = player->determine_role(league->league_id);
    const bool pitcher = role_class >= ROLE_STARTER;
    // A promised pitching role replaces his present one, so that options and innings are judged by
    // the work he is offered.
    if (pitcher && promised_role >= ROLE_STARTER && promised_role <= ROLE_CLOSER)
        role_class = promised_role;
    const int tier = player->get_ability_tier();
    const int games = league->rules_schedule_games_per_team;
    const int share = season_share(*league);
    // In a one-year deal with 20 percent or more of the season gone, expected totals shrink to
    // what is left: at 40 percent, 600 plate appearances become 360. Award bonuses then count for
    // nothing.
    const bool mid_season = years == 1
                            && (league->league_state == LEAGUE_STATE_REGULAR_SEASON
                                || league->league_state == LEAGUE_STATE_PLAYOFFS)
                            && share > 19;
    const auto rest_of_season = [&](double amount) {
        return mid_season ? round_to_int(amount * (100 - share) / 100.0) : amount;
    };
    const int age = player->age;
    double value = static_cast<double>(b);

    for (int entry = 0; entry < 2; ++entry) {
        // The two option slots belong to the last two years: with four years slot 0 is salary[2]
        // and slot 1 is salary[3]. In a one-year contract slot 0 gives -1 and is skipped.
        const int year = years - 2 + entry;
        if (year < 0 || option_type[entry] == 0)
            continue;
        const int32_t u = salary[year];
        if (option_type[entry] == CONTRACT_OPTION_PLAYER) {
            value += u;
        } else if (option_type[entry] == CONTRACT_OPTION_TEAM) {
            // The share counted for a team option falls with age: at 33 with four years, slot 1
            // gives k = 1 and so 0.7 of the salary. The buyout is the floor, as he gets one or the
            // other.
            const int k = std::clamp(age + years - entry - 35, 0, 6);
            const int32_t v = round_to_int((0.8 - 0.1 * k) * u);
            value += std::max(v, option_buyout[entry]);
        } else if (option_type[entry] == CONTRACT_OPTION_VESTING) {
            double high = 0;
            double low = 0;
            if (!expected_range(vesting_stat[entry], role_class, player->position == OFFER_DECISIONS_POSITION_CATCHER, games,
                                league_rotation_size(*league), &high, &low)
                || high < 1)
                continue;
            high = rest_of_season(high);
            value += round_to_int(vesting_chance(vesting_minimum[entry], high, low) * u);
        }
    }

    const int32_t s0 = league->rules_player_salary[0];
    const int32_t s2 = league->rules_player_salary[2];
    if (!mid_season) {
        // The award bonuses grow with the tier: at tier 7 an all-star bonus of 100,000 under the
        // cap adds 40,000 a year, an MVP bonus of the same size 16,000. The caps keep a huge bonus
        // for an unlikely award from deciding the comparison.
        if (tier > 3 && allstar_bonus > 0)
            value += years * (round_to_int(2.0 * std::min(s0 / 2, allstar_bonus) * (tier - 3) / 10) / 2);
        if (!pitcher && tier > 5 && mvp_bonus > 0)
            value += years * (round_to_int(2.0 * std::min(s2, mvp_bonus) * (tier - 3) / 10) / 5);
        if (role_class == ROLE_STARTER && tier > 5 && tallisk_bonus > 0)
            value += years * (round_to_int(2.0 * std::min(s2, tallisk_bonus) * (tier - 3) / 10) / 5);
    }
    if (pitcher && minimum_ip > 0) {
        const bool starter = role_class == ROLE_STARTER;
        const double high = rest_of_season(round_to_int(games * (starter ? 220 : 80) / 162.0));
        const double low = rest_of_season(round_to_int(games * (starter ? 150 : 20) / 162.0));
        value += playing_time_bonus_value(minimum_ip, high, low, minimum_ip_bonus, s2, age, years);
    }
    if (!pitcher && minimum_pa > 0) {
        const LEAGUE *team_league = league_of_team(team);
        const int team_games = team_league ? team_league->rules_schedule_games_per_team : games;
        const double high = rest_of_season(round_to_int(600.0 * team_games / 162));
        const double low = rest_of_season(round_to_int(200.0 * team_games / 162));
        value += playing_time_bonus_value(minimum_pa, high, low, minimum_pa_bonus, s2, age, years);
    }

    const double plain_value = get_guaranteed_value(false);
    if (plain_value > 0) {
        // Extras can at most double the guaranteed pay, or add half to it above 2,000,000:
        // 3,000,000 is held to 4,500,000. The cap comes before the divisors, so these cut the
        // capped amount.
        if (plain_value > 2000000)
            value = std::min(value, static_cast<double>(round_to_int(1.5 * plain_value)));
        value = std::min(value, 2 * plain_value);
    }

    if (is_major) {
        if (not_guaranteed) {
            // A weaker player discounts a contract that is not guaranteed more heavily: tier 1
            // divides by 6, tier 7 by 1.4. Entry 0 is out of reach because the tier is clamped to
            // at least 1.
            static constexpr double DIVISORS[] = {1, 6, 4, 3, 2, 1.8, 1.6, 1.4};
            value /= DIVISORS[std::clamp(tier, 1, 7)];
        }
    } else {
        static constexpr double DIVISORS[] = {1, 4, 3, 2, 1.5, 1, 1, 1};
        value /= DIVISORS[std::clamp(tier, 1, 7)];
    }
    return static_cast<int32_t>(std::clamp<double>(std::round(value), INT32_MIN, INT32_MAX));
}

// Answers one offer against best, which may be a standing offer or a demand the caller had worked
// out. Extensions are checked first, then new minor-league offers, which end there unless
// ml_option meets a major-league best; the rest are compared by worth. The caller stores the
// answer in the offer and moves the best id.
void PLAYER::compare_offer_with_best(const CONTRACT_OFFER &offer, const CONTRACT_OFFER *best,
                                     OFFER_RESPONSE *response)
{
    *response = OFFER_RESPONSE();
    const auto answer = [&](int16_t code, int16_t gap = 0, int16_t detail = 0) {
        response->code = code;
        response->gap = gap;
        response->detail = detail;
    };
    if (!best) {
        answer(RESPONSE_BEST);
        return;
    }
    const int32_t team_o = offer.contract_team_id;
    const int32_t team_b = best->contract_team_id;

    if (offer.kind == CONTRACT_OFFER::KIND_EXTENSION) {
        const int grade = get_salary_grade_for_team(team_o, true);
        if (offer.is_major) {
            // A major-league extension that gets past these two checks is not settled yet and goes
            // on to the comparison of worth below.
            if (grade == 2 && offer.years < 3) {
                answer(RESPONSE_BEST);
                return;
            }
            // In an extension the missing clause ends the matter at once, where for a new offer it
            // costs 15 percent of the worth further down.
            if (wants_no_trade_clause() && !offer.no_trade) {
                answer(RESPONSE_NO_TRADE);
                return;
            }
        } else {
            if (contract.is_major || grade != 2)
                answer(RESPONSE_WRONG_KIND);
            else if (offer.years < 3)
                answer(RESPONSE_BEST);
            else
                answer(RESPONSE_SHORT, -1, 2);
            return;
        }
    }

    if (!offer.is_major && offer.kind == CONTRACT_OFFER::KIND_NEW) {
        if (get_salary_grade_for_team(team_o, false) == 0) {
            answer(RESPONSE_WRONG_KIND);
            return;
        }
        // With ml_option against a major-league best, the offer skips this block and is weighed as
        // major-league terms.
        if (!(offer.ml_option && best->is_major)) {
            // The minimum of each team's league settles a tie.
            const auto settle_tie = [&] {
                const LEAGUE *league_o = league_of_team(get_loaded_team(team_o));
                const LEAGUE *league_b = league_of_team(get_loaded_team(team_b));
                const int32_t min_o = league_o ? league_o->rules_minimum_salary : 0;
                const int32_t min_b = league_b ? league_b->rules_minimum_salary : 0;
                // The league with the higher minimum wins. After that a second offer from the same
                // team replaces the first, and between two teams a sum decides: 3 + 2 + 8 = 13 is
                // odd, so the new offer wins. The sum is the same whichever team came first and
                // needs no random draw, so asking again gives the same answer.
                if (min_b < min_o)
                    answer(RESPONSE_BEST);
                else if (min_b > min_o)
                    answer(RESPONSE_WRONG_KIND);
                else if (team_o == team_b || (team_o + hidden_number_1 + team_b) % 2 != 0)
                    answer(RESPONSE_BEST);
                else
                    answer(RESPONSE_WRONG_KIND);
            };
            const auto by_amount = [&](double o, double b) {
                if (o > b)
                    answer(RESPONSE_BEST);
                else
                    answer(RESPONSE_SHORT, gap_for_ratio(ratio_of(o, b), 0.5, 0.8));
            };
            if (!best->is_major) {
                const double value_o = offer.get_value_to_player();
                const double value_b = best->get_value_to_player();
                if (value_o != value_b) {
                    by_amount(value_o, value_b);
                } else if (best->ml_option && !offer.ml_option) {
                    answer(RESPONSE_WRONG_KIND);
                } else if (offer.salary[0] != best->salary[0]) {
                    by_amount(offer.salary[0], best->salary[0]);
                } else if (team_o == team_b) {
                    answer(RESPONSE_BEST);
                } else {
                    const int interest_o = get_interest_in_team(team_o, true);
                    const int interest_b = get_interest_in_team(team_b, true);
                    if (interest_o > interest_b)
                        answer(RESPONSE_BEST);
                    else if (interest_o < interest_b)
                        answer(RESPONSE_SHORT, -1);
                    else
                        settle_tie();
                }
            } else if (best->ml_option && !offer.ml_option) {
                answer(RESPONSE_WRONG_KIND);
            } else if (offer.signing_bonus != best->signing_bonus) {
                // Against a major-league best the salaries are left out: the signing bonus is
                // compared, then the leagues' minimums.
                by_amount(offer.signing_bonus, best->signing_bonus);
            } else {
                settle_tie();
            }
            return;
        }
    }

    // Major-league terms, each in his own eyes.
    const TEAM *offering_team = get_loaded_team(team_o);
    const LEAGUE *league_o = league_of_team(offering_team);
    const LEAGUE *league_b = league_of_team(get_loaded_team(team_b));
    const int32_t role_league = league_o ? league_o->league_id : contract.contract_league_id;
    const int role_class = determine_role(role_league);
    const bool pitcher = role_class >= ROLE_STARTER;
    double value_o = offer.get_value_to_player();
    double value_b = best->get_value_to_player();
    const auto impossible = [&](const PLAYER_CONTRACT &terms) {
        // A pitcher cannot be promised the lineup, and a hitter cannot be promised anything else.
        // No promise, 0, is always possible.
        return terms.promised_role != 0 && (pitcher == (terms.promised_role == PROMISE_LINEUP));
    };
    if (impossible(offer)) {
        answer(RESPONSE_ROLE);
        return;
    }
    const int tier = get_ability_tier();
    const auto role_weight = [&](const PLAYER_CONTRACT &terms) {
        const int promise = terms.promised_role;
        const bool matching = promise != 0
                              && (promise == role_class || (!pitcher && promise == PROMISE_LINEUP)
                                  || (role_class == ROLE_RELIEVER && (promise == ROLE_RELIEVER || promise == ROLE_CLOSER)));
        if (!matching)
            return 1.0;
        static constexpr double WEIGHTS[] = {1, 1.75, 1.5, 1.25, 1.1, 1, 1, 1};
        // A fitting promise means more to a weaker player: at tier 2 it multiplies the worth by
        // 1.5, for a reliever by 1.75; from tier 5 it adds nothing but the reliever's 0.25.
        return WEIGHTS[std::clamp(tier, 1, 7)] + (role_class == ROLE_RELIEVER ? 0.25 : 0);
    };
    if (!impossible(*best)) {
        value_o *= role_weight(offer);
        value_b *= role_weight(*best);
    }

    int years_o = std::max<int>(offer.years, 1);
    int years_b = std::max<int>(best->years, 1);
    double average_o = value_o / years_o;
    const double average_b = value_b / years_b;
    if (team_o != team_b) {
        const int g = get_interest_gap_grade(team_o, team_b);
        // Interest counts in percent: a grade of 10 turns 5,000,000 into 5,500,000. Total and
        // average are changed alike, because both are used below.
        value_o += round_to_int(g * value_o / 100);
        average_o += round_to_int(average_o * g / 100);
    }

    if (age <= 25 && offer.years > 4 && offer.years > best->years && average_o < 12000000) {
        answer(RESPONSE_SHORT, -1, 2);
        return;
    }
    // In season a new offer over several years has to reach the average of his own demand, even if
    // it would beat the best one.
    if (offer.kind == CONTRACT_OFFER::KIND_NEW && offer.years > 1 && league_o && offer_decisions_in_season(*league_o)) {
        CONTRACT_OFFER demand;
        get_contract_demand(team_o, &demand);
        if (offer.get_average_salary() < demand.get_average_salary()) {
            answer(RESPONSE_SHORT, -1, 2);
            return;
        }
    }

    const int d = offer.years - best->years;
    // The last argument skips the renewal, so that an added year is not priced at the low renewal
    // salary of a controlled player.
    const auto first_salary_in = [&](const LEAGUE *league) {
        if (!league)
            return 0;
        PLAYER_CONTRACT terms;
        make_league_contract(&terms, league->league_id, false, true);
        return terms.salary[0];
    };
    if (best->years >= offer.years || average_b < average_o) {
        // A shorter offer that pays at least as well a year is credited with the missing years. At
        // 30, two years against four give 1 - 7 / 15, about 0.53 of a first salary for each of the
        // two. Setting years_o to years_b then divides both worths by the same length. The share
        // falls with age and stays between 0.3 and 1.5.
        if (d < 0 && average_o >= average_b) {
            value_o += round_to_int(std::clamp(1 - (offer.years + age - 25) / 15.0, 0.3, 1.5) * first_salary_in(league_o)
                                    * -d);
            years_o = years_b;
        }
    } else if (average_b >= average_o) {
        // The same turned round: best is shorter and pays at least as well, so it gets the credit,
        // at a richer rate. At 30, with two years against an offer of four, it is 1.5 - 7 / 15,
        // about 1.03 a year.
        value_b += round_to_int(std::clamp(1.5 - (best->years + age - 25) / 15.0, 0.3, 1.5) * first_salary_in(league_b)
                                * d);
        years_b = years_o;
    }

    const double value_b_before = value_b;
    if (wants_no_trade_clause()) {
        if (!offer.no_trade)
            value_o *= 0.85;
        if (!best->no_trade)
            value_b *= 0.85;
    }
    // An equal offer of another team does not displace best, but an equal one of the same team
    // does.
    if (value_b >= value_o && (value_b != value_o || team_o != team_b)) {
        const int16_t detail = static_cast<int16_t>(d == 1 || d <= 0 ? std::max(d, -3) : 1);
        const int16_t gap = value_b > 0 ? gap_for_ratio((value_o / years_o) / (value_b / years_b), 0.6, 0.85) : -1;
        answer(value_b_before < value_o ? RESPONSE_NO_TRADE : RESPONSE_SHORT, gap, detail);
        return;
    }
    answer(RESPONSE_BEST);
}

namespace {

// The days a free agent in the offseason or preseason gives his offers,
// and whether his timing rule lets him sign his best offer today.
bool free_agent_signs_now(const PLAYER &player, const CONTRACT_OFFER &best, const LEAGUE &league, int tier)
{
    const int n = player.count_offering_teams();
    const int d = days_since(best.offer_date);
    const bool minor = !best.is_major;
    const WORLD *world = get_loaded_world();
    const auto event_within_3_days = [&](int type) {
        const LEAGUE_EVENT *event = world ? world->find_league_event(league.league_id, type) : nullptr;
        return event && event->start_date.is_set() && event->start_date.days_between(world->current_date) < 3;
    };
    switch (league.league_state) {
    case LEAGUE_STATE_OFFSEASON:
        // The waits in full: with one team 31 days, or 15 below tier 3; with two teams 15 days, or
        // 8 below tier 3; with three or more 8 days below tier 3 and above tier 5, 15 for tiers 4
        // and 5, and 31 for tier 3.
        return (n <= 1 && d > 30) || (n >= 2 && d > 7 && tier < 3) || (n == 1 && d > 14 && tier < 3)
               || (n == 2 && d > 14)
               || (n >= 3 && ((d > 7 && tier > 5) || (d > 14 && tier > 3) || (d > 30 && tier > 1)));
    case LEAGUE_STATE_SPRING_TRAINING:
        return (n <= 1 && d > 7) || (minor && d > 2) || d > 14 || (n >= 2 && tier < 5 && d > 2)
               || (tier < 5 && event_within_3_days(OFFER_DECISIONS_EVENT_OPENING_DAY));
    case LEAGUE_STATE_REGULAR_SEASON:
    case LEAGUE_STATE_PLAYOFFS:
        return d > 7 || (minor && d > 1);
    default:
        // States not named above come here. With one team he waits 15 days, with more 8, and a low
        // tier or a minor-league offer waits less. A near start of spring training ends the wait
        // below tier 5, or with two or more teams unless free_agents_decide_later is set.
        return (n <= 1 && d > 14) || (tier <= 2 && d > 7) || (n >= 2 && d > 7) || (minor && d > 3)
               || (event_within_3_days(EVENT_SPRING_TRAINING)
                   && (tier < 5 || (n >= 2 && !(world && world->free_agents_decide_later))));
    }
}

} // namespace

// Runs one player's day. Without asking_team it may go all the way to a signing; with one it
// answers the waiting offers at once but replaces no standing best and signs nothing. The order is
// fixed: stale offers go, waiting ones are answered, beaten ones are withdrawn, and only then can
// the best one be signed.
void PLAYER::decide_on_contract_offers(TEAM *asking_team)
{
    // Most players of a day have no offer at all: nothing to clean up,
    // withdraw or decide, and none of the look-ups below is needed.
    if (offers.empty() && best_contract_offer_id == 0)
        return;
    DATABASE *database = get_loaded_database();
    WORLD *world = get_loaded_world();
    if (!database || !world)
        return;
    if (injury_career_ending) {
        withdraw_contract_offers();
        return;
    }
    // Clearing the id along with the offer keeps find_best from returning a withdrawn one. As this
    // shortens offers, the loops that call it walk over a copy.
    const auto withdraw = [&](CONTRACT_OFFER *offer) {
        offer->withdrawn = 1;
        if (offer->offer_id == best_contract_offer_id)
            best_contract_offer_id = 0;
        remove_from_list(&offers, offer);
    };

    // Clean-up: answers he gave long ago, and offers of no team. The walk
    // over a copy only when one goes: this runs daily for every player.
    const auto is_stale = [](const CONTRACT_OFFER *offer) {
        // An offer answered with RESPONSE_BEST does not go stale by age; one whose team cannot be
        // found goes at any age.
        return offer
               && ((offer->answered && offer->response != RESPONSE_BEST
                    && days_since(offer->offer_date) > ANSWERED_OFFER_DAYS)
                   || !get_loaded_team(offer->contract_team_id));
    };
    if (std::any_of(offers.begin(), offers.end(), is_stale))
        for (CONTRACT_OFFER *offer : std::vector<CONTRACT_OFFER *>(offers))
            if (is_stale(offer))
                withdraw(offer);
    // Nothing to decide without a standing offer: most players have none,
    // and the ability tier below is the dear part of their quiet day.
    if (best_contract_offer_id == 0
        && std::none_of(offers.begin(), offers.end(), [](const CONTRACT_OFFER *offer) {
               return offer && !offer->withdrawn;
           }))
        return;

    const CONTRACT_OFFER *latest = nullptr;
    bool decide_now = false;
    for (const CONTRACT_OFFER *offer : offers) {
        if (!offer || !offer->submitted || offer->answered || offer->withdrawn)
            continue;
        if (!latest || offer->offer_date.is_after(latest->offer_date))
            latest = offer;
        const LEAGUE *league = league_of_team(get_loaded_team(offer->contract_team_id));
        if (league && ((!offer->is_major && offer_decisions_in_season(*league)) || league->winter_meetings))
            decide_now = true;
    }
    // A team asking for a response hears it at once.
    if (latest && asking_team)
        decide_now = true;
    const TEAM *reference_team = get_loaded_team(latest ? latest->contract_team_id
                                                        : (team_id ? team_id : last_team_id));
    const LEAGUE *reference_league = league_of_team(reference_team);
    const int tier = get_ability_tier();
    const int greed = personality_greed / 20;

    if (latest && !decide_now && reference_league) {
        CALENDAR_DATE day = latest->offer_date;
        const uint8_t state = reference_league->league_state;
        if (free_agent) {
            // The wait counts from the latest offer, so a new bid starts it again. In the
            // offseason at tier 4 with greed 5 and one team it is 3 + 1 + 14 = 18 days; at tier 1
            // it is 3 + 14 / 4 = 6.
            int wait = 3;
            const int n = count_offering_teams();
            if (state == LEAGUE_STATE_OFFSEASON) {
                if (tier > 2)
                    wait += std::max(0, greed - tier);
                const int k = tier <= 2 ? 4 : tier <= 5 ? 1 : 2;
                if (n == 1)
                    wait += 14 / k;
                else if (n == 2)
                    wait += 7 / k;
            } else if (state == LEAGUE_STATE_PRESEASON) {
                if (n == 1)
                    wait += 4;
                else if (n == 2)
                    wait += 2;
            } else {
                wait -= 1;
            }
            day.add_days(wait);
            decide_now = day.is_before_or_same_day(world->current_date);
        } else {
            // A player under contract thinks for tier plus greed days, so tier 3 with greed 5
            // takes 8. The draw can end it sooner, and it is made only if the day has not come.
            day.add_days(tier + greed);
            decide_now = day.is_before_or_same_day(world->current_date) || get_random_number(greed + 2) == 1
                         || world->has_pending_league_event(OFFER_DECISIONS_EVENT_FREE_AGENCY_FILING, reference_league->league_id, 7);
            if (!decide_now && state == LEAGUE_STATE_OFFSEASON
                && reference_league->is_arbitration_eligible(player_id)) {
                const LEAGUE_EVENT *hearings = world->find_league_event(reference_league->league_id,
                                                                        EVENT_ARBITRATION_HEARINGS);
                // On the day of the hearings he decides whatever the draw says, unless the event
                // is already over.
                decide_now = get_random_number(3) == 1
                             || (hearings && !hearings->event_over && hearings->start_date.same_day(world->current_date));
            }
        }
    }

    const bool reply_to_reference = !asking_team && human_run(reference_team);
    std::vector<CONTRACT_OFFER *> replies;
    bool new_best_arrived = false;
    bool best_replaced = false;
    const auto find_best = [&]() -> CONTRACT_OFFER * {
        return best_contract_offer_id ? database->get_contract_offer(best_contract_offer_id) : nullptr;
    };

    for (CONTRACT_OFFER *offer : std::vector<CONTRACT_OFFER *>(offers)) {
        if (!offer || offer->withdrawn || !latest)
            continue;
        // A player who is no free agent can take an extension but not a new contract, so such
        // offers go even on a day when he decides nothing.
        if (offer->kind == CONTRACT_OFFER::KIND_NEW && !free_agent) {
            withdraw(offer);
            continue;
        }
        if (!decide_now || !offer->submitted || offer->answered)
            continue;
        CONTRACT_OFFER *best = find_best();
        const TEAM *offering_team = get_loaded_team(offer->contract_team_id);
        OFFER_RESPONSE response;
        if (offer->kind == CONTRACT_OFFER::KIND_EXTENSION) {
            if (best) {
                compare_offer_with_best(*offer, best, &response);
                if (response.code != RESPONSE_BEST)
                    response.code = RESPONSE_SAME_TEAM;
            } else {
                CONTRACT_OFFER demand;
                get_extension_demand(offer->contract_team_id, &demand);
                compare_offer_with_best(*offer, &demand, &response);
            }
        } else if (best) {
            compare_offer_with_best(*offer, best, &response);
            if (response.code == RESPONSE_SHORT && best->contract_team_id == offer->contract_team_id)
                response.code = RESPONSE_SAME_TEAM;
        } else if (human_run(offering_team)) {
            // The first bid of a human-run team must meet his demand, or be a minor-league one at
            // grade 2. Another team's first bid is taken as it stands and becomes the mark for
            // later ones.
            if (!offer->is_major && get_salary_grade_for_team(offer->contract_team_id, false) == 2) {
                response.code = RESPONSE_BEST;
            } else {
                CONTRACT_OFFER demand;
                get_contract_demand(offer->contract_team_id, &demand);
                compare_offer_with_best(*offer, &demand, &response);
            }
        } else {
            response.code = RESPONSE_BEST;
        }
        // From here on the offer is not judged again: later days see it only as the best one or as
        // one to clean away.
        offer->answered = 1;
        offer->response = response.code;
        offer->response_gap = response.gap;
        offer->response_detail = response.detail;
        if (offer->kind == CONTRACT_OFFER::KIND_NEW && response.code == RESPONSE_BEST)
            new_best_arrived = true;

        const auto turned_down = [&](bool event) {
            if (event)
                add_player_event(PLAYER_EVENT_OFFER_TURNED_DOWN);
            // A poor mood hides the real reason: the stored answer becomes no interest, whatever
            // the comparison said.
            if (get_negotiation_mood(offer->contract_team_id) <= 5)
                offer->response = OFFER_DECISIONS_RESPONSE_NO_INTEREST;
        };
        if (!best) {
            if (offer->response == RESPONSE_BEST)
                best_contract_offer_id = offer->offer_id;
            else if (offer->kind == CONTRACT_OFFER::KIND_EXTENSION)
                turned_down(true);
        } else if (!asking_team) {
            if (offer->response == RESPONSE_BEST) {
                // The old best must lose RESPONSE_BEST, or the clean-up would not drop it by age.
                best->response = RESPONSE_SHORT;
                best->response_gap = -1;
                TEAM *outbid_team = get_loaded_team(best->contract_team_id);
                if (best->kind == CONTRACT_OFFER::KIND_NEW && best->contract_team_id != offer->contract_team_id
                    && human_run(outbid_team)) {
                    news_contract_link.send_outbid_message(this, outbid_team,
                                                           const_cast<LEAGUE *>(league_of_team(outbid_team)), offer,
                                                           best);
                    // The outbid message already tells this team, so its waiting replies are taken
                    // back.
                    replies.erase(std::remove_if(replies.begin(), replies.end(),
                                                 [&](const CONTRACT_OFFER *listed) {
                                                     return listed->contract_team_id == best->contract_team_id;
                                                 }),
                                  replies.end());
                }
                if (offer->kind == CONTRACT_OFFER::KIND_NEW && offer->contract_team_id != best->contract_team_id
                    && offer->offer_number > 1)
                    --offer->offer_number;
                best_contract_offer_id = offer->offer_id;
                best_replaced = true;
            } else {
                turned_down(offer->kind == CONTRACT_OFFER::KIND_EXTENSION);
            }
        }
        if (reply_to_reference
            && !(offer->response == RESPONSE_BEST
                 && (offer->kind == CONTRACT_OFFER::KIND_EXTENSION
                     || (reference_league && reference_league->league_state == LEAGUE_STATE_REGULAR_SEASON))))
            replies.push_back(offer);
    }

    // Replies go out after the loop, when the answers are final: an offer taken first and beaten
    // later in the same pass is reported as beaten.
    CONTRACT_OFFER *best = find_best();
    for (CONTRACT_OFFER *offer : replies)
        if ((best && best->contract_team_id != offer->contract_team_id) || new_best_arrived) {
            TEAM *team = get_loaded_team(offer->contract_team_id);
            news_contract_link.send_contract_offer_reply_message(this, team, const_cast<LEAGUE *>(league_of_team(team)),
                                                                 offer);
        }

    // Beaten offers of human-run teams stay, answered, until the clean-up removes them; those of
    // other teams go now.
    if (best_replaced)
        for (CONTRACT_OFFER *offer : std::vector<CONTRACT_OFFER *>(offers))
            if (offer && offer != best && !human_run(get_loaded_team(offer->contract_team_id)))
                withdraw(offer);
    if (asking_team || !best)
        return;
    // A new offer that asks for a response is answered but not signed. It stays listed, yet no
    // longer counts as his best.
    if (best->kind == CONTRACT_OFFER::KIND_NEW && best->ask_for_response) {
        best_contract_offer_id = 0;
        return;
    }

    TEAM *team = get_loaded_team(best->contract_team_id);
    LEAGUE *league = team ? get_loaded_parent_league(team->league_id) : nullptr;
    if (!team || !league)
        return;
    const VOND_STRING &position_text = roster_position_abbreviation(*this);
    // The copies hold the terms steady while signing and withdrawing work on the records. The
    // total comes from the clipped terms, so the texts name what he signs.
    const CONTRACT_OFFER offer = *best;
    const PLAYER_CONTRACT terms = signed_terms(offer);
    const int32_t total = terms.get_total_value();

    if (offer.kind == CONTRACT_OFFER::KIND_EXTENSION) {
        // An extension offered on the 1st is signed on the 5th at the earliest, as today has to be
        // after the offer date plus three.
        CALENDAR_DATE due = offer.offer_date;
        due.add_days(3);
        if (offer.ask_for_response || !world->current_date.is_after(due))
            return;
        // The extension is kept beside the running contract, whose own options are given up for
        // it.
        contract_extension = terms;
        contract.option_type[0] = contract.option_type[1] = 0;
        if (human_run(team))
            news_contract_link.send_minor_league_thanks_message(this, team, league, best);
        if (tier > 4 && !league->is_arbitration_eligible(player_id) && terms.is_major
            && terms.salary[0] > 3 * league->rules_minimum_salary)
            news_contract_link.send_contract_offer_news(best, this, league, true);
        VOND_STRING line("Signed ");
        line.append(position_text.c_str());
        line.append(" ");
        line.append(get_html_link());
        VOND_STRING history;
        const VOND_STRING team_name = team->get_name(true);
        if (terms.is_major) {
            line.append(" to a ");
            offer_decisions_write_money_sentence(&line, terms.years, "-year contract extension worth a total of ", total, ".");
            history.set("Signed a ");
            VOND_STRING end(" with the ");
            end.append(team_name.c_str());
            end.append(" organization.");
            offer_decisions_write_money_sentence(&history, terms.years, "-year contract extension worth a total of ", total,
                                 end.c_str());
        } else {
            line.append(" to a minor league contract extension.");
            history.set("Signed a ");
            history.append_int(terms.years);
            history.append("-year minor league contract extension with the ");
            history.append(team_name.c_str());
            history.append(" organization.");
        }
        team->add_transaction_line(line.c_str(), terms.is_major, true);
        add_history_entry(history.c_str(), HISTORY_GENERAL);
        add_player_event(PLAYER_EVENT_EXTENSION_SIGNED);
        ai_roster_moves_link.react_to_player_move(team, this, true, true);
        if (tier > 4)
            fire_signing_storyline(STORYLINE_TRIGGER_EVENT::PLAYER_SIGNS_EXTENSION, database, league, team, this);
        if (terms.is_major)
            league->add_transaction(player_id, team->team_id, TRANSACTION_EXTENSION, 0,
                                    money_and_years(terms.years, total).c_str());
        withdraw_contract_offers();
        return;
    }

    // A new best offer is not signed in the pass that takes it, which leaves other teams time to
    // bid.
    if (new_best_arrived || has_offer_awaiting_decision(CONTRACT_OFFER::KIND_NEW))
        return;
    const LEAGUE *best_league = get_loaded_league(offer.contract_league_id);
    if (!best_league)
        best_league = league;
    // A discovered_days other than 0 skips the waiting rules.
    if (discovered_days == 0 && !free_agent_signs_now(*this, offer, *best_league, tier))
        return;

    // A team without room cannot keep the offer, so none stands; the other
    // teams are told and their offers withdrawn only once he can sign.
    if (!team->deleted && !team->can_sign_free_agent(this, &terms, false, false, false)) {
        best_contract_offer_id = 0;
        return;
    }
    std::vector<int32_t> told;
    for (CONTRACT_OFFER *other : std::vector<CONTRACT_OFFER *>(offers)) {
        if (!other || other->contract_team_id == team->team_id || !other->submitted)
            continue;
        if (std::find(told.begin(), told.end(), other->contract_team_id) == told.end()) {
            told.push_back(other->contract_team_id);
            news_contract_link.send_player_signed_elsewhere_message(get_loaded_team(other->contract_team_id), this,
                                                                    team);
        }
        withdraw(other);
    }
    if (team->deleted) {
        best_contract_offer_id = 0;
        return;
    }
    if (!team->sign_free_agent(this, &terms, 0, false, false, false, false)) {
        best_contract_offer_id = 0;   // the room was checked above
        return;
    }
    morale_team_transactions = static_cast<int16_t>(morale_team_transactions + 10);
    if (terms.is_major)
        signed_major_contract = 1;
    if (human_run(team))
        news_contract_link.send_minor_league_thanks_message(this, team, league, best);
    if (tier > 3 && terms.is_major && contract.current_salary() > 3 * league->rules_minimum_salary)
        news_contract_link.send_contract_offer_news(best, this, league, true);

    VOND_STRING line("Signed free agent ");
    line.append(position_text.c_str());
    line.append(" ");
    line.append(get_html_link());
    VOND_STRING history("Signed a ");
    const VOND_STRING team_name = team->get_name(true);
    if (terms.is_major) {
        line.append(" to a ");
        offer_decisions_write_money_sentence(&line, terms.years, "-year contract worth a total of ", total, ".");
        VOND_STRING end(" with the ");
        end.append(team_name.c_str());
        end.append(" organization.");
        offer_decisions_write_money_sentence(&history, terms.years, "-year contract worth a total of ", total, end.c_str());
    } else {
        line.append(" to a minor league contract.");
        history.append("minor league contract with the ");
        history.append(team_name.c_str());
        history.append(" organization.");
    }
    // The nation goes into the player's history and not into the team's line; without a name the
    // gap stays blank.
    if (discovered_days > 0) {
        const char *nation = world->get_nation_name(nation_id);
        VOND_STRING discovered(" Was discovered in %n.");
        discovered.replace_all("%n", nation ? nation : "");
        history.append(discovered.c_str());
    }
    team->add_transaction_line(line.c_str(), terms.is_major, true);
    add_history_entry(history.c_str(), HISTORY_GENERAL);
    if (terms.is_major)
        league->add_transaction(player_id, team->team_id, TRANSACTION_FREE_AGENT_SIGNING, 0,
                                money_and_years(terms.years, total).c_str());
    ai_roster_moves_link.manage_roster(team, true, 1, 0);
    if (tier > 4)
        fire_signing_storyline(STORYLINE_TRIGGER_EVENT::FREE_AGENT_PLAYER_SIGNS_CONTRACT, database, league, team, this);
    withdraw_contract_offers();
}
