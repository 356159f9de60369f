// game_sound.h - GAME_SOUND, the program's one set of game sound effects:
// the two crowd loops and the short effects of the .wav files in
// "$MYCUSTDATA/sounds", each played on the channel its file name picks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data_device.h"

class FOLDER;
class SOUND_MANAGER;

// The channels, one per kind of effect; each is the sound manager's buffer
// of the same number and the sound id of a GAME_PBP_SOUND cue.
enum GAME_SOUND_CHANNEL : int {
    GSC_NONE = 0,
    GSC_CROWD_1 = 1,   // crowd1.wav, looping
    GSC_CROWD_2 = 2,   // crowd2.wav, looping
    GSC_CHEER_LIGHT = 3,
    GSC_CHEER_HEAVY = 4,
    GSC_BOO_LIGHT = 5,
    GSC_BOO_HEAVY = 6,
    GSC_CATCH_BALL = 7,
    GSC_BUNT = 8,
    GSC_HIT_NORMAL = 9,
    GSC_HIT_HARD = 10,
    GSC_OOH = 11,
    GSC_RALLY = 12,
    GSC_CUSTOM = 13,   // every file without a key, played by name or at random
    GSC_OUT = 14,
    GSC_SAFE = 15,
    GSC_STRIKE_THREE = 16,
    GSC_SLIDE = 17,
};
constexpr int GAME_SOUND_CHANNELS = 18;   // 0 plays nothing
constexpr int GAME_SOUND_CUSTOM_VOLUME = 90;
constexpr const char *GAME_SOUND_FOLDER = "sounds";

// The channel of a file of the sounds folder: the first key its name holds
// (case-sensitive, "cheer_light" before "out"), else GSC_CUSTOM. The crowd
// loops' own files give their channels.
int game_sound_channel_of(const char *file_name);

class GAME_SOUND : public DATA_DEVICE_CLIENT {
public:
    // Reads the switches and the folder once. With sound disabled, without
    // a sound device or without the folder the set is silent: every call
    // returns without effect.
    GAME_SOUND();
    ~GAME_SOUND() override;
    GAME_SOUND(const GAME_SOUND &) = delete;
    GAME_SOUND &operator=(const GAME_SOUND &) = delete;

    // Never saved.
    bool get_from_data_device(DATA_DEVICE *) override { return true; }
    bool put_to_data_device(DATA_DEVICE *) override { return true; }

    // A file of the channel's list, chosen at random, at volume 0..100; a
    // request while the channel still plays is dropped.
    void play_sound(int channel, int volume, bool loop);
    // On the custom channel, cutting off what it plays: any custom file
    // with random set, else the first whose name holds name.
    void play_custom_sound(bool random, const char *name);
    // Silences channels 1..17, even while the "Game Sound" option is off.
    void stop_all();
    // The volume of a channel already playing, such as a crowd loop.
    void set_volume(int channel, int volume);

    // Sound is not disabled, the option is on and a device is there.
    bool can_play() const;
    SOUND_MANAGER *manager() const { return sound_manager.get(); }
    int file_count(int channel) const;
    const char *file_name(int channel, int index) const;

private:
    struct SOUND_FILE {
        std::string name;
        bool is_refused = false;   // failed to load once; stays silent
    };
    void play_file(int channel, SOUND_FILE *file, int volume, bool loop);

    bool is_disabled = false;   // for the whole run, read at construction
    std::unique_ptr<SOUND_MANAGER> sound_manager;
    std::unique_ptr<FOLDER> folder;
    std::vector<SOUND_FILE> lists[GAME_SOUND_CHANNELS];
};

// The program's one instance: null until made, and after it is deleted.
GAME_SOUND *game_sound();
void create_game_sound();
void delete_game_sound();
