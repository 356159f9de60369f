// vcdiff_bench.cpp - encode and decode times and delta sizes on a
// league-sized file and an edited copy, beside xdelta3's on the same files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/vcdiff.h"

#include "../tests/support/repeated_words.h"
#include "../tests/support/run_program.h"
#include "../tests/support/sample_league_file.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The same two byte sequences are kept in memory for the vcdiff functions and on disk for xdelta3,
// which can only be given file names. Both sides therefore work on identical input.
struct FIXTURE {
    Bytes original = sample_league_file::make_original(4 << 20);
    // Members are initialised in the order they are declared, so original has to stay above
    // edited, which is built from it.
    Bytes edited = sample_league_file::make_edited(original);
    std::filesystem::path folder;

    FIXTURE()
    {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string, and
        // afterwards it holds the name of the new folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "kvrn_vcdiff_bench_XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : "/tmp";
        write(path("old.dat"), original);
        write(path("new.dat"), edited);
    }
    ~FIXTURE() { std::filesystem::remove_all(folder); }

    std::string path(const char *name) const { return (folder / name).string(); }

    static void write(const std::string &file, const Bytes &bytes)
    {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // another process opens the file.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()),
                                                    std::streamsize(bytes.size()));
    }
    static size_t file_size(const std::string &file)
    {
        // With an error_code the call does not throw, so a file that was never written counts as 0
        // bytes.
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        return error ? 0 : size_t(size);
    }
};

FIXTURE &fixture()
{
    // Built on the first call and shared from then on. The benchmarks call fixture() before their
    // loops, which keeps the cost of making and writing the files out of the timings.
    static FIXTURE instance;
    return instance;
}

void set_counters(benchmark::State &state, size_t delta_size)
{
    state.counters["target_bytes"] = double(fixture().edited.size());
    state.counters["delta_bytes"] = double(delta_size);
    // Throughput is counted in bytes of the edited file for encoding and decoding alike, not in
    // delta bytes, so the rates can be compared with each other.
    state.SetBytesProcessed(int64_t(state.iterations() * fixture().edited.size()));
}

void BM_VcdiffEncode(benchmark::State &state)
{
    const FIXTURE &data = fixture();
    Bytes delta;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so later iterations can reuse the memory of
        // earlier ones.
        delta.clear();
        vcdiff_encode(data.original.data(), data.original.size(), data.edited.data(), data.edited.size(), &delta);
        benchmark::DoNotOptimize(delta.data());
    }
    set_counters(state, delta.size());
}
BENCHMARK(BM_VcdiffEncode)->Unit(benchmark::kMillisecond);

void BM_VcdiffDecode(benchmark::State &state)
{
    const FIXTURE &data = fixture();
    Bytes delta, target;
    // The delta is made once, outside the timed loop, so only decoding is measured.
    vcdiff_encode(data.original.data(), data.original.size(), data.edited.data(), data.edited.size(), &delta);
    for (auto _ : state) {
        if (!vcdiff_decode(data.original.data(), data.original.size(), delta.data(), delta.size(), &target))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(target.data());
    }
    set_counters(state, delta.size());
}
BENCHMARK(BM_VcdiffDecode)->Unit(benchmark::kMillisecond);

// Repetitive text, where the hash chains are longest: 2 MB of eight words
// with sixty edits, in turn and in random order.
void BM_VcdiffEncodeRepeatedWords(benchmark::State &state)
{
    // Arg(0) gives the words in turn and Arg(1) gives them in random order.
    const auto order = state.range(0) ? repeated_words::ORDER::RANDOM : repeated_words::ORDER::IN_TURN;
    const Bytes text = repeated_words::make_text(2 << 20, order);
    const Bytes edited = repeated_words::make_edited(text, 60);
    Bytes delta;
    for (auto _ : state) {
        delta.clear();
        vcdiff_encode(text.data(), text.size(), edited.data(), edited.size(), &delta);
        benchmark::DoNotOptimize(delta.data());
    }
    state.counters["target_bytes"] = double(edited.size());
    state.counters["delta_bytes"] = double(delta.size());
    state.SetBytesProcessed(int64_t(state.iterations() * edited.size()));
}
BENCHMARK(BM_VcdiffEncodeRepeatedWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// xdelta3 as a separate process, so its times include start-up and files.
void BM_Xdelta3Encode(benchmark::State &state)
{
    const FIXTURE &data = fixture();
    for (auto _ : state) {
        // -f lets each iteration overwrite the delta left by the one before, and -S none turns off
        // secondary compression, so the size compared is that of the plain delta.
        if (run_program({"xdelta3", "-e", "-f", "-S", "none", "-s", data.path("old.dat"), data.path("new.dat"),
                         data.path("xdelta3.vcdiff")})
            != 0)
            state.SkipWithError("xdelta3 is not available");
    }
    set_counters(state, FIXTURE::file_size(data.path("xdelta3.vcdiff")));
}
// The work is done in a child process, which this process's CPU time would miss, so wall time is
// used.
BENCHMARK(BM_Xdelta3Encode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Xdelta3Decode(benchmark::State &state)
{
    const FIXTURE &data = fixture();
    // The delta is written here too, so this benchmark also works when a filter leaves the encode
    // one out.
    run_program({"xdelta3", "-e", "-f", "-S", "none", "-s", data.path("old.dat"), data.path("new.dat"),
                 data.path("xdelta3.vcdiff")});
    for (auto _ : state) {
        if (run_program({"xdelta3", "-d", "-f", "-s", data.path("old.dat"), data.path("xdelta3.vcdiff"),
                         data.path("decoded.dat")})
            != 0)
            state.SkipWithError("xdelta3 is not available");
    }
    set_counters(state, FIXTURE::file_size(data.path("xdelta3.vcdiff")));
}
BENCHMARK(BM_Xdelta3Decode)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
