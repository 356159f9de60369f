// mariadb_instance.h - a MariaDB server of a test's own
// (scripts/services.d/mariadb start INSTANCE), for a test that stops it or
// changes its settings where the shared one must stay as it is; stopped
// when the object goes.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/run_program.h"
#include "support/test_services.h"

class MARIADB_INSTANCE {
public:
    // The instance's name is the purpose and the build tree's name, so
    // that two trees never share one.
    explicit MARIADB_INSTANCE(const std::string &purpose)
        : instance_name(purpose + "-"
                        + std::filesystem::path(KVRN_TEST_BINARY_DIR).parent_path().filename().string()),
          is_started(start(instance_name, &script_said))
    {
        require_test_service(is_started, "mariadb", script_said);
    }
    ~MARIADB_INSTANCE()
    {
        if (is_started)
            run_program({script(), "stop", instance_name});
    }
    MARIADB_INSTANCE(const MARIADB_INSTANCE &) = delete;
    MARIADB_INSTANCE &operator=(const MARIADB_INSTANCE &) = delete;

    bool started() const { return is_started; }
    const std::string &name() const { return instance_name; }
    static std::string script() { return std::string(KVRN_TEST_DATA_DIR) + "/../scripts/services.d/mariadb"; }

private:
    // The script's errors are kept for the failure's message: a test's log
    // shows the lines after a failure, not what a child printed before it.
    // A second try after a stop, as a start that failed on a machine short
    // of a moment's resources may leave a half-made server behind.
    static bool start(const std::string &name, std::string *said)
    {
        const std::string errors = std::string(KVRN_TEST_BINARY_DIR) + "/mariadb-" + name + ".start.txt";
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (attempt > 0)
                run_program({script(), "stop", name});
            const bool started =
                run_program({"sh", "-c", "\"$0\" start \"$1\" 2> \"$2\"", script(), name, errors}) == 0;
            std::ifstream file(errors);
            std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            while (!text.empty() && text.back() == '\n')
                text.pop_back();
            if (started)
                return true;
            said->append(said->empty() ? "" : " | ").append(text);
        }
        return false;
    }

    std::string instance_name;
    std::string script_said;
    bool is_started;
};
