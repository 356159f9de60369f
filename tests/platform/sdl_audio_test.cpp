// sdl_audio_test.cpp - the SDL device pulls from the mixer (on SDL's dummy
// driver, so no sound card is needed).
#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/sound_mixer.h"
#include "support/wait_until.h"

TEST(SdlAudio, DevicePullsFromTheMixer)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SOUND_MIXER mixer;
    auto samples = std::make_shared<SOUND_SAMPLES>();
    samples->sample_rate = 44100;
    samples->frames.assign(2 * 2205, 1000);   // 50 ms
    const int voice = mixer.add_voice();
    mixer.set_samples(voice, samples);
    mixer.play(voice, false);
    if (!sdl_audio_open(&mixer))
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    // The audio thread plays it out; on a busy machine it may wait its turn.
    wait_until([&] { return !mixer.is_playing(voice); }, EVENT_LIMIT);
    EXPECT_FALSE(mixer.is_playing(voice));
    sdl_audio_close();
    unsetenv("SDL_AUDIODRIVER");
}
