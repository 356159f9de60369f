// help_dialog.cpp - the in-game help in a dialog of its own.
#include "dialogs/game/help_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "panels/browser_panel/browser_panel.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

// Shows one help page, or the help index, in a browser panel inside a dialog. Both constructors
// store what was asked for and meet in finish_construction, where setup has the game's hooks
// produce the file and builds the frame and browser around it. A flag shared by the whole program
// records that help is open; it is set after a successful setup and cleared by the destructor.
constexpr int SHORT_SCREEN = 700, SCREEN_MARGIN = 20;

bool &help_dialog_open()
{
    // Returned by reference, so the constructor and destructor write the same flag that
    // is_help_dialog_open reads.
    static bool open = false;
    return open;
}

DIALOG_BUTTON_SPEC ok_spec()
{
    return {"OK", HELP_DIALOG_OK, 0, DIALOG_BUTTON_POSITIVE};
}

} // namespace

bool is_help_dialog_open()
{
    return help_dialog_open();
}

int HELP_DIALOG::height_for_screen(int screen_height)
{
    // A screen height of 1080 gives 1060; 700 or less gives 700.
    return screen_height > SHORT_SCREEN ? screen_height - SCREEN_MARGIN : SHORT_SCREEN;
}

// A null name becomes an empty one, which setup takes as a request for the index with topic and
// numbers 0.
HELP_DIALOG::HELP_DIALOG(const char *name)
    : DIALOG_BASE(-1, -1, HELP_DIALOG_WIDTH, height_for_screen(get_screen_height(0)),
                  "Korvenfield Baseball In-game Help", ok_spec(), button_callback),
      page_name(name ? name : "")
{
    finish_construction();
}

// Negative arguments become 0. The page name stays empty, and that is what sends setup to the
// index.
HELP_DIALOG::HELP_DIALOG(int32_t topic, int32_t first_number, int32_t second_number)
    : DIALOG_BASE(-1, -1, HELP_DIALOG_WIDTH, height_for_screen(get_screen_height(0)),
                  "Korvenfield Baseball In-game Help", ok_spec(), button_callback),
      topic_id(std::max(0, topic)), number_1(std::max(0, first_number)), number_2(std::max(0, second_number))
{
    finish_construction();
}

void HELP_DIALOG::finish_construction()
{
    if (setup())
        help_dialog_open() = true;
    else
        error_msgbox("HELP_DIALOG::HELP_DIALOG - unable to setup");
}

HELP_DIALOG::~HELP_DIALOG()
{
    help_dialog_open() = false;
}

bool HELP_DIALOG::setup()
{
    set_usage_id(HELP_DIALOG_ID);
    const UI_GAME_HOOKS &hooks = ui_game_hooks();
    // The hooks may be unset, so each is tested before it is called.
    if (!hooks.has_help_system || !hooks.has_help_system() || !hooks.help_output_folder)
        return false;
    const FOLDER *folder = hooks.help_output_folder();
    if (!folder)
        return false;
    WM_MANAGER *holder = content();
    frame = new PANEL_FRAME(current_skin, 0, 0, std::max(1, holder->width - 1), std::max(1, holder->height - 1),
                            "", nullptr, 0, 0, PANEL_FRAME_HOLDER_ROW, nullptr, button_callback, 0);
    if (!frame) {
        error_msgbox("HELP_DIALOG::setup - unable to create panel frame");
        std::exit(EXIT_FAILURE);
    }
    holder->add_child(frame, true);
    std::string file;
    // A page name takes precedence over the topic and its numbers.
    if (!page_name.is_empty()) {
        if (hooks.make_help_page)
            file = hooks.make_help_page(page_name.c_str());
    } else if (hooks.make_help_index) {
        // The index link names the topic; the hook takes its two numbers.
        const std::string link = "help_" + std::to_string(topic_id) + "_" + std::to_string(number_1) + "_"
                                 + std::to_string(number_2) + ".html";
        // Topic 3 with the numbers 5 and 0 gives the link "help_3_5_0.html".
        file = hooks.make_help_index(number_1, number_2, link.c_str());
    }
    // From here page_name holds the file produced, no longer the name asked for; it is empty when
    // the hook is not set.
    page_name = file.c_str();
    browser = new BROWSER_PANEL(*folder, int16_t(frame->get_content_width()), int16_t(frame->get_content_height()),
                                frame, 1, 0, 0, file);
    frame->content()->add_child(browser, true);
    return true;
}

int HELP_DIALOG::monitor()
{
    // F1 is swallowed, as help is already on screen.
    if (visible && last_key == VK_F1) {
        last_key = -1;
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int HELP_DIALOG::button_callback(WM_SCREEN_OBJECT *, intptr_t user_data, intptr_t extra)
{
    if (user_data == HELP_DIALOG_OK)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // For this code the extra word carries a pointer to the address text; 0 is ignored and the
    // dialog stays open.
    if (user_data == HELP_DIALOG_OPEN_ADDRESS && extra)
        open_url_in_web_browser(reinterpret_cast<const char *>(extra));
    return PMC_NOTHING;
}
