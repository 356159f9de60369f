// fake_league_server.h - the loopback league server of the online tests:
// tests/support/fake_league_server.py, started as a child process on a
// free port of 127.0.0.1 and stopped with the object.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One request the server recorded: the query's and the form's values by
// name ("act", "sid", "v1" ...), "path", and the server's own checks:
// "hash_ok" (the hash is Python's SHA-1 of the password set), and for an
// upload "bindata_length", "bindata_crc" (zlib.crc32) and "bindata_same".
using FAKE_REQUEST = std::map<std::string, std::string>;

class FAKE_LEAGUE_SERVER {
public:
    // serve_root: the folder whose files GET /files/<path> serves.
    explicit FAKE_LEAGUE_SERVER(const std::string &serve_root = "");
    ~FAKE_LEAGUE_SERVER();
    FAKE_LEAGUE_SERVER(const FAKE_LEAGUE_SERVER &) = delete;
    FAKE_LEAGUE_SERVER &operator=(const FAKE_LEAGUE_SERVER &) = delete;

    bool is_running() const { return port_number > 0; }
    std::string host() const;                          // "127.0.0.1:<port>"
    std::string address(const std::string &path) const;   // "http://127.0.0.1:<port><path>"

    // The next league request gets this body (and, when cdata_file is given,
    // that file as a Base64 CDATA section after it) with the status.
    bool queue_reply(const std::string &body, const std::string &cdata_file = "", int status = 200);
    bool set_password(const std::string &password);
    bool expect_upload_of(const std::string &path);
    std::vector<FAKE_REQUEST> requests();
    bool reset();

private:
    std::string control(const std::string &command,
                        const std::vector<std::pair<std::string, std::string>> &fields);

    pid_t child = -1;
    int32_t port_number = 0;
};

// A reply document with the server's declaration around the elements.
std::string fake_reply(const std::string &elements);
