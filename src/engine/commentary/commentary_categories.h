// commentary_categories.h - the text categories the commentary asks the
// text file for, by name, and the one table of all of them that the shipped
// file is checked against. A routine that starts asking for a category adds
// it to the table, with the least number of wordings the file must give it.
#pragma once

#include <cstdint>

// ---- before the pitch and the pitch itself
constexpr int32_t TC_COUNT_BEFORE_DELIVERY = 12;   // written before the delivery at any count but 0-0
constexpr int32_t TC_RUNNERS_GO = 18;              // several runners, or a double steal
constexpr int32_t TC_RUNNER_ON_FIRST_GOES = 19;    // with the runner on first
constexpr int32_t TC_RUNNER_ON_THIRD_GOES = 20;    // with the runner on third
constexpr int32_t TC_RUNNER_ON_SECOND_GOES = 21;   // with the runner on second
constexpr int32_t TC_DELIVERY_BASES_EMPTY = 185;   // not at 0-0
constexpr int32_t TC_DELIVERY_RUNNERS_ON_PLAIN = 186;
constexpr int32_t TC_DELIVERY_RUNNERS_ON = 187;    // not at 0-0
constexpr int32_t TC_DELIVERY_BASES_EMPTY_PLAIN = 188;
constexpr int32_t TC_SWING = 189;
constexpr int32_t TC_SWING_AND_MISS = 190;
constexpr int32_t TC_BALL = 191;
constexpr int32_t TC_DELIVERY_WITH_COUNT = 194;    // not at 0-0
constexpr int32_t TC_SITUATION = 292;              // the first pitch to a batter

// ---- the pitch's result
constexpr int32_t TC_INTENTIONAL_WALK = 143;
constexpr int32_t TC_STRIKEOUT_LOW = 326;
constexpr int32_t TC_STRIKEOUT_THROWN_OUT = 327;   // the catcher's throw to first
constexpr int32_t TC_STRIKEOUT_PASSED_BALL = 328;
constexpr int32_t TC_STRIKEOUT_WILD_PITCH = 329;
constexpr int32_t TC_SWINGING_STRIKE = 330;
constexpr int32_t TC_LONG_FORM_SWINGING_STRIKE = 331;   // after the long form's set-up
constexpr int32_t TC_LONG_FORM_BALL = 332;
constexpr int32_t TC_LONG_FORM_STRIKEOUT = 333;
constexpr int32_t TC_LONG_FORM_WALK = 334;
constexpr int32_t TC_LONG_FORM = 335;              // the set-up line of a pitch's long form
constexpr int32_t TC_CALLED_STRIKE = 336;
constexpr int32_t TC_WALK = 337;
constexpr int32_t TC_HIT_BY_PITCH = 338;
constexpr int32_t TC_CATCHER_INTERFERENCE = 339;
constexpr int32_t TC_FOULED_OFF = 340;
constexpr int32_t TC_FOUL_TIP = 341;              // after the swing
constexpr int32_t TC_STRIKEOUT_HIGH_HEAT = 342;
constexpr int32_t TC_STRIKEOUT_CHASED = 343;       // a swing at a pitch off the plate
constexpr int32_t TC_STRIKEOUT_LOOKING_AWAY = 344;   // it caught the outside corner
constexpr int32_t TC_STRIKEOUT_LOOKING_IN = 345;     // the inside corner
constexpr int32_t TC_BORDERLINE_BALL = 346;
constexpr int32_t TC_BORDERLINE_STRIKE = 347;
constexpr int32_t TC_STRIKEOUT_LOOKING = 348;
constexpr int32_t TC_STRIKEOUT_SWINGING = 349;
constexpr int32_t TC_BRAWL = 658;                  // the hit batter charges the mound
constexpr int32_t TC_EJECTED_ARGUING = 659;

// ---- the ball in play
constexpr int32_t TC_OFF_BAT_WEAK = 144;           // 145 medium, 146 hard
constexpr int32_t TC_OFF_BAT_DIRECTION = 147;      // + direction point - 1, up to 155
constexpr int32_t TC_OFF_BAT_DIRECTION_LAST = 155;
constexpr int32_t TC_OFF_BAT_TO_PITCHER = 156;
constexpr int32_t TC_OFF_BAT_NEAR_PLATE = 157;
constexpr int32_t TC_OFF_BAT_HARD_FIRST_FORM = 158;   // 159 medium, 160 weak
constexpr int32_t TC_VERY_HARD_PLAY = 162;
constexpr int32_t TC_FIELDER_GETS_THERE = 176;
constexpr int32_t TC_FIELDER_KNOCKS_IT_DOWN = 177;
constexpr int32_t TC_FIELDER_CHARGES = 178;
constexpr int32_t TC_RIGHT_AT_FIELDER = 179;
constexpr int32_t TC_FIELDER_RANGES = 180;
constexpr int32_t TC_THROW_TO_FIRST_BASEMAN = 181;
constexpr int32_t TC_THROW_KIND_2 = 182;           // 183, 184: kinds 3 and 4
constexpr int32_t TC_THROW_TO_PITCHER_COVERING = 202;
constexpr int32_t TC_RARE_FIELDED_SET_UP = 203;    // its sequel is 210
constexpr int32_t TC_RARE_FIELDED_SET_UP_2 = 204;  // its sequel is 211
constexpr int32_t TC_FIELDED = 205;                // 206..208: kinds 2..4
constexpr int32_t TC_FIELDED_HARD = 209;
constexpr int32_t TC_RARE_FIELDED_SEQUEL = 210;
constexpr int32_t TC_RARE_FIELDED_SEQUEL_2 = 211;
constexpr int32_t TC_LONG_PLAY_SET_UP = 216;
constexpr int32_t TC_LONG_PLAY_SEQUEL = 217;
constexpr int32_t TC_LONG_PLAY_ONE_HOP = 218;
constexpr int32_t TC_IN_THE_AIR = 224;
constexpr int32_t TC_IN_THE_AIR_HIGH = 225;        // a drive with carry, or a liner
constexpr int32_t TC_POP_UP = 226;
constexpr int32_t TC_IN_THE_AIR_SHORT = 227;
constexpr int32_t TC_OFF_THE_BAT_OTHER = 228;
constexpr int32_t TC_FLY_LEFT_LINE = 229;          // 230..237 by sector, see the routine
constexpr int32_t TC_FIELDER_ON_IT = 238;
constexpr int32_t TC_FIELDER_GOES_BACK = 239;
constexpr int32_t TC_FIELDER_CAMPS = 241;
constexpr int32_t TC_FIELDER_RACES = 243;
constexpr int32_t TC_HIT_DEEP = 244;
constexpr int32_t TC_INFIELD_FLY = 245;
constexpr int32_t TC_CATCH = 246;
constexpr int32_t TC_CATCH_HARDEST = 247;
constexpr int32_t TC_CATCH_RUNNING = 248;
constexpr int32_t TC_CATCH_HOME_RUN_ROBBED = 249;
constexpr int32_t TC_CATCH_LINER = 250;
constexpr int32_t TC_CATCH_LINER_AT_HIM = 251;
constexpr int32_t TC_LONG_FOUL = 281;
constexpr int32_t TC_LONG_FOUL_SEQUEL = 282;
constexpr int32_t TC_WIND_TOOK_IT_FOUL = 394;
constexpr int32_t TC_OVERRIDDEN_CATCH = 396;       // the wind had its say

// ---- after the plate appearance
constexpr int32_t TC_HOME_RUN_LONG_DISTANCE = 279;   // 450 feet or more
constexpr int32_t TC_HOME_RUN_DISTANCE = 280;
// ---- the introductions
constexpr int32_t TC_BATTER_UP = 193;              // about the game only
constexpr int32_t TC_BATTER_UP_WITH_SEASON = 364;  // about the batter and his league's season
// ---- hits, outs, double and triple plays and errors
constexpr int32_t TC_SHORT_GROUNDER_PITCHER = 163;
constexpr int32_t TC_SHORT_GROUNDER_CATCHER = 164;
constexpr int32_t TC_SHORT_GROUNDER_FIRST_ALONE = 165;
constexpr int32_t TC_SHORT_GROUNDER_PITCHER_COVERS = 166;
constexpr int32_t TC_SHORT_GROUNDER_SECOND = 167;
constexpr int32_t TC_SHORT_GROUNDER_SHORTSTOP = 168;
constexpr int32_t TC_SHORT_GROUNDER_THIRD = 169;
constexpr int32_t TC_SHORT_DOUBLE_PLAY_SHORTSTOP = 170;
constexpr int32_t TC_SHORT_DOUBLE_PLAY_SECOND = 171;
constexpr int32_t TC_SHORT_DOUBLE_PLAY_THIRD = 172;
constexpr int32_t TC_SHORT_FLY_LEFT = 173;         // 174 centre, 175 right
constexpr int32_t TC_TAGGED_OUT = 195;             // with the runner; 162 follows
constexpr int32_t TC_TAGGED_OUT_2 = 196;
constexpr int32_t TC_SAFE_STANDING = 197;          // with the runner
constexpr int32_t TC_SAFE_AFTER_TAG = 198;         // with the runner
constexpr int32_t TC_OUT_OF_PLAY_SEQUEL = 212;     // after 203
constexpr int32_t TC_OUT_OF_PLAY_SEQUEL_2 = 213;   // after 204
constexpr int32_t TC_SHORT_GROUND_SINGLE = 215;
constexpr int32_t TC_SINGLE_THROUGH = 219;
constexpr int32_t TC_INFIELD_HIT_BEATEN_OUT = 220;
constexpr int32_t TC_BALL_ROLLS_ON = 221;
constexpr int32_t TC_REACHES_THE_OUTFIELD = 222;
constexpr int32_t TC_INFIELD_HIT_AFTER_THROW = 223;
constexpr int32_t TC_FALLS_IN = 253;
constexpr int32_t TC_OFF_THE_WALL = 254;
constexpr int32_t TC_INTO_THE_GAP = 255;
constexpr int32_t TC_DOWN_THE_LINE = 256;
constexpr int32_t TC_GROUND_RULE_DOUBLE = 257;
constexpr int32_t TC_CUT_OFF = 258;
constexpr int32_t TC_SHORT_FLY_SINGLE = 259;
constexpr int32_t TC_SHORT_LINER_SINGLE = 260;
constexpr int32_t TC_SINGLE_DOWN_THE_LINE = 261;
constexpr int32_t TC_OUTFIELD_THROW_TO_FIRST = 262;   // 263 second, 264 third, 265 home
constexpr int32_t TC_OUTFIELD_THROW_TO_SECOND = 263;  // also the batter around first
constexpr int32_t TC_OUTFIELD_THROW_TO_THIRD = 264;
constexpr int32_t TC_OUTFIELD_THROW_HOME = 265;
constexpr int32_t TC_RUNNER_SLIDES = 266;          // with the runner
constexpr int32_t TC_TAG_ATTEMPT = 267;            // with the fielder
constexpr int32_t TC_HEADING_FOR_THIRD = 268;
constexpr int32_t TC_CRUISES_INTO_SECOND = 269;
constexpr int32_t TC_AROUND_SECOND = 271;
constexpr int32_t TC_IN_EASILY = 272;
constexpr int32_t TC_TRIPLE_STANDING = 273;
constexpr int32_t TC_RELAY_THROW = 274;            // with the relay man
constexpr int32_t TC_AROUND_THIRD = 275;
constexpr int32_t TC_RARE_TRIPLE_CALL = 276;
constexpr int32_t TC_OVER_THE_FENCE = 277;
constexpr int32_t TC_TAPE_MEASURE = 278;
constexpr int32_t TC_FAIR_DOWN_THE_LINE = 283;
constexpr int32_t TC_SHORT_FORCE_SHORTSTOP = 284;
constexpr int32_t TC_SHORT_FORCE_SECOND = 285;
constexpr int32_t TC_DOUBLE_PLAY_START = 288;
constexpr int32_t TC_DOUBLE_PLAY_PIVOT = 289;
constexpr int32_t TC_DOUBLE_PLAY_RELAY = 290;
constexpr int32_t TC_DOUBLE_PLAY_RELAY_SPECTACULAR = 291;
constexpr int32_t TC_FREAK_HOME_RUN = 293;
constexpr int32_t TC_BOOTED = 294;
constexpr int32_t TC_DROPPED = 295;
constexpr int32_t TC_THROWN_OUT_OF_PLAY = 296;
constexpr int32_t TC_OUTFIELD_ERROR = 297;
constexpr int32_t TC_OUTFIELD_THROW_ERROR = 298;
constexpr int32_t TC_THROWING_ERROR = 299;
constexpr int32_t TC_CATCHER_THROW_TO_SECOND = 300;
constexpr int32_t TC_CATCHER_THROW_TO_THIRD = 301;
constexpr int32_t TC_BUNT_SQUARED = 308;           // in place of the swing
constexpr int32_t TC_OVERRIDDEN_HOME_RUN = 395;
constexpr int32_t TC_WET_FIELD_BOOT = 397;
constexpr int32_t TC_WIND_KEPT_IT_FAIR = 398;
constexpr int32_t TC_GROUNDER_HITS_RUNNER_ON_FIRST = 666;
constexpr int32_t TC_GROUNDER_HITS_RUNNER_ON_SECOND = 668;
constexpr int32_t TC_RUN_SCORES_ON_DOUBLE_PLAY = 676;
constexpr int32_t TC_RARE_DOUBLE_PLAY = 680;

// ---- runners, steals, pickoffs, bunts and rare plays
constexpr int32_t TC_RUNNER_REACHES_SECOND = 13;   // 14 third, 15 home; with the runner
constexpr int32_t TC_RUNNER_REACHES_THIRD = 14;
constexpr int32_t TC_RUNNER_SCORES = 15;
constexpr int32_t TC_BALK = 17;                    // with the pitcher
constexpr int32_t TC_STEAL_CALLED_OFF = 140;       // with the runner the call stopped
constexpr int32_t TC_STEALS_SECOND_NO_THROW = 302;
constexpr int32_t TC_STEALS_THIRD_NO_THROW = 303;
constexpr int32_t TC_STOLEN_SECOND = 304;
constexpr int32_t TC_CAUGHT_AT_SECOND = 305;
constexpr int32_t TC_STOLEN_THIRD = 306;
constexpr int32_t TC_CAUGHT_AT_THIRD = 307;
constexpr int32_t TC_BUNT_MISSED = 309;
constexpr int32_t TC_CAUGHT_STEALING_HOME = 312;
constexpr int32_t TC_STEALS_HOME = 313;
constexpr int32_t TC_PICKOFF_FIRST_BACK = 350;     // + 3 per base, + 1 picked off, + 2 error
constexpr int32_t TC_CATCHER_PICKOFF_BACK = 359;   // 360 picked off, 361 error
constexpr int32_t TC_WILD_PITCH = 362;
constexpr int32_t TC_PASSED_BALL = 363;
constexpr int32_t TC_BUNTED_FOUL = 310;
constexpr int32_t TC_BUNT_BALL_TAKEN = 311;
constexpr int32_t TC_HIDDEN_BALL_TRICK = 678;
constexpr int32_t TC_OUT_ON_APPEAL = 679;
constexpr int32_t TC_SINGLE_THROWN_OUT_AT_SECOND = 681;
constexpr int32_t TC_SINGLE_NOT_THROWN_OUT = 682;
constexpr int32_t TC_RUNDOWN_OUT = 683;
constexpr int32_t TC_RUNDOWN_SAFE = 684;

struct COMMENTARY_CATEGORY_RANGE {
    int32_t first;
    int32_t last;
    int32_t wordings;   // the least number of texts each category holds
};

// Most pitches are told with these: they need the most wordings.
constexpr int32_t EVERY_PITCH_WORDINGS = 6;
constexpr int32_t COMMENTARY_WORDINGS = 3;
constexpr int32_t INTRODUCTION_WORDINGS = 6;

// Every category the commentary asks for.
constexpr COMMENTARY_CATEGORY_RANGE COMMENTARY_CATEGORIES[] = {
    // pitches and plate appearances
    {12, 12, COMMENTARY_WORDINGS},
    {18, 21, COMMENTARY_WORDINGS},
    {143, 143, COMMENTARY_WORDINGS},
    {185, 188, EVERY_PITCH_WORDINGS},
    {189, 191, COMMENTARY_WORDINGS},
    {194, 194, EVERY_PITCH_WORDINGS},
    {292, 292, EVERY_PITCH_WORDINGS},
    {326, 349, COMMENTARY_WORDINGS},
    {658, 659, COMMENTARY_WORDINGS},
    // the ball in play
    {144, 160, COMMENTARY_WORDINGS},
    {162, 162, COMMENTARY_WORDINGS},
    {176, 184, COMMENTARY_WORDINGS},
    {202, 211, COMMENTARY_WORDINGS},
    {216, 218, COMMENTARY_WORDINGS},
    {224, 239, COMMENTARY_WORDINGS},
    {241, 241, COMMENTARY_WORDINGS},
    {243, 251, COMMENTARY_WORDINGS},
    {281, 282, COMMENTARY_WORDINGS},
    {394, 394, COMMENTARY_WORDINGS},
    {396, 396, COMMENTARY_WORDINGS},
    // after the plate appearance
    {279, 280, COMMENTARY_WORDINGS},
    // the introductions: every batter draws one
    {193, 193, INTRODUCTION_WORDINGS},
    {364, 364, INTRODUCTION_WORDINGS},
    // hits, outs, double and triple plays and errors
    {163, 175, COMMENTARY_WORDINGS},
    {195, 198, COMMENTARY_WORDINGS},
    {212, 213, COMMENTARY_WORDINGS},
    {215, 215, COMMENTARY_WORDINGS},
    {219, 223, COMMENTARY_WORDINGS},
    {253, 269, COMMENTARY_WORDINGS},
    {271, 278, COMMENTARY_WORDINGS},
    {283, 285, COMMENTARY_WORDINGS},
    {288, 291, COMMENTARY_WORDINGS},
    {293, 301, COMMENTARY_WORDINGS},
    {308, 308, COMMENTARY_WORDINGS},
    {395, 395, COMMENTARY_WORDINGS},
    {397, 398, COMMENTARY_WORDINGS},
    {666, 666, COMMENTARY_WORDINGS},
    {668, 668, COMMENTARY_WORDINGS},
    {676, 676, COMMENTARY_WORDINGS},
    {680, 680, COMMENTARY_WORDINGS},
    // runners, steals, pickoffs, bunts and rare plays
    {13, 15, COMMENTARY_WORDINGS},
    {17, 17, COMMENTARY_WORDINGS},
    {140, 140, COMMENTARY_WORDINGS},
    {302, 307, COMMENTARY_WORDINGS},
    {309, 313, COMMENTARY_WORDINGS},
    {350, 363, COMMENTARY_WORDINGS},
    {678, 679, COMMENTARY_WORDINGS},
    {681, 684, COMMENTARY_WORDINGS},
};

