// made_once_folder.h - a costly fixture (a league played a few days, a
// compiled skin) made once per run in the build folder and copied by each
// test that needs it.
//
// Guide. Name the fixture, give everything it is made from as its inputs,
// and the function that makes it into an empty folder:
//
//     const std::string made = made_once_folder(
//         "standard-league", "preset=standard days=3 seed=7",
//         [](const std::string &folder) { return make_league_into(folder); });
//     ASSERT_FALSE(made.empty()) << "the league could not be made";
//     ASSERT_TRUE(copy_made_once_folder(made, home.path() + "/league"));
//     // ... the test opens and changes its own copy ...
//
// It lives in <test build folder>/made_once/<name>-<key>, where the key is
// a hash of the inputs and of the test program itself: a rebuilt program
// makes it again, the same inputs from the same program find it made. The
// first process of the run to ask makes it; the others (CTest runs each
// suite as a process, many at once) wait for it and copy it, so a fixture
// is made at most once per program per build. Never change the made folder
// itself: tests copy it, and each test changes only its copy.
#pragma once

#include <functional>
#include <string>

// The made folder's path; empty when make returned false or threw (nothing
// is kept then, and the next ask tries again) or the folder could not be
// made. make gets a new empty folder and fills it.
std::string made_once_folder(const std::string &name, const std::string &inputs,
                             const std::function<bool(const std::string &folder)> &make);

// Copies the made folder, everything in it, to destination (made with its
// parents); false when any of it could not be copied.
bool copy_made_once_folder(const std::string &made, const std::string &destination);

// Every file under folder (symbolic links followed) with its size and
// modification time, one a line in name order: inputs that change whenever
// one of the files does. Files whose name skipped answers true for are left
// out. Empty when the folder cannot be read.
std::string folder_listing(const std::string &folder,
                           const std::function<bool(const std::string &name)> &skipped = {});
