// foul_balls_test.cpp - where a foul goes: behind the plate in a
// background game, where the commentary's words put it, to the batter's
// side when shown in flight, and the plate appearance's ball left alone
// before the first is drawn; and the manager's question in mid-play.
#include "engine/foul_balls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_batted_ball.h"
#include "engine/game_pitch.h"
#include "engine/game_replay.h"
#include "engine/links/commentary.h"
#include "engine/links/live_game.h"
#include "engine/model/ball_coordinates.h"
#include "engine/model/engine_draw.h"
#include "engine/model/hit_zones.h"
#include "model/world/park.h"
#include "support/started_game.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

constexpr int FOUL_EVENT = 3;

struct FOUL_SEEN {
    int variant;
    int32_t zone;   // the game's zone as the foul is announced
};

struct FOUL_RECORD {
    std::string spoken;   // the line the commentary writes of a plain foul
    std::vector<FOUL_SEEN> fouls;
};

FOUL_RECORD &foul_record()
{
    static FOUL_RECORD record;
    return record;
}

// The commentary of a foul writes its line into the play's lines, as the
// real one does; the log records the foul's variant.
class FoulCommentary {
public:
    FoulCommentary()
    {
        foul_record() = FOUL_RECORD();
        COMMENTARY_LINK link;
        link.comment_play_event = [](GAME *game, int code, const PLAY_EVENT &event) {
            if (code != COMMENTARY_CODE_BASE + FOUL_EVENT)
                return;
            if (event.values[0] == 0 && !foul_record().spoken.empty()) {
                auto line = std::make_unique<GAME_PBP>();
                line->text.set(foul_record().spoken.c_str());
                game->play_pbp_lines.add(std::move(line));
            }
        };
        link.write_game_log_values = [](GAME *game, int code, const PLAY_EVENT &event) {
            if (code == FOUL_EVENT)
                foul_record().fouls.push_back({event.values[0], game->hit_zone});
        };
        set_commentary_link(link);
    }
    ~FoulCommentary() { set_commentary_link(COMMENTARY_LINK()); }
    FoulCommentary(const FoulCommentary &) = delete;
    FoulCommentary &operator=(const FoulCommentary &) = delete;
};

class FoulBalls : public StartedGameFixture {
protected:
    FoulBalls()
    {
        start();
        set_game_random_seed(159);
        made->pitch = &pitch;
        made->keep_game_log = 1;
        made->batter = hitter(0);
    }

    void foul(int32_t zone_before = -1)
    {
        made->play_pbp_lines.clear();
        made->hit_zone = zone_before;
        made->batted_ball_type = zone_before == -1 ? -1 : BB_GROUNDBALL;
        made->fielder_range = 1;
        made->pa_outcome = PA_SINGLE;
        made->foul_ball_shown = 0;
        play_foul_ball(made.get());
    }
    void say(const char *line)
    {
        made->play_pbp_lines.clear();
        auto item = std::make_unique<GAME_PBP>();
        item->text.set(line);
        made->play_pbp_lines.add(std::move(item));
    }

    FoulCommentary commentary;
    GAME_PITCH pitch;
};

TEST_F(FoulBalls, ABackgroundGamePutsEveryFoulBehindThePlateAndAnswersEveryQuestionYes)
{
    foul_record().spoken = "a foul down the left field line";
    for (int i = 0; i < 500; ++i) {
        foul();
        ASSERT_TRUE(made->foul_ball_shown);
        EXPECT_EQ(made->ball_direction, hit_zone_direction(86));
    }
    ASSERT_EQ(foul_record().fouls.size(), 500u);
    for (const FOUL_SEEN &seen : foul_record().fouls) {
        EXPECT_EQ(seen.variant, 0);
        EXPECT_EQ(seen.zone, 86);
    }
    say("off the third base line");
    EXPECT_EQ(foul_zone_of_commentary(made.get()), 86);
    EXPECT_TRUE(ask_manager_question(made.get(), "Send the runner?"));
}

// A background foul before the plate appearance's ball is drawn leaves the
// facts the ball's own draw behind the plate leaves, whatever an earlier ball
// left, and draws nothing but its one draw of where it goes.
TEST_F(FoulBalls, ABackgroundFoulLeavesTheFactsOfTheBallDrawnBehindThePlate)
{
    ASSERT_FALSE(ball_coordinates_kept(made.get()));
    const struct {
        uint8_t bats_left;
        uint8_t infield_hit;
        int32_t direction, depth, column, row;
    } stale[] = {{0, 1, 0, 3, 5, 2}, {1, 1, 6, 4, 9, 4}, {1, 0, -1, -1, -1, -1}};
    for (const auto &before : stale) {
        const auto set_stale = [&] {
            made->batter_bats_left = before.bats_left;
            made->infield_hit = before.infield_hit;
            made->ball_direction = before.direction;
            made->ball_depth = before.depth;
            made->ball_column = before.column;
            made->ball_row = before.row;
        };
        set_stale();
        made->hit_zone = 86;
        made->batted_ball_type = BB_GROUNDBALL;
        draw_batted_ball(86, made.get(), false);
        const int32_t drawn[5] = {made->infield_hit, made->ball_direction, made->ball_depth, made->ball_column,
                                  made->ball_row};

        set_stale();
        const uint32_t state = get_game_random_state();
        engine_draw(100);
        const uint32_t after_one_draw = get_game_random_state();
        set_game_random_seed(state);
        foul();
        ASSERT_EQ(foul_record().fouls.back().variant, 0);
        EXPECT_EQ(get_game_random_state(), after_one_draw);
        const int32_t fouled[5] = {made->infield_hit, made->ball_direction, made->ball_depth, made->ball_column,
                                   made->ball_row};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(fouled[i], drawn[i]) << "fact " << i << ", bats left " << static_cast<int>(before.bats_left);
    }
}

TEST_F(FoulBalls, TheWordsOfTheCommentaryPlaceAPlainFoul)
{
    made->automatic = 0;
    const struct {
        const char *line;
        int32_t zone;
    } cases[] = {
        {"Fouled down the third base line.", 34}, {"Into the seats in LEFT FIELD, off the line", 54},
        {"A slicing foul toward right field, near the line.", 75}, {"Back to the left field stands.", 52},
        {"Fouled into the right field seats.", 73}, {"Hooks it foul past first, down the line.", 18},
        {"Rolls foul near third.", 34}, {"Bounces foul by first.", 18}, {"Looped foul to the left.", 7},
        {"Sliced foul to the right.", 5}, {"Fouled straight back.", 86}, {"", 86},
    };
    for (const auto &c : cases) {
        say(c.line);
        EXPECT_EQ(foul_zone_of_commentary(made.get()), c.zone) << c.line;
    }
    made->play_pbp_lines.clear();
    EXPECT_EQ(foul_zone_of_commentary(made.get()), 86);

    // Through the foul's own commentary line.
    foul_record().spoken = "He fouls it down the third base line.";
    int plain = 0;
    for (int i = 0; i < 300; ++i) {
        foul();
        if (foul_record().fouls.back().variant != 0)
            continue;
        ++plain;
        EXPECT_EQ(made->ball_direction, hit_zone_direction(34));
    }
    EXPECT_GT(plain, 200);
    EXPECT_LT(plain, 280);   // about one in five is shown in flight
}

TEST_F(FoulBalls, AFoulShownInFlightGoesToTheBattersSideOfThePitch)
{
    made->automatic = 0;
    pitch.location_x_cell = 3;
    const std::vector<int32_t> left_side = {50, 52, 54}, right_side = {71, 73, 75};
    for (uint8_t bats_left : {0, 1}) {
        made->batter_bats_left = bats_left;
        foul_record().fouls.clear();
        int in_the_air = 0;
        for (int i = 0; i < 600; ++i)
            foul();
        for (const FOUL_SEEN &seen : foul_record().fouls) {
            if (seen.variant != 1 || !is_foul_hit_zone(seen.zone) || seen.zone < 50)
                continue;
            ++in_the_air;
            const std::vector<int32_t> &side = bats_left ? left_side : right_side;
            EXPECT_NE(std::find(side.begin(), side.end(), seen.zone), side.end()) << seen.zone;
        }
        EXPECT_GT(in_the_air, 30) << static_cast<int>(bats_left);
    }
}

TEST_F(FoulBalls, BeforeTheFirstBallIsDrawnNothingIsDrawnAgain)
{
    made->automatic = 0;
    for (int i = 0; i < 100; ++i) {
        foul(-1);
        EXPECT_EQ(made->hit_zone, -1);
        EXPECT_EQ(made->batted_ball_type, -1);
        EXPECT_EQ(made->fielder_range, 1);
        EXPECT_TRUE(made->ball_position_pending);
    }
    int redrawn = 0;
    for (int i = 0; i < 100; ++i) {
        foul(14);
        redrawn += made->hit_zone != 14 ? 1 : 0;
        EXPECT_FALSE(is_foul_hit_zone(made->hit_zone));
    }
    EXPECT_GT(redrawn, 50);
}

// The foul behind the plate in mid plate appearance: its landing point is
// set where a game keeps one, and the plate appearance's ball is drawn
// again either way.
TEST_F(FoulBalls, AFoulInMidPlateAppearanceLandsOnlyWhereALandingIsKept)
{
    PARK_COORDINATES &set = made->park->day;
    for (int zone = 0; zone < 100; ++zone)
        set.ball_x[zone] = static_cast<int16_t>(100 + zone);
    made->park->night = set;
    made->night_game = 0;
    made->automatic = 1;
    for (uint8_t detailed : {0, 1}) {
        made->detailed = detailed;
        int landed = 0;
        for (int i = 0; i < 50; ++i) {
            made->ball_flight = BALL_FLIGHT();
            made->ball_flight.ball_x = -1;
            foul(14);
            EXPECT_FALSE(is_foul_hit_zone(made->hit_zone));
            landed += made->ball_flight.ball_x != -1 ? 1 : 0;
        }
        EXPECT_EQ(landed, detailed ? 50 : 0) << static_cast<int>(detailed);
    }
}

struct QUESTION_PAGE {
    bool flag_up = false;
    bool flag_up_while_asked = false;
    int lines_left = 3;
    int counter = 5;
};

QUESTION_PAGE &question_page()
{
    static QUESTION_PAGE page;
    return page;
}

int answer_no(const MSGBOX_REQUEST &)
{
    question_page().flag_up_while_asked = question_page().flag_up;
    return MSGBOX_ANSWER_NO;
}

TEST_F(FoulBalls, TheLiveScreenAsksTheManagerAndAServerRunAnswersYes)
{
    made->automatic = 0;
    EXPECT_TRUE(ask_manager_question(made.get(), "Send the runner?"));   // no live screen
    question_page() = QUESTION_PAGE();
    LIVE_GAME_LINK live;
    live.current_game_page = []() -> void * { return &question_page(); };
    live.set_question_flag = [](void *page, bool raised) { static_cast<QUESTION_PAGE *>(page)->flag_up = raised; };
    live.pbp_step = [](void *page) { return static_cast<QUESTION_PAGE *>(page)->lines_left-- > 0; };
    live.step_back_pbp_counter = [](void *page) { --static_cast<QUESTION_PAGE *>(page)->counter; };
    set_live_game_link(live);
    set_msgbox_presenter(answer_no);
    EXPECT_FALSE(ask_manager_question(made.get(), "Send the runner?"));
    EXPECT_TRUE(question_page().flag_up_while_asked);
    EXPECT_FALSE(question_page().flag_up);
    EXPECT_LT(question_page().lines_left, 0);   // every line shown first
    EXPECT_EQ(question_page().counter, 4);
    set_log_server_mode(true);
    EXPECT_TRUE(ask_manager_question(made.get(), "Send the runner?"));
    set_log_server_mode(false);
    set_msgbox_presenter(nullptr);
    set_live_game_link(LIVE_GAME_LINK());
}

}   // namespace
