// sound_manager.cpp - the fixed table of 18 sound buffers.
#include "platform/sound.h"

#include <algorithm>

#include "platform/font_sound_glue.h"

// Plays, stops and sets the volume of sounds held in a fixed table of buffers, addressed by index.
// Each call that touches a buffer first passes the index through is_valid, then hands the work to
// that buffer.
SOUND_MANAGER::SOUND_MANAGER()
{
    font_sound_trace(PLATFORM_STREAM::SOUND_MANAGER, "Starting with %d buffers\n", buffer_count);
}

SOUND_BUFFER *SOUND_MANAGER::buffer(int index)
{
    return is_valid(index) ? &buffers[index] : nullptr;
}

// Returns the index it was given, or -1 for a bad index or a file that did not load. stop() takes
// that same -1 as every buffer, so check the result before passing it on.
int SOUND_MANAGER::play(int index, const FOLDER *folder, const char *file_name, int volume,
                        bool loop)
{
    if (!is_valid(index))
        return -1;
    volume = std::clamp(volume, 0, 100);
    SOUND_BUFFER &buffer = buffers[index];
    buffer.set_loop(loop);
    const bool is_ok = buffer.load_wav_file(folder, file_name);
    // Volume, pan and play are applied only after a successful load; set_loop has already run by
    // then, even when the load fails.
    if (is_ok) {
        buffer.set_volume(volume);
        buffer.set_pan(0);
        buffer.play();
    }
    font_sound_trace(PLATFORM_STREAM::SOUND_MANAGER, "play() - Using buffer %d, loop %d, vol %d, pan %d, ok %d\n",
                     index, loop ? 1 : 0, volume, 0, is_ok ? 1 : 0);
    return is_ok ? index : -1;
}

bool SOUND_MANAGER::is_playing(int index) const
{
    const bool playing = is_valid(index) && buffers[index].is_playing();
    font_sound_trace(PLATFORM_STREAM::SOUND_MANAGER, "is_playing() - buffer %d ret %d\n", index, playing ? 1 : 0);
    return playing;
}

void SOUND_MANAGER::stop(int index)
{
    font_sound_trace(PLATFORM_STREAM::SOUND_MANAGER, "stop() - buffer %d\n", index);
    if (index == -1) {
        for (SOUND_BUFFER &each : buffers)
            each.stop();
    } else if (is_valid(index)) {
        buffers[index].stop();
    }
}

void SOUND_MANAGER::set_volume(int index, int volume)
{
    if (!is_valid(index))
        return;
    volume = std::clamp(volume, 0, 100);
    font_sound_trace(PLATFORM_STREAM::SOUND_MANAGER, "set_volume() - buffer %d, volume %d\n", index, volume);
    buffers[index].set_volume(volume);
}
