// hostile_server_bench.cpp - what a login costs against a hostile league
// server on loopback (tests/online/server/hostile_http_server.py): the peak
// memory it takes against a reply of 1 GiB, and the time until it reports
// the error against a server that never answers, at the default time-out.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "app/app_state.h"
#include "online/http/http_progress.h"
#include "online/server/online_endpoint.h"
#include "online/server/online_league_interface.h"

extern char **environ;

namespace {

int free_port()
{
    const int cell = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(cell, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && getsockname(cell, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(cell);
    return port;
}

bool accepts(int port)
{
    const int cell = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    const bool connected = connect(cell, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(cell);
    return connected;
}

// The hostile server as a child, stopped with the object.
class HOSTILE_SERVER {
public:
    HOSTILE_SERVER() : port(free_port())
    {
        // Texts in arrays: gcc 12 takes a std::string built here for an
        // out-of-bounds copy through the precompiled header (-Warray-bounds).
        char script[4096];
        std::snprintf(script, sizeof script, "%s/../tests/online/server/hostile_http_server.py", KVRN_BENCH_DATA_DIR);
        char port_text[16];
        std::snprintf(port_text, sizeof port_text, "%d", port);
        char log[] = "/dev/null";
        char python[] = "/usr/bin/python3";
        char *argv[] = {python, script, port_text, log, nullptr};
        // A client that stops reading leaves the server a broken pipe to report: dropped.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&child, argv[0], &quiet, nullptr, argv, environ) != 0)
            child = -1;
        posix_spawn_file_actions_destroy(&quiet);
        for (int tries = 0; tries < 2000 && !accepts(port); ++tries)
            usleep(5000);
    }
    ~HOSTILE_SERVER()
    {
        if (child > 0) {
            kill(child, SIGTERM);
            int status = 0;
            waitpid(child, &status, 0);
        }
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(port); }

private:
    int port;
    pid_t child = -1;
};

// The process's peak resident memory in kilobytes (VmHWM); clear_refs
// starts it again from what is resident now.
long peak_kilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}
void restart_peak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void login_once(const HOSTILE_SERVER &server, const char *script)
{
    set_online_endpoint({server.host(), script, false});
    ONLINE_LEAGUE_INTERFACE interface;
    benchmark::DoNotOptimize(interface.login("jim", "secret"));
}

void BM_LoginAgainstAOneGigabyteReply(benchmark::State &state)
{
    const HOSTILE_SERVER server;
    long rise = 0;
    for (auto _ : state) {
        restart_peak();
        const long before = peak_kilobytes();
        login_once(server, "/zeft/huge/1073741824/index.php");
        rise = peak_kilobytes() - before;
    }
    state.counters["peak_rise_kB"] = double(rise);
    set_online_endpoint({});
}
BENCHMARK(BM_LoginAgainstAOneGigabyteReply)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoginAgainstASilentServer(benchmark::State &state)
{
    const HOSTILE_SERVER server;
    app_state.config.set_for_run(HTTP_TIMEOUT_SETTING, HTTP_DEFAULT_TIMEOUT_MS);
    for (auto _ : state)
        login_once(server, "/zeft/silent/index.php");
    set_online_endpoint({});
}
BENCHMARK(BM_LoginAgainstASilentServer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}   // namespace
