// injury_course.cpp - the daily course of an injury: the disabled-list
// count, a delayed diagnosis, the doctor's help, setbacks, and the end of
// the injury with its rust, proneness and lasting damage.
#include "model/people/player.h"

#include <algorithm>

#include "app/app_state.h"
#include "model/links/news.h"
#include "model/people/coach.h"
#include "model/people/history_lines.h"
#include "model/people/human_manager.h"
#include "model/people/injury.h"
#include "model/people/person_links.h"
#include "model/people/person_league.h"
#include "model/ratings/injury_news_rules.h"
#include "model/ratings/injury_support.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"

namespace {

// A marker kept in injury_left while the injury is undiagnosed, not a number of days. It must not
// be counted down, or the pending state would be lost.
constexpr int16_t DIAGNOSIS_PENDING = 1000;
// At 100 neither test in apply_doctor can succeed, so recovery runs at one day per day.
constexpr int NEUTRAL_DOCTOR = 100;
// Fits the uint8_t fields that raise_proneness writes.
constexpr int MAX_PRONENESS = 200;
constexpr int INJURY_CATEGORY_ARM = 1;
constexpr int INJURY_COURSE_INJURY_CATEGORY_LEG = 2;
constexpr int INJURY_CATEGORY_BACK = 3;

const INJURY *injury_record_of(const PLAYER &player)
{
    return app_state.database ? app_state.database->get_injury(player.injury_id) : nullptr;
}

int injury_category_of(const PLAYER &player)
{
    // Without a record the category is 0, which matches none of the three constants: the doctor's
    // heal_other applies and only the overall proneness rises.
    const INJURY *injury = injury_record_of(player);
    return injury ? injury->value_10 : 0;
}

// D: the heal skill of the organization's doctor for this kind of injury,
// with the complete coaching system; 100, which changes nothing, otherwise.
int doctor_skill(const PLAYER &player)
{
    const DATABASE *database = app_state.database;
    const WORLD *world = get_person_world();
    if (!database || !world || !world->use_coaches || player.organization_id <= 0)
        return NEUTRAL_DOCTOR;
    // The doctor belongs to the organization, not to the team the player is on, so a player on an
    // affiliate is treated by the parent's doctor.
    const TEAM *organization = database->get_team(player.organization_id);
    const COACH *doctor = organization && organization->doctor > 0 ? database->get_coach(organization->doctor)
                                                                    : nullptr;
    if (!doctor)
        return NEUTRAL_DOCTOR;
    switch (injury_category_of(player)) {
    case INJURY_CATEGORY_ARM: return doctor->heal_arms;
    case INJURY_COURSE_INJURY_CATEGORY_LEG: return doctor->heal_legs;
    case INJURY_CATEGORY_BACK: return doctor->heal_back;
    default: return doctor->heal_other;
    }
}

void replace_tokens(VOND_STRING *text, const PLAYER &player)
{
    // Set back to 0 before each token, so each search starts at the front wherever the last one
    // stopped. The texts in use carry each token at most once, in any order.
    int32_t position = 0;
    // Looked for first, so the date text is built only for the lines that carry it.
    if (text->find_text("%d") >= 0)
        text->replace_next("%d", get_date_text(2, player.dl_date).c_str(), &position);
    position = 0;
    text->replace_next("%i", get_injury_name(player), &position);
    position = 0;
    text->replace_next("%t", injury_duration_text(player.injury_left), &position);
}

void write_history(PLAYER *player, const char *text)
{
    // Tokens are filled in from the player's current fields, so those must be up to date before
    // this is called.
    VOND_STRING line(text);
    replace_tokens(&line, *player);
    player->add_history_entry(line.c_str(), HISTORY_INJURY);
}

// The link, then the text with its tokens, into the team's injury lines.
void write_team_line(const PLAYER &player, TEAM *team, const char *text)
{
    if (!team)
        return;
    VOND_STRING tail(text);
    replace_tokens(&tail, player);   // before the link, whose name may hold a token
    VOND_STRING line(get_person_html_link(player));
    line.append(tail);
    team->add_injury_line(line.c_str());
}

void diagnose(PLAYER *player)
{
    // The pending values move over before any text is written, because %i and %t read injury_id
    // and injury_left. This also replaces the marker of 1000 with real days.
    player->injury_left = player->pending_injury_left;
    player->injury_id = player->pending_injury_id;
    player->injury_career_ending = player->pending_injury_career_ending;
    player->injury_dtd_injury = player->pending_injury_dtd;
    player->dtd_injury_effect = player->pending_dtd_injury_effect;
    player->pending_injury_left = 0;
    player->pending_injury_id = 0;
    player->pending_injury_career_ending = 0;
    player->pending_injury_dtd = 0;
    player->pending_dtd_injury_effect = 0;

    TEAM *team = injury_team_of(*player);
    // Career-ending is asked first here and wins over day-to-day.
    if (player->injury_career_ending) {
        write_history(player, "Injured on %d, diagnosed with %i, in this case a career-ending injury.");
        write_team_line(*player, team, " diagnosed with %i, it's a career-ending injury.");
    } else if (player->injury_dtd_injury) {
        write_history(player, "Injured on %d, diagnosed with %i, is day-to-day.");
        write_team_line(*player, team, " diagnosed with %i, is day-to-day for %t.");
    } else {
        write_history(player, "Injured on %d, diagnosed with %i, will miss %t.");
        write_team_line(*player, team, " diagnosed with %i, will miss %t.");
    }
    const INJURY_FACTS injury = {player->injury_career_ending != 0, player->injury_dtd_injury != 0,
                                 player->injury_left};
    // A day-to-day diagnosis is never general news. Otherwise 120 days or a career end always is,
    // 21 days needs tier 6, and 7 days needs tier 7.
    if (diagnosis_is_news(injury, [player] { return player->get_ability_tier(); }))
        news_injury_link.send_injury_news_message(player, team);
    // The mail to a human-run team does not depend on the news rule above.
    if (team && human_handles(*team))
        news_injury_link.send_injury_diagnosis_message(player, team);
}

// d days after the injury a draw of 5 (or, day-to-day, of 3) at most d
// diagnoses it; a date in the future diagnoses at once.
void check_pending_diagnosis(PLAYER *player)
{
    const WORLD *world = get_person_world();
    // Without a world the count is -1, which diagnoses at once like a future date.
    const int days = world ? world->current_date.days_between(player->dl_date) : -1;
    // On the day of the injury itself nothing is drawn. After one day the chance is 1 in 5, after
    // three days 3 in 5, and from the fifth day it is certain. A day-to-day injury gets a second
    // draw when the first fails, which makes it certain from the third day.
    const bool diagnosed = days < 0
                           || (days > 0
                               && (get_random_number(5) <= days
                                   || (player->pending_injury_dtd && get_random_number(3) <= days)));
    if (diagnosed)
        diagnose(player);
}

void apply_doctor(PLAYER *player, int doctor)
{
    // Comes on top of the day already taken off. A doctor of 160 needs a draw under 60 of 600, so
    // roughly one day in ten counts double; a doctor of 40 adds a day back about as often.
    if (get_random_number(600) < doctor - 100)
        --player->injury_left;
    else if (get_random_number(600) < 100 - doctor)
        ++player->injury_left;
}

void check_setback(PLAYER *player, int doctor)
{
    const int length = player->injury_length;
    // Setbacks come only in the second half of an injury of a week or more. With length 30 and
    // doctor 100 the draw is out of 700 and must be 5 or less; a better doctor makes it rarer.
    if (length < 7 || 2 * player->injury_left > length || get_random_number(doctor + 20 * length) > 5)
        return;
    // Adds 21 to 100 percent of the days left, at least 3: 10 days left and a draw of 50 give 7
    // more. injury_length stays as it was, so with length 30 the new 17 days must first fall to 15
    // before another setback can follow.
    const int extra = std::max(3, round_to_int(player->injury_left * (20 + get_random_number(80)) / 100.0));
    player->injury_left = static_cast<int16_t>(player->injury_left + extra);
    // Lasting damage is development too, so the world's switch stops it.
    if (extra > 15 && get_random_number(doctor + 200) < 50 && player_development_enabled())
        apply_event_ceiling_setback(player, get_random_number(1000) < extra);
    // Counted before the test below, so the second setback already uses the higher limit: with
    // doctor 100 the career ends in 20 percent of first setbacks and 40 percent of later ones.
    ++player->injury_setbacks;
    if (length >= 90 && get_random_number(doctor) <= (player->injury_setbacks >= 2 ? 40 : 20)) {
        player->injury_career_ending = 1;
        player->add_history_entry("Injury setbacks result in end of career.", HISTORY_INJURY);
    }
    TEAM *team = injury_team_of(*player);
    // The career's end already has its history line from above, so only the other branch writes
    // one.
    if (player->injury_career_ending) {
        write_team_line(*player, team,
                        " has suffered a setback in his recovery from injury. He has elected to retire rather than "
                        "continue his rehabilitation. This is a CAREER ENDING injury!");
    } else {
        write_team_line(*player, team,
                        " has suffered a setback in his recovery. He is not expected to recover for another %t.");
        write_history(player, "Suffered setback in recovery from injury, will miss another %t.");
    }
    if (setback_is_news(player->injury_career_ending != 0, [player] { return player->get_ability_tier(); }))
        news_injury_link.send_injury_setback_news_message(player, team);
    if (team && human_handles(*team))
        news_injury_link.send_injury_setback_message(player, team);
}

// Each limit belongs to the next step up: 29 days give 10, 30 days give 15.
int rust_after(int length)
{
    if (length < 5)
        return 5;
    if (length < 30)
        return 10;
    if (length < 60)
        return 15;
    if (length < 90)
        return 25;
    return 40;
}

// The amount before the doctor's share and the halving in end_injury; under a week adds nothing.
int proneness_base(int length)
{
    if (length < 7)
        return 0;
    if (length < 15)
        return 15;
    if (length < 30)
        return 25;
    if (length < 60)
        return 30;
    if (length < 90)
        return 40;
    if (length < 120)
        return 60;
    return 80;
}

// The sum is made as an int and capped before it is narrowed, so 195 + 15 ends at 200 instead of
// wrapping.
void raise_proneness(uint8_t *proneness, int amount)
{
    *proneness = static_cast<uint8_t>(std::min(MAX_PRONENESS, *proneness + amount));
}

// A long injury may cost a pitcher up to 60 % of his stamina, which the
// next development step may give back in full or in half.
void check_stamina_loss(PLAYER *player, int length)
{
    // The chance grows with length, about 1 in 10 at 60 days. The lower limit of 60 also keeps the
    // range of the draw below well above zero.
    if (player->position != POSITION_PITCHER || length < 60 || get_random_number(600) >= length)
        return;
    uint8_t &stamina = player->true_pitching_ratings.misc.stamina;
    // 60 days cost 11 to 25 percent; the cap of 60 comes into play from a little over 200 days.
    const int loss_percent = std::min(60, get_random_number(length / 4) + 10);
    const int old_stamina = stamina;
    const int new_stamina = round_to_int(old_stamina * (100 - loss_percent) / 100.0);
    stamina = static_cast<uint8_t>(new_stamina);
    player->mark_values_changed();
    // Half the time the old value is kept, a quarter of the time the midpoint, a quarter the
    // reduced value: 80 cut by 25 percent to 60 leaves 80, 70 or 60 in aux_3.
    if (coin_flip())
        player->aux_3 = static_cast<uint8_t>(old_stamina);
    else if (coin_flip())
        player->aux_3 = static_cast<uint8_t>(round_to_int(old_stamina - (old_stamina - new_stamina) / 2.0));
    else
        player->aux_3 = static_cast<uint8_t>(new_stamina);
}

// The injury is over; true when the disabled-list notice is due.
bool end_injury(PLAYER *player, int doctor)
{
    // Read before the reset below, which clears the day-to-day flag that the speed decline still
    // asks about.
    const int length = player->injury_length;
    const int category = injury_category_of(*player);
    const bool was_day_to_day = player->injury_dtd_injury != 0;
    player->rust = static_cast<int16_t>(rust_after(length));
    check_stamina_loss(player, length);
    // Due only if the disabled-list count has already run out. If days remain, update_injury gives
    // the notice when the count reaches 0.
    const bool notice = player->is_on_dl && player->injury_dl_left == 0;

    player->injury_text.set("");
    player->injury_left = 0;
    player->dtd_injury_effect = 0;
    player->injury_setbacks = 0;
    player->injury_is_injured = 0;
    player->injury_dtd_injury = 0;
    player->dl_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(1800), CALENDAR_DAY(1));

    // Length 65 has a base of 40: a doctor of 100 leaves 30 and the halving 15, while a doctor of
    // 200 leaves 20 and then 10.
    const int added = round_to_int(round_to_int((1 - doctor / 400.0) * proneness_base(length)) * 0.5);
    if (category == INJURY_CATEGORY_ARM)
        raise_proneness(&player->prone_arm, added);
    else if (category == INJURY_COURSE_INJURY_CATEGORY_LEG)
        raise_proneness(&player->prone_leg, added);
    else if (category == INJURY_CATEGORY_BACK)
        raise_proneness(&player->prone_back, added);
    // Raised for every category, by the same amount as the body part.
    raise_proneness(&player->prone_overall, added);

    // A 60-day leg injury has a chance of just under 30 percent and brings 60 / 30 + 2 = 4
    // declines; 90 days or more bring the full 5.
    if (category == INJURY_COURSE_INJURY_CATEGORY_LEG && !was_day_to_day && length >= 7
        && get_random_number(200) < length && player_development_enabled())
        run_forced_speed_decline(player, std::min(5, length / 30 + 2));
    return notice;
}

// True when the disabled-list notice is due. Out of line, so that the day
// step of the many players without an injury takes no stack frame.
[[gnu::noinline]] bool advance_injury(PLAYER *player)
{
    player->changed = 1;
    // The marker is left alone, so an undiagnosed injury does not heal. On the day of the
    // diagnosis the new count is not reduced here, but the doctor and setback steps below already
    // apply.
    if (player->injury_left != DIAGNOSIS_PENDING)
        --player->injury_left;
    else
        check_pending_diagnosis(player);
    if (player->injury_left == DIAGNOSIS_PENDING)
        return false;
    const int doctor = doctor_skill(*player);
    if (player->injury_left > 0) {
        // May bring the count to 0. Unless a setback then adds days, the injury ends in the return
        // below on the same day.
        apply_doctor(player, doctor);
        check_setback(player, doctor);
    }
    // end_injury runs only when the tests before it hold, and its result is the notice. A
    // career-ending injury, even one made so by today's setback, is never closed.
    return player->injury_left <= 0 && !player->injury_career_ending && end_injury(player, doctor);
}

// The user's organization: his team, or an affiliate whose roster he runs.
void notify_dl_eligible(const PLAYER &player)
{
    const TEAM *team = injury_team_of(player);
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *manager = database ? database->active_human_manager : nullptr;
    if (!team || !manager || !manager->stop_on_dl_eligible)
        return;
    // The user's own team counts whoever makes its roster decisions; only an affiliate must be
    // human-run.
    const bool own = team->team_id == manager->team_id
                     || (team->parent_team_id > 0 && team->parent_team_id == manager->team_id
                         && !team->computer_handles(0));
    if (own)
        stop_simulation_for(player, *team, " is eligible to come off the DL!");
}

} // namespace

void PLAYER::update_injury()
{
    bool notice = false;
    // Counted before the injury's own step. If both run out today, this notice stays false because
    // he is still marked injured, and end_injury sees the 0 and gives it instead, so the later of
    // the two brings one notice.
    if (injury_dl_left > 0) {
        --injury_dl_left;
        notice = injury_dl_left == 0 && !injury_is_injured;
    }
    // A career-ending injury takes no daily steps, though its disabled-list count still runs.
    // advance_injury stands first in the "or" so that a notice already due cannot skip it.
    if (injury_is_injured && !injury_career_ending)
        notice = advance_injury(this) || notice;
    if (notice)
        notify_dl_eligible(*this);
}
