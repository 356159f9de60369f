// start_dialog.cpp - the getting-started dialog's texts, links and choice.
#include "dialogs/game/start_dialog.h"

#include <string>

#include "app/app_state.h"
#include "app/build_string.h"
#include "dialogs/game/help_opener.h"
#include "platform/input.h"
#include "ui/game/page_base.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

// Builds a fixed-size welcome dialog from one table: each PARAGRAPHS row gives a text block and,
// where it has a link, a button whose action code leads back to the same row on a click. The
// constructor makes Continue and the check box, then setup() makes the texts and link buttons.
// Clicks arrive in the static handle_callback, which recovers the dialog from the integer handed
// to each control. Addresses are read from app_state.config when a button is enabled and again
// when it is clicked. The check box writes to app_state.local_user, which
// open_start_dialog_if_wanted tests before creating a dialog.
constexpr int START_WIDTH = 640, START_HEIGHT = 540;
constexpr int LINK_LEFT = 4, LINK_RIGHT = 244;

// top and bottom are inclusive pixel rows within the content area, so a text from 218 to 258 is 41
// rows high. action and address_key count only where link is set.
struct PARAGRAPH {
    int top, bottom;
    const char *text;   // null: the welcome text
    const char *link;   // null: no button
    intptr_t action;
    const char *address_key;
};

// Order matters: a row's position is its index in paragraphs[4], and the n-th row with a link
// takes the n-th entry of LINK_TOPS and of links[3]. An added row needs those arrays enlarged too.
const PARAGRAPH PARAGRAPHS[] = {
    {4, 198, nullptr, "Take me to the online manual", START_DIALOG_MANUAL, "manual_url"},
    {218, 258,
     "We have put together some video tutorials which will give you a brief introduction to "
     "the game and its interface.",
     "Take me to the videos", START_DIALOG_VIDEOS, "tutorials_url"},
    {288, 328,
     "The fans of KVRN are a great community. Please visit our forums for discussions about "
     "the game, mods, tools and more!",
     "Take me to the forums", START_DIALOG_FORUMS, "forum_url"},
    {358, 398,
     "And now we wish you a lot of fun with Korvenfield Baseball, the ultimate baseball "
     "management game!",
     nullptr, 0, nullptr},
};
const int LINK_TOPS[] = {188, 258, 328};

std::string welcome_text()
{
    return std::string("Welcome to Korvenfield Baseball ") + get_build_string() + "!\n\n"
           "KVRN is the most advanced baseball management game on the market. You can customize "
           "almost any part of the game, for example league rules, financial settings, schedules "
           "and much more. You may of course leave all the settings alone and play with the "
           "defaults, but in order to maximise your gaming experience we suggest that you read "
           "the manual and visit our video tutorial page.\n\n"
           "KVRN offers you an instant help function, just press F1 to access the help dialog "
           "anywhere in the game!\n\n"
           "The game comes with a comprehensive manual, which describes every aspect of the game "
           "in detail. Please have a look!";
}

// The link test keeps out rows without a button, whose address_key is null. The static empty
// string gives unmatched actions a reference that stays valid after the return.
const std::string &address_of(intptr_t action)
{
    static const std::string none;
    for (const PARAGRAPH &paragraph : PARAGRAPHS)
        if (paragraph.link && paragraph.action == action)
            return app_state.config.get_text(paragraph.address_key);
    return none;
}

// Without an address for the online manual the manual the game installs
// stands in for it, so that its button is no dead one.
bool opens_installed_manual(intptr_t action)
{
    return action == START_DIALOG_MANUAL && address_of(action).empty() && help_system_exists();
}

}  // namespace

START_DIALOG::START_DIALOG() : DIALOG_BASE(START_WIDTH, START_HEIGHT, "Getting Started")
{
    WM_MANAGER *holder = content();
    const int w = holder->width, h = holder->height;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const WM_STYLE_SET *button_style = get_style_set(nullptr, "DIALOG_BUTTON");
    int ignored = 0, button_height = 0;
    // Only the height is wanted. Corners are inclusive, hence the - 1 below: a height of 20 from h
    // - 29 ends at h - 10. The button takes the right third, so w = 601 gives 400 to 600.
    measure_text(button_style, "Continue", &ignored, &button_height);
    continue_control = new WM_BUTTON(self, handle_callback, w - 1 - (w - 1) / 3, h - 29, w - 1,
                                     h - 29 + button_height - 1, button_style, "Continue",
                                     nullptr, START_DIALOG_CONTINUE);
    holder->add_child(continue_control, true);
    show_at_start = new WM_CHECK_BOX(self, handle_callback, 0, h - 59,
                                     get_style_set(nullptr, "DIALOG_CHECK_BOX"),
                                     "Show this dialog upon start", START_DIALOG_SHOW_AT_START);
    show_at_start->set_checked(app_state.local_user.show_start_dialog != 0);
    holder->add_child(show_at_start, true);
    if (!setup())
        error_msgbox("START_DIALOG::START_DIALOG - unable to setup");
}

bool START_DIALOG::setup()
{
    set_usage_id(START_DIALOG_ID);
    WM_MANAGER *holder = content();
    const int w = holder->width;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const WM_STYLE_SET *button_style = get_style_set(nullptr, "DIALOG_BUTTON");
    int link = 0, index = 0;
    for (const PARAGRAPH &paragraph : PARAGRAPHS) {
        // The text covers columns 4 to w - 5 inclusive, a margin of four on both sides.
        auto *text = new HYPER_TEXT("START_DIALOG_TEXT", w - 5 - 4 + 1,
                                    paragraph.bottom - paragraph.top + 1);
        text->text_colour = 0xFF000000;
        // The string from welcome_text() lives only until the end of this statement, so its
        // c_str() must not be kept in a variable for later use.
        text->set_text(paragraph.text ? paragraph.text : welcome_text().c_str());
        // Texts get the holder's own position added and are added with false; the buttons use
        // plain content coordinates and are added with true. Keep each pairing together.
        text->move_to(holder->x + 4, holder->y + paragraph.top);
        holder->add_child(text, false);
        paragraphs[index++] = text;
        if (paragraph.link == nullptr)
            continue;
        int ignored = 0, button_height = 0;
        measure_text(button_style, paragraph.link, &ignored, &button_height);
        // link advances only for rows with a button, while index advances for every row.
        const int top = LINK_TOPS[link];
        auto *button = new WM_BUTTON(self, handle_callback, LINK_LEFT, top, LINK_RIGHT,
                                     top + button_height - 1, button_style, paragraph.link,
                                     nullptr, paragraph.action);
        holder->add_child(button, true);
        // These are the same two tests that handle_callback makes on a click, so a button is
        // enabled only if it has something to open.
        button->set_enabled(!address_of(paragraph.action).empty() || opens_installed_manual(paragraph.action));
        links[link++] = button;
    }
    return true;
}

int START_DIALOG::monitor()
{
    if (visible && last_key == VK_ESCAPE) {
        // Uses up the key press, so that the same Escape is not acted on again.
        last_key = -1;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    return DIALOG_BASE::monitor();
}

int START_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action)
{
    if (!check_callback_arguments("START_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<START_DIALOG *>(dialog);
    switch (action) {
    case START_DIALOG_CONTINUE: return PMC_REMOVE_FROM_DIALOG_STACK;
    case START_DIALOG_SHOW_AT_START:
        // Stored on each click rather than on Continue, so the choice also holds when the dialog
        // is left with Escape.
        app_state.local_user.show_start_dialog = self->show_at_start->is_checked() ? 1 : 0;
        return PMC_NOTHING;
    case START_DIALOG_MANUAL:
    case START_DIALOG_VIDEOS:
    case START_DIALOG_FORUMS:
        // A configured address wins; the installed manual is opened only when the manual's address
        // is empty.
        if (const std::string &address = address_of(action); !address.empty())
            open_url_in_web_browser(address.c_str());
        else if (opens_installed_manual(action))
            open_help_topic_for_page(0, self, 0);   // the manual's contents
        return PMC_NOTHING;
    default: return PMC_NOTHING;
    }
}

void open_start_dialog_if_wanted(WM_PAGE_BASE *start_page)
{
    if (start_page == nullptr || app_state.local_user.show_start_dialog == 0)
        return;
    auto *dialog = new START_DIALOG;
    start_page->open_dialog(dialog, false);
    dialog->show(true);
}
