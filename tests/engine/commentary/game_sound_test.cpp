// game_sound_test.cpp - the sounds folder sorted into channels by its file
// names, the switches that silence the set, and what plays through the
// headless mixer: one sound per channel at a time, custom sounds by name,
// the crowd loops at a watched game's start, and the shipped files.
#include "engine/commentary/game_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/commentary/crowd.h"
#include "engine/commentary/install_commentary.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/links/commentary.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "platform/sound.h"
#include "platform/sound_mixer.h"
#include "platform/wav_reader.h"
#include "support/engine_league.h"
#include "support/headless_platform.h"
#include "support/run_program.h"
#include "support/source_data.h"
#include "support/test_home.h"

namespace fs = std::filesystem;

namespace {

// The defaults describe 16-bit mono at 22050, the same format the shipped files are checked for,
// so most tests just pass {}.
struct WAV_SHAPE {
    int bits = 16;
    int channels = 1;
    int rate = 22050;
};

// Writes the low byte first, as RIFF files require: 22050 is 0x5622, so with size 4 it becomes 22
// 56 00 00.
void put(std::vector<uint8_t> *bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes->push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A PCM file of the samples; each sample fills every channel of a frame.
std::vector<uint8_t> wav_bytes(const WAV_SHAPE &shape, const std::vector<int16_t> &samples)
{
    // Bytes in one frame: 2 channels of 16 bits make 4, one channel of 8 bits makes 1. The byte
    // rate and the block field below both depend on it.
    const int block = shape.channels * shape.bits / 8;
    std::vector<uint8_t> data;
    for (int16_t sample : samples)
        for (int channel = 0; channel < shape.channels; ++channel) {
            // Eight-bit PCM is unsigned with silence at 128, so the high byte is kept and shifted
            // up: 10000 >> 8 is 39, stored as 167. The low byte is lost, which makes the level
            // 9984 instead of 10000.
            if (shape.bits == 8)
                data.push_back(static_cast<uint8_t>((sample >> 8) + 128));
            else
                put(&data, static_cast<uint16_t>(sample), 2);
        }
    std::vector<uint8_t> bytes{'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own first 8 bytes. The 36 is 4 for WAVE, 24 for the format
    // chunk and 8 for the data chunk's header, so 1000 samples of 16-bit mono give 2036.
    put(&bytes, static_cast<uint32_t>(36 + data.size()), 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(&bytes, 16, 4);
    // Format tag 1 means plain PCM, whose format chunk is the 16 bytes announced just before.
    put(&bytes, 1, 2);
    put(&bytes, static_cast<uint32_t>(shape.channels), 2);
    put(&bytes, static_cast<uint32_t>(shape.rate), 4);
    put(&bytes, static_cast<uint32_t>(shape.rate * block), 4);
    put(&bytes, static_cast<uint32_t>(block), 2);
    put(&bytes, static_cast<uint32_t>(shape.bits), 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    put(&bytes, static_cast<uint32_t>(data.size()), 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// A steady level: every sample the same, so a mix shows its loudness.
std::vector<int16_t> level(int16_t value, int count = 22050)
{
    // With a constant signal the average of a mix is the level times the gain, wherever in the
    // sound it is taken.
    return std::vector<int16_t>(static_cast<size_t>(count), value);
}

// The same folder a GAME_SOUND lists when it is constructed, so files have to be written here
// before the set is made.
FOLDER sounds_folder()
{
    return FOLDER::FOLDER_from_path("$MYCUSTDATA/sounds", true);
}

// Binary mode keeps sample bytes that look like line ends unchanged. The stream closes on return,
// so the file is complete before a set reads it.
void write_sound(const char *name, const std::vector<uint8_t> &bytes)
{
    std::ofstream file(sounds_folder().native_path(name), std::ios::binary);
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The left channel of the next mixed frames, averaged.
double mixed_level(int frames = 64)
{
    // The mixer writes left and right in turn, hence two values a frame and the even indexes
    // below. Each call also moves playback forward, which the ramp test uses to skip ahead.
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    sound_mixer()->mix(out.data(), frames);
    double sum = 0;
    for (int i = 0; i < frames; ++i)
        sum += out[static_cast<size_t>(i) * 2];
    return sum / frames;
}

std::vector<uint8_t> file_bytes(const fs::path &path)
{
    // A file that cannot be opened gives an empty vector and no error, so a comparison with real
    // contents simply fails.
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> names_of(const GAME_SOUND &sound, int channel)
{
    std::vector<std::string> names;
    for (int i = 0; i < sound.file_count(channel); ++i)
        names.push_back(sound.file_name(channel, i));
    return names;
}

// The option and the config value live in the global app_state, so they are set before each test
// and put back afterwards; otherwise a test that silences the sound would silence the ones after
// it.
class GameSoundTest : public TestHomeFixture {
protected:
    GameSoundTest()
    {
        install_headless_platform();
        app_state.config.set_for_run("disable_sound", 0);
        app_state.local_user.game_sound = true;
    }
    ~GameSoundTest() override
    {
        // Covers a test that ended early with the program's set still alive. It comes before the
        // platform reset because the set plays through that platform, and it also runs where no
        // set exists.
        delete_game_sound();
        app_state.config.set_for_run("disable_sound", 0);
        app_state.local_user.game_sound = true;
        reset_platform_state();
    }
};

// A key may stand anywhere in the name, so "about.wav" counts as an out because it contains "out".
// When two keys fit, the order of testing decides. The crowd names match in either case, unlike
// the keys, and a name without a key becomes a custom sound.
TEST(GameSoundChannel, TheFirstKeyTheNameHoldsDecides)
{
    const struct {
        const char *name;
        int channel;
    } cases[] = {
        {"shout_out.wav", GSC_OUT},
        {"outfield_cheer_light.wav", GSC_CHEER_LIGHT},   // cheer_light is tested before out
        {"Cheer_Light.wav", GSC_CUSTOM},                 // the keys are case-sensitive
        {"about.wav", GSC_OUT},
        {"big_hit_hard.wav", GSC_HIT_HARD},
        {"crowd1.wav", GSC_CROWD_1},
        {"CROWD2.WAV", GSC_CROWD_2},
        {"crowd3.wav", GSC_CUSTOM},
        {"Joe Smith.wav", GSC_CUSTOM},
    };
    for (const auto &c : cases)
        EXPECT_EQ(game_sound_channel_of(c.name), c.channel) << c.name;
}

TEST_F(GameSoundTest, TheFolderIsSortedIntoItsChannelsOnce)
{
    // All of these hold valid sound data, even readme.txt, so it can be left out only for its
    // extension. That test ignores case: big_slide.WAV is taken.
    for (const char *name : {"shout_out.wav", "outfield_cheer_light.wav", "Cheer_Light.wav", "about.wav",
                             "crowd1.wav", "readme.txt", "big_slide.WAV"})
        write_sound(name, wav_bytes({}, level(1000)));
    // The name would fit the out channel, but a folder is not a sound file.
    fs::create_directory(sounds_folder().native_path("folder_out.wav"));
    GAME_SOUND sound;
    ASSERT_NE(sound.manager(), nullptr);
    // The list is in name order, not in the order of writing, as shout_out.wav was written first.
    EXPECT_EQ(names_of(sound, GSC_OUT), (std::vector<std::string>{"about.wav", "shout_out.wav"}));
    EXPECT_EQ(names_of(sound, GSC_CHEER_LIGHT), std::vector<std::string>{"outfield_cheer_light.wav"});
    EXPECT_EQ(names_of(sound, GSC_CUSTOM), std::vector<std::string>{"Cheer_Light.wav"});
    EXPECT_EQ(names_of(sound, GSC_SLIDE), std::vector<std::string>{"big_slide.WAV"});
    EXPECT_EQ(names_of(sound, GSC_CROWD_1), std::vector<std::string>{"crowd1.wav"});
    EXPECT_EQ(names_of(sound, GSC_CROWD_2), std::vector<std::string>{"crowd2.wav"});   // played even if missing
    // GSC_NONE may be asked about like a channel and simply has no files.
    EXPECT_EQ(sound.file_count(GSC_NONE), 0);

    // A file added later is not seen by this set.
    write_sound("ooh_2.wav", wav_bytes({}, level(1000)));
    EXPECT_EQ(sound.file_count(GSC_OOH), 0);
    // A channel without files ignores the request, so callers need not check the count first.
    sound.play_sound(GSC_OOH, 100, false);
    EXPECT_FALSE(sound.manager()->is_playing(GSC_OOH));
}

TEST_F(GameSoundTest, AChannelStillPlayingDropsTheNextRequest)
{
    // A ramp shows where playback is: a restart would begin again at 0.
    std::vector<int16_t> ramp(44100);
    // Four samples share a value, so the ramp ends at 11024, well inside 16 bits, and the level
    // read back times 4 is the position.
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<int16_t>(i / 4);
    write_sound("hit_normal.wav", wav_bytes({.rate = 44100}, ramp));
    GAME_SOUND sound;
    // Volume 100 is 100 * 50 - 5000 = 0 units, so the samples come out at full level and can be
    // compared directly.
    sound.play_sound(GSC_HIT_NORMAL, 100, false);
    ASSERT_TRUE(sound.manager()->is_playing(GSC_HIT_NORMAL));
    // Called just to move playback on by 4000 frames; sample 4000 holds 4000 / 4 = 1000, the level
    // expected after the second request.
    mixed_level(4000);
    sound.play_sound(GSC_HIT_NORMAL, 100, false);
    EXPECT_NEAR(mixed_level(4), 1000, 2);   // frame 4000 onwards, not frame 0
    sound.stop_all();
    EXPECT_FALSE(sound.manager()->is_playing(GSC_HIT_NORMAL));
    // Stopping frees the channel, so this request is accepted and playback begins at sample 0
    // again.
    sound.play_sound(GSC_HIT_NORMAL, 100, false);
    EXPECT_NEAR(mixed_level(4), 0, 2);
}

TEST_F(GameSoundTest, CustomSoundsArePickedByNameOrAtRandom)
{
    // Both names contain "Joe Smith", and the different levels show which file was picked.
    write_sound("A Joe Smith tune.wav", wav_bytes({}, level(4000)));
    write_sound("Joe Smith.wav", wav_bytes({}, level(12000)));
    GAME_SOUND sound;
    SOUND_MANAGER *manager = sound.manager();
    sound.play_custom_sound(false, "Joe Smith");
    ASSERT_TRUE(manager->is_playing(GSC_CUSTOM));
    // Custom sounds play at volume 90, which is 90 * 50 - 5000 = -500 units.
    EXPECT_NEAR(mixed_level(), 4000 * gain_of_units(90 * 50 - 5000), 40);   // the first in listing order

    // A custom sound cuts off the one before.
    sound.play_custom_sound(false, "Joe Smith.wav");
    // Had the first sound kept playing, the mix would hold 4000 and 12000 together. The custom
    // channel replaces what it plays, where the channel in the test above dropped the new request.
    EXPECT_NEAR(mixed_level(), 12000 * gain_of_units(90 * 50 - 5000), 40);

    for (const char *nobody : {"Ann Jones", "", static_cast<const char *>(nullptr)}) {
        // The channel is stopped before each try, so a sound left from the last one cannot hide
        // that nothing was started.
        manager->stop(GSC_CUSTOM);
        sound.play_custom_sound(false, nobody);
        EXPECT_FALSE(manager->is_playing(GSC_CUSTOM)) << (nobody ? nobody : "null");
    }
    // With true the name is not needed and may be null. Either file may be picked, so just the
    // fact of playing is checked.
    sound.play_custom_sound(true, nullptr);
    EXPECT_TRUE(manager->is_playing(GSC_CUSTOM));
}

TEST_F(GameSoundTest, EveryPcmShapeOfTheLoaderPlays)
{
    // Two sample sizes, two channel counts and two rates, in every combination.
    const WAV_SHAPE shapes[] = {
        {8, 1, 22050}, {8, 2, 22050}, {16, 1, 22050}, {16, 2, 22050},
        {8, 1, 44100}, {8, 2, 44100}, {16, 1, 44100}, {16, 2, 44100},
    };
    for (const WAV_SHAPE &shape : shapes) {
        const std::string name =
            "shape_" + std::to_string(shape.bits) + "_" + std::to_string(shape.channels) + "_" + std::to_string(shape.rate) + ".wav";
        // The files are all written before the set below is made, because it reads the folder
        // once.
        write_sound(name.c_str(), wav_bytes(shape, level(10000)));
    }
    GAME_SOUND sound;
    for (const WAV_SHAPE &shape : shapes) {
        const std::string name =
            "shape_" + std::to_string(shape.bits) + "_" + std::to_string(shape.channels) + "_" + std::to_string(shape.rate);
        SCOPED_TRACE(name);
        // The name is passed without its extension, as part of a file name is enough. Each sound
        // cuts off the one before, so the level measured belongs to this shape alone.
        sound.play_custom_sound(false, name.c_str());
        ASSERT_TRUE(sound.manager()->is_playing(GSC_CUSTOM));
        // The tolerance is wide enough for the 16 that an 8-bit sample loses from 10000.
        EXPECT_NEAR(mixed_level(), 10000 * gain_of_units(90 * 50 - 5000), 60);
    }
}

TEST_F(GameSoundTest, ARefusedFileStaysSilentAndTheRestPlays)
{
    // The file stops right after its RIFF tag, so there is no format to read.
    write_sound("boo_light.wav", {'R', 'I', 'F', 'F', 0, 0});
    write_sound("cheer_light.wav", wav_bytes({}, level(1000)));
    GAME_SOUND sound;
    // The second attempt shows that a failed load leaves the channel usable for asking and still
    // silent.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sound.play_sound(GSC_BOO_LIGHT, 80, false);
        EXPECT_FALSE(sound.manager()->is_playing(GSC_BOO_LIGHT));
    }
    sound.play_sound(GSC_CHEER_LIGHT, 80, false);
    EXPECT_TRUE(sound.manager()->is_playing(GSC_CHEER_LIGHT));
}

TEST_F(GameSoundTest, TheGameSoundOptionSilencesButStopAllStillStops)
{
    write_sound("crowd1.wav", wav_bytes({}, level(1000)));
    write_sound("cheer_light.wav", wav_bytes({}, level(1000)));
    // A custom file has to exist, or the custom request below would be silent for want of a file
    // and prove nothing about the option.
    write_sound("walk_up.wav", wav_bytes({}, level(1000)));
    GAME_SOUND sound;
    // The loop starts while the option is on, so there is something playing when it is switched
    // off.
    sound.play_sound(GSC_CROWD_1, 60, true);
    ASSERT_TRUE(sound.manager()->is_playing(GSC_CROWD_1));

    app_state.local_user.game_sound = false;
    EXPECT_FALSE(sound.can_play());
    sound.play_sound(GSC_CHEER_LIGHT, 60, false);
    sound.play_custom_sound(true, nullptr);
    const int before = sound.manager()->buffer(GSC_CROWD_1)->volume_units();
    // At 60 the loop stands at -2000 units and 100 would make it 0, so a change that slipped
    // through would show.
    sound.set_volume(GSC_CROWD_1, 100);
    EXPECT_FALSE(sound.manager()->is_playing(GSC_CHEER_LIGHT));
    EXPECT_FALSE(sound.manager()->is_playing(GSC_CUSTOM));
    EXPECT_EQ(sound.manager()->buffer(GSC_CROWD_1)->volume_units(), before);
    // Stopping must work with the option off, or a loop already running could not be ended after
    // the player switches the sound off.
    sound.stop_all();
    EXPECT_FALSE(sound.manager()->is_playing(GSC_CROWD_1));
}

TEST_F(GameSoundTest, DisabledOrWithoutItsFolderTheSetIsSilent)
{
    write_sound("cheer_light.wav", wav_bytes({}, level(1000)));
    app_state.config.set_for_run("disable_sound", 1);
    {
        GAME_SOUND sound;
        // A disabled set has no manager at all, so each call below has to return without one.
        EXPECT_EQ(sound.manager(), nullptr);
        EXPECT_EQ(sound.file_count(GSC_CHEER_LIGHT), 0);
        EXPECT_FALSE(sound.can_play());
        sound.play_sound(GSC_CHEER_LIGHT, 60, false);
        sound.play_custom_sound(true, "x");
        sound.set_volume(GSC_CROWD_1, 50);
        sound.stop_all();
    }
    // The program's instance and the crowd calls that go through it.
    create_game_sound();
    ASSERT_NE(game_sound(), nullptr);
    EXPECT_EQ(game_sound()->manager(), nullptr);
    // The crowd calls are made twice, first with a set that has no manager and then with no set,
    // and neither may crash.
    start_crowd_loop(GSC_CROWD_1, 50);
    stop_all_game_sounds();
    delete_game_sound();
    EXPECT_EQ(game_sound(), nullptr);
    start_crowd_loop(GSC_CROWD_1, 50);
    stop_all_game_sounds();

    app_state.config.set_for_run("disable_sound", 0);
    fs::remove_all(sounds_folder().native_path());
    // Without its folder the set still gets a manager but lists nothing, not even the crowd files,
    // which are otherwise listed when missing.
    GAME_SOUND without_folder;
    ASSERT_NE(without_folder.manager(), nullptr);
    EXPECT_EQ(without_folder.file_count(GSC_CROWD_1), 0);
    without_folder.play_sound(GSC_CROWD_1, 60, true);
    EXPECT_FALSE(without_folder.manager()->is_playing(GSC_CROWD_1));
}

// The shipped files, as the install copies them.
class ShippedSoundsTest : public GameSoundTest {
protected:
    // The base constructor has run by now, so the copies go into the test's own home. copy_file
    // throws if a name is already there, which would fail the test.
    ShippedSoundsTest()
    {
        const fs::path target = sounds_folder().native_path();
        for (const auto &entry : fs::directory_iterator(fs::path(source_data_folder()) / "sounds"))
            fs::copy_file(entry.path(), target / entry.path().filename());
    }
};

TEST_F(ShippedSoundsTest, EveryFileLoadsAndLandsOnTheChannelItsNameMeans)
{
    const struct {
        const char *name;
        int channel;
    } shipped[] = {
        {"crowd1.wav", GSC_CROWD_1},      {"crowd2.wav", GSC_CROWD_2},       {"cheer_light.wav", GSC_CHEER_LIGHT},
        {"cheer_heavy.wav", GSC_CHEER_HEAVY}, {"boo_light.wav", GSC_BOO_LIGHT}, {"boo_heavy.wav", GSC_BOO_HEAVY},
        {"catch_ball.wav", GSC_CATCH_BALL}, {"bunt.wav", GSC_BUNT},           {"hit_normal.wav", GSC_HIT_NORMAL},
        {"hit_hard.wav", GSC_HIT_HARD},   {"ooh.wav", GSC_OOH},              {"rally.wav", GSC_RALLY},
        {"out_call.wav", GSC_OUT},        {"safe_call.wav", GSC_SAFE},       {"strike_three.wav", GSC_STRIKE_THREE},
        {"slide.wav", GSC_SLIDE},
    };
    GAME_SOUND sound;
    int listed = 0;
    // The sum over all channels catches a file that the table does not name; the loop below then
    // checks that each named file is alone on its channel.
    for (int channel = 0; channel < GAME_SOUND_CHANNELS; ++channel)
        listed += sound.file_count(channel);
    EXPECT_EQ(listed, static_cast<int>(std::size(shipped)));   // no custom sound ships
    for (const auto &file : shipped) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(names_of(sound, file.channel), std::vector<std::string>{file.name});
        const std::vector<uint8_t> bytes = file_bytes(sounds_folder().native_path(file.name));
        MEMORY_WAV_SOURCE source(bytes.data(), bytes.size());
        WAV_INFO info;
        // The header is read straight from the bytes, apart from the set, so a wrong format is
        // reported as such and not just as silence.
        ASSERT_TRUE(read_wav_header(&source, &info));
        EXPECT_EQ(info.format.samples_per_second, 22050u);
        EXPECT_EQ(info.format.bits_per_sample, 16);
        EXPECT_EQ(info.format.channels, 1);
        sound.play_sound(file.channel, 50, false);
        // A file the loader refuses does not start, so playing is the proof that it loaded.
        EXPECT_TRUE(sound.manager()->is_playing(file.channel));
    }
}

TEST(ShippedSounds, TheScriptMakesTheSameBytesAgain)
{
    // The tools are optional on a developer's machine; without them the test is skipped and does
    // not fail.
    if (!program_exists("python3") || !program_exists("espeak-ng"))
        GTEST_SKIP() << "python3 and espeak-ng make the sounds";
    TEST_HOME home;
    const fs::path made = fs::path(home.path()) / "made_sounds";
    const fs::path script = fs::path(KVRN_TEST_DATA_DIR).parent_path() / "scripts" / "make_game_sounds.py";
    ASSERT_EQ(run_program({"python3", script.string(), made.string()}), 0);
    const fs::path shipped = fs::path(source_data_folder()) / "sounds";
    int compared = 0;
    for (const auto &entry : fs::directory_iterator(shipped)) {
        SCOPED_TRACE(entry.path().filename().string());
        // A plain comparison keeps a failure from printing whole sound files. If the script did
        // not make the file, the empty contents differ from the shipped ones.
        EXPECT_TRUE(file_bytes(entry.path()) == file_bytes(made / entry.path().filename()));
        ++compared;
    }
    // The loop walks the shipped files alone, so an extra file made by the script would go
    // unnoticed without comparing the counts.
    EXPECT_EQ(compared, std::distance(fs::directory_iterator(made), fs::directory_iterator()));
}

// A watched game starts both loops at its crowd level; the screen's steps
// move their volumes with it.
class CrowdLoopTest : public EngineLeagueFixture {
protected:
    CrowdLoopTest()
    {
        install_headless_platform();
        // The files must be there before create_game_sound() lists the folder, and
        // install_commentary() fills the link through which the test later stops the loops.
        for (const char *name : {"crowd1.wav", "crowd2.wav"})
            write_sound(name, wav_bytes({}, level(1000)));
        install_commentary();
        create_game_sound();
    }
    ~CrowdLoopTest() override
    {
        delete_game_sound();
        // The link is global, so an empty one is put back for the tests that follow.
        set_commentary_link(COMMENTARY_LINK());
        reset_platform_state();
    }
    // Volume 0 is -5000 units and 100 is 0, with 50 units for each step.
    static int units_of(int volume) { return volume * 50 - 5000; }
    GAME_OPTIONS options;
};

TEST_F(CrowdLoopTest, LoopsStartAtTheCrowdLevelAndFollowIt)
{
    // An automatic value of 0 makes this a watched game, the kind that gets crowd loops.
    options.automatic = 0;
    GAME made(game, &options);
    prepare_crowd_sound(&made);
    SOUND_MANAGER *manager = game_sound()->manager();
    for (int loop : {GSC_CROWD_1, GSC_CROWD_2}) {
        EXPECT_TRUE(manager->is_playing(loop));
        EXPECT_TRUE(manager->buffer(loop)->loop());
    }
    EXPECT_EQ(manager->buffer(GSC_CROWD_1)->volume_units(), units_of(made.crowd_level / 3 + 50));
    EXPECT_EQ(manager->buffer(GSC_CROWD_2)->volume_units(), units_of(made.crowd_level - 5));

    // The first loop moves at a third of the level's pace and the second follows it closely: 95 /
    // 3 is 31 in whole numbers, plus 50 is 81, while 95 - 5 is 90. The new level is heard once
    // set_crowd_volume() passes it on.
    made.crowd_level = 95;
    set_crowd_volume(&made);
    EXPECT_EQ(manager->buffer(GSC_CROWD_1)->volume_units(), units_of(81));
    EXPECT_EQ(manager->buffer(GSC_CROWD_2)->volume_units(), units_of(90));

    commentary_link().stop_all_game_sounds();
    EXPECT_FALSE(manager->is_playing(GSC_CROWD_1));
    EXPECT_FALSE(manager->is_playing(GSC_CROWD_2));

    // A background game starts no loop.
    GAME_OPTIONS background;
    // The loops were stopped just above, so one found playing here could come only from this game.
    GAME quiet(game, &background);
    prepare_crowd_sound(&quiet);
    EXPECT_FALSE(manager->is_playing(GSC_CROWD_1));
}

}   // namespace
