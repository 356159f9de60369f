// web_server_mode_test.cpp - the web-server mode on the headless back end
// with real loopback clients: the index page, the screen as a JPEG, and a
// click through the index page's address that changes the screen.
#include "app/web_server_mode.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <csignal>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/app_hooks.h"
#include "platform/config_file.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/page_server.h"
#include "support/headless_platform.h"
#include "support/loopback_client.h"
#include "support/platform_error_catcher.h"
#include "support/wait_until.h"
#include "support/run_program.h"
#include "support/test_home.h"

namespace {

constexpr uint32_t MARK_COLOUR = 0xFFFFFFFF;

// The test's application frame: a pressed left button paints a square
// around the mouse, so a click shows on the screen.
bool painting_frame()
{
    // The square reaches 8 pixels to each side: a click at 100,50 covers about 92 to 108 across
    // and 42 to 58 down. It is painted only if a frame runs while the button is down.
    if (mouse_buttons & MOUSE_LEFT)
        get_screen_image()->fill_rect(int16_t(mouse_x - 8), int16_t(mouse_y - 8),
                                      int16_t(mouse_x + 8), int16_t(mouse_y + 8), MARK_COLOUR,
                                      false);
    return true;
}

// One turn of the main loop as far as the server is concerned.
void loop_turn()
{
    // Does nothing while the server is off or no hook is set, so it may be called at any time.
    if (page_server_on && serve_page_requests_hook)
        serve_page_requests_hook();
}

class WebServerModeTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        install_headless_platform();
        SCREEN_MODE mode;
        mode.width = 320;
        mode.height = 240;
        ASSERT_TRUE(create_main_window(mode));
        // Stands in for the program's own frame, so that a click leaves a mark that can be found
        // in the picture.
        frame_idle_hook = painting_frame;
        port = free_loopback_port();
        // The mode takes its port from this file, so the number must be written before start() is
        // called. The clients connect to the same number through the port field.
        CONFIG_FILE settings(FOLDER("$USERPREFS", true), "settings", true);
        ASSERT_TRUE(settings.write_int(PAGE_SERVER_PORT_SETTING, port));
    }
    void TearDown() override
    {
        // The server goes first, while the platform state and the hooks it works with are still in
        // place.
        stop_page_server();
        reset_platform_state();
        reset_app_hooks();
    }

    // The option is a bare word without dashes. The arguments are arrays because the function
    // takes a writable argv. A failed ASSERT here leaves only this helper, and the calling test
    // goes on.
    void start()
    {
        char program[] = "kvrn13";
        char option[] = "web_server_mode";
        char *arguments[] = {program, option, nullptr};
        ASSERT_TRUE(start_web_server_mode(2, arguments));
        ASSERT_TRUE(page_server_on);
    }

    std::string get(LOOPBACK_CLIENT &client, const std::string &target)
    {
        EXPECT_TRUE(client.send_text("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                     "User-Agent: test\r\nAccept: */*\r\n\r\n"));
        // The server has no thread of its own here: it answers only when loop_turn() runs. The
        // client is therefore given the loop to turn while it waits, as otherwise no reply would
        // come.
        return client.read_reply(loop_turn);
    }

    static void read_screen(const std::string &reply, IMAGE *image)
    {
        const std::string jpeg = reply_body(reply);
        EXPECT_TRUE(image->read_jpeg_buffer(reinterpret_cast<const uint8_t *>(jpeg.data()),
                                            int32_t(jpeg.size())));
    }

    int32_t port = 0;
};

} // namespace

TEST_F(WebServerModeTest, OffWithoutTheOption)
{
    char program[] = "kvrn13";
    char *arguments[] = {program, nullptr};
    EXPECT_FALSE(start_web_server_mode(1, arguments));
    EXPECT_FALSE(page_server_on);
    // Without the option no server object exists at all, so page_server() must be checked for null
    // before use.
    EXPECT_EQ(page_server(), nullptr);
}

TEST_F(WebServerModeTest, ListensOnLoopbackOnlyAtTheConfiguredPort)
{
    start();
    const TCPIP *tcp = page_server()->connections.get();
    ASSERT_EQ(tcp->listen_groups[0].sockets.size(), 1u);
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(tcp->listen_groups[0].sockets[0], reinterpret_cast<sockaddr *>(&address),
                          &length),
              0);
    // The address is compared in network byte order, so the constant is converted; the port below
    // is converted the other way. A socket open to all interfaces would have INADDR_ANY here.
    EXPECT_EQ(address.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
    EXPECT_EQ(ntohs(address.sin_port), port);
}

TEST_F(WebServerModeTest, APortInUseIsAFatalError)
{
    // A first server is made only to borrow its connections object, which takes the port.
    // release() moves that object into the test's hands, so stop_page_server() cannot close its
    // sockets, and start() then meets a port in use with no server running.
    init_page_server();
    ASSERT_TRUE(open_local_listeners(page_server()->connections.get(), port));   // taken
    TCPIP *holder = page_server()->connections.release();
    stop_page_server();
    PLATFORM_ERROR_CATCHER catcher;
    EXPECT_EQ(PLATFORM_ERROR_CATCHER::code_raised_by([this] { start(); }), 0x51);
    // Deleted only now, because the port has to stay taken until start() has failed. After
    // release() nothing else frees the object.
    delete holder;
}

TEST_F(WebServerModeTest, TheScreenComesAsAJpegAndAClickChangesIt)
{
    start();
    // A known dark colour over the whole screen. Its blue part is 0x30 and that of the mark is
    // 0xFF; the limits 0x60 and 0xE0 used below leave room for the small changes JPEG makes to
    // colours.
    get_screen_image()->fill(0xFF102030, true);
    LOOPBACK_CLIENT client(port);

    const std::string index = get(client, "/index.html");
    EXPECT_EQ(index.substr(0, 17), "HTTP/1.1 200 OK\r\n");
    EXPECT_NE(index.find("<title>Korvenfield Baseball</title>"), std::string::npos);
    // The link leads back to the index page, and ismap makes the browser add the place of the
    // click to its address. That is the request sent by hand below.
    EXPECT_NE(index.find("<a href=\"/index.html\"><img src=\"/screen.jpg\" border=\"0\" ismap></a>"),
              std::string::npos);

    const std::string before_reply = get(client, "/screen.jpg");
    EXPECT_EQ(reply_header(before_reply, "Content-Type"), "image/jpg");
    IMAGE before;
    read_screen(before_reply, &before);
    ASSERT_EQ(before.width, 320);
    ASSERT_EQ(before.height, 240);
    EXPECT_LT(before.get_pixel(100, 50) & 0xFF, 0x60u);   // dark blue-grey

    // The browser sends the click on the image map as "?x,y".
    EXPECT_NE(get(client, "/index.html?100,50").find("200 OK"), std::string::npos);
    // The picture has the size of the screen, so the place in the address is the mouse position
    // without any scaling.
    EXPECT_EQ(mouse_x, 100);
    EXPECT_EQ(mouse_y, 50);
    // The button is already up again when the reply is here. The square in the next picture
    // therefore shows that a frame ran between press and release.
    EXPECT_EQ(mouse_buttons & MOUSE_LEFT, 0);   // pressed, then released

    IMAGE after;
    read_screen(get(client, "/screen.jpg"), &after);
    EXPECT_GT(after.get_pixel(100, 50) & 0xFF, 0xE0u);   // the square is there
    EXPECT_LT(after.get_pixel(10, 10) & 0xFF, 0x60u);    // and nowhere else
}

TEST_F(WebServerModeTest, CurlGetsTheIndexPage)
{
    if (!program_exists("curl"))
        GTEST_SKIP() << "curl is not installed";
    start();
    const std::string output = home.path() + "/index.out";
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/index.html";
    std::vector<std::string> arguments = {"curl", "-s", "--max-time", "20", "-o", output, url};
    // The pointers lead into the strings of the list above, so that list must not change or go
    // away before the program is started. The null pointer marks the end.
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawnp(&pid, "curl", nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    // The program's loop keeps turning while curl runs.
    wait_until(
        [&] {
            loop_turn();
            // 0 means that curl is still running. Any other value ends the wait, and when curl has
            // ended this call has also collected its status.
            return waitpid(pid, &status, WNOHANG) != 0;
        },
        EVENT_LIMIT, std::chrono::milliseconds(1));
    // If curl was collected above, this second call finds no child, returns -1 and leaves the
    // status alone. It returns 0 only if the time ran out with curl still running; curl is then
    // killed and collected, so that no process is left behind.
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "curl did not finish";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream file(output);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("/screen.jpg"), std::string::npos);
}
