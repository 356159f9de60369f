// source_data.h - the shipped data folder of the source tree, for tests that
// read or copy the files the program installs.
#pragma once

#include <filesystem>
#include <string>

// "<source tree>/data": the program finds the same folder as its installed
// data, by the "data" search of the folder roots.
inline std::string source_data_folder()
{
    return (std::filesystem::path(KVRN_TEST_DATA_DIR).parent_path() / "data").string();
}
