// engine_factors.cpp - "engine.cfg" read into ENGINE_FACTORS.
#include "app/engine_factors.h"

#include <string>

#include "app/app_config.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

// In the order of ENGINE_FACTOR, which is also the order of a new file.
constexpr const char *KEYS[ENGINE_FACTOR_COUNT] = {
    "GAME_GROUNDBALL_FLYBALL_FACTOR",
    "GAME_DEFENSE_INFLUENCE",
    "GAME_FIELDING_ERROR_FREQUENCY",
    "GAME_THROWING_ERROR_FREQUENCY",
    "GAME_DOUBLE_PLAY_FREQUENCY",
    "GAME_LINE_DOUBLE_PLAY_FREQUENCY",
    "GAME_TRIPLE_PLAY_FREQUENCY",
    "GAME_STEALING_SUCCESS",
    "GAME_PICKOFF_FREQUENCY",
    "GAME_PICKOFF_SUCCESS",
    "GAME_BALK_FREQUENCY",
    "GAME_WILD_PITCH_FREQUENCY",
    "GAME_PASSED_BALL_FREQUENCY",
    "GAME_BUNTING_SUCCESS",
    "GAME_BUNT_FOR_HIT_SUCCESS",
    "GAME_HIT_RUN_SUCCESS",
    "GAME_TAGUP_FIRST_FREQUENCY",
    "GAME_TAGUP_FIRST_SUCCESS",
    "GAME_TAGUP_SECOND_FREQUENCY",
    "GAME_TAGUP_SECOND_SUCCESS",
    "GAME_TAGUP_THIRD_FREQUENCY",
    "GAME_TAGUP_THIRD_SUCCESS",
    "GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY",
    "GAME_EXTRA_BASE_FROM_SECOND_SUCCESS",
    "GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY",
    "GAME_EXTRA_BASE_FROM_THIRD_SUCCESS",
};
static_assert(static_cast<size_t>(ENGINE_FACTOR::GAME_EXTRA_BASE_FROM_THIRD_SUCCESS) + 1
              == ENGINE_FACTOR_COUNT);

} // namespace

const char *engine_factor_key(ENGINE_FACTOR factor)
{
    return KEYS[static_cast<size_t>(factor)];
}

bool ENGINE_FACTORS::load(const FOLDER &folder)
{
    CONFIG_FILE file(folder, ENGINE_CONFIG_FILE_NAME, true);
    const bool is_writable = settings_file_is_writable(folder, ENGINE_CONFIG_FILE_NAME);
    bool complete = true;
    for (size_t i = 0; i < ENGINE_FACTOR_COUNT; ++i) {
        percent[i] = ENGINE_FACTOR_DEFAULT;
        char text[CONFIG_VALUE_SIZE] = "";
        if (!file.read(KEYS[i], text)) {
            complete = is_writable && file.write_int(KEYS[i], ENGINE_FACTOR_DEFAULT) && complete;
            continue;
        }
        int32_t value = 0;
        if (file.read_int(KEYS[i], &value) && value >= 0) {
            percent[i] = value;
            continue;
        }
        append_to_pending_log_text(("engine.cfg: the value \"" + std::string(text) + "\" of "
                                    + KEYS[i] + " is not a percent; 100 is used.\n")
                                       .c_str());
    }
    return complete;
}
