// create_player.cpp - the one way a random player is made: position, age,
// rating context, hidden numbers, every rating and his career status.
#include "model/people/player_creation.h"

#include <algorithm>

#include "model/leagues/league.h"
#include "model/links/setup.h"
#include "model/people/player.h"
#include "model/people/school.h"
#include "model/ratings/batting_generation.h"
#include "model/ratings/body_generation.h"
#include "model/ratings/created_history.h"
#include "model/ratings/created_service_time.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/fielding_generation.h"
#include "model/ratings/hidden_dice.h"
#include "model/ratings/person_attributes.h"
#include "model/ratings/pitching_generation.h"
#include "model/ratings/platoon_generation.h"
#include "model/ratings/prospect_ratings.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"

namespace {

// league_context compares an amateur league's league_level with this to set player->college,
// replacing the coin flip made for a prospect.
constexpr int CREATE_PLAYER_LEVEL_COLLEGE = 9;

// Kind 2's ages 18..42 by weight.
constexpr int PRO_AGE_WEIGHTS[] = {1,  2,  5,  10, 25, 41, 70, 100, 110, 100, 100, 90, 95,
                                   75, 70, 45, 45, 38, 35, 20, 18,  15,  10,  5,   2};

// A league counts as amateur when it is tied to another league by fed_league_id. A null league is
// not amateur, so callers may pass one unchecked.
bool is_amateur_league(const LEAGUE *league)
{
    return league && league->fed_league_id != 0;
}

// Both limits must be set. A league with only one of them is treated as having no age range,
// although the closing checks in choose_birth still apply a single limit.
bool has_created_ages(const LEAGUE *league)
{
    return league && league->created_age_min != 0 && league->created_age_max != 0;
}

// Requests 1..10 name a position, 0 asks for a random one, and larger values ask for a pitcher
// whose role is the request itself, capped at ROLE_CLOSER. For a prospect, player->college must
// already be drawn, because it decides the role odds.
void choose_position(PLAYER *player, uint8_t request, uint8_t kind)
{
    if (request == 0) {
        const int draw = get_random_number(1100);
        // These are running upper bounds on a draw of 1..1100 for positions 2..9. A draw of 100
        // gives position 2 and 106 gives position 3, while 601..1100 match no bound and leave the
        // pitcher set beforehand, about 45 percent.
        static constexpr int BOUNDS[] = {105, 165, 257, 325, 393, 457, 533, 600};
        player->position = POSITION_PITCHER;
        for (int i = 0; i < 8; ++i) {
            if (draw <= BOUNDS[i]) {
                player->position = static_cast<uint8_t>(i + 2);
                break;
            }
        }
    } else if (request <= 10) {
        player->position = request;
    } else {
        player->position = POSITION_PITCHER;
        player->role = std::min<uint8_t>(request, ROLE_CLOSER);
        // The role was asked for, so the random role below must not replace it.
        return;
    }
    if (player->position != POSITION_PITCHER)
        return;
    // Of 120 draws, 54 give a starter, 59 a reliever and 7 a closer. A college prospect stays a
    // starter on 1..99, relieves on 100..109 and closes on 110..120; a high school prospect
    // starts, unless pitcher was requested outright.
    const int draw = get_random_number(120);
    if (kind != CREATED_PROSPECT || request == 1)
        player->role = static_cast<uint8_t>(draw < 55        ? ROLE_STARTER
                                                : draw < 114 ? ROLE_RELIEVER
                                                             : ROLE_CLOSER);
    else if (player->college && draw >= 100)
        player->role = static_cast<uint8_t>(draw < 110 ? ROLE_RELIEVER : ROLE_CLOSER);
    else
        player->role = ROLE_STARTER;
}

int16_t random_month()
{
    return static_cast<int16_t>(get_random_number(12));
}

void create_player_set_birth(PLAYER *player, int year, int month, const CALENDAR_DATE &today)
{
    int day = get_random_number(get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month)));
    // No created player is born on February 29, so the same month and day exist in every year.
    if (month == 2 && day == 29)
        day = 27;
    player->date_of_birth.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    // The age is refreshed with the birth date, because the range checks and the experience steps
    // read player->age straight after a move.
    player->update_age(today);
}

// Negative years make the player older. The month is kept but the day is drawn again, so the new
// date is valid in the new year.
void move_birth_year(PLAYER *player, int years, const CALENDAR_DATE &today)
{
    CALENDAR_DATE &birth = player->date_of_birth;
    create_player_set_birth(player, birth.year + years, birth.month, today);
}

// A birth year is drawn by kind and league range, then corrected by one year where the birthday
// puts the age outside the limits. It reads player->college for prospects, so that must be set
// first.
void choose_birth(PLAYER *player, uint8_t kind, const LEAGUE *league, const CALENDAR_DATE &today)
{
    const int year = today.year;
    int month = random_month();
    if (is_amateur_league(league)) {
        // The two limits are ordered here, so a league that has them swapped still gives a valid
        // span. A lower limit of 0 switches to 18..36.
        int low = std::min(league->created_age_min, league->created_age_max);
        int high = std::max(league->created_age_min, league->created_age_max);
        if (low == 0) {
            low = 18;
            high = 36;
        }
        // A prospect gets the lowest age. For others with limits 18..22 the draw of 1..5 gives a
        // birth year 23 to 19 years back.
        const int born = kind == CREATED_PROSPECT ? year - low : year + get_random_number(high - low + 1) - high - 2;
        create_player_set_birth(player, born, month, today);
        // Someone born exactly low years back whose birthday is still to come is one year too
        // young, and one step back corrects that. With a limit of 18, a 17-year-old becomes 18.
        if (player->age < league->created_age_min)
            move_birth_year(player, -1, today);
        return;
    }
    int born;
    if (kind == CREATED_PROSPECT) {
        // Draft eligibility is set here only for prospects outside amateur leagues, since the
        // branch above has returned. create_player sets it again for every prospect made for a
        // league.
        player->experience = 0;
        player->draft_eligible = 1;
        if (has_created_ages(league))
            born = year - std::min(league->created_age_min, league->created_age_max);
        else if (player->college)
            born = year - 21 - (coin_flip() ? get_random_number(3) : get_random_number(2));
        else
            born = coin_flip() ? year - 18 - get_random_number(2) : year - 19;
    } else if (has_created_ages(league)) {
        const int low = std::min(league->created_age_min, league->created_age_max);
        const int high = std::max(league->created_age_min, league->created_age_max);
        // This can reach one year past the upper limit: with 18..22 the oldest is born 23 years
        // back, and is 23 once his birthday has passed. The check at the end then moves him
        // forward to 22.
        born = year + get_random_number(high - low + 1) - high - 2;
    } else if (kind == CREATED_ADULT) {
        // The base is 21 to 26 years back, and half of these players get 1 to 3 years more, so the
        // oldest are born 29 years back.
        born = year - 20 - get_random_number(6);
        if (coin_flip()) {
            born -= get_random_number(3);
            month = random_month();
        }
    } else if (kind == CREATED_PRO) {
        int total = 0;
        for (int weight : PRO_AGE_WEIGHTS)
            total += weight;
        // The weights add up to 1127. The loop takes the first age whose running sum reaches the
        // ticket: ticket 1 gives 18, tickets 2 and 3 give 19, and ticket 154 gives 24. The sum
        // reaches the total at the last entry, so an age is always found.
        const int ticket = get_random_number(total);
        int age = 18;
        for (int sum = 0, i = 0; i < static_cast<int>(std::size(PRO_AGE_WEIGHTS)); ++i) {
            sum += PRO_AGE_WEIGHTS[i];
            if (sum >= ticket) {
                age = 18 + i;
                break;
            }
        }
        born = year - age;
        // The weighted age is only a starting point. This adds 1 or 2 years below 37 and the next
        // step may add another, so a drawn 36 can end up 39 years back while a drawn 42 ends at 43
        // at most.
        if (!one_in(3) && age < 37) {
            born -= get_random_number(2);
            month = random_month();
        }
        if (coin_flip()) {
            born -= 1;
            month = random_month();
        }
    } else {
        player->experience = 0;
        // The birth year is 16 to 18 years back. One born 16 years back may still be 15 today,
        // which the check after the switch of kinds corrects when the league sets no range.
        born = year - 15 - get_random_number(3);
    }
    create_player_set_birth(player, born, month, today);
    if (kind == CREATED_YOUTH && player->age < 16 && !has_created_ages(league))
        move_birth_year(player, -1, today);
    if (league) {
        // A lower limit of 0 moves nobody, and an upper limit of 0 means there is none.
        if (player->age < league->created_age_min)
            move_birth_year(player, -1, today);
        else if (league->created_age_max != 0 && player->age > league->created_age_max)
            move_birth_year(player, 1, today);
    }
}

// The values are assigned by position, so their order must match the EQUIVALENCY_ indices that
// league_context uses on the array.
void league_equivalencies(const LEAGUE &league, EQUIVALENCIES *factors)
{
    *factors = {league.ml_equivalencies_avg, league.ml_equivalencies_hr, league.ml_equivalencies_eb,
                league.ml_equivalencies_bb,  league.ml_equivalencies_k,  league.ml_equivalencies_hp};
}


// Each target = round(share x the league's average), 100 for an average of 0
// when asked.
void set_targets(const LEAGUE &league, double share, bool zero_gives_100, CREATION_TARGETS *targets)
{
    // The result is held to 0..255 because most target fields are one byte wide. With a share of
    // 0.55, an average of 100 gives 55; an average of 0 gives 100 or 0, depending on
    // zero_gives_100.
    const auto target = [&](int average) {
        if (average == 0 && zero_gives_100)
            return 100;
        return std::clamp(round_to_int(share * average), 0, 255);
    };
    targets->batting.contact = static_cast<uint8_t>(target(league.avg_rating_contact));
    targets->batting.babip = static_cast<uint8_t>(target(league.avg_rating_babip));
    targets->batting.power = static_cast<int16_t>(target(league.avg_rating_power));
    targets->batting.gap = static_cast<uint8_t>(target(league.avg_rating_gap));
    targets->batting.eye = static_cast<uint8_t>(target(league.avg_rating_eye));
    targets->batting.strikeouts = static_cast<uint8_t>(target(league.avg_rating_strikeouts));
    targets->pitching.stuff = static_cast<uint8_t>(target(league.avg_rating_stuff));
    targets->pitching.movement = static_cast<uint8_t>(target(league.avg_rating_movement));
    targets->pitching.control = static_cast<uint8_t>(target(league.avg_rating_control));
}

// A prospect pitcher's role by his potential starter grade in his own
// league: starters stay, closers below grade 3 stay, the rest start from
// grade 3 and relieve below it.
void revise_prospect_role(PLAYER *player)
{
    if (player->role == ROLE_STARTER)
        return;
    const int grade = player->get_starting_pitcher_grade(0, true);
    if (player->role == ROLE_CLOSER && grade < 3)
        return;
    player->role = static_cast<uint8_t>(grade >= 3 ? ROLE_STARTER : ROLE_RELIEVER);
}

// A two-way player keeps his second position when its talent value is at
// least his value as a pitcher (a tie stays with the position player).
void compute_created_values(PLAYER *player)
{
    if (!creation_state.creation_two_way) {
        player->compute_values();
        return;
    }
    // Both positions are valued in turn, and the position kept is valued last, so player->values
    // always belongs to player->position. Going back to pitcher therefore needs a third
    // computation.
    player->position = POSITION_PITCHER;
    player->compute_values();
    const int16_t pitcher_talent = player->values.talent_value;
    player->position = creation_state.creation_second_position;
    player->compute_values();
    if (player->values.talent_value < pitcher_talent) {
        player->position = POSITION_PITCHER;
        player->compute_values();
    }
}

// The context pairs the league the player is made for with a reference league, whose modifiers and
// averages steer his ratings. player->position must be known, and for an amateur league
// player->college is overwritten here.
CREATION_CONTEXT league_context(DATABASE *database, PLAYER *player, uint8_t kind, const LEAGUE &league)
{
    CREATION_CONTEXT context;
    WORLD *world = database ? database->world.get() : nullptr;
    // Ids of 0 or less, a missing database and a missing world all give null, and the callers then
    // use the league itself as reference.
    const auto find = [&](int32_t id) -> const LEAGUE * { return world && id > 0 ? world->get_league(id) : nullptr; };
    if (is_amateur_league(&league)) {
        context.nation_id = league.nation_id;
        const LEAGUE *reference = find(league.fed_league_id);
        if (!reference)
            reference = &league;
        context.reference_league = reference;
        league_modifiers(*reference, &context.modifiers);
        league_equivalencies(league, &context.level_equivalencies);
        league_equivalencies(*reference, &context.reference_equivalencies);
        player->college = league.league_level == CREATE_PLAYER_LEVEL_COLLEGE;
        // Only pitchers in amateur leagues get this addition, which is why the position is chosen
        // before the context is built.
        if (player->position == POSITION_PITCHER)
            context.level_equivalencies[EQUIVALENCY_AVG] += 0.05;
        // Amateurs aim at 70 percent of the reference averages in college and 55 percent
        // otherwise. Unlike the professional case, an average of 0 stays a target of 0.
        set_targets(*reference, player->college ? 0.7 : 0.55, false, &context.targets);
        return context;
    }
    // The league's own nation is used when its foreigner limit applies and is not counted by team
    // nation. In the other cases the nation of a random team is taken.
    context.nation_id = league.rules_foreigner_limit != 0 && league.foreigner_limit_by_team_nation == 0
        ? league.nation_id : league.get_random_team_nation_id();
    // An affiliate is measured against its parent league. A league without a parent, or whose
    // parent is not found, is its own reference.
    const LEAGUE *reference = league.parent_league_id >= 1 ? find(league.parent_league_id) : nullptr;
    if (!reference)
        reference = &league;
    context.reference_league = reference;
    league_modifiers(*reference, &context.modifiers);
    league_equivalencies(league, &context.level_equivalencies);
    league_equivalencies(league, &context.reference_equivalencies);
    EQUIVALENCIES &level = context.level_equivalencies;
    if (kind == CREATED_YOUTH) {
        // The hit batsman factor is left out of this scaling, as in the adult case below.
        for (int i : {EQUIVALENCY_AVG, EQUIVALENCY_HR, EQUIVALENCY_EB, EQUIVALENCY_BB, EQUIVALENCY_K})
            level[i] *= 0.3;
        league_equivalencies(*reference, &context.reference_equivalencies);
    } else if (kind == CREATED_ADULT) {
        // The factor is 0.851 to 0.900, drawn once so that all five values drop by the same share.
        const double factor = get_random_number(50) / 1000.0 + 0.85;
        for (int i : {EQUIVALENCY_AVG, EQUIVALENCY_EB, EQUIVALENCY_HR, EQUIVALENCY_BB, EQUIVALENCY_K})
            level[i] *= factor;
        // Half of the adults are judged by the parent's equivalencies, the other half keep those
        // of their own league set above.
        if (!coin_flip())
            league_equivalencies(*reference, &context.reference_equivalencies);
    } else if (kind != CREATED_PRO) {
        league_equivalencies(*reference, &context.reference_equivalencies);
    }
    // Targets stay at their defaults when the league is its own reference, except for adults, who
    // get them in either case.
    if (!(reference == &league && kind != CREATED_ADULT))
        set_targets(*reference, 1.0, true, &context.targets);
    return context;
}

// This is used when no league is given. The player is marked hidden, which create_player reads
// later to treat the young ones as prospects and to hold back a pitch.
CREATION_CONTEXT nation_context(DATABASE *database, PLAYER *player, uint8_t kind, const NATION &nation)
{
    CREATION_CONTEXT context;
    context.nation_id = nation.id;
    player->hidden = 1;
    const LEAGUE *main_league = database ? database->get_main_league() : nullptr;
    context.reference_league = main_league;
    const int quality = nation.baseball_quality;
    if (!main_league) {
        // Without a main league the level rests on the nation's quality alone: quality 5 gives
        // 0.16 * 5 + 0.2 = 1.0. Modifiers and targets keep their defaults.
        context.level_equivalencies.fill(0.16 * quality + 0.2);
        context.reference_equivalencies.fill(0.16 * quality + 0.2);
        return context;
    }
    league_modifiers(*main_league, &context.modifiers);
    const double average = main_league->ml_equivalencies_avg;
    context.level_equivalencies.fill(quality * average / 8.5 + average / 5);
    int raised = quality;
    // Weaker nations sometimes produce a player above their level. The chance is 21 in 500 at
    // quality 0 and 85 in 500 at quality 4, and the raise never goes past 5.
    if (quality < 5 && 4 * quality * quality + 21 >= get_random_number(500))
        raised += get_random_number(5 - quality);
    context.reference_equivalencies.fill(raised * average / 6.5 + average / 5);
    // The percentage of the main league's averages is 30 for youths, 58 for adults and 30 + 14 *
    // raised for the rest, so a raised quality of 5 gives the full 100.
    const int scale = 30 + 14 * (kind == CREATED_YOUTH ? 0 : kind == CREATED_ADULT ? 2 : raised);
    set_targets(*main_league, scale / 100.0, false, &context.targets);
    return context;
}

// Low numbers are favoured by nested draws: half of the players draw from 1..25, a quarter from
// 1..35, an eighth from 1..50, and the rest from 1..99 or 1..60. Uniqueness within a team is not
// checked here.
uint8_t draw_uniform_number()
{
    if (coin_flip())
        return static_cast<uint8_t>(get_random_number(25));
    if (coin_flip())
        return static_cast<uint8_t>(get_random_number(35));
    if (coin_flip())
        return static_cast<uint8_t>(get_random_number(50));
    return static_cast<uint8_t>(coin_flip() ? get_random_number(99) : get_random_number(60));
}

void create_player_draw_hidden_numbers(PLAYER *player)
{
    // The fields are filled in this order, not by number, so changing the list changes which
    // random draw each one receives.
    for (int32_t *number : {&player->hidden_number_1, &player->hidden_number_2, &player->hidden_number_5,
                            &player->hidden_number_6, &player->hidden_number_3, &player->hidden_number_4})
        *number = get_random_number(HIDDEN_NUMBER_MAX);
}

// Runs after the ratings, because it reads the tiers in creation_state. Leagues with their own age
// range are left alone, so that range is not broken.
void age_by_level(PLAYER *player, const LEAGUE *league, uint8_t kind, const CALENDAR_DATE &today)
{
    if ((kind != CREATED_ADULT && kind != CREATED_PRO) || !league || has_created_ages(league))
        return;
    static constexpr struct { int age; int range; int base; } LEVELS[] = {
        {35, 4, 26}, {27, 4, 22}, {25, 4, 20}, {23, 3, 19}, {22, 2, 18}};
    const int level = league->league_level;
    // The table covers levels 2 to 6, one row each. A player at or above the row's age is made
    // younger: at level 3 a player of 27 or more is reborn 23 to 26 years back.
    if (league->parent_league_id >= 0 && level >= 2 && level <= 6 && player->age >= LEVELS[level - 2].age) {
        const auto &rule = LEVELS[level - 2];
        int born = today.year - get_random_number(rule.range) - rule.base;
        if (today.year - born < 18)
            born = today.year - get_random_number(3) - 18;
        create_player_set_birth(player, born, player->date_of_birth.month, today);
        return;
    }
    const CREATION_STATE &state = creation_state;
    // Three out of four high-tier professionals under 35 become 2 to 4 years older.
    if (kind == CREATED_PRO && player->age < 35 && !one_in(4)
        && (state.creation_tier_elite_pitcher || state.creation_tier_superstar || state.creation_tier_star))
        move_birth_year(player, -(get_random_number(3) + 1), today);
}

// Experience follows from the final age, so age_by_level must have run before. Other kinds keep
// the value they already have.
void set_experience(PLAYER *player, const LEAGUE *league, uint8_t kind)
{
    if (kind != CREATED_ADULT && kind != CREATED_PRO)
        return;
    const int age = player->age;
    const CREATION_STATE &state = creation_state;
    // At age 30 this gives 4 to 7 years. A star gets 5 to 8, a superstar or elite pitcher 7 to 9,
    // the later test winning when several tiers are set.
    int experience = age - get_random_number(4) - 22;
    if (state.creation_tier_star)
        experience = age - get_random_number(4) - 21;
    if (state.creation_tier_superstar || state.creation_tier_elite_pitcher)
        experience = age - get_random_number(3) - 20;
    // In an affiliate the tier does not count: from 27 on, or from 23 on a coin flip, a player has
    // 1 to 3 years, otherwise none.
    if (league && league->parent_league_id >= 1)
        experience = age >= 27 || (age >= 23 && coin_flip()) ? get_random_number(3) : 0;
    else if (age >= 30 && experience < 6)
        experience += 3;
    experience = std::max(experience, 0);
    if (league && league->league_level > 2)
        experience = 0;
    player->experience = static_cast<int16_t>(experience);
}

} // namespace

// The members are set by position, so the order here must follow the declaration of
// CREATION_MODIFIERS.
void league_modifiers(const LEAGUE &league, CREATION_MODIFIERS *modifiers)
{
    *modifiers = {league.player_creation_modifier_contact,  league.player_creation_modifier_gap,
                  league.player_creation_modifier_power,    league.player_creation_modifier_eye,
                  league.player_creation_modifier_strikeouts, league.player_creation_modifier_stuff,
                  league.player_creation_modifier_movement, league.player_creation_modifier_control,
                  league.player_creation_modifier_speed,    league.player_creation_modifier_fielding,
                  league.player_creation_modifier_stamina};
}

// The steps depend on each other. Position and birth come before the context, the context before
// the ratings, and the ratings before the final age, experience and values. The caller owns the
// result, which is not added to the database here, and gets null for a prospect without a league.
// creation_state is shared, so one creation must finish before the next begins.
std::unique_ptr<PLAYER> create_player(uint8_t position_request, DATABASE *database, uint8_t kind,
                                      const LEAGUE *league, const NATION *nation, bool solid_talent,
                                      bool temporary, bool with_school_history, bool force_high_tier)
{
    // A prospect is always made for a league.
    if (kind == CREATED_PROSPECT && !league)
        return nullptr;
    auto player = std::make_unique<PLAYER>();
    // Every creation starts from a clear state, so no step reads the tiers
    // of the player made before.
    creation_state = CREATION_STATE{};
    creation_state.force_high_tier = force_high_tier;
    // This must precede the position and birth steps, which read it. An amateur league replaces it
    // later by its own level.
    if (kind == CREATED_PROSPECT)
        player->college = coin_flip();
    choose_position(player.get(), position_request, kind);

    CALENDAR_DATE today;
    if (database && database->world)
        today = database->world->current_date;
    choose_birth(player.get(), kind, league, today);

    CREATION_CONTEXT context;
    if (league)
        context = league_context(database, player.get(), kind, *league);
    else if (nation)
        context = nation_context(database, player.get(), kind, *nation);

    player->uniform_number = draw_uniform_number();
    create_player_draw_hidden_numbers(player.get());
    player->temporary_player = temporary ? 1 : 0;

    // Prospects always qualify, others one time in five and only under 25. Of those who qualify,
    // one in 20 gets a second position.
    const bool may_be_two_way = kind == CREATED_PROSPECT || (get_random_number(5) == 1 && player->age < 25);
    if (kind == CREATED_PROSPECT && league && league->rules_amateur_draft_rounds >= 6) {
        const int rounds = league->rules_amateur_draft_rounds;
        // Deeper drafts give more solid prospects: with 6 rounds the chance is 1 in 6, with 20
        // rounds it is 10 in 20. A caller's true is never turned off.
        if (get_random_number(rounds) <= round_to_int((2.0 * rounds - 10) / 3))
            solid_talent = true;
    }
    if (may_be_two_way && one_in(20))
        choose_two_way_position(player.get());

    choose_handedness(player.get());
    generate_fielding_ratings(player.get(), context);
    generate_fielding_experience(player.get(), static_cast<CREATION_KIND>(kind));
    draw_batting_tier(*player, solid_talent);
    generate_speed_and_stealing(player.get(), context);
    generate_batting_ratings(player.get(), context, solid_talent);
    generate_bunting_and_hitter_type(player.get());
    // Hidden players under 20, who come from nation_context, get the same pitching treatment as
    // prospects.
    const bool prospect_flag = kind == CREATED_PROSPECT || (player->hidden && player->age < 20);
    generate_pitching_ratings(player.get(), context, solid_talent, prospect_flag);
    generate_body_size(player.get());
    generate_stamina_and_hold(true, player.get(), context.modifiers);

    generate_batting_platoon_splits(player.get(), true, true);
    generate_pitching_platoon_splits(player.get(), true, true);
    // The split ratios are stored before the prospect step changes ratings and applied again after
    // it, so these calls must stay on either side of it.
    player->store_split_ratios(false);
    if (kind == CREATED_PROSPECT) {
        make_prospect_ratings(player.get(), context.reference_league);
    } else if (player->hidden && player->position == POSITION_PITCHER) {
        hold_back_prospect_pitch(player.get());
        player->compute_true_stuff();
    }
    player->apply_split_ratios();
    raise_talent_to_current(player.get());
    generate_injury_proneness(player.get(), false);
    if (!temporary)
        generate_person_attributes(player.get());

    // The birth year can still change here, after the ratings were made, so these are not drawn
    // again. Experience reads the new age and service time comes after it.
    age_by_level(player.get(), league, kind, today);
    set_experience(player.get(), league, kind);
    if (!temporary && (kind == CREATED_ADULT || kind == CREATED_PRO))
        set_created_service_time(league, player.get());

    // A two-way prospect may end up a pitcher when he is valued, so his
    // pitcher role is revised as well as a pitcher's.
    const DATABASE *new_game_database = setup_new_game_database_link.get_new_game_database();
    // Prospects made for the new game database keep the role they were given.
    if (kind == CREATED_PROSPECT && (player->position == POSITION_PITCHER || creation_state.creation_two_way)
        && (!new_game_database || database != new_game_database))
        revise_prospect_role(player.get());
    // Values come last among the rating steps, since role, ratings and age are final only now.
    compute_created_values(player.get());
    player->free_agent = 1;
    player->years_protected_from_rule_5 = static_cast<int16_t>(player->age <= 18 ? 5 : 4);
    if (league) {
        player->draft_league_id = league->parent_league_id != 0 ? league->parent_league_id : league->league_id;
        // A fantasy draft in the reference league also makes its affiliates' players eligible, but
        // not those of amateur leagues.
        const bool reference_drafts = context.reference_league && context.reference_league->start_fantasy_draft;
        if (league->start_fantasy_draft || (reference_drafts && !is_amateur_league(league)) || kind == CREATED_PROSPECT)
            player->draft_eligible = 1;
    }

    if (temporary) {
        if (database)
            database->set_default_name(player.get());
    } else {
        bool junior = false;
        // About one prospect in 1000 is tried as a junior. If that fails, he gets a nationality
        // like everyone else.
        if (kind == CREATED_PROSPECT && get_random_number(10000) <= 10)
            junior = make_prospect_a_junior(database, player.get(), league);
        if (!junior) {
            player->nation_id = context.nation_id;
            // Visible professionals take their nationality by the reference league's settings,
            // hidden and amateur players by their own league's, which may be null. The cast is
            // needed because the called function takes a non-const league.
            const bool use_reference = context.reference_league && !player->hidden && league && !is_amateur_league(league);
            choose_player_nationality(database, player.get(), context.nation_id,
                                      const_cast<LEAGUE *>(use_reference ? context.reference_league : league));
        }
        if (creation_state.creation_gets_nickname && database)
            if (PERSON_NAME *nickname = database->pick_random_nick_name())
                player->set_nick_name_entry(nickname);
    }
    // The school choice reads the birth city and nation, so nationality must be settled. The
    // history comes after it because it takes its level from school_id.
    if (kind == CREATED_PROSPECT && with_school_history && database && database->world) {
        const int32_t reference_id = context.reference_league ? context.reference_league->league_id : 0;
        if (const SCHOOL *school = database->world->pick_school(player->city_of_birth_id, player->college,
                                                                 reference_id, player->nation_id))
            player->school_id = school->school_id;
        fill_created_player_history(player.get());
    }
    if (league)
        player->last_league_id = league->league_id;
    return player;
}
