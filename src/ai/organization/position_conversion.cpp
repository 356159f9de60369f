// position_conversion.cpp - pitchers tried in the field and position players
// tried on the mound, kept only where they are worth more.
#include "ai/organization/position_conversion.h"

#include <cstdint>
#include <string>
#include <vector>

#include "ai/organization/control_switches.h"
#include "model/links/ai.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/pitch_repertoire.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

// Gives unproductive young players one trial on the other side of the ball and keeps the change
// only if their recomputed values come out ahead. Each trial edits the player himself, recomputes
// his values, compares them with a talent figure saved beforehand, and either records the
// conversion or puts the position back and recomputes. A kept conversion sets position_converted,
// which bars another; a failed trial leaves it clear, so a later call may try him again.
constexpr int OLDEST_CONVERTED = 27;
constexpr int16_t FIELDING_NEEDED = 25;   // a defensive rating above it
constexpr int PITCHES_NEEDED = 2;
constexpr int STARTER_GRADE_NEEDED = 3;
// A position player's pitching talent is weighed at 90 %: he must be worth
// clearly more on the mound.
constexpr double PITCHING_DISCOUNT = 0.9;

// An affiliate without a human manager needs its parent's minor-league signings switch; one with a
// human manager passes whatever the switches say. A human-run top-level team needs its own switch
// on.
bool computer_may_convert(const TEAM &team)
{
    if (is_team_blocked(team))
        return false;
    if (const TEAM *parent = team.get_parent_team();
        parent && !team.human_team && !parent->computer_handles(CONTROL_KIND::MINOR_LEAGUE_SIGNINGS))
        return false;
    return team.parent_team_id != 0 || !team.human_team
        || team.computer_handles(CONTROL_KIND::MINOR_LEAGUE_SIGNINGS);
}

// The text must contain %p: without it find returns npos and replace throws.
std::string with_position(const char *text, int position)
{
    std::string line(text);
    line.replace(line.find("%p"), 2, get_position_name(position, true, false).c_str());
    return line;
}

// A stats value of exactly 0 counts as unproductive, and a player aged 27 still qualifies.
bool is_unproductive_youngster(PLAYER *player, int32_t year)
{
    return !player->position_converted && player->age <= OLDEST_CONVERTED && player->compute_stats_value(year, 0) <= 0;
}

void try_in_the_field(PLAYER *player)
{
    // Zero means no position passed. The first rating of 26 or more only earns the trial;
    // get_best_position then picks the position he is valued at.
    int position = 0;
    for (int at = 2; at <= 9 && position == 0; ++at)
        if (player->get_defensive_rating(false, true, at) > FIELDING_NEEDED)
            position = at;
    if (position == 0)
        return;
    // Saved first, because compute_values refreshes the values for the new position.
    const int16_t pitching_talent = player->values.pitching_value_talent;
    player->position = static_cast<uint8_t>(position);
    player->best_position_cache = 0;
    player->position = static_cast<uint8_t>(player->get_best_position(false));
    player->compute_values();
    if (player->values.talent_value > pitching_talent) {
        player->add_history_entry(with_position("Was converted from Pitcher to %p.", player->position).c_str(),
                                  HISTORY_GENERAL);
        player->role = 0;
        player->position_converted = 1;
        return;
    }
    player->position = POSITION_PITCHER;
    player->best_position_cache = 0;
    player->compute_values();
}

void try_on_the_mound(PLAYER *player, int32_t grading_league_id)
{
    const uint8_t position = player->position;
    const int16_t talent = player->values.talent_value;
    player->position = POSITION_PITCHER;
    player->role = player->get_starting_pitcher_grade(grading_league_id, false) >= STARTER_GRADE_NEEDED
                       ? ROLE_STARTER
                       : ROLE_RELIEVER;
    player->compute_values();
    // Against a talent of 50, a pitching talent of 56 gives 50.4, rounds to 50 and fails; 57 gives
    // 51.3, rounds to 51 and converts him.
    if (round_to_int(PITCHING_DISCOUNT * player->values.pitching_value_talent) > talent) {
        player->add_history_entry(with_position("Was converted from %p to Pitcher.", position).c_str(),
                                  HISTORY_GENERAL);
        player->position_converted = 1;
        return;
    }
    player->position = position;
    player->role = 0;
    player->compute_values();
}

} // namespace

void convert_positions(TEAM *team)
{
    const DATABASE *database = get_loaded_database();
    if (!team || !database || !computer_may_convert(*team))
        return;
    if (team->count_affiliates() > 0)
        team->get_affiliates_roster();
    else
        team->get_reserve_roster();
    // Copied so that the loop does not depend on the team's shared work list staying unchanged
    // during the trials.
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < team->players.count(); ++i)
        players.push_back(team->players.get_as<PLAYER>(i));
    const int32_t year = database->get_league_year(team->league_id);
    for (PLAYER *player : players) {
        if (!is_unproductive_youngster(player, year))
            continue;
        if (player->position == POSITION_PITCHER)
            try_in_the_field(player);
        else if (count_rated_pitches(player->pitching_ratings.pitches) >= PITCHES_NEEDED)
            try_on_the_mound(player, team->league_id);
    }
}
