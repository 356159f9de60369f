// sound_output.h - the one sound device: SDL audio pulling from our mixer,
// or the mixer alone in memory when headless (internal).
#pragma once

class SOUND_MIXER;

// Opens the device; false when it cannot be opened at all.
bool open_sound_output();
void close_sound_output();
SOUND_MIXER *sound_output_mixer();
bool sound_output_headless();
