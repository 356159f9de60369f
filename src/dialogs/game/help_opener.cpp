// help_opener.cpp - showing help: the help dialog, or the built page in the
// web browser.
#include "dialogs/game/help_opener.h"

#include <utility>

#include "app/app_state.h"
#include "browser/browser.h"
#include "browser/help/help_pages.h"
#include "browser/help/help_system.h"
#include "dialogs/game/help_dialog.h"
#include "model/world/database.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/file_utilities.h"

namespace {

// Decides what a help request shows and where: a named page, the front browser's page or a topic,
// in the single help dialog or as a built file opened in the web browser. show_help makes these
// decisions, and the short forms, the message boxes' Help and the global command all end in it.
// set_help_hooks hands the functions to the game UI; the page builders among them return an empty
// string while there is no help system, which start_help_system constructs and stop_help_system
// destroys.
void replace_all(std::string *text, const std::string &from, const std::string &to)
{
    for (size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + to.size()))
        text->replace(at, from.size(), to);
}

}   // namespace

std::string browser_help_name(const BROWSER &browser)
{
    if (browser.address.is_empty())
        return "";
    std::string name = std::string("helpb_") + browser.address.c_str();
    // Digits go before the underscores are merged, because removing them is what leaves doubles:
    // "box_12_3.html" gives "helpb_box__.html", then "helpb_box_.html", and finally "helpb_box_".
    std::erase_if(name, [](char c) { return c >= '0' && c <= '9'; });
    // The search resumes at the same position, not after it, so a run of three or more underscores
    // also shrinks to one.
    for (size_t at = name.find("__"); at != std::string::npos; at = name.find("__", at))
        name.erase(at, 1);
    replace_all(&name, ".html", "");
    const DATABASE *league = app_state.database;
    if (name == "helpb_index" && league && league->history_folder && browser.folder.same_path(*league->history_folder))
        name = "helpb_history_index";
    return name;
}

void show_help(WM_SCREEN_OBJECT *owner, int32_t mode, int32_t topic, int32_t sub_topic, int32_t number,
               const char *page_name, uint8_t external)
{
    app_state.help_requested = false;
    sub_topic = std::max(0, sub_topic);
    number = std::max(0, number);
    std::string name;
    // A page name wins over the topic, whatever the mode, and the numbers are cleared because they
    // belong to a topic.
    if (page_name && page_name[0]) {
        name = page_name;
        topic = sub_topic = number = 0;
    } else if (mode == 1 || mode == 2 || mode == 5) {
        // The front browser's page counts only while no dialog covers it. If its address is empty
        // the name stays empty, and the topic passed in is used after all.
        if (get_dialog_count() == 0 && !browser_list.empty() && browser_list.front())
            name = browser_help_name(*browser_list.front());
    } else {
        topic = 0;
    }
    HELP_SYSTEM *help = help_system();
    if (external || app_state.config.get_int("help_dialog_mode") == 1) {
        if (!help)
            return;
        const std::string file = name.empty()
            ? make_help_topic_page(*help, topic, sub_topic, std::to_string(number).c_str())
            : make_help_page(*help, name.c_str());
        if (!file.empty())
            open_local_page_in_web_browser(help->help_folder, file.c_str());
        return;
    }
    if (is_help_dialog_open())
        return;
    auto *dialog = name.empty() ? new HELP_DIALOG(number, topic, sub_topic) : new HELP_DIALOG(name.c_str());
    // A constructor returns no result, so the open flag tells whether setup worked. It was false
    // just before, so true here means this dialog set it.
    if (!is_help_dialog_open()) {   // it could not set up
        delete dialog;
        return;
    }
    // Without an owner (a message box's Help, the pages' F1) it stays where
    // it was made: centred on the screen.
    if (mode != 1 && mode != 2 && mode != 3 && mode != 5) {
        delete dialog;
        return;
    }
    add_dialog_to_screen(dialog, owner, mode != 2 && owner != nullptr);
    dialog->show(true);
}

void open_help_topic_for_page(int32_t sub_topic, WM_SCREEN_OBJECT *owner, int32_t topic)
{
    show_help(owner, 2, topic, sub_topic, 0, nullptr, 0);
}

void open_help_page_by_name(const char *name, WM_SCREEN_OBJECT *owner)
{
    show_help(owner, 2, 0, 0, 0, name, 0);
}

void show_message_box_help(const char *name)
{
    // The last argument sends the page to the web browser, so no help dialog is opened over the
    // message box.
    if (name && name[0])
        show_help(nullptr, 1, 0, 0, 0, name, 1);
}

void set_help_hooks(UI_GAME_HOOKS *hooks)
{
    set_message_box_help_hook(show_message_box_help);
    hooks->open_help_page = show_help;
    // Reading the request also clears it, so one request is reported once.
    hooks->take_help_request = [] { return std::exchange(app_state.help_requested, false); };
    hooks->has_help_system = help_system_exists;
    hooks->help_output_folder = help_pages_folder;
    hooks->make_help_index = make_help_index_page;
    hooks->make_help_page = make_named_help_page;
    hooks->make_extra_help_page = make_named_extra_help_page;
    hooks->make_manual_page = make_named_manual_page;
}

bool help_system_exists()
{
    return help_system() != nullptr;
}

const FOLDER *help_pages_folder()
{
    return help_system() ? &help_system()->help_folder : nullptr;
}

std::string make_help_index_page(int32_t first, int32_t second, const char *link)
{
    return help_system() ? make_help_topic_page(*help_system(), first, second, link) : "";
}

std::string make_named_help_page(const char *link)
{
    return help_system() ? make_help_page(*help_system(), link) : "";
}

std::string make_named_extra_help_page(const char *link)
{
    return help_system() ? make_extra_help_page(*help_system(), link) : "";
}

std::string make_named_manual_page(const char *link)
{
    return help_system() ? make_manual_page(*help_system(), link) : "";
}

void start_help_system()
{
    if (help_system_construct())
        check_help_files(*help_system());
}

void stop_help_system()
{
    help_system_destroy();
}

int open_help_topic_command(WM_SCREEN_OBJECT *source, intptr_t extra)
{
    std::string text = extra ? reinterpret_cast<const char *>(extra) : "";
    int32_t topic = 0, sub_topic = 0;
    // Text that is empty or matches no topic opens nothing, and the command still returns
    // PMC_NOTHING.
    if (!text.empty() && find_help_topic(&text, &topic, &sub_topic))
        show_help(source, 1, topic, sub_topic, 0, nullptr, 0);
    return PMC_NOTHING;
}
