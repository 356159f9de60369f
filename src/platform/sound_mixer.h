// sound_mixer.h - our own mixer: voices of 16-bit stereo frames, each with a
// volume and pan in hundredths of a decibel, mixed into the output rate.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

constexpr int SOUND_OUTPUT_RATE = 44100;
constexpr int SOUND_SILENCE_UNITS = -10000;

// The decoded samples of one loaded sound.
struct SOUND_SAMPLES {
    std::vector<int16_t> frames;   // left, right, left, right, ...
    uint32_t sample_rate = 0;
    size_t frame_count() const { return frames.size() / 2; }
};

// Linear gain of a level in hundredths of a decibel: 10^(units / 2000);
// SOUND_SILENCE_UNITS and below are silent.
double gain_of_units(int units);

// Every call may come from the UI thread while the audio thread mixes, so
// all of them take the mixer's lock.
class SOUND_MIXER {
public:
    explicit SOUND_MIXER(int output_rate = SOUND_OUTPUT_RATE);

    int output_rate() const { return rate; }

    // A voice is a place for one sound; ids are never reused.
    int add_voice();
    void remove_voice(int voice);

    void set_samples(int voice, std::shared_ptr<const SOUND_SAMPLES> samples);
    void clear_samples(int voice);
    void play(int voice, bool loop);
    // Stops and rewinds to the first frame.
    void stop(int voice);
    bool is_playing(int voice) const;
    bool is_looping(int voice) const;
    void set_volume_units(int voice, int units);
    void set_pan_units(int voice, int units);
    int volume_units(int voice) const;
    int pan_units(int voice) const;

    // Adds every playing voice into frames of interleaved stereo output.
    void mix(int16_t *output, int frame_count);

private:
    struct VOICE {
        int id = 0;
        std::shared_ptr<const SOUND_SAMPLES> samples;
        bool is_playing = false;
        bool loop = false;
        int volume_units = 0;
        int pan_units = 0;
        uint64_t position = 0;   // in frames, 32.32 fixed point
    };
    VOICE *find(int voice);
    const VOICE *find(int voice) const;
    void mix_voice(VOICE *voice, int32_t *sum, int frame_count);

    mutable std::mutex lock;
    int rate;
    int next_id = 1;
    std::vector<VOICE> voices;
    std::vector<int32_t> sum_buffer;
};
