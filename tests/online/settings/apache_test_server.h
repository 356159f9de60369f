// apache_test_server.h - Apache with mod_php on a free loopback port, in
// one process of its own, serving one folder that its .htaccess files may
// configure; stopped when the object goes. Not running where apache2 or
// its PHP module is missing (scripts/packages.txt names them).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback_client.h"
#include "support/wait_until.h"

class APACHE_TEST_SERVER {
public:
    // The configuration and the logs go to work_folder.
    APACHE_TEST_SERVER(const std::string &document_root, const std::string &work_folder) : port(free_loopback_port())
    {
        const std::string modules = "/usr/lib/apache2/modules/";
        if (!std::filesystem::exists(PROGRAM) || !std::filesystem::exists(modules + "libphp8.2.so"))
            return;
        const std::string config = work_folder + "/httpd.conf";
        std::ofstream(config) << "ServerRoot \"" << work_folder << "\"\nServerName 127.0.0.1\nListen 127.0.0.1:" << port
                              << "\nPidFile \"" << work_folder << "/httpd.pid\"\nErrorLog \"" << work_folder
                              << "/error.log\"\n"
                              << "LoadModule mpm_prefork_module " << modules << "mod_mpm_prefork.so\n"
                              << "LoadModule authz_core_module " << modules << "mod_authz_core.so\n"
                              << "LoadModule rewrite_module " << modules << "mod_rewrite.so\n"
                              << "LoadModule php_module " << modules << "libphp8.2.so\n"
                              << "DocumentRoot \"" << document_root << "\"\n<Directory \"" << document_root
                              << "\">\n    AllowOverride All\n    Require all granted\n</Directory>\n"
                              << "<FilesMatch \"\\.php$\">\n    SetHandler application/x-httpd-php\n</FilesMatch>\n";
        std::vector<std::string> arguments = {PROGRAM, "-X", "-f", config};
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, PROGRAM, &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        is_running = pid > 0 && wait_until([this] { return LOOPBACK_CLIENT(port).is_connected(); }, EVENT_LIMIT);
    }
    ~APACHE_TEST_SERVER()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            int status = 0;
            waitpid(pid, &status, 0);
        }
    }
    APACHE_TEST_SERVER(const APACHE_TEST_SERVER &) = delete;
    APACHE_TEST_SERVER &operator=(const APACHE_TEST_SERVER &) = delete;

    bool running() const { return is_running; }
    std::string url(const std::string &path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // The whole reply to a GET of the path.
    std::string get(const std::string &path) const
    {
        LOOPBACK_CLIENT client(port);
        if (!client.is_connected()
            || !client.send_text("GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"))
            return "";
        return client.read_reply([] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }, 6000);
    }

private:
    static constexpr const char *PROGRAM = "/usr/sbin/apache2";
    int32_t port;
    pid_t pid = -1;
    bool is_running = false;
};
