// engine_factors.h - ENGINE_FACTORS, the percentages of "engine.cfg" that
// scale the game engine's chance tests; read once at start-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class FOLDER;

constexpr const char *ENGINE_CONFIG_FILE_NAME = "engine.cfg";
constexpr int32_t ENGINE_FACTOR_DEFAULT = 100;

// One per key of "engine.cfg", named as the key.
enum class ENGINE_FACTOR : uint8_t {
    GAME_GROUNDBALL_FLYBALL_FACTOR,
    GAME_DEFENSE_INFLUENCE,
    GAME_FIELDING_ERROR_FREQUENCY,
    GAME_THROWING_ERROR_FREQUENCY,
    GAME_DOUBLE_PLAY_FREQUENCY,
    GAME_LINE_DOUBLE_PLAY_FREQUENCY,
    GAME_TRIPLE_PLAY_FREQUENCY,
    GAME_STEALING_SUCCESS,
    GAME_PICKOFF_FREQUENCY,
    GAME_PICKOFF_SUCCESS,
    GAME_BALK_FREQUENCY,
    GAME_WILD_PITCH_FREQUENCY,
    GAME_PASSED_BALL_FREQUENCY,
    GAME_BUNTING_SUCCESS,
    GAME_BUNT_FOR_HIT_SUCCESS,
    GAME_HIT_RUN_SUCCESS,
    GAME_TAGUP_FIRST_FREQUENCY,
    GAME_TAGUP_FIRST_SUCCESS,
    GAME_TAGUP_SECOND_FREQUENCY,
    GAME_TAGUP_SECOND_SUCCESS,
    GAME_TAGUP_THIRD_FREQUENCY,
    GAME_TAGUP_THIRD_SUCCESS,
    GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY,
    GAME_EXTRA_BASE_FROM_SECOND_SUCCESS,
    GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY,
    GAME_EXTRA_BASE_FROM_THIRD_SUCCESS,
    // The weights of outs per start and complete games when a historical
    // league's starting pitcher stamina is measured.
    HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT,
    HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT,
};
constexpr size_t ENGINE_FACTOR_COUNT = 28;

// The key of a factor in "engine.cfg".
const char *engine_factor_key(ENGINE_FACTOR factor);
// The value a missing or bad entry gets: 100 but for the complete-game
// weight, 50.
int32_t engine_factor_default(ENGINE_FACTOR factor);

struct ENGINE_FACTORS {
    ENGINE_FACTORS()
    {
        for (size_t i = 0; i < ENGINE_FACTOR_COUNT; ++i)
            percent[i] = engine_factor_default(static_cast<ENGINE_FACTOR>(i));
    }

    int32_t get(ENGINE_FACTOR factor) const { return percent[static_cast<size_t>(factor)]; }

    // Reads "engine.cfg" in the folder: an integer percent of 0 or more per
    // key; a missing, non-number or negative value gives the key's default (a
    // bad one is logged), and a missing key is written with its default. False when a key could
    // not be written; the factors are set even then.
    bool load(const FOLDER &folder);

    std::array<int32_t, ENGINE_FACTOR_COUNT> percent;
};
