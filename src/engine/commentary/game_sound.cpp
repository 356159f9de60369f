// game_sound.cpp - the game's sound effects: the sounds folder read once
// into one list of files per channel, and the calls that play them.
#include "engine/commentary/game_sound.h"

#include <strings.h>

#include <cstring>

#include "app/app_state.h"
#include "platform/debug_stream.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/platform_random.h"
#include "platform/platform_streams.h"
#include "platform/sound.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *DISABLE_SOUND_SETTING = "disable_sound";

struct SOUND_KEY {
    const char *key;
    int channel;
};

// Tested in this order: the first key a name holds decides.
constexpr SOUND_KEY KEYS[] = {
    {"cheer_light", GSC_CHEER_LIGHT}, {"cheer_heavy", GSC_CHEER_HEAVY}, {"boo_light", GSC_BOO_LIGHT},
    {"boo_heavy", GSC_BOO_HEAVY},     {"catch_ball", GSC_CATCH_BALL},   {"bunt", GSC_BUNT},
    {"hit_normal", GSC_HIT_NORMAL},   {"hit_hard", GSC_HIT_HARD},       {"ooh", GSC_OOH},
    {"rally", GSC_RALLY},             {"out", GSC_OUT},                 {"safe", GSC_SAFE},
    {"strike_three", GSC_STRIKE_THREE}, {"slide", GSC_SLIDE},
};

constexpr const char *CROWD_FILES[] = {"crowd1.wav", "crowd2.wav"};

std::unique_ptr<GAME_SOUND> program_game_sound;

bool is_playable_channel(int channel)
{
    return channel > GSC_NONE && channel < GAME_SOUND_CHANNELS;
}

// Uniform, from the platform's generator: which file sounds must not move
// the game's own random numbers, or a game would play differently with
// the sound on.
size_t random_index(size_t count)
{
    return count < 2 ? 0 : static_cast<size_t>(random_in_range(static_cast<int32_t>(count), platform_random(), 0));
}

}   // namespace

int game_sound_channel_of(const char *file_name)
{
    // The loops play their own files; as custom sounds they would loop
    // a crowd over the custom channel.
    for (int i = 0; i < 2; ++i)
        if (strcasecmp(file_name, CROWD_FILES[i]) == 0)
            return GSC_CROWD_1 + i;
    for (const SOUND_KEY &key : KEYS)
        if (std::strstr(file_name, key.key))
            return key.channel;
    return GSC_CUSTOM;
}

GAME_SOUND::GAME_SOUND()
{
    is_disabled = app_state.config.is_on(DISABLE_SOUND_SETTING);
    if (is_disabled)
        return;
    sound_manager = std::make_unique<SOUND_MANAGER>();
    if (!sound_mixer()) {   // no device opened
        sound_manager.reset();
        return;
    }
    auto sounds = std::make_unique<FOLDER>();
    if (!sounds->set_path("$MYCUSTDATA") || !sounds->enter_subfolder(GAME_SOUND_FOLDER))
        return;
    std::vector<FOLDER_ITEM> items;
    list_folder_entries(*sounds, &items, false, ".wav", MATCH_ENDS_WITH_IGNORE_CASE);
    folder = std::move(sounds);
    for (int i = 0; i < 2; ++i)
        lists[GSC_CROWD_1 + i].push_back(SOUND_FILE{CROWD_FILES[i]});
    for (const FOLDER_ITEM &item : items) {
        const int channel = game_sound_channel_of(item.name.c_str());
        if (channel != GSC_CROWD_1 && channel != GSC_CROWD_2)
            lists[channel].push_back(SOUND_FILE{item.name});
    }
}

GAME_SOUND::~GAME_SOUND()
{
    if (sound_manager) {
        sound_manager.reset();
        debug_stream_printf(platform_debug_stream(PLATFORM_STREAM::SOUND_MANAGER), "Shutdown\n");
    }
}

bool GAME_SOUND::can_play() const
{
    return !is_disabled && app_state.local_user.game_sound && sound_manager && folder;
}

int GAME_SOUND::file_count(int channel) const
{
    return channel >= 0 && channel < GAME_SOUND_CHANNELS ? static_cast<int>(lists[channel].size()) : 0;
}

const char *GAME_SOUND::file_name(int channel, int index) const
{
    if (index < 0 || index >= file_count(channel))
        return nullptr;
    return lists[channel][static_cast<size_t>(index)].name.c_str();
}

void GAME_SOUND::play_file(int channel, SOUND_FILE *file, int volume, bool loop)
{
    if (file->is_refused)
        return;
    if (sound_manager->play(channel, folder.get(), file->name.c_str(), volume, loop) >= 0)
        return;
    file->is_refused = true;
    silent_error_msg("A game sound could not be played and stays silent.", folder->file_path(file->name.c_str()));
}

void GAME_SOUND::play_sound(int channel, int volume, bool loop)
{
    if (!can_play() || !is_playable_channel(channel) || sound_manager->is_playing(channel))
        return;
    std::vector<SOUND_FILE> &files = lists[channel];
    if (!files.empty())
        play_file(channel, &files[random_index(files.size())], volume, loop);
}

void GAME_SOUND::play_custom_sound(bool random, const char *name)
{
    if (!can_play())
        return;
    std::vector<SOUND_FILE> &files = lists[GSC_CUSTOM];
    SOUND_FILE *chosen = nullptr;
    if (random) {
        if (!files.empty())
            chosen = &files[random_index(files.size())];
    } else if (name && name[0]) {
        for (SOUND_FILE &file : files)
            if (file.name.find(name) != std::string::npos) {
                chosen = &file;
                break;
            }
    }
    if (chosen)
        play_file(GSC_CUSTOM, chosen, GAME_SOUND_CUSTOM_VOLUME, false);
}

void GAME_SOUND::stop_all()
{
    if (is_disabled || !sound_manager)
        return;
    for (int channel = GSC_CROWD_1; channel < GAME_SOUND_CHANNELS; ++channel)
        sound_manager->stop(channel);
}

void GAME_SOUND::set_volume(int channel, int volume)
{
    if (can_play() && is_playable_channel(channel))
        sound_manager->set_volume(channel, volume);
}

GAME_SOUND *game_sound()
{
    return program_game_sound.get();
}

void create_game_sound()
{
    program_game_sound.reset();   // one set at a time: the old one's buffers go first
    program_game_sound = std::make_unique<GAME_SOUND>();
}

void delete_game_sound()
{
    program_game_sound.reset();
}
