// org_depth_chart.h - the organisational depth chart's geometry and rules:
// the field picture's size in its box, each box's place on the field, and
// which players a box lists.
#pragma once

#include <cstdint>

class PLAYER;

// One box on the field: its position (2..9, 11 rotation, 12 bullpen), its
// title, its anchor as fractions of the picture, its size and how many
// players it lists.
struct ORG_DEPTH_BOX {
    int position;
    const char *title;
    double fx, fy;
    int width, height;
    int players;
};
constexpr int ORG_DEPTH_BOX_COUNT = 10;
const ORG_DEPTH_BOX &org_depth_box(int index);

// The largest 4:3 picture in the box less 8 pixels across and 50 down.
void org_depth_chart_picture_size(int box_width, int box_height, int *width, int *height);
// The box's top left corner on a picture of that size.
void org_depth_box_corner(const ORG_DEPTH_BOX &box, int picture_width, int picture_height, int *left, int *top);
// Whether the box lists the player: a position box his own position's, or
// one where he played more than a fifth of his games this season; the
// rotation a starter grade of 3 or more; the bullpen a pitcher graded below.
bool org_depth_box_lists(const ORG_DEPTH_BOX &box, PLAYER &player, int32_t league_id);
