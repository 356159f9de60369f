// text_game_locations.cpp - the pitch location grid and the words for fly
// balls and ground balls.
#include "engine/texts/text_game_locations.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/game.h"
#include "engine/texts/text_game_view.h"
#include "engine/texts/text_handler_support.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"

namespace {

// Turns the numbers of a pitch or a batted ball into short phrases for the game's text. Pitches
// are looked up in a grid of cells whose strings pack several wordings, and one is picked by
// batter side and coin flips. Batted balls go through switches on the depth, direction, zone and
// fielder codes that the text_game_ functions read from the game. The phrase goes into the
// caller's string, which some functions leave untouched when a code has no wording, so a caller
// must not count on it being overwritten.
constexpr int HORIZONTAL_ZONES = 7;
constexpr int VERTICAL_ZONES = 8;
constexpr const char *MIDDLE = "";   // drawn apart: see middle_of_the_plate

// A cell: the text for a set batter-side flag before '|', for a clear one
// after it (one text when there is no '|'); within each, '/' separates the
// texts a coin flip or two choose between.
constexpr const char *LOW_CORNER_IN = "low and inside|low and outside/low and away";
constexpr const char *LOW_CORNER_OUT = "low and outside|low and inside";
constexpr const char *WAY_IN = "way inside|way outside";
// Used only in the knee-high row; it offers "wide" as a third text, which NEAR_IN lacks.
constexpr const char *NEAR_IN_KNEES = "inside|outside/wide/away";
constexpr const char *NEAR_OUT = "outside/away|inside";
constexpr const char *WAY_OUT = "way outside|way inside";
constexpr const char *NEAR_IN = "inside|outside/away";
constexpr const char *HIGH_IN = "high and tight|high and outside/high and away";
constexpr const char *HIGH_OUT = "high and outside/high and away|high and tight";
constexpr const char *VERY_HIGH_IN = "very high and tight|very high and outside/high and away";
constexpr const char *VERY_HIGH_OUT = "very high and outside/high and away|very high and tight";

// Rows run from the dirt (0) up to very high (7), and columns run across the plate with 3 in the
// middle. For a set batter-side flag the low columns are inside and the high ones outside; for a
// clear flag it is the reverse. Row 4, column 0 thus reads "way inside" or "way outside".
constexpr const char *PITCH_CELLS[VERTICAL_ZONES][HORIZONTAL_ZONES] = {
    {"in the dirt", "in the dirt", "in the dirt", "in the dirt", "in the dirt", "in the dirt", "in the dirt"},
    {LOW_CORNER_IN, LOW_CORNER_IN, "very low", "very low", "very low", LOW_CORNER_OUT, LOW_CORNER_OUT},
    {LOW_CORNER_IN, LOW_CORNER_IN, "low", "low", "low", LOW_CORNER_OUT, LOW_CORNER_OUT},
    {WAY_IN, NEAR_IN_KNEES, "knee high on the inside corner|knee high on the outside corner", "at the knees",
     "knee high on the outside corner|knee high on the inside corner", NEAR_OUT, WAY_OUT},
    {WAY_IN, NEAR_IN, "on the inside corner|on the outside corner", MIDDLE,
     "on the outside corner|on the inside corner", NEAR_OUT, WAY_OUT},
    {WAY_IN, NEAR_IN, "letter high on the inside corner|letter high on the outside corner",
     "at the letters/down the middle, belt-high",
     "letter high on the outside corner|letter high on the inside corner", NEAR_OUT, WAY_OUT},
    {HIGH_IN, HIGH_IN, "high", "high", "high", HIGH_OUT, HIGH_OUT},
    {VERY_HIGH_IN, VERY_HIGH_IN, "very high", "very high", "very high", VERY_HIGH_OUT, VERY_HIGH_OUT},
};

// 1 + trunc(draw x n), at most n: the texts' draw from 1 to n.
int draw_one_to(int n)
{
    // With n = 3 a draw of 0.5 gives 1 + 1 = 2. The cap matters for a draw of exactly 1, which
    // would otherwise give 4 and index past a table of three texts.
    return std::min(n, 1 + static_cast<int>(game_random_unit() * n));
}

// The cell texts are short: a part always fits.
void set_part(const char *begin, const char *end, VOND_STRING *out)
{
    char part[64];
    // The part ends at a separator inside a longer string, not at a zero byte, so it is copied by
    // length and closed by hand.
    const size_t length = std::min(static_cast<size_t>(end - begin), sizeof part - 1);
    std::memcpy(part, begin, length);
    part[length] = 0;
    out->set(part);
}

// Chooses the side's part of a cell, then one of its texts by coin flips.
void choose_cell_text(const char *cell, bool batter_side, VOND_STRING *out)
{
    const char *begin = cell;
    const char *end = cell + std::strlen(cell);
    if (const char *bar = std::strchr(cell, '|')) {
        if (batter_side)
            end = bar;
        else
            begin = bar + 1;
    }
    // Each start has its own end. All ends begin at the end of the side's part, and a '/' pulls in
    // the end of the text before it, so the last text keeps the original end.
    const char *choices[3] = {begin, nullptr, nullptr};
    const char *ends[3] = {end, end, end};
    int count = 1;
    for (const char *c = begin; c < end && count < 3; ++c) {
        if (*c == '/') {
            ends[count - 1] = c;
            choices[count++] = c + 1;
        }
    }
    int chosen = 0;
    // One text needs no flip, two need one and three need up to two. For "outside/wide/away" the
    // first flip keeps "outside" half the time, and the second splits the rest, leaving a quarter
    // each for "wide" and "away".
    if (count >= 2 && !coin_flip())
        chosen = count == 2 || coin_flip() ? 1 : 2;
    set_part(choices[chosen], ends[chosen], out);
}

void middle_of_the_plate(VOND_STRING *out)
{
    // Both draws are made on every call. "down the middle" comes up on a won flip or on n = 1, so
    // about two times in three; the other two texts share the rest equally.
    const int n = draw_one_to(3);
    if (coin_flip() || n == 1)
        set_text(out, "down the middle");
    else
        set_text(out, n == 2 ? "right over the plate" : "right down the middle");
}

}  // namespace

void describe_pitch_location(const GAME &game, VOND_STRING *out)
{
    const GAME_PITCH *pitch = game.pitch;
    if (!pitch)
        return;
    const int horizontal = pitch->location_x_cell;
    const int vertical = pitch->location_y_cell;
    // The cells index the grid directly, so anything outside 7 by 8 must stop here; out then keeps
    // its old text.
    if (horizontal < 0 || horizontal >= HORIZONTAL_ZONES || vertical < 0 || vertical >= VERTICAL_ZONES)
        return;
    const char *cell = PITCH_CELLS[vertical][horizontal];
    // This compares pointers, not text: the grid's centre cell holds the MIDDLE constant itself. A
    // separately written literal in the grid might not match.
    if (cell == MIDDLE)
        middle_of_the_plate(out);
    else
        choose_cell_text(cell, text_game_batter_side(game), out);
}

// Depth 2, like any other code not listed, has no word and leaves out as it was.
void describe_flyball_depth(const GAME &game, VOND_STRING *out)
{
    switch (text_game_flyball_depth(game)) {
    case 0: set_text(out, "short"); break;
    case 1: set_text(out, coin_flip() ? "shallow" : "short"); break;
    case 3:
    case 4: set_text(out, "deep"); break;
    default: break;
    }
}

void describe_flyball_location(const GAME &game, VOND_STRING *out)
{
    const int depth = text_game_flyball_depth(game);
    const char *depth_word = "";
    if (depth == 0)
        depth_word = "short ";
    else if (depth == 1)
        depth_word = coin_flip() ? "shallow " : "short ";
    else if (depth == 3 || depth == 4)
        depth_word = "deep ";
    // A home run is never "in the gap": it cleared the wall.
    constexpr int HOME_RUN_RESULT = 9;
    const auto gap = [&](const char *gap_text, const char *field_text) {
        // The depth test comes first, so balls below depth 3 make no flip here, while a deep home
        // run still makes one before it is turned down.
        return depth >= 3 && coin_flip() && text_game_play_result(game) != HOME_RUN_RESULT ? gap_text : field_text;
    };
    // An 'x' marks where the depth word goes. At depth 3, "to xleft field" is cut into "to " and
    // "left field" and becomes "to deep left field". Texts without the mark are used whole, so a
    // new text must not contain any other x.
    const char *direction = nullptr;
    switch (text_game_flyball_direction(game)) {
    case 0: direction = "down the left field line"; break;
    case 1: direction = "to xleft field"; break;
    case 2: direction = gap("to the gap in left", "to xleft-center field"); break;
    case 3: direction = "to xcenter field"; break;
    case 4: direction = gap("to the gap in right", "to xright-center field"); break;
    case 5: direction = "to xright field"; break;
    case 6: direction = "down the right field line"; break;
    default: return;
    }
    const char *x = std::strchr(direction, 'x');
    if (!x) {
        set_text(out, direction);
        return;
    }
    set_part(direction, x, out);
    out->append(depth_word);
    out->append(x + 1);
}

// The two alleys, directions 2 and 4, are settled by who fields the ball: direction 2 with fielder
// 8 gives "center", with fielder 7 "left". Direction 4 gives "right" for fielder 9 and for anyone
// numbered below 7.
void describe_ball_direction(const GAME &game, VOND_STRING *out)
{
    const int fielder = text_game_fielder_position(game);
    switch (text_game_flyball_direction(game)) {
    case 0:
    case 1: set_text(out, "left"); break;
    case 5:
    case 6: set_text(out, "right"); break;
    case 2: set_text(out, fielder <= 7 ? "left" : "center"); break;
    case 4: set_text(out, fielder == 9 || fielder < 7 ? "right" : "center"); break;
    default: set_text(out, "center"); break;
    }
}

void describe_groundball_location(const GAME &game, VOND_STRING *out)
{
    static constexpr const char *NEAR_ZONES[] = {
        "to the right side of the mound", "toward the mound",        "to the left side of the mound",
        "toward the mound",               "down the first base line", "down the first base line",
        "down the third base line",       "down the third base line", "in front of the plate",
        "in front of the plate",          "in front of the plate",    "in front of the plate",
    };
    // Zones 0 to 11 have one fixed text each and settle the matter without a draw; any other zone
    // falls through to the direction.
    const int zone = text_game_grounder_zone(game);
    if (zone >= 0 && zone < static_cast<int>(std::size(NEAR_ZONES))) {
        set_text(out, NEAR_ZONES[zone]);
        return;
    }
    const bool reaches_holes = text_game_reach_code(game) != 0;
    switch (text_game_grounder_direction(game)) {
    case 1: set_text(out, coin_flip() ? "down the third base line" : "toward the bag at third"); break;
    case 2:
        coin_flip();   // drawn and not used, as the texts always have
        set_text(out, coin_flip() ? "toward third" : "to the left side");
        break;
    case 3:
        // The flip is made before reaches_holes is tested, so it is drawn either way. With a reach
        // code of 0 the hole texts never appear; otherwise each of the two comes up about one time
        // in four.
        if (coin_flip() || !reaches_holes)
            set_text(out, "to the left side");
        else
            set_text(out, coin_flip() ? "toward the hole on the left side" : "between third and short");
        break;
    // "toward short" comes up about one time in three.
    case 4: set_text(out, draw_one_to(3) == 1 ? "toward short" : "to the left side"); break;
    case 5: {
        static constexpr const char *MIDDLE_TEXTS[] = {"up the middle", "straight up the middle",
                                                       "back up the middle"};
        set_text(out, MIDDLE_TEXTS[draw_one_to(3) - 1]);
        break;
    }
    case 6: set_text(out, draw_one_to(3) == 1 ? "toward second" : "to the right side"); break;
    case 7:
        if (coin_flip() || !reaches_holes)
            set_text(out, "to the right side");
        else
            set_text(out, coin_flip() ? "toward the hole on the right side" : "between first and second");
        break;
    case 8: set_text(out, coin_flip() ? "toward first" : "to the right side"); break;
    // This also takes every direction outside 1 to 8, so a ground ball always gets a text.
    default: set_text(out, coin_flip() ? "down the first base line" : "toward the bag at first"); break;
    }
}
