// player_interest.cpp - how much a player wants to play for a team, how open
// he still is to its offers, whether its league sees him as a major-league
// player, whether a league may sign him, and his roster-status marks.
#include "model/people/player.h"

#include <algorithm>
#include <cstdint>

#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/contract_figures.h"
#include "model/people/contract_offer.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Up to and including this distance a club counts as home for the full score; at 151 the falling
// scale takes over with 97.
constexpr int HOME_RADIUS = 150;

// 0..100 from the team's recent winning, as the player weighs winning.
int winning_score(const PLAYER &player, TEAM &team)
{
    team.update_last_winning_pct();
    int seasons = 0;
    double sum = 0;
    // The running season counts only after more than 20 games, so that a few early results do not
    // decide the score.
    if (team.g > 20) {
        seasons = 1;
        sum = team.pct;
    }
    // The key is read as thousandths: 550 means a share of .550.
    const double last = team.seed_key / 1000.0;
    if (last > 0) {
        sum += last;
        ++seasons;
    } else {
        sum = last + 0.5;   // no last season: this season's share gives way to an even one
    }
    int score = 50;
    if (seasons > 0) {
        const double average = sum / seasons;
        const double preference = player.personality_play_for_winner / 1000.0;
        // A ramp of 100 points over .100 of winning share. With personality_play_for_winner 0 an
        // average of .400 scores 50; with 100 the ramp moves up to .450 to .550, and the same .400
        // scores 0.
        score = average <= 0.35 + preference   ? 0
                : average >= 0.45 + preference ? 100
                                               : round_to_int((average - 0.35 - preference) * 1000);
    }
    const int playoffs = team.get_last_season_playoff_result();
    if (playoffs == 2)
        score = 100;
    else if (playoffs == 1)
        score += 50;
    return std::clamp(score, 0, 100);
}

// A missing world or city leaves the full 100, as if the club were at home. A distance of 2000
// gives 60, and home_attachment 100 halves that to 30. From 7500 on the score stays at -50, so the
// result can be negative.
int home_score(const PLAYER &player, const TEAM &team)
{
    const WORLD *world = get_loaded_world();
    const CITY *birth = world ? world->get_city(player.city_of_birth_id) : nullptr;
    const CITY *city = world ? world->get_city(team.city_id) : nullptr;
    int score = 100;
    if (birth && city) {
        const int32_t distance = CITY::get_distance(birth, *city);
        if (distance > HOME_RADIUS)
            score = std::clamp(100 - distance / 50, -50, 100);
    }
    return round_to_int(score * player.home_attachment / 200.0);
}

// Half the main league's average rating or less scores 0, three quarters 50, an equal one 100. The
// neutral 50 also covers a main average of 0, which would otherwise be divided by.
int league_strength_score(const TEAM &team)
{
    const LEAGUE *main = get_loaded_main_league();
    const LEAGUE *league = get_loaded_league(team.league_id);
    if (!main || main->avg_rating_overall == 0 || !league)
        return 50;
    const double ratio = static_cast<double>(league->avg_rating_overall) / main->avg_rating_overall;
    return std::clamp(round_to_int((ratio - 0.5) * 200), 0, 100);
}

// What an earlier answered offer of the team still weighs against it.
double offer_penalty(const CONTRACT_OFFER &offer, int tier, const CALENDAR_DATE &today)
{
    // The tier matters for response 3 alone: tier 2 makes it -30.
    int penalty = offer.response == 12  ? -5
                  : offer.response == 7 ? -10
                  : offer.response == 3 ? -10 - 10 * tier
                  : offer.response == 11 ? -30
                                         : 0;
    // A gap below zero weighs three times as much as one above: -2 costs 30 points, +2 gives back
    // 10.
    if (offer.response_gap < 0)
        penalty += 15 * offer.response_gap;
    else if (offer.response_gap > 0)
        penalty += 5 * offer.response_gap;
    if (offer.response_detail < 0)
        penalty += 10 * offer.response_detail;
    const int days = offer.offer_date.is_set() ? today.days_between(offer.offer_date) : 0;
    // The first 30 days count in full, and so does an offer without a date. After that the penalty
    // fades evenly: -30 is down to -24 after 73 days.
    if (days < 31)
        return penalty;
    // Forgotten after a year: an old refusal never turns into goodwill.
    return days >= 365 ? 0 : penalty - (days * penalty) / 365;
}

double free_agent_market_factor(const LEAGUE &league)
{
    switch (league.league_state) {
    case LEAGUE_STATE_OFFSEASON: return 1.1;
    case LEAGUE_STATE_PRESEASON: return 0.95;
    case LEAGUE_STATE_PLAYOFFS: return 1.0;
    default: return 0.8;
    }
}

} // namespace

// With home 50, league strength 100, winning 60 and loyalty 40, the weighted form gives 350 / 5 =
// 70 and the plain one 150 / 3 = 50. An unknown team gives 0.
int PLAYER::get_interest_in_team(int32_t in_team_id, bool league_weighting)
{
    TEAM *team = get_loaded_team(in_team_id);
    if (!team)
        return 0;
    const int loyalty = get_loyalty_to_team(in_team_id);
    // Grade 2 drops the winning part to 0, whatever the club's record.
    const int winning = get_salary_grade_for_team(in_team_id, false) == 2 ? 0 : winning_score(*this, *team);
    const int home = home_score(*this, *team);
    const double interest = league_weighting ? (home + 2 * league_strength_score(*team) + winning + loyalty) / 5.0
                                             : (winning + home + loyalty) / 3.0;
    // The home part can be negative, hence the floor at 0.
    int result = std::max(0, round_to_int(interest));
    if (free_agent && get_team_in_league(team->league_id, ANY_SUB_LEAGUE) == in_team_id)
        result = round_to_int(result / 3.0);
    return result;
}

int PLAYER::get_negotiation_mood(int32_t in_team_id)
{
    const int interest = get_interest_in_team(in_team_id, false) + (in_team_id == organization_id ? 20 : 0);
    const int morale_level = compute_morale();
    double mood = 100;
    // The starting mood falls to 50, and low morale lowers it further: morale 25 divides by 1.5
    // and leaves about 33, morale 0 leaves 25.
    if (!free_agent && wants_to_test_free_agency(organization_id)) {
        mood = 50;
        if (morale_level < 50)
            mood /= 2 - morale_level / 50.0;
    }
    const WORLD *world = get_loaded_world();
    const CALENDAR_DATE today = world ? world->current_date : CALENDAR_DATE();
    // Interest and morale soften old grudges: together 200 they halve each penalty, at 0 it counts
    // in full.
    const double weight = 1 - (interest + morale_level) * 0.5 / 200;
    int tier = 0;
    for (const CONTRACT_OFFER *offer : offers) {
        if (!offer || offer->contract_team_id != in_team_id || !offer->answered || offer->withdrawn
            || offer->response == 1)
            continue;
        // The tier is worked out only once a response 3 turns up, as no other response uses it.
        if (offer->response == 3 && tier == 0)
            tier = get_ability_tier();
        mood += offer_penalty(*offer, tier, today) * weight;
    }
    // Not clamped: a positive response_gap can lift the mood above 100, and several refusals can
    // take it below 0.
    return round_to_int(mood);
}

// Grades run from 0 to 2, and 0 is also the answer of every early exit, an unknown team or league
// included. The last step compares his value, raised for service, with the class average.
int PLAYER::get_salary_grade_for_team(int32_t in_team_id, bool skip_affiliate_test)
{
    if (contract.is_major && contract.current_salary() > 0)
        return 0;
    // An id of 0 means no best offer, so it must not match an offer whose own id is 0.
    if (free_agent)
        for (const CONTRACT_OFFER *offer : offers)
            if (offer && best_contract_offer_id != 0 && offer->offer_id == best_contract_offer_id && offer->is_major)
                return 0;
    const TEAM *team = get_loaded_team(in_team_id);
    const LEAGUE *league = team ? get_loaded_parent_league(team->league_id) : nullptr;
    if (!team || !league)
        return 0;
    if (free_agent && league->league_state == LEAGUE_STATE_OFFSEASON) {
        const TEAM *last = get_loaded_team(last_team_id);
        if (last && last->level == LEAGUE_LEVEL_MAJOR
            && (has_line_with_team_in_year(league->season_year, last_team_id)
                || has_line_with_team_in_year(league->season_year - 1, last_team_id)))
            return 0;
    }
    // The league was taken from the team asked about; from here on the parent club stands in for
    // an affiliate, in the affiliate test and in the games played below.
    if (team->parent_team_id)
        if (const TEAM *parent = team->get_parent_team())
            team = parent;
    if (!skip_affiliate_test && !ai_team_link.has_affiliates(team))
        return 0;
    // Promising free agents get 0 whatever their present value. Below 21 the current rating must
    // reach 25 as well; the limit of 32 holds for both.
    if (free_agent
        && values.talent_value > round_to_int(0.8 * class_average_value(*league, get_position_or_role(), true))
        && (age >= 21 || get_current_ability_rating(league->league_id) >= 25) && age <= 32
        && get_potential_ability_rating(league->league_id) > 50)
        return 0;

    const int value = values.overall_value;
    // Each service year adds 2 percent: value 1000 with 5 years gains 100.
    const int service_part = round_to_int(value * mlb_service_years / 50.0);
    const int average = class_average_value(*league, determine_role(league->league_id));
    double factor = 1;
    if (free_agent) {
        if (league->next_draft_type != DRAFT_TYPE_INAUGURAL)
            factor = free_agent_market_factor(*league);
    } else if (team->g * 2 > league->rules_schedule_games_per_team
               && !played_in_league_this_season(league->league_id, false)) {
        factor = 0.8;
    }
    const int figure = round_to_int(factor * (value + service_part));
    // With an average of 1000, a figure above 800 is grade 0. From 651 to 800 it is grade 1, but
    // only in league states up to spring training; later the same figure is grade 2.
    if (figure > round_to_int(0.8 * average))
        return 0;
    if (figure > round_to_int(0.65 * average) && league->league_state <= LEAGUE_STATE_SPRING_TRAINING)
        return 1;
    return 2;
}

// Not a mere lookup: it sets the stored draft_league_id to 0 when that league, or the parent it
// names, is not loaded.
const LEAGUE *PLAYER::forget_unloaded_draft_league()
{
    const LEAGUE *draft_league = get_loaded_league(draft_league_id);
    if (draft_league && draft_league->parent_league_id > 0 && !get_loaded_league(draft_league->parent_league_id))
        draft_league = nullptr;
    if (!draft_league)
        draft_league_id = 0;
    return draft_league;
}

bool PLAYER::is_available_to_league(int32_t in_league_id)
{
    const LEAGUE *league = get_loaded_league(in_league_id);
    if (!league)
        return false;
    // Must come before the tests below, which read draft_league_id and take 0 as no draft league.
    const LEAGUE *draft_league = forget_unloaded_draft_league();

    const LEAGUE *last_league = get_loaded_league(last_league_id);
    const bool takes_others = league->rules_free_agents_from_other_leagues != 0;
    if (draft_league_id == in_league_id || (draft_league_id == 0 && takes_others)
        || (last_league && last_league->parent_league_id == in_league_id)
        || played_in_league_this_season(in_league_id, true)
        || (batting_lines.count() != pitching_lines.count() && takes_others))
        return true;
    // The draft league decides before the last league; a player with neither is open to all.
    const LEAGUE *reference = draft_league ? get_loaded_parent_league(draft_league->league_id)
                              : last_league ? get_loaded_parent_league(last_league->league_id)
                                            : nullptr;
    if (!reference)
        return true;
    // A player tied to another league needs both sides: his league lets free agents leave and this
    // one takes them.
    return reference->league_id == in_league_id || (reference->rules_free_agents_leave_other_leagues && takes_others);
}

// Marks are appended in a fixed order, so a player with several shows them together, as in *+!.
VOND_STRING PLAYER::get_roster_status_marks() const
{
    VOND_STRING marks;
    const LEAGUE *league = get_loaded_parent_league(league_id);
    if (league) {
        if (league->rules_secondary_roster_limit > 0 && is_on_secondary)
            marks.append("*");
        if (league->rules_minor_league_options && options_used == 3 && !option_used_this_year)
            marks.append("+");
        if (league->rules_rule_5 && league->fed_league_id == 0 && is_rule5_draft_eligible())
            marks.append("#");
        if (league->postseason_roster_rules && playoff_eligible())
            marks.append("&");
    }
    const TEAM *team = get_loaded_team(team_id);
    if (team && (ai_team_link.has_affiliates(team) || team->parent_team_id) && mlb_service_years > 4)
        marks.append("^");
    // Needs only a team id, not a loaded team, unlike the mark before it.
    if (team_id && must_be_active)
        marks.append("!");
    return marks;
}
