// player_markers.cpp - the markers of the field picture: a card with the
// player's name and a few ratings, or a plain name label, at his spot of
// the 640 x 480 picture scaled to the field's size.
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/people/player.h"
#include "model/people/pitching_lines.h"
#include "pages/live_game/game_page.h"
#include "pages/player_drop.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

constexpr int CARD_WIDTH = 156, CARD_HEIGHT = 49;
constexpr int RUNNER_DRAG_BASE = 12;   // + the marker slot: 10, 11 batters, 12..14 runners

double card_scale(const GAME_PAGE &page)
{
    const double ratio = page.field_width / 640.0;
    return ratio < 1 ? 1 : (ratio + 1) / 2;
}

int scaled(int value, double scale)
{
    return round_to_int(value * scale);
}

struct RATING_ROW {
    std::string label, value;
};

std::string rating(int value)
{
    return std::to_string(value);
}

std::vector<RATING_ROW> rating_rows(const GAME &game, const PLAYER &player, int slot,
                                    bool attacking)
{
    if (attacking && slot < 0) {
        const PLAYER *pitcher = game.pitcher;
        const bool left_pitcher = pitcher && pitcher->throws == 2;
        const auto &split = left_pitcher ? player.batting_ratings.vsl : player.batting_ratings.vsr;
        return {{"CON", ":" + rating(split.contact)},
                {"POW", ":" + rating(player.batting_ratings.overall.power)}};
    }
    if (attacking)
        return {{"SPE", ":" + rating(player.running_ratings.speed)},
                {"STE", ":" + rating(player.running_ratings.stealing)}};
    if (slot == 1) {
        const BASIC_PITCHING_STATS *line = player.cur_game_pitching_line;
        const int ip = line ? line->ip : 0, outs = line ? line->ipf : 0;
        return {{"IP", std::to_string(ip) + "." + std::to_string(outs)},
                {"BB", std::to_string(line ? line->bb : 0)},
                {"K", std::to_string(line ? line->k : 0)}};
    }
    if (slot == 2)
        return {{get_position_name(2, false, false).c_str(),
                 rating(player.get_position_rating(2, false))},
                {"Catcher Arm: ", rating(player.fielding_ratings.catcher_arm)}};
    if (slot <= 6)
        return {{std::string("Defense: ") + get_position_name(slot, false, false).c_str(),
                 rating(player.get_position_rating(slot, false))}};
    return {{get_position_name(slot, false, false).c_str(),
             rating(player.get_position_rating(slot, false))},
            {"Arm", ":" + rating(player.fielding_ratings.outfield_arm)}};
}

std::string card_caption(const PLAYER &player, bool pitcher, double scale)
{
    std::string caption;
    if (scale > 1.2)
        caption = "#" + std::to_string(player.roster_uniform_number) + " ";
    if (pitcher)
        caption += std::string(get_hand_label(player.throws != 2, true).c_str()) + " ";
    if (pitcher && scale < 1.4)
        caption += player.get_initial_and_last_name().c_str();
    else
        caption += player.get_full_name().c_str();
    return caption;
}

WM_SCREEN_OBJECT *make_marker(GAME_PAGE &page, const PLAYER &player, int x, int y, int slot,
                              bool attacking, bool text_only)
{
    const int px = round_to_int(x * page.field_width / 640.0);
    const int py = round_to_int(y * page.field_height / 480.0);
    if (text_only)   // corners crossed: the label sizes itself to the name
        return new WM_SCRIPT(get_style_set(nullptr, "VERDANA_WHITE_BP"), px, py, px - 1, py - 1,
                             player.get_initial_and_last_name().c_str());
    const double scale = card_scale(page);
    const int width = scaled(CARD_WIDTH, scale), height = scaled(CARD_HEIGHT, scale);
    auto *card = new WM_SCRIPT(get_style_set(nullptr, "PLAYER_CELL"), px, py, px + width - 1,
                               py + height - 1, "");
    // The face picture is not loaded on the field, so the card takes the
    // picture-less images.
    const char *background = attacking ? "PLAYER_ATTACKING_NO_PICTURE" : "PLAYER_DEFENDING_NO_PICTURE";
    card->add_child(new WM_IMAGE(0, nullptr, 0, 0, get_skin_image(background), width, height), true);
    const bool pitcher = !attacking && slot == 1;
    auto *caption = new WM_BUTTON(GAME_COMMAND_OPEN_PLAYER, page_owner_callback, scaled(34, scale),
                                  scaled(11, scale), scaled(156, scale) - 1, scaled(38, scale) - 1,
                                  get_style_set(nullptr, "PLAYER_CELL"),
                                  card_caption(player, pitcher, scale).c_str(), nullptr,
                                  player.player_id);
    caption->drag_handler = player_drop_drag_handler;
    caption->drag_value = attacking ? RUNNER_DRAG_BASE + slot : slot;
    card->add_child(caption, true);
    const std::vector<RATING_ROW> rows = rating_rows(*page.game, player, slot, attacking);
    const int row_top = scaled(38, scale);
    const int column = (width - scaled(34, scale)) / static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const int left = scaled(34, scale) + static_cast<int>(i) * column;
        auto *row = new WM_SCRIPT(get_style_set(nullptr, "PLAYER_CELL"), left, row_top,
                                  left + column - 1, height - 1,
                                  (rows[i].label + rows[i].value).c_str());
        row->label_flags |= LABEL_LEFT;
        card->add_child(row, true);
    }
    return card;
}

} // namespace

WM_SCREEN_OBJECT *GAME_PAGE::create_attacking_player_marker(int x, int y, int marker_index,
                                                            bool text_only)
{
    if (!game || marker_index < -2 || marker_index >= GAME_BASES)
        return nullptr;
    const PLAYER *player = marker_index < 0 ? game->batter : game->runner[marker_index];
    if (!player)
        return nullptr;
    return make_marker(*this, *player, x, y, marker_index, true, text_only);
}

WM_SCREEN_OBJECT *GAME_PAGE::create_defending_player_marker(int x, int y, int position,
                                                            bool text_only)
{
    if (!game || position < 1 || position > 9)
        return nullptr;
    const PLAYER *player = game->get_fielder_at(position);
    if (!player)
        return nullptr;
    return make_marker(*this, *player, x, y, position, false, text_only);
}
