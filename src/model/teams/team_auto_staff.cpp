// team_auto_staff.cpp - the pitching staff the computer builds from a
// team's pitchers: value adjustments, rotation size and mode, roles, the
// rotation (from real-life lineups, by grade, then by stamina), the closer,
// a spot starter and the bullpen groups.
#include "model/teams/team.h"

#include <algorithm>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/links/team_pages.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/people/player_value_sort_key.h"
#include "model/people/stat_splits.h"
#include "model/ratings/value_grades.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/scratch_loan.h"
#include "utilities/game_random.h"

namespace {

// Top of the grade scale used here: lower grades lose overall value in adjust_values, and a spot
// starter must have exactly this grade.
constexpr int BEST_GRADE = 4;
constexpr int KIND_LINEUPS = 1;   // "Setting Lineups/Depth/Pitching Staff"
// Ends the stamina search when no pitcher is left to place. The minimum is down to -900 by the
// last pass, so the limit cuts off nobody on stamina.
constexpr int STAMINA_PASSES = 100;
constexpr uint8_t SPOT_START_PERCENTAGE = 20;

// One candidate for the staff. The player is pointed to, not owned, and only the two sort fields
// change after collect_pitchers.
struct STAFF_PITCHER {
    PLAYER *player = nullptr;
    int grade = 0;
    uint64_t sort_key = 0;          // the sorted field's order (player_value_sort_key)
    size_t place_before_sort = 0;   // settles ties, keeping the sort stable
};

// The pitcher list kept between builds: every team builds its staff each
// day, and a list kept at its size costs no block.
struct STAFF_SCRATCH {
    std::vector<STAFF_PITCHER> pitchers;
    bool lent = false;
};

int16_t auto_staff_scaled(int16_t value, double factor)
{
    return static_cast<int16_t>(std::clamp(round_to_int(value * factor), -32768, 32767));
}

// The setting is compared directly with the ROLE_ codes, so a value equal to ROLE_STARTER asks for
// the rotation and a higher one for another pitching role.
int forced_use(const PLAYER &player) { return player.strategy_force_position; }

// Builds one team's staff in place, for a single run. Two things carry state between the steps:
// the order of the pitcher list, since each fill step takes the first suitable pitcher, and the
// staff's own slots, which show who is already taken. Adding a sort or moving a step therefore
// changes who gets picked.
class STAFF_BUILDER {
public:
    STAFF_BUILDER(TEAM &team, STAFF_SCRATCH &scratch) : team(team), staff(team.pitching_staff), pitchers(scratch.pitchers)
    {
        database = app_state.database;
        // May stay null. Every later use of the league has to allow for that, or be reached only
        // after a check.
        league = database ? database->get_league(team.league_id) : nullptr;
        const TEAM *parent = team.parent_team_id != 0 ? team.get_parent_team() : nullptr;
        // True also for the affiliates of a human-run club, so forced uses set on their players
        // are honored although the computer builds the staff.
        is_human_controlled = team.human_team || (parent && parent->human_team);
        // Affiliates and teams in feeder leagues rank pitchers by talent instead of present value,
        // in all three field choices below.
        uses_talent = team.parent_team_id != 0 || (league && league->feeder_for_league_id != 0);
    }

    void run();

private:
    void collect_pitchers();
    void adjust_values(STAFF_PITCHER &pitcher) const;
    bool computer_sets_size() const;
    void choose_rotation_size();
    void assign_roles();
    bool fill_from_historical_lineups();
    void fill_rotation();
    void fill_by_stamina();
    void fill_bullpen();

    void sort_by(PLAYER_VALUE_FIELD field);
    PLAYER_VALUE_FIELD pitching_field() const
    {
        return uses_talent ? PLAYER_VALUE_FIELD::PITCHING_VALUE_TALENT : PLAYER_VALUE_FIELD::PITCHING_VALUE;
    }
    PLAYER_VALUE_FIELD overall_field() const
    {
        return uses_talent ? PLAYER_VALUE_FIELD::TALENT_VALUE : PLAYER_VALUE_FIELD::OVERALL_VALUE;
    }
    PLAYER_VALUE_FIELD relief_field() const
    {
        return uses_talent ? PLAYER_VALUE_FIELD::RELIEF_VALUE_TALENT : PLAYER_VALUE_FIELD::RELIEF_VALUE;
    }
    // Asks the team anew each time, so a pitcher just written into a slot is passed over at the
    // next look. This is what keeps the fill steps from using a man twice.
    bool has_no_slot(const STAFF_PITCHER &pitcher) const
    {
        return team.get_pitching_staff_role(pitcher.player->player_id) == 0;
    }
    // Bounds every loop over the rotation array, whatever size is stored.
    int rotation_spots() const { return std::min<int>(staff.rotation_size, STAFF_MAX_ROTATION); }
    int first_empty_spot() const;
    int count_filled_spots() const;
    bool is_spring_training() const { return league && league->league_state == LEAGUE_STATE_SPRING_TRAINING; }
    bool is_playoff_pairing();
    // Below 0 means no closer, below -1 no setup relievers either. Without a league it is 0, which
    // allows both.
    int closers_strategy() const { return league ? league->strategy.strategy_closers : 0; }

    TEAM &team;
    PITCHING_STAFF &staff;
    const DATABASE *database = nullptr;
    const LEAGUE *league = nullptr;
    bool is_human_controlled = false;
    bool uses_talent = false;
    bool is_playoff_rotation = false;
    std::vector<STAFF_PITCHER> &pitchers;   // empty at the start
};

// The rotation is chosen before the bullpen because fill_bullpen works with the pitchers the
// rotation left over. A team with no pitchers ends with the cleared staff.
void STAFF_BUILDER::run()
{
    team.clear_pitching_staff();
    collect_pitchers();
    if (pitchers.empty())
        return;
    if (computer_sets_size())
        choose_rotation_size();
    // Must follow choose_rotation_size, which copies the league's setting unchecked. A size of at
    // least 1 is needed later, where fill_from_historical_lineups clamps to it and divides by it.
    if (staff.rotation_size == 0 || staff.rotation_size > STAFF_MAX_ROTATION)
        staff.rotation_size = 5;
    // Counts from 1, so 0 means not set.
    if (staff.next_starter == 0)
        staff.next_starter = 1;
    // This order still matters after the next sort: ties in overall value keep the order by
    // pitching value.
    sort_by(pitching_field());
    // Teams skipped here keep their players' roles and the rotation mode they had.
    if (!team.allstar_team && !team.prevent_any_moves && !team.human_team)
        assign_roles();
    // assign_roles leaves the list in relief order. The rotation steps take the first match, so
    // the overall order has to be restored first.
    sort_by(overall_field());
    if (!fill_from_historical_lineups()) {
        fill_rotation();
        fill_by_stamina();
        // Replaces the mode set by assign_roles, and has to wait until the rotation is filled,
        // since a starter is then picked from it.
        if (is_playoff_rotation) {
            staff.rotation_mode = ROTATION_MODE_HIGHEST_RESTED;
            team.pick_starting_pitcher(-1);
        }
    }
    fill_bullpen();
}

void STAFF_BUILDER::collect_pitchers()
{
    pitchers.reserve(static_cast<size_t>(team.players.count()));   // one block, not one a doubling
    for (int32_t i = 0; i < team.players.count(); ++i) {
        PLAYER *player = team.players.get_as<PLAYER>(i);
        if (!player || player->deleted || player->position != POSITION_PITCHER)
            continue;
        // Starts each build from the real values. Without this fresh copy, the factors in
        // adjust_values would pile up from one build to the next.
        player->value_block_copy = player->values;
        STAFF_PITCHER &pitcher = pitchers.emplace_back();
        pitcher.player = player;
        pitcher.grade = player->get_starting_pitcher_grade(team.league_id, false);
        adjust_values(pitcher);
    }
}

// Changes only the working copy, never the player's own values. The grade must already be set, and
// the roles read here are those the players brought into the build, since assign_roles resets them
// later.
void STAFF_BUILDER::adjust_values(STAFF_PITCHER &pitcher) const
{
    PLAYER &player = *pitcher.player;
    PLAYER_VALUES &work = player.value_block_copy;
    if (pitcher.grade < BEST_GRADE) {
        // Takes off a tenth for each grade below the best: grade 2 gives 0.8, so 500 becomes 400.
        // Pitching and relief values are left alone.
        const double factor = 1 - 0.1 * (BEST_GRADE - pitcher.grade);
        work.overall_value = auto_staff_scaled(work.overall_value, factor);
        work.talent_value = auto_staff_scaled(work.talent_value, factor);
    }
    if (!league)
        return;
    if (league->historical_league && league->roles_base == 1) {
        player.calc_current_pitching_totals(team.league_id, league->season_year);
        const PITCHING_STATS &totals = player.pitching_totals;
        // With no innings there is no usage to judge by, so only the grade cut applies.
        if (totals.ip <= 0 && totals.ipf <= 0)
            return;
        if (pitcher.grade >= STARTER_GRADE) {
            // Twenty starts are the break-even point: 10 give 0.8, 20 give 1.0 and 30 give 1.2.
            // This multiplies with the grade cut above.
            const double factor = 0.6 + 0.02 * totals.gs;
            work.overall_value = auto_staff_scaled(work.overall_value, factor);
            work.talent_value = auto_staff_scaled(work.talent_value, factor);
        } else {
            // Saves count double and the factor never falls below 1: 30 games finished with 20
            // saves give 1 + 0.008 * 70 = 1.56.
            const double factor = 1 + 0.008 * (totals.gf + 2 * totals.s);
            for (int16_t *value : {&work.pitching_value, &work.pitching_value_talent, &work.relief_value,
                                   &work.relief_value_talent})
                *value = auto_staff_scaled(*value, factor);
        }
    } else if (player.role == ROLE_STARTER) {
        // A small edge for the man already starting: 500 becomes 505, enough to win a near tie but
        // not to hold off a clearly better pitcher.
        work.pitching_value = auto_staff_scaled(work.pitching_value, 1.01);
        work.pitching_value_talent = auto_staff_scaled(work.pitching_value_talent, 1.01);
    } else if (player.role == ROLE_CLOSER) {
        player.calc_season_pitching_stats(team.league_id, 0, 0, SPLIT_OVERALL, -1);
        const PITCHING_STATS &totals = player.pitching_totals;
        // Integer division: 7 saves allow 3 blown saves, not 4. Two saves or fewer never earn the
        // bonus.
        if (totals.s > 2 && totals.s / 2 >= totals.bs)
            for (int16_t *value : {&work.pitching_value, &work.pitching_value_talent, &work.relief_value,
                                   &work.relief_value_talent})
                *value = auto_staff_scaled(*value, 1.02);
    }
}

// A human manager who keeps lineups and pitching to himself, or a team
// that allows no moves, keeps its rotation size.
bool STAFF_BUILDER::computer_sets_size() const
{
    if (!team.human_team)
        return true;
    // The override hook may be unset, so it is tested before the call.
    if (team.prevent_any_moves && !(team_pages_link.is_computer_move_override_on && team_pages_link.is_computer_move_override_on()))
        return false;
    const HUMAN_MANAGER *manager = database ? database->get_human_manager(team.human_id) : nullptr;
    if (!manager)
        return true;
    const uint8_t normal = manager->team_controls[KIND_LINEUPS];
    const uint8_t vacation = manager->vacation_controls[KIND_LINEUPS];
    uint8_t setting = normal;
    // An affiliate follows the vacation setting as it stands, while a top club treats 0 there as
    // no choice and falls back to the normal one. With normal 1 and vacation 0, a manager on
    // vacation leaves the size to the computer for the top club but keeps it for the affiliate.
    if (team.parent_team_id != 0)
        setting = manager->on_vacation ? vacation : normal;
    else if (manager->on_vacation && vacation != 0)
        setting = vacation;
    return setting != 0;
}

// Also sets the rotation size when it returns true. The league must not be null, which
// choose_rotation_size checks before calling.
bool STAFF_BUILDER::is_playoff_pairing()
{
    // Stops at the team's first unfinished series and hands back its length.
    const auto pairs_team = [&](const OWNED_PTRARRAY<PLAYOFF_FIXTURE> &fixtures, int *best_of) {
        for (int32_t i = 0; i < fixtures.count(); ++i) {
            const PLAYOFF_FIXTURE *fixture = fixtures.get(i);
            if (!fixture->finished && (fixture->team_id0 == team.team_id || fixture->team_id1 == team.team_id)) {
                *best_of = fixture->best_of;
                return true;
            }
        }
        return false;
    };
    int best_of = 0;
    const ASSOCIATION *association =
        database && league->association_id > 0 ? database->get_association(league->association_id) : nullptr;
    // The association's fixtures are searched only when the league's own hold no open series for
    // the team.
    if (!pairs_team(league->playoff_fixtures, &best_of) && !(association && pairs_team(association->playoff_fixtures, &best_of)))
        return false;
    // A best of 5 gives three starters and a best of 7 four. A longer series returns false and
    // keeps the league's size and the usual mode.
    if (best_of <= 5)
        staff.rotation_size = 3;
    else if (best_of <= 7)
        staff.rotation_size = 4;
    else
        return false;
    return true;
}

void STAFF_BUILDER::choose_rotation_size()
{
    if (!league)
        return;
    staff.rotation_size = static_cast<uint8_t>(league->strategy.strategy_rotation_size & 0xff);
    if (league->league_state == LEAGUE_STATE_PLAYOFFS)
        is_playoff_rotation = is_playoff_pairing();
    // Spring training uses one starter more than the league setting, up to the limit.
    if (is_spring_training()) {
        if (staff.rotation_size < STAFF_MAX_ROTATION)
            ++staff.rotation_size;
        staff.rotation_mode = ROTATION_MODE_STRICT;
    }
}

void STAFF_BUILDER::assign_roles()
{
    // 0 leaves the choice to the code below. Other settings are one above the stored mode, hence
    // the subtraction.
    const int league_mode = league ? league->strategy.strategy_rotation_mode : 0;
    if (is_spring_training())
        staff.rotation_mode = ROTATION_MODE_STRICT;
    else if (league_mode == 0)
        staff.rotation_mode = staff.rotation_size < 5 ? ROTATION_MODE_STRICT
                              : league && league->season_year < 2005 ? ROTATION_MODE_HIGHEST_RESTED
                                                                      : ROTATION_MODE_STRICT_OCCASIONALLY_RESTED;
    else
        staff.rotation_mode = static_cast<uint8_t>(league_mode - 1);

    sort_by(overall_field());
    int starters = 0;
    for (STAFF_PITCHER &pitcher : pitchers) {
        // Clearing the role first lets the second loop recognize everyone who was not made a
        // starter.
        pitcher.player->role = 0;
        if (pitcher.grade >= STARTER_GRADE && starters < staff.rotation_size) {
            pitcher.player->role = ROLE_STARTER;
            ++starters;
        }
    }
    // The best remaining reliever now comes first and so becomes the closer, if the strategy
    // allows one.
    sort_by(relief_field());
    bool has_closer = false;
    for (STAFF_PITCHER &pitcher : pitchers) {
        PLAYER &player = *pitcher.player;
        if (player.role == 0) {
            player.role = !has_closer && closers_strategy() >= 0 ? ROLE_CLOSER : ROLE_RELIEVER;
            has_closer = has_closer || player.role == ROLE_CLOSER;
        }
        // run skips this method for human teams, so the forced role takes effect here for
        // affiliates of a human-run club.
        if (is_human_controlled && forced_use(player) > 10)
            player.role = static_cast<uint8_t>(forced_use(player));
    }
}

// Returns true once at least one real-life starter is placed, and run then skips the grade and
// stamina steps. On false the rotation is untouched.
bool STAFF_BUILDER::fill_from_historical_lineups()
{
    if (!league || !league->use_historical_lineups || league->league_state != LEAGUE_STATE_REGULAR_SEASON
        || league->historical_lineups.count() == 0 || !database || !database->world)
        return false;
    const CALENDAR_DATE &today = database->world->current_date;
    const VOND_STRING &own_name = team.historical_id.is_empty() ? team.abbr : team.historical_id;
    const int spots = rotation_spots();
    // Begins at the spot due to pitch next, so the first lineup found lands on the next game. With
    // five spots and next_starter 4, the indexes filled are 3, 4, 0, 1, 2.
    int spot = std::clamp<int>(staff.next_starter, 1, spots) - 1;
    int placed = 0;
    for (int32_t i = 0; i < league->historical_lineups.count() && placed < spots; ++i) {
        const LEAGUE_HISTORICAL_LINEUP *entry = league->historical_lineups.get(i);
        // Skips lineups dated before today. The rest are taken in list order.
        if (!today.is_before_or_same_day(entry->date))
            continue;
        const HISTORICAL_LINEUP_SLOT *side = entry->lineup_ref_b == own_name   ? entry->first_lineup
                                             : entry->lineup_ref_c == own_name ? entry->second_lineup
                                                                               : nullptr;
        if (!side)
            continue;
        for (int s = 0; s < HISTORICAL_LINEUP_SLOTS; ++s) {
            if (side[s].position != POSITION_PITCHER)
                continue;
            // A starter who isn't on this team uses up no spot: the next lineup's pitcher gets it
            // instead. One who starts twice in the stretch takes two spots.
            if (const PLAYER *pitcher = team.find_player_by_historical_id(side[s].player_ref.c_str())) {
                staff.rotation[spot] = pitcher->player_id;
                spot = (spot + 1) % spots;
                ++placed;
            }
            break;
        }
    }
    if (placed == 0)
        return false;
    // Strict order keeps the pitchers on the days their lineups gave them.
    staff.rotation_mode = ROTATION_MODE_STRICT;
    if (const int empty = first_empty_spot(); empty >= 0)
        for (const STAFF_PITCHER &pitcher : pitchers)
            if (has_no_slot(pitcher) && pitcher.grade >= STARTER_GRADE) {
                staff.rotation[empty] = pitcher.player->player_id;
                break;
            }
    return true;
}

int STAFF_BUILDER::first_empty_spot() const
{
    for (int spot = 0; spot < rotation_spots(); ++spot)
        if (staff.rotation[spot] == 0)
            return spot;
    return -1;
}

int STAFF_BUILDER::count_filled_spots() const
{
    int filled = 0;
    for (int spot = 0; spot < rotation_spots(); ++spot)
        filled += staff.rotation[spot] != 0;
    return filled;
}

void STAFF_BUILDER::fill_rotation()
{
    int spot = 0;
    // Pitchers forced to start go first, whatever their grade. The loop below carries on from the
    // spot reached here.
    if (is_human_controlled) {
        for (; spot < rotation_spots(); ++spot) {
            const auto forced = std::find_if(pitchers.begin(), pitchers.end(), [&](const STAFF_PITCHER &pitcher) {
                return has_no_slot(pitcher) && forced_use(*pitcher.player) == ROLE_STARTER;
            });
            if (forced == pitchers.end())
                break;
            staff.rotation[spot] = forced->player->player_id;
        }
    }
    // When no graded starter is left, the spot stays 0, which is how fill_by_stamina finds it.
    for (; spot < rotation_spots(); ++spot) {
        for (const STAFF_PITCHER &pitcher : pitchers)
            if (has_no_slot(pitcher) && pitcher.grade >= STARTER_GRADE
                && (!is_human_controlled || forced_use(*pitcher.player) <= ROLE_STARTER)) {
                staff.rotation[spot] = pitcher.player->player_id;
                break;
            }
    }
}

// Short of graded starters, the pitchers with the most stamina fill the
// rotation, closers only in the late passes.
void STAFF_BUILDER::fill_by_stamina()
{
    // Where the top league allows ghost players, an affiliate's open spots are left empty on
    // purpose.
    if (team.parent_team_id != 0 && league) {
        const LEAGUE *top = league->parent_league_id > 0 && database ? database->get_league(league->parent_league_id) : league;
        if (top && top->allow_ghost_players)
            return;
    }
    // Each pass fills at most one spot and the minimum drops with every pass, even after a
    // success.
    for (int pass = 0; pass < STAMINA_PASSES && count_filled_spots() < staff.rotation_size; ++pass) {
        // Pass 1 would work out to 90 - 10 = 80, the same minimum as pass 0.
        if (pass == 1)
            continue;
        // Runs 80, 70, 60 and so on for passes 0, 2, 3. It reaches 0 at pass 9 and is below zero
        // by pass 11, the first that accepts closers.
        const int minimum = pass == 0 ? 80 : 90 - 10 * pass;
        const int spot = first_empty_spot();
        if (spot < 0)
            break;
        for (const STAFF_PITCHER &pitcher : pitchers) {
            const PLAYER &player = *pitcher.player;
            if (!has_no_slot(pitcher) || (is_human_controlled && forced_use(player) > ROLE_STARTER)
                || (player.role == ROLE_CLOSER && pass <= 10)
                || player.true_pitching_ratings.misc.stamina <= minimum)
                continue;
            staff.rotation[spot] = player.player_id;
            break;
        }
    }
}

void STAFF_BUILDER::fill_bullpen()
{
    sort_by(relief_field());
    // The closer is settled before the spot starter and the other relievers, so none of those
    // steps can take him first. A forced closer comes ahead of the best reliever.
    if (closers_strategy() >= 0) {
        const STAFF_PITCHER *closer = nullptr;
        if (is_human_controlled)
            for (const STAFF_PITCHER &pitcher : pitchers)
                if (has_no_slot(pitcher) && forced_use(*pitcher.player) == ROLE_CLOSER) {
                    closer = &pitcher;
                    break;
                }
        for (const STAFF_PITCHER &pitcher : pitchers)
            if (!closer && has_no_slot(pitcher))
                closer = &pitcher;
        // Must be stored before the next sort, which moves the list's elements under this pointer.
        if (closer)
            staff.closers[0] = closer->player->player_id;
    }

    // Drops the role and save bonuses from the working pitching value before the spot starter is
    // looked for.
    for (STAFF_PITCHER &pitcher : pitchers)
        pitcher.player->value_block_copy.pitching_value = pitcher.player->values.pitching_value;
    sort_by(pitching_field());
    if (staff.rotation_size > 1)
        for (const STAFF_PITCHER &pitcher : pitchers)
            if (has_no_slot(pitcher) && pitcher.grade == BEST_GRADE) {
                staff.spot_starters[0] = {pitcher.player->player_id, SPOT_START_PERCENTAGE};
                break;
            }

    sort_by(relief_field());
    // Each slot takes the first pitcher with no role or a spot start. A
    // filled slot gives its pitcher a relief role and none loses his, so
    // the pitchers before the last one taken stay passed over: each slot's
    // look goes on from there.
    size_t next = 0;
    // A spot starter may hold a bullpen slot as well, while rotation members and the closer are
    // passed over. If the list runs out, the slot keeps its cleared value.
    const auto fill = [&](int32_t *slot) {
        for (; next < pitchers.size(); ++next) {
            const int32_t player_id = pitchers[next].player->player_id;
            const int role = team.get_pitching_staff_role(player_id);
            if (role == 0 || role == STAFF_GROUP_SPOT_STARTER) {
                *slot = player_id;
                ++next;
                return;
            }
        }
    };
    // Filling order sets quality: the best relievers go to setup, the next to the middle group and
    // the last to mop-up. At -2 the setup slots stay empty and the middle group gets the best.
    if (closers_strategy() >= -1) {
        fill(&staff.setup_relievers[0]);
        fill(&staff.setup_relievers[1]);
    }
    for (int32_t &slot : staff.middle_relievers)
        fill(&slot);
    for (int32_t &slot : staff.mopup_relievers)
        fill(&slot);
}

// Ties go by the order before the sort: the stable order, without the
// working buffer a stable sort allocates at every call. Each pitcher's
// field is read once, not at each comparison: the key orders as
// compare_players_by_value. A list already in order (the staff's fields
// often rank its pitchers alike) is left as it is: with the place settling
// ties the order is strict, so the sort would not move it.
void STAFF_BUILDER::sort_by(PLAYER_VALUE_FIELD field)
{
    int16_t PLAYER_VALUES::*const member = player_value_member(field);
    bool is_in_order = true;
    for (size_t i = 0; i < pitchers.size(); ++i) {
        pitchers[i].sort_key = player_value_sort_key(*pitchers[i].player, member);
        pitchers[i].place_before_sort = i;
        // Equal neighbors count as in order: keys 3, 5, 5, 9 need no sort.
        is_in_order = is_in_order && (i == 0 || pitchers[i - 1].sort_key <= pitchers[i].sort_key);
    }
    if (is_in_order)
        return;
    std::sort(pitchers.begin(), pitchers.end(), [](const STAFF_PITCHER &a, const STAFF_PITCHER &b) {
        return a.sort_key != b.sort_key ? a.sort_key < b.sort_key : a.place_before_sort < b.place_before_sort;
    });
}

} // namespace

void TEAM::set_auto_pitching_staff()
{
    static STAFF_SCRATCH kept_scratch;
    // Declared before the builder, which holds a reference to the loaned list and must not outlive
    // it.
    SCRATCH_LOAN<STAFF_SCRATCH> loan(kept_scratch);   // the kept list, else this build's own
    // The kept list still holds the pitchers of the last build, and collect_pitchers only appends.
    // Clearing removes them but keeps the vector's capacity.
    loan.get().pitchers.clear();
    STAFF_BUILDER builder(*this, loan.get());
    builder.run();
}
