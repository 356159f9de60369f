// fatigue.cpp - whether a pitcher is fit to start, how rested a player is
// today, whether he can play, and the daily shift of his fatigue window.
// The engine asks these before and during every game: they read bytes and
// the loaded league's records only, and allocate nothing.
#include "model/ratings/fatigue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int TODAY = FATIGUE_DAYS - 1;
constexpr int HEAVY_OUTING_PITCHES = 70;
constexpr int FATIGUE_POINTS_RECOVERED_DAILY = 150;

// The quality of one pitch at a velocity, as the starter grade weighs it.
double pitch_quality(PITCH pitch, int rating, int velocity)
{
    const double speed = 10.0 * velocity;
    switch (pitch) {
    case PITCH::FASTBALL: return speed * 0.6 + 0.4 * rating;
    case PITCH::SLIDER: return speed * 0.3 + 0.7 * rating;
    case PITCH::SPLITTER: return speed * 0.4 + 0.6 * rating;
    case PITCH::CUTTER: return speed * 0.5 + 0.5 * rating;
    case PITCH::KNUCKLEBALL: return 2.0 * rating;
    case PITCH::CHANGEUP:
    case PITCH::CIRCLECHANGE: return rating;
    default: return speed * 0.2 + 0.8 * rating;
    }
}

// The good-pitch threshold of the main league, from which every league's
// is measured.
int main_threshold(int32_t average_stuff, double stuff_modifier)
{
    const int threshold = round_to_int(0.65 * average_stuff);
    return threshold == 0 ? round_to_int(50 * stuff_modifier) : threshold;
}

// The good-pitch threshold H of the grading league, measured on the main one.
int starter_threshold(const LEAGUE &main_league, const LEAGUE &grading_league)
{
    int threshold = main_threshold(main_league.avg_rating_stuff, main_league.player_creation_modifier_stuff);
    if (&grading_league != &main_league)
        threshold = round_to_int(threshold * grading_league.ml_equivalencies_k);
    const int level = grading_league.league_level;
    if (level > LEAGUE_LEVEL_MAJOR)
        threshold = round_to_int(0.9 * threshold);
    if (level == LEAGUE_LEVEL_SINGLE_A)
        threshold = round_to_int(0.75 * threshold);
    else if (level == LEAGUE_LEVEL_SHORT_SEASON_A)
        threshold = round_to_int(0.4 * threshold);
    else if (level == LEAGUE_LEVEL_ROOKIE || level >= LEAGUE_LEVEL_COLLEGE)
        threshold = 1;
    return threshold;
}

// A command pitcher (many pitches or a knuckleball, little stuff, much
// control and movement) needs less from each pitch.
// The tests of the command bonus on the set that read the main league's
// figures; the bonus applies when they pass and he has the pitches.
bool command_figures_pass(const PITCHING_RATING_SET &set, int32_t average_stuff, int league_sum)
{
    return set.stuff < average_stuff && set.control + set.movement > league_sum && league_sum > 50;
}

bool has_command_pitches(const PLAYER &player)
{
    return player.true_pitching_ratings.pitches_talent[PITCH::KNUCKLEBALL] > 0 || player.count_pitches(false) > 2;
}

int apply_command_bonus(const PLAYER &player, const LEAGUE &main_league, bool potential, int threshold)
{
    const PITCHING_RATINGS &ratings = player.true_pitching_ratings;
    const PITCHING_RATING_SET &set = potential ? ratings.talent : ratings.overall;
    const int own_sum = set.control + set.movement;
    const int league_sum = main_league.avg_rating_movement + main_league.avg_rating_control;
    // The pitches are counted last: most pitchers fail the plain tests.
    if (command_figures_pass(set, main_league.avg_rating_stuff, league_sum) && has_command_pitches(player))
        return round_to_int(threshold / (static_cast<double>(own_sum) / league_sum));
    return threshold;
}

struct PITCH_COUNTS {
    int good = 0;       // N
    int good_sum = 0;
    int decent = 0;     // K
    int usable = 0;     // J
};

PITCH_COUNTS count_good_pitches(const PLAYER &player, bool potential, int threshold, int level)
{
    const PITCH_SET &pitches = potential ? player.true_pitching_ratings.pitches_talent
                                         : player.true_pitching_ratings.pitches;
    const int velocity = player.true_pitching_ratings.misc.velocity;
    const int half = threshold / 2;
    PITCH_COUNTS counts;
    for (int index = 0; index < PITCH_COUNT; ++index) {
        const PITCH pitch = static_cast<PITCH>(index);
        const int rating = pitches[pitch];
        if (rating == 0)
            continue;
        const double quality = pitch_quality(pitch, rating, velocity);
        const int weight = pitch == PITCH::KNUCKLEBALL ? 2 : 1;
        if (quality >= threshold) {
            counts.good += weight;
            counts.good_sum += weight * round_to_int(quality);
        }
        if (quality >= half || (level == LEAGUE_LEVEL_SINGLE_A && quality >= round_to_int(0.75 * half))
            || level > LEAGUE_LEVEL_SINGLE_A)
            counts.decent += weight;
        if (quality >= round_to_int(0.8 * half) || level > LEAGUE_LEVEL_DOUBLE_A)
            counts.usable += weight;
    }
    return counts;
}

int grade_from_counts(const PITCH_COUNTS &counts, int threshold, int level)
{
    const int enough = level > 6 ? 1 : 2;   // O
    if (counts.good <= 1)
        return 0;
    if (counts.good != enough)
        return 4;
    const int sum = counts.good_sum;
    if (counts.decent > enough) {
        if (sum < 2 * threshold)
            return 1;
        if (sum < round_to_int(3.5 * threshold))
            return 2;
        return sum < 5 * threshold ? 3 : 4;
    }
    if (counts.usable > enough) {
        if (sum < 2 * threshold)
            return 1;
        return sum < round_to_int(3.5 * threshold) ? 2 : 3;
    }
    return sum < 5.5 * threshold ? 1 : 2;
}

// The grade of the pitches, counted again only when the pitches of the kind
// asked and the velocity differ from those kept on the player, or no grade
// kept with them is of the threshold and level: most asks find one.
int grade_from_pitches(const PLAYER &player, bool potential, int threshold, int level)
{
    const PITCH_SET &pitches = potential ? player.true_pitching_ratings.pitches_talent
                                         : player.true_pitching_ratings.pitches;
    const uint8_t velocity = player.true_pitching_ratings.misc.velocity;
    PLAYER::KEPT_STARTER_GRADE &kept = player.kept_starter_grades[potential ? 1 : 0];
    if (kept.velocity == velocity && kept.pitches == pitches) {
        for (const PLAYER::KEPT_STARTER_GRADING &grading : kept.gradings)
            if (grading.grade >= 0 && grading.threshold == threshold && grading.level == level)
                return grading.grade;
    } else {
        // Other pitches: no grade kept counts any more.
        kept.pitches = pitches;
        kept.velocity = velocity;
        kept.next = 0;
        for (PLAYER::KEPT_STARTER_GRADING &grading : kept.gradings)
            grading.grade = -1;
    }
    const int grade = grade_from_counts(count_good_pitches(player, potential, threshold, level), threshold, level);
    PLAYER::KEPT_STARTER_GRADING &grading = kept.gradings[kept.next];
    kept.next = static_cast<uint8_t>((kept.next + 1) % PLAYER::KEPT_STARTER_GRADINGS);
    grading.threshold = threshold;
    grading.level = static_cast<uint8_t>(level);
    grading.grade = static_cast<int8_t>(grade);
    return grade;
}

// What the pitcher's six-day window says.
struct PITCH_WINDOW {
    int total = 0;            // S
    int last_outing = 0;      // b: pitches on the most recent day with pitches
    int days_since = 6;       // R: 0 today .. 5, 6 when none
    int longest_run = 0;      // M: consecutive days with pitches
    bool heavy = false;       // a day above 70 pitches
    bool run_of_4 = false;    // pitches on 4 days running, ending today or yesterday
    bool run_of_3 = false;
    bool run_of_2 = false;
};

// What the days with pitches alone say, by their pattern (bit d for day
// d). The run ending yesterday is the run before today's day is added; the
// longer of it and today's is the recent run (today's is one longer when
// there are pitches today, else 0).
struct DAYS_PITCHED {
    uint8_t longest_run = 0;
    uint8_t recent_run = 0;
    int8_t last_day = -1;
};

constexpr int WINDOW_PATTERNS = 1 << FATIGUE_DAYS;

constexpr std::array<DAYS_PITCHED, WINDOW_PATTERNS> DAYS_PITCHED_BY_PATTERN = [] {
    std::array<DAYS_PITCHED, WINDOW_PATTERNS> table{};
    for (int pattern = 0; pattern < WINDOW_PATTERNS; ++pattern) {
        DAYS_PITCHED &days = table[static_cast<size_t>(pattern)];
        int run = 0;
        int run_to_yesterday = 0;
        for (int day = 0; day < FATIGUE_DAYS; ++day) {
            const bool pitched = (pattern >> day) & 1;
            if (day == TODAY)
                run_to_yesterday = run;
            run = pitched ? run + 1 : 0;
            days.longest_run = static_cast<uint8_t>(std::max<int>(days.longest_run, run));
            days.last_day = pitched ? static_cast<int8_t>(day) : days.last_day;
        }
        days.recent_run = static_cast<uint8_t>(std::max(run, run_to_yesterday));
    }
    return table;
}();

// A pitcher's state is asked for at every game's set-up and by the
// managers' rest checks: the six days' counts are summed and their pattern
// taken in one unrolled pass without branches, and the runs read from the
// pattern's row.
PITCH_WINDOW read_window(const uint16_t (&pitches)[FATIGUE_DAYS])
{
    PITCH_WINDOW window;
    unsigned pattern = 0;
    int most = 0;
#pragma GCC unroll 6
    for (int day = 0; day < FATIGUE_DAYS; ++day) {
        const int count = pitches[day];
        window.total += count;
        most = std::max(most, count);
        pattern |= (count > 0 ? 1u : 0u) << day;
    }
    window.heavy = most > HEAVY_OUTING_PITCHES;
    const DAYS_PITCHED &days = DAYS_PITCHED_BY_PATTERN[pattern];
    window.longest_run = days.longest_run;
    if (days.last_day >= 0) {
        window.last_outing = pitches[days.last_day];
        window.days_since = TODAY - days.last_day;
    }
    window.run_of_4 = days.recent_run >= 4;
    window.run_of_3 = days.recent_run >= 3;
    window.run_of_2 = days.recent_run >= 2;
    return window;
}

static_assert(PITCHER_REST_RULES().rotation_size == STAFF_DEFAULT_ROTATION);

// The rest skill of the doctor of the player's organization, 0 without one.
int organization_doctor_heal_rest(int32_t organization_id)
{
    const TEAM *team = get_loaded_team(organization_id);
    const COACH *doctor = team ? get_loaded_coach(team->doctor) : nullptr;
    return doctor ? doctor->heal_rest : 0;
}

// The recovery skill w: 100 unless the complete coaching system is on.
int recovery_skill(int32_t organization_id)
{
    const WORLD *world = get_loaded_world();
    if (!world || !world->use_coaches)
        return 100;
    return organization_doctor_heal_rest(organization_id);
}

// The league's stamina strategy of the team's parent league; the recovery
// skill is left to be looked up.
PITCHER_REST_RULES stamina_rules(int32_t team_id)
{
    PITCHER_REST_RULES rules;
    rules.recovery_known = false;
    const TEAM *team = get_loaded_team(team_id);
    const LEAGUE *league = team ? get_loaded_parent_league(team->league_id) : nullptr;
    if (!league)
        return rules;
    rules.stamina_setting = league->strategy.strategy_pitcher_stamina;
    rules.rotation_size = league->strategy.strategy_rotation_size;
    rules.stamina_factor = 1.15 + 0.15 * rules.stamina_setting + (rules.stamina_setting == 2 ? 0.2 : 0.0);
    return rules;
}

int reliever_pitches(const PITCH_WINDOW &window, const PITCHER_REST_RULES &rules, int stamina, bool knuckleball,
                     int *capacity)
{
    int limit = std::min(80, round_to_int(rules.stamina_factor * 0.4 * std::min(stamina, 50)) + 30);
    if (knuckleball)
        limit = round_to_int(1.3 * limit);
    *capacity = limit;
    const int setting = rules.stamina_setting < 0 ? rules.stamina_setting + 1 : rules.stamina_setting;
    const int full = round_to_int(limit * (2.5 + 0.5 * setting));
    int available = std::min(full - window.total, limit);
    const int rest = setting + (window.days_since - 1) + (2 * window.last_outing <= limit ? 1 : 0);
    available = round_to_int(available * (1 + 0.2 * rest));
    if (window.run_of_4)
        available = round_to_int(0.4 * available);
    else if (window.run_of_3)
        available = round_to_int(0.5 * available);
    else if (window.run_of_2)
        available = round_to_int(0.7 * available);
    return round_to_int(available * (1 - 0.2 * window.longest_run));
}

int starter_pitches(const PITCH_WINDOW &window, const PITCHER_REST_RULES &rules, int stamina, bool knuckleball,
                    int *capacity)
{
    int vigour = rules.stamina_setting + 1 + (rules.stamina_setting > 0 ? 1 : 0) + (rules.rotation_size < 3 ? 1 : 0);
    const int heavy_limit = 10 * vigour + 110;   // W
    int limit = std::max(80, round_to_int(rules.stamina_factor * 0.3 * (stamina - 50)) + 90);
    if (knuckleball)
        limit = round_to_int(1.2 * limit);
    if (rules.stamina_setting < 0 && limit > 100)
        limit = 100 + round_to_int(0.65 * (limit - 100));
    *capacity = limit;

    const int full = vigour < 0 ? round_to_int(limit * (2 + 0.2 * vigour)) : round_to_int(limit * (1.9 + 0.1 * vigour));
    int available = std::min(full + 10 - window.total, limit);
    const int idle_days = window.days_since - 1;   // U
    if (idle_days + vigour < 4 && window.last_outing > heavy_limit)
        available -= window.last_outing - heavy_limit;

    if (2 * window.last_outing <= limit)
        ++vigour;
    if (4 * window.last_outing <= limit)
        ++vigour;
    if (vigour >= 1)
        --vigour;
    const int rest = idle_days + vigour;   // Y
    if (rest < 3)
        available -= round_to_int((3 - rest) * 0.3 * available);
    else if (rest == 3)
        available = round_to_int((0.8 + 0.001 * stamina) * available);
    else if (rest == 5)
        available = round_to_int(1.3 * available);
    else if (rest > 5)
        available = limit;
    return available;
}

void fill_pitcher_state(const PLAYER &player, FATIGUE_STATE *state, bool force_starter,
                        const PITCHER_REST_RULES &rules)
{
    const PITCH_WINDOW window = read_window(player.fatigue_pitches);
    const int stamina = player.true_pitching_ratings.misc.stamina;
    const bool knuckleball = player.true_pitching_ratings.pitches[PITCH::KNUCKLEBALL] > 0;
    const bool starter = (stamina >= 50 && player.role <= ROLE_STARTER) || window.heavy || force_starter;

    int capacity = 0;
    int available = starter ? starter_pitches(window, rules, stamina, knuckleball, &capacity)
                            : reliever_pitches(window, rules, stamina, knuckleball, &capacity);
    available = std::max(available, 0);
    if (available < capacity) {
        const int recovery = rules.recovery_known ? rules.recovery : recovery_skill(player.organization_id);
        available = round_to_int((0.9 + recovery / 1000.0) * available);
    }
    available = std::min(available, capacity);

    state->pitches_available = available;
    state->capacity = capacity;
    state->tired = available < round_to_int(capacity / 2.0) ? 1 : 0;
    state->rested_percent = capacity > 0 ? 100.0 * available / capacity : 0;
}

void fill_position_player_state(const PLAYER &player, FATIGUE_STATE *state)
{
    state->pitches_available = POSITION_PLAYER_PITCHES_AVAILABLE;
    state->capacity = 0;
    state->rested_percent = 100;
    state->tired = 0;
    const int limit = 3 * player.age - player.personality_work_ethic / 10 + 130;
    if (player.fatigue_points > limit) {
        const int excess = (player.fatigue_points - limit) / 2;
        state->rested_percent = std::max(0, 100 - excess);
        state->tired = 1;
    }
}

// A pitcher's state asked for on his own, the rules looked up now: out of
// line, so that the many asks for position players take no stack frame.
[[gnu::noinline]] void fill_asked_pitcher_state(const PLAYER &player, FATIGUE_STATE *state, bool force_starter)
{
    fill_pitcher_state(player, state, force_starter, stamina_rules(player.team_id));
}

}   // namespace

PITCHER_REST_RULES pitcher_rest_rules(int32_t team_id, int32_t organization_id)
{
    PITCHER_REST_RULES rules = stamina_rules(team_id);
    rules.recovery = recovery_skill(organization_id);
    rules.recovery_known = true;
    return rules;
}

STARTER_GRADING starter_grading_in(int32_t league_id, bool potential)
{
    STARTER_GRADING grading;
    const LEAGUE *main_league = get_loaded_main_league();
    if (!main_league)
        return grading;
    const LEAGUE *grading_league = potential ? nullptr : get_loaded_league(league_id);
    if (!grading_league)
        grading_league = main_league;
    grading.main_league = main_league;
    grading.threshold = starter_threshold(*main_league, *grading_league);
    grading.level = grading_league->league_level;
    return grading;
}

int starting_pitcher_grade(const PLAYER &pitcher, const STARTER_GRADING &grading, bool potential)
{
    const int stamina = pitcher.true_pitching_ratings.misc.stamina;
    if (stamina < 25)
        return 0;
    if (stamina < 50 || !grading.main_league)
        return 1;
    const int threshold = apply_command_bonus(pitcher, *grading.main_league, potential, grading.threshold);
    return grade_from_pitches(pitcher, potential, threshold, grading.level);
}

STARTER_GRADE_FIGURES starter_grade_figures(const LEAGUE &main_league)
{
    return {main_league.avg_rating_stuff, main_league.avg_rating_movement, main_league.avg_rating_control,
            main_league.player_creation_modifier_stuff};
}

bool starter_grades_agree(const PLAYER &pitcher, const STARTER_GRADE_FIGURES &a, const STARTER_GRADE_FIGURES &b)
{
    // Below a starter's stamina no grade reads the main league.
    if (pitcher.true_pitching_ratings.misc.stamina < 50)
        return true;
    // Every league's threshold is measured from the main one's alone.
    if (main_threshold(a.stuff, a.stuff_modifier) != main_threshold(b.stuff, b.stuff_modifier))
        return false;
    const int sum_a = a.movement + a.control;
    const int sum_b = b.movement + b.control;
    const PITCHING_RATINGS &ratings = pitcher.true_pitching_ratings;
    for (const PITCHING_RATING_SET *set : {&ratings.overall, &ratings.talent}) {
        const bool passes_a = command_figures_pass(*set, a.stuff, sum_a);
        const bool passes_b = command_figures_pass(*set, b.stuff, sum_b);
        // The bonus is the same when it applies at neither, or at both with
        // the same league sum.
        const bool may_differ = passes_a != passes_b || (passes_a && sum_a != sum_b);
        if (may_differ && has_command_pitches(pitcher))
            return false;
    }
    return true;
}

int PLAYER::get_starting_pitcher_grade(int32_t league_id, bool potential) const
{
    // Only pitchers fit to start are graded: the leagues are looked up for them alone.
    if (true_pitching_ratings.misc.stamina < 50)
        return starting_pitcher_grade(*this, STARTER_GRADING(), potential);
    return starting_pitcher_grade(*this, starter_grading_in(league_id ? league_id : this->league_id, potential),
                                  potential);
}

FATIGUE_STATE *PLAYER::get_fatigue_state(FATIGUE_STATE *state, bool force_starter) const
{
    *state = FATIGUE_STATE();
    if (position == POSITION_PITCHER)
        fill_asked_pitcher_state(*this, state, force_starter);
    else
        fill_position_player_state(*this, state);
    return state;
}

FATIGUE_STATE *get_pitcher_fatigue_state(const PLAYER &pitcher, FATIGUE_STATE *state,
                                         const PITCHER_REST_RULES &rules)
{
    *state = FATIGUE_STATE();
    // Rules whose recovery is left to be looked up read the organization's
    // doctor: they are worked out afresh.
    if (!rules.recovery_known) {
        fill_pitcher_state(pitcher, state, false, rules);
        return state;
    }
    // All the state is worked out from, in words: the window's six days,
    // stamina, role, whether he throws a knuckleball, and the rules. A mark
    // bit tells a kept state from the zeroes of none.
    static_assert(sizeof pitcher.fatigue_pitches == sizeof(uint64_t) + sizeof(uint32_t));
    uint64_t first_days = 0;
    uint32_t last_days = 0;
    std::memcpy(&first_days, pitcher.fatigue_pitches, sizeof first_days);
    std::memcpy(&last_days, reinterpret_cast<const char *>(pitcher.fatigue_pitches) + sizeof first_days,
                sizeof last_days);
    const bool knuckleball = pitcher.true_pitching_ratings.pitches[PITCH::KNUCKLEBALL] > 0;
    uint64_t factor = 0;
    std::memcpy(&factor, &rules.stamina_factor, sizeof factor);
    const uint64_t second_word = last_days | uint64_t{pitcher.true_pitching_ratings.misc.stamina} << 32
                                 | uint64_t{pitcher.role} << 40 | uint64_t{knuckleball} << 48 | uint64_t{1} << 56;
    const uint64_t rules_word = static_cast<uint32_t>(rules.stamina_setting)
                                | uint64_t{static_cast<uint32_t>(rules.rotation_size)} << 32;
    const uint64_t recovery_word = static_cast<uint32_t>(rules.recovery);
    PLAYER::KEPT_FATIGUE_STATE &kept = pitcher.kept_fatigue_state;
    // The window, which moves most days, is compared first.
    if (kept.made_from[0] == first_days && kept.made_from[1] == second_word && kept.made_from[2] == rules_word
        && kept.made_from[3] == recovery_word && kept.made_from[4] == factor) {
        state->pitches_available = kept.pitches_available;
        state->capacity = kept.capacity;
        state->tired = kept.tired;
        state->rested_percent = kept.rested_percent;
        return state;
    }
    fill_pitcher_state(pitcher, state, false, rules);
    kept.made_from[0] = first_days;
    kept.made_from[1] = second_word;
    kept.made_from[2] = rules_word;
    kept.made_from[3] = recovery_word;
    kept.made_from[4] = factor;
    kept.rested_percent = state->rested_percent;
    kept.pitches_available = state->pitches_available;
    kept.capacity = state->capacity;
    kept.tired = state->tired;
    return state;
}

bool PLAYER::is_available_to_play(bool require_rested) const
{
    if (removed_from_game)
        return false;
    if (require_rested) {
        FATIGUE_STATE state;
        if (get_fatigue_state(&state, false)->tired)
            return false;
    }
    if (injury_is_injured && !injury_dtd_injury)
        return false;
    if (dtd_injury_effect > 20)
        return false;
    if (is_suspended) {
        const LEAGUE *league = get_loaded_league(league_id);
        if (!league || league->league_state != LEAGUE_STATE_SPRING_TRAINING)
            return false;
    }
    return strategy_bench_days <= 0;
}

void PLAYER::update_condition_code()
{
    FATIGUE_STATE state;
    get_fatigue_state(&state, false);
    int16_t code = CONDITION_NORMAL;
    if (injury_is_injured && injury_dtd_injury)
        code = CONDITION_DAY_TO_DAY;
    else if (injury_is_injured)
        code = CONDITION_INJURED;
    else if (state.rested_percent < 40)
        code = CONDITION_EXHAUSTED;
    else if (state.rested_percent < 80)
        code = CONDITION_TIRED;
    else if (strategy_bench_days > 0)
        code = CONDITION_BENCHED;
    else if (recent_form_a)
        code = CONDITION_HOT;
    else if (recent_form_b)
        code = CONDITION_COLD;
    condition_code() = code;
}

int PLAYER::get_days_since_pitched() const
{
    for (int day = TODAY; day >= 0; --day) {
        if (fatigue_pitches[day] > 0)
            return TODAY - day;
    }
    return FATIGUE_DAYS;
}

void PLAYER::shift_fatigue_window()
{
    // Most players' windows hold no pitches at all: they stay as they are.
    // The whole window is read as two words, which every player's day asks.
    static_assert(sizeof fatigue_pitches == sizeof(uint64_t) + sizeof(uint32_t));
    uint64_t first_days = 0;
    uint32_t last_days = 0;
    std::memcpy(&first_days, fatigue_pitches, sizeof first_days);
    std::memcpy(&last_days, reinterpret_cast<const char *>(fatigue_pitches) + sizeof first_days, sizeof last_days);
    bool moved = (first_days | last_days) != 0;
    if (moved) {
        // One day on, through a copy: the overlapping std::copy was a call
        // to memmove for every pitcher of the day.
        decltype(fatigue_pitches) shifted = {};
        std::memcpy(shifted, fatigue_pitches + 1, sizeof fatigue_pitches - sizeof fatigue_pitches[0]);
        std::memcpy(fatigue_pitches, shifted, sizeof fatigue_pitches);
    }
    if (!fatigue_played_today && fatigue_points > 0) {
        fatigue_points = static_cast<uint16_t>(std::max(0, fatigue_points - FATIGUE_POINTS_RECOVERED_DAILY));
        moved = true;
    }
    fatigue_played_today = 0;
    if (moved)
        changed = 1;
}
