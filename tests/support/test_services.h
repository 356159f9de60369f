// test_services.h - the servers scripts/services starts for the tests: the
// settings a service wrote, and what a test does where its server is
// missing. Outside CI it skips, naming the server; under CI (CI=true, or a
// run whose services scripts/test started: KVRN_SERVICES_STARTED=1) a
// missing server is a fault, and the test fails naming the service.
#pragma once

#include <gtest/gtest.h>
#include <strings.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

inline bool test_services_required()
{
    for (const char *name : {"CI", "KVRN_SERVICES_STARTED"}) {
        const char *value = std::getenv(name);
        if (value && *value && std::string(value) != "0" && strcasecmp(value, "false") != 0)
            return true;
    }
    return false;
}

// Fails the running test when the service's server is missing and the run
// requires its servers; service is the script's name in scripts/services.d.
// The failure is fatal, so that a fixture's SetUp that then skips runs no
// test body without its server. What the script said as it failed, when the
// test started the server itself, goes with the failure.
inline void require_test_service(bool present, const std::string &service, const std::string &script_said = {})
{
    if (!present && test_services_required())
        [&] {
            FAIL() << "the " << service << " service is not running (scripts/services.d/" << service
                   << "): under CI a test that needs its server fails instead of skipping"
                   << (script_said.empty() ? "" : "; the script said: ") << script_said;
        }();
}

// The NAME=value lines a service start wrote to build/services/<file>
// ("<service>-<instance>.env"); a file that is missing or empty is a
// missing server (require_test_service).
inline std::map<std::string, std::string> read_service_env(const char *file_name)
{
    std::map<std::string, std::string> values;
    std::ifstream file(std::string(KVRN_TEST_DATA_DIR) + "/../build/services/" + file_name);
    for (std::string line; std::getline(file, line);) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    const std::string name = file_name;
    require_test_service(!values.empty(), name.substr(0, name.find('-')));
    return values;
}
