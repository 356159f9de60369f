// league_files_upload_settings_fuzz.cpp - reads arbitrary bytes as
// "dialog_league_files_upload.cfg" for the league count its first byte
// names. What reads must keep its day counts in range and write back to
// bytes that read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "online/settings/league_files_upload_settings.h"
#include "platform/message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > (1u << 20))
        return 0;
    const int32_t entry_count = data[0];
    MESSAGE input(data + 1, static_cast<int32_t>(size - 1));
    LEAGUE_FILES_UPLOAD_SETTINGS settings;
    if (!settings.read(&input, entry_count)) {
        if (!settings.entry_flags.empty())
            std::abort();
        return 0;
    }
    if (settings.entry_flags.size() != size_t(entry_count))
        std::abort();
    for (const int16_t days :
         {settings.box_score_days, settings.game_log_days, settings.message_days, settings.replay_days})
        if (days < 0 || days > LEAGUE_FILES_DAYS_MOST)
            std::abort();
    MESSAGE output;
    if (!settings.write(&output))
        std::abort();
    output.rewind();
    LEAGUE_FILES_UPLOAD_SETTINGS again;
    if (!again.read(&output, entry_count) || again.entry_flags != settings.entry_flags
        || again.destination != settings.destination || again.replay_days != settings.replay_days
        || again.include_images != settings.include_images)
        std::abort();
    return 0;
}
