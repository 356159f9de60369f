// sound_buffer.cpp - one loaded WAV file as a voice of the mixer, and the
// device that lives while any buffer exists.
#include "platform/sound.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/font_sound_glue.h"
#include "platform/sound_mixer.h"
#include "platform/sound_output.h"
#include "platform/wav_reader.h"

namespace {

// Reads a WAV file, converts it to 16-bit stereo and hands it to the mixer as a voice, which
// SOUND_BUFFER then controls by number. All buffers share one output device: the first to be
// created opens it and the last to be destroyed closes it. Playing and setting levels do nothing
// without a device or a voice, so a program without sound runs on.
constexpr int WARNING_SOUND_LAYER = 3;
constexpr uint16_t FORMAT_PCM = 1;

// Buffers alive now, in the whole program; it decides when the device opens and closes.
int16_t buffer_count = 0;
bool sound_level_pending = true;
bool device_failed = false;

// Every use of the mixer goes through here, so a device that failed to open looks the same as
// none: null.
SOUND_MIXER *device_mixer()
{
    return device_failed ? nullptr : sound_output_mixer();
}

// One sample of the given width as a signed 16-bit value; 8-bit samples are
// unsigned in WAV files.
int16_t sample_at(const uint8_t *bytes, int bytes_per_sample)
{
    switch (bytes_per_sample) {
    case 1:
        // Moves the middle from 128 to 0 and widens the range: 0 becomes -32768, 128 becomes 0 and
        // 255 becomes 32512.
        return static_cast<int16_t>((bytes[0] - 128) * 256);
    case 2:
        return static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
    default:   // 24 and 32 bits: the top two bytes
        // WAV stores the low byte first, so the top two are the last: the 24-bit sample 56 34 12
        // (hex) becomes 0x1234.
        return static_cast<int16_t>(bytes[bytes_per_sample - 2]
                                    | (bytes[bytes_per_sample - 1] << 8));
    }
}

// Checks the format as the device would; 0 when it can be played.
uint32_t check_format(const WAV_FORMAT &format)
{
    if (format.format_tag != FORMAT_PCM)
        return SOUND_RESULT_BAD_FORMAT;
    const int bits = format.bits_per_sample;
    if (format.channels == 0 || format.samples_per_second == 0
        || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return SOUND_RESULT_BAD_FORMAT;
    // More than two channels count as two, since decode reads just the first two. A 16-bit stereo
    // frame thus needs at least 4 bytes. This test keeps decode inside each frame and also rules
    // out a block_align of 0, by which decode divides.
    const int channels = format.channels > 1 ? 2 : 1;
    if (format.block_align < channels * (bits / 8))
        return SOUND_RESULT_INVALID_PARAMETER;
    return 0;
}

std::shared_ptr<SOUND_SAMPLES> decode(const WAV_FORMAT &format, const std::vector<uint8_t> &data)
{
    auto samples = std::make_shared<SOUND_SAMPLES>();
    samples->sample_rate = format.samples_per_second;
    const int bytes_per_sample = format.bits_per_sample / 8;
    const bool is_stereo = format.channels > 1;
    // A cut-off frame at the end is dropped: 10 bytes in frames of 4 give 2 frames.
    const size_t frames = data.size() / format.block_align;
    samples->frames.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        // Steps by the file's own frame size, so extra channels or padding are passed over. Mono
        // is written to both sides.
        const uint8_t *frame = data.data() + i * format.block_align;
        const int16_t left = sample_at(frame, bytes_per_sample);
        samples->frames[i * 2] = left;
        samples->frames[i * 2 + 1] =
            is_stereo ? sample_at(frame + bytes_per_sample, bytes_per_sample) : left;
    }
    return samples;
}

}  // namespace

SOUND_MIXER *sound_mixer()
{
    return device_mixer();
}

bool sound_output_is_headless()
{
    return sound_output_headless();
}

const char *sound_error_text(uint32_t result)
{
    switch (result) {
    case SOUND_RESULT_UNSUPPORTED: return "DirectSound ERROR: Unsuppoerted";
    case SOUND_RESULT_NO_AGGREGATION: return "DirectSound ERROR: No aggregation";
    case SOUND_RESULT_OUT_OF_MEMORY: return "DirectSound ERROR: Out of memory";
    case SOUND_RESULT_INVALID_PARAMETER: return "DirectSound ERROR: Invalid parameter";
    case SOUND_RESULT_ALLOCATED: return "DirectSound ERROR: Allocated";
    case SOUND_RESULT_BAD_FORMAT: return "DirectSound ERROR: Bad format";
    case SOUND_RESULT_UNINITIALIZED: return "DirectSound ERROR: Uninitialized";
    default: return "Unknown sound error";
    }
}

void report_sound_error(uint32_t result)
{
    font_sound_warning(WARNING_SOUND_LAYER, sound_error_text(result));
}

// The mixer needs no window, so the device is ready as soon as it is open.
bool attach_sound_to_window()
{
    if (!sound_level_pending)
        return true;
    if (!device_mixer())
        return false;
    sound_level_pending = false;
    return true;
}

SOUND_BUFFER::SOUND_BUFFER()
{
    font_sound_trace(PLATFORM_STREAM::SOUND_MANAGER, "Buffer index %d created\n", buffer_count);
    // The count is raised even if the device does not open, so the destructor's count stays even
    // and later buffers do not try again while this one lives.
    if (buffer_count++ == 0) {
        device_failed = !open_sound_output();
        if (device_failed)
            report_sound_error(SOUND_RESULT_UNINITIALIZED);
    }
    attach_sound_to_window();
}

SOUND_BUFFER::~SOUND_BUFFER()
{
    // The voice is removed while the device is still open; after the close there may be no mixer
    // to remove it from.
    release();
    loaded = false;
    if (--buffer_count == 0) {
        close_sound_output();
        // Lets the next first buffer try the device afresh.
        device_failed = false;
    }
    font_sound_trace(PLATFORM_STREAM::SOUND_MANAGER, "Buffer index %d destoyed\n", buffer_count);
}

void SOUND_BUFFER::release()
{
    if (voice == 0)
        return;
    if (SOUND_MIXER *mixer = device_mixer())
        mixer->remove_voice(voice);
    // Cleared even without a mixer, so the number is not used again.
    voice = 0;
}

bool SOUND_BUFFER::load_wav_file(const FOLDER *folder, const char *file_name)
{
    FILE_WAV_SOURCE source(folder && file_name ? folder->open_file("rb", file_name) : nullptr);
    loaded = source.is_open() && load_wav(&source);
    return loaded;
}

bool SOUND_BUFFER::load_wav_path(const char *path)
{
    FILE_WAV_SOURCE source(path ? std::fopen(path, "rb") : nullptr);
    loaded = source.is_open() && load_wav(&source);
    return loaded;
}

bool SOUND_BUFFER::load_wav(WAV_SOURCE *source)
{
    attach_sound_to_window();
    // The old sound goes first, so a load that fails from here on leaves the buffer empty and not
    // with its former sound.
    release();
    loaded = false;
    WAV_INFO info;
    if (!read_wav_header(source, &info))
        return false;
    // Checked before the mixer is asked for, so a bad format is reported even when there is no
    // device.
    if (const uint32_t result = check_format(info.format)) {
        report_sound_error(result);
        return false;
    }
    SOUND_MIXER *mixer = device_mixer();
    if (!mixer)
        return false;
    if (info.data_length < info.format.block_align) {
        report_sound_error(SOUND_RESULT_INVALID_PARAMETER);
        return false;
    }
    std::vector<uint8_t> data;
    if (!read_wav_data(source, info, &data))
        return false;   // a short read never plays what is missing
    // Taken last, so the failures above leave voice at 0 and no unused voice in the mixer. Volume
    // and pan belong to the voice: set them after loading, as calls made before it have no effect.
    voice = mixer->add_voice();
    mixer->set_samples(voice, decode(info.format, data));
    return true;
}

void SOUND_BUFFER::play()
{
    attach_sound_to_window();
    // The loop flag is passed at this moment; set_loop on a playing sound counts from the next
    // play.
    if (SOUND_MIXER *mixer = device_mixer(); mixer && voice != 0)
        mixer->play(voice, is_loop);
}

void SOUND_BUFFER::stop()
{
    if (SOUND_MIXER *mixer = device_mixer(); mixer && voice != 0)
        mixer->stop(voice);
}

bool SOUND_BUFFER::is_playing() const
{
    const SOUND_MIXER *mixer = device_mixer();
    return mixer && voice != 0 && mixer->is_playing(voice);
}

void SOUND_BUFFER::set_volume(int volume)
{
    attach_sound_to_window();
    volume = std::clamp(volume, 0, 100);
    // Each step is half a decibel: 100 gives 0, 50 gives -2500 and 1 gives -4950. 0 is set apart
    // to be real silence, not the -5000 of the formula.
    const int units = volume == 0 ? SOUND_SILENCE_UNITS : volume * 50 - 5000;
    if (SOUND_MIXER *mixer = device_mixer(); mixer && voice != 0)
        mixer->set_volume_units(voice, units);
}

void SOUND_BUFFER::set_pan(int pan)
{
    attach_sound_to_window();
    pan = std::clamp(pan, -100, 100);
    // -100 becomes -10000 and 100 becomes 10000, with 0 in the middle.
    if (SOUND_MIXER *mixer = device_mixer(); mixer && voice != 0)
        mixer->set_pan_units(voice, pan * 100);
}

int SOUND_BUFFER::volume_units() const
{
    const SOUND_MIXER *mixer = device_mixer();
    // Without a voice the buffer reads as silent, and its pan as centered.
    return mixer && voice != 0 ? mixer->volume_units(voice) : SOUND_SILENCE_UNITS;
}

int SOUND_BUFFER::pan_units() const
{
    const SOUND_MIXER *mixer = device_mixer();
    return mixer && voice != 0 ? mixer->pan_units(voice) : 0;
}
