// storyline_effects.cpp - what a published article does to the world: its
// team's fans, market, focus and chemistry, and its player's health,
// career, morale, popularity, standing, personality and ratings.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/history_lines.h"
#include "model/people/person.h"
#include "model/people/person_links.h"
#include "model/people/player.h"
#include "model/ratings/development_ceilings.h"
#include "model/ratings/development_context.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "news/composers/waiver_messages.h"
#include "news/mail/message_composer.h"
#include "news/storylines/storyline_consequences.h"
#include "news/storylines/storyline_engine.h"
#include "utilities/game_random.h"

namespace {

constexpr int MORALE_EVENT_GOOD_CHEMISTRY = 33;
constexpr int MORALE_EVENT_BAD_CHEMISTRY = 34;
constexpr int PLAYER_EVENT_FINED = 35;
constexpr uint8_t TRANSACTION_RETIRED = 6;
constexpr int DECISIONS_OF_TRANSACTIONS = 3;
constexpr uint8_t ON_TRADING_BLOCK = 2;
constexpr int16_t HISTORICAL_INJURY_DAYS = 400;
// Also the upper bound for speed and stamina, not only for the personality values.
constexpr int PERSONALITY_LIMIT = 200;
constexpr int RATING_LIMIT = 250;
constexpr int VELOCITY_LIMIT = 20;
constexpr int FIELDING_KEPT_FROM = 220;   // a scaled fielding value must stay below

// The clamp works on an int before the value is narrowed to T, so a sum too large for the field
// cannot wrap: 190 + 100 is 290 and is held at, say, 200 first.
template <typename T>
T held_within(int value, int low, int high)
{
    return static_cast<T>(std::clamp(value, low, high));
}

// Changes without a clamp of their own still stay within their field.
int16_t add_unclamped(int16_t value, int change)
{
    // The sum is formed as an int: 32000 + 1000 gives 33000, stored as 32767.
    return held_within<int16_t>(value + change, std::numeric_limits<int16_t>::min(),
                                std::numeric_limits<int16_t>::max());
}

// The lowest result is 1: a rating of 10 changed by -30 becomes 1. A change of 0 does not touch
// the value at all, so one already outside the range is not pulled into it.
template <typename T>
void change_rating(T *value, int change, int limit)
{
    if (change != 0)
        *value = held_within<T>(static_cast<int>(*value) + change, 1, limit);
}

void apply_team_consequences(const STORYLINE_CONSEQUENCES &c, TEAM *team)
{
    TEAM_FINANCES &finances = team->finances;
    if (c.fan_interest_modifier != 0)
        finances.fan_modifier = held_within<int16_t>(finances.fan_modifier + c.fan_interest_modifier, -100, 100);
    // Loyalty moves on a scale of 1 to 7, so 6 with a modifier of 3 ends at 7.
    if (c.fan_loyalty_modifier != 0)
        finances.fan_loyalty = held_within<int16_t>(finances.fan_loyalty + c.fan_loyalty_modifier, 1, 7);
    if (c.market_size_modifier != 0)
        finances.market = held_within<int16_t>(finances.market + c.market_size_modifier, 1, 20);
    // Only "win now" is told: an article without the attribute carries 0,
    // which cannot be told from "neutral", so 0 leaves the focus alone.
    if (c.team_focus_changes && team->team_focus != 1) {
        // The changed mark is set only when the focus really moves; a team already at 1 is not
        // marked.
        team->team_focus = 1;
        team->team_focus_changed = 1;
    }
    // Only 1 and 2 act. The default -1 and every other value leave the roster's morale alone.
    if (c.team_chemistry == 1)
        ai_playoff_link.apply_morale_event_to_roster(team, MORALE_EVENT_GOOD_CHEMISTRY);
    else if (c.team_chemistry == 2)
        ai_playoff_link.apply_morale_event_to_roster(team, MORALE_EVENT_BAD_CHEMISTRY);
}

void apply_injury(const STORYLINE_CONSEQUENCES &c, DATABASE *database, PLAYER *player)
{
    // With injuries switched off in the world, a story cannot cause one either.
    if (!c.injury || !database->world || !database->world->injuries_enabled)
        return;
    player->injury_is_injured = 1;
    player->dl_date = database->world->current_date;
    player->injury_id = 0;
    player->injury_career_ending = c.career_ending_injury ? 1 : 0;
    player->injury_text.set(c.injury_description.c_str());
    player->injury_left = c.injury_length;
    player->injury_length = c.injury_length;
    // The story's values are filled in first and then overruled: in such a league a career-ending
    // injury becomes an ordinary one of 400 days, whatever length the article gave.
    const LEAGUE *main = database->get_main_league();
    if (player->injury_career_ending && main && main->historical_league && main->use_historical_transactions) {
        // Real careers are replayed there: nobody's may end early.
        player->injury_career_ending = 0;
        player->injury_left = HISTORICAL_INJURY_DAYS;
        player->injury_length = HISTORICAL_INJURY_DAYS;
    }
    // The announcement comes last, when the length and the career-ending mark have their final
    // values.
    player->announce_injury(false, "");
}

void apply_retirement(DATABASE *database, PLAYER *player, TEAM *team)
{
    // The player leaves his team first; the caller's team pointer is kept so that the transaction
    // below can still name the team.
    if (team)
        team->make_free_agent(player, false);
    player->retired = 1;
    if (database->world)
        player->retirement_year = static_cast<int16_t>(database->world->current_date.year);
    player->add_history_entry("Retired from professional baseball.", HISTORY_GENERAL);
    // Only the entry in the active list goes. The player must live on, because the caller applies
    // the remaining consequences to the same object.
    std::erase(database->active_players, player);
    // A player without a team leaves no league a transaction to record.
    if (team)
        if (LEAGUE *league = database->get_league(team->league_id))
            league->add_transaction(player->player_id, team->team_id, TRANSACTION_RETIRED, 0, "");
}

// The caller has already limited games to 127.
void apply_suspension(int games, PLAYER *player, TEAM *team)
{
    player->is_suspended = 1;
    player->suspension_games = static_cast<int16_t>(games);
    const std::string count = std::to_string(games);
    VOND_STRING history("Was suspended for %n games.");
    fill_placeholder(&history, "%n", count.c_str());
    player->add_history_entry(history.c_str(), HISTORY_GENERAL);
    // A player without a team gets the history entry only, with no news line and no message.
    if (!team)
        return;
    VOND_STRING line("%player got suspended for %n games.");
    fill_placeholder(&line, "%n", count.c_str());
    fill_placeholder(&line, "%player", get_person_html_link(*player).c_str());
    team->add_news_line(line.c_str(), true);
    // The message goes out only for a team run by a human.
    if (team->human_team)
        send_suspension_message(player, false);
}

void scale_fielding(FIELDING_RATING_SET *ratings, int change)
{
    // The change is proportional, not added: 50 gives a factor of 1.1 and turns 100 into 110,
    // while -100 gives 0.8 and turns 100 into 80. A value of 0 stays 0.
    const double factor = change / 500.0 + 1.0;
    for (uint8_t *value : {&ratings->infield_range, &ratings->infield_arm, &ratings->turn_doubleplay,
                           &ratings->outfield_range, &ratings->outfield_arm, &ratings->catcher_arm,
                           &ratings->catcher_ability, &ratings->infield_error, &ratings->outfield_error}) {
        const int scaled = round_to_int(*value * factor);
        // A result of 220 or more is dropped, not cut down to the limit: 210 with a factor of 1.1
        // would be 231, so 210 stays.
        if (scaled < FIELDING_KEPT_FROM)
            *value = static_cast<uint8_t>(std::max(scaled, 0));
    }
}

void apply_ratings(const STORYLINE_CONSEQUENCES &c, PLAYER *player)
{
    change_rating(&player->personality_intelligence, c.intelligence_modifier, PERSONALITY_LIMIT);
    change_rating(&player->personality_leader, c.leader_modifier, PERSONALITY_LIMIT);
    change_rating(&player->personality_work_ethic, c.work_ethic_modifier, PERSONALITY_LIMIT);
    change_rating(&player->personality_greed, c.greed_modifier, PERSONALITY_LIMIT);
    change_rating(&player->personality_loyalty, c.loyalty_modifier, PERSONALITY_LIMIT);
    change_rating(&player->personality_play_for_winner, c.play_for_winner_modifier, PERSONALITY_LIMIT);
    change_rating(&player->running_ratings.speed, c.speed_modifier, PERSONALITY_LIMIT);
    if (c.defense_modifier != 0)
        scale_fielding(&player->true_fielding_ratings, c.defense_modifier);

    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    change_rating(&pitching.misc.stamina, c.stamina_modifier, PERSONALITY_LIMIT);
    // Current ability and talent move by the same amount, each held to its own range of 1 to 250.
    for (PITCHING_RATING_SET *set : {&pitching.overall, &pitching.talent}) {
        change_rating(&set->control, c.control_modifier, RATING_LIMIT);
        change_rating(&set->movement, c.movement_modifier, RATING_LIMIT);
    }
    change_rating(&pitching.misc.velocity, c.velocity_modifier, VELOCITY_LIMIT);

    BATTING_RATINGS &batting = player->true_batting_ratings;
    // Contact also changes the vsr and vsl sets; power and eye change only overall and talent.
    for (BATTING_RATING_SET *set : {&batting.overall, &batting.vsr, &batting.vsl, &batting.talent})
        change_rating(&set->contact, c.contact_modifier, RATING_LIMIT);
    for (BATTING_RATING_SET *set : {&batting.overall, &batting.talent}) {
        change_rating(&set->power, c.power_modifier, RATING_LIMIT);
        change_rating(&set->eye, c.eye_modifier, RATING_LIMIT);
    }
    // Reached even when no rating changed, so each article applied to a player marks his values as
    // changed.
    player->mark_values_changed();
}

void apply_player_consequences(const STORYLINE_CONSEQUENCES &c, DATABASE *database, PLAYER *player)
{
    // Both teams are looked up before anything is applied. Retirement can take the player off his
    // team, and the later steps still need these pointers.
    TEAM *team = player->team_id ? database->get_team(player->team_id) : nullptr;
    TEAM *organization = player->organization_id ? database->get_team(player->organization_id) : nullptr;
    apply_injury(c, database, player);
    if (c.retirement)
        apply_retirement(database, player, team);
    if (c.morale_modifier != 0)
        player->morale = add_unclamped(player->morale, c.morale_modifier);
    // The stored count can reach 255; 200 games, for example, become 127.
    if (c.suspension_games > 0)
        apply_suspension(std::min<int>(c.suspension_games, 127), player, team);
    if (c.local_popularity_modifier != 0)
        player->local_pop_modifier = add_unclamped(player->local_pop_modifier, c.local_popularity_modifier);
    if (c.national_popularity_modifier != 0)
        player->national_pop_modifier =
            add_unclamped(player->national_pop_modifier, c.national_popularity_modifier);
    // The trading block and the release apply only where the computer handles this organization's
    // transactions. For a human who decides these himself, or a player without an organization,
    // both are skipped.
    const bool computer_decides = organization && organization->computer_handles(DECISIONS_OF_TRANSACTIONS, false);
    if (c.placed_on_trading_block && computer_decides)
        player->trade_status = ON_TRADING_BLOCK;
    if (c.released && computer_decides) {
        // Recorded like the release of a player whose career has ended.
        const uint8_t career_ending = player->injury_career_ending;
        // The mark is raised only for the duration of the release. The saved value must be put
        // back, or the player would keep a career-ending injury he does not have.
        player->injury_career_ending = 1;
        organization->release_from_organization(player, true);
        player->injury_career_ending = career_ending;
    }
    // Unlike the two steps above, this does not depend on who runs the organization.
    if (c.waives_no_trade_clause)
        player->contract.no_trade = 0;
    if (c.fine_player)
        player->add_player_event(PLAYER_EVENT_FINED);
    apply_ratings(c, player);
}

}  // namespace

void STORYLINE_ENGINE::apply_storyline_consequences(DATABASE *database_used)
{
    // The engine's own database stands in when the caller gives none.
    DATABASE *owner = database_used ? database_used : database;
    // Consequences and subjects are read from the article state, so this must run before
    // clear_article_state empties it.
    const STORYLINE_CONSEQUENCES *consequences = current_consequences;
    if (!owner || !consequences)
        return;
    if (first_team_subject)
        apply_team_consequences(*consequences, first_team_subject);
    PERSON *person = first_person_subject;
    // The type check guards the downcast: a coach or an owner gives null here and skips all the
    // player steps.
    PLAYER *player = person && person->person_type == PERSON_TYPE_PLAYER ? static_cast<PLAYER *>(person) : nullptr;
    if (player)
        apply_player_consequences(*consequences, owner, player);
    // The development steps are a player's; on a coach or an owner a
    // talent change does nothing.
    if (player && consequences->talent_decrease) {
        // The ceiling functions take no player, so this call has to come first to prepare the
        // computation for this one.
        compute_coaching_influence(player);
        lower_development_ceilings(coin_flip(), false);
    }
    // An article may carry both talent changes. The decrease then runs first, and the influence is
    // computed again before the increase.
    if (player && consequences->talent_increase) {
        compute_coaching_influence(player);
        raise_development_ceilings(coin_flip());
    }
    // Weight belongs to PERSON, so this also reaches coaches and owners.
    if (person && consequences->weight_modifier != 0)
        person->weight = add_unclamped(person->weight, consequences->weight_modifier);
}
