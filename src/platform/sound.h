// sound.h - sound buffers holding one WAV file each, and the sound manager's
// fixed table of 18 buffers. Volume runs 0..100 and pan -100..100; both are
// turned into hundredths of a decibel for the mixer.
#pragma once

#include <cstdint>

class FOLDER;
class SOUND_MIXER;
class WAV_SOURCE;

constexpr int SOUND_MANAGER_BUFFER_COUNT = 18;

// Results of the sound device that report_sound_error names.
constexpr uint32_t SOUND_RESULT_UNSUPPORTED = 0x80004001;
constexpr uint32_t SOUND_RESULT_NO_AGGREGATION = 0x80040110;
constexpr uint32_t SOUND_RESULT_OUT_OF_MEMORY = 0x8007000E;
constexpr uint32_t SOUND_RESULT_INVALID_PARAMETER = 0x80070057;
constexpr uint32_t SOUND_RESULT_ALLOCATED = 0x8878000A;
constexpr uint32_t SOUND_RESULT_BAD_FORMAT = 0x88780064;
constexpr uint32_t SOUND_RESULT_UNINITIALIZED = 0x887800AA;

class SOUND_BUFFER {
public:
    SOUND_BUFFER();
    virtual ~SOUND_BUFFER();
    SOUND_BUFFER(const SOUND_BUFFER &) = delete;
    SOUND_BUFFER &operator=(const SOUND_BUFFER &) = delete;

    // Loads a WAV file of the folder; a null folder loads nothing.
    bool load_wav_file(const FOLDER *folder, const char *file_name);
    bool load_wav_path(const char *path);
    bool load_wav(WAV_SOURCE *source);

    void play();
    void stop();
    bool is_playing() const;
    void set_volume(int volume);
    void set_pan(int pan);

    void set_loop(bool loop) { is_loop = loop; }
    bool loop() const { return is_loop; }
    bool is_loaded() const { return loaded; }
    // The device's levels in hundredths of a decibel.
    int volume_units() const;
    int pan_units() const;

private:
    void release();

    int voice = 0;          // the mixer voice; 0 while nothing is loaded
    bool is_loop = false;
    bool loaded = false;
};

class SOUND_MANAGER {
public:
    SOUND_MANAGER();

    // Loads the file into the buffer and plays it; the index or -1.
    int play(int index, const FOLDER *folder, const char *file_name, int volume, bool loop);
    bool is_playing(int index) const;
    // -1 stops every buffer.
    void stop(int index);
    void set_volume(int index, int volume);

    int count() const { return buffer_count; }
    SOUND_BUFFER *buffer(int index);

private:
    bool is_valid(int index) const { return index >= 0 && index < buffer_count; }

    int16_t buffer_count = SOUND_MANAGER_BUFFER_COUNT;
    SOUND_BUFFER buffers[SOUND_MANAGER_BUFFER_COUNT];
};

// True once the device is ready for the buffers.
bool attach_sound_to_window();
// Platform warning 3 with the text of a device result.
void report_sound_error(uint32_t result);
const char *sound_error_text(uint32_t result);

// The mixer of the open device, or null when there is none (no buffer
// exists, or the device failed). Headless, nothing pulls from it: tests mix
// into memory with SOUND_MIXER::mix.
SOUND_MIXER *sound_mixer();
bool sound_output_is_headless();
