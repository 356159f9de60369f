// coach_market.cpp - the coach's side of the job market: how much he likes
// a team, whether he would consider it, what he asks of it, how he ranks his
// offers and how he answers them day by day until he signs one.
#include "model/people/coach.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/links/team_pages.h"
#include "model/people/contract_figures.h"
#include "model/people/human_manager.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

// Plays a coach's side of the job market, with process_job_offers as the daily step. It answers
// waiting offers against calc_contract_demand, then agrees an extension, signs the best offer or
// lets the matter rest. Interest in a team, built from distance, league strength, winning and
// loyalty, decides whether he would consider it and how many years he asks. The offers belong to
// the coach, and the day's pass holds plain pointers into them, so it must end as soon as a
// signing deletes them. Replies to the teams go through react.
constexpr int COACH_MARKET_EVENT_OPENING_DAY = 12;
constexpr int COACH_MARKET_SLOT_SCOUTING_DIRECTOR = 6;
constexpr int CONTROL_STAFF = 2;   // the manager's control of the staff decisions

// These numbers are handed to send_offer_reaction_message as they are, so they must keep the
// meaning that call gives them.
enum REACTION : int32_t {
    REACTION_SIGNED = 0,
    REACTION_TOO_LOW = 1,
    REACTION_SIGNED_ELSEWHERE = 2,
    REACTION_HAS_BETTER = 3,
    REACTION_OUTBID_TODAY = 4,
    REACTION_PREFERRED = 5,
};

int32_t held(int32_t value, int32_t low, int32_t high)
{
    return std::clamp(value, low, high);
}

bool coach_market_is_human_run(const TEAM *team)
{
    // Only the team itself counts here; a human-run parent does not make it human run.
    return team && team->human_team;
}

bool coach_market_in_season(const LEAGUE *league)
{
    return league
        && (league->league_state == LEAGUE_STATE_SPRING_TRAINING
            || league->league_state == LEAGUE_STATE_REGULAR_SEASON);
}

const LEAGUE *coach_market_league_of(const TEAM *team)
{
    return team ? get_loaded_league(team->league_id) : nullptr;
}

bool opening_day_within(const TEAM *team, int days)
{
    const WORLD *world = get_loaded_world();
    return team && world && world->has_pending_league_event(COACH_MARKET_EVENT_OPENING_DAY, team->league_id, days);
}

// The computer makes the team's staff decisions itself.
bool manager_leaves_staff_to_computer(const TEAM &team)
{
    const DATABASE *database = get_loaded_database();
    const HUMAN_MANAGER *manager = database && team.human_id > 0 ? database->get_human_manager(team.human_id)
                                                                   : nullptr;
    if (!manager)
        return true;
    // The holiday setting can only add computer control. When it is off, the manager's everyday
    // setting below still decides.
    if (manager->on_vacation && manager->vacation_controls[CONTROL_STAFF])
        return true;
    return manager->team_controls[CONTROL_STAFF] != 0;
}

// Whether a reaction other than "increase the salary" reaches the offering
// team's manager.
bool coach_market_passes_on(const COACH_CONTRACT &offer, const TEAM &offering)
{
    // A computer team, or a team hiring for itself, always passes. The tests below concern only a
    // human-run team that bids for a job at another team.
    if (offering.team_id == offer.job_team_id || !offering.human_team)
        return true;
    // The link may be unset, which counts as no override.
    const bool override_on =
        team_pages_link.is_computer_move_override_on && team_pages_link.is_computer_move_override_on();
    if (offering.prevent_any_moves && !override_on)
        return true;
    return offering.parent_team_id < 1 && offering.human_id > 0 && !manager_leaves_staff_to_computer(offering);
}

void react(COACH *coach, const COACH_CONTRACT &offer, int32_t reaction)
{
    TEAM *offering = get_loaded_team(offer.offering_team_id);
    if (!offering)
        return;
    // A salary that is too low skips the filter, so the offering team hears of it even when other
    // reactions are held back.
    if (reaction != REACTION_TOO_LOW && !coach_market_passes_on(offer, *offering))
        return;
    news_staff_link.send_offer_reaction_message(offering, coach, reaction);
}

// The answer he owes the offer today: always from the fifth waiting day,
// else on a coin flip or with opening day two weeks away.
bool answers_today(const COACH_CONTRACT &offer)
{
    // process_job_offers adds a day each time he puts the answer off, so an offer waits at most
    // five times and is answered on the next look.
    if (offer.days_waiting >= 5)
        return true;
    if (coin_flip())
        return true;
    return opening_day_within(get_loaded_team(offer.job_team_id), 14);
}

// The league the coach works in (or last worked in), else the main league.
const LEAGUE *coach_league(const COACH &coach)
{
    if (coach.league_id > 0)
        if (const LEAGUE *league = get_loaded_parent_league(coach.league_id))
            return league;
    if (coach.last_league_id > 0)
        if (const LEAGUE *league = get_loaded_parent_league(coach.last_league_id))
            return league;
    return get_loaded_main_league();
}

int32_t winning_term(const COACH &coach, TEAM &team)
{
    // This must run first, since seed_key is read below as last season's percentage.
    team.update_last_winning_pct();
    double sum = 0;
    int count = 0;
    // The current record counts only from the 21st game on; together with last season it is
    // averaged with equal weight.
    if (team.g > 20) {
        sum += team.pct;
        ++count;
    }
    // seed_key holds the current pct when no season is archived.
    const double last = team.history.count() > 0 ? static_cast<double>(team.seed_key) / 1000.0 : 0.0;
    if (last > 0) {
        sum += last;
        ++count;
    }
    // No record to judge gives the middle value, and the playoff result is not looked at.
    if (count == 0)
        return 50;
    const double w = sum / count;
    // His wish for a winner shifts a window of 0.1 in which the term climbs from 0 to 100. A
    // personality of 100 gives p = 0.1 and a window from 0.45 to 0.55, so a winning share of 0.5
    // scores 50.
    const double p = coach.personality_play_for_winner / 1000.0;
    int32_t term = 0;
    if (w <= p + 0.35)
        term = 0;
    else if (w >= p + 0.45)
        term = 100;
    else
        term = round_to_int((w - p - 0.35) * 1000.0);
    const int playoffs = team.get_last_season_playoff_result();
    if (playoffs == 2)
        term = 100;
    else if (playoffs == 1)
        term += 50;
    // Needed because the playoff bonus of 50 can lift the term as far as 150.
    return held(term, 0, 100);
}

int32_t distance_term(const COACH &coach, const TEAM &team)
{
    const WORLD *world = get_loaded_world();
    const CITY *team_city = world ? world->get_city_of_nation(team.nation_id, team.city_id) : nullptr;
    const CITY *home = world ? world->get_city_of_nation(coach.nation_id, coach.city_of_birth_id) : nullptr;
    // If either city is unknown the dislike stays 0 and the term comes out at the full 100.
    int32_t dislike = 0;
    if (team_city && home) {
        const int32_t miles = CITY::get_distance(team_city, *home);
        dislike = miles <= 250 ? 0 : 100 - miles / 50;
    }
    // Half his attachment is weighed by the dislike: an attachment of 100 and a dislike of 80 take
    // off 40 and leave 60.
    const int32_t homesick = round_to_int(coach.home_attachment * 0.5 * dislike / 100.0);
    return held(100 - homesick, 0, 100);
}

// The two level rules against the team he is (or was last) with.
int32_t by_level(const COACH &coach, int32_t interest, const TEAM *from, const TEAM &to)
{
    if (!from)
        return interest;
    // A coach of ten years or more stepping down from level 1 keeps a third of his interest, 60
    // becoming 20. The step up to level 1 below gives 100 whatever the interest was.
    if (from->level == 1 && to.level != 1 && coach.experience >= 10)
        return interest / 3;
    if (from->level != 1 && to.level == 1)
        return 100;
    return interest;
}

// He takes the offer: the thanks, the regrets to every other team, then the
// hire, which deletes his offers.
void sign_offer(COACH *coach, const COACH_CONTRACT &offer)
{
    react(coach, offer, REACTION_SIGNED);
    // Offers of the team he signs with are passed over, as it has just had the thanks.
    for (const std::unique_ptr<COACH_CONTRACT> &other : coach->offers)
        if (other->offering_team_id != offer.offering_team_id)
            react(coach, *other, REACTION_SIGNED_ELSEWHERE);
    coach->changed = 1;
    // The terms are copied out because offer refers into the coach's own list, which the hire
    // empties.
    const int slot = offer.staff_slot;
    const int32_t salary = offer.salary;
    const int years = offer.years;
    TEAM *job_team = get_loaded_team(offer.job_team_id);
    if (!job_team) {
        coach->clear_offers();
        return;
    }
    ai_roster_moves_link.hire_staff_member(job_team, coach, slot, salary, years);

    const DATABASE *database = get_loaded_database();
    const WORLD *world = get_loaded_world();
    const HUMAN_MANAGER *active = database ? database->active_human_manager : nullptr;
    // Tested after the hire, when the new post applies. If the active manager's own team hired the
    // scouting director, the current scouting organization becomes that team's parent, or the team
    // itself when it has none.
    if (coach->occupation == COACH_MARKET_SLOT_SCOUTING_DIRECTOR && world && world->use_scouts && active
        && active->team_id == job_team->team_id)
        app_state.current_scouting_organization_id =
            job_team->parent_team_id > 0 ? job_team->parent_team_id : job_team->team_id;
}

} // namespace

int32_t COACH::calc_interest_in_team(int32_t job_team_id) const
{
    TEAM *team = job_team_id > 0 ? get_loaded_team(job_team_id) : nullptr;
    if (!team)
        return 0;
    const int32_t loyalty = personality_loyalty / 2;
    const int32_t winning = winning_term(*this, *team);
    const int32_t distance = distance_term(*this, *team);
    const LEAGUE *league = get_loaded_league(team->league_id);
    const LEAGUE *main = get_loaded_main_league();
    // Without both leagues there is nothing to compare, so the interest is neutral and the level
    // rules are skipped.
    if (!league || !main)
        return 50;
    int32_t strength = 50;
    // The league's average rating is measured against the main league's: half of it or less scores
    // 0, a ratio of 0.8 scores 60, and parity or better 100.
    if (main->avg_rating_overall > 0)
        strength = held(round_to_int((static_cast<double>(league->avg_rating_overall) / main->avg_rating_overall - 0.5)
                                     * 200.0),
                        0, 100);
    // Strength counts double among five shares: distance 80, strength 60, winning 50 and loyalty
    // 40 give (80 + 120 + 50 + 40) / 5 = 58.
    int32_t interest = round_to_int((distance + 2 * strength + winning + loyalty) / 5.0);
    if ((free_agent && last_team_id == job_team_id) || last_organization_id == job_team_id)
        interest /= 3;
    if (free_agent && last_team_id > 0) {
        // A free agent has no interest at all in the team he last worked for; any other team is
        // judged against that one's level.
        if (last_team_id == job_team_id)
            return 0;
        return by_level(*this, interest, get_loaded_team(last_team_id), *team);
    }
    // A coach under contract is measured against his present team instead.
    if (team_id > 0)
        interest = by_level(*this, interest, get_loaded_team(team_id), *team);
    return interest;
}

bool COACH::would_consider_team(int32_t job_team_id) const
{
    if (free_agent && job_team_id == last_team_id)
        return false;
    const int32_t interest = calc_interest_in_team(job_team_id);
    // A coach with little experience considers any team this far, however low his interest.
    if (experience <= 3 || interest > 50)
        return true;
    // Below 20, only sums that leave 1 when divided by 4 go on to the last test, about one team in
    // four.
    if (interest < 20 && (job_team_id + seed_2) % 4 != 1)
        return false;
    // The seed replaces a random draw, so he gives the same answer about a team as long as his
    // interest holds. With an interest of 30, a sum of 1225 leaves 25 and passes, while 1234
    // leaves 34 and fails.
    return (job_team_id + seed_1) % 100 < interest;
}

void COACH::calc_contract_demand(int32_t job_team_id, bool extension, int32_t *salary, uint8_t *years) const
{
    *salary = 0;
    *years = 0;
    const TEAM *team = job_team_id > 0 ? get_loaded_team(job_team_id) : nullptr;
    const LEAGUE *league = team ? get_loaded_parent_league(team->league_id) : nullptr;
    // Asked salary and years stay 0 here, for instance in a league without financials, and
    // process_job_offers then finds no salary too low.
    if (!team || !league || !get_loaded_world() || !league->rules_financials)
        return;

    // A bench coach asking to stay is paid as a bench coach.
    const bool bench_extension = extension && occupation == 3;
    // The factor by which the league's average coach salary is multiplied. A manager valued 150
    // gets (150 - 50) / 100 + 2 = 3; a hitting coach valued 100 gets 0.5.
    double f = 0;
    if (position == COACH_MANAGER && !bench_extension)
        f = (manager_value - 50) / 100.0 + 2;
    else if (position == COACH_GENERAL_MANAGER)
        f = experience * 0.05 + 2;
    else if (position == COACH_BENCH_COACH || bench_extension)
        f = (manager_value - 100) / 100.0 + 0.4;
    else if (position == COACH_PITCHING_COACH)
        f = (pitching_coach_value - 100) / 100.0 + 0.5;
    else if (position == COACH_HITTING_COACH)
        f = (hitting_coach_value - 100) / 100.0 + 0.5;
    else if (position == COACH_TEAM_TRAINER)
        f = (doctor_value - 100) / 100.0 + 1.5;
    else
        f = (scout_value - 100) / 100.0 + 0.5;
    // Lower levels pay less: level 2 multiplies by 0.7 and level 4 by 0.6. The limits of 0.2 and 5
    // apply after this cut.
    if (team->level >= 2)
        f *= 0.8 - team->level / 20.0;
    f = std::clamp(f, 0.2, 5.0);

    const int32_t step = money_step(*league);
    int32_t asked = round_to_int(f * league->rules_average_coach_salary);
    // Whole division drops the part below a full step: with a step of 10000, 316500 becomes
    // 310000.
    asked = step * (asked / step);

    int32_t length = 0;
    // Cheap coaches ask for one or two years by a fixed sum of ids and age, not by interest. The
    // others ask for a year per 20 points of interest, so 58 gives 2.
    if (f < 0.7)
        length = (age + seed_1 + job_team_id) % 2 + 1;
    else
        length = calc_interest_in_team(job_team_id) / 20;
    // One more year may be added, again by a fixed sum. An interest below 20 gives length 0, which
    // becomes exactly one year.
    if (length != 0)
        length += (job_team_id + age + seed_2) % 2;
    else
        length = 1;
    // Full interest gives 5 years and perhaps one more, so the cap is needed.
    length = std::min(length, 5);

    asked = round_up_money_amount(asked, false);
    // To stay he never asks for less than he earns now; this follows the rounding so that it has
    // the last word.
    if (extension)
        asked = std::max(asked, contract_salary);
    *salary = asked;
    *years = static_cast<uint8_t>(std::max(length, 0));
}

COACH_CONTRACT *COACH::get_best_offer(bool include_unanswered) const
{
    COACH_CONTRACT *best = nullptr;
    int32_t best_value = 0;
    for (const std::unique_ptr<COACH_CONTRACT> &offer : offers) {
        // Offers turned down never count, and those he has yet to answer only when the caller asks
        // for them.
        if (offer->status != COACH_CONTRACT::STATUS_STANDING || (!offer->answered && !include_unanswered))
            continue;
        const int32_t value = calc_offer_value(offer.get());
        // The first candidate is taken whatever its value, and on a tie the earlier offer stays.
        // The result still belongs to the coach's list.
        if (!best || value > best_value) {
            best = offer.get();
            best_value = value;
        }
    }
    return best;
}

COACH_CONTRACT *COACH::find_offer_by_team(int32_t offering_team_id) const
{
    // The match is on the team that made the offer, which can differ from the team with the job.
    for (const std::unique_ptr<COACH_CONTRACT> &offer : offers)
        if (offer->offering_team_id == offering_team_id)
            return offer.get();
    return nullptr;
}

void COACH::process_job_offers()
{
    if (offers.empty())
        return;
    // Noted before today's answers, so that the end of the pass can tell whether yesterday's
    // favourite was overtaken.
    COACH_CONTRACT *best_before = get_best_offer(false);
    std::vector<COACH_CONTRACT *> accepted;
    // Set when a human-run team hears today that its salary is too low or that he has something
    // better. It stops a signing on this day, which leaves that team time to act.
    bool human_involved = false;

    for (const std::unique_ptr<COACH_CONTRACT> &held_offer : offers) {
        COACH_CONTRACT &offer = *held_offer;
        if (offer.answered)
            continue;
        if (!answers_today(offer)) {
            ++offer.days_waiting;
            continue;
        }
        int32_t asked = 0;
        uint8_t asked_years = 0;
        calc_contract_demand(offer.job_team_id, offer.extension != 0, &asked, &asked_years);
        // Each year offered beyond his wish lowers the salary he needs by a tenth, and each
        // missing year raises it. Asking 100000 for 3 years, he takes 80000 for 5 years but needs
        // 120000 for 1.
        const int32_t required = round_to_int((1 + 0.1 * (asked_years - offer.years)) * asked);
        ++offer.answers;
        offer.days_waiting = 0;
        offer.answered = 1;
        const TEAM *job_team = get_loaded_team(offer.job_team_id);
        // The post may have been filled since the offer was made; it is then turned down without a
        // reaction. An extension is exempt, as he holds the post himself.
        if (job_team && !offer.extension && !ai_roster_moves_link.needs_staff_member(job_team, offer.staff_slot)) {
            offer.status = COACH_CONTRACT::STATUS_TURNED_DOWN;
        } else if (offer.salary < required) {
            offer.status = COACH_CONTRACT::STATUS_TURNED_DOWN;
            react(this, offer, REACTION_TOO_LOW);
            if (coach_market_is_human_run(get_loaded_team(offer.offering_team_id)))
                human_involved = true;
        } else {
            accepted.push_back(&offer);
        }
    }

    const WORLD *world = get_loaded_world();
    CALENDAR_DATE deadline;
    // Looked up again because the offers answered just now can take part.
    COACH_CONTRACT *current_best = get_best_offer(false);
    if (current_best) {
        deadline = current_best->offer_date;
        const int wait_divisor = world && world->online_league ? 50 : 20;
        // A greedier coach holds out longer from the date of his best offer: greed 100 gives 2 + 5
        // = 7 days, or 4 in an online league. With no answered offer standing the deadline stays
        // unset.
        deadline.add_days(2 + personality_greed / wait_divisor);
    }

    for (COACH_CONTRACT *offer : accepted) {
        // An extension is agreed at once, but only if it beats every other answered offer. It
        // fills the extension fields and needs no hire.
        if (offer == current_best && offer->extension) {
            react(this, *offer, REACTION_SIGNED);
            for (COACH_CONTRACT *other : accepted)
                if (other != offer)
                    react(this, *other, REACTION_SIGNED_ELSEWHERE);
            contract_extension_salary = offer->salary;
            contract_extension_years = offer->years;
            if (TEAM *team = get_loaded_team(team_id)) {
                std::string line = "Signed ";
                line += get_staff_position_text(occupation, true).c_str();
                line += " ";
                line += get_html_link().c_str();
                line += " to a " + std::to_string(offer->years) + "-year contract extension.";
                team->add_transaction_line(line.c_str(), true, true);
            }
            changed = 1;
            clear_offers();
            // clear_offers has deleted what accepted, current_best and best_before point to, so
            // nothing below may run.
            return;
        }
        if (offer == current_best) {
            react(this, *offer, REACTION_PREFERRED);
        } else {
            react(this, *offer, REACTION_HAS_BETTER);
            if (coach_market_is_human_run(get_loaded_team(offer->offering_team_id)))
                human_involved = true;
        }
    }

    // Stays true when no offer is waiting for an answer; one waiting offer from a league in
    // preseason or offseason makes it false.
    bool all_in_season = true;
    for (const std::unique_ptr<COACH_CONTRACT> &offer : offers) {
        if (offer->answered)
            continue;
        const LEAGUE *league = coach_market_league_of(get_loaded_team(offer->offering_team_id));
        if (league
            && (league->league_state == LEAGUE_STATE_PRESEASON || league->league_state == LEAGUE_STATE_OFFSEASON))
            all_in_season = false;
    }

    const LEAGUE *league = coach_league(*this);
    // While his own league is in season, offers he has not answered compete too, and such an offer
    // can be signed directly.
    const bool unanswered_count = league && coach_market_in_season(league);
    COACH_CONTRACT *best = league ? get_best_offer(unanswered_count) : nullptr;
    // A standing extension is never signed here, since that path is for a hire into a post.
    if (best && !human_involved && !best->extension) {
        const TEAM *offering = get_loaded_team(best->offering_team_id);
        const LEAGUE *offering_league = coach_market_league_of(offering);
        // He signs only when no waiting offer comes from a league out of season, the best offer's
        // league is in season, or its opening day is at most 30 days off.
        if (all_in_season || coach_market_in_season(offering_league) || opening_day_within(offering, 30)) {
            const int n = 1 + 6 * game_rand() / GAME_RAND_MAX;
            const bool past_deadline = world && deadline.is_set() && world->current_date.is_after(deadline);
            const bool offseason = offering_league && offering_league->league_state == LEAGUE_STATE_OFFSEASON;
            // In the offseason he signs on about one day in six, or once the deadline has passed;
            // at other times he signs at once.
            if (n == 1 || past_deadline || !offseason) {
                sign_offer(this, *best);
                // The hire has deleted the offers, so best_before must not be used after this.
                return;
            }
        }
    }
    // Nothing an offer's value reads has moved since the best was found: the
    // answered offers' best is that one when the unanswered did not count.
    if (best_before && best_before != (league && !unanswered_count ? best : get_best_offer(false)))
        react(this, *best_before, REACTION_OUTBID_TODAY);
}
