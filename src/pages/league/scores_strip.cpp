// scores_strip.cpp - the strip of yesterday's and today's scores along the
// bottom of the league home page, and its scroll.
#include <string>

#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "platform/platform_clock.h"
#include "platform/ptr_array.h"
#include "ui/game/backgrounds.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "utilities/date_text.h"

namespace {

// Lays yesterday's and today's games side by side on one wide strip and slides it left inside
// scores_box. create_scores_strip fetches the two days, sorts them, works out the strip's width
// and adds an item per game. scroll_scores_strip then moves the strip one pixel per step, rests at
// the end and starts over; it needs the strip built whenever scores_box is set. The two share
// scroll_offset, through which a rebuilt strip keeps its place.
constexpr int SCORES_ITEM_WIDTH = 200;
constexpr int SCORES_LABEL_WIDTH = 100;
constexpr int SCORES_STRIP_HEIGHT = 27;

// A team with a parent also counts as human-run when that parent is. The search goes one level up,
// and a parent id of 0 or less means there is none.
bool is_human_run(const TEAM *team)
{
    const auto run_by_human = [](const TEAM &club) { return club.human_id != 0 || club.human_team != 0; };
    if (run_by_human(*team))
        return true;
    const TEAM *parent = team->parent_team_id > 0 ? app_state.database->get_team(team->parent_team_id) : nullptr;
    return parent && run_by_human(*parent);
}

// False when either team can't be found, so such a game sorts among the others.
bool is_human_organisations_game(const SCHEDULED_GAME &game)
{
    const TEAM *home = app_state.database->get_team(game.home_team);
    const TEAM *away = app_state.database->get_team(game.away_team);
    return home && away && (is_human_run(home) || is_human_run(away));
}

int16_t strip_order(const void *a, const void *b, intptr_t)
{
    const auto &first = *static_cast<const SCHEDULED_GAME *>(a);
    const auto &second = *static_cast<const SCHEDULED_GAME *>(b);
    const bool first_human = is_human_organisations_game(first);
    // Human organisations' games lead whatever their time: such a game in the evening comes before
    // another's afternoon game. Day and start time decide between two games of the same kind.
    if (first_human != is_human_organisations_game(second))
        return first_human ? -1 : 1;
    const CALENDAR_DATE first_day = first.get_date(), second_day = second.get_date();
    if (first_day.is_before(second_day))
        return -1;
    if (first_day.is_after(second_day))
        return 1;
    const int first_time = first.get_start_time_in_zone(0), second_time = second.get_start_time_in_zone(0);
    return first_time < second_time ? -1 : first_time > second_time ? 1 : 0;
}

WM_SCRIPT *centred_text(const char *style, int left, int top, int right, int bottom, const char *text)
{
    auto *script = new WM_SCRIPT(skin_style_set(style), left, top, right, bottom, text);
    set_script_text_flags(script, 0);
    return script;
}

void add_logo(WM_SCRIPT *item, int32_t team_id, int x)
{
    TEAM *team = app_state.database->get_team(team_id);
    IMAGE *logo = team ? team->get_logo_image(25, 25) : nullptr;
    item->add_child(new WM_IMAGE(0, nullptr, x, 1, logo, 25, 25), true);
}

// Positions inside the item count from its own left edge, so the same numbers serve any x0. A
// played game returns early with its score and a button; others show their start time and get no
// button.
WM_SCRIPT *make_game_item(const SCHEDULED_GAME &game, int x0, bool played)
{
    const DATABASE &database = *app_state.database;
    auto *item = new WM_SCRIPT(skin_style_set("BLANK"), x0, 0, x0 + SCORES_ITEM_WIDTH - 1, SCORES_STRIP_HEIGHT - 1, "");
    item->add_child(create_white_background(199, 1, 199, 25), true);
    add_logo(item, game.away_team, 5);
    const std::string away = database.get_team_abbr(game.away_team).c_str();
    const std::string home = database.get_team_abbr(game.home_team).c_str();
    if (played) {
        // The higher score is bold, so 5-3 makes the away side bold and a tie neither.
        item->add_child(centred_text(game.runs0 > game.runs1 ? "VERDANA_WHITE_BOLD" : "VERDANA_WHITE", 34, 3, 100,
                                     23, (away + " " + std::to_string(game.runs0)).c_str()),
                        true);
        item->add_child(centred_text("VERDANA_WHITE", 90, 3, 110, 23, "-"), true);
        add_logo(item, game.home_team, 170);
        item->add_child(centred_text(game.runs1 > game.runs0 ? "VERDANA_WHITE_BOLD" : "VERDANA_WHITE", 100, 3, 166,
                                     23, (std::to_string(game.runs1) + " " + home).c_str()),
                        true);
        // An uncaptioned button as large as the item makes the whole item open the box score; it
        // carries the game's id.
        item->add_child(new WM_BUTTON(LH_OPEN_BOX_SCORE, page_owner_callback, 0, 0, SCORES_ITEM_WIDTH - 1, SCORES_STRIP_HEIGHT - 1,
                                      skin_style_set("DEFAULT_BUTTON"), "", nullptr, game.game_id,
                                      BUTTON_ON_PRESS | BUTTON_ON_RELEASE),
                        true);
        return item;
    }
    const HUMAN_MANAGER *manager = database.active_human_manager;
    const int start = game.get_start_time_in_zone(manager ? manager->time_zone : 0.0f);
    const std::string text =
        away + " @ " + home + ", " + get_game_time_text(static_cast<int16_t>(start), true).c_str();
    item->add_child(centred_text("VERDANA_WHITE_SMALL", 34, 5, 166, 23, text.c_str()), true);
    add_logo(item, game.home_team, 170);
    return item;
}

}  // namespace

void sort_scores_strip_games(PTRARRAY *games)
{
    games->sort(strip_order, 0);
}

void LEAGUE_HOME_PAGE::create_scores_strip()
{
    const WORLD &world = *app_state.database->world;
    CALENDAR_DATE day = world.current_date;
    day.subtract_days(1);
    PTRARRAY yesterday, today;
    world.get_scheduled_games_on_date(&yesterday, user_id, day);
    day.add_days(1);
    world.get_scheduled_games_on_date(&today, user_id, day);
    sort_scores_strip_games(&yesterday);
    sort_scores_strip_games(&today);
    const int k = yesterday.count(), n = today.count();
    // Each part is a 100-pixel label plus 200 per game, and an empty yesterday takes 200 for its
    // label and "No Games.". With 3 games yesterday and 2 today that is 700 + 500 = 1200; no games
    // today add nothing.
    const int yesterday_width = k > 0 ? k * SCORES_ITEM_WIDTH + SCORES_LABEL_WIDTH : SCORES_ITEM_WIDTH;
    const int strip_width = yesterday_width + (n > 0 ? n * SCORES_ITEM_WIDTH + SCORES_LABEL_WIDTH : 0);
    scores_strip = new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, strip_width - 1, SCORES_STRIP_HEIGHT - 1, "");
    scores_strip->add_child(centred_text("VERDANA_WHITE_BOLD", 0, 3, 100, 23, "YESTERDAY : "), true);
    for (int i = 0; i < k; ++i)
        scores_strip->add_child(make_game_item(*yesterday.get_as<SCHEDULED_GAME>(i), i * SCORES_ITEM_WIDTH + SCORES_LABEL_WIDTH,
                                               true),
                                true);
    if (k == 0)
        scores_strip->add_child(centred_text("VERDANA_WHITE_BOLD", 100, 3, 200, 23, "No Games."), true);
    // Equals yesterday_width, so with 3 games yesterday the label starts at 700 and today's first
    // game at 800.
    const int today_label = k > 0 ? k * SCORES_ITEM_WIDTH + SCORES_LABEL_WIDTH : 200;
    scores_strip->add_child(centred_text("VERDANA_WHITE_BOLD", today_label, 3, today_label + 100, 23, "TODAY : "),
                            true);
    for (int i = 0; i < n; ++i) {
        const SCHEDULED_GAME &game = *today.get_as<SCHEDULED_GAME>(i);
        scores_strip->add_child(
            make_game_item(game, yesterday_width + i * SCORES_ITEM_WIDTH + SCORES_LABEL_WIDTH, game.played != 0), true);
    }
    scores_box->add_child(scores_strip, true);
    // A rebuild keeps the offset the strip had reached.
    if (scroll_offset > 0)
        scores_strip->move_to(scores_box->x - scroll_offset, scores_strip->y);
}

void LEAGUE_HOME_PAGE::scroll_scores_strip()
{
    // A strip that fits in the box isn't scrolled.
    if (!scores_box || scores_strip->width <= scores_box->width)
        return;
    const uint64_t now = get_tick_count_ms();
    // After the rest the offset returns to 0 but the strip isn't moved here; restarting the timer
    // makes the jump wait one more step.
    if (scroll_paused) {
        if (now - last_scroll_time > SCORES_STRIP_REST_MS) {
            last_scroll_time = now;
            scroll_paused = false;
            // The strip jumps back with the next step.
            scroll_offset = 0;
        }
        return;
    }
    // One pixel per call at most: a late call doesn't catch up.
    if (now - last_scroll_time > SCORES_STRIP_STEP_MS) {
        last_scroll_time = now;
        ++scroll_offset;
        scores_strip->move_to(scores_box->x - scroll_offset, scores_strip->y);
        scores_box->show(true);
        // Reached when the right edges meet, at offset 400 for a 1200-wide strip in an 800-wide
        // box. The >= also catches a rebuilt strip that is too short for the offset it kept.
        if (scroll_offset >= scores_strip->width - scores_box->width)
            scroll_paused = true;
    }
}
