// test_home.h - a temporary KVRN_HOME for one test: every user folder root
// resolves inside it, and it is removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/folder.h"

class TEST_HOME {
public:
    // Makes the folder with its "data", "config" and "cache" trees, points
    // KVRN_HOME at it, forgets earlier custom roots and registers the
    // application's standard ones ($SAVEDGAMES, $MYCUSTDATA, ...), created.
    TEST_HOME();
    ~TEST_HOME();
    TEST_HOME(const TEST_HOME &) = delete;
    TEST_HOME &operator=(const TEST_HOME &) = delete;

    // The home folder in the system's form.
    const std::string &path() const { return home_path; }
    FOLDER folder() const;

private:
    std::string home_path;
    std::string saved_home;
    bool had_saved_home = false;
};

// Fixture for tests that touch files: TEST_F(TestHomeFixture, ...), or
// derive a fixture of your own from it.
class TestHomeFixture : public ::testing::Test {
protected:
    TEST_HOME home;
};
