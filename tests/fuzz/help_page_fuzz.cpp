// help_page_fuzz.cpp - a help page fetched from the online manual, from
// arbitrary bytes: a loopback server of the target's own answers the page
// request with them (and every image request with a few bytes), the
// manual page is refreshed and built from what came. Files land only in
// the help folder, and the images saved there have plain names.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include "app/app_state.h"
#include "browser/help/help_pages.h"
#include "browser/help/help_system.h"
#include "online/http/http_progress.h"
#include "platform/folder.h"
#include "support/source_data.h"
#include "utilities/folder_copy.h"

namespace {

namespace fs = std::filesystem;

std::mutex help_reply_mutex;
std::string help_reply;   // the page the server answers with

// One request a connection: the page for the manual's script, a few bytes
// for anything else (the page's images).
void serve_help_connection(int connection)
{
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        const ssize_t got = read(connection, buffer, sizeof buffer);
        if (got <= 0)
            break;
        request.append(buffer, static_cast<size_t>(got));
    }
    std::string body;
    if (request.find("fe.php") != std::string::npos) {
        const std::lock_guard<std::mutex> lock(help_reply_mutex);
        body = help_reply;
    } else {
        body = "GIF89a";
    }
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                              + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    for (size_t sent = 0; sent < reply.size();) {
        const ssize_t put = write(connection, reply.data() + sent, reply.size() - sent);
        if (put <= 0)
            break;
        sent += static_cast<size_t>(put);
    }
    close(connection);
}

// The server on a port of loopback; its address, "" when none could be had.
std::string start_help_server()
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || listen(listener, 16) != 0 || getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return "";
    std::thread([listener] {
        for (;;) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection >= 0)
                serve_help_connection(connection);
        }
    }).detach();
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}

// The home's files outside the help folder, by name.
size_t files_outside_help(const fs::path &home, const fs::path &help)
{
    size_t count = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(home, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && it->path().string().rfind(help.string(), 0) != 0)
            ++count;
    return count;
}

}   // namespace

// The help system lies in the home, so the fuzzer runs in a home of its
// own; the replaying test makes one itself.
#ifndef HELP_PAGE_FUZZ_REPLAY
#include "support/test_home.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string server = start_help_server();
    static const bool ready = [] {
        FOLDER shipped, templates;
        return !server.empty() && shipped.set_from_existing_path((source_data_folder() + "/templates").c_str())
               && templates.set_path("$MYCUSTDATA/templates", true) && copy_tree(shipped, templates, true, true);
    }();
    if (!ready || !help_system_construct())
        std::abort();
    {
        const std::lock_guard<std::mutex> lock(help_reply_mutex);
        help_reply.assign(reinterpret_cast<const char *>(data), size);
    }
    app_state.config.set_text_for_run("help_manual_server", server.c_str());
    app_state.config.set_for_run(HTTP_TIMEOUT_SETTING, HTTP_LEAST_TIMEOUT_MS);
    set_help_online_mode_override(1);   // every page fetched
    HELP_SYSTEM &help = *help_system();
    const fs::path home = FOLDER("$MYCUSTDATA").native_path("");
    const fs::path help_root = help.help_folder.native_path("");
    const size_t outside = files_outside_help(home, help_root);

    std::string name = "fuzz_page.tpl";
    refresh_help_template(help, &name);
    // A page the manual knows is kept as it came.
    const std::string body(reinterpret_cast<const char *>(data), size);
    if (size > 0 && body.find("[PAGENAMENOTFOUNDINCMS]") == std::string::npos) {
        std::ifstream kept(help.templates_folder.native_path("fuzz_page.tpl"), std::ios::binary);
        if (std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()) != body)
            std::abort();
    }
    const std::string page = make_manual_page(help, "fuzz_page");
    if (files_outside_help(home, help_root) != outside)
        std::abort();   // a fetched page wrote outside the help folder
    std::error_code error;
    for (fs::directory_iterator it(help.images_folder.native_path(""), error), end; !error && it != end;
         it.increment(error)) {
        const std::string image = it->path().filename().string();
        if (image.find('/') != std::string::npos || image == "..")
            std::abort();
        fs::remove(it->path(), error);
    }
    for (const char *file : {"fuzz_page.tpl", "fuzz_page.html"}) {
        help.templates_folder.delete_file(file);
        help.help_folder.delete_file(file);
    }
    set_help_online_mode_override(-1);
    app_state.config.set_text_for_run("help_manual_server", "");
    app_state.config.set_for_run(HTTP_TIMEOUT_SETTING, HTTP_DEFAULT_TIMEOUT_MS);
    help_system_destroy();
    return 0;
}
