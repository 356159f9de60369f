// league_files_fixture.h - the saved fixture league as the commissioner's
// league, the process-wide league server interface logged in to a fake
// server that also serves the archives, and the shell tools the checks
// compare with (tar, xdelta3, Python's zlib and tarfile).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "online/league_files/league_file_engine.h"
#include "online/server/online_endpoint.h"
#include "online/server/online_league_interface.h"
#include "support/file_contents.h"
#include "support/online_session_fixture.h"

namespace league_files_test {

// The folder the archive server serves, one per test program.
inline const std::string &served_root()
{
    static const std::string root = [] {
        const std::string path = std::filesystem::temp_directory_path().string() + "/kvrn_league_files_served_"
            + std::to_string(getpid());
        std::filesystem::create_directories(path);
        return path;
    }();
    return root;
}

inline FAKE_LEAGUE_SERVER &archive_server()
{
    static FAKE_LEAGUE_SERVER server(served_root());
    return server;
}

// Standard output of a shell command.
inline std::string run_command(const std::string &command, int *status = nullptr)
{
    std::string output;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    const int result = pclose(pipe);
    if (status)
        *status = result;
    return output;
}

// A 150 x 150 PNG logo written by Python's zlib at path; scratch is a
// folder for the script.
inline bool write_test_logo(const std::string &scratch, const std::string &path)
{
    const std::string script =
        "import struct, sys, zlib\n"
        "def chunk(kind, data): return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))\n"
        "rows = b''.join(b'\\x00' + b'\\x30\\x60\\x90' * 150 for _ in range(150))\n"
        "png = b'\\x89PNG\\r\\n\\x1a\\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 150, 150, 8, 2, 0, 0, 0))\n"
        "png += chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b'')\n"
        "open(sys.argv[1], 'wb').write(png)\n";
    write_file_text(scratch + "/logo.py", script);
    return run_command("python3 '" + scratch + "/logo.py' '" + path + "' 2>&1").empty();
}

inline std::string world_files_reply(const std::string &records)
{
    return fake_reply("<SUCCESS sessionid=\"41\"/><WORLDFILES>" + records + "</WORLDFILES>");
}

inline std::string world_file_record(const std::string &file_name, int version, bool patch)
{
    return "<WORLDFILE filename=\"" + file_name + "\" version=\"" + std::to_string(version) + "\" patchfile=\""
        + (patch ? "1" : "0") + "\"/>";
}

}   // namespace league_files_test

class LeagueFilesFixture : public OnlineSessionFixture {
protected:
    LeagueFilesFixture()
    {
        std::filesystem::remove_all(league_files_test::served_root());
        std::filesystem::create_directories(league_files_test::served_root());
        EXPECT_TRUE(files.is_running());
        EXPECT_TRUE(files.reset());
        create_online_services(0, nullptr);
        set_online_endpoint({files.host(), "/zeft/index.php", false});
        files.queue_reply(fake_reply("<SUCCESS code=\"ok\" sessionid=\"41\" sessionkey=\"sk41\"/>"));
        EXPECT_TRUE(online_league_interface()->login("jim", "secret"));
        files.reset();
        league.world->online_world_id = 7;
        league.world->online_world_key.set("WorldKey20Characters");
        league.world->online_world_name.set("ServerKeyDb");
        EXPECT_TRUE(league.save_database(false));
    }
    ~LeagueFilesFixture() override
    {
        delete_online_services();
        std::filesystem::remove_all(league_files_test::served_root());
    }

    // A build with the server reporting that version as its newest (0: none).
    bool build(int server_version, bool force_complete = false)
    {
        const std::string records =
            server_version > 0 ? league_files_test::world_file_record("x.tar.gz", server_version, false) : "";
        files.queue_reply(league_files_test::world_files_reply(records));
        return build_online_league_version(&engine, force_complete);
    }

    std::string version_path(int version) const
    {
        return folder() + "/league_files/version_" + std::to_string(version);
    }

    // One simulated day of the commissioner's league: the date moves on and
    // a team's record changes, then the league is saved.
    void play_one_day()
    {
        league.world->current_date.add_days(1);
        league.get_team(1)->name.set("Changed Overnight");
        ASSERT_TRUE(league.save_database(false));
    }

    FAKE_LEAGUE_SERVER &files = league_files_test::archive_server();
    ONLINE_LEAGUE_FILE_ENGINE engine;
};
