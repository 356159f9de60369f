// sdl_audio.h - the SDL audio device that plays our mixer (internal; SDL
// types stay in this folder).
#pragma once

class SOUND_MIXER;

// Opens the default device for 16-bit stereo at the mixer's rate and starts
// it pulling from the mixer; false when SDL has no audio here.
bool sdl_audio_open(SOUND_MIXER *mixer);
void sdl_audio_close();
