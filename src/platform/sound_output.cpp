// sound_output.cpp - choosing and opening the sound device.
#include "platform/sound_output.h"

#include <memory>

#include "platform/backend.h"
#include "platform/font_sound_glue.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sound_mixer.h"

namespace {

std::unique_ptr<SOUND_MIXER> output_mixer;
bool is_headless = false;

// Sound follows the window's back end: headless there, headless here.
bool headless_wanted()
{
    if (has_platform_backend())
        return platform_backend()->is_headless();
    return choose_backend_kind(false) == BACKEND_KIND::HEADLESS;
}

}  // namespace

bool open_sound_output()
{
    if (output_mixer)
        return true;
    output_mixer = std::make_unique<SOUND_MIXER>(SOUND_OUTPUT_RATE);
    is_headless = headless_wanted();
    // Without a sound card the mixer runs in memory, as it does headless.
    if (!is_headless && !sdl_audio_open(output_mixer.get())) {
        font_sound_trace(PLATFORM_STREAM::SOUND_MANAGER, "No audio device; sound mixes into memory\n");
        is_headless = true;
    }
    return true;
}

void close_sound_output()
{
    if (!output_mixer)
        return;
    if (!is_headless)
        sdl_audio_close();
    output_mixer.reset();
}

SOUND_MIXER *sound_output_mixer()
{
    return output_mixer.get();
}

bool sound_output_headless()
{
    return is_headless;
}
