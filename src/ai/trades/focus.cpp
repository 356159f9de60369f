// focus.cpp - a computer team's focus from the standings and its roster's age.
#include "ai/trades/focus.h"

#include "ai/organization/roster_age.h"
#include "ai/trades/trading_block.h"
#include "model/leagues/league.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "platform/vond_string.h"

namespace {

constexpr double FAR_OUT_GAMES_BEHIND = 8.0;
constexpr double FAR_OUT_WILD_CARD_GAMES_BEHIND = 6.0;
constexpr double CLOSE_GAMES_BEHIND = 3.0;
constexpr double AGING_MARGIN_YEARS = 0.5;

bool is_evaluated_today(const TEAM &team, const LEAGUE &league)
{
    // The division is in whole numbers: a 162-game schedule asks for 54 games played, and 100
    // games ask for 33. A team whose focus has already changed is not judged again while the flag
    // is set.
    return league.league_state == LEAGUE_STATE_REGULAR_SEASON && team.g >= league.rules_schedule_games_per_team / 3
        && !league.trading_deadline && !team.team_focus_changed;
}

void change_focus(TEAM *team, uint8_t focus, const char *announcement)
{
    // Setting the flag here makes each change of focus, forced ones included, hold off further
    // unforced evaluation.
    team->team_focus_changed = 1;
    team->team_focus = focus;
    VOND_STRING line(announcement);
    int32_t position = 0;
    line.replace_next("%n", team->get_html_link(true).c_str(), &position);
    team->add_news_line(line.c_str(), true);
}

} // namespace

void set_team_focus(TEAM *team, bool forced)
{
    // Comes before the forced test, so not even a forced call changes a human team's focus.
    if (team->human_team)
        return;
    const LEAGUE *league = get_loaded_league(team->league_id);
    if (!league || (!forced && !is_evaluated_today(*team, *league)))
        return;
    const double games_behind = team->gb;
    // sort_value is read as the distance from a wild card, so it must hold that figure when this
    // runs.
    const double wild_card_games_behind = team->sort_value;
    const bool wild_cards = league->num_wild_cards > 0;
    // Without wild cards the first distance decides alone. A team 9 games back and 4 from a wild
    // card is far out only in a league without them. Far out and close cannot both hold, and 5
    // games back on both counts is neither, which leaves the focus alone.
    const bool far_out = games_behind >= FAR_OUT_GAMES_BEHIND
                         && (wild_card_games_behind >= FAR_OUT_WILD_CARD_GAMES_BEHIND || !wild_cards);
    const bool close =
        games_behind <= CLOSE_GAMES_BEHIND || (wild_card_games_behind <= CLOSE_GAMES_BEHIND && wild_cards);

    switch (team->team_focus) {
    case TEAM_FOCUS_NEUTRAL: {
        // With a league average of 27.0, the roster must average more than 27.5 to count as aging.
        const bool aging = get_average_roster_age(team) - AGING_MARGIN_YEARS > league->avg_rating_age;
        if (far_out && aging) {
            // The text is kept as the league has always shown it.
            change_focus(team, TEAM_FOCUS_REBUILDING,
                         "The %n have announced that they set their team focus to 'Rebulding'");
            put_on_trading_block(team);
        } else if (close && (aging || has_old_core(team))) {
            change_focus(team, TEAM_FOCUS_WIN_NOW, "The %n have announced that they set their team focus to 'Win Now'");
        }
        break;
    }
    // Leaving this focus or Win Now leads to Neutral, so a full turnabout takes two separate
    // changes.
    case TEAM_FOCUS_REBUILDING:
        if (close) {
            change_focus(team, TEAM_FOCUS_NEUTRAL,
                         "The %n have announced that they set their team focus from 'Rebuilding' to 'Neutral'");
            remove_from_trading_block(team);
        }
        break;
    case TEAM_FOCUS_WIN_NOW:
        if (far_out)
            change_focus(team, TEAM_FOCUS_NEUTRAL,
                         "The %n have announced that they set their team focus from 'Win Now' to 'Neutral'");
        break;
    default:
        break;
    }
}
