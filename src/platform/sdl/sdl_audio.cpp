// sdl_audio.cpp - SDL audio output fed by the sound mixer.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include "platform/sound_mixer.h"

namespace {

// Plays a mixer's output through one SDL device, which pulls samples by calling fill_audio on
// SDL's own audio thread. The mixer is held by bare pointer, so it must outlive the device.
SDL_AudioDeviceID device = 0;
bool audio_initialised_here = false;

void fill_audio(void *user_data, Uint8 *stream, int length)
{
    auto *mixer = static_cast<SOUND_MIXER *>(user_data);
    // A stereo frame is two 16-bit samples, 4 bytes: a 4096-byte buffer asks for 1024 frames.
    mixer->mix(reinterpret_cast<int16_t *>(stream), length / 4);
}

}  // namespace

bool sdl_audio_open(SOUND_MIXER *mixer)
{
    if (device != 0)
        return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        audio_initialised_here = true;
    }
    SDL_AudioSpec wanted;
    SDL_zero(wanted);
    wanted.freq = mixer->output_rate();
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = fill_audio;
    wanted.userdata = mixer;
    SDL_AudioSpec obtained;
    // With no changes allowed, SDL converts to the wanted format itself, so obtained needs no
    // check.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        if (audio_initialised_here)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio_initialised_here = false;
        return false;
    }
    // SDL opens devices paused; this starts the callbacks.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void sdl_audio_close()
{
    if (device != 0)
        SDL_CloseAudioDevice(device);
    device = 0;
    if (audio_initialised_here)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_initialised_here = false;
}
