// main_window_test.cpp - the window, presentation, pump, desktop services
// and the order of start-up and shutdown, on the headless back end.
#include "platform/main_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/vond_string.h"
#include "support/headless_platform.h"

namespace {

// Callbacks, hooks and the window are global state that tests set directly. Resetting them in
// TearDown keeps one test's callbacks from being called in the next.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { headless = install_headless_platform(); }
    void TearDown() override { reset_platform_state(); }

    void open_window(int16_t width, int16_t height)
    {
        SCREEN_MODE mode;
        mode.title = "KVRN 13";
        mode.width = width;
        mode.height = height;
        // A failed ASSERT in a helper returns from the helper only, so the calling test goes on
        // without a window.
        ASSERT_TRUE(create_main_window(mode));
    }

    HEADLESS_BACKEND *headless = nullptr;
};

TEST_F(MainWindowTest, WindowTakesTheRequestAndBlackensTheImage)
{
    open_window(1024, 768);
    ASSERT_EQ(headless->windows_opened().size(), 1u);
    EXPECT_EQ(headless->windows_opened()[0].title_utf8, "KVRN 13");
    // The window is centred in a work area 1920 wide, which puts its left edge at 448.
    EXPECT_EQ(headless->windows_opened()[0].x, (1920 - 1024) / 2);
    const IMAGE *screen = get_screen_image();
    EXPECT_EQ(get_screen_width(0), 1024);
    EXPECT_EQ(get_screen_height(0), 768);
    // Only index 0 has a window here, and any size asked of index 1 is 0.
    EXPECT_EQ(get_screen_width(1), 0);
    // The last pixel of the image, opaque black, shows that the clearing reached the far corner.
    EXPECT_EQ(screen->get_pixel(1023, 767), 0xFF000000u);
    EXPECT_TRUE(screen->size_locked);

    close_main_window();
    EXPECT_EQ(main_window, nullptr);
    EXPECT_FALSE(headless->has_window());
    EXPECT_EQ(get_screen_width(0), 0);
}

TEST_F(MainWindowTest, LimitsTheScreenCannotMeetCreateNothing)
{
    headless->set_available_area(1280, 1024);
    SCREEN_MODE mode;
    // A width of -1 asks for the whole available width. That is 1280 here, less than the minimum
    // of 1400, so creation fails before the back end opens anything.
    mode.width = -1;
    mode.min_width = 1400;
    EXPECT_FALSE(create_main_window(mode));
    EXPECT_TRUE(headless->windows_opened().empty());
    EXPECT_EQ(main_window, nullptr);

    // The whole work area, trimmed to a maximum.
    mode.min_width = -1;
    // With the minimum lifted the window takes all 1280 columns, while the available 1024 rows are
    // cut to 700.
    mode.max_height = 700;
    ASSERT_TRUE(create_main_window(mode));
    EXPECT_EQ(get_screen_width(0), 1280);
    EXPECT_EQ(get_screen_height(0), 700);

    // Full screen takes the size asked for, not the desktop's.
    mode.width = 1024;
    mode.height = 768;
    mode.max_height = -1;
    mode.full_screen = 1;
    // Called with the previous window still open: the new request replaces it, and the screen size
    // follows.
    ASSERT_TRUE(create_main_window(mode));
    EXPECT_TRUE(full_screen_active);
    EXPECT_TRUE(headless->windows_opened().back().full_screen);
    EXPECT_EQ(get_screen_width(0), 1024);
}

TEST_F(MainWindowTest, PartialPresentsKeepTheWindowEqualToTheImage)
{
    open_window(640, 480);
    IMAGE *screen = get_screen_image();
    // Uses up the dirty rectangle left by creation, which would otherwise be joined to the first
    // rectangle below and make that present a full one.
    present_frame(0);   // the black of creation

    // Rectangles of every shape, some nested, some at the edges; the last
    // row is left alone so that each present is really partial.
    const int16_t rects[][4] = {
        {0, 0, 10, 10}, {600, 5, 639, 40}, {100, 100, 300, 101}, {50, 60, 50, 400},
        {0, 470, 639, 478}, {200, 150, 220, 170}, {199, 149, 400, 300},
    };
    uint32_t colour = 0xFF102030;
    for (const auto &rect : rects) {
        screen->fill_rect(rect[0], rect[1], rect[2], rect[3], colour, false);
        // Each rectangle gets its own colour, so pixels left over from an earlier present cannot
        // match by chance.
        colour += 0x00050709;
        // -1 means that something was presented. Presenting also clears the dirty rectangle, so
        // the next round starts from nothing.
        ASSERT_EQ(present_frame(0), -1);
        EXPECT_EQ(headless->last_presented_rect().top, rect[1]);
        EXPECT_EQ(headless->last_presented_rect().right, rect[2]);
        EXPECT_FALSE(screen->dirty_rect_is_set());
    }
    ASSERT_EQ(headless->presented_pixels().size(), 640u * 480u);
    // Compares every row, not just the painted ones, so a partial present that wrote outside its
    // rectangle or missed part of it is found.
    for (int row = 0; row < 480; ++row)
        ASSERT_EQ(std::memcmp(&headless->presented_pixels()[row * 640], screen->pixel_address(0, row),
                              640 * sizeof(uint32_t)),
                  0)
            << "row " << row;
}

TEST_F(MainWindowTest, PresentingTheLastRowPresentsEverything)
{
    open_window(320, 200);
    IMAGE *screen = get_screen_image();
    screen->clear_dirty_rect();
    // Row 199 is the last of 200. Touching it widens the present from this small rectangle to the
    // whole image, 0 to 319 and 0 to 199.
    screen->add_dirty_rect(10, 150, 20, 199);
    EXPECT_EQ(present_frame(-1), -1);
    const BACKEND_RECT &rect = headless->last_presented_rect();
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 319);
    EXPECT_EQ(rect.bottom, 199);

    EXPECT_EQ(present_frame(0), 0) << "nothing dirty";
    // An index that is not the main window's comes back unchanged.
    EXPECT_EQ(present_frame(3), 3) << "another window index";
    close_main_window();
    EXPECT_EQ(present_frame(0), 0) << "no window";
}

TEST_F(MainWindowTest, PumpWaitsOnlyWhenNothingWasPresented)
{
    open_window(320, 200);
    message_wait_ms = 20;
    // The clock is virtual: waiting moves it forward without the test taking that long, so the
    // times can be compared exactly.
    const uint64_t start = headless->virtual_time_ms();
    // A result of 2 says that the pump waited, here for the full 20 ms.
    EXPECT_EQ(pump_messages(), 2);
    EXPECT_EQ(headless->virtual_time_ms(), start + 20);

    get_screen_image()->add_dirty_rect(0, 0, 5, 5);
    present_frame(0);
    const uint64_t presented = headless->virtual_time_ms();
    EXPECT_EQ(presented, start + 20 + 16) << "a present takes a frame";
    // The present already took its 16 ms, so this pump returns at once and the clock stands still.
    EXPECT_EQ(pump_messages(), 0);
    EXPECT_EQ(headless->virtual_time_ms(), presented);

    headless->inject_mouse_move(1, 1);
    // The present excuses one pump only. This one waits again and still returns 2, although it had
    // an event to handle.
    EXPECT_EQ(pump_messages(), 2) << "the event was handled before the wait";
    headless->set_present_advance_ms(0);
    message_wait_ms = 0;
    EXPECT_EQ(pump_messages(), 0);
}

bool refuse_close(int16_t) { return false; }
bool accept_close(int16_t) { return true; }
int16_t last_close_mode = 0;
// Notes the mode and refuses, so a test can tell what was asked and whether the refusal counted.
bool note_close(int16_t mode)
{
    last_close_mode = mode;
    return false;
}

TEST_F(MainWindowTest, CloseRequestsGoThroughTheCallback)
{
    message_wait_ms = 0;
    headless->inject_close_request();
    pump_messages();
    EXPECT_FALSE(platform_quit) << "no callback: ignored";

    close_request_callback = refuse_close;
    headless->inject_close_request();
    pump_messages();
    EXPECT_FALSE(platform_quit);

    close_request_callback = accept_close;
    headless->inject_close_request();
    pump_messages();
    EXPECT_TRUE(platform_quit);

    // Cleared by hand, since the accepted close left it set and the check after END_SESSION would
    // pass without the event doing anything.
    platform_quit = false;
    close_request_callback = note_close;
    INPUT_EVENT end;
    end.kind = INPUT_EVENT_KIND::END_SESSION;
    headless->inject(end);
    pump_messages();
    // The end of the session cannot be refused: note_close returned false, yet the program quits.
    // The mode -1 is how the callback can tell this request.
    EXPECT_TRUE(platform_quit);
    EXPECT_EQ(last_close_mode, -1);
}

TEST_F(MainWindowTest, DesktopServicesWaitForTheWindow)
{
    message_wait_ms = 0;
    shell_open_text("https://example.org/");
    // Without a window the cursor call reports failure and the address is dropped, not kept for
    // later; the list still starts at one entry once the window is open.
    EXPECT_FALSE(set_mouse_cursor(5, false));
    EXPECT_TRUE(headless->opened_addresses().empty());
    EXPECT_TRUE(headless->cursors_set().empty());

    open_window(320, 200);
    shell_open_text("https://example.org/");
    ASSERT_EQ(headless->opened_addresses().size(), 1u);
    FOLDER folder;
    char name[64];
    get_module_folder(name, sizeof name, &folder);
    // The program's path is split into a folder and a file name, and joining the two again must
    // give the same path.
    EXPECT_EQ(std::string(folder.native_path(name)), program_path());
    EXPECT_TRUE(shell_open(&folder, "manual.html"));
    // With no folder the text is taken as an address as it stands. Its Windows-1252 byte 0xE9
    // reaches the back end as the two UTF-8 bytes C3 A9.
    EXPECT_TRUE(shell_open(nullptr, "https://example.org/caf\xe9"));
    ASSERT_EQ(headless->opened_addresses().size(), 3u);
    EXPECT_EQ(headless->opened_addresses()[1], folder.native_path("manual.html"));
    EXPECT_EQ(headless->opened_addresses()[2], "https://example.org/caf\xc3\xa9");
    EXPECT_TRUE(set_mouse_cursor(5, false));
    // Loading reports success but leaves the shown cursor alone. The refused cursor 7 does not
    // change it either, so 5 is still current afterwards.
    EXPECT_TRUE(set_mouse_cursor(6, true)) << "load only";
    EXPECT_FALSE(set_mouse_cursor(7, false));
    EXPECT_EQ(headless->current_cursor(), 5);
    EXPECT_TRUE(set_mouse_cursor(255, false));
    EXPECT_EQ(headless->current_cursor(), 255);
}

TEST_F(MainWindowTest, ClipboardAndConsoleSpeakUtf8Outside)
{
    char buffer[8];
    EXPECT_FALSE(get_clipboard_text(buffer, sizeof buffer)) << "empty clipboard";
    copy_text_to_clipboard("caf\xe9 \x80");
    // Inside the program text is Windows-1252, where 0x80 is the euro sign. Outside it becomes
    // three UTF-8 bytes, and reading it back gives the single byte again.
    EXPECT_EQ(headless->clipboard(), "caf\xc3\xa9 \xe2\x82\xac");
    ASSERT_TRUE(get_clipboard_text(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "caf\xe9 \x80");
    // A size of 4 leaves room for three characters and the closing zero.
    ASSERT_TRUE(get_clipboard_text(buffer, 4));
    EXPECT_STREQ(buffer, "caf") << "cut to the buffer";

    // A snowman has no Windows-1252 byte: it comes in as a run.
    char wide[16];
    headless->set_clipboard_text("\xe2\x98\x83!");
    ASSERT_TRUE(get_clipboard_text(wide, sizeof wide));
    // The character U+2603 is written as its hexadecimal number between two \x01 bytes, with a
    // comma in front, so nothing is lost where no single byte exists.
    EXPECT_STREQ(wide, "\x01,2603\x01!");

    VOND_STRING pasted;
    pasted.set("kept");
    headless->set_clipboard_text("");
    paste_text_from_clipboard(&pasted);
    EXPECT_STREQ(pasted.c_str(), "kept") << "an empty clipboard changes nothing";
    headless->set_clipboard_text("\xc3\xa9t\xc3\xa9");
    // Pasting replaces the whole string and does not add to it: "kept" is gone afterwards.
    paste_text_from_clipboard(&pasted);
    EXPECT_STREQ(pasted.c_str(), "\xe9t\xe9");

    console_write("Server \xe9\n");
    EXPECT_EQ(headless->console_output(), "Server \xc3\xa9\n");
}

TEST_F(MainWindowTest, MessageBoxesAreAnsweredByScript)
{
    const char *buttons[] = {"Yes", "No", "Cancel"};
    // No answer has been scripted yet, so the box returns the first button.
    EXPECT_EQ(show_message_box("Question", "Save?", buttons, 3, MESSAGE_ICON::WARNING), 0);
    // Answers are used up in order, one per box. 2 picks "Cancel"; 7 lies beyond the three
    // buttons.
    headless->script_message_box_answers({2, 7});
    EXPECT_EQ(show_message_box("Question", "Save?", buttons, 3, MESSAGE_ICON::WARNING), 2);
    EXPECT_EQ(show_message_box("Question", "Save?", buttons, 3, MESSAGE_ICON::WARNING), 0)
        << "an answer beyond the buttons takes the first";
    EXPECT_EQ(show_message_box("Info", "Done", nullptr, 0, MESSAGE_ICON::INFORMATION), 0);
    ASSERT_EQ(headless->message_boxes().size(), 4u);
    // Without any buttons the box still gets one, "OK", so it can be answered.
    EXPECT_EQ(headless->message_boxes()[3].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(headless->message_boxes()[0].text_utf8, "Save?");
}

TEST_F(MainWindowTest, PlatformErrorBoxNamesTheCodeAndClosesTheWindow)
{
    open_window(320, 200);
    close_on_platform_error(0x1, "Unable to open screen mode");
    ASSERT_EQ(headless->message_boxes().size(), 1u);
    EXPECT_EQ(headless->message_boxes()[0].title_utf8, "Error");
    // The code is padded to four digits, and the message is followed by a blank that belongs to
    // the expected text.
    EXPECT_EQ(headless->message_boxes()[0].text_utf8, "ERROR: 0001:\nUnable to open screen mode ");
    EXPECT_EQ(main_window, nullptr);
}

TEST(CommandLine, SplitsAtBlanksOutsideQuotes)
{
    struct SPLIT_CASE {
        const char *line;
        std::vector<std::string> arguments;
    };
    // A quote that opens an argument is removed. One that opens inside a word stays but still
    // protects blanks, and its partner is dropped when it ends the argument: name="a b" becomes
    // name="a b. In mid"dle"x text follows the second quote and both stay. An empty pair of quotes
    // is one empty argument.
    const std::vector<SPLIT_CASE> cases = {
        {"", {}},
        {"   ", {}},
        {"one two", {"one", "two"}},
        {"  lead   trail  ", {"lead", "trail"}},
        {"\"with blank\" after", {"with blank", "after"}},
        {"name=\"a b\"", {"name=\"a b"}},
        {"mid\"dle\"x", {"mid\"dle\"x"}},
        {"\"\"", {""}},
    };
    for (const SPLIT_CASE &test : cases) {
        SCOPED_TRACE(test.line);
        // split_command_line takes a writable char pointer, so each line is copied out of its
        // literal first.
        std::string text = test.line;
        int count = 0;
        std::unique_ptr<char *[]> vector = split_command_line(text.data(), &count);
        // Slot 0 holds the program's path, hence one more than the arguments. The count leaves out
        // the null pointer that ends the list.
        ASSERT_EQ(count, static_cast<int>(test.arguments.size()) + 1);
        EXPECT_STREQ(vector[0], program_path());
        for (size_t i = 0; i < test.arguments.size(); ++i)
            EXPECT_EQ(vector[i + 1], test.arguments[i]);
        EXPECT_EQ(vector[count], nullptr);
    }
    EXPECT_EQ(program_path()[0], '/');
}

TEST(ScreenRegion, EightByEightGridOfVirtualWindows)
{
    EXPECT_EQ(screen_region_index(100, 100), 0);
    EXPECT_EQ(screen_region_index(4096, 0), 8);
    EXPECT_EQ(screen_region_index(0, 4096), 1);
    // Regions are 4096 units wide and high, numbered down the columns: 8192 / 4096 = 2 and 12288 /
    // 4096 = 3 give 2 * 8 + 3 = 19.
    EXPECT_EQ(screen_region_index(8192, 12288), 19);
    // A negative coordinate falls back to region 0, although y = 5000 alone would give 1.
    EXPECT_EQ(screen_region_index(-1, 5000), 0);
}

// The order of start-up and shutdown, recorded by every hook.
std::vector<std::string> steps;
int entry_argument_count = 0;
std::string entry_first_argument;
int frames_left = 0;

// Opens the window from inside the entry, as the shutdown steps below record whether it still
// exists.
void record_entry(int count, char **arguments)
{
    steps.push_back("entry");
    entry_argument_count = count;
    entry_first_argument = arguments[0];
    SCREEN_MODE mode;
    mode.width = 320;
    mode.height = 200;
    create_main_window(mode);
}

bool record_frame()
{
    steps.push_back("frame");
    // Counts down before comparing, so a start of 3 gives true, true, false: three frames, the
    // last of which ends the loop.
    return --frames_left > 0;
}

TEST_F(MainWindowTest, StartUpAndShutdownRunInOrder)
{
    steps.clear();
    frames_left = 3;
    start_font_system_hook = [] { steps.push_back("start fonts"); };
    // Hands all arguments on unchanged, so the entry must see the same count as platform_main.
    parse_platform_options_hook = [](int count, char **arguments, int *remaining_count,
                                     char ***remaining_arguments, int *) {
        steps.push_back("options");
        *remaining_count = count;
        *remaining_arguments = arguments;
        return true;
    };
    release_platform_options_hook = [] { steps.push_back("free options"); };
    app_entry = record_entry;
    frame_idle_hook = record_frame;
    exit_hook = [] { steps.push_back("exit hook"); };
    app_shutdown = [] {
        // The window is looked at when the hook runs. The application still has it during its own
        // shutdown, and it is gone by the time the fonts stop.
        steps.push_back(main_window ? "app shutdown, window open" : "app shutdown, window gone");
    };
    delete_server_job_record = [] { steps.push_back("server record"); };
    stop_font_system_hook = [] {
        steps.push_back(main_window ? "stop fonts, window open" : "stop fonts, window gone");
    };
    release_data_file_buffers_hook = [] { steps.push_back("file buffers"); };
    remove_temp_folders_hook = [] { steps.push_back("temp folders"); };
    message_wait_ms = 0;

    char program[] = "kvrn13";
    char option[] = "tracemode";
    char *arguments[] = {program, option, nullptr};
    EXPECT_EQ(platform_main(2, arguments), 0);

    const std::vector<std::string> expected = {
        "start fonts", "options", "entry", "frame", "frame", "frame", "exit hook",
        "app shutdown, window open", "server record", "stop fonts, window gone",
        "file buffers", "free options", "temp folders",
    };
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(entry_argument_count, 2);
    // The name given on the command line, "kvrn13", is replaced by the program's full path before
    // the entry sees it.
    EXPECT_EQ(entry_first_argument, program_path());
    // The arrow was set once the window existed, the system's cursor given
    // back at the end.
    EXPECT_EQ(headless->cursors_set(), (std::vector<int>{0, 255}));
}

TEST_F(MainWindowTest, CloseEndsTheLoopOnlyThroughTheCallback)
{
    // Far more frames than the test needs, so the loop cannot run out by itself before the close
    // request is handled.
    frames_left = 1000;
    app_entry = record_entry;
    frame_idle_hook = record_frame;
    close_request_callback = [](int16_t) {
        frames_left = 0;   // the application asks itself to quit
        return false;
    };
    message_wait_ms = 20;
    headless->inject_close_request();
    char program[] = "kvrn13";
    char *arguments[] = {program, nullptr};
    steps.clear();
    platform_main(1, arguments);
    // The callback sets 0 and refuses, then the next frame hook counts down to -1 and returns
    // false. A loop ended by the request itself would have left 0.
    EXPECT_EQ(frames_left, -1) << "the loop ended through the frame hook";
    EXPECT_EQ(main_window, nullptr);
}

} // namespace
