// ordinary_user.cpp - a child process under "nobody" for the parts of tests
// that need permissions to hold.
#include "support/ordinary_user.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "support/test_home.h"

namespace {

// Gives the home and everything in it to the user, so the child can write
// there as the test's own files expect. Links are changed, not followed.
bool hand_over(const std::string &path, uid_t user, gid_t group)
{
    if (lchown(path.c_str(), user, group) != 0)
        return false;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(path, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (lchown(it->path().c_str(), user, group) != 0)
            return false;
    }
    return !error;
}

}   // namespace

void run_as_ordinary_user(const TEST_HOME &home, const std::function<void()> &body)
{
    if (geteuid() != 0) {
        body();
        return;
    }
    const passwd *nobody = getpwnam("nobody");
    const uid_t user = nobody ? nobody->pw_uid : 65534;
    const gid_t group = nobody ? nobody->pw_gid : 65534;
    ASSERT_TRUE(hand_over(home.path(), user, group)) << "cannot give " << home.path() << " to nobody";
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0 || geteuid() == 0)
            _exit(3);
        body();
        std::fflush(stdout);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the part run as nobody ended abnormally";
    ASSERT_NE(WEXITSTATUS(status), 3) << "cannot become the user nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the part run as nobody failed (see above)";
}
