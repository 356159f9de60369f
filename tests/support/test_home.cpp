// test_home.cpp - the temporary home folder of a test.
#include "support/test_home.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

// Points KVRN_HOME at a fresh temporary folder while the object lives, then restores the earlier
// value or its absence and deletes the folder.
TEST_HOME::TEST_HOME()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kvrn-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "cannot make a temporary home folder";
    // mkdtemp has replaced the X's in place, so pattern now holds the real path.
    home_path = pattern;
    if (const char *old = std::getenv("KVRN_HOME")) {
        // Copied, since the later setenv may invalidate getenv's pointer.
        saved_home = old;
        had_saved_home = true;
    }
    for (const char *sub : {"data/kvrn13", "config/kvrn13", "cache/kvrn13"})
        std::filesystem::create_directories(std::filesystem::path(home_path) / sub);
    setenv("KVRN_HOME", home_path.c_str(), 1);
    reset_folder_roots();
    set_standard_custom_roots(true);
}

TEST_HOME::~TEST_HOME()
{
    reset_folder_roots();
    if (had_saved_home)
        setenv("KVRN_HOME", saved_home.c_str(), 1);
    else
        unsetenv("KVRN_HOME");
    // With an error code remove_all reports failure without throwing a filesystem error from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(home_path, ignored);   // never follows links
}

FOLDER TEST_HOME::folder() const
{
    FOLDER home;
    home.set_from_existing_path(home_path.c_str());
    return home;
}
