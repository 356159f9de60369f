// vcdiff_test.cpp - deltas rebuild their targets, hand-made deltas decode as
// the format says, damaged ones fail cleanly, and xdelta3 and a decoder under
// node agree with us.
#include "platform/vcdiff.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <type_traits>

#include "support/file_contents.h"
#include "support/repeated_words.h"
#include "support/run_program.h"
#include "support/sample_league_file.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytes_of(const std::string &text) { return Bytes(text.begin(), text.end()); }

// Checksums are off unless asked for; asking for them also changes the version byte of the delta.
Bytes encode(const Bytes &dictionary, const Bytes &target, bool add_checksums = false)
{
    Bytes delta;
    VCDIFF_ENCODE_OPTIONS options;
    options.add_checksums = add_checksums;
    vcdiff_encode(dictionary.data(), dictionary.size(), target.data(), target.size(), &delta, options);
    return delta;
}

// The target is handed on with whatever it already holds, so tests can fill it first and see
// whether it is replaced on success and emptied on failure.
bool decode(const Bytes &dictionary, const Bytes &delta, Bytes *target,
            const VCDIFF_DECODE_LIMITS &limits = VCDIFF_DECODE_LIMITS())
{
    return vcdiff_decode(dictionary.data(), dictionary.size(), delta.data(), delta.size(), target, limits);
}

// Builds deltas by hand, byte by byte.
struct DELTA_WRITER {
    // The header is five bytes: three of magic, the version at offset 3 and the header flags at
    // offset 4. The first window therefore starts at offset 5, and tests that patch or cut a delta
    // count on these offsets.
    explicit DELTA_WRITER(uint8_t version = 0x00) : bytes{0xD6, 0xC3, 0xC4, version, 0x00} {}
    Bytes bytes;

    // Writes base 128 with the highest group first and the top bit set on all bytes but the last.
    // 1000000 is 61 * 16384 + 4 * 128 + 64, which gives BD 84 40. The loop tests at its end, so
    // that zero still takes one byte.
    static void integer(Bytes *out, uint64_t value)
    {
        Bytes groups;
        do {
            // Groups are made from the low end and put in front. The first one made is the last
            // one written, so it alone goes without the top bit.
            groups.insert(groups.begin(), uint8_t((value & 0x7F) | (groups.empty() ? 0 : 0x80)));
            value >>= 7;
        } while (value);
        out->insert(out->end(), groups.begin(), groups.end());
    }

    // One window; source_size 0 means none.
    void window(uint8_t indicator, uint64_t source_size, uint64_t source_position, uint64_t target_size,
                const Bytes &data, const Bytes &instructions, const Bytes &addresses,
                const Bytes &checksum = {})
    {
        // Nothing is checked here: sizes and flags are written as given, which lets tests claim
        // more or less than the sections hold.
        bytes.push_back(indicator);
        // Bit 1 takes the source from the dictionary, bit 2 from the target made so far. Size and
        // position are present only with one of them; a reader would otherwise take them for the
        // next fields.
        if (indicator & 3) {
            integer(&bytes, source_size);
            integer(&bytes, source_position);
        }
        // Collected apart from the output because its length has to be written ahead of it.
        Bytes encoding;
        integer(&encoding, target_size);
        // The flags for compressed sections; zero means that none is.
        encoding.push_back(0);
        integer(&encoding, data.size());
        integer(&encoding, instructions.size());
        integer(&encoding, addresses.size());
        // The checksum stands between the section lengths and the sections, and it is counted in
        // the length of the encoding.
        encoding.insert(encoding.end(), checksum.begin(), checksum.end());
        for (const Bytes *section : {&data, &instructions, &addresses})
            encoding.insert(encoding.end(), section->begin(), section->end());
        integer(&bytes, encoding.size());
        bytes.insert(bytes.end(), encoding.begin(), encoding.end());
    }
};

uint32_t adler_of(const std::string &text)
{
    // The inner call with a null buffer returns Adler-32's starting value, which is 1 and not 0.
    return uint32_t(adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef *>(text.data()),
                            uInt(text.size())));
}

// The checksum as xdelta3 writes it under the standard version byte.
Bytes big_endian_adler(const std::string &text)
{
    const uint32_t sum = adler_of(text);
    return {uint8_t(sum >> 24), uint8_t(sum >> 16), uint8_t(sum >> 8), uint8_t(sum)};
}

// The checksum as a base-128 integer, as the extended version byte has it.
Bytes integer_adler(const std::string &text)
{
    Bytes bytes;
    DELTA_WRITER::integer(&bytes, adler_of(text));
    return bytes;
}

// Makes a folder of its own for one test and deletes it with all its contents when the test ends,
// on an early return from a failed ASSERT as well.
class TEMP_FOLDER {
public:
    TEMP_FOLDER()
    {
        // mkdtemp replaces the X's in place, so it needs a writable string, and pattern holds the
        // real name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "kvrn_vcdiff_XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TEMP_FOLDER() { std::filesystem::remove_all(path); }
    std::string file(const std::string &name) const { return path + "/" + name; }
    // Lets tests show that no temporary file stayed behind. Subfolders count as one entry and are
    // not entered.
    size_t entry_count() const
    {
        return size_t(std::distance(std::filesystem::directory_iterator(path),
                                    std::filesystem::directory_iterator()));
    }

    std::string path;
};

}  // namespace

TEST(VcdiffCodec, RoundTripsRebuildTheTarget)
{
    const Bytes original = sample_league_file::make_original(300000);
    const Bytes edited = sample_league_file::make_edited(original);
    Bytes repetitive;
    // Repeats six letters and moves them all up by one every 1000 bytes, so matches within the
    // target break off four times.
    for (int i = 0; i < 5000; ++i)
        repetitive.push_back(uint8_t("league"[i % 6] + i / 1000));
    Bytes with_runs = bytes_of("head");
    with_runs.insert(with_runs.end(), 70000, 0);
    with_runs.insert(with_runs.end(), 9, 'x');
    with_runs.insert(with_runs.end(), {1, 2, 3});
    // Crosses the encoder's window size, so several windows are written.
    const Bytes large = sample_league_file::make_original(9 << 20, 7);
    const Bytes large_edited = sample_league_file::make_edited(large, 8);
    const Bytes words = repeated_words::make_text(200000, repeated_words::ORDER::RANDOM);

    struct CASE {
        const char *name;
        Bytes dictionary;
        Bytes target;
    };
    // Most cases differ in what the encoder can copy from: the dictionary, the target itself, or
    // nothing. "abcab" against "abc" offers only very short matches.
    const CASE cases[] = {
        {"empty target", original, {}},
        {"empty dictionary", {}, edited},
        {"both empty", {}, {}},
        {"identical", original, original},
        {"edited copy", original, edited},
        {"unrelated dictionary", bytes_of("nothing in common"), original},
        {"self repeating", {}, repetitive},
        {"runs", bytes_of("hea"), with_runs},
        {"shorter than a match", bytes_of("abc"), bytes_of("abcab")},
        {"several windows", large, large_edited},
        {"repeated words", words, repeated_words::make_edited(words, 20)},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        for (bool checksums : {true, false}) {
            const Bytes delta = encode(test.dictionary, test.target, checksums);
            // Checksums need the extended version byte; every delta has a window.
            ASSERT_GT(delta.size(), 5u);
            EXPECT_EQ(delta[3], checksums ? 'S' : 0);
            // Decoding must replace these bytes, not append to them; for the empty target it must
            // clear them.
            Bytes rebuilt = bytes_of("stale");
            ASSERT_TRUE(decode(test.dictionary, delta, &rebuilt));
            EXPECT_TRUE(rebuilt == test.target);
        }
    }
}

// Correct but wasteful deltas would pass the round trips, so the sizes are bounded here.
TEST(VcdiffCodec, DeltasAreCompact)
{
    const Bytes original = sample_league_file::make_original(1 << 20);
    const Bytes edited = sample_league_file::make_edited(original);
    EXPECT_LT(encode(original, original).size(), 64u);
    EXPECT_LT(encode(original, edited).size(), edited.size() / 10);
    Bytes zeros(1 << 20, 0);
    EXPECT_LT(encode({}, zeros).size(), 32u);

    // Sixty edits in 2 MB of repeated words: the matcher must find where the
    // old text goes on after each edit, not a nearby copy of the same words.
    for (repeated_words::ORDER order : {repeated_words::ORDER::IN_TURN, repeated_words::ORDER::RANDOM}) {
        SCOPED_TRACE(order == repeated_words::ORDER::IN_TURN ? "in turn" : "random order");
        const Bytes text = repeated_words::make_text(2 << 20, order);
        // 2048 bytes for 60 edits leave about 34 bytes for each, the edit's own new text included.
        EXPECT_LT(encode(text, repeated_words::make_edited(text, 60)).size(), 2048u);
    }
}

TEST(VcdiffCodec, HandMadeDeltaDecodesEveryInstructionKind)
{
    // One delta with three windows, whose outputs of 0, 15 and 11 bytes are joined in order. The
    // source size of 8 is the whole dictionary "abcdefgh".
    DELTA_WRITER writer;
    // An empty window holding a copy of zero bytes (explicit size 0).
    writer.window(0x01, 8, 0, 0, {}, {19, 0}, {3});
    // Source from the dictionary: COPY 4 (self), ADD "XY", RUN 3 'z', then an
    // overlapping COPY 6 two bytes back (here mode) that repeats "zz".
    writer.window(0x01, 8, 0, 15, bytes_of("XYz"), {20, 3, 0, 3, 38}, {0, 2});
    // Source from the target so far (its first 4 bytes), with an Adler-32:
    // COPY 4 (self), COPY 4 of the same address (same cache), COPY 3 one
    // past the last address (near cache).
    writer.window(0x02 | 0x04, 4, 0, 11, {}, {20, 116, 51, 3}, {0, 0, 1}, big_endian_adler("abcdabcdbcd"));
    Bytes target;
    ASSERT_TRUE(decode(bytes_of("abcdefgh"), writer.bytes, &target));
    // In the second window "abcd", "XY" and "zzz" make 9 bytes. The copy then stands at address 8
    // + 9 = 17 and goes back 2 to 15, the second z; it reads bytes it has itself just written,
    // giving six more. In the third window the near cache holds address 0, and the offset 1 makes
    // the last copy start at 'b'.
    EXPECT_EQ(std::string(target.begin(), target.end()), "abcdXYzzzzzzzzzabcdabcdbcd");
}

TEST(VcdiffCodec, ChecksumTakesTheFormOfItsVersionByte)
{
    // Under 'S' the checksum is a base-128 integer after the section lengths.
    DELTA_WRITER extended('S');
    // COPY 4 from address 0 gives "abcd" and ADD 2 gives "XY", the six bytes that the checksum
    // covers.
    extended.window(0x01 | 0x04, 8, 0, 6, bytes_of("XY"), {20, 3}, {0}, integer_adler("abcdXY"));
    Bytes target;
    ASSERT_TRUE(decode(bytes_of("abcdefgh"), extended.bytes, &target));
    EXPECT_EQ(std::string(target.begin(), target.end()), "abcdXY");

    DELTA_WRITER wrong('S');
    // The structure is sound and the checksum well formed, but it belongs to a different text, so
    // only comparing it can reject the delta.
    wrong.window(0x01 | 0x04, 8, 0, 6, bytes_of("XY"), {20, 3}, {0}, integer_adler("abcdXZ"));
    EXPECT_FALSE(decode(bytes_of("abcdefgh"), wrong.bytes, &target));
    DELTA_WRITER raw_under_extended('S');
    // The Adler-32 of "abcdXY" is 07F7023C. Read as a base-128 integer, its first byte 07 has no
    // top bit and ends the number at once, which leaves three bytes too many for the sections.
    raw_under_extended.window(0x01 | 0x04, 8, 0, 6, bytes_of("XY"), {20, 3}, {0}, big_endian_adler("abcdXY"));
    EXPECT_FALSE(decode(bytes_of("abcdefgh"), raw_under_extended.bytes, &target));

    // Our own checksums catch a changed data byte that the structure cannot.
    const std::string text = "a text of forty-odd bytes without repeats";
    for (bool checksums : {false, true}) {
        Bytes delta = encode({}, bytes_of(text), checksums);
        // With no dictionary and no repeats the text stands in the delta as plain data, so it can
        // be found and changed there without touching an instruction.
        const auto at = std::search(delta.begin(), delta.end(), text.begin(), text.end());
        ASSERT_NE(at, delta.end());
        *at ^= 0x20;
        // Without a checksum the changed letter goes unnoticed and decoding succeeds; with one it
        // must fail.
        EXPECT_EQ(decode({}, delta, &target), !checksums);
    }
}

// Each case damages one thing in a small delta. Every failure must also empty the target, so that
// a caller cannot take old or half-made bytes for a result.
TEST(VcdiffCodec, DamagedDeltasFailAndLeaveNoTarget)
{
    const Bytes dictionary = bytes_of("abcdefgh");
    // The source position is always 0 here, so addresses below source_size point straight into the
    // dictionary.
    auto one_window = [](uint8_t indicator, uint64_t source_size, uint64_t target_size, const Bytes &data,
                         const Bytes &instructions, const Bytes &addresses, const Bytes &checksum = {}) {
        DELTA_WRITER writer;
        writer.window(indicator, source_size, 0, target_size, data, instructions, addresses, checksum);
        return writer.bytes;
    };
    // Takes the delta by value, so the undamaged one stays as it is for the other cases.
    auto patched = [](Bytes bytes, size_t at, uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    // All its integers are below 128 and take one byte each. Offset 5 holds the window flags, 6
    // and 7 the source size and position, 8 the length of the encoding, 9 the target size and 10
    // the flags for compressed sections. The patches below rely on this.
    const Bytes sound = one_window(0x01, 8, 6, bytes_of("XY"), {20, 3}, {0});
    Bytes trailing = sound;
    trailing.push_back(0x01);   // a second window cut short

    struct CASE {
        const char *name;
        Bytes delta;
    };
    // Address cases turn on the source of 8 bytes: with nothing written yet the current address is
    // 8, so a copy may start at 7 at the latest. Address 8 fails, and 9 back from here would be
    // -1. Sections must be used up exactly: one byte left over fails just as one missing does. The
    // bytes of the overlong integer all have the top bit set, so the number is still unfinished
    // when its section ends.
    const CASE cases[] = {
        {"wrong magic", patched(sound, 1, 0x00)},
        {"secondary compression", patched(sound, 4, 0x01)},
        {"custom code table", patched(sound, 4, 0x02)},
        {"compressed sections", patched(sound, 10, 0x01)},
        {"window claims more than it makes", one_window(0x01, 8, 7, bytes_of("XY"), {20, 3}, {0})},
        {"window claims less than it makes", one_window(0x01, 8, 5, bytes_of("XY"), {20, 3}, {0})},
        {"address past the source", one_window(0x01, 8, 4, {}, {20}, {9})},
        {"address at here", one_window(0x01, 8, 4, {}, {20}, {8})},
        {"here offset before the start", one_window(0x01, 8, 4, {}, {36}, {9})},
        {"source segment past the dictionary", one_window(0x01, 9, 4, {}, {20}, {0})},
        {"target source before any target", one_window(0x02, 1, 4, {}, {20}, {0})},
        {"both source kinds", one_window(0x03, 1, 4, {}, {20}, {0})},
        {"add without data", one_window(0x00, 0, 2, bytes_of("X"), {3}, {})},
        {"data left over", one_window(0x00, 0, 1, bytes_of("XY"), {2}, {})},
        {"address left over", one_window(0x01, 8, 4, {}, {20}, {0, 0})},
        {"copy without address", one_window(0x01, 8, 4, {}, {20}, {})},
        {"explicit size missing", one_window(0x00, 0, 1, bytes_of("X"), {1}, {})},
        {"overlong integer", one_window(0x00, 0, 1, bytes_of("X"), {1, 0x80, 0x80, 0x80, 0x80, 0x80,
                                                                   0x80, 0x80, 0x80, 0x80, 0x81}, {})},
        {"wrong checksum", one_window(0x05, 8, 6, bytes_of("XY"), {20, 3}, {0}, {0, 0, 0, 1})},
        {"unknown window bit", patched(sound, 5, 0x09)},
        {"cut second window", trailing},
        {"header without a window", Bytes(sound.begin(), sound.begin() + 5)},
        {"unknown version", patched(sound, 3, 0x01)},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        Bytes target = bytes_of("old");
        EXPECT_FALSE(decode(dictionary, test.delta, &target));
        EXPECT_TRUE(target.empty());
    }
    // The undamaged delta decodes, so the failures above come from the damage and not from the way
    // the delta was built.
    Bytes target;
    ASSERT_TRUE(decode(dictionary, sound, &target));
    EXPECT_EQ(std::string(target.begin(), target.end()), "abcdXY");
}

TEST(VcdiffCodec, TruncatedDeltasFail)
{
    const Bytes original = sample_league_file::make_original(4000);
    const Bytes edited = sample_league_file::make_edited(original, 5);
    for (bool checksums : {true, false}) {
        const Bytes delta = encode(original, edited, checksums);
        // Right after the header too: a delta has at least one window.
        for (size_t cut = 0; cut < delta.size(); ++cut) {
            // Takes each proper prefix, from no bytes at all to all but the last. A cut at 5
            // leaves a complete header and nothing else.
            Bytes target;
            EXPECT_FALSE(decode(original, Bytes(delta.begin(), delta.begin() + long(cut)), &target))
                << "cut at " << cut;
        }
    }
}

TEST(VcdiffCodec, LimitsBoundWhatADeltaMayClaim)
{
    // A run of a million bytes from a delta of a dozen.
    DELTA_WRITER writer;
    // Instruction 0 is a RUN with its size given after it, here 1000000 in base 128, and the
    // single data byte 7 is the one repeated.
    writer.window(0x00, 0, 0, 1000000, {7}, {0, 0xBD, 0x84, 0x40}, {});
    Bytes target;
    ASSERT_TRUE(decode({}, writer.bytes, &target));
    EXPECT_EQ(target.size(), 1000000u);

    VCDIFF_DECODE_LIMITS small_window;
    // One byte less than the window claims, so the limit is tested right at its edge.
    small_window.max_window_size = 999999;
    EXPECT_FALSE(decode({}, writer.bytes, &target, small_window));
    VCDIFF_DECODE_LIMITS small_total;
    // This is 4194304: four windows of a million bytes fit and the fifth goes past it, though no
    // window is too large by itself. The four good ones must not be left in the target.
    small_total.max_target_size = 4 << 20;
    DELTA_WRITER many;
    for (int i = 0; i < 5; ++i)
        many.window(0x00, 0, 0, 1000000, {7}, {0, 0xBD, 0x84, 0x40}, {});
    EXPECT_FALSE(decode({}, many.bytes, &target, small_total));
    EXPECT_TRUE(target.empty());
}

// The wrappers' paths cannot be given in each other's place.
static_assert(!std::is_invocable_v<decltype(vcdiff_decode_file), VCDIFF_DICTIONARY_PATH, VCDIFF_DELTA_PATH,
                                   VCDIFF_TARGET_PATH>);
// The two functions take their last two paths in opposite order: decoding has the target before
// the delta, encoding the delta before the target. Separate types turn a mix-up into a compile
// error instead of an overwritten file.
static_assert(!std::is_invocable_v<decltype(vcdiff_encode_file), VCDIFF_DICTIONARY_PATH, VCDIFF_TARGET_PATH,
                                   VCDIFF_DELTA_PATH>);
// The constructors are explicit. If plain strings converted by themselves, the separate types
// would protect nothing.
static_assert(!std::is_convertible_v<std::string, VCDIFF_TARGET_PATH>);
static_assert(!std::is_convertible_v<const char *, VCDIFF_DELTA_PATH>);

TEST(VcdiffFiles, EncodeThenDecodeRebuildsTheFile)
{
    TEMP_FOLDER folder;
    const Bytes original = sample_league_file::make_original(50000);
    const Bytes edited = sample_league_file::make_edited(original);
    write_file_bytes(folder.file("old.dat"), original);
    write_file_bytes(folder.file("new.dat"), edited);
    ASSERT_EQ(vcdiff_encode_file(VCDIFF_DICTIONARY_PATH(folder.file("old.dat")),
                                 VCDIFF_DELTA_PATH(folder.file("new.vcdiff")),
                                 VCDIFF_TARGET_PATH(folder.file("new.dat"))),
              VCDIFF_OK);
    // The name holds E9, a single byte for e acute. The literal is split after it because the 'b'
    // that follows would count as a hex digit.
    ASSERT_EQ(vcdiff_decode_file(VCDIFF_DICTIONARY_PATH(folder.file("old.dat")),
                                 VCDIFF_TARGET_PATH(folder.file("r\xe9" "built.dat")),
                                 VCDIFF_DELTA_PATH(folder.file("new.vcdiff"))),
              VCDIFF_OK);
    // Paths are program text; the file system sees them in UTF-8.
    EXPECT_TRUE(file_bytes(folder.file("r\xc3\xa9" "built.dat")) == edited);
    // The two inputs, the delta and the rebuilt file, and no temporary file besides.
    EXPECT_EQ(folder.entry_count(), 4u);
}

TEST(VcdiffFiles, FailuresLeaveTheOldTargetAlone)
{
    TEMP_FOLDER folder;
    write_file_bytes(folder.file("old.dat"), bytes_of("the dictionary"));
    write_file_bytes(folder.file("target.dat"), bytes_of("saved before"));
    Bytes delta = encode(bytes_of("the dictionary"), bytes_of("the new version of the dictionary"));
    // Copied before the last byte is changed below, so this header is intact and the lack of a
    // window is its only defect.
    write_file_bytes(folder.file("header_only.vcdiff"), Bytes(delta.begin(), delta.begin() + 5));
    delta.back() ^= 0x40;
    write_file_bytes(folder.file("bad.vcdiff"), delta);

    const VCDIFF_DICTIONARY_PATH dictionary(folder.file("old.dat"));
    const VCDIFF_TARGET_PATH target(folder.file("target.dat"));
    EXPECT_EQ(vcdiff_decode_file(dictionary, target, VCDIFF_DELTA_PATH(folder.file("bad.vcdiff"))),
              VCDIFF_BAD_DELTA);
    EXPECT_EQ(vcdiff_decode_file(dictionary, target, VCDIFF_DELTA_PATH(folder.file("header_only.vcdiff"))),
              VCDIFF_BAD_DELTA);
    EXPECT_EQ(vcdiff_decode_file(dictionary, target, VCDIFF_DELTA_PATH(folder.file("missing.vcdiff"))),
              VCDIFF_READ_FAILED);
    // A folder opens as a path but cannot be read as a file. The delta is bad as well, so the
    // result shows that a failed read is reported ahead of a bad delta.
    EXPECT_EQ(vcdiff_decode_file(VCDIFF_DICTIONARY_PATH(folder.path), target,
                                 VCDIFF_DELTA_PATH(folder.file("bad.vcdiff"))),
              VCDIFF_READ_FAILED);
    EXPECT_EQ(vcdiff_encode_file(dictionary, VCDIFF_DELTA_PATH(folder.file("out.vcdiff")),
                                 VCDIFF_TARGET_PATH(folder.file("missing.dat"))),
              VCDIFF_READ_FAILED);
    // The parent folder does not exist. target.dat is the input here, and both inputs can be read,
    // so only the writing can fail.
    EXPECT_EQ(vcdiff_encode_file(dictionary, VCDIFF_DELTA_PATH(folder.file("no/such/folder.vcdiff")), target),
              VCDIFF_WRITE_FAILED);
    EXPECT_TRUE(file_bytes(folder.file("target.dat")) == bytes_of("saved before"));
    // Two dictionary and target files and two deltas, all written by the test itself; the failed
    // encodings must not have added an output.
    EXPECT_EQ(folder.entry_count(), 4u);   // no partial file left behind
}

// Dictionaries and targets that other decoders must rebuild from our
// default deltas exactly.
struct CROSS_CASE {
    const char *name;
    Bytes dictionary;
    Bytes target;
};

// Covers a long dictionary with edits, a window without output, text full of near-identical
// matches, and a target that can copy only from itself.
std::vector<CROSS_CASE> cross_check_cases()
{
    const Bytes original = sample_league_file::make_original(3 << 20);
    const Bytes words = repeated_words::make_text(2 << 20, repeated_words::ORDER::IN_TURN);
    return {{"edited league file", original, sample_league_file::make_edited(original)},
            {"empty target", original, {}},
            {"repeated words", words, repeated_words::make_edited(words, 60)},
            {"no dictionary", {}, bytes_of("a short file made from nothing, twice: a short file")}};
}

// Rebuilds case's target with the given command (dictionary, delta and
// target paths appended); the exit status of the decoder.
int decode_elsewhere(const TEMP_FOLDER &folder, std::vector<std::string> command, const CROSS_CASE &test)
{
    // The file names here and in the caller's command must agree, because the command is run just
    // as it is given.
    write_file_bytes(folder.file("dictionary.dat"), test.dictionary);
    write_file_bytes(folder.file("ours.vcdiff"), encode(test.dictionary, test.target));
    // Removes the result of the case before; otherwise a decoder that wrote nothing could pass
    // with an old file.
    std::filesystem::remove(folder.file("rebuilt.dat"));
    return run_program(command);
}

TEST(VcdiffXdelta3, DecodesOurDefaultDeltasExactly)
{
    if (!program_exists("xdelta3"))
        GTEST_SKIP() << "xdelta3 is not installed";
    TEMP_FOLDER folder;
    for (const CROSS_CASE &test : cross_check_cases()) {
        SCOPED_TRACE(test.name);
        // -d decodes, -f allows overwriting and -s names the dictionary. The status is checked
        // before the file is read, since a failed run may leave none.
        ASSERT_EQ(decode_elsewhere(folder, {"xdelta3", "-d", "-f", "-s", folder.file("dictionary.dat"),
                                            folder.file("ours.vcdiff"), folder.file("rebuilt.dat")},
                                   test),
                  0);
        EXPECT_TRUE(file_bytes(folder.file("rebuilt.dat")) == test.target);
    }
}

TEST(VcdiffNodeDecoder, DecodesOurDefaultDeltasExactly)
{
    const std::string script = std::string(KVRN_TEST_DATA_DIR) + "/tools/vcdiff_node/decode.js";
    if (!program_exists("node"))
        GTEST_SKIP() << "node is not installed (Debian package nodejs)";
    TEMP_FOLDER folder;
    for (const CROSS_CASE &test : cross_check_cases()) {
        SCOPED_TRACE(test.name);
        const int status = decode_elsewhere(folder, {"node", script, folder.file("dictionary.dat"),
                                                     folder.file("ours.vcdiff"), folder.file("rebuilt.dat")},
                                            test);
        // Status 2 stands for a package that is not installed and not for a failed decoding, so it
        // has to be handled before the check for 0. The skip leaves the test at once, without
        // trying the remaining cases.
        if (status == 2)
            GTEST_SKIP() << "@ably/vcdiff-decoder is not installed: run npm ci in tests/tools/vcdiff_node";
        ASSERT_EQ(status, 0);
        EXPECT_TRUE(file_bytes(folder.file("rebuilt.dat")) == test.target);
    }
}

// xdelta3's deltas, plain and with its checksums, decode with ours; ours
// stay within twice the size of its uncompressed ones.
TEST(VcdiffXdelta3, WeDecodeItsDeltasAndMatchItsSize)
{
    if (!program_exists("xdelta3"))
        GTEST_SKIP() << "xdelta3 is not installed";
    TEMP_FOLDER folder;
    const std::string old_file = folder.file("old.dat"), new_file = folder.file("new.dat");
    for (const CROSS_CASE &test : cross_check_cases()) {
        SCOPED_TRACE(test.name);
        write_file_bytes(old_file, test.dictionary);
        write_file_bytes(new_file, test.target);
        // Only "-n", which turns checksums off, is passed on below. "-S" is merely the label of
        // the run that keeps them, so both forms go through our decoder.
        for (const char *checksum_flag : {"-n", "-S"}) {
            SCOPED_TRACE(checksum_flag);
            // "-S none" turns secondary compression off, which our decoder refuses, and "-A"
            // leaves out the application header.
            std::vector<std::string> command = {"xdelta3", "-e", "-f", "-S", "none", "-A"};
            if (std::string(checksum_flag) == "-n")
                command.push_back("-n");
            command.insert(command.end(), {"-s", old_file, new_file, folder.file("theirs.vcdiff")});
            ASSERT_EQ(run_program(command), 0);
            Bytes rebuilt = bytes_of("stale");
            ASSERT_TRUE(decode(test.dictionary, file_bytes(folder.file("theirs.vcdiff")), &rebuilt));
            EXPECT_TRUE(rebuilt == test.target);
        }
        // The size to compare with comes from a separate run without -A and -n, so its header data
        // and checksums count towards it. Secondary compression stays off, because our deltas have
        // none.
        ASSERT_EQ(run_program({"xdelta3", "-e", "-f", "-S", "none", "-s", old_file, new_file,
                               folder.file("reference.vcdiff")}),
                  0);
        const size_t reference_size = file_bytes(folder.file("reference.vcdiff")).size();
        // Our delta is made without checksums, as by default. The factor of two applies to the
        // tiny cases too, where the fixed header bytes weigh most.
        EXPECT_LE(encode(test.dictionary, test.target).size(), 2 * reference_size);
    }
}
