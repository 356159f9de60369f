// source_data.h - the shipped data folder of the source tree, for tests that
// read or copy the files the program installs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// "<source tree>/data": the program finds the same folder as its installed
// data, by the "data" search of the folder roots.
inline std::string source_data_folder()
{
    return (std::filesystem::path(KVRN_TEST_DATA_DIR).parent_path() / "data").string();
}

// The default skin's sources from the source tree into skin_folder: its
// folders and "skin.cfg", never what compiling it left beside them. A test
// program that starts the game compiles the skin into the tree, so while it
// runs "skin.bin", "skin_bin.cfg" and their temporary files come and go
// there, and copying the whole folder could meet one that is renamed away;
// a compiled skin left there may also predate its sources or the fonts.
inline bool is_compiled_skin_file(std::string_view name)
{
    return name == "skin.bin" || name == "skin_bin.cfg" || name.ends_with(".tmp");
}

inline void copy_skin_sources(const std::string &skin_folder)
{
    namespace fs = std::filesystem;
    fs::create_directories(skin_folder);
    for (const fs::directory_entry &entry : fs::directory_iterator(source_data_folder() + "/skins/default")) {
        const std::string name = entry.path().filename().string();
        if (is_compiled_skin_file(name))
            continue;
        fs::copy(entry.path(), skin_folder + "/" + name, fs::copy_options::recursive);
    }
}

// Every folder and file of the shipped data linked into installed (one
// that is there already stays), so a test reads the shipped world beside
// its own copy of the skin.
inline void link_source_data_folders(const std::string &installed)
{
    namespace fs = std::filesystem;
    for (const fs::directory_entry &entry : fs::directory_iterator(source_data_folder())) {
        const std::string name = entry.path().filename().string();
        if (!fs::exists(installed + "/" + name))
            fs::create_directory_symlink(entry.path(), installed + "/" + name);
    }
}

// Every shipped data folder but the skins, linked into installed (a window
// child's "$MYAPPDATA", which holds a copy of the skins): what making a new
// league reads.
inline void link_shipped_data(const std::string &installed)
{
    for (const auto &entry : std::filesystem::directory_iterator(source_data_folder())) {
        const std::string name = entry.path().filename().string();
        const std::filesystem::path target = std::filesystem::path(installed) / name;
        if (name != "skins" && !std::filesystem::exists(target))
            std::filesystem::create_directory_symlink(entry.path(), target);
    }
}
