// foul_balls.cpp - foul balls and the questions to the human manager.
#include "engine/foul_balls.h"

#include "engine/game.h"
#include "engine/game_batted_ball.h"
#include "engine/game_replay.h"
#include "engine/links/live_game.h"
#include "engine/model/engine_draw.h"
#include "engine/model/hit_zones.h"
#include "engine/play_framework.h"
#include "platform/app_hooks.h"
#include "platform/find_text.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

constexpr int LOG_FOUL = 3;
constexpr int32_t BEHIND_THE_PLATE_ZONE = 86;
constexpr int32_t LEFT_AIR_ZONES[3] = {50, 52, 54};    // deep, medium, shallow
constexpr int32_t RIGHT_AIR_ZONES[3] = {71, 73, 75};
constexpr int32_t GROUND_ZONES[10] = {5, 7, 9, 11, 17, 18, 21, 33, 34, 37};
constexpr int32_t FOUL_BALLS_GROUND_BALL = 0, FOUL_BALLS_LINE_DRIVE = 1, FLY_BALL = 2, FOUL_BALLS_POP_UP = 3;

bool watched(const GAME *game)
{
    return !game->automatic || game->auto_decide;
}

void field_the_ball(GAME *game)
{
    choose_fielder(game);
    set_ball_speed(game);
    set_fielder_range(game);
    assign_outfield_backup(game);
}

// The facts a ball drawn to the zone behind the plate leaves: that zone
// draws nothing and its facts are the zone's alone, so they are worked out
// once. The batted ball's own draw gives the same (its test holds them).
struct ZONE_FACTS {
    int32_t direction;
    int32_t depth;
    int32_t column;
    int32_t row;
};

const ZONE_FACTS &behind_the_plate_facts()
{
    static const ZONE_FACTS facts = [] {
        ZONE_FACTS zone{hit_zone_direction(BEHIND_THE_PLATE_ZONE), 0, 0, 0};
        bool may_be_extra_deep = false;
        zone.depth = hit_zone_depth(BEHIND_THE_PLATE_ZONE, &may_be_extra_deep);
        hit_zone_column_and_row(BEHIND_THE_PLATE_ZONE, &zone.column, &zone.row);
        return zone;
    }();
    return facts;
}

void place_foul_behind_the_plate(GAME *game)
{
    const ZONE_FACTS &facts = behind_the_plate_facts();
    game->infield_hit = 0;
    game->ball_direction = facts.direction;
    game->ball_depth = facts.depth;
    game->ball_column = facts.column;
    game->ball_row = facts.row;
}

void show_foul_in_flight(GAME *game)
{
    const int32_t cell = game->pitch ? game->pitch->location_x_cell : 3;
    const bool left_side = game->batter_bats_left ? cell <= 3 : cell <= 2;
    int32_t zone = 0;
    int32_t type = FOUL_BALLS_GROUND_BALL;
    if (engine_draw(100) < 60) {
        const int percent = static_cast<int>(100.0 * game_rand() / GAME_RAND_MAX);
        type = percent < 50 ? FOUL_BALLS_POP_UP : coin_flip() ? FLY_BALL : FOUL_BALLS_LINE_DRIVE;
        const int depth = std::min(engine_draw(3), 3);
        zone = (left_side ? LEFT_AIR_ZONES : RIGHT_AIR_ZONES)[depth - 1];
    } else {
        zone = GROUND_ZONES[std::min(engine_draw(10), 10) - 1];
    }
    game->batted_ball_type = type;
    draw_batted_ball(zone, game, false);
    game->batted_ball_type = type;
    compute_ball_coordinates(game, true, zone);
    field_the_ball(game);
    announce_play_event(game, LOG_FOUL, play_event(1));
}

}   // namespace

int32_t foul_zone_of_commentary(const GAME *game)
{
    if (!watched(game))
        return BEHIND_THE_PLATE_ZONE;
    bool first = false, third = false, left = false, right = false, line = false, field = false;
    for (int32_t i = 0; i < game->play_pbp_lines.count(); ++i) {
        const GAME_PBP *item = game->play_pbp_lines.get(i);
        if (!item || item->text.length() == 0)
            continue;
        const char *text = item->text.c_str();
        first = first || find_text_ignore_case(text, "first");
        third = third || find_text_ignore_case(text, "third");
        left = left || find_text_ignore_case(text, "left");
        right = right || find_text_ignore_case(text, "right");
        line = line || find_text_ignore_case(text, "line");
        field = field || find_text_ignore_case(text, "field");
    }
    if (left && line) return 54;
    if (right && line) return 75;
    if (left && field) return 52;
    if (right && field) return 73;
    if (third && line) return 34;
    if (first && line) return 18;
    if (third) return 34;
    if (first) return 18;
    if (left) return 7;
    if (right) return 5;
    return BEHIND_THE_PLATE_ZONE;
}

void play_foul_ball(GAME *game)
{
    const int32_t zone = game->hit_zone, type = game->batted_ball_type, range = game->fielder_range;
    game->fielder_range = 3;
    game->foul_ball_shown = 1;
    if (engine_draw(100) >= 80 && watched(game)) {
        show_foul_in_flight(game);
    } else {
        game->batted_ball_type = FOUL_BALLS_GROUND_BALL;
        game->hit_zone = BEHIND_THE_PLATE_ZONE;
        announce_play_event(game, LOG_FOUL, play_event(0));
        // Behind the plate the foul's ball draws nothing. Its facts and
        // landing point are read only when no ball of the plate appearance
        // is drawn again below, or when the point is kept for the screen:
        // a background game's foul in mid plate appearance skips it, and
        // one before the ball is drawn takes the zone's fixed facts.
        if (watched(game) || ball_coordinates_kept(game)) {
            const int32_t spoken = foul_zone_of_commentary(game);
            draw_batted_ball(spoken, game, false);
            compute_ball_coordinates(game, true, spoken);
        } else if (zone == -1) {
            place_foul_behind_the_plate(game);
        }
    }
    game->hit_zone = zone;
    game->batted_ball_type = type;
    game->fielder_range = range;
    game->ball_position_pending = 1;
    if (zone != -1) {
        // The plate appearance's ball was drawn before the foul: its
        // fielding is set up again.
        draw_batted_ball(0, game, true);
        field_the_ball(game);
    }
}

bool ask_manager_question(GAME *game, const char *text)
{
    if (game->automatic)
        return true;
    const LIVE_GAME_LINK &live = live_game_link();
    void *page = live.current_game_page ? live.current_game_page() : nullptr;
    if (!page)
        return true;
    // While the flag is up the screen's monitor leaves the game alone.
    if (live.set_question_flag)
        live.set_question_flag(page, true);
    if (live.rebuild_strategy_menus)
        live.rebuild_strategy_menus(page);
    if (frame_idle_hook)
        frame_idle_hook();
    if (live.pbp_step)
        while (live.pbp_step(page)) {
        }
    if (live.step_back_pbp_counter)
        live.step_back_pbp_counter(page);
    const bool yes = msgbox("Question", text ? text : "", MSGBOX_YES_NO, nullptr, nullptr, -1) == MSGBOX_ANSWER_YES;
    if (live.set_question_flag)
        live.set_question_flag(page, false);
    return yes;
}
