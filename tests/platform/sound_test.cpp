// sound_test.cpp - the WAV reader, the mixer's levels and the buffers' play,
// loop and stop, all mixed into memory.
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/font_sound_glue.h"
#include "platform/platform_streams.h"
#include "platform/sound_mixer.h"
#include "platform/wav_reader.h"
#include "support/test_home.h"
#include "support/truncation.h"

namespace {

// Builds WAV files byte by byte in vectors, feeds them to the header reader and the sound buffers,
// and judges playback by the samples the shared mixer returns. WAV_SPEC describes a file, make_wav
// turns it and a tone into bytes, and load passes those to a buffer through a memory source. Time
// passes for a playing buffer as mix asks for frames, so the tests choose exactly how far a sound
// has got and need no waiting. Loudness is measured with rms, one channel at a time, and compared
// with the value worked out for a sine.
void sound_put_16(std::vector<uint8_t> *bytes, uint16_t value)
{
    bytes->push_back(static_cast<uint8_t>(value));
    bytes->push_back(static_cast<uint8_t>(value >> 8));
}

void put_32(std::vector<uint8_t> *bytes, uint32_t value)
{
    sound_put_16(bytes, static_cast<uint16_t>(value));
    sound_put_16(bytes, static_cast<uint16_t>(value >> 16));
}

// The stated length is separate from the body, so a chunk can claim more bytes than it carries. No
// RIFF pad byte is written, so a chunk with another one after it needs an even body, such as the
// 16 or 18 bytes of the format or the 6 of LIST.
void sound_put_chunk(std::vector<uint8_t> *bytes, const char *id, const std::vector<uint8_t> &body,
               uint32_t stated_length)
{
    bytes->insert(bytes->end(), id, id + 4);
    put_32(bytes, stated_length);
    bytes->insert(bytes->end(), body.begin(), body.end());
}

struct WAV_SPEC {
    uint16_t format_tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 44100;
    uint16_t bits = 16;
    int fmt_extra = 0;          // bytes beyond the 16 of the format block
    bool list_before_data = false;
    // Signed and wider than the 32-bit field, so that -1 stays apart from every length the file
    // can state, 0 included.
    int64_t data_length = -1;   // stated length; -1: the true length
    const char *riff = "RIFF";
};

std::vector<uint8_t> make_wav(const WAV_SPEC &spec, const std::vector<int16_t> &samples)
{
    std::vector<uint8_t> fmt;
    // Bytes of one frame across all channels: 16-bit mono gives 1 * 16 / 8 = 2, 8-bit stereo also
    // 2.
    const uint16_t block = static_cast<uint16_t>(spec.channels * spec.bits / 8);
    sound_put_16(&fmt, spec.format_tag);
    sound_put_16(&fmt, spec.channels);
    put_32(&fmt, spec.rate);
    put_32(&fmt, spec.rate * block);
    sound_put_16(&fmt, block);
    sound_put_16(&fmt, spec.bits);
    fmt.resize(fmt.size() + spec.fmt_extra, 0);
    std::vector<uint8_t> data;
    for (int16_t sample : samples) {
        // 8-bit WAV samples are unsigned around 128, so the high byte is kept and shifted up:
        // 20000 becomes 78 + 128 = 206, and 0 becomes 128.
        if (spec.bits == 8)
            data.push_back(static_cast<uint8_t>((sample >> 8) + 128));
        else
            sound_put_16(&data, static_cast<uint16_t>(sample));
    }
    std::vector<uint8_t> bytes(spec.riff, spec.riff + 4);
    // The RIFF length stays 0 in every file made here, so a reader that insisted on a true value
    // would fail the good cases too.
    put_32(&bytes, 0);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E'});
    sound_put_chunk(&bytes, "fmt ", fmt, static_cast<uint32_t>(fmt.size()));
    if (spec.list_before_data)
        sound_put_chunk(&bytes, "LIST", {'I', 'N', 'F', 'O', 'x', 'y'}, 6);
    sound_put_chunk(&bytes, "data", data,
              spec.data_length < 0 ? static_cast<uint32_t>(data.size())
                                   : static_cast<uint32_t>(spec.data_length));
    return bytes;
}

// Frame 0 is sin(0) = 0, which the rewind checks below rely on. The amplitude must stay within
// 32767 or the cast to int16_t no longer holds the value.
std::vector<int16_t> tone(int frames, double amplitude, double hertz, int rate = 44100)
{
    std::vector<int16_t> samples(frames);
    for (int i = 0; i < frames; ++i)
        samples[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * M_PI * hertz * i / rate)));
    return samples;
}

// Returns fewer bytes than asked once it passes a limit, as a failing disk.
class SHORT_SOURCE : public MEMORY_WAV_SOURCE {
public:
    // The base class is given the full size and only the reads stop at the limit, so the source
    // looks whole until its data is fetched.
    SHORT_SOURCE(const std::vector<uint8_t> &bytes, uint64_t limit)
        : MEMORY_WAV_SOURCE(bytes.data(), bytes.size()), limit(limit) {}
    size_t read(void *out, size_t wanted) override
    {
        // A read across the limit is cut to what lies before it, and one that starts at or past it
        // gets 0. The first comparison keeps the unsigned subtraction from wrapping.
        if (tell() + wanted > limit)
            wanted = tell() < limit ? static_cast<size_t>(limit - tell()) : 0;
        return MEMORY_WAV_SOURCE::read(out, wanted);
    }

private:
    uint64_t limit;
};

// The source ends with this call while the tests play the buffer later, so the buffer cannot
// depend on the source once loading is over.
bool load(SOUND_BUFFER *buffer, const std::vector<uint8_t> &bytes)
{
    MEMORY_WAV_SOURCE source(bytes.data(), bytes.size());
    return buffer->load_wav(&source);
}

// Channel 0 is left and 1 is right in the interleaved samples. A sine over whole cycles gives its
// amplitude divided by the square root of 2. At least one frame is needed, as an empty vector
// would divide by zero.
double rms(const std::vector<int16_t> &stereo, int channel)
{
    double sum = 0;
    const size_t frames = stereo.size() / 2;
    for (size_t i = 0; i < frames; ++i)
        sum += double(stereo[i * 2 + channel]) * stereo[i * 2 + channel];
    return std::sqrt(sum / frames);
}

// Advances whatever is playing by this many frames, so each call also moves the sounds on for the
// next one. The result holds two samples a frame.
std::vector<int16_t> mix(int frames)
{
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    sound_mixer()->mix(out.data(), frames);
    return out;
}

}  // namespace

TEST(WavReader, WalksTheChunks)
{
    const std::vector<int16_t> samples = {100, -100, 200, -200};
    struct CASE {
        const char *name;
        WAV_SPEC spec;
        bool ok;
        // Length expected after bounding: four 16-bit samples are 8 bytes, even where the header
        // claims 0x7FFFFFF0.
        uint32_t data_length;
    } cases[] = {
        {"plain", {}, true, 8},
        {"fmt of 18 bytes", {.fmt_extra = 2}, true, 8},
        {"LIST before data", {.list_before_data = true}, true, 8},
        {"RIFX refused", {.riff = "RIFX"}, false, 0},
        {"data longer than the file is bounded by it", {.data_length = 0x7FFFFFF0}, true, 8},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = make_wav(c.spec, samples);
        MEMORY_WAV_SOURCE source(bytes.data(), bytes.size());
        WAV_INFO info;
        ASSERT_EQ(read_wav_header(&source, &info), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(info.format.channels, 1);
        EXPECT_EQ(info.format.samples_per_second, 44100u);
        EXPECT_EQ(info.data_length, c.data_length);
        std::vector<uint8_t> data;
        ASSERT_TRUE(read_wav_data(&source, info, &data));
        // The offset counts from the start of the file, so it moves with what precedes the data:
        // 44 for the plain file, 46 with two extra format bytes, 58 with the 14-byte LIST chunk.
        EXPECT_EQ(std::memcmp(data.data(), bytes.data() + info.data_offset, data.size()), 0);
    }
}

TEST(WavReader, TellsTheTraceWhatItSkips)
{
    DEBUG_STREAM *stream = platform_debug_stream(PLATFORM_STREAM::WAV_FILE_LOADING);
    ASSERT_NE(stream, nullptr);
    // The stream outlives this test, so its flags are kept and put back before the first
    // expectation on the trace.
    const uint16_t flags = stream->get_flags();
    stream->set_flags(DEBUG_TO_CONSOLE);
    WAV_SPEC spec;
    spec.fmt_extra = 2;
    spec.list_before_data = true;
    const std::vector<uint8_t> bytes = make_wav(spec, {1, 2});
    MEMORY_WAV_SOURCE source(bytes.data(), bytes.size());
    WAV_INFO info;
    testing::internal::CaptureStdout();
    const bool ok = read_wav_header(&source, &info);
    const std::string trace = testing::internal::GetCapturedStdout();
    stream->set_flags(flags);
    EXPECT_TRUE(ok);
    EXPECT_NE(trace.find("(is 18 bytes should be 16 bytes)"), std::string::npos) << trace;
    EXPECT_NE(trace.find("\tSkipping 2 bytes.\n"), std::string::npos);
    EXPECT_NE(trace.find("Got 'LIST' subchunk\n\tSubchunk skipped (length 6)\n"),
              std::string::npos);
    EXPECT_NE(trace.find("Complete\n\n"), std::string::npos);
}

TEST(WavReader, DamagedFilesFail)
{
    const std::vector<uint8_t> good = make_wav({}, {1, 2, 3, 4});
    // Any cut before the data chunk's header leaves no complete file.
    const size_t data_header = 12 + 8 + 16;
    // Offers only the first cut bytes of the good file, as if the rest had never been written.
    const auto reads = [&](size_t cut) {
        MEMORY_WAV_SOURCE source(good.data(), cut);
        WAV_INFO info;
        return read_wav_header(&source, &info);
    };
    EXPECT_EQ(first_cut_that_reads(data_header + 8, reads), -1);
    // A format chunk shorter than its block, and a file that is not WAVE.
    std::vector<uint8_t> short_fmt = good;
    // Byte 16 is the low byte of the format chunk's length, after the 12-byte RIFF header and the
    // 4-byte id. The 16 bytes of the body stay in place and only the claim shrinks.
    short_fmt[16] = 12;
    MEMORY_WAV_SOURCE source(short_fmt.data(), short_fmt.size());
    WAV_INFO info;
    EXPECT_FALSE(read_wav_header(&source, &info));
    std::vector<uint8_t> not_wave = good;
    std::memcpy(not_wave.data() + 8, "AVI ", 4);
    MEMORY_WAV_SOURCE other(not_wave.data(), not_wave.size());
    EXPECT_FALSE(read_wav_header(&other, &info));
    // Trailing bytes after the last chunk are tolerated.
    std::vector<uint8_t> trailing = good;
    // Three bytes are too few for another 8-byte chunk header.
    trailing.insert(trailing.end(), {0xAB, 0xCD, 0xEF});
    MEMORY_WAV_SOURCE tail(trailing.data(), trailing.size());
    EXPECT_TRUE(read_wav_header(&tail, &info));
}

TEST(SoundBuffer, RefusesWhatItCannotPlay)
{
    SOUND_BUFFER buffer;
    ASSERT_NE(sound_mixer(), nullptr);
    EXPECT_TRUE(load(&buffer, make_wav({}, tone(100, 1000, 440))));
    WAV_SPEC float_wav;
    // Only the tag differs from the file accepted just above, so the refusal can come from nothing
    // else.
    float_wav.format_tag = 3;
    EXPECT_FALSE(load(&buffer, make_wav(float_wav, tone(100, 1000, 440))));
    EXPECT_STREQ(last_font_sound_warning(),
                 "WARNING: 0003:\nSound layer was unable to start DirectSound ERROR: Bad format");
    EXPECT_STREQ(sound_error_text(SOUND_RESULT_BAD_FORMAT), "DirectSound ERROR: Bad format");
    EXPECT_STREQ(sound_error_text(0x12345678), "Unknown sound error");
    // A read that comes up short fails instead of playing garbage.
    const std::vector<uint8_t> bytes = make_wav({}, tone(1000, 1000, 440));
    // The file is 44 + 2000 = 2044 bytes and the limit 1944, so the headers read whole and the
    // data comes up 100 bytes short.
    SHORT_SOURCE failing(bytes, bytes.size() - 100);
    EXPECT_FALSE(buffer.load_wav(&failing));
    // The first load in this test succeeded, yet after a failed one play has nothing to start.
    buffer.play();
    EXPECT_FALSE(buffer.is_playing());
    EXPECT_FALSE(buffer.load_wav_path("/nonexistent/sound.wav"));
}

TEST(SoundBuffer, PlaysLoopsAndStops)
{
    SOUND_BUFFER buffer;
    ASSERT_TRUE(load(&buffer, make_wav({}, tone(441, 10000, 100))));   // 10 ms
    buffer.set_volume(100);
    buffer.play();
    EXPECT_TRUE(buffer.is_playing());
    // 300 of the 441 frames leave the sound running, and the next 300 pass its end.
    mix(300);
    EXPECT_TRUE(buffer.is_playing());
    mix(300);
    EXPECT_FALSE(buffer.is_playing());   // played to its end

    buffer.set_loop(true);
    buffer.play();
    const std::vector<int16_t> looped = mix(441 * 5);
    EXPECT_TRUE(buffer.is_playing());
    // Looks at the last 441 frames of five lengths, which hold sound only if the loop went round.
    // A full cycle there has an RMS of about 7071.
    EXPECT_GT(rms(std::vector<int16_t>(looped.end() - 441 * 2, looped.end()), 0), 5000);

    buffer.stop();
    EXPECT_FALSE(buffer.is_playing());
    EXPECT_LT(rms(mix(441), 0), 1.0);
    // Stopping rewinds: playing again starts at the first frame.
    buffer.play();
    const std::vector<int16_t> again = mix(4);
    EXPECT_EQ(again[0], 0);
    // Index 2 is the left sample of the second frame, about 142 for this tone.
    EXPECT_NEAR(again[2], 10000 * std::sin(2 * M_PI * 100 / 44100), 2);
}

TEST(SoundBuffer, VolumeAndPanFollowTheDecibelLaw)
{
    SOUND_BUFFER buffer;
    constexpr double AMPLITUDE = 16000;
    ASSERT_TRUE(load(&buffer, make_wav({}, tone(44100, AMPLITUDE, 1000))));
    buffer.set_loop(true);
    const double full = AMPLITUDE / std::sqrt(2.0);
    struct CASE {
        int volume, pan;
        // Expected settings in hundredths of a decibel. Volume runs 50 units a step below 100, so
        // 80 gives -1000 and 1 gives -4950, but 0 drops straight to -10000. Pan is 100 units a
        // step, and both are clamped: 250 acts as 100, -5 as 0, and pan 200 as 100.
        int volume_units, pan_units;
    } cases[] = {
        {100, 0, 0, 0}, {80, 30, -1000, 3000}, {60, -45, -2000, -4500}, {1, 0, -4950, 0},
        {250, 200, 0, 10000}, {-5, 0, -10000, 0}, {0, 0, -10000, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::to_string(c.volume) + " " + std::to_string(c.pan));
        buffer.set_volume(c.volume);
        buffer.set_pan(c.pan);
        EXPECT_EQ(buffer.volume_units(), c.volume_units);
        EXPECT_EQ(buffer.pan_units(), c.pan_units);
        // Stopping rewinds, so each case measures the same 4410 frames, exactly 100 cycles of the
        // tone.
        buffer.stop();
        buffer.play();
        const std::vector<int16_t> out = mix(4410);
        const double gain = c.volume_units <= -10000 ? 0 : std::pow(10.0, c.volume_units / 2000.0);
        // Panning weakens the far side and leaves the near one alone. At volume 80 and pan 30 the
        // gain is 0.316 and the left side takes a further 0.0316, leaving an RMS of about 113 on
        // the left and 3578 on the right.
        const double left = gain * (c.pan_units > 0 ? std::pow(10.0, -c.pan_units / 2000.0) : 1);
        const double right = gain * (c.pan_units < 0 ? std::pow(10.0, c.pan_units / 2000.0) : 1);
        // The fixed 1.5 covers rounding to whole samples, which outweighs the 2 percent when the
        // expected level is close to 0.
        EXPECT_NEAR(rms(out, 0), full * left, full * left * 0.02 + 1.5);
        EXPECT_NEAR(rms(out, 1), full * right, full * right * 0.02 + 1.5);
    }
}

TEST(SoundBuffer, EightBitStereoAndOtherRatesArePlayed)
{
    SOUND_BUFFER buffer;
    WAV_SPEC spec;
    spec.bits = 8;
    spec.channels = 2;
    spec.rate = 22050;
    // Left loud, right silent, at half the output rate.
    std::vector<int16_t> samples;
    // The tone is computed at the file's own rate, otherwise its pitch would not be the 500 Hz
    // asked for.
    for (int16_t s : tone(22050, 20000, 500, 22050)) {
        samples.push_back(s);
        samples.push_back(0);
    }
    ASSERT_TRUE(load(&buffer, make_wav(spec, samples)));
    buffer.set_volume(100);
    buffer.play();
    const std::vector<int16_t> out = mix(8820);
    EXPECT_NEAR(rms(out, 0), 20000 / std::sqrt(2.0), 300);
    // One 8-bit step is 256 in 16-bit samples, just under this bound.
    EXPECT_LT(rms(out, 1), 300);   // 8-bit silence is 128, within one step
}

TEST(SoundManager, HoldsEighteenBuffersByIndex)
{
    SOUND_MANAGER manager;
    EXPECT_EQ(manager.count(), 18);
    EXPECT_EQ(manager.play(18, nullptr, "click.wav", 50, false), -1);
    // As an index to play, -1 is refused, although stop takes it to mean all buffers.
    EXPECT_EQ(manager.play(-1, nullptr, "click.wav", 50, false), -1);
    EXPECT_FALSE(manager.is_playing(18));
    EXPECT_EQ(manager.buffer(18), nullptr);

    // Stopping with -1 rewinds every buffer.
    const std::vector<uint8_t> bytes = make_wav({}, tone(44100, 8000, 300));
    for (int index : {0, 17}) {
        ASSERT_TRUE(load(manager.buffer(index), bytes));
        manager.buffer(index)->play();
    }
    // Moves both sounds about 6.8 cycles on, where the tone is far from 0, so the zero checked
    // below can only come from a rewind.
    mix(1000);
    manager.stop(-1);
    EXPECT_FALSE(manager.is_playing(0));
    EXPECT_FALSE(manager.is_playing(17));
    manager.buffer(17)->play();
    EXPECT_EQ(mix(1)[0], 0);   // the first frame of the tone
    manager.set_volume(17, 250);
    EXPECT_EQ(manager.buffer(17)->volume_units(), 0);
    manager.set_volume(17, -5);
    EXPECT_EQ(manager.buffer(17)->volume_units(), -10000);
}

TEST(SoundManager, PlayLoadsTheFileEveryTime)
{
    TEST_HOME home;
    FOLDER folder = home.folder();
    // The ASSERT leaves only this lambda, not the test. Closing the file flushes it before the
    // manager opens it again.
    auto write = [&](const std::vector<uint8_t> &bytes) {
        std::FILE *file = folder.open_file("wb", "click.wav");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    };
    write(make_wav({}, tone(44100, 8000, 300)));
    SOUND_MANAGER manager;
    EXPECT_EQ(manager.play(3, &folder, "missing.wav", 50, false), -1);
    EXPECT_EQ(manager.play(3, &folder, "CLICK.WAV", 250, true), 3);   // case-blind names
    EXPECT_TRUE(manager.is_playing(3));
    EXPECT_TRUE(manager.buffer(3)->loop());
    EXPECT_EQ(manager.buffer(3)->volume_units(), 0);
    EXPECT_EQ(manager.buffer(3)->pan_units(), 0);
    const std::vector<int16_t> loud = mix(4410);
    // Playing again reloads: a changed file is what plays next.
    write(make_wav({}, tone(44100, 800, 300)));
    // Volume 100 equals the clamped 250 used before, so the tenfold drop in level comes from the
    // file alone, 8000 against 800.
    EXPECT_EQ(manager.play(3, &folder, "click.wav", 100, false), 3);
    const std::vector<int16_t> quiet = mix(4410);
    EXPECT_NEAR(rms(quiet, 0) * 10, rms(loud, 0), rms(loud, 0) * 0.02);
    manager.stop(3);
    EXPECT_FALSE(manager.is_playing(3));
    // The file exists, but without a folder to look in the play is refused.
    EXPECT_EQ(manager.play(3, nullptr, "click.wav", 100, false), -1);
}
