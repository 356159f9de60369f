// review.cpp - the in-season firing check, the season-end contract review
// and the job offers a human manager gets.
#include "ai/staff/review.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ai/links/news.h"
#include "ai/organization/affiliates.h"
#include "ai/organization/control_switches.h"
#include "ai/staff/hiring.h"
#include "ai/staff/slots.h"
#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Each daily check draws once from one of these ranges and compares the draw with an urge or
// chance, so a larger range means rarer dismissals: an urge of 5 is about 5 in 800 for a top-level
// team's staff and 5 in 4000 at an affiliate.
constexpr int AFFILIATE_DRAW_RANGE = 4000;
constexpr int TOP_HUMAN_DRAW_RANGE = 300;
constexpr int TOP_STAFF_DRAW_RANGE = 800;
constexpr int RECENT_GAMES = 10;

DATABASE *database() { return app_state.database; }

LEAGUE *league_of(const TEAM &team)
{
    DATABASE *loaded = database();
    return loaded ? loaded->get_league(team.league_id) : nullptr;
}

// Staff fields hold a person's id, with 0 for an empty slot, so callers test the returned pointer
// instead of the id.
COACH *coach_of(int32_t id)
{
    DATABASE *loaded = database();
    return loaded && id > 0 ? loaded->get_coach(id) : nullptr;
}

// Both the flag and a positive id are needed. Clearing them ends his hold on the team, so a caller
// that still needs the manager must fetch him first.
HUMAN_MANAGER *human_of(const TEAM &team)
{
    DATABASE *loaded = database();
    return loaded && team.human_team && team.human_id > 0 ? loaded->get_human_manager(team.human_id) : nullptr;
}

bool coaches_on()
{
    const DATABASE *loaded = database();
    return loaded && loaded->world && loaded->world->use_coaches;
}

bool scouting_on()
{
    const DATABASE *loaded = database();
    return loaded && loaded->world && loaded->world->use_scouts;
}

bool won(const GAME_RESULT &game) { return game.runs_scored > game.runs_allowed; }

int wins_in_last_games(const TEAM &team)
{
    int wins = 0;
    const int32_t count = team.game_results.count();
    // With fewer than ten games played the window starts at 0: a count of 7 gives max(0, -3).
    // Early in a season the total is therefore low simply because few games exist.
    for (int32_t i = std::max(0, count - RECENT_GAMES); i < count; ++i)
        wins += won(*team.game_results.get(i)) ? 1 : 0;
    return wins;
}

// In its league's playoffs or its association's.
bool in_playoffs(const TEAM &team)
{
    const DATABASE *loaded = database();
    const LEAGUE *league = loaded ? loaded->get_league(team.league_id) : nullptr;
    if (!league)
        return false;
    if (league->is_team_in_playoffs(team.team_id))
        return true;
    // Reached with a league found, which also proves the database is loaded, so it can be used
    // here without another test.
    const ASSOCIATION *association = league->association_id > 0 ? loaded->get_association(league->association_id) : nullptr;
    return association && association->is_team_in_playoffs(team.team_id);
}

// The computer's say over the staff below the general manager.
bool computer_handles_staff(const TEAM &team)
{
    if (team.parent_team_id == 0)
        return computer_handles(team, static_cast<int>(CONTROL_KIND::TRANSACTIONS), true);
    // An affiliate is judged by its parent's settings and by a different control kind, and an
    // affiliate whose parent cannot be found counts as not handled.
    const TEAM *parent = team.get_parent_team();
    return parent && computer_handles(*parent, static_cast<int>(CONTROL_KIND::MINOR_LEAGUE_SIGNINGS), true);
}

// Whether the world or the manager's own settings keep him from being fired.
bool humans_protected()
{
    // Tests the world's switch alone; a manager's own exemptions are read by manager_exempt.
    const DATABASE *loaded = database();
    return loaded && loaded->world && loaded->world->humans_cannot_be_fired;
}

bool manager_exempt(const HUMAN_MANAGER &human)
{
    return human.cannot_be_fired || human.firing_exemptions[0] || human.firing_exemptions[1];
}

// A missing or zero reference gives 1.0, so a coach whose league has no statistics yet comes out
// exactly average instead of causing a division by zero.
double ratio(double value, double reference) { return reference > 0 ? value / reference : 1.0; }

// ---- The season-end review of one team.
class CONTRACT_REVIEW {
public:
    // Takes the season's figures once, so every review below judges by the same score and grade
    // even after people have left. The team must not be null. The initialisers run in the order
    // the fields are declared, and several of them read the team.
    explicit CONTRACT_REVIEW(TEAM *reviewed)
        : team(reviewed), league(league_of(*reviewed)), score(reviewed->get_season_score()),
          grade(season_grade(reviewed)), expectation(reviewed->finances.owner_expectation),
          missed_playoffs(reviewed->get_last_season_playoff_result() == 0), handles(computer_handles_staff(*reviewed))
    {
    }

    // The order matters. The human is judged first, since his promotion changes who controls the
    // team; extensions start before any contract is aged; and the manager is reviewed before the
    // bench coach, who may take a post that has just fallen vacant.
    void run()
    {
        review_human_general_manager();
        // A promotion takes the human off this team, so the answer stored by the constructor no
        // longer holds and is asked again.
        if (promote_human_manager())
            handles = computer_handles_staff(*team);
        start_extensions();
        if (coaches_on()) {
            review_general_manager();
            review_manager();
            review_bench_coach();
            review_coach(STAFF_PITCHING_COACH, pitching_coach_k());
            review_coach(STAFF_HITTING_COACH, hitting_coach_k());
            review_doctor();
        }
        if (scouting_on()) {
            review_scouting_director();
            // A scout whose contract has run out leaves without a draw and without regard to who
            // controls the team.
            for (int slot = STAFF_FIRST_SCOUT; slot <= STAFF_LAST_SCOUT; ++slot)
                if (COACH *scout = age_contract(slot); scout && scout->contract_years == 0)
                    leave(scout, "Scout");
        }
        // The departure message depends on whether a human runs the organisation, so an
        // affiliate's losses are reported when its parent is in human hands.
        const TEAM *organization = team->parent_team_id != 0 ? team->get_parent_team() : team;
        if (!departures.empty() && organization && organization->human_team)
            ai_news_link.send_personnel_leaving_message(departures.c_str(), team);
        // The human's review above and the in-season checks skip on these marks, so they are
        // cleared last: earlier would hide this season's firings from that review, and not at all
        // would block next season's checks.
        team->general_manager_fired = team->manager_fired = 0;
        team->pitching_coach_fired = team->hitting_coach_fired = 0;
    }

private:
    void review_human_general_manager()
    {
        HUMAN_MANAGER *human = human_of(*team);
        if (!human || humans_protected())
            return;
        // Results against the owner's expectation, with one point more for reaching the playoffs:
        // grade 4 against an expectation of 3 adds 2, grade 1 against 3 takes 2 away. The total
        // carries over from season to season, hence the clamp to what 16 bits hold.
        const int change = grade - expectation + (grade >= 4 ? 1 : 0);
        human->expectation_score = static_cast<int16_t>(std::clamp(human->expectation_score + change, -32768, 32767));
        if (team->manager_fired || team->general_manager_fired || !missed_playoffs || score >= 30
            || human->cannot_be_fired)
            return;
        const int confidence = human->expectation_score;
        // A better score or career widens the draw and lowers the risk. The threshold is 3 until
        // confidence drops below -2, and then grows with it: -5 gives a threshold of 5.
        if (get_random_number(score + 2 * human->calc_career_rating()) < (confidence < -2 ? -confidence : 3))
            team->fire_general_manager();
    }

    bool promote_human_manager()
    {
        HUMAN_MANAGER *human = human_of(*team);
        // A human cannot displace another human, so a higher team that already has one ends the
        // matter.
        TEAM *higher = human && team->parent_team_id != 0 ? get_next_higher_team(team) : nullptr;
        if (!higher || higher->human_team)
            return false;
        const bool higher_is_top = higher->parent_team_id == 0;
        if (higher_is_top && !needs_staff_member(*higher, STAFF_GENERAL_MANAGER))
            return false;
        // The step to the top level is judged one grade harder. Grade 3 against an expectation of
        // 3 gets a coin flip for a higher affiliate, but counts as 2 for the top team and fails.
        // Grade 5 passes in either case.
        const int judged = grade - (higher_is_top ? 1 : 0);
        if (!(judged > expectation || (judged == expectation && coin_flip()) || grade == 5))
            return false;
        // The old team is released before the new one is assigned, because assign_human_manager
        // writes only to the team it is given. The manager was fetched above, while these fields
        // still led to him.
        team->human_team = 0;
        team->human_id = 0;
        assign_human_manager(higher, human);
        std::string text = "Congratulations!\nYou have been promoted, you now manage the ";
        text += higher->get_name(true).c_str();
        text += " in the ";
        const LEAGUE *higher_league = league_of(*higher);
        text += higher_league ? higher_league->name.c_str() : "";
        text += "!";
        request_sim_interrupt(true, VOND_STRING(text.c_str()), SIM_INTERRUPT_NO_PAGE, 0);
        ai_news_link.send_promotion_message(human);
        return true;
    }

    // Signed extensions become the contract in its last year.
    void start_extensions()
    {
        static constexpr int SLOTS[] = {1, 2, 3, 4, 5, 6, 12};
        for (int slot : SLOTS) {
            COACH *coach = coach_of(team->*staff_slot_field(slot));
            if (!coach || coach->contract_years != 1 || coach->contract_extension_years == 0)
                continue;
            coach->contract_salary = coach->contract_extension_salary;
            // The extra year is the one age_contract takes off later in the same review: a
            // three-year extension is stored as 4 and stands at 3 when the review ends.
            coach->contract_years = static_cast<uint8_t>(coach->contract_extension_years + 1);
            coach->contract_extension_salary = 0;
            coach->contract_extension_years = 0;
        }
    }

    // A season more in the business and one less on his contract.
    COACH *age_contract(int slot)
    {
        COACH *coach = coach_of(team->*staff_slot_field(slot));
        if (!coach)
            return nullptr;
        // Both counters are bytes. Without the limits, experience would wrap from 255 to 0 and a
        // spent contract from 0 to 255 years.
        if (coach->experience < UINT8_MAX)
            ++coach->experience;
        if (coach->contract_years > 0)
            --coach->contract_years;
        return coach;
    }

    void line(const std::string &text) { team->add_transaction_line(text.c_str(), true, true); }

    void extend(COACH *coach, const char *job)
    {
        // Years are added to what is left, which is 0 at the calls below, so the new term equals
        // the years announced. The salary stays as it was.
        const int added = 1 + get_random_in_range(0, 2);
        coach->contract_years = static_cast<uint8_t>(std::min(coach->contract_years + added, 255));
        line(std::string("Signed ") + job + " " + coach->get_html_link().c_str() + " to a " + std::to_string(added)
             + "-year contract extension.");
    }

    void leave(COACH *coach, const char *job)
    {
        // The log line and the message text are taken from the coach before release_coach acts on
        // him. run sends the collected departures once all reviews are done.
        line(std::string(job) + " " + coach->get_html_link().c_str() + " leaves the team, his contract was not renewed.");
        departures += coach->get_link_tag().c_str();
        departures += "\n";
        team->release_coach(coach, true);
    }

    void fire(COACH *coach) { fire_staff_member(team, coach->player_id, true); }

    // Below expectation this flips a coin, so two calls can disagree; ask once per decision.
    bool keeps_owner_happy() const { return grade >= expectation || coin_flip(); }

    void review_general_manager()
    {
        COACH *general = age_contract(STAFF_GENERAL_MANAGER);
        if (!general)
            return;
        // A lower score narrows the draw and makes dismissal likelier. Control is tested last, so
        // the draw is made for teams the computer does not handle too; moving the test forward
        // would shift the random sequence.
        if (score <= 20 && get_random_number(score + 5) <= 3 && handles) {
            fire(general);
            return;
        }
        // Where the computer has no say, an expired general manager is neither extended nor let go
        // here.
        if (general->contract_years != 0 || !handles)
            return;
        if (keeps_owner_happy())
            extend(general, "General Manager");
        else
            leave(general, "General Manager");
    }

    void review_manager()
    {
        COACH *manager = age_contract(STAFF_MANAGER);
        if (!manager)
            return;
        const bool affiliate = team->parent_team_id != 0;
        if (affiliate && manager->contract_years != 0)
            return;   // an affiliate looks only at a manager in his last year
        const int draw = get_random_number(affiliate ? 120 : 50);
        // The second way out is for ambitious owners: exactly one grade short of an expectation of
        // at least 4, with no playoffs, and then one time in five.
        const bool disappoints = grade == expectation - 1 && expectation >= 4 && missed_playoffs && one_in(5);
        // With a score of 10 a draw up to 12 dismisses him. The affiliate's wider draw, 120
        // against 50, makes the same score less dangerous there.
        if (handles && (draw <= 22 - score || disappoints)) {
            fire(manager);
            return;
        }
        if (manager->contract_years != 0)
            return;
        const COACH *bench = coach_of(team->bench_coach);
        // A bench coach who is good enough and better than the manager costs the manager his
        // renewal even when the owner is content. The post is then open when review_bench_coach
        // runs.
        const bool bench_is_better =
            bench && bench->manager_value >= 121 && bench->manager_value > manager->manager_value;
        if (keeps_owner_happy() && !bench_is_better)
            extend(manager, "Manager");
        else
            leave(manager, "Manager");
    }

    void review_bench_coach()
    {
        COACH *bench = age_contract(STAFF_BENCH_COACH);
        if (bench && bench->contract_years == 0) {
            if (handles && coin_flip())
                extend(bench, "Bench Coach");
            else
                leave(bench, "Bench Coach");
        }
        // Looked up again because the bench coach may just have left, in which case the earlier
        // pointer no longer speaks for the slot.
        bench = coach_of(team->bench_coach);
        if (team->manager || !bench)
            return;
        // Experience acts as the odds: 20 seasons pass when a draw from 50 falls below 20,
        // provided his manager value exceeds 100. A value above 160 is enough by itself.
        const bool steps_up = (bench->experience > 5 && get_random_number(50) < bench->experience
                               && bench->manager_value > 100)
                           || bench->manager_value > 160;
        if (!steps_up)
            return;
        line(std::string("Appointed Bench Coach ") + bench->get_html_link().c_str()
             + " to be the new manager of the team.");
        // The team's two slots and the coach's own occupation and position describe the same job
        // and must change together. His contract moves with him unchanged.
        team->bench_coach = 0;
        team->manager = bench->player_id;
        bench->occupation = STAFF_MANAGER;
        bench->position = COACH_MANAGER;
        copy_manager_strategy(team, *bench);
    }

    int pitching_coach_k() const
    {
        const double league_era = league ? league->league_pitching_stats.era : 0;
        // Percent worse than the league, positive when bad: an ERA of 5.20 against 4.00 gives 30.
        return static_cast<int>(std::lround((ratio(team->season_stats.pitching.era, league_era) - 1) * 100));
    }

    int hitting_coach_k() const
    {
        const double league_ops = league ? league->league_batting_stats[0].ops : 0;
        // The sign is turned round because a low OPS is the bad one: .675 against .750 gives 10.
        return static_cast<int>(std::lround((1 - ratio(team->season_stats.batting.ops, league_ops)) * 100));
    }

    void review_coach(int slot, int k)
    {
        COACH *coach = age_contract(slot);
        if (!coach)
            return;
        const char *job = slot == STAFF_PITCHING_COACH ? "Pitching Coach" : "Hitting Coach";
        // A top-level team may fire the coach in any year, an affiliate just when his contract has
        // run out.
        const bool considered = team->parent_team_id == 0 || coach->contract_years == 0;
        // The first ten percent are forgiven: k of 10 leaves nothing below the limit, while k of
        // 30 dismisses on draws from 1 to 19.
        if (considered && missed_playoffs && get_random_in_range(1, 100) < k - 10 && handles) {
            fire(coach);
            return;
        }
        if (coach->contract_years != 0)
            return;
        if (keeps_owner_happy())
            extend(coach, job);
        else
            leave(coach, job);
    }

    void review_scouting_director()
    {
        COACH *director = age_contract(STAFF_SCOUTING_DIRECTOR);
        if (!director || director->contract_years != 0)
            return;
        // Half are kept by the coin, and a director valued above 150 gets a second chance four
        // times in five, which makes about nine in ten.
        if (coin_flip() || (director->scout_value > 150 && !one_in(5)))
            extend(director, "Scouting Director");
        else
            leave(director, "Scouting Director");
    }

    void review_doctor()
    {
        COACH *doctor = age_contract(STAFF_TEAM_DOCTOR);
        if (!doctor || doctor->contract_years != 0)
            return;
        if (coin_flip() || (doctor->doctor_value > 150 && get_random_number(5) <= 4))
            extend(doctor, "Team Trainer");
        else
            leave(doctor, "Team Trainer");
    }

    TEAM *team;
    // Null when the team's league is not found; the two k methods then use 0 as the reference, and
    // ratio turns that into an average result.
    const LEAGUE *league;
    int score;
    int grade;
    int expectation;
    bool missed_playoffs;
    bool handles;
    std::string departures;
};

// A dismissal inside the staff pass comes after the pass's market is taken.
void dismiss(TEAM *team, int32_t person_id)
{
    // The market lists the free coaches as they stand when it is built, so building it after the
    // dismissal could offer today's fired coach as a candidate. Outside a pass, or with the market
    // already built, the call does nothing.
    take_staff_pass_market();
    fire_staff_member(team, person_id, true);
}

void consider_human_general_manager(TEAM *team, int score, int recent_wins, int games_per_team, int range)
{
    HUMAN_MANAGER *human = human_of(*team);
    // All gates must be open before a draw is made: a quarter of the schedule played, a poor
    // score, fewer than four recent wins and a streak of -3 or lower. In a 162-game schedule the
    // first possible day is after game 41.
    if (!human || humans_protected() || manager_exempt(*human) || team->g <= games_per_team / 4 || score >= 30 || in_playoffs(*team)
        || team->manager_fired || team->general_manager_fired || recent_wins >= 4 || team->streak >= -2)
        return;
    // Confidence from past seasons and career rating lower the urge: a confidence of -3, a rating
    // of 2 and a score of 15 give 40 + 15 - 6 - 15 = 34. The floor of 2 keeps a small risk for the
    // best of them.
    const int urge = 40 - 5 * human->expectation_score - 3 * human->calc_career_rating() - score;
    if (get_random_number(range) < std::max(urge, 2)) {
        take_staff_pass_market();
        team->fire_general_manager();
    }
}

} // namespace

// Grades run from 1 to 5. Playoff results 2 and 1 give 5 and 4 at once; otherwise the last
// season's figure decides, with 461 to 510 as the middle grade 2. A team without history gets -1
// and so grade 1.
int season_grade(TEAM *team)
{
    const int playoffs = team->get_last_season_playoff_result();
    if (playoffs == 2)
        return 5;
    if (playoffs == 1)
        return 4;
    // Must come before seed_key is read below, so that the figure is up to date.
    team->update_last_winning_pct();
    const int64_t last = team->history.count() > 0 ? team->seed_key : -1;
    if (last > 510)
        return 3;
    if (last < 461)
        return 1;
    return 2;
}

void consider_firing_staff(TEAM *team)
{
    const LEAGUE *league = team ? league_of(*team) : nullptr;
    if (!league || league->league_state != LEAGUE_STATE_REGULAR_SEASON)
        return;
    // Nobody is dismissed after a win. A team with no results yet passes on to the tests below.
    if (team->game_results.count() > 0 && won(*team->game_results.get(team->game_results.count() - 1)))
        return;
    const int score = team->get_season_score();
    const int recent_wins = wins_in_last_games(*team);
    const int games = league->rules_schedule_games_per_team;
    const bool affiliate = team->parent_team_id != 0;
    // Placed before the coaches test because a human can lose his job in a world that plays
    // without coaches.
    consider_human_general_manager(team, score, recent_wins, games, affiliate ? AFFILIATE_DRAW_RANGE : TOP_HUMAN_DRAW_RANGE);
    if (!coaches_on())
        return;
    const int range = affiliate ? AFFILIATE_DRAW_RANGE : TOP_STAFF_DRAW_RANGE;
    const bool losing = team->g > games / 4 && score < 30 && recent_wins < 4 && team->streak < -3;
    // Integer halves with a floor: a score of 10 gives 10, and 27 or more gives 2.
    const int urge = std::max((31 - score) / 2, 2);
    if (computer_fills_staff(*team)) {
        if (COACH *general = coach_of(team->general_manager);
            general && !team->general_manager_fired && losing && team->pct < 0.35 && get_random_number(range) < urge) {
            dismiss(team, general->player_id);
            // The manager goes with the general manager, without a draw of his own.
            if (team->manager && !team->manager_fired)
                dismiss(team, team->manager);
        }
        // Read afresh, since the block above may have dismissed him already.
        if (COACH *manager = coach_of(team->manager);
            manager && !team->manager_fired && losing && get_random_number(range) < urge)
            dismiss(team, manager->player_id);
    }
    if (!computer_handles_staff(*team) || team->pct >= 0.45 || team->g <= games / 2 || recent_wins >= 4
        || team->streak >= -2)
        return;
    // At .380 with an owner expectation of 3 this is 14 + 30 - 25 = 19. A team focus of 2 lowers
    // it to -1, so the draws below fail.
    const int chance = static_cast<int>(std::lround((0.45 - team->pct) * 200)) + 10 * team->finances.owner_expectation
                     - 25 - (team->team_focus == 2 ? 20 : 0);
    const double league_ops = league->league_batting_stats[0].ops;
    const double league_era = league->league_pitching_stats.era;
    // Each coach answers for his own side and gets his own draw: the hitting coach below nine
    // tenths of the league's OPS, the pitching coach above eleven tenths of its ERA.
    if (team->hitting_coach && !team->hitting_coach_fired && team->season_stats.batting.ops < 0.9 * league_ops
        && get_random_number(range) < chance)
        dismiss(team, team->hitting_coach);
    if (team->pitching_coach && !team->pitching_coach_fired && team->season_stats.pitching.era > 1.1 * league_era
        && get_random_number(range) < chance)
        dismiss(team, team->pitching_coach);
}

bool review_staff_contracts(TEAM *team)
{
    if (team)
        CONTRACT_REVIEW(team).run();
    // The result says nothing about what happened; it is true for a null team as well.
    return true;
}

bool would_offer_job(const HUMAN_MANAGER *manager, TEAM *team)
{
    const DATABASE *loaded = database();
    // A null manager stands for the active one, so callers may leave him out.
    if (!manager && loaded)
        manager = loaded->active_human_manager;
    if (!manager || !team)
        return false;
    if (manager->is_commissioner())
        return true;
    return would_offer_job_to_non_commissioner(manager, team);
}

bool would_offer_job_to_non_commissioner(const HUMAN_MANAGER *manager, TEAM *team)
{
    if (!manager || !team)
        return false;
    team->update_last_winning_pct();
    const int playoffs = team->get_last_season_playoff_result();
    // He gets no offer from his present team, its organisation or the team he had last.
    if (team->team_id == manager->team_id || team->team_id == manager->organization_id
        || team->team_id == manager->last_team_id)
        return false;
    const int64_t last = team->seed_key;
    const int career = manager->calc_career_rating();
    const LEAGUE *league = league_of(*team);
    const int64_t year = league ? league->season_year : 0;
    if (team->parent_team_id == 0) {
        if (coaches_on() && !needs_staff_member(*team, STAFF_GENERAL_MANAGER))
            return false;
        const bool affiliated = has_affiliates(team);
        // The standard a team sets is compared with his career rating. Without affiliates, a
        // figure of 590 and a playoff result of 1 ask for 0 + 3 + 1 = 4.
        const int expected = (affiliated ? 3 : 0)
                           + (last > 620 ? 4 : last > 580 ? 3 : last > 520 ? 2 : last > 480 ? 1 : 0) + playoffs;
        // The chance for a manager who falls short comes from fixed numbers instead of a draw, so
        // asking again in the same season gives the same answer. Three remainders in twenty pass.
        const int64_t spread = year + manager->seed_1 + team->team_id;
        return career >= expected || (expected == career + 1 && !affiliated && spread % 20 < 3)
            || (expected == career + 2 && spread % 50 < 3);
    }
    if (coaches_on() && !needs_staff_member(*team, STAFF_MANAGER))
        return false;
    const int level_bonus = team->level == 2 ? 3 : team->level == 3 ? 2 : team->level == 4 ? 1 : 0;
    // A level 3 team with a figure of 520 and no playoffs asks for 1 + 2 = 3. A manager rated 2
    // still gets the offer when spread leaves 0, 1 or 2 after division by 20; one rated 1 needs
    // the same after division by 50.
    const int expected = (last > 550 ? 2 : last > 500 ? 1 : 0) + level_bonus + playoffs;
    const int64_t spread = year + manager->seed_2 + team->team_id;
    return career >= expected || (expected == career + 1 && spread % 20 < 3)
        || (expected == career + 2 && spread % 50 < 3);
}

// The world's daily job-offer pass is the one loop; the new game's first
// day calls it here.
int offer_jobs_to_unemployed_managers()
{
    DATABASE *loaded = database();
    return loaded && loaded->world ? loaded->world->make_job_offers() : 0;
}

TEAM *get_next_higher_team(const TEAM *team)
{
    TEAM *parent = team ? team->get_parent_team() : nullptr;
    if (!parent)
        return nullptr;
    PTRARRAY teams;
    get_affiliates_by_level(parent, &teams);
    // The parent is added to its affiliates so that the top job can be the next step up.
    teams.add(parent);
    // The nearest level above this one; the first of the organisation's
    // teams at that level.
    TEAM *next = nullptr;
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *candidate = teams.get_as<TEAM>(i);
        // Lower numbers are higher levels. From level 4, with teams at 1, 2 and 3, this settles on
        // 3. The strict comparison keeps the first team found when two share a level.
        if (candidate && candidate != team && candidate->level < team->level && (!next || candidate->level > next->level))
            next = candidate;
    }
    return next;
}
