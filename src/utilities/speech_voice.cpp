// speech_voice.cpp - the live game screen's voice through espeak-ng.
#include "utilities/system_routines.h"

#include <espeak-ng/speak_lib.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/text_encoding.h"

namespace {

// espeak-ng keeps one engine per process; the holders share it.
int engine_users = 0;
int voice_marker = 0;

// Headless runs have no sound to speak to: the samples are made and dropped.
int drop_samples(short *, int, espeak_EVENT *)
{
    return 0;
}

bool headless_run()
{
    const char *backend = std::getenv("KVRN_BACKEND");
    return backend && std::strcmp(backend, "headless") == 0;
}

}   // namespace

bool create_speech_voice(SPEECH_VOICE_HOLDER *holder)
{
    if (!holder)
        return false;
    release_speech_voice(holder);
    if (engine_users == 0) {
        const bool headless = headless_run();
        if (espeak_Initialize(headless ? AUDIO_OUTPUT_RETRIEVAL : AUDIO_OUTPUT_PLAYBACK, 0, nullptr,
                              0) <= 0)
            return false;
        if (headless)
            espeak_SetSynthCallback(drop_samples);
    }
    ++engine_users;
    holder->com_initialised = true;
    if (espeak_SetVoiceByName("en") != EE_OK) {
        release_speech_voice(holder);
        return false;
    }
    holder->voice = &voice_marker;
    return true;
}

void release_speech_voice(SPEECH_VOICE_HOLDER *holder)
{
    if (!holder)
        return;
    holder->voice = nullptr;
    if (holder->com_initialised) {
        holder->com_initialised = false;
        if (--engine_users == 0)
            espeak_Terminate();
    }
}

bool speak_text(const char *text, SPEECH_VOICE_HOLDER *holder)
{
    if (!text)
        return true;
    if (!holder || !holder->voice)
        return false;
    const std::string utf8 = utf8_from_internal(text);
    // Asynchronous: espeak-ng speaks on its own thread, never waited for.
    return espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                        nullptr, nullptr) == EE_OK;
}
