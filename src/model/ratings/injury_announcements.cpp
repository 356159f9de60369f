// injury_announcements.cpp - the news, history line, team line, stop and
// report mail of a new injury or illness, and the helpers the injury steps
// share.
#include "model/ratings/injury_support.h"

#include <utility>

#include "app/app_state.h"
#include "model/links/news.h"
#include "model/people/history_lines.h"
#include "model/people/human_manager.h"
#include "model/people/person_links.h"
#include "model/people/person_league.h"
#include "model/people/player.h"
#include "model/ratings/batting_development.h"
#include "model/ratings/development_ceilings.h"
#include "model/ratings/development_context.h"
#include "model/ratings/injury_news_rules.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"

namespace {

// The "Out for at least" choices in days.
constexpr int STOP_MINIMUM_DAYS[] = {0, 3, 5, 7, 14, 21, 30, 60};
// Taken from the table itself, so a choice added there is picked up by injury_stop_minimum_days
// without a second edit.
constexpr int STOP_CHOICES = static_cast<int>(sizeof STOP_MINIMUM_DAYS / sizeof STOP_MINIMUM_DAYS[0]);

// Finishes the sentence that ends with the injury's name, hence the leading full stop in each
// branch. Day-to-day is tested first and wins when both flags are set.
void append_injury_outlook(VOND_STRING *news, const PLAYER &player, const char *duration)
{
    if (player.injury_dtd_injury) {
        news->append(". This is a day-to-day injury expected to last ");
        news->append(duration);
        news->append(".");
    } else if (player.injury_career_ending) {
        news->append(". This is a CAREER ENDING injury!");
    } else {
        news->append(". He's expected to miss about ");
        news->append(duration);
        news->append(".");
    }
}

// The same three cases for the player's history. The caller has already written "Injured (name),
// ", so these pieces start in mid-sentence.
void append_history_outlook(VOND_STRING *line, const PLAYER &player, const char *duration)
{
    if (player.injury_dtd_injury) {
        line->append("day-to-day for ");
        line->append(duration);
        line->append(".");
    } else if (player.injury_career_ending) {
        line->append("career-ending injury!");
    } else {
        line->append("out for ");
        line->append(duration);
        line->append(".");
    }
}

// The stop for a new injury of a player of the user's own team.
void stop_for_new_injury(const PLAYER &player, const TEAM &team, const char *duration)
{
    // Null unless the user plays this very team, so affiliates and other teams' players never stop
    // the simulation here.
    const HUMAN_MANAGER *manager = manager_running(team);
    if (!manager)
        return;
    VOND_STRING tail;
    if (player.injury_dtd_injury) {
        // The effect must reach the manager's threshold: with 20 set, an effect of 15 passes
        // silently and one of 20 stops.
        if (!manager->stop_on_dtd_injury || player.dtd_injury_effect < manager->dtd_threshold)
            return;
        tail.set(" suffered a day-to-day injury with an effect of ");
        tail.append_int(player.dtd_injury_effect);
        tail.append("%. Recovery is expected to take ");
        tail.append(duration);
        tail.append(".");
    } else {
        // A career-ending injury skips the minimum, since its days left say nothing about its
        // weight. Otherwise a minimum of 14 lets an injury of 10 days pass without a stop.
        if (!manager->stop_on_injury
            || (!player.injury_career_ending && player.injury_left < injury_stop_minimum_days(*manager)))
            return;
        tail.set(" suffered an injury.");
        if (player.injury_career_ending) {
            tail.append(" It's a career-ending injury!");
        } else {
            tail.append(" He is out for at least ");
            tail.append(duration);
            tail.append(".");
        }
    }
    stop_simulation_for(player, team, tail.c_str());
}

} // namespace

const char *injury_position_text(const PLAYER &player)
{
    // Codes outside 1 to 13 never reach the name lookup.
    const int code = player.get_position_or_role();
    return code >= 1 && code <= 13 ? get_position_name(code, false, false).c_str() : "-";
}

TEAM *injury_team_of(const PLAYER &player)
{
    return app_state.database && player.team_id > 0 ? app_state.database->get_team(player.team_id) : nullptr;
}

bool player_development_enabled()
{
    const WORLD *world = get_person_world();
    return !world || !world->disable_player_development;
}

void apply_event_ceiling_setback(PLAYER *player, bool severe)
{
    // The next call is not given the player, so his context must be set before it.
    compute_coaching_influence(player);
    lower_development_ceilings(severe, true);
}

void run_forced_speed_decline(PLAYER *player, int times)
{
    // Set once before the loop, as decline_speed takes only the mode. With times at 0 no decline
    // runs.
    compute_coaching_influence(player);
    for (int i = 0; i < times; ++i)
        decline_speed(DEVELOPMENT_MODE::FORCED);
}

const HUMAN_MANAGER *manager_running(const TEAM &team)
{
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *manager = database ? database->active_human_manager : nullptr;
    return manager && manager->team_id == team.team_id ? manager : nullptr;
}

int injury_stop_minimum_days(const HUMAN_MANAGER &manager)
{
    // An index into the table while it is in range, otherwise the days themselves: 4 gives 14
    // days, 10 gives 10, and a negative value gives 0, which rules out no injury.
    const int choice = manager.injury_threshold;
    if (choice < 0)
        return 0;
    return choice < STOP_CHOICES ? STOP_MINIMUM_DAYS[choice] : choice;
}

bool human_handles(const TEAM &team)
{
    return !team.computer_handles(0);
}

void stop_simulation_for(const PLAYER &player, const TEAM &team, const char *tail)
{
    // The tail follows the closing bracket directly, so callers start theirs with a space.
    VOND_STRING message(player.get_full_name());
    message.append(" (");
    message.append(team.name);
    message.append(")");
    message.append(tail);
    request_sim_interrupt(true, std::move(message), SIM_INTERRUPT_NO_PAGE, 0);
}

const char *injury_duration_text(int days)
{
    return get_duration_text(days, false).c_str();
}

// The injury fields must be filled in before this call, since every text below reads them. The
// news text is built first and serves the team's injury lines; the history gets a shorter wording
// without link or incident.
void PLAYER::announce_injury(bool illness, const char *text)
{
    const char *incident = text ? text : "";
    // Null, empty and a single space all print as plain "was injured.", which avoids a stray gap
    // before the full stop.
    const bool has_incident = incident[0] != 0 && !(incident[0] == ' ' && incident[1] == 0);
    const char *injury_name = get_injury_name(*this);
    const char *duration = injury_duration_text(injury_left);

    VOND_STRING news(injury_position_text(*this));
    news.append(" ");
    news.append(get_person_html_link(*this));
    // An illness never prints the incident text, though it is still handed to the report below.
    if (illness) {
        news.append(" is ill.");
    } else if (!has_incident) {
        news.append(" was injured.");
    } else {
        news.append(" was injured ");
        news.append(incident);
        news.append(".");
    }
    news.append(" The Diagnosis: ");
    news.append(injury_name);
    append_injury_outlook(&news, *this, duration);

    VOND_STRING history("Injured (");
    history.append(injury_name);
    history.append("), ");
    append_history_outlook(&history, *this, duration);
    // Written before the team is looked up, so a player without a team still gets his history
    // line.
    add_history_entry(history.c_str(), HISTORY_INJURY);

    TEAM *team = injury_team_of(*this);
    if (!team)
        return;
    team->add_injury_line(news.c_str());
    stop_for_new_injury(*this, *team, duration);
    const INJURY_FACTS injury = {injury_career_ending != 0, injury_dtd_injury != 0, injury_left};
    // The lambda puts off working out the tier until the rule needs it; a missing description or a
    // career-ending injury settles the matter without it.
    if (off_field_injury_is_news(injury, incident[0] != 0, [this] { return get_ability_tier(); }))
        news_injury_link.send_injury_report_message(this, team, 0, illness, incident);
}
