// text_category_ids.h - the category ids the program asks the text file for,
// by caller. The shipped "text/english.xml" holds a category for each; a
// subsystem that starts asking for texts adds its ids here.
#pragma once

#include <cstdint>

struct TEXT_CATEGORY_ID_RANGE {
    int32_t first;
    int32_t last;
};

// The pitch descriptions of the game tokens: fastball up to 95 mph, above
// 95 mph, curveball, changeup, slider, sinker, forkball and splitter,
// screwball, knuckleball, cutter, circle change, knuckle curve.
constexpr TEXT_CATEGORY_ID_RANGE PITCH_DESCRIPTION_CATEGORIES[] = {{314, 325}};

constexpr int32_t FASTBALL_CATEGORY = 314;
constexpr int32_t HARD_FASTBALL_CATEGORY = 315;
constexpr int32_t CURVEBALL_CATEGORY = 316;
constexpr int32_t CHANGEUP_CATEGORY = 317;
constexpr int32_t SLIDER_CATEGORY = 318;
constexpr int32_t SINKER_CATEGORY = 319;
constexpr int32_t SPLITTER_CATEGORY = 320;
constexpr int32_t SCREWBALL_CATEGORY = 321;
constexpr int32_t KNUCKLEBALL_CATEGORY = 322;
constexpr int32_t CUTTER_CATEGORY = 323;
constexpr int32_t CIRCLE_CHANGE_CATEGORY = 324;
constexpr int32_t KNUCKLE_CURVE_CATEGORY = 325;
