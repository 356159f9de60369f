// league_archive_commit_fuzz.cpp - the league archive a general manager
// downloads from the commissioner's web space, from arbitrary bytes: it is
// unpacked and its files committed into a league folder of one saved
// record file. Nothing is written outside the league folder, and an
// archive that is refused leaves the league's files as they were.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "online/league_files/league_files_load.h"
#include "platform/folder.h"

// The folders lie in the home, so the fuzzer runs in a home of its own; the
// replaying test makes one itself.
#ifndef LEAGUE_ARCHIVE_COMMIT_FUZZ_REPLAY
#include "support/test_home.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

namespace {

namespace fs = std::filesystem;

// Every file under the folder (the unpack folder aside) with its bytes.
std::map<std::string, std::string> league_archive_files(const fs::path &root)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const std::string relative = fs::relative(it->path(), root).string();
        if (relative.rfind("league/import_export/league_files_unpacked", 0) == 0 || !it->is_regular_file())
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        files[relative] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FOLDER base("$MYCUSTDATA/archive_commit_fuzz", true);
    const fs::path root = base.native_path("");
    std::error_code ignored;
    fs::remove_all(root / "league", ignored);
    fs::create_directories(root / "league" / "import_export");
    std::ofstream(root / "league" / "world.dat", std::ios::binary) << "the last good save";
    FOLDER league, import_export;
    if (!league.set_from_existing_path((root / "league").string().c_str())
        || !import_export.set_from_existing_path((root / "league" / "import_export").string().c_str()))
        std::abort();
    if (FILE *out = import_export.open_file("wb", "League.tar")) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    const std::map<std::string, std::string> before = league_archive_files(root);
    const bool put = put_league_archive_into_league(import_export, "League.tar", league);
    const std::map<std::string, std::string> after = league_archive_files(root);
    for (const auto &[name, text] : after)
        if (name.rfind("league/", 0) != 0)
            std::abort();   // written outside the league folder
    if (!put && after != before)
        std::abort();   // a refused archive changed the league's files
    fs::remove_all(root, ignored);
    return 0;
}
