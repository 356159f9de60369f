// scratch_home.h - the benches that write files do so in a scratch home
// with the program's folder roots, removed at exit; the game data they read
// is the source tree's.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/folder.h"

// The installed data is the source tree's wherever the bench was built or
// is run from: the program's own search walks up from the executable's
// folder, and finds nothing for a build outside the tree, or a different
// tree's data, so the same source would build another league (other names,
// another schedule) and count other figures.
inline void use_source_tree_data()
{
    FOLDER shipped;
    if (shipped.set_from_existing_path(KVRN_BENCH_DATA_DIR))
        set_custom_folder_root("$APPDATA", shipped);
}

// A new scratch folder made the program's home, its folder roots set up.
inline std::string make_scratch_home()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kvrn-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    setenv("KVRN_HOME", pattern.c_str(), 1);
    reset_folder_roots();
    use_source_tree_data();
    set_standard_custom_roots(true);
    return pattern;
}

inline void use_scratch_home()
{
    static const std::string home = make_scratch_home();
    static const bool cleaned_at_exit = [] {
        return std::atexit([] { std::filesystem::remove_all(home); }) == 0;
    }();
    (void)cleaned_at_exit;
}

// A new scratch home for each run of a bench that must not see the files
// of the run before: the previous one made here is removed first.
inline std::string use_fresh_scratch_home()
{
    static std::string previous;
    if (!previous.empty())
        std::filesystem::remove_all(previous);
    const std::string pattern = make_scratch_home();
    previous = pattern;
    static const bool cleaned_at_exit = [] {
        return std::atexit([] {
            if (!previous.empty())
                std::filesystem::remove_all(previous);
        }) == 0;
    }();
    (void)cleaned_at_exit;
    return pattern;
}
