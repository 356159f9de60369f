// ball_coordinates.cpp - the landing point of a ball in play: a small box
// around its zone's point, or behind the outfield wall for a home run.
#include "engine/model/ball_coordinates.h"

#include "engine/model/hit_zones.h"
#include "model/world/park.h"
#include "utilities/game_random.h"

namespace {

// How one bound of a zone's box is found from the zone's point p and the
// point n of the zone it names (the same coordinate of both).
enum class BOUND_KIND : int8_t { HALF, THIRD, TWO_THIRDS, OWN, OWN_PLUS, HOME_X, HALF_480 };

// Only the HALF, THIRD and TWO_THIRDS kinds read value as a zone, and OWN_PLUS reads it as an
// offset. The other kinds ignore it, so their constants below hold 0.
struct BOUND {
    BOUND_KIND kind;
    int16_t value;   // the named zone, or the k of OWN_PLUS
};

// These short helpers let the table read as formulas: HALF(2) is the point midway between the
// row's own zone and zone 2.
constexpr BOUND HALF(int16_t zone) { return {BOUND_KIND::HALF, zone}; }
constexpr BOUND BALL_COORDINATES_THIRD(int16_t zone) { return {BOUND_KIND::THIRD, zone}; }
constexpr BOUND TWO_THIRDS(int16_t zone) { return {BOUND_KIND::TWO_THIRDS, zone}; }
constexpr BOUND OWN_PLUS(int16_t k) { return {BOUND_KIND::OWN_PLUS, k}; }
constexpr BOUND OWN = {BOUND_KIND::OWN, 0};
constexpr BOUND HOME_X = {BOUND_KIND::HOME_X, 0};
constexpr BOUND HALF_480 = {BOUND_KIND::HALF_480, 0};
constexpr int32_t PICTURE_BOTTOM = 480;
constexpr int32_t BALL_START_OFFSET = 6;
// Highest zone accepted by the range check. Passing it doesn't promise a box: zone 80, for
// example, is in range but has no row below, so it lands at 0, 0.
constexpr int32_t LAST_COORDINATE_ZONE = 90;

// x from, x to, y from, y to.
struct BOX {
    // The key the lookup compares. It is not the row's position, since the table jumps from 77 to
    // 86.
    int32_t zone;
    BOUND bounds[4];
};

// Every HALF, THIRD and TWO_THIRDS entry names a zone whose coordinates are read at run time, so
// moving one zone's point also reshapes the boxes of the zones that refer to it. The first and
// third bounds should come out below the second and fourth; a reversed pair gives no spread on
// that axis.
constexpr BOX BOXES[] = {
    {0, {HALF(2), HALF(20), HALF(15), HALF(1)}},   // "13"
    {1, {HALF(3), HALF(20), HALF(0), HALF(4)}},   // "13S"
    {2, {HALF(36), HALF(0), HALF(31), HALF(3)}},   // "15"
    {3, {HALF(36), HALF(1), HALF(2), HALF(6)}},   // "15S"
    {4, {HALF(1), OWN_PLUS(10), HALF(1), HALF(10)}},   // "23"
    {5, {HALF(11), OWN, OWN, OWN_PLUS(50)}},   // "23F"
    {6, {BALL_COORDINATES_THIRD(36), HALF(3), HALF(3), OWN}},   // "25"
    {7, {HALF(9), OWN, OWN, OWN_PLUS(50)}},   // "25F"
    {8, {HALF(6), HALF(10), HALF(6), HALF(9)}},   // "2L"
    {9, {HALF(7), HOME_X, OWN, OWN_PLUS(50)}},   // "2LF"
    {10, {HALF(8), HALF(4), HALF(4), OWN}},   // "2R"
    {11, {HALF(10), HOME_X, HALF(5), OWN_PLUS(50)}},   // "2RF"
    {12, {HALF(13), HALF(19), HALF(16), HALF(20)}},   // "3"
    {13, {HALF(22), HALF(12), HALF(14), HALF(15)}},   // "34"
    {14, {HALF(23), HALF(16), OWN, HALF(13)}},   // "34D"
    {15, {HALF(27), HALF(20), HALF(13), HALF(0)}},   // "34S"
    {16, {HALF(14), HALF(19), OWN, HALF(12)}},   // "3D"
    {17, {HALF(18), HALF(75), OWN, HALF(18)}},   // "3DF"
    {18, {HALF(19), HALF(17), HALF(17), OWN_PLUS(130)}},   // "3F"
    {19, {HALF(12), OWN, HALF(16), OWN}},   // "3L"
    {20, {HALF(4), OWN, HALF(15), HALF(21)}},   // "3S"
    {21, {HALF(20), HALF(18), OWN, OWN_PLUS(90)}},   // "3SF"
    {22, {HALF(24), HALF(13), HALF(23), HALF(27)}},   // "4"
    {23, {HALF(25), HALF(14), OWN, HALF(22)}},   // "4D"
    {24, {HALF(40), HALF(22), HALF(25), HALF(26)}},   // "4M"
    {25, {HALF(41), HALF(23), OWN, HALF(24)}},   // "4MD"
    {26, {HALF(42), HALF(27), HALF(24), HALF(0)}},   // "4MS"
    {27, {HALF(26), HALF(15), HALF(22), HALF(0)}},   // "4S"
    {28, {HALF(35), HALF(29), HALF(32), HALF(36)}},   // "5"
    {29, {HALF(28), HALF(38), HALF(30), HALF(31)}},   // "56"
    {30, {HALF(32), HALF(39), OWN, HALF(28)}},   // "56D"
    {31, {HALF(36), HALF(38), HALF(29), HALF(2)}},   // "56S"
    {32, {HALF(33), HALF(30), OWN, HALF(28)}},   // "5D"
    {33, {HALF(54), HALF(35), OWN, OWN_PLUS(100)}},   // "5DF"
    {34, {HALF(33), HALF(37), HALF(35), OWN_PLUS(100)}},   // "5F"
    {35, {OWN, HALF(36), HALF(28), OWN}},   // "5L"
    {36, {HALF(37), HALF(6), HALF(28), HALF(3)}},   // "5S"
    {37, {HALF(35), OWN, HALF(34), OWN_PLUS(90)}},   // "5SF"
    {38, {HALF(29), HALF(40), HALF(39), HALF(43)}},   // "6"
    {39, {HALF(30), HALF(41), OWN, HALF(38)}},   // "6D"
    {40, {HALF(38), HALF(24), HALF(41), HALF(42)}},   // "6M"
    {41, {HALF(39), HALF(25), OWN, HALF(40)}},   // "6MD"
    {42, {HALF(43), HALF(26), HALF(40), HALF(2)}},   // "6MS"
    {43, {HALF(31), HALF(42), HALF(38), HALF(2)}},   // "6S"
    {44, {BALL_COORDINATES_THIRD(48), BALL_COORDINATES_THIRD(61), HALF(47), HALF(45)}},   // "78D"
    {45, {BALL_COORDINATES_THIRD(55), BALL_COORDINATES_THIRD(62), HALF(44), HALF(46)}},   // "78M"
    {46, {BALL_COORDINATES_THIRD(56), BALL_COORDINATES_THIRD(62), HALF(45), HALF(39)}},   // "78S"
    {47, {BALL_COORDINATES_THIRD(48), BALL_COORDINATES_THIRD(64), OWN, HALF(44)}},   // "78XD"
    {48, {HALF(49), TWO_THIRDS(44), HALF(80), HALF(55)}},   // "7D"
    {49, {OWN, HALF(48), HALF(48), HALF(51)}},   // "7LD"
    {50, {OWN, HALF(52), OWN, OWN_PLUS(30)}},   // "7LDF"
    {51, {HALF(49), HALF(55), HALF(49), HALF(53)}},   // "7LM"
    {52, {OWN, HALF(54), OWN, OWN_PLUS(30)}},   // "7LMF"
    {53, {HALF(51), HALF(56), HALF(51), HALF(32)}},   // "7LS"
    {54, {OWN, HALF(33), OWN, OWN_PLUS(50)}},   // "7LSF"
    {55, {HALF(51), TWO_THIRDS(45), HALF(48), HALF(56)}},   // "7M"
    {56, {HALF(53), TWO_THIRDS(46), HALF(55), HALF(30)}},   // "7S"
    {57, {BALL_COORDINATES_THIRD(65), BALL_COORDINATES_THIRD(69), HALF(60), HALF(58)}},   // "89D"
    {58, {BALL_COORDINATES_THIRD(66), BALL_COORDINATES_THIRD(76), HALF(57), HALF(59)}},   // "89M"
    {59, {BALL_COORDINATES_THIRD(67), BALL_COORDINATES_THIRD(77), HALF(58), HALF(23)}},   // "89S"
    {60, {BALL_COORDINATES_THIRD(83), BALL_COORDINATES_THIRD(69), HALF(68), HALF(57)}},   // "89XD"
    {61, {TWO_THIRDS(44), HALF(65), HALF(64), HALF(62)}},   // "8LD"
    {62, {TWO_THIRDS(45), HALF(66), HALF(61), HALF(63)}},   // "8LM"
    {63, {TWO_THIRDS(46), HALF(67), HALF(62), HALF(41)}},   // "8LS"
    {64, {TWO_THIRDS(47), HALF(68), HALF(82), HALF(61)}},   // "8LXD"
    {65, {HALF(61), TWO_THIRDS(57), HALF(68), HALF(66)}},   // "8RD"
    {66, {HALF(62), TWO_THIRDS(58), HALF(65), HALF(67)}},   // "8RM"
    {67, {HALF(63), TWO_THIRDS(59), HALF(66), HALF(25)}},   // "8RS"
    {68, {HALF(64), TWO_THIRDS(60), HALF(82), HALF(65)}},   // "8RXD"
    {69, {TWO_THIRDS(57), HALF(70), HALF(84), HALF(76)}},   // "9D"
    {70, {HALF(69), HALF(85), HALF(69), HALF(72)}},   // "9LD"
    {71, {HALF(72), OWN, OWN, OWN_PLUS(120)}},   // "9LDF"
    {72, {HALF(76), HALF(71), HALF(70), HALF(74)}},   // "9LM"
    {73, {HALF(75), OWN, OWN, OWN_PLUS(80)}},   // "9LMF"
    {74, {HALF(77), HALF(72), HALF(72), HALF(73)}},   // "9LS"
    {75, {HALF(17), HALF(73), OWN, OWN_PLUS(50)}},   // "9LSF"
    {76, {TWO_THIRDS(58), HALF(72), HALF(69), HALF(77)}},   // "9M"
    {77, {TWO_THIRDS(59), HALF(74), HALF(76), HALF(14)}},   // "9S"
    {86, {HALF(9), HALF(11), OWN, HALF_480}},   // "2F"
};

const BOX *find_box(int32_t zone)
{
    // A search rather than an index, because row 86 sits directly after row 77.
    for (const BOX &box : BOXES)
        if (box.zone == zone)
            return &box;
    return nullptr;
}

// A value from f: f itself when t is not above it, else f + 1..(t - f).
int32_t draw_between(int32_t from, int32_t to)
{
    // The test also keeps a zero or negative span away from get_random_number. With 100 and 110
    // the result is 101 to 110; with 110 and 100 it is 110, so a reversed range collapses to its
    // first bound.
    return to > from ? from + get_random_number(to - from) : from;
}

// Turns one table entry into a coordinate. own and coordinates must belong to the same axis, or x
// and y values get mixed.
int32_t bound_value(const BOUND &bound, int32_t own, const int16_t *coordinates, int32_t home_x)
{
    // The array is read only when value is a zone. For OWN_PLUS it is an offset such as 130, which
    // must not be used as an index.
    const int32_t other = bound.kind == BOUND_KIND::HALF || bound.kind == BOUND_KIND::THIRD
                                  || bound.kind == BOUND_KIND::TWO_THIRDS
                              ? coordinates[bound.value]
                              : 0;
    switch (bound.kind) {
    // Integer division drops the fraction toward own: from 300 toward 305 gives 302, and from 305
    // toward 300 gives 303.
    case BOUND_KIND::HALF: return own + (other - own) / 2;
    case BOUND_KIND::THIRD: return own + (other - own) / 3;
    // Here the sum is truncated, not the difference: own 100 and other 200 give 166.67, stored as
    // 166.
    case BOUND_KIND::TWO_THIRDS: return static_cast<int32_t>(own + (other - own) / 1.5);
    case BOUND_KIND::OWN: return own;
    case BOUND_KIND::OWN_PLUS: return own + bound.value;
    case BOUND_KIND::HOME_X: return home_x;
    // Midway between the zone's point and the picture's bottom edge: 400 gives 440.
    case BOUND_KIND::HALF_480: return own + (PICTURE_BOTTOM - own) / 2;
    }
    return own;
}

// Needs flight->home_plate_x set beforehand, since some boxes end at home plate's column.
void land_in_box(BALL_FLIGHT *flight, const PARK_COORDINATES &set, int32_t zone)
{
    const BOX *box = find_box(zone);
    // A zone without a row gets the fixed point 0, 0 and draws no random numbers.
    if (!box) {
        flight->ball_x = 0;
        flight->ball_y = 0;
        return;
    }
    const int32_t x = set.ball_x[zone];
    const int32_t y = set.ball_y[zone];
    const int32_t home_x = flight->home_plate_x;
    const int32_t x_from = bound_value(box->bounds[0], x, set.ball_x, home_x);
    const int32_t x_to = bound_value(box->bounds[1], x, set.ball_x, home_x);
    // home_x only fills the parameter here; HOME_X appears in the table's x columns alone.
    const int32_t y_from = bound_value(box->bounds[2], y, set.ball_y, home_x);
    const int32_t y_to = bound_value(box->bounds[3], y, set.ball_y, home_x);
    // x is drawn before y. Swapping the two would change the landing points a given random
    // sequence produces.
    flight->ball_x = static_cast<int16_t>(draw_between(x_from, x_to));
    flight->ball_y = static_cast<int16_t>(draw_between(y_from, y_to));
}

// The y range of the wall for each direction: wall zones from and to.
constexpr int32_t WALL_Y_FROM[7] = {80, 81, 82, 82, 82, 83, 84};
// Indexed by direction together with WALL_Y_FROM. Directions 0, 3 and 6 name the same zone in both
// arrays, so their y is that zone's own and not random.
constexpr int32_t WALL_Y_TO[7] = {80, 80, 81, 82, 83, 84, 84};

// Picks a random point on the wall's stretch for the hit's direction, then shifts it by an amount
// that grows with the distance beyond the wall.
void land_behind_wall(BALL_FLIGHT *flight, const BALL_LANDING &landing, const PARK_COORDINATES &set,
                      const PARK &park)
{
    int32_t direction = landing.direction;
    // Directions outside 0 to 6 become the middle one, which keeps the wall arrays and
    // park.distances within their seven directions.
    if (direction < 0 || direction > 6)
        direction = 3;
    const int32_t wall = FIRST_WALL_ZONE + direction;
    // Each stretch runs between the midpoints to the neighbouring wall zones. The first and last
    // zones lack a neighbour on one side and stop at their own point there.
    const int32_t left = wall > FIRST_WALL_ZONE ? (set.ball_x[wall] + set.ball_x[wall - 1]) / 2 : set.ball_x[wall];
    const int32_t last_wall = FIRST_WALL_ZONE + 6;
    const int32_t right = wall < last_wall ? (set.ball_x[wall] + set.ball_x[wall + 1]) / 2 : set.ball_x[wall];
    int32_t x = draw_between(left, right);
    int32_t y = draw_between(set.ball_y[WALL_Y_FROM[direction]], set.ball_y[WALL_Y_TO[direction]]);
    // The shift in picture units: a 420 home run over a 380 wall gives 40 / 4 + 2 = 12. One that
    // just reaches the wall distance still gets 2.
    const int32_t g = (landing.home_run_distance - park.distances[direction]) / 4 + 2;
    // A park without picture coordinates puts the wall on home plate's line.
    const int32_t denominator = flight->home_plate_y - y + g;
    // Must use y before g is taken off, as the denominator already adds g. With home plate at 300,
    // 440, a wall point at 400, 140 and g 12, dx is -100 * 12 / 312, about -3.8, so x moves toward
    // home plate's column.
    const double dx = denominator != 0 ? static_cast<double>(flight->home_plate_x - x) * g / denominator : 0.0;
    if (dx != 0)
        x += round_to_int(dx);
    // Picture y grows downward, so subtracting moves the point up, beyond the wall.
    y -= g;
    flight->ball_x = static_cast<int16_t>(x);
    flight->ball_y = static_cast<int16_t>(y);
}

} // namespace

// Fills flight from the day or night coordinate set. Home plate is stored first because both
// landing functions read it back from flight.
void compute_ball_coordinates(const PARK &park, const BALL_LANDING &landing, BALL_FLIGHT *flight)
{
    const PARK_COORDINATES &set = landing.night_game ? park.night : park.day;
    flight->home_plate_x = set.ball_x[HOME_PLATE_ZONE];
    flight->home_plate_y = set.ball_y[HOME_PLATE_ZONE];
    flight->ball_start_x = flight->home_plate_x;
    flight->ball_start_y = flight->home_plate_y;
    // use_given_zone sends even a home run through the zone's box instead of the wall calculation.
    if (landing.is_home_run && !landing.use_given_zone) {
        land_behind_wall(flight, landing, set, park);
    } else {
        // An out of range zone leaves ball_x and ball_y as the caller had them, and the start
        // point stays exactly on home plate because the offset below is skipped.
        if (landing.zone < 0 || landing.zone > LAST_COORDINATE_ZONE)
            return;
        land_in_box(flight, set, landing.zone);
    }
    // Only the start point is shifted, for example from 320 to 314; home_plate_x and home_plate_y
    // keep the true position.
    flight->ball_start_x = static_cast<int16_t>(flight->ball_start_x - BALL_START_OFFSET);
    flight->ball_start_y = static_cast<int16_t>(flight->ball_start_y - BALL_START_OFFSET);
}
