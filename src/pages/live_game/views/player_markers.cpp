// player_markers.cpp - the markers of the field picture: a card with the
// player's name and a few ratings, or a plain name label, at his spot of
// the 640 x 480 picture scaled to the field's size.
#include <algorithm>
#include <string>
#include <utility>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/people/player.h"
#include "model/links/faces.h"
#include "model/people/person_league.h"
#include "platform/folder.h"
#include "model/people/pitching_lines.h"
#include "model/teams/team.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "ui/game/player_drag.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

// Builds the widget that stands for one batter, runner or fielder on the field picture. The two
// GAME_PAGE methods at the end check the index, find the player in the game and hand him to
// make_marker, which returns a bare name label or a full card. A card gets its size from
// card_scale, its face from load_card_picture, its caption from card_caption and its figures from
// rating_rows. The slot number runs through all of this: it picks the ratings shown and becomes
// the number the caption is dragged under.
constexpr int CARD_WIDTH = 156, CARD_HEIGHT = 49;
constexpr int RUNNER_DRAG_BASE = 12;   // + the marker slot: 10, 11 batters, 12..14 runners

// Cards grow at half the field's rate and do not shrink below their base size. A field 1280 wide
// has a ratio of 2 and a scale of 1.5, so its cards are 234 wide; a field 500 wide still gets
// cards of 156.
double card_scale(const GAME_PAGE &page)
{
    const double ratio = page.field_width / 640.0;
    return ratio < 1 ? 1 : (ratio + 1) / 2;
}

int scaled(int value, double scale)
{
    return round_to_int(value * scale);
}

// A row's value is either a rating (graded, on the display scale) or a
// plain figure (the pitcher's line of the game).
struct RATING_ROW {
    std::string label, value;
    int grade_value = -1;   // the rating on the display scale; -1 a plain figure
};

RATING_ROW rated(std::string label, const char *lead, int internal_rating)
{
    RATING_ROW row;
    row.label = std::move(label);
    row.value = lead + UTILITY_FUNCTIONS::get_rating_string(rating_scales.actual, internal_rating);
    row.grade_value = UTILITY_FUNCTIONS::get_rating_value(rating_scales.actual, internal_rating);
    return row;
}

// The list must never be empty, because make_marker divides by its size. An attacker with a
// negative slot is batting, the others are runners. Defenders go by position: the pitcher shows
// his game line, the catcher his arm, positions 3 to 6 a single row, and 7 and up the outfield
// arm.
std::vector<RATING_ROW> rating_rows(const GAME &game, const PLAYER &player, int slot,
                                    bool attacking)
{
    if (attacking && slot < 0) {
        const PLAYER *pitcher = game.pitcher;
        // Without a pitcher the split against right-handers is used. The pitcher's hand changes
        // contact alone; power is the overall rating.
        const bool left_pitcher = pitcher && pitcher->throws == 2;
        const auto &split = left_pitcher ? player.batting_ratings.vsl : player.batting_ratings.vsr;
        return {rated("CON", ":", split.contact),
                rated("POW", ":", player.batting_ratings.overall.power)};
    }
    if (attacking)
        return {rated("SPE", ":", player.running_ratings.speed),
                rated("STE", ":", player.running_ratings.stealing)};
    if (slot == 1) {
        const BASIC_PITCHING_STATS *line = player.cur_game_pitching_line;
        const int ip = line ? line->ip : 0, outs = line ? line->ipf : 0;
        // The digit after the point is outs, not tenths: ip 5 with ipf 2 reads 5.2, five innings
        // and two outs. A pitcher without a line yet shows zeros.
        return {{"IP", " " + std::to_string(ip) + "." + std::to_string(outs), -1},
                {"BB", " " + std::to_string(line ? line->bb : 0), -1},
                {"K", " " + std::to_string(line ? line->k : 0), -1}};
    }
    if (slot == 2)
        return {rated(get_position_name(2, false, false).c_str(), " ",
                      player.get_position_rating(2, false)),
                rated("Catcher Arm: ", "", player.fielding_ratings.catcher_arm)};
    if (slot <= 6)
        return {rated(std::string("Defense: ") + get_position_name(slot, false, false).c_str(), " ",
                      player.get_position_rating(slot, false))};
    return {rated(get_position_name(slot, false, false).c_str(), " ",
                  player.get_position_rating(slot, false)),
            rated("Arm", ":", player.fielding_ratings.outfield_arm)};
}

// The caption lengthens as the card grows. The uniform number appears above scale 1.2, a field
// wider than 896. A pitcher also carries his hand label, so he keeps the shortened name until
// scale 1.4, a field 1152 wide.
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

// A copy of a skin image in the team's background colour.
WM_IMAGE *tinted_image(const char *name, const TEAM *team, int width, int height)
{
    auto *image = new WM_IMAGE(0, nullptr, 0, 0, get_skin_image(name), width, height);
    if (team && image->image.has_pixels())
        image->image.tint(team->get_background_color() | 0xFF000000u);
    return image;
}

WM_SCREEN_OBJECT *make_marker(GAME_PAGE &page, PLAYER &player, int x, int y, int slot,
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
    const TEAM *team = page.game->teams[attacking ? page.game->batting_side
                                                  : page.game->fielding_side];
    IMAGE face;
    const bool with_picture = load_card_picture(player, &face);
    const std::string base = attacking ? "PLAYER_ATTACKING" : "PLAYER_DEFENDING";
    // The suffix goes on both skin images, so the background and its tinted text layer stay a
    // matching pair, with or without the space for a face.
    const std::string suffix = with_picture ? "" : "_NO_PICTURE";
    card->add_child(new WM_IMAGE(0, nullptr, 0, 0, get_skin_image((base + suffix).c_str()), width,
                                 height),
                    true);
    card->add_child(tinted_image((base + "_TEXT" + suffix).c_str(), team, width, height), true);
    if (with_picture)   // the face fills the card's left part, beside the caption
        card->add_child(new WM_IMAGE(0, nullptr, scaled(2, scale), scaled(2, scale), &face,
                                     scaled(30, scale), height - 2 * scaled(2, scale), 0,
                                     IMAGE_MODE_FIT_CENTRED),
                        true);
    const bool pitcher = !attacking && slot == 1;
    auto *caption = new WM_BUTTON(GAME_COMMAND_OPEN_PLAYER, page_owner_callback, scaled(34, scale),
                                  scaled(11, scale), scaled(156, scale) - 1, scaled(38, scale) - 1,
                                  get_style_set(nullptr, "PLAYER_CELL"),
                                  card_caption(player, pitcher, scale).c_str(), nullptr,
                                  player.player_id);
    if (team)
        caption->set_text_colour(team->get_text_color() | 0xFF000000u);
    // Fielders are dragged under their position, 1 to 9. Attackers start at -2 + 12 = 10, so the
    // two ranges cannot collide.
    enable_player_drag(caption, player.player_id, attacking ? RUNNER_DRAG_BASE + slot : slot, 0);
    card->add_child(caption, true);
    const std::vector<RATING_ROW> rows = rating_rows(*page.game, player, slot, attacking);
    const int row_top = scaled(38, scale);
    // The rows share the width right of the face. At scale 1 that is 156 - 34 = 122: two rows get
    // 61 each, three get 40, and the remainder stays unused at the right edge.
    const int column = (width - scaled(34, scale)) / static_cast<int>(rows.size());
    const WM_STYLE_SET *label_style = get_style_set(nullptr, "PLAYER_CELL");
    for (size_t i = 0; i < rows.size(); ++i) {
        const int left = scaled(34, scale) + static_cast<int>(i) * column;
        // The right edge lies left of the left one, so the label takes its width from its text;
        // the value's position below depends on that width.
        auto *label = new WM_SCRIPT(label_style, left, row_top, left - 1, height - 1,
                                    rows[i].label.c_str());
        card->add_child(label, true);
        // A label wider than its column would push the value into the next one, so the value
        // starts at the column's last pixel at the latest.
        const int value_left = std::min(left + label->width, left + column - 1);
        const WM_STYLE_SET *value_style =
            rows[i].grade_value < 0 ? label_style : get_grid_entry_value_style(rows[i].grade_value);
        auto *value = new WM_SCRIPT(value_style, value_left, row_top, left + column - 1,
                                    height - 1, rows[i].value.c_str());
        value->label_flags |= LABEL_LEFT;
        card->add_child(value, true);
    }
    return card;
}

} // namespace

// The player's face for his card, when photos are shown and his picture
// file can be read; false leaves the picture-less card.
bool load_card_picture(PLAYER &player, IMAGE *picture)
{
    if (!app_state.local_user.show_player_photos)
        return false;
    // This runs before the path is read, so that a path set by the link is the one used below.
    faces_picture_link.load_person_picture(&player);
    const FOLDER *folder = get_person_pictures_folder();
    const std::string file = player.get_picture_path().c_str();
    if (!folder || file.empty() || file == "default_player_photo.png")
        return false;
    return picture->load_file(*folder, file.c_str()) && picture->has_pixels();
}


WM_SCREEN_OBJECT *GAME_PAGE::create_attacking_player_marker(int x, int y, int marker_index,
                                                            bool text_only)
{
    // Both -2 and -1 stand for the batter, and the index is passed on unchanged so each keeps its
    // own drag number. From 0 up it indexes runner, which is why the upper bound is checked first.
    // An empty base gives null, which the caller must expect.
    if (!game || marker_index < -2 || marker_index >= GAME_BASES)
        return nullptr;
    PLAYER *player = marker_index < 0 ? game->batter : game->runner[marker_index];
    if (!player)
        return nullptr;
    return make_marker(*this, *player, x, y, marker_index, true, text_only);
}

WM_SCREEN_OBJECT *GAME_PAGE::create_defending_player_marker(int x, int y, int position,
                                                            bool text_only)
{
    if (!game || position < 1 || position > 9)
        return nullptr;
    PLAYER *player = game->get_fielder_at(position);
    if (!player)
        return nullptr;
    return make_marker(*this, *player, x, y, position, false, text_only);
}
