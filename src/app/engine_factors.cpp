// engine_factors.cpp - "engine.cfg" read into ENGINE_FACTORS.
#include "app/engine_factors.h"

#include <string>

#include "app/app_config.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

// In the order of ENGINE_FACTOR, which is also the order of a new file.
constexpr const char *ENGINE_FACTOR_KEYS[ENGINE_FACTOR_COUNT] = {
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
    "HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT",
    "HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT",
};
// Ties the count to the last enumerator: its value 27 plus 1 is 28. A factor added before it
// without raising the count stops the build. The order of the key texts is not checked, so a new
// key must go to the same position as its enumerator.
static_assert(static_cast<size_t>(ENGINE_FACTOR::HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT) + 1
              == ENGINE_FACTOR_COUNT);

} // namespace

const char *engine_factor_key(ENGINE_FACTOR factor)
{
    return ENGINE_FACTOR_KEYS[static_cast<size_t>(factor)];
}

int32_t engine_factor_default(ENGINE_FACTOR factor)
{
    // A new factor gets 100 unless it is named here.
    return factor == ENGINE_FACTOR::HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT ? 50 : ENGINE_FACTOR_DEFAULT;
}

bool ENGINE_FACTORS::load(const FOLDER &folder)
{
    CONFIG_FILE file(folder, ENGINE_CONFIG_FILE_NAME, true);
    // Asked once before the loop; when the file cannot be written, no missing key is queued and
    // the result is false.
    const bool is_writable = settings_file_is_writable(folder, ENGINE_CONFIG_FILE_NAME);
    bool complete = true;
    for (size_t i = 0; i < ENGINE_FACTOR_COUNT; ++i) {
        const int32_t fallback = engine_factor_default(static_cast<ENGINE_FACTOR>(i));
        // Set before the entry is read, so a missing or bad one leaves the default in place.
        percent[i] = fallback;
        char text[CONFIG_VALUE_SIZE] = "";
        // write_later stands before the old value of complete in the condition, so one key that
        // fails does not keep later ones from being queued.
        if (!file.read(ENGINE_FACTOR_KEYS[i], text)) {
            // Added with the other missing keys in one write, below.
            complete = is_writable && file.write_later(ENGINE_FACTOR_KEYS[i], std::to_string(fallback).c_str())
                && complete;
            continue;
        }
        int32_t value = 0;
        // Zero is accepted, so "0" gives 0 percent, while "-5" or a word falls through to the log
        // line. A bad entry stays in the file as it is and does not make the result false.
        if (file.read_int(ENGINE_FACTOR_KEYS[i], &value) && value >= 0) {
            percent[i] = value;
            continue;
        }
        append_to_pending_log_text(("engine.cfg: the value \"" + std::string(text) + "\" of "
                                    + ENGINE_FACTOR_KEYS[i] + " is not a percent; " + std::to_string(fallback) + " is used.\n")
                                       .c_str());
    }
    // save_entries is called first, so the queued keys are still written when complete is already
    // false.
    return file.save_entries() && complete;
}
