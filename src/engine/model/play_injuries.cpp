// play_injuries.cpp - injuries on the play.
#include "engine/model/play_injuries.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/links/commentary.h"
#include "engine/links/news.h"
#include "engine/model/engine_draw.h"
#include "engine/play_framework.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/history_lines.h"
#include "model/people/human_manager.h"
#include "model/people/injury.h"
#include "model/people/person_links.h"
#include "model/people/player.h"
#include "model/ratings/injury_news_rules.h"
#include "model/ratings/injury_support.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int16_t PENDING_DIAGNOSIS = 1000;
constexpr int CAREER_ENDING_DAYS = 500;
constexpr int LENGTH_DRAW = 1160;

struct KIND_TEXTS {
    const char *news;
    const char *cause;
};

constexpr KIND_TEXTS KIND_TEXT[PI_KIND_COUNT] = {
    {" was injured while pitching.", "pitching"},
    {" was injured while running the bases.", "running the bases"},
    {" was injured while stealing a base.", "stealing a base"},
    {" was injured on a defensive play.", "making a defensive play"},
    {" was injured on a defensive play.", "making a defensive play"},
    {" was injured in a collision at a base.", "colliding with a player at a base"},
    {" was injured in a collision at home plate.", "colliding with a player at home plate"},
    {" was injured while throwing the ball.", "throwing the ball"},
    {" was injured being hit by a pitch.", "being hit by a pitch"},
    {" was injured in a fight.", "fighting"},
};

// A band of lengths: base + min(n, draw of n).
struct BAND {
    int bound;   // the last draw of the band
    int base;
    int spread;
};

// Draw bounds of 1..7, 8..15, 16..30, 32..45, 46..140 days and the long
// band above them (0 spread: the band does not exist for the kind).
constexpr BAND PITCHING_BANDS[] = {{599, 0, 7},  {749, 7, 8},    {849, 15, 15},
                                   {949, 31, 14}, {1049, 45, 95}, {LENGTH_DRAW + 1, 120, 300}};
constexpr BAND THROWING_BANDS[] = {{649, 0, 7},   {799, 7, 8},     {949, 15, 15},
                                   {1129, 31, 14}, {1149, 45, 95}, {LENGTH_DRAW + 1, 120, 300}};
constexpr BAND RUNNING_BANDS[] = {{649, 0, 7},   {799, 7, 8},     {949, 15, 15},
                                  {1099, 31, 14}, {1129, 45, 95}, {LENGTH_DRAW + 1, 120, 180}};
constexpr BAND DEFENCE_BANDS[] = {{299, 0, 15},   {449, 7, 8},     {899, 15, 15},
                                  {1029, 31, 14}, {1129, 45, 95}, {1154, 120, 180}};
constexpr BAND HIT_BY_PITCH_BANDS[] = {{699, 0, 7},   {849, 7, 8},     {999, 15, 15},
                                       {1149, 31, 14}, {1155, 45, 95}, {LENGTH_DRAW + 1, 120, 60}};

int category_of(int kind)
{
    switch (kind) {
    case PI_PITCHING:
    case PI_THROWING: return 1;
    case PI_RUNNING:
    case PI_STEALING: return 2;
    case PI_HIT_BY_PITCH: return 4;
    default: return 3;
    }
}

int capped_draw(int n)
{
    return std::min(n, engine_draw(n));
}

int age_points(int kind, int age)
{
    switch (kind) {
    case PI_PITCHING:
        if (age <= 18) return 150;
        if (age <= 20) return 100;
        if (age <= 25) return 50;
        if (age <= 30) return 0;
        if (age <= 32) return 50;
        if (age <= 34) return 75;
        if (age <= 36) return 100;
        if (age <= 38) return 125;
        return 175;
    case PI_THROWING:
        if (age <= 18) return 150;
        if (age <= 20) return 100;
        if (age <= 22) return 75;
        if (age <= 25) return 50;
        if (age <= 30) return 0;
        if (age <= 32) return 50;
        if (age <= 36) return 75;
        if (age <= 38) return 125;
        return 150;
    case PI_RUNNING:
    case PI_STEALING:
        if (age <= 30) return 0;
        if (age <= 32) return 20;
        if (age <= 36) return 50;
        if (age <= 38) return 75;
        return 200;
    case PI_HIT_BY_PITCH: return 0;
    default:
        if (age <= 30) return 0;
        if (age <= 32) return 50;
        if (age <= 36) return 100;
        if (age <= 38) return 150;
        return 300;
    }
}

bool is_starting_pitcher(const PLAYER *player)
{
    return player->cur_game_pitching_line && player->cur_game_pitching_line->gs > 0;
}

int pitcher_stamina_setting(const GAME *game)
{
    return game->league ? std::clamp<int>(game->league->strategy.strategy_pitcher_stamina, -2, 2) : 0;
}

void count_injury(int kind, int days, bool career_ending)
{
    if (DATABASE *database = get_loaded_database())
        ++database->engine_counters.play_injuries[kind][play_injury_length_class(days, career_ending)];
}

// The injury's diagnosis waits for a few days.
bool diagnosis_delayed(const INJURY &injury, int days)
{
    if (random_number_at_most<5, 1>() && injury.value_10 >= 1 && injury.value_10 <= 3)
        return true;
    if (days > 14 && random_number_at_most<3, 1>())
        return true;
    if (days > 30 && random_number_at_most<3, 1>())
        return true;
    if (days > 60 && random_number_at_most<2, 1>())
        return true;
    return days > 90;
}

void lasting_damage(const GAME *game, int kind, PLAYER *player, int days)
{
    if (days < 28)
        return;
    const bool older = player->age >= 30;
    int severity = 0;
    if (kind == PI_PITCHING)
        severity = older ? 4 * days + 300 : 2 * days + 150;
    else
        severity = days >= 30 ? 3 * days + 200 : 23 * days - 400;
    int threshold = std::clamp(round_to_int(severity / (game->injury_factor > 0 ? game->injury_factor : 1.0)), 10, 700);
    if (older && threshold > 50 && kind != PI_PITCHING && coin_flip())
        threshold = 50;
    const WORLD *world = game->league && game->league->world ? game->league->world : get_loaded_world();
    const int randomness = world ? world->talent_change_randomness : 100;
    if (capped_draw(1200) > threshold || !player_development_enabled() || capped_draw(100) >= randomness)
        return;
    apply_event_ceiling_setback(player, days > 60 && capped_draw(800) < days);
}

}   // namespace

int play_injury_range(int kind)
{
    switch (kind) {
    case PI_PITCHING: return 105000;
    case PI_THROWING: return 15000;
    case PI_RUNNING:
    case PI_STEALING: return 10000;
    case PI_HIT_BY_PITCH: return 4000;
    default: return 12000;
    }
}

int play_injury_weight(const GAME *game, int kind, const PLAYER *player)
{
    if (!player || kind < 0 || kind >= PI_KIND_COUNT)
        return 0;
    const int overall = player->prone_overall, leg = player->prone_leg, back = player->prone_back,
              arm = player->prone_arm;
    const bool spring = game->scheduled_game && game->scheduled_game->game_type == GT_SPRING;
    double g = 0;
    if (kind == PI_HIT_BY_PITCH)
        g = spring ? 132 : 120;
    else if (kind == PI_PITCHING || kind == PI_THROWING)
        g = std::min((overall + back + arm) / 5 + 100, 200);
    else if (kind == PI_RUNNING || kind == PI_STEALING)
        g = std::min((overall + 2 * leg) / 8 + 100, 200);
    else
        g = std::min((overall + leg + 2 * back) / 8 + 100, 200);
    int weight = static_cast<int>(g);
    if (spring && kind != PI_HIT_BY_PITCH)
        weight = round_to_int(weight * 1.1);
    if (kind == PI_PITCHING) {
        if (is_starting_pitcher(player))
            weight /= 2;
        const int allowance = player->game_block.pitch_limit_today;
        if (allowance > 0) {
            const int over = player->game_block.pitches_today - allowance;
            const int extra = (pitcher_stamina_setting(game) + 3) * 5;
            if (over > extra)
                weight = round_to_int(weight * ((over - extra) / 6.0 + 1));
        }
    }
    if (player->injury_is_injured && player->injury_dtd_injury)
        weight *= 3;
    if (player->game_block.tired_at_start && kind != PI_PITCHING && kind != PI_THROWING)
        weight *= kind == PI_HIT_BY_PITCH ? 2 : 3;
    weight += age_points(kind, player->age);
    switch (kind) {
    case PI_PITCHING:
        if (game->roster_pitchers[game->fielding_side] <= 6)
            weight = 30;
        break;
    case PI_THROWING:
        if (player->game_position < 7)
            weight /= 10;
        break;
    case PI_RUNNING:
    case PI_STEALING:
        weight = std::min(weight, 10000);
        if (kind == PI_STEALING)
            weight = round_to_int(weight / (player->running_ratings.speed / 5.0 + 1));
        break;
    case PI_HIT_BY_PITCH: weight = std::min(weight, 1000); break;
    default:
        weight = std::min(weight, 10000);
        if (kind == PI_COLLISION_AT_HOME)
            weight = 1000;
        break;
    }
    if (overall <= 1) {
        weight = 10;
    } else if (overall <= 10) {
        weight /= 4;
        if (kind == PI_PITCHING)
            weight = std::min(weight, 10000);
    }
    return weight;
}

int draw_play_injury_length(int kind)
{
    const BAND *bands = PITCHING_BANDS;
    switch (kind) {
    case PI_PITCHING: break;
    case PI_THROWING: bands = THROWING_BANDS; break;
    case PI_RUNNING:
    case PI_STEALING: bands = RUNNING_BANDS; break;
    case PI_HIT_BY_PITCH: bands = HIT_BY_PITCH_BANDS; break;
    default: bands = DEFENCE_BANDS; break;
    }
    const int draw = engine_draw(LENGTH_DRAW);
    for (int band = 0; band < 6; ++band)
        if (draw <= bands[band].bound)
            return bands[band].base + capped_draw(bands[band].spread);
    return 0;   // beyond the defence's last band: career-ending
}

int play_injury_length_class(int days, bool career_ending)
{
    if (career_ending)
        return 7;
    constexpr int BOUNDS[] = {7, 15, 30, 45, 120, 180};
    for (int kind = 0; kind < 6; ++kind)
        if (days <= BOUNDS[kind])
            return kind;
    return 6;
}

namespace {

// The injury of a play whose chance came up: apart, so that the many plays
// that draw no injury leave after their one draw, before its set-up.
[[gnu::noinline]] bool injure_in_play(GAME *game, int kind, PLAYER *player, const WORLD *world)
{
    int days = draw_play_injury_length(kind);
    const bool career_ending = days == 0;
    const DATABASE *database = get_loaded_database();
    const INJURY *injury = database ? database->pick_random_injury(category_of(kind), days, career_ending) : nullptr;
    if (!injury)
        return false;
    if (kind == PI_THROWING && days > 60)
        days = 60 + (days - 60) / 2;
    if (player->injury_left == PENDING_DIAGNOSIS)
        return false;
    if (career_ending && game->league && game->league->historical_league && game->league->use_historical_transactions)
        return false;

    player->injury_is_injured = 1;
    player->dl_date = world->current_date;
    player->injury_id = injury->injury_record_id;
    player->game_block.injured_in_game = 1;
    player->injury_dtd_injury = 0;
    if (!career_ending && days < player->injury_left)
        days += player->injury_left;
    if (career_ending) {
        player->injury_career_ending = 1;
        player->dtd_injury_effect = 0;
        days = CAREER_ENDING_DAYS;
    } else if (injury->value_3 > 0 && days < 15 && (days <= 7 || coin_flip())) {
        player->injury_dtd_injury = 1;
        if (player->dtd_injury_effect < injury->value_3)
            player->dtd_injury_effect = static_cast<int16_t>(injury->value_3 + capped_draw(5));
    }
    player->injury_left = player->injury_length = static_cast<int16_t>(days);
    player->injury_setbacks = 0;
    if (world->delayed_injury_diagnosis && diagnosis_delayed(*injury, days)) {
        player->pending_injury_left = static_cast<int16_t>(days);
        player->pending_injury_id = player->injury_id;
        player->pending_injury_career_ending = player->injury_career_ending;
        player->pending_injury_dtd = player->injury_dtd_injury;
        player->pending_dtd_injury_effect = player->dtd_injury_effect;
        player->injury_id = 0;
        player->injury_career_ending = 0;
        player->injury_dtd_injury = 0;
        player->dtd_injury_effect = 0;
        player->injury_left = PENDING_DIAGNOSIS;
    }
    player->changed = 1;
    report_play_injury(game, kind, player);
    count_injury(kind, days, career_ending);
    lasting_damage(game, kind, player, days);
    if (player->game_position == GP_DESIGNATED_HITTER)
        game->dh_vacated = 1;
    if (!game->automatic) {
        const COMMENTARY_LINK &commentary = commentary_link();
        if (commentary.write_commentary_line) {
            VOND_STRING line("It looks like ");
            line.append(player->get_full_name().c_str());
            line.append(" was injured on the play...");
            commentary.write_commentary_line(game, line.c_str());
            commentary.write_commentary_line(game, "and they have to take him out of the ballgame...");
        }
    }
    game->injury_occurred = 1;
    return true;
}

}   // namespace

bool check_play_injury(GAME *game, int kind, PLAYER *player)
{
    if (kind == PI_PITCHING && !player)
        player = game->pitcher;
    if (!player || kind < 0 || kind >= PI_KIND_COUNT)
        return false;
    const WORLD *world = game->league && game->league->world ? game->league->world : get_loaded_world();
    const int type = game->scheduled_game ? game->scheduled_game->game_type : static_cast<int>(GT_REGULAR);
    if (!world || !world->injuries_enabled || type == GT_EXHIBITION || type == GT_ALLSTAR)
        return false;
    const int weight = play_injury_weight(game, kind, player);
    if (kind == PI_PITCHING && game->force_pitcher_injury) {
        game->force_pitcher_injury = 0;
    } else {
        if (kind == PI_PITCHING)
            game->force_pitcher_injury = 0;
        if (weight <= 0
            || !random_chance_percent(weight, play_injury_range(kind), round_to_int(game->injury_factor * 100)))
            [[likely]] return false;
    }
    return injure_in_play(game, kind, player, world);
}

void report_play_injury(GAME *game, int kind, PLAYER *player)
{
    if (kind < 0 || kind >= PI_KIND_COUNT)
        return;
    VOND_STRING news(injury_position_text(*player));
    news.append(" ");
    news.append(get_person_html_link(*player).c_str());
    news.append(KIND_TEXT[kind].news);
    game->game_notes.append(news.c_str());
    game->injury_context.set(KIND_TEXT[kind].cause);

    const bool pending = player->injury_left == PENDING_DIAGNOSIS;
    const char *duration = pending ? "" : injury_duration_text(player->injury_left);
    if (!pending) {
        const char *name = get_injury_name(*player);
        news.append(" The Diagnosis: ");
        news.append(name);
        if (player->injury_dtd_injury) {
            news.append(". This is a day-to-day injury expected to last ");
            news.append(duration);
            news.append(".");
        } else if (player->injury_career_ending) {
            news.append(". This is a CAREER ENDING injury!");
        } else {
            news.append(". He's expected to miss about ");
            news.append(duration);
            news.append(".");
        }
        VOND_STRING history("Injured (");
        history.append(name);
        history.append("), ");
        if (player->injury_dtd_injury) {
            history.append("day-to-day for ");
            history.append(duration);
            history.append(".");
        } else if (player->injury_career_ending) {
            history.append("career-ending injury!");
        } else {
            history.append("out for ");
            history.append(duration);
            history.append(".");
        }
        player->add_history_entry(history.c_str(), HISTORY_INJURY);
    } else {
        news.append(" The diagnosis is not yet known.");
    }
    TEAM *team = injury_team_of(*player);
    if (team)
        team->add_injury_line(news.c_str());

    // The user's stop, only while the game plays in the background.
    if (team && game->automatic && !game->auto_decide) {
        const HUMAN_MANAGER *manager = manager_running(*team);
        if (!manager)
            if (const TEAM *parent = team->get_parent_team()) {
                // A farm team's injury, when the manager asks for those too.
                manager = manager_running(*parent);
                if (manager && !manager->stop_on_minor_injuries)
                    manager = nullptr;
            }
        if (manager && !manager->on_vacation) {
            VOND_STRING tail;
            if (pending) {
                if (manager->stop_on_injury)
                    tail.set(" suffered an injury, but the diagnosis is not yet complete. Expect results within the "
                             "next few days.");
            } else if (player->injury_dtd_injury) {
                if (manager->stop_on_dtd_injury && player->dtd_injury_effect >= manager->dtd_threshold) {
                    tail.set(" suffered a day-to-day injury with an effect of ");
                    tail.append_int(player->dtd_injury_effect);
                    tail.append("%. Recovery is expected to take ");
                    tail.append(duration);
                    tail.append(".");
                }
            } else if (manager->stop_on_injury
                       && (player->injury_career_ending
                           || player->injury_left >= injury_stop_minimum_days(*manager))) {
                tail.set(" suffered an injury.");
                if (player->injury_career_ending) {
                    tail.append(" It's a career-ending injury!");
                } else {
                    tail.append(" He is out for at least ");
                    tail.append(duration);
                    tail.append(".");
                }
            }
            if (tail.length() > 0)
                stop_simulation_for(*player, *team, tail.c_str());
        }
    }

    if (!pending && team) {
        const INJURY_FACTS injury = {player->injury_career_ending != 0, player->injury_dtd_injury != 0,
                                     player->injury_left};
        const ENGINE_NEWS_LINK &mail = engine_news_link();
        if (mail.send_injury_report_message
            && in_game_injury_is_news(injury, [player] { return player->get_ability_tier(); })) {
            const int side = team == game->teams[0] ? 0 : 1;
            mail.send_injury_report_message(player, team, game->teams[1 - side], game);
        }
    }

    const COMMENTARY_LINK &commentary = commentary_link();
    if (commentary.add_game_highlight) {
        VOND_STRING highlight(player->get_full_name().c_str());
        highlight.append(" leaves game with an injury.");
        const int side = team == game->teams[1] ? 1 : 0;
        commentary.add_game_highlight(game, side, highlight.c_str());
    }
}
