// fake_league_server.cpp - starting, asking and stopping the fake server.
#include "support/fake_league_server.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/http_request.h"
#include "support/loopback_client.h"

// Runs the fake server as a child process and talks to it over loopback HTTP. The constructor
// spawns the script and learns its port from the first line the child prints, and the destructor
// ends and reaps the child. Configuring and querying both go through control(), which posts a form
// below /_control/ and returns the reply's body; the setters compare that body with "ok\n", and
// requests() parses it into maps. A failed start leaves the port at 0, and control() then returns
// an empty string without connecting.
extern char **environ;

namespace {

// Works byte by byte, so a UTF-8 "é" (C3 A9) becomes "%C3%A9"; a space becomes "%20", not "+".
std::string form_encode(const std::string &text)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Without the cast a byte from 0x80 up could be negative, which std::isalnum does not
        // allow and which would index before HEX.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 15];
        }
    }
    return encoded;
}

std::string form_decode(const std::string &text)
{
    std::string decoded(text.size() + 1, '\0');
    // The returned count sets the length, so a decoded zero byte does not cut the text short.
    decoded.resize(size_t(percent_decode(text.c_str(), int32_t(text.size()), decoded.data())));
    return decoded;
}

// Reads "port N" from the child's output, waiting up to a minute.
int32_t read_port(int descriptor)
{
    std::string line;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end && line.find('\n') == std::string::npos) {
        pollfd readable{descriptor, POLLIN, 0};
        // The short timeout brings the loop back to its deadline check even when the child prints
        // nothing.
        if (poll(&readable, 1, 100) <= 0)
            continue;
        char buffer[64];
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        // End of output before a full line means the child has gone, so waiting longer is
        // pointless.
        if (count <= 0)
            return 0;
        line.append(buffer, size_t(count));
    }
    // "port 8123\n" gives 8123, as atoi stops at the line end; a line that starts otherwise gives
    // 0, which is_running() takes as not started.
    return line.compare(0, 5, "port ") == 0 ? int32_t(std::atoi(line.c_str() + 5)) : 0;
}

}   // namespace

FAKE_LEAGUE_SERVER::FAKE_LEAGUE_SERVER(const std::string &serve_root)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    const std::string script = std::string(KVRN_TEST_DATA_DIR) + "/support/fake_league_server.py";
    std::vector<std::string> words = {"python3", script, serve_root};
    std::vector<char *> argv;
    // argv points into the strings of words, so words must not change or go before the spawn.
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const bool is_started = posix_spawnp(&child, "python3", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go before reading: while it is open, a child that
    // dies early never shows as end of output.
    close(pipe_ends[1]);
    if (!is_started)
        child = -1;
    else
        port_number = read_port(pipe_ends[0]);
    close(pipe_ends[0]);
}

FAKE_LEAGUE_SERVER::~FAKE_LEAGUE_SERVER()
{
    // The guard matters because kill() with -1 or 0 would signal many processes, not one child.
    if (child <= 0)
        return;
    kill(child, SIGTERM);
    int status = 0;
    // Waiting reaps the child so that no zombie stays behind; a signal that interrupts the wait
    // just repeats it.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

std::string FAKE_LEAGUE_SERVER::host() const
{
    return "127.0.0.1:" + std::to_string(port_number);
}

std::string FAKE_LEAGUE_SERVER::address(const std::string &path) const
{
    return "http://" + host() + path;
}

std::string FAKE_LEAGUE_SERVER::control(const std::string &command,
                                        const std::vector<std::pair<std::string, std::string>> &fields)
{
    if (!is_running())
        return "";
    std::string body;
    // Only the values are encoded, so field names must be plain form-safe words.
    for (const auto &[name, value] : fields)
        body += (body.empty() ? "" : "&") + name + "=" + form_encode(value);
    LOOPBACK_CLIENT client(port_number);
    if (!client.is_connected()
        || !client.send_text("POST /_control/" + command + " HTTP/1.0\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                             + std::to_string(body.size()) + "\r\n\r\n" + body))
        return "";
    const auto wait = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    return reply_body(client.read_reply(wait, 6000));
}

bool FAKE_LEAGUE_SERVER::queue_reply(const std::string &body, const std::string &cdata_file, int status)
{
    return control("reply", {{"body", body}, {"cdata_file", cdata_file}, {"status", std::to_string(status)}})
           == "ok\n";
}

bool FAKE_LEAGUE_SERVER::set_password(const std::string &password)
{
    return control("password", {{"password", password}}) == "ok\n";
}

bool FAKE_LEAGUE_SERVER::expect_upload_of(const std::string &path)
{
    return control("expect", {{"path", path}}) == "ok\n";
}

bool FAKE_LEAGUE_SERVER::reset()
{
    return control("reset", {}) == "ok\n";
}

// Each line is one request in form encoding: "act=x&v1=a%26b" gives act "x" and v1 "a&b". A failed
// call gives an empty list, the same as no requests.
std::vector<FAKE_REQUEST> FAKE_LEAGUE_SERVER::requests()
{
    std::vector<FAKE_REQUEST> recorded;
    const std::string text = control("requests", {});
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
        const std::string line = text.substr(start, end - start);
        if (line.empty())
            continue;
        FAKE_REQUEST request;
        size_t from = 0;
        // When the last pair ends at line.size(), from becomes one more than that, which ends the
        // loop.
        while (from <= line.size()) {
            size_t to = line.find('&', from);
            if (to == std::string::npos)
                to = line.size();
            const std::string pair = line.substr(from, to - from);
            const size_t equals = pair.find('=');
            // Decoding comes after splitting, so an encoded "&" or "=" stays within its value. A
            // part without "=" is dropped, and a repeated name keeps its last value.
            if (equals != std::string::npos)
                request[form_decode(pair.substr(0, equals))] = form_decode(pair.substr(equals + 1));
            from = to + 1;
        }
        recorded.push_back(request);
    }
    return recorded;
}

std::string fake_reply(const std::string &elements)
{
    // The elements go in unescaped: the caller escapes markup characters and supplies bytes that
    // fit the declared encoding.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><reply>" + elements + "</reply>";
}
