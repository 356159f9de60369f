// real_syncs.h - REAL_SYNCS: while one lives, the durability syncs of the
// code under test are real, also in the children the test forks. Test
// programs skip them otherwise (tests/test_syncs.cpp); the tests of saving
// through kills and full disks keep them, so they run the very calls a
// user's save makes.
//
//     TEST_F(SaveFaultsTest, ...)
//     {
//         const REAL_SYNCS real_syncs;
//         ...
//     }
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class REAL_SYNCS {
public:
    REAL_SYNCS()
    {
        if (const char *value = std::getenv(VARIABLE))
            saved = value;
        unsetenv(VARIABLE);
    }
    ~REAL_SYNCS()
    {
        if (saved)
            setenv(VARIABLE, saved->c_str(), 1);
    }
    REAL_SYNCS(const REAL_SYNCS &) = delete;
    REAL_SYNCS &operator=(const REAL_SYNCS &) = delete;

private:
    static constexpr const char *VARIABLE = "KVRN_TEST_SKIP_SYNC";
    std::optional<std::string> saved;
};
