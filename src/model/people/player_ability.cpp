// player_ability.cpp - what a player is worth on the 20..80 scale and as a
// tier, the class contracts compare him in, his loyalty and his morale.
#include "model/people/player.h"

#include <algorithm>
#include <cstdint>

#include "model/leagues/league.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Both limits weigh the same in compute_morale: 500 counted ten times and 5000 counted once each
// come to 5000 hundredths, or 50 levels up or down.
constexpr int TRANSACTION_LIMIT = 500;
constexpr int ROLE_LIMIT = 5000;

struct RATING_SWITCHES {
    bool scouting = false;
    bool from_ai_evaluation = false;
    bool across_positions = false;
    bool show_potential_below_actual = false;
};

RATING_SWITCHES rating_switches()
{
    RATING_SWITCHES switches;
    if (const WORLD *world = get_loaded_world()) {
        switches.scouting = world->use_scouts != 0;
        switches.from_ai_evaluation = world->overall_by_ai_evaluation != 0;
        switches.across_positions = world->overall_vs_all_players != 0;
        switches.show_potential_below_actual = world->show_potential_below_actual != 0;
    }
    return switches;
}

// The tier's view: true ratings by the AI's evaluation, each hitter and
// pitcher in his own class. The world's switches come back on every path.
class TIER_SWITCHES {
public:
    // A null world makes constructor and destructor do nothing. Otherwise the three switches are
    // saved before they are overwritten, and the object must outlive the rating call it is meant
    // for.
    explicit TIER_SWITCHES(WORLD *target) : world(target)
    {
        if (!world)
            return;
        saved_scouting = world->use_scouts;
        saved_ai_evaluation = world->overall_by_ai_evaluation;
        saved_across_positions = world->overall_vs_all_players;
        world->use_scouts = 0;
        world->overall_by_ai_evaluation = 1;
        world->overall_vs_all_players = 0;
    }
    ~TIER_SWITCHES()
    {
        if (!world)
            return;
        world->use_scouts = saved_scouting;
        world->overall_by_ai_evaluation = saved_ai_evaluation;
        world->overall_vs_all_players = saved_across_positions;
    }
    // A copy would put the saved switches back a second time, over whatever had been set since.
    TIER_SWITCHES(const TIER_SWITCHES &) = delete;
    TIER_SWITCHES &operator=(const TIER_SWITCHES &) = delete;

private:
    WORLD *world;
    uint8_t saved_scouting = 0;
    uint8_t saved_ai_evaluation = 0;
    uint8_t saved_across_positions = 0;
};

int to_ability_scale(const VALUE_GRADE &grade)
{
    // Grade 4 with fine 6 gives (3 + 40) * 0.85 = 36.55, rounded to 37, so 57. A sum of 71 already
    // reaches 80, where the clamp holds anything higher.
    return std::clamp(round_to_int((grade.fine / 2 + 10 * grade.grade) * 0.85) + 20, 20, 80);
}

// The league of the tier: his own, his last, else the main league.
const LEAGUE *tier_league(const PLAYER &player)
{
    if (const LEAGUE *own = get_loaded_league(player.league_id))
        return own;
    if (const LEAGUE *last = get_loaded_league(player.last_league_id))
        return last;
    return get_loaded_main_league();
}

int tier_of_stars(double stars)
{
    // Each bound belongs to the lower tier: 2.5 stars is tier 4, 3 and 3.5 are tier 5, and
    // anything above 4.5 is tier 7.
    return stars <= 1 ? 1 : stars <= 1.5 ? 2 : stars <= 2 ? 3 : stars <= 2.5 ? 4 : stars <= 3.5 ? 5 : stars <= 4.5 ? 6 : 7;
}

int32_t season_of(int32_t league_id)
{
    const LEAGUE *league = get_loaded_league(league_id);
    return league ? league->season_year : get_loaded_default_year();
}

} // namespace

int PLAYER::get_ability_rating(int32_t league_id, bool current)
{
    // An id above 0 that is not loaded ends in a rating of 0, below the scale; an id of 0 or less
    // asks for the main league.
    const LEAGUE *league = league_id > 0 ? get_loaded_league(league_id) : get_loaded_main_league();
    if (!league)
        return 0;
    if (const LEAGUE *parent = get_loaded_parent_league(league->league_id))
        league = parent;
    const RATING_SWITCHES switches = rating_switches();
    // compute_values is handed a copy, so that a rating made under these switches does not replace
    // the player's own block.
    PLAYER_VALUES block = values;
    compute_values(nullptr, &block, switches.scouting);
    int value = switches.from_ai_evaluation ? block.overall_value : block.ratings_value;
    int potential = block.talent_value;

    const bool is_pitcher = position == POSITION_PITCHER;
    int position_class = is_pitcher ? role : position;
    // A good enough starter grade outweighs the role, so a reliever who could start is compared
    // with starters.
    if (is_pitcher && get_starting_pitcher_grade(0, false) >= STARTER_GRADE)
        position_class = CLASS_STARTER;
    if (switches.across_positions) {
        position_class = is_pitcher ? POSITION_PITCHER : CLASS_POOLED_HITTERS;
        if (is_pitcher) {
            value = switches.from_ai_evaluation ? block.pitching_value : block.pitching_ratings_value;
            potential = block.pitching_value_talent;
        }
    }
    const int32_t grading_id = league->league_id;
    const int current_rating =
        to_ability_scale(switches.from_ai_evaluation ? LEAGUE::get_value_grade(grading_id, value, position_class)
                                                     : LEAGUE::get_potential_grade(grading_id, value, position_class));
    if (current)
        return current_rating;

    // The potential may belong to another class than the present: a reliever whose talent reaches
    // the starter grade is graded as a starter, and a present starter whose talent falls short as
    // a reliever. Other roles keep their class.
    int potential_class = position_class;
    if (is_pitcher && !switches.across_positions) {
        if (get_starting_pitcher_grade(0, true) >= STARTER_GRADE)
            potential_class = CLASS_STARTER;
        else if (potential_class == CLASS_STARTER)
            potential_class = CLASS_RELIEVER;
    }
    int potential_rating = to_ability_scale(LEAGUE::get_potential_grade(grading_id, potential, potential_class));
    // With a current 60, a potential of 56 is lifted to 60 at any age, since the gap is at most 5.
    // A potential of 50 is lifted from age 30 on; below that age it stands under the AI's
    // evaluation but gives way to 60 under plain ratings.
    if (!switches.show_potential_below_actual) {
        if ((age > 29 && current_rating > potential_rating)
            || (potential_rating < current_rating && potential_rating >= current_rating - 5))
            potential_rating = current_rating;
        if (!switches.from_ai_evaluation && potential_rating < current_rating)
            return current_rating;
    }
    return potential_rating;
}

double PLAYER::get_ability_stars()
{
    const LEAGUE *league = tier_league(*this);
    if (!league)
        return 3;
    // This has to be a named object: a temporary would put the switches back before the rating
    // below is worked out.
    const TIER_SWITCHES tier_view(get_loaded_world());
    return rating_to_stars(get_ability_rating(league->league_id, true));
}

int PLAYER::get_ability_tier()
{
    return tier_of_stars(get_ability_stars());
}

int PLAYER::determine_role(int32_t league_id) const
{
    // The best-position search keeps a cache on the player; nothing else
    // of him changes here.
    PLAYER &self = const_cast<PLAYER &>(*this);
    int role_class = position == POSITION_PITCHER ? POSITION_PITCHER : self.get_best_position(false);

    const int32_t year = season_of(league_id);
    // Although the method is const, these calls refill the player's cached totals, so a caller
    // relying on them must calculate them again. Pitching and batting fall back to the year before
    // separately.
    self.calc_pitching_stats_for_year(year, league_id, 0, ANY_SUB_LEAGUE, 0);
    if (self.pitching_totals.g == 0)
        self.calc_pitching_stats_for_year(year - 1, league_id, 0, ANY_SUB_LEAGUE, 0);
    // Three of the pitching totals are read; the whole line is large.
    const struct {
        int32_t g, gs, s;
    } pitching = {self.pitching_totals.g, self.pitching_totals.gs, self.pitching_totals.s};
    self.calc_batting_stats_for_year(year, league_id, 0, ANY_SUB_LEAGUE, 0);
    if (self.batting_totals.g == 0)
        self.calc_batting_stats_for_year(year - 1, league_id, 0, ANY_SUB_LEAGUE, 0);
    const int32_t batting_games = self.batting_totals.g;

    const int pitches = count_pitches(false);
    // A fielder passes for a pitcher when he has at least two pitches, more than 150 experience on
    // the mound and more games pitched than batted.
    if (role_class == POSITION_PITCHER
        || (pitches > 1 && fielding_experience[POSITION_PITCHER] > 150 && batting_games < pitching.g)) {
        if (pitches > 1) {
            if (pitching.g > 0) {
                // Exactly half is not enough: 15 starts in 30 games go on to the saves test. There
                // 13 saves in 40 games make a closer and 12 do not.
                if (pitching.gs > pitching.g * 0.5)
                    return CLASS_STARTER;
                return static_cast<double>(pitching.s) / pitching.g > 0.3 ? CLASS_CLOSER : CLASS_RELIEVER;
            }
            if (get_starting_pitcher_grade(league_id, false) < STARTER_GRADE)
                return role == CLASS_CLOSER ? CLASS_CLOSER : CLASS_RELIEVER;
            return CLASS_STARTER;
        }
        // A pitcher with fewer than two pitches is treated as a fielder, and gets position 2 if
        // neither season shows him in the field.
        role_class = 2;
    }

    // The games at each field position of the two seasons, in one walk of
    // the lines: the lines and sums calc_fielding_stats_for_year takes for
    // (season, league, any team, that position, any sub-league).
    int32_t games[2][10] = {};
    for (int32_t i = 0; i < fielding_lines.count(); ++i) {
        const BASIC_FIELDING_STATS *line = fielding_lines.get(i);
        if (!line || line->position < 2 || line->position > 9 || (league_id != 0 && line->league_id != league_id))
            continue;
        if (line->year == year)
            games[0][line->position] += line->g;
        else if (line->year == year - 1)
            games[1][line->position] += line->g;
    }
    for (int s = 0; s < 2; ++s) {
        int best = 0;
        int32_t most_games = 0;
        // The strict comparison gives equal games to the lower position number. The earlier season
        // is consulted when this one has no games at 2 to 9.
        for (int at = 2; at <= 9; ++at)
            if (games[s][at] > most_games) {
                most_games = games[s][at];
                best = at;
            }
        if (best != 0 || s == 1) {
            // The totals are left as the position-by-position sums left
            // them: the season's last position summed.
            self.calc_fielding_stats_for_year(year - s, league_id, 0, 9, ANY_SUB_LEAGUE);
            if (best != 0)
                return best;
        }
    }
    return role_class;
}

int PLAYER::get_loyalty_to_team(int32_t team_id) const
{
    if (!get_loaded_team(team_id))
        return personality_loyalty / 2;
    // A loyalty of 150 after 9 seasons gives 150 * 10 / 20 = 75; after 14 it would be 112.5, cut
    // to 100. The added 1 keeps a newcomer above zero.
    return std::clamp(round_to_int(personality_loyalty * (count_seasons_with_team(team_id) + 1) / 20.0), 0, 100);
}

int32_t PLAYER::events_morale_sum() const
{
    // The sum is kept until the list's revision changes, so a morale_value edited in place without
    // a new revision would not show in it.
    if (!events_morale_known || events_morale_revision != events.revision()) {
        int32_t sum = 0;
        for (int32_t i = 0; i < events.count(); ++i)
            if (const PLAYER_EVENT *event = events.get(i))
                sum += event->morale_value;
        events_morale_kept = sum;
        events_morale_revision = events.revision();
        events_morale_known = true;
    }
    return events_morale_kept;
}

int PLAYER::compute_morale()
{
    // The cut is written back to the player, so any excess is gone for later calls too.
    const auto cut = [](int16_t *component, int limit) {
        *component = static_cast<int16_t>(std::clamp<int>(*component, -limit, limit));
    };
    cut(&morale_team_transactions, TRANSACTION_LIMIT);
    cut(&morale_team_performance, TRANSACTION_LIMIT);
    cut(&morale_player_performance, TRANSACTION_LIMIT);
    cut(&morale_player_role, ROLE_LIMIT);
    // The level is (500 + the parts + role / 10) / 10, counted in hundredths
    // so that it is exact: the role's tenths keep it off whole levels but
    // when they are whole themselves.
    const int64_t hundredths = 10 * (int64_t{500} + morale + morale_team_transactions + morale_team_performance
                                     + morale_player_performance + events_morale_sum())
                               + morale_player_role;
    if (hundredths < 100)
        return 1;
    if (hundredths > 10000)
        return 100;
    return static_cast<int>(hundredths / 100);
}
