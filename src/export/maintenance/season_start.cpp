// season_start.cpp - the season-start preparation: a player pass, the
// leagues' preseason, five rounds of roster and staff work, a coach pass,
// a final player pass and the team colours file.
#include "export/maintenance/season_start.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "ai/staff/slots.h"
#include "app/app_state.h"
#include "export/maintenance/league_structure_export.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/ratings/coach_creation.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/development_context.h"
#include "model/ratings/fielding_generation.h"
#include "model/ratings/person_attributes.h"
#include "model/ratings/platoon_generation.h"
#include "model/ratings/rating_sets.h"
#include "model/ratings/split_ratios.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_rating_scales.h"
#include "model/world/roster_holders.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "setup/presets/real_team_colors.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"

namespace {

constexpr int START_MONTH = 3, START_DAY = 27;
constexpr int ROSTER_ROUNDS = 5;
// Ages below this are taken as wrong. That includes the 0 that whole_years gives for a missing
// birth date.
constexpr int YOUNGEST_AGE = 16;
// The limit itself still counts as a minimum salary: 480000 does, 480001 does not.
constexpr int32_t MINIMUM_SALARY_LIMIT = 480000;
// The same seven slots that staff_team fills for a top team. A slot added there needs an entry
// here if its contract is to be renewed.
constexpr int STAFF_SLOTS_WITH_CONTRACTS[] = {STAFF_GENERAL_MANAGER, STAFF_MANAGER,           STAFF_BENCH_COACH,
                                              STAFF_PITCHING_COACH,  STAFF_HITTING_COACH,     STAFF_SCOUTING_DIRECTOR,
                                              STAFF_TEAM_DOCTOR};
constexpr SPLIT_RATIO PITCHING_SPLIT_RATIOS[] = {SPLIT_RATIO_STUFF, SPLIT_RATIO_MOVEMENT, SPLIT_RATIO_CONTROL};
// These are held within limits by hold_split_ratios, while the pitching ratios above are set
// outright from the throwing hand.
constexpr SPLIT_RATIO BATTING_SPLIT_RATIOS[] = {SPLIT_RATIO_CONTACT,    SPLIT_RATIO_POWER, SPLIT_RATIO_BABIP,
                                                SPLIT_RATIO_STRIKEOUTS, SPLIT_RATIO_GAP,   SPLIT_RATIO_EYE};

// 1 + r(n), at most n: r(n) the integer part of n x a draw of 0..32767 over
// 32767.
int draw(int n)
{
    // The highest draw would give n + 1, which the min takes back to n. For n = 50 a draw of 0
    // gives 1, 16384 gives 26 and 32767 gives 50.
    return std::min(n, 1 + static_cast<int>(n * static_cast<double>(game_rand()) / 32767.0));
}

// Clamped before it is narrowed: 300 becomes 255, where the bare cast would wrap it round to 44.
uint8_t byte_of(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// Null when no league has the id; prepare_season_start_database then logs it and changes nothing.
LEAGUE *find_main_league(const WORLD &world)
{
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (LEAGUE *league = world.leagues.get(i); league && league->league_id == SEASON_START_LEAGUE_ID)
            return league;
    return nullptr;
}

// Two lines are equal when year, split, team and games agree. Their other figures are not
// compared, so lines that differ just in those count as duplicates.
template <typename LINE> bool same_line(const LINE &a, const LINE &b)
{
    return a.year == b.year && a.split_id == b.split_id && a.team_id == b.team_id && a.g == b.g;
}

// For each line in turn the first other line equal to it goes.
template <typename LINE> void remove_duplicate_lines(OWNED_PTRARRAY<LINE> *lines)
{
    for (int32_t i = 0; i < lines->count(); ++i) {
        const LINE *line = lines->get(i);
        for (int32_t j = 0; line && j < lines->count(); ++j) {
            const LINE *other = lines->get(j);
            if (j == i || !other || !same_line(*line, *other))
                continue;
            lines->remove(j);
            // The lines behind a removed one move down by a place. When the removed line stood
            // before the current one, i goes down with it, or the loop would skip the next line.
            // With three equal lines, i = 0 removes the second, i = 1 then removes the first, and
            // one is left.
            if (j < i)
                --i;
            break;
        }
    }
}

// Gives 0 for an unset date and for a birth after today, so the callers get no negative age.
int whole_years(const CALENDAR_DATE &birth, const CALENDAR_DATE &today)
{
    if (!birth.is_set() || !today.is_set())
        return 0;
    return std::max(0, years_between(birth, today));
}

// Sets the age from the birth date and, when that gives less than YOUNGEST_AGE, moves the birth
// year and counts again. The current date must therefore be set before the player pass runs.
void fix_age(PLAYER *player, const CALENDAR_DATE &today)
{
    player->age = static_cast<int16_t>(whole_years(player->date_of_birth, today));
    if (player->age >= YOUNGEST_AGE)
        return;
    CALENDAR_DATE &birth = player->date_of_birth;
    // A player with 3 years of experience is born 24 years before the season's year. He comes out
    // as 24, or as 23 while his birthday is still ahead. Month and day are kept.
    birth.year = static_cast<decltype(birth.year)>(std::max(0, SEASON_START_YEAR - player->experience - 21));
    // The new year may be a common one, in which 29 February does not exist; the day is then set
    // to 0.
    if (birth.month >= 1 && birth.month <= 12
        && birth.day > get_days_in_month(CALENDAR_YEAR(birth.year), CALENDAR_MONTH(birth.month)))
        birth.day = 0;
    player->age = static_cast<int16_t>(whole_years(birth, today));
}

void reset_condition(PLAYER *player, const CALENDAR_DATE &today)
{
    std::fill(std::begin(player->fatigue_pitches), std::end(player->fatigue_pitches), 0);
    player->aux_2 = 0;
    player->fatigue_points = 0;
    player->fatigue_played_today = 0;
    // The mark follows the time left, so an old mark without any time left disappears. A player
    // still injured has his list date set to today.
    player->injury_is_injured = player->injury_left > 0 ? 1 : 0;
    if (player->injury_is_injured)
        player->dl_date = today;
    if (player->hidden) {
        player->draft_eligible = 0;
        player->draft_league_id = 0;
        player->draft_year = 0;
    }
    // Last season's part of the values is cleared here, before clean_player_for_season_start
    // computes them afresh at its end.
    player->values.stats_value = 0;
    player->values.stats_mod = 0;
    player->values.pitching_stats_value = 0;
    player->forget_stats_value_parts();
}

void fix_numbers_and_contract(PLAYER *player, int32_t main_league_id)
{
    // A 0 means no number yet. The two are drawn separately from 1 to 50, so they can differ, and
    // teammates' numbers are not looked at.
    for (uint8_t *number : {&player->uniform_number, &player->roster_uniform_number})
        if (*number == 0)
            *number = static_cast<uint8_t>(draw(50));
    // A player without a team gets two blank contracts and becomes a free agent. One who has a
    // team but is marked retired plays again, and his deleted mark goes too. A retired player
    // without a team stays retired.
    if (player->team_id == 0) {
        player->contract = PLAYER_CONTRACT();
        player->contract_extension = PLAYER_CONTRACT();
        player->contract.is_major = 1;
        player->contract_extension.is_major = 1;
        player->free_agent = 1;
    } else if (player->retired) {
        player->retired = 0;
        player->deleted = 0;
    }
    // Tested after the step above, so a player who has just lost his deleted mark is included.
    if (!player->deleted)
        player->draft_league_id = main_league_id;
}

// The generators read the state of the player being made; a record
// mended here is none, so no earlier creation's marks may reach it.
void start_generating()
{
    creation_state = CREATION_STATE();
}

// The talents into the second copies the development step reads.
void copy_pitching_potentials(PLAYER *player)
{
    player->second_pitching_talent = player->true_pitching_ratings.talent;
    player->second_pitches_talent = player->true_pitching_ratings.pitches_talent;
}

void copy_batting_potentials(PLAYER *player)
{
    player->second_batting_talent = player->true_batting_ratings.talent;
}

// A pitcher whose stuff outruns his potential: his pitches are refitted to
// 0.8 x the potential's stuff and his ratings follow from them.
void refit_overrated_pitches(PLAYER *player)
{
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    // Limited to position 1 with a potential below the present stuff. A potential of 83 gives a
    // target of 66, from 66.4 rounded.
    if (player->position != 1 || pitching.talent.stuff >= pitching.overall.stuff)
        return;
    player->generate_pitch_repertoire(&pitching.pitches, false, 0, false, false,
                                      static_cast<double>(std::lround(0.8 * pitching.talent.stuff)));
    copy_pitching_potentials(player);
    player->apply_split_ratios();
}

// A player away from his organization's top team (position 10 has none)
// gets his best position; one without any defence there gets new fielding
// ratings, one with defence but no experience the full 200.
void fix_fielding(PLAYER *player)
{
    if (player->team_id == player->organization_id)
        return;
    // The position is settled first, since the tests and the experience entry below are all made
    // for it.
    if (player->position == 10)
        player->position = static_cast<uint8_t>(player->get_best_position(false));
    const int at = player->position;
    // Besides passing over players who need nothing, this holds the position to 1 to 9 before it
    // is used as an index.
    if (player->retired || at < 1 || at >= 10 || player->get_defensive_rating(false, true, at) != 0)
        return;
    if (player->get_defensive_rating(false, false, at) < 1) {
        // The creation state must be blank before the fielding generators run; marks left from an
        // earlier person would otherwise shape this player's ratings.
        start_generating();
        generate_fielding_ratings(player, CREATION_CONTEXT{});
        generate_fielding_experience(player, CREATED_PRO);
    } else {
        player->fielding_experience[at] = 200;
    }
}

// A rating of 0 is read as never made, so a group that already has figures is left alone. Each
// group is judged by one of its ratings: speed, bunting and leadership.
void fill_missing_ratings(PLAYER *player)
{
    if (player->running_ratings.speed == 0) {
        start_generating();
        generate_speed_and_stealing(player, CREATION_CONTEXT{});
    }
    if (player->true_batting_ratings.misc.bunt == 0)
        generate_bunting_and_hitter_type(player);
    if (player->personality_leader == 0) {
        generate_person_attributes(player);
        // Follows the generator because it replaces four of the traits just made, each with a
        // figure from 71 to 130.
        for (uint8_t *trait : {&player->personality_leader, &player->personality_work_ethic,
                               &player->personality_intelligence, &player->personality_greed})
            *trait = byte_of(70 + draw(60));
    }
}

void fix_pitching_misc(PLAYER *player)
{
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    PITCHING_MISC_RATINGS &misc = pitching.misc;
    // Comes before the test for pitchers, so a velocity above 20 is brought to 10 at the other
    // positions as well.
    if (misc.velocity > 20)
        misc.velocity = 10;
    if (player->position != 1) {
        misc.hold = 0;
        return;
    }
    // A velocity of 0 may stand for a pitcher who throws a knuckleball; without that pitch it is
    // raised to 1.
    if (misc.velocity == 0 && pitching.pitches[PITCH::KNUCKLEBALL] == 0)
        misc.velocity = 1;
    // Role 11 gets 101 to 150, the other roles 11 to 100. A stamina that is already set is not
    // touched.
    if (misc.stamina == 0)
        misc.stamina = byte_of(player->role == 11 ? 100 + draw(50) : 10 + draw(90));
    // Gives 121 to 190 when throws is 2 and 51 to 120 otherwise.
    if (misc.hold == 0)
        misc.hold = byte_of(player->throws == 2 ? 120 + draw(70) : 50 + draw(70));
    if (misc.ground_fly == 0) {
        misc.ground_fly = byte_of(50 + draw(8));
        if (misc.ground_fly < 36)
            misc.ground_fly = byte_of(35 + draw(10));
    }
}

// A veteran whose decline would already have begun ages later: his hidden
// aging number rises until the decline age reaches his age. The number is
// read modulo 1000, so the search is bounded.
void postpone_decline(PLAYER *player)
{
    // Runs even for players who leave on the next line: it brings the development context up to
    // date for this player, and the loop reads the aging age from there.
    compute_coaching_influence(player);
    if (player->age < 36 || player->age > 42 || player->position == 2)
        return;
    // Each step adds 2 and computes the influence again, as the aging age does not change until
    // then. A thousand steps go twice round the 1000 values, so the loop ends even when no number
    // brings the decline late enough.
    for (int step = 0; step < 1000 && development_context().aging_age < player->age; ++step) {
        player->hidden_number_1 += 2;
        compute_coaching_influence(player);
    }
}

void hold_split_ratios(PLAYER *player, double low, double high)
{
    for (const SPLIT_RATIO ratio : BATTING_SPLIT_RATIOS)
        player->rating_factors[ratio] = std::clamp(player->rating_factors[ratio], low, high);
}

// A pitcher with fewer than two pitches gets a new repertoire: his pitch
// potentials drawn for his role at his stuff potential, his pitches the
// same ones fitted to his stuff. Potentials below his stuff are refitted
// to it.
void fix_repertoire(PLAYER *player)
{
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    if (player->count_pitches(false) < 2) {
        player->generate_pitch_repertoire(&pitching.pitches_talent, true, player->role, false, false,
                                          pitching.talent.stuff);
        // Copied before the fitting, so the present pitches start as the same kinds as the
        // potentials and differ afterwards just in strength.
        pitching.pitches = pitching.pitches_talent;
        player->generate_pitch_repertoire(&pitching.pitches, false, player->role, false, false,
                                          pitching.overall.stuff);
    }
    if (pitching.talent.stuff < pitching.overall.stuff)
        player->generate_pitch_repertoire(&pitching.pitches_talent, false, player->role, false, false,
                                          pitching.overall.stuff);
}

// The pitcher's implausible or missing figures, for a player still playing.
void fix_active_pitcher(PLAYER *player)
{
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    PITCHING_RATING_SET &overall = pitching.overall;
    PITCHING_RATING_SET &talent = pitching.talent;
    fix_repertoire(player);
    // A 0 in these three means a missing figure. The draws give 1 to 3 for balks, 3 to 7 for wild
    // pitches and 6 to 10 for hit batters.
    if (overall.balk == 0)
        overall.balk = byte_of(draw(3));
    if (overall.wild_pitch == 0)
        overall.wild_pitch = byte_of(2 + draw(5));
    if (overall.hp == 0)
        overall.hp = byte_of(5 + draw(5));
    // The new potentials are 21 to 30 for movement and 11 to 20 for control. They must be in place
    // before the present ratings below are taken from them.
    if (talent.movement < 30)
        talent.movement = byte_of(20 + draw(10));
    if (talent.control < 20)
        talent.control = byte_of(10 + draw(10));
    if (pitching.misc.ground_fly > 80)
        pitching.misc.ground_fly = 55;
    // A rating of exactly 1 is replaced by a quarter of the potential, rounded down: a movement
    // potential of 30 gives 7.
    if (overall.movement == 1)
        overall.movement = byte_of(talent.movement / 4);
    if (overall.control == 1)
        overall.control = byte_of(talent.control / 4);
    // From 26 on there is little left to grow: movement potential is cut to the present rating and
    // control potential to 1.1 times it, so a control of 50 allows at most 55.
    if (player->age >= 26) {
        talent.movement = std::min(talent.movement, overall.movement);
        talent.control = std::min(talent.control, byte_of(static_cast<int>(std::lround(1.1 * overall.control))));
    }
    for (const SPLIT_RATIO ratio : PITCHING_SPLIT_RATIOS)
        player->rating_factors[ratio] = player->throws == 1 ? 1.01 : 0.99;
    hold_split_ratios(player, 0.9, 1.1);
    // For a pitcher without a full major-league year, very high movement beside almost no stuff is
    // replaced by 11 to 40.
    if (player->mlb_service_years == 0 && overall.movement > 120 && overall.stuff < 10)
        overall.movement = byte_of(10 + draw(30));
    // The overall ratings changed above must reach the split sets now. settle_ratings_chain begins
    // by building the overall ratings from the splits, and without this call it would bring the
    // old figures back.
    player->split_overall_ratings();
}

// The current ratings again from the split sets, every potential at least
// the rating it stands over, the split round once more and the talents
// copied for the development step. apply_split_ratios rebuilds the vsR
// sets from the stored ratios and the overall ones from both splits;
// split_overall_ratings splits the overall sets and does the same.
void settle_ratings_chain(PLAYER *player)
{
    player->apply_split_ratios();
    BATTING_RATINGS &batting = player->true_batting_ratings;
    // Potentials are only ever raised here: 45 under a rating of 60 becomes 60, while 70 stays 70.
    for (uint8_t BATTING_RATING_SET::*field : {&BATTING_RATING_SET::gap, &BATTING_RATING_SET::eye,
                                               &BATTING_RATING_SET::strikeouts, &BATTING_RATING_SET::babip})
        batting.talent.*field = std::max(batting.talent.*field, batting.overall.*field);
    batting.talent.power = std::max(batting.talent.power, batting.overall.power);
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    pitching.talent.movement = std::max(pitching.talent.movement, pitching.overall.movement);
    pitching.talent.control = std::max(pitching.talent.control, pitching.overall.control);
    player->split_overall_ratings();
    // Copied after the last split, so the development step starts from the raised potentials.
    copy_pitching_potentials(player);
    copy_batting_potentials(player);
}

void run_player_pass(DATABASE &database, int32_t main_league_id)
{
    for (int32_t i = 0; i < database.players_by_id.count(); ++i)
        if (PLAYER *player = database.players_by_id.get(i))
            clean_player_for_season_start(database, player, main_league_id);
}

// Puts every league, the main one included, into preseason and moves its dates to the new season.
// prepare_season_start_database sets the main league's state for the roster rounds afterwards, so
// this has to run before that.
void start_league_seasons(WORLD &world)
{
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (!league)
            continue;
        league->league_state = LEAGUE_STATE_PRESEASON;
        league->season_year = SEASON_START_YEAR;
        for (CALENDAR_DATE *date : {&league->start_date, &league->preferred_start_date, &league->draft_date,
                                    &league->rule_5_draft_date, &league->roster_expand_date,
                                    &league->trade_deadline_date, &league->allstar_date}) {
            // Month and day are kept and just the year moves. A 29 February that the new year does
            // not have gets day 0.
            date->year = static_cast<decltype(date->year)>(SEASON_START_YEAR);
            if (date->month >= 1 && date->month <= 12
                && date->day > get_days_in_month(CALENDAR_YEAR(SEASON_START_YEAR), CALENDAR_MONTH(date->month)))
                date->day = 0;
        }
        league->compute_average_ratings();
        league->rebuild_history_lists();
        league->compute_average_ratings();
    }
}

// Fills a slot that holds 0 with a newly created coach and leaves a filled one alone. This makes
// it harmless to call again in each of the five rounds.
void hire_for_slot(DATABASE &database, TEAM *team, const LEAGUE *league, int slot, uint8_t occupation)
{
    if ((team->*staff_slot_field(slot)) != 0)
        return;
    std::unique_ptr<COACH> made = create_coach(&database, occupation, league, false, false, nullptr);
    if (!made)
        return;
    // Taken before the move, since the database owns the coach afterwards and made is then empty.
    COACH *coach = made.get();
    database.add_coach(std::move(made));
    int32_t salary = 0;
    uint8_t years = 0;
    coach->calc_contract_demand(team->team_id, false, &salary, &years);
    hire_staff_member(team, coach, slot, salary, years);
}

// A top team can get an owner and all seven staff members. A team below it gets three: manager,
// hitting coach and pitching coach.
void staff_team(DATABASE &database, TEAM *team, const LEAGUE *league)
{
    const bool is_top = team->parent_team_id == 0;
    if (is_top && !team->allstar_team && team->owner == 0 && team->level != 9 && team->level != 10)
        replace_owner(team);
    // Read again after the replacement, so that a new owner as well as one already there gets
    // position 9.
    if (team->owner != 0)
        if (COACH *owner = database.get_coach(team->owner))
            owner->position = 9;
    hire_for_slot(database, team, league, STAFF_MANAGER, 1);
    if (is_top) {
        hire_for_slot(database, team, league, STAFF_BENCH_COACH, 1);
        hire_for_slot(database, team, league, STAFF_GENERAL_MANAGER, 3);
        hire_for_slot(database, team, league, STAFF_TEAM_DOCTOR, 8);
        hire_for_slot(database, team, league, STAFF_SCOUTING_DIRECTOR, 7);
    }
    hire_for_slot(database, team, league, STAFF_HITTING_COACH, 5);
    hire_for_slot(database, team, league, STAFF_PITCHING_COACH, 4);
}

// Resets a team for the round and ends the minimum contracts of its players on waivers. The player
// list is filled at the start and emptied at the end, so it serves as working space here.
void prepare_team(TEAM *team)
{
    team->get_organization_roster();
    team->finances.fan_modifier = 0;
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        if (!player || !player->is_on_waivers)
            continue;
        player->days_on_waivers_left = 0;
        // These two days last until the end of the preparation: finish_player_for_season_start
        // sets them to 0 for a player still on waivers.
        player->days_on_dfa_left = 2;
        player->claimed_team_id = 0;
        // Salaries from 1 to 480000 are cleared and the deal stops being a major one. A salary of
        // 0 or a higher one is kept.
        if (player->contract.salary[0] > 0 && player->contract.salary[0] <= MINIMUM_SALARY_LIMIT) {
            player->contract.salary[0] = 0;
            player->contract.is_major = 0;
        }
    }
    team->players.clear_elements();
}

// One round of work: the computer's roster moves, then clean-up and staffing in each active
// league, then the moves again. What one round changes is the starting point of the next.
void run_roster_round(DATABASE &database, WORLD &world)
{
    world.manage_all_ai_rosters(1, 0);
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (!league || league->league_inactive)
            continue;
        PTRARRAY teams;
        league->get_teams(&teams, true);
        // All of a league's teams are cleaned up before the first is prepared and staffed, so the
        // second loop works on rosters that the clean-up has finished with.
        for (int32_t t = 0; t < teams.count(); ++t) {
            TEAM *team = teams.get_as<TEAM>(t);
            set_real_team_colors(team);
            team->get_active_roster(false);
            // Clean-up is called for top teams; those with a parent team are passed over.
            if (team->parent_team_id == 0)
                clean_up_roster(database, team);
        }
        for (int32_t t = 0; t < teams.count(); ++t) {
            TEAM *team = teams.get_as<TEAM>(t);
            prepare_team(team);
            staff_team(database, team, league);
        }
    }
    // The rosters have changed by now, so the scales are brought up to date before the second
    // round of moves uses them.
    recalc_league_rating_scales(&world);
    world.manage_all_ai_rosters(0, 0);
}

// Every staff member of the league's teams whose contract has run out
// signs again on the terms he asks of his team; a league without
// financials asks none and keeps them as they are.
void renew_staff_contracts(DATABASE &database, LEAGUE &league)
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count(); ++t) {
        const TEAM *team = teams.get_as<TEAM>(t);
        for (const int slot : STAFF_SLOTS_WITH_CONTRACTS) {
            COACH *coach = database.get_coach(team->*staff_slot_field(slot));
            if (!coach || coach->contract_years != 0)
                continue;
            // Set to 0 anew for each coach, so the terms of the one before cannot be taken for his
            // when he asks none.
            int32_t salary = 0;
            uint8_t years = 0;
            coach->calc_contract_demand(team->team_id, false, &salary, &years);
            if (years == 0)
                continue;
            coach->contract_salary = salary;
            coach->contract_years = years;
        }
    }
}

// A coach whose team is gone, or who holds no slot of it, is a free agent.
void free_unplaced_coaches(DATABASE &database)
{
    for (int32_t i = 0; i < database.coaches.count(); ++i) {
        COACH *coach = database.coaches.get(i);
        if (!coach || coach->team_id == 0)
            continue;
        const TEAM *team = database.get_team(coach->team_id);
        // A 0 from get_staff_position means that no slot of the team holds this coach. One who is
        // found in a slot keeps his team and contract.
        if (team && get_staff_position(*team, coach->player_id) != 0)
            continue;
        coach->picture_state = 0;
        if (team) {
            coach->contract_salary = 0;
            coach->contract_years = 0;
            coach->contract_extension_salary = 0;
            coach->contract_extension_years = 0;
        }
        coach->make_free_agent();
    }
}

// Applies to players without a historical id; the history of the others is kept. For player 12 the
// cached lines go first and then player_12_history.txt, so the old lines remain in neither place.
void drop_fictional_history(DATABASE &database, const PLAYER &player)
{
    if (!player.historical_id.is_empty())
        return;
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->discard_player_history_lines(player.player_id);
    const std::string name = "player_" + std::to_string(player.player_id) + "_history.txt";
    if (database.player_news_folder && database.player_news_folder->file_exists(name.c_str()))
        database.player_news_folder->delete_file(name.c_str());
}

// A major-league contract of a player outside his organization's top
// roster (and off the 60-day list) counts as cleared through waivers; a
// minimum one ends, leaving a minor-league deal.
void settle_major_contract_off_roster(const DATABASE &database, PLAYER *player)
{
    if (player->deleted || player->organization_id == 0 || player->is_on_dl60 || player->contract.current_salary() <= 0)
        return;
    // The top team is looked up by the organization's id and its roster is searched for the
    // player's id. If the team does not exist, the contract is left as it is.
    const TEAM *organization = database.get_team(player->organization_id);
    if (!organization || std::find(std::begin(organization->roster), std::end(organization->roster), player->player_id)
                             != std::end(organization->roster))
        return;
    player->waivers_cleared = 1;
    if (player->contract.salary[0] <= MINIMUM_SALARY_LIMIT) {
        player->contract.clear();
        player->contract.is_major = 0;
    }
}

// Runs after the roster rounds, because finishing a player depends on whether he made his
// organization's top roster.
void run_final_player_pass(DATABASE &database)
{
    for (int32_t i = 0; i < database.players_by_id.count(); ++i)
        if (PLAYER *player = database.players_by_id.get(i))
            finish_player_for_season_start(database, player);
}

}  // namespace

// Mends one player's record in a fixed order. Age comes first, since the decline and the
// potentials depend on it. Contract and retirement come before the test for active players, and
// the ratings are settled before the values are computed from them.
void clean_player_for_season_start(DATABASE &database, PLAYER *player, int32_t main_league_id)
{
    remove_duplicate_lines(&player->batting_lines);
    remove_duplicate_lines(&player->pitching_lines);
    remove_duplicate_lines(&player->fielding_lines);
    const CALENDAR_DATE today = database.world ? database.world->current_date : CALENDAR_DATE();
    fix_age(player, today);
    player->withdraw_contract_offers();
    reset_condition(player, today);
    fix_numbers_and_contract(player, main_league_id);
    refit_overrated_pitches(player);
    fix_fielding(player);
    fill_missing_ratings(player);
    fix_pitching_misc(player);
    FIELDING_RATING_SET &fielding = player->true_fielding_ratings;
    // A weak arm does not go with high catching ability: an arm of 20 with an ability of 41 brings
    // the ability down to 20, while an ability of 40 is kept.
    if (fielding.catcher_arm < 21 && fielding.catcher_ability > 40)
        fielding.catcher_ability = 20;
    // fix_numbers_and_contract may have brought a retired player back by now, and he then gets the
    // full treatment. Players still retired or deleted skip it and just have their values
    // computed.
    if (!player->deleted && !player->retired) {
        postpone_decline(player);
        if (player->position == 1) {
            fix_active_pitcher(player);
        } else {
            copy_batting_potentials(player);
            hold_split_ratios(player, 0.7, 1.3);
        }
        settle_ratings_chain(player);
    }
    player->compute_values();
    player->just_signed = 0;
}

// Closes what the roster rounds left open for one player: waivers, contract offers, events and
// morale. It belongs after the last round, as a later one could open some of these again.
void finish_player_for_season_start(DATABASE &database, PLAYER *player)
{
    if (player->is_on_waivers) {
        player->clear_waiver_status();
        player->days_on_dfa_left = 0;
    }
    player->withdraw_contract_offers();
    player->clear_events();
    if (!player->deleted && !player->retired)
        database.scout_by_agency(player->player_id);
    // Judged against the top roster as it stands now, so a player who made that roster keeps his
    // major contract.
    settle_major_contract_off_roster(database, player);
    drop_fictional_history(database, *player);
    player->morale = 100;
    player->morale_player_performance = 0;
    player->morale_team_performance = 0;
    player->morale_team_transactions = 0;
    player->morale_player_role = 0;
}

// Works on the loaded database in an order its steps rely on: date, players, league seasons,
// roster rounds, staff contracts and budgets, coaches, and the final player pass. Without the main
// league it logs a line and leaves before anything has changed.
void prepare_season_start_database()
{
    DATABASE *database = app_state.database;
    WORLD *world = database ? database->world.get() : nullptr;
    LEAGUE *main_league = world ? find_main_league(*world) : nullptr;
    if (!main_league) {
        add_to_log_file("prepare_season_start_database", "prepare_season_start_database - no league with id 100");
        return;
    }
    // The date comes first because the player pass counts ages from it and stamps it on injured
    // players.
    world->current_date.set_date(CALENDAR_MONTH(START_MONTH), CALENDAR_YEAR(SEASON_START_YEAR),
                                 CALENDAR_DAY(START_DAY));
    main_league->compute_average_ratings();
    run_player_pass(*database, main_league->league_id);
    // Stays set from the league seasons to the end of the final player pass. There is no way out
    // between the two, so it is cleared again each time.
    database->bulk_operation = 1;
    start_league_seasons(*world);
    // start_league_seasons has just put this league into preseason. It counts as in regular season
    // for the roster rounds and goes back to preseason right after them.
    main_league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    for (int round = 0; round < ROSTER_ROUNDS; ++round)
        run_roster_round(*database, *world);
    main_league->league_state = LEAGUE_STATE_PRESEASON;
    // Done before the budgets, so these are computed with the renewed contracts in place.
    renew_staff_contracts(*database, *main_league);
    main_league->compute_team_budgets(nullptr, false, false);
    if (!main_league->league_inactive) {
        PTRARRAY teams;
        main_league->get_teams(&teams, true);
        for (int32_t t = 0; t < teams.count(); ++t)
            teams.get_as<TEAM>(t)->set_scouting_budget();
    }
    // Follows the last roster round, so a coach hired in one of the rounds is already in his slot
    // and is not set free.
    free_unplaced_coaches(*database);
    run_final_player_pass(*database);
    database->bulk_operation = 0;
    database->clear_contract_offers();
    write_default_team_colors_file();
    // Comes last, when ratings, values and scouting have been through the final pass.
    main_league->name_top_prospects();
}
