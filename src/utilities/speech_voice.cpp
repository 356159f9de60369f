// speech_voice.cpp - the live game screen's voice through espeak-ng.
#include "utilities/system_routines.h"

#include <espeak-ng/speak_lib.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/text_encoding.h"

namespace {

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

// espeak-ng's own asynchronous mode races between its calls and its
// speaking thread, so one thread of ours makes every espeak-ng call, in its
// synchronous mode, from a queue of texts. The program never waits for it
// but at exit, for the text being spoken.
class SPEAKER {
public:
    bool start()
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!worker.joinable()) {
            worker = std::thread([this] { run(); });
            changed.wait(lock, [this] { return ready_known; });
        }
        return ready;
    }

    void say(std::string utf8)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            texts.push_back(std::move(utf8));
        }
        changed.notify_all();
    }

    ~SPEAKER()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            texts.clear();
        }
        changed.notify_all();
        if (worker.joinable())
            worker.join();
    }

private:
    void run()
    {
        const bool headless = headless_run();
        const bool started = espeak_Initialize(headless ? AUDIO_OUTPUT_SYNCHRONOUS
                                                        : AUDIO_OUTPUT_SYNCH_PLAYBACK,
                                               0, nullptr, 0) > 0;
        if (started && headless)
            espeak_SetSynthCallback(drop_samples);
        {
            std::lock_guard<std::mutex> lock(mutex);
            ready = started && espeak_SetVoiceByName("en") == EE_OK;
            ready_known = true;
        }
        changed.notify_all();
        if (!ready)
            return;
        for (;;) {
            std::string text;
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [this] { return stopping || !texts.empty(); });
                if (stopping)
                    break;
                text = std::move(texts.front());
                texts.pop_front();
            }
            espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                         nullptr, nullptr);
        }
        espeak_Terminate();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> texts;
    std::thread worker;
    bool ready = false;
    bool ready_known = false;
    bool stopping = false;
};

SPEAKER &speaker()
{
    static SPEAKER instance;
    return instance;
}

int voice_marker = 0;

}   // namespace

bool create_speech_voice(SPEECH_VOICE_HOLDER *holder)
{
    if (!holder)
        return false;
    release_speech_voice(holder);
    holder->com_initialised = true;
    if (!speaker().start()) {
        holder->com_initialised = false;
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
    holder->com_initialised = false;
}

bool speak_text(const char *text, SPEECH_VOICE_HOLDER *holder)
{
    if (!text)
        return true;
    if (!holder || !holder->voice)
        return false;
    speaker().say(utf8_from_internal(text));
    return true;
}
