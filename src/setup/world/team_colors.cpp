// team_colors.cpp - team colours from nicknames and the uniform colours
// that follow from them.
#include "setup/world/team_colors.h"

#include <cstring>
#include <initializer_list>
#include <vector>

#include "model/links/faces.h"
#include "model/teams/team.h"
#include "model/teams/team_uniform_logos.h"
#include "setup/world/team_logos.h"
#include "ui/game/skin_loader.h"
#include "utilities/game_random.h"

namespace {

// The values are indexes into STYLE_NAMES, so both lists must keep one order and
// TEAM_COLOUR_STYLE_COUNT entries: RED_1 is 10, and entry 10 there is "TEAM_COLOR_RED_1".
enum COLOUR_INDEX : int {
    BLACK, WHITE, BLUE_1, BLUE_2, BLUE_3, CYAN_1, CYAN_2, GREEN_1, GREEN_2, PURPLE_1,
    RED_1, RED_2, RED_3, RED_4, ORANGE_1, YELLOW_1, YELLOW_2, GOLD_1, SILVER_1
};

constexpr const char *STYLE_NAMES[TEAM_COLOUR_STYLE_COUNT] = {
    "TEAM_COLOR_BLACK",    "TEAM_COLOR_WHITE",    "TEAM_COLOR_BLUE_1",   "TEAM_COLOR_BLUE_2",
    "TEAM_COLOR_BLUE_3",   "TEAM_COLOR_CYAN_1",   "TEAM_COLOR_CYAN_2",   "TEAM_COLOR_GREEN_1",
    "TEAM_COLOR_GREEN_2",  "TEAM_COLOR_PURPLE_1", "TEAM_COLOR_RED_1",    "TEAM_COLOR_RED_2",
    "TEAM_COLOR_RED_3",    "TEAM_COLOR_RED_4",    "TEAM_COLOR_ORANGE_1", "TEAM_COLOR_YELLOW_1",
    "TEAM_COLOR_YELLOW_2", "TEAM_COLOR_GOLD_1",   "TEAM_COLOR_SILVER_1"};

constexpr uint32_t COLORS_OPAQUE_WHITE = 0xFFFFFFFF;
constexpr uint32_t COLORS_OPAQUE_BLACK = 0xFF000000;

// The colour words of a nickname, tested in this order, exact case.
struct COLOUR_WORD {
    const char *word;
    std::initializer_list<int> choices;
};

// The word may stand anywhere in the nickname, and the first row that fits wins: "Seahawks" gives
// a cyan, and "Blue Redbirds" gives a red because Red is tested before Blue.
const COLOUR_WORD COLOUR_WORDS[] = {
    {"Red", {RED_1, RED_2, RED_3, RED_4}},
    {"Blue", {BLUE_1, BLUE_2, BLUE_3}},
    {"Green", {GREEN_1, GREEN_2}},
    {"Yellow", {YELLOW_1, YELLOW_2}},
    {"Sea", {CYAN_1, CYAN_2}},
    {"Black", {BLACK}},
    {"White", {WHITE}},
    {"Gold", {GOLD_1}},
    {"Silver", {SILVER_1}},
    {"Purple", {PURPLE_1}},
};

// The text colours that go with a background, in draw order; the first row
// whose background equals the colour chooses.
struct TEXT_COLOURS {
    std::initializer_list<int> backgrounds;
    std::initializer_list<int> texts;
};

// Each of the 19 styles is a background in one row, and no row offers its own background as a
// text, so a new style needs a row here or its text falls back to black.
const TEXT_COLOURS TEXT_COLOUR_TABLE[] = {
    {{BLACK}, {WHITE, CYAN_1, CYAN_2, ORANGE_1, YELLOW_1, YELLOW_2, GOLD_1, SILVER_1}},
    {{WHITE}, {BLACK, BLUE_1, BLUE_2, BLUE_3, GREEN_1, GREEN_2, PURPLE_1, RED_1, RED_2, ORANGE_1}},
    {{BLUE_1}, {WHITE, CYAN_1, CYAN_2, ORANGE_1, GOLD_1, SILVER_1}},
    {{BLUE_2}, {WHITE, CYAN_1, CYAN_2, ORANGE_1, GOLD_1, SILVER_1, RED_1, RED_2}},
    {{BLUE_3}, {WHITE, CYAN_1, CYAN_2, ORANGE_1, GOLD_1, SILVER_1, RED_3, RED_4}},
    {{CYAN_1}, {BLACK, WHITE, BLUE_1, BLACK, YELLOW_1, YELLOW_2}},
    {{CYAN_2}, {BLACK, WHITE, BLUE_1, BLACK, YELLOW_1, YELLOW_2}},
    {{GREEN_1, GREEN_2}, {BLACK, WHITE, GOLD_1, SILVER_1, YELLOW_1, YELLOW_2}},
    {{PURPLE_1}, {BLACK, WHITE, GOLD_1, SILVER_1, YELLOW_1, YELLOW_2, CYAN_1, CYAN_2}},
    {{RED_1, RED_2}, {BLACK, WHITE, BLUE_1, BLUE_2, SILVER_1, YELLOW_1, YELLOW_2}},
    {{RED_3}, {BLACK, WHITE, BLUE_2, BLUE_3, SILVER_1, YELLOW_1, YELLOW_2}},
    {{RED_4}, {BLACK, WHITE, BLUE_1, BLUE_3, SILVER_1, YELLOW_1, YELLOW_2}},
    {{ORANGE_1}, {BLACK, WHITE, BLUE_1, BLUE_2, SILVER_1}},
    {{YELLOW_1, YELLOW_2}, {BLACK, BLUE_1, BLUE_2, RED_1, RED_2, GREEN_1, GREEN_2}},
    {{GOLD_1}, {BLACK, BLUE_1, BLUE_2, RED_1, RED_2, GREEN_1, GREEN_2, WHITE}},
    {{SILVER_1}, {BLACK, BLUE_1, BLUE_2, BLUE_3, GREEN_1, GREEN_2, PURPLE_1, RED_1, RED_2, ORANGE_1}},
};

// The draw is taken as 1 to the number of choices, hence the minus 1. The list must not be empty.
int colors_draw_from(std::initializer_list<int> choices)
{
    return choices.begin()[get_random_number(static_cast<int>(choices.size())) - 1];
}

uint32_t background_from_nickname(const char *nickname)
{
    for (const COLOUR_WORD &entry : COLOUR_WORDS)
        if (std::strstr(nickname, entry.word))
            return get_team_colour(colors_draw_from(entry.choices));
    // Without a colour word any style may come up: a draw of 1 to 19 becomes index 0 to 18.
    return get_team_colour(get_random_number(TEAM_COLOUR_STYLE_COUNT) - 1);
}

// These three values together mark a team nobody has coloured yet. One differing value is enough
// for the team to keep its colours.
bool has_no_colours(const TEAM &team)
{
    return team.background_color_id == 1 && team.third_color_id == 2 && team.text_color_id == 0;
}

struct UNIFORM_ROW {
    int last_draw;   // rows cover the draws up to this one
    uint32_t cap_main, cap_visor, jersey_main, jersey_secondary, pin_stripes;
};

}   // namespace

const char *get_team_colour_style_name(int index)
{
    return index >= 0 && index < TEAM_COLOUR_STYLE_COUNT ? STYLE_NAMES[index] : nullptr;
}

// The colour comes from the skin by name, so the same index can give another value under another
// skin.
uint32_t get_team_colour(int index)
{
    const char *name = get_team_colour_style_name(index);
    return get_skin_colour(name ? name : "DEFAULT_TITLE_BACKGROUND_COLOUR");
}

// Teams store colour values, not style indexes, so the background is looked up by comparing it
// with the skin's value for each style. A colour that is no style of the skin, such as one taken
// from a logo's file name, gets black text.
uint32_t pick_team_text_color(uint32_t background)
{
    for (const TEXT_COLOURS &row : TEXT_COLOUR_TABLE)
        for (int index : row.backgrounds)
            if (get_team_colour(index) == background)
                return get_team_colour(colors_draw_from(row.texts));
    return get_team_colour(BLACK);
}

void randomize_uniform_colors(TEAM *team)
{
    if (!team)
        return;
    // One draw in three takes the first jersey style, the others a random one.
    team->jersey_style = static_cast<int16_t>(get_random_number(3) == 1 ? get_first_jersey_style()
                                                                        : get_random_jersey_style());
    // The logo keeps its pictures: it is drawn from the team's own colours,
    // not the uniform's (the uniform pictures are made again on demand).
    const uint32_t b = team->background_color_id;
    const uint32_t t = team->text_color_id;
    // The rows must stay in ascending order and end at 100, so that each draw finds its row. The
    // gap to the row before is the chance in percent: the first has 19, the fourth 15 (60 to 74).
    // A draw of 80 stops at the row of 84: cap in the background colour, visor in the text colour,
    // white jersey with background-coloured trim.
    const UNIFORM_ROW rows[] = {
        {19, COLORS_OPAQUE_BLACK, COLORS_OPAQUE_BLACK, COLORS_OPAQUE_WHITE, t, t},
        {39, b, b, COLORS_OPAQUE_WHITE, b, b},
        {59, COLORS_OPAQUE_BLACK, b, COLORS_OPAQUE_WHITE, b, b},
        {74, b, b, COLORS_OPAQUE_WHITE, b, b},
        {84, b, t, COLORS_OPAQUE_WHITE, b, b},
        {89, b, b, b, t, t},
        {100, b, t, b, t, t},
    };
    const int draw = get_random_number(100);
    for (const UNIFORM_ROW &row : rows)
        if (draw <= row.last_draw) {
            team->ballcaps_main_color_id = row.cap_main;
            team->ballcaps_visor_color_id = row.cap_visor;
            team->jersey_main_color_id = row.jersey_main;
            team->jersey_secondary_color_id = row.jersey_secondary;
            team->jersey_pin_stripes_color_id = row.pin_stripes;
            return;
        }
}

void set_team_colors_from_nickname(TEAM *team, DATABASE *database)
{
    if (!team)
        return;
    // Colours come before the logo, because a generated logo is drawn in them.
    if (has_no_colours(*team)) {
        team->background_color_id = background_from_nickname(team->nickname.c_str());
        team->text_color_id = pick_team_text_color(team->background_color_id);
    }
    // An empty nickname goes straight to a generated logo; otherwise a supplied one is tried
    // first, the game's folder before the player's.
    if (team->nickname.is_empty() || !find_team_logo(database, team, false))
        create_random_team_logo(database, team);
    // This has to follow the logo search, which may replace the background and text colours with
    // those in the file name.
    randomize_uniform_colors(team);
    load_jerseys_logo_image(team);
    load_caps_logo_image(team);
    // The colours are made opaque before the texture is built from them.
    team->make_chosen_colors_opaque();
    rebuild_team_uniform_texture(team);
}
