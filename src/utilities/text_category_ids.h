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

// The scouting report's paragraphs: summaries by role and band (prospects
// apart), the six tools by band (prospects ten above), speed and defense.
// Every paragraph of one report asks with one start, so the categories of a
// kind hold the same number of wordings.
constexpr int32_t SCOUTING_SUMMARY_WORDINGS = 3;
constexpr TEXT_CATEGORY_ID_RANGE SCOUTING_SUMMARY_CATEGORIES[] = {
    {560, 566}, {570, 576}, {580, 586}, {590, 596}, {600, 606}, {610, 616}, {632, 649}};
constexpr int32_t SCOUTING_TOOL_WORDINGS = 3;
constexpr TEXT_CATEGORY_ID_RANGE SCOUTING_TOOL_CATEGORIES[] = {
    {440, 446}, {450, 456}, {460, 466}, {470, 476}, {480, 486}, {490, 496},
    {500, 506}, {510, 516}, {520, 526}, {530, 536}, {540, 546}, {550, 556}};
constexpr int32_t SCOUTING_SPEED_DEFENSE_WORDINGS = 2;
constexpr TEXT_CATEGORY_ID_RANGE SCOUTING_SPEED_DEFENSE_CATEGORIES[] = {{620, 631}};

// The personality paragraph: a young player's bands of intelligence,
// leadership and work ethic, then the personality types and the category of
// a player without any trait that stands out.
constexpr int32_t PERSONALITY_WORDINGS = 2;
constexpr TEXT_CATEGORY_ID_RANGE PERSONALITY_CATEGORIES[] = {{685, 711}, {717, 722}};

// The contract mail and news: a star's offer and signing news (112..119),
// the subjects of a player's replies (120, 121), the outbid letter's body
// (128) and the trade-demand letter (386).
constexpr TEXT_CATEGORY_ID_RANGE CONTRACT_MAIL_CATEGORIES[] = {{112, 121}, {128, 128}, {386, 386}};
