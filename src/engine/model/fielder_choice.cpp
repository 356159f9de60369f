// fielder_choice.cpp - the fielder of a ball in play from the zone tables,
// the defence's alignment and the outfield modifiers; the ball's speed and
// the outfielders behind the play.
#include "engine/model/fielder_choice.h"

#include <initializer_list>

#include "engine/model/batted_ball_tables.h"
#include "engine/model/engine_draw.h"
#include "engine/model/hit_zones.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

enum POSITION : int32_t { P = 1, C = 2, B1 = 3, B2 = 4, B3 = 5, SS = 6, LF = 7, CF = 8, RF = 9 };

// The values are the zone numbers choice.zone carries; the digits in the names are not, so zone 2
// is matched by ZONE_15.
constexpr int32_t ZONE_13 = 0, ZONE_15 = 2, ZONE_23 = 4, ZONE_25 = 6;

bool in_range(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

bool is_one_in(int32_t n)
{
    return engine_draw(n) == 1;
}

// The ground-ball rows of two draws in sequence, and "Infield In"'s rows.
bool choose_ground_ball_by_code(const FIELDER_CHOICE &choice, int32_t *fielder)
{
    const bool infield_in = choice.alignment == ALIGNMENT_INFIELD_IN;
    const bool left = choice.bats_left;
    switch (choice.zone) {
    case ZONE_13:
        // False leaves the fielder unset and sends the ball on to the weight tables.
        if (!infield_in)
            return false;
        *fielder = B2;
        return true;
    case ZONE_15:
        // With the infield in, half go to the pitcher, 1/2 x 1/10 = 5% to third and 45% to short;
        // otherwise the pitcher has it with no draw made.
        if (infield_in && !is_one_in(2))
            *fielder = is_one_in(10) ? B3 : SS;
        else
            *fielder = P;
        return true;
    case ZONE_23:
        if (infield_in || is_one_in(30))
            *fielder = B1;
        else if (choice.bases_loaded)
            *fielder = P;
        else
            *fielder = is_one_in(left ? 5 : 4) ? C : P;
        return true;
    case ZONE_25:
        if (infield_in) {
            // Draws 1 and 2 of 20 go to third and short; the others fall through to the split
            // below, shared with the other alignments.
            const int32_t draw = engine_draw(20);
            if (draw == 1 || draw == 2) {
                *fielder = draw == 1 ? B3 : SS;
                return true;
            }
        }
        if (choice.bases_loaded)
            *fielder = P;
        else
            *fielder = is_one_in(left ? 5 : 2) ? C : P;
        return true;
    default:
        return false;
    }
}

int32_t choose_from_table(const FIELDER_CHOICE &choice)
{
    if (choice.type < 0 || choice.type >= BATTED_BALL_TYPE_COUNT)
        return 0;
    int32_t fielder = 0;
    if (choice.type == BB_GROUNDBALL && choose_ground_ball_by_code(choice, &fielder))
        return fielder;
    const int side = choice.bats_left ? 1 : 0;
    FIELDER_ROW_AND_TOTAL found{nullptr, 0, nullptr};
    if (choice.bases_loaded)
        found = indexed_fielder_row(true, side, choice.type, choice.zone);
    // The bases-loaded tables hold just the rows that differ, so a zone missing there is looked up
    // in the plain ones.
    if (!found.row)
        found = indexed_fielder_row(false, side, choice.type, choice.zone);
    if (!found.row)
        return 0;
    // With weights of 30 at second and 70 at short the draw is of 100, and a 31 passes second's 30
    // and goes to short.
    return pick_indexed_fielder(found, engine_draw(found.total));
}

int32_t gap_draw()
{
    const int32_t draw = engine_draw(100);
    return draw > 100 ? 100 : draw;
}

bool is_gap_zone(int32_t zone)
{
    return in_range(zone, 44, 47) || in_range(zone, 57, 60);
}

void adjust_for_outfield_modifiers(FIELDER_CHOICE *choice)
{
    // A modifier of 1.2 gives a limit of 20, won by draws 1..19; one of 1 or less cannot win, as
    // the lowest draw is 1. The draw comes before the fielder and zone tests, so it is used up
    // whatever they say.
    if (gap_draw() < round_to_int((choice->left_field_modifier - 1) * 100)) {
        if (choice->fielder == CF && in_range(choice->zone, 44, 47)) {
            choice->fielder = LF;
            // Without this return the centre-field test below could give the ball straight back to
            // CF.
            return;
        }
    }
    if (gap_draw() < round_to_int((choice->right_field_modifier - 1) * 100)) {
        if (choice->fielder == CF && in_range(choice->zone, 57, 60)) {
            choice->fielder = RF;
            return;
        }
    }
    if (gap_draw() < round_to_int((choice->center_field_modifier - 1) * 100) && choice->fielder != CF
        && is_gap_zone(choice->zone))
        choice->fielder = CF;
}

} // namespace

// True only when the alignment lists the zone; otherwise the fielder is left untouched and the
// usual choice follows. Zone 13 goes to B1 in the left shift and to B2 in the right one, while
// zones 33..37 go to B3 in both.
bool choose_shift_fielder(int32_t alignment, int32_t zone, int32_t *fielder)
{
    const auto any = [zone](std::initializer_list<int32_t> zones) {
        for (int32_t listed : zones)
            if (listed == zone)
                return true;
        return false;
    };
    if (alignment == ALIGNMENT_SHIFT_LEFT) {
        if (in_range(zone, 12, 23) || any({27, 59, 74, 75, 77}))
            *fielder = B1;
        else if (in_range(zone, 24, 26) || in_range(zone, 40, 42) || any({63, 67}))
            *fielder = B2;
        else if (in_range(zone, 28, 32) || any({38, 39, 43, 46, 53, 54, 56}))
            *fielder = SS;
        else if (in_range(zone, 33, 37))
            *fielder = B3;
        else
            return false;
        return true;
    }
    if (alignment == ALIGNMENT_SHIFT_RIGHT) {
        if (zone == 12 || in_range(zone, 16, 21) || any({74, 75, 77}))
            *fielder = B1;
        else if (in_range(zone, 13, 15) || any({22, 23, 27, 59, 67}))
            *fielder = B2;
        else if (in_range(zone, 24, 26) || in_range(zone, 40, 43) || zone == 63)
            *fielder = SS;
        else if (in_range(zone, 28, 39) || any({46, 53, 54, 56}))
            *fielder = B3;
        else
            return false;
        return true;
    }
    return false;
}

int32_t get_zone_fielder(int32_t zone)
{
    if (in_range(zone, 0, 3)) return P;
    if (in_range(zone, 4, 11) || zone == CATCHER_FOUL_POP_ZONE) return C;
    if (in_range(zone, 12, 21)) return B1;
    if (in_range(zone, 22, 27)) return B2;
    if (in_range(zone, 28, 37)) return B3;
    if (in_range(zone, 38, 43)) return SS;
    if (in_range(zone, 44, 56)) return LF;
    if (in_range(zone, 57, 68)) return CF;
    if (in_range(zone, 69, 77)) return RF;
    return 0;
}

void choose_fielder(FIELDER_CHOICE *choice)
{
    choice->fielder = 0;
    // A shift's answer is final: the outfield modifiers, the catcher's rule and the direction
    // change below are skipped.
    if ((choice->alignment == ALIGNMENT_SHIFT_LEFT || choice->alignment == ALIGNMENT_SHIFT_RIGHT)
        && choose_shift_fielder(choice->alignment, choice->zone, &choice->fielder))
        return;
    choice->fielder = choose_from_table(*choice);
    adjust_for_outfield_modifiers(choice);
    if (choice->zone == CATCHER_FOUL_POP_ZONE)
        choice->fielder = C;
    // Brings the direction, low on the left field side and high on the right, into line with the
    // fielder: 3 becomes 2 for LF or 4 for RF, and for CF 1 becomes 2 and 5 becomes 4. This
    // changes the caller's struct.
    if (choice->fielder == LF && choice->direction == 3)
        choice->direction = 2;
    else if (choice->fielder == RF && choice->direction == 3)
        choice->direction = 4;
    else if (choice->fielder == CF && (choice->direction == 5 || choice->direction == 1))
        choice->direction = choice->direction == 5 ? 4 : 2;
    // This last resort comes after the direction step, so a fielder found here leaves the
    // direction alone.
    if (choice->fielder == 0)
        choice->fielder = get_zone_fielder(choice->zone);
    if (choice->fielder == 0)
        error_msgbox("NO BALL PERSON :(");
}

int32_t choose_ball_speed(int32_t type, int32_t zone, int32_t depth, int32_t row, int32_t outcome,
                          int32_t fielder_range)
{
    switch (type) {
    case BB_FLYBALL:
        return 1;
    case BB_POPUP:
        return depth >= BD_DEEP ? 1 : 0;
    case BB_LINE_DRIVE:
        // is_one_in stands first, so a draw is used even for a deep line drive, whose answer is 2
        // regardless.
        return is_one_in(3) && depth < BD_DEEP ? 1 : 2;
    default:
        break;
    }
    switch (zone) {
    case 15: case 20: case 21: case 26: case 27: case 31: case 36: case 37: case 42: case 43:
        return 0;
    default:
        if (in_range(zone, 0, 11))
            return 0;
    }
    if (row == 4)
        return 2;
    if (row == 3)
        return coin_flip() ? 2 : 1;
    // A single with range 4, the value push_ball_through_infield sets, gets 1 one time in three
    // and 2 otherwise; a range below 3 gets 2 with no draw.
    if (outcome == 6)
        return fielder_range < 3 ? 2 : (is_one_in(3) ? 1 : 2);
    if (outcome == 7 || outcome == 8)
        return 2;
    return is_one_in(3) ? 2 : 1;
}

OUTFIELD_BACKUP choose_outfield_backup(int32_t fielder, int32_t outcome, bool infield_hit, int32_t zone,
                                       int32_t direction, int32_t type, int32_t fielder_range)
{
    OUTFIELD_BACKUP backup;
    backup.retrieving_outfielder = fielder >= LF && fielder <= RF ? fielder : 0;
    // On a hit through the infield the chosen fielder is the one beaten, and the direction picks
    // an outfielder instead. Directions 2 and 4 lie between two outfielders and go to centre two
    // times in three.
    if (outcome >= 6 && !infield_hit && zone >= 0 && zone <= LAST_INFIELD_ZONE) {
        backup.bypassed_infielder = fielder;
        switch (direction) {
        case 0: case 1: backup.retrieving_outfielder = LF; break;
        case 2: backup.retrieving_outfielder = is_one_in(3) ? LF : CF; break;
        case 3: backup.retrieving_outfielder = CF; break;
        case 4: backup.retrieving_outfielder = is_one_in(3) ? RF : CF; break;
        default: backup.retrieving_outfielder = RF; break;
        }
    }
    // The one-in-three draw is made before the direction is read, so a fly ball of this range uses
    // it even when the direction is neither 2 nor 4.
    if (type == BB_FLYBALL && fielder_range >= 2 && is_one_in(3)) {
        if (direction == 2)
            backup.converging_fielder = fielder == CF ? LF : fielder == LF ? CF : -1;
        else if (direction == 4)
            backup.converging_fielder = fielder == CF ? RF : fielder == RF ? CF : -1;
    }
    return backup;
}

void choose_bunted_ball(int32_t *fielder, int32_t *zone)
{
    struct BUNT_FIELDER {
        int32_t bound;
        int32_t position;
        int32_t zones[4];
        // A three-zone row's fourth entry is filled with 0, itself a real zone, so this count must
        // keep the pick off it.
        int32_t zone_count;
    };
    // Cumulative bounds out of 1936: the pitcher has 1036, the catcher 1272 - 1036 = 236, second
    // and short 30 each. A draw of 1300 is past 1272 and within 1526, so B1.
    constexpr BUNT_FIELDER BUNTS[] = {
        {1036, P, {0, 1, 2, 3}, 4},    {1272, C, {4, 6, 8, 10}, 4},  {1526, B1, {15, 19, 20}, 3},
        {1556, B2, {26, 27, 15}, 3},   {1906, B3, {31, 35, 36}, 3},  {1936, SS, {31, 42, 43}, 3},
    };
    const int32_t draw = engine_draw(1936);
    // Preset for a draw of 1937, which no bound reaches.
    const BUNT_FIELDER *chosen = &BUNTS[5];
    for (const BUNT_FIELDER &bunt : BUNTS)
        if (draw <= bunt.bound) {
            chosen = &bunt;
            break;
        }
    *fielder = chosen->position;
    // The extra value of the draw falls to the last zone named.
    int32_t pick = engine_draw(chosen->zone_count);
    if (pick > chosen->zone_count)
        pick = chosen->zone_count;
    *zone = chosen->zones[pick - 1];
}
