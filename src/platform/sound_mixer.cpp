// sound_mixer.cpp - mixing the sound buffers' voices into one stereo stream.
#include "platform/sound_mixer.h"

#include <algorithm>
#include <cmath>

// Resamples the playing voices to one output rate, applies volume and pan, and adds them into
// clamped 16-bit stereo. The public calls change a voice's state under the lock, and mix() holds
// the same lock for a whole block while mix_voice() advances each position. Levels are kept in
// hundredths of a decibel and become linear factors through gain_of_units().
double gain_of_units(int units)
{
    // The formula alone never reaches zero: -2000 gives 0.1 and -10000 would still give 0.00001,
    // so silence needs its own case.
    if (units <= SOUND_SILENCE_UNITS)
        return 0.0;
    return std::pow(10.0, units / 2000.0);
}

SOUND_MIXER::SOUND_MIXER(int output_rate) : rate(output_rate > 0 ? output_rate : SOUND_OUTPUT_RATE)
{
}

// The caller must hold the lock and drop the pointer before releasing it, since adding or removing
// a voice can move the vector's elements.
SOUND_MIXER::VOICE *SOUND_MIXER::find(int voice)
{
    for (VOICE &each : voices) {
        if (each.id == voice)
            return &each;
    }
    return nullptr;
}

const SOUND_MIXER::VOICE *SOUND_MIXER::find(int voice) const
{
    for (const VOICE &each : voices) {
        if (each.id == voice)
            return &each;
    }
    return nullptr;
}

int SOUND_MIXER::add_voice()
{
    std::lock_guard guard(lock);
    VOICE voice;
    voice.id = next_id++;
    voices.push_back(voice);
    return voice.id;
}

void SOUND_MIXER::remove_voice(int voice)
{
    std::lock_guard guard(lock);
    voices.erase(std::remove_if(voices.begin(), voices.end(),
                                [voice](const VOICE &each) { return each.id == voice; }),
                 voices.end());
}

void SOUND_MIXER::set_samples(int voice, std::shared_ptr<const SOUND_SAMPLES> samples)
{
    std::lock_guard guard(lock);
    if (VOICE *found = find(voice)) {
        found->samples = std::move(samples);
        found->is_playing = false;
        found->position = 0;
    }
}

void SOUND_MIXER::clear_samples(int voice)
{
    // No lock is taken here: set_samples() takes it, and the mutex is not recursive.
    set_samples(voice, nullptr);
}

void SOUND_MIXER::play(int voice, bool loop)
{
    std::lock_guard guard(lock);
    VOICE *found = find(voice);
    if (!found || !found->samples || found->samples->frame_count() == 0)
        return;
    // The position is left alone, so a voice that is already playing carries on from where it is
    // with the new loop setting. A stopped or finished voice starts at frame 0 because stopping
    // and ending both rewind.
    found->is_playing = true;
    found->loop = loop;
}

void SOUND_MIXER::stop(int voice)
{
    std::lock_guard guard(lock);
    if (VOICE *found = find(voice)) {
        found->is_playing = false;
        found->position = 0;
    }
}

bool SOUND_MIXER::is_playing(int voice) const
{
    std::lock_guard guard(lock);
    const VOICE *found = find(voice);
    return found && found->is_playing;
}

bool SOUND_MIXER::is_looping(int voice) const
{
    std::lock_guard guard(lock);
    const VOICE *found = find(voice);
    return found && found->is_playing && found->loop;
}

void SOUND_MIXER::set_volume_units(int voice, int units)
{
    std::lock_guard guard(lock);
    if (VOICE *found = find(voice))
        found->volume_units = std::clamp(units, SOUND_SILENCE_UNITS, 0);
}

void SOUND_MIXER::set_pan_units(int voice, int units)
{
    std::lock_guard guard(lock);
    if (VOICE *found = find(voice))
        found->pan_units = std::clamp(units, SOUND_SILENCE_UNITS, -SOUND_SILENCE_UNITS);
}

int SOUND_MIXER::volume_units(int voice) const
{
    std::lock_guard guard(lock);
    const VOICE *found = find(voice);
    return found ? found->volume_units : SOUND_SILENCE_UNITS;
}

int SOUND_MIXER::pan_units(int voice) const
{
    std::lock_guard guard(lock);
    const VOICE *found = find(voice);
    return found ? found->pan_units : 0;
}

// Linear interpolation between neighbouring frames; a looping voice wraps to
// its first frame, any other stops and rewinds at its end.
void SOUND_MIXER::mix_voice(VOICE *voice, int32_t *sum, int frame_count)
{
    const SOUND_SAMPLES &samples = *voice->samples;
    const uint64_t frames = samples.frame_count();
    const uint64_t end = frames << 32;
    // Source frames per output frame in 32.32 fixed point: 22050 Hz into 44100 Hz gives half a
    // frame. The constructor keeps rate above zero, so the division is defined.
    const uint64_t step = (static_cast<uint64_t>(samples.sample_rate) << 32) / rate;
    const double volume = gain_of_units(voice->volume_units);
    // Pan lowers the opposite channel by its size in hundredths of a decibel.
    const double left_gain = volume * (voice->pan_units > 0 ? gain_of_units(-voice->pan_units) : 1.0);
    const double right_gain = volume * (voice->pan_units < 0 ? gain_of_units(voice->pan_units) : 1.0);
    // 16.16 factors, where 65536 is full level. Stored volumes are at most 0 units, so neither
    // factor goes above that.
    const int32_t left_scale = static_cast<int32_t>(std::lround(left_gain * 65536.0));
    const int32_t right_scale = static_cast<int32_t>(std::lround(right_gain * 65536.0));
    const int16_t *data = samples.frames.data();
    for (int i = 0; i < frame_count; ++i) {
        if (voice->position >= end) {
            if (!voice->loop || step == 0) {
                voice->is_playing = false;
                voice->position = 0;
                return;
            }
            // The remainder keeps the fraction across the wrap: with 3 frames, position 3.5
            // becomes 0.5.
            voice->position %= end;
        }
        const uint64_t frame = voice->position >> 32;
        // Position 2.25 gives frame 2 and fraction 16384, so neighbours 1000 and 2000 mix to 1250.
        const int64_t fraction = static_cast<int64_t>((voice->position >> 16) & 0xFFFF);
        uint64_t following = frame + 1;
        if (following >= frames)
            following = voice->loop ? 0 : frame;
        const int64_t left = (data[frame * 2] * (65536 - fraction) + data[following * 2] * fraction) >> 16;
        const int64_t right = (data[frame * 2 + 1] * (65536 - fraction) + data[following * 2 + 1] * fraction) >> 16;
        sum[i * 2] += static_cast<int32_t>((left * left_scale) >> 16);
        sum[i * 2 + 1] += static_cast<int32_t>((right * right_scale) >> 16);
        voice->position += step;
    }
}

void SOUND_MIXER::mix(int16_t *output, int frame_count)
{
    if (frame_count <= 0)
        return;
    std::lock_guard guard(lock);
    // Sums start at zero for each block, so a block with no playing voice comes out silent. They
    // are 32 bits wide because voices may add past the 16-bit range: two at 30000 make 60000,
    // which is clamped to 32767 only at the end.
    sum_buffer.assign(static_cast<size_t>(frame_count) * 2, 0);
    for (VOICE &voice : voices) {
        if (voice.is_playing && voice.samples && voice.samples->frame_count() > 0)
            mix_voice(&voice, sum_buffer.data(), frame_count);
    }
    for (size_t i = 0; i < sum_buffer.size(); ++i)
        output[i] = static_cast<int16_t>(std::clamp(sum_buffer[i], -32768, 32767));
}
