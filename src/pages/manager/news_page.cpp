// news_page.cpp - the manager's mailbox: its fields, page link, build of the
// news view (the message list, its buttons and the subscription settings),
// the list and settings commands, and its place in the page factory.
#include "pages/manager/news_page.h"

#include <iterator>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/links/trade.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/sim_interrupt.h"
#include "news/mail/mailbox_queries.h"
#include "pages/interrupt_pages.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "pages/recent_pages.h"
#include "pages/transactions/transactions_page.h"
#include "panels/message_list/message_list_panel.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/message_panel.h"
#include "platform/vond_string.h"
#include "tables/table/table.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/program_log.h"

namespace {

constexpr int32_t MANAGER_NEWS_HELP_KIND = 2;
// Both ends are inclusive. These numbers serve as menu commands and as filter codes at once:
// handle_page stores the command it receives straight into filter_code, so the two ranges must
// stay the same.
constexpr int32_t FIRST_FILTER = 2010, LAST_FILTER = 2020;   // the first: all messages
constexpr int SETTINGS_ROW_HEIGHT = 20;

// Null both without a database and without an active manager. A non-null result therefore also
// proves that app_state.database is set, which several callers below rely on.
HUMAN_MANAGER *mailbox_manager()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// The manager's delivery of the message; null when he has none.
MESSAGE_RECIPIENT *own_entry(const MAIL_MESSAGE &message)
{
    const HUMAN_MANAGER *manager = mailbox_manager();
    return manager ? app_state.database->find_message_recipient(message.id, manager->player_id) : nullptr;
}

// The index is the value stored in the manager's news_scope, so a new order would change the
// meaning of values already set. Index 0 must stay the "no news" entry, because create_settings
// disables the category boxes when the scope is 0.
const char *const SUBSCRIPTION_SCOPES[] = {
    "No news, only personal messages",    "News from your team only",
    "News from your entire organization", "News from your league",
    "News from your league & organization", "News from the entire world",
};

// The category boxes in grid order, left column first; the index is the
// setting's place in news_subscriptions.
const char *const CATEGORY_CAPTIONS[MANAGER_NEWS_SUBSCRIPTIONS] = {
    "General league news", "Trades & transactions",   "Contract news",
    "RUV news stories",    "Game performances",       "Special accomplishments",
    "Major awards",        "Minor awards",            "Injury news",
};

// The page number passed in is ignored, since one opener serves one page.
int open_mailbox_by_number(int32_t)
{
    return open_manager_news_page(MANAGER_NEWS_VIEW, 0);
}

// A mail's arrival stops the days: the mailbox opens on the newest unread
// mail to him (the list's order: the later day, the higher priority, the
// higher id first), the one that stopped them, else as the mailbox opens.
int open_mailbox_on_arrival(int32_t)
{
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *manager = database ? database->active_human_manager : nullptr;
    if (!manager)
        return open_mailbox_by_number(0);
    PTRARRAY unread;
    // FIRST_FILTER takes in all messages, so a filter chosen earlier on the page cannot hide the
    // mail that has just arrived.
    get_manager_messages(*database, &unread, FIRST_FILTER, true, manager->player_id);
    // The list runs from newest to oldest, so the first entry that is not a news story is the
    // newest unread mail. Stories are passed over even when they are newer than the mail.
    for (int32_t i = 0; i < unread.count(); ++i)
        if (const MAIL_MESSAGE *message = unread.get_as<MAIL_MESSAGE>(i); !message->is_news())
            return open_manager_news_on_message(message->id);
    return open_mailbox_by_number(0);
}

}  // namespace

// A code outside the filter range gets no caption: 0 gives the bare "Filter: ", while 2010 has the
// caption for all messages added.
std::string manager_news_filter_title(int32_t filter_code)
{
    std::string title = "Filter: ";
    if (filter_code >= FIRST_FILTER && filter_code <= LAST_FILTER)
        title += message_filter_caption(filter_code);
    return title;
}

MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE(PAGE_MANAGER *page_manager, int32_t view, int32_t note_index, uint8_t flag_byte)
    : PAGE_BASE(page_manager, MANAGER_NEWS_PAGE_ID), selected_note_index(note_index), flag(flag_byte)
{
    set_view(view);
}

// Reads the fields in exactly the order write_to_page_link puts them: user id, message id, filter
// code, view, note index. A change to one side needs the same change in the other. A failed read
// reports the error and returns, so the fields read so far are kept and the rest stay as they
// were.
MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, MANAGER_NEWS_PAGE_ID)
{
    // Set before any read, so that a link which breaks off ahead of its view id still leaves the
    // page on the news view.
    set_view(MANAGER_NEWS_VIEW);
    int32_t value = 0;
    if (!link.get_int32(&value)) {
        error_msgbox("MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE - unable to read user id from page link");
        return;
    }
    user_id = value;
    if (!link.get_int32(&value)) {
        error_msgbox("MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE - unable to read selected message id from page link");
        return;
    }
    selected_message_id = value;
    if (!link.get_int32(&value)) {
        error_msgbox("MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE - unable to read filter code from page link");
        return;
    }
    filter_code = value;
    if (!link.get_int32(&value)) {
        error_msgbox("MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE - unable to read view id from page link");
        return;
    }
    set_view(value);
    if (!link.get_int32(&value)) {
        error_msgbox("MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE - unable to read selected note index from page link");
        return;
    }
    selected_note_index = value;
}

MANAGER_NEWS_PAGE::~MANAGER_NEWS_PAGE()
{
    clear_reply_options();
    message_list.clear_elements();
}

void MANAGER_NEWS_PAGE::set_view(int32_t view)
{
    view_id = view;
}

// The result is true whenever the method returns; a failed write goes to the fatal exit instead.
// The flag byte is not part of the link, so a page restored from one does not get it back.
bool MANAGER_NEWS_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("MANAGER_NEWS_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(selected_message_id))
        fatal_exit_with_message(
            "MANAGER_NEWS_PAGE::write_to_page_link - unable to write selected message id to page link");
    if (!device->put_int32(filter_code))
        fatal_exit_with_message("MANAGER_NEWS_PAGE::write_to_page_link - unable to write filter code to page link");
    if (!device->put_int32(view_id))
        fatal_exit_with_message("MANAGER_NEWS_PAGE::write_to_page_link - unable to write view id to page link");
    if (!device->put_int32(selected_note_index))
        fatal_exit_with_message(
            "MANAGER_NEWS_PAGE::write_to_page_link - unable to write selected note index to page link");
    return true;
}

// A null pointer or a page of another type fails the cast and counts as different. The user id and
// the flag byte are left out of the comparison, so two pages that differ only in those are equal.
bool MANAGER_NEWS_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const MANAGER_NEWS_PAGE *>(other);
    return shown && shown->view_id == view_id && shown->selected_message_id == selected_message_id
           && shown->filter_code == filter_code && shown->selected_note_index == selected_note_index;
}

// Builds the page from its few lasting fields: view, selected message, filter and note index. The
// pointers to controls are cleared before the first return, because the handlers test them for
// null to learn whether a control exists, and a pointer kept from an earlier build would pass that
// test.
bool MANAGER_NEWS_PAGE::create_page(PAGE_MANAGER *)
{
    // The shop view's offers are searched afresh when it is next shown.
    forget_shop_offers();
    frame = nullptr;
    message_list_panel = nullptr;
    message_panel = nullptr;
    respond_menu = nullptr;
    selected_trade = nullptr;
    selected_story = nullptr;
    clear_reply_options();
    settings_grid = nullptr;
    notes_grid = note_editor = nullptr;
    subject_edit = days_edit = nullptr;
    text_box = nullptr;
    reminder_box = repeat_box = nullptr;
    shortlist_box = nullptr;
    for (WM_BUTTON *&button : holder_buttons)
        button = nullptr;
    for (WM_CHECK_BOX *&box : category_boxes)
        box = nullptr;
    HUMAN_MANAGER *manager = mailbox_manager();
    // Without a manager the page stays empty but counts as created. The frame is then null, which
    // handle_page and show_selected_message check for.
    if (!manager)
        return true;

    PANEL_FRAME_TAB tabs[2];
    // The last argument is the view number of the tab. It comes back as the extra value when the
    // frame reports a change, and handle_page hands it to change_view.
    init_panel_frame_tab(&tabs[0], "Manager News & Mail", 0, MANAGER_NEWS_VIEW);
    init_panel_frame_tab(&tabs[1], "Manager Notes", 0, MANAGER_NOTES_VIEW);
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr, tabs,
                                           2, view_id, PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback, 0);
    // Both views put their content inside the frame, so nothing can be built without it.
    if (!frame)
        fatal_exit_with_message("MANAGER_NEWS_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);

    const char *suffix = " News";
    // Any view id other than the news view gets the notes, including an unknown number read from a
    // page link.
    if (view_id != MANAGER_NEWS_VIEW) {
        create_notes_view(*manager);
        suffix = " Notes";
    } else {
        create_news_view(*manager);
    }

    main_title = std::string(manager->get_full_name().c_str()) + suffix;
    TITLE_LOOK look;
    look.standard_colours = true;
    // A team id of 0 means the manager has no team. The look then keeps its default left logo.
    TEAM *team = manager->team_id != 0 ? app_state.database->get_team(manager->team_id) : nullptr;
    if (team)
        look.left_logo = team->get_logo_image(150, 150);
    add_page_to_recent_pages(*this, MANAGER_NEWS_PAGE_ID, main_title.c_str());
    if (!set_title(main_title.c_str(), " ", look) && !team)
        error_msgbox("MANAGER_NEWS_PAGE::create_page - unable to set title");
    return true;
}

// The order of the steps matters: the messages are gathered first, then the selection is settled,
// and only then are the menu, the list panel and the message panel built, since they work from
// that list and that selection.
void MANAGER_NEWS_PAGE::create_news_view(HUMAN_MANAGER &manager)
{
    message_list.clear_elements();
    get_manager_messages(*app_state.database, &message_list, filter_code, false, manager.player_id);
    const int32_t count = message_list.count();
    // The selection has two special values: 0 asks this method to choose a message, while -1
    // records that there was none to choose. As -1 is not 0, a later build with new mail shows the
    // list with nothing selected.
    if (count == 0) {
        selected_message_id = -1;
    } else if (selected_message_id == 0) {
        // The oldest unread message, else the newest. A kept selection
        // (-1 included) stays, so later mail is not chosen by itself.
        for (int32_t i = count - 1; i >= 0 && selected_message_id == 0; --i) {
            const MESSAGE_RECIPIENT *entry = own_entry(*message_list.get_as<MAIL_MESSAGE>(i));
            if (entry && !entry->read)
                selected_message_id = message_list.get_as<MAIL_MESSAGE>(i)->id;
        }
        if (selected_message_id == 0)
            selected_message_id = message_list.get_as<MAIL_MESSAGE>(0)->id;
    }

    static const struct {
        int32_t command;
        const char *caption;
    } BUTTONS[] = {{MN_DELETE_MESSAGE, "Delete Message"},
                   {MN_DELETE_ALL, "Delete all Messages"},
                   {MN_READ_ALL, "Read all Messages"}};
    // The position in BUTTONS is also the slot in holder_buttons. A button that could not be
    // created or placed leaves its slot null.
    for (size_t b = 0; b < std::size(BUTTONS); ++b) {
        const auto &button = BUTTONS[b];
        auto *made = new (std::nothrow) WM_BUTTON(button.command, page_owner_callback, 0, 0, 99, 19,
                                                  skin_style_set("PANEL_BUTTON"), button.caption);
        if (!made)
            continue;
        // All three commands work on listed messages, so an empty list disables them.
        made->set_enabled(count > 0);
        // The frame takes over a button only when it accepts it. A refused button has no parent
        // and must be deleted here, and the respond menu below follows the same rule.
        if (frame->add_holder_button(made))
            holder_buttons[b] = made;
        else
            delete made;
    }
    respond_menu = new (std::nothrow)
        WM_MENU(0, 0, -1, -1, skin_style_set("PANEL_ACTION_BUTTON"), "Respond to Message", MENU_ABOVE,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    if (respond_menu) {
        // The menu starts disabled and is left that way unless the selected message turns out to
        // need an answer.
        respond_menu->set_enabled(false);
        if (!frame->add_holder_button(respond_menu)) {
            delete respond_menu;
            respond_menu = nullptr;
        }
    }
    fill_respond_menu();

    WM_SCREEN_OBJECT *content = frame->content();
    // The content area is split into a left half with the list above the settings, and a right
    // half for the message. For 800 by 600 the list is 396 wide and 432 high, the settings grid
    // starts at 436 and the message panel at 400, which leaves narrow gaps between them. The 168
    // here and the 164 in create_settings must change together.
    const int w = content->width, h = content->height;
    message_list_panel = new (std::nothrow) MESSAGE_LIST_PANEL(message_list, w / 2 - 4, h - 168, MESSAGE_LIST_MAIL,
                                                               manager.player_id, frame, selected_message_id);
    if (message_list_panel) {
        content->add_child(message_list_panel, true);
        if (message_list_panel->table)
            message_list_panel->table->set_upper_title(manager_news_filter_title(filter_code).c_str());
    }
    create_settings(manager, w, h);
    // Comes last because showing the message also marks it as read and may expire its trade offer.
    show_selected_message();
}

// Fills the grid from the manager's stored settings. There is no save step: each control reports
// its change to handle_page, which writes it to the manager at once.
void MANAGER_NEWS_PAGE::create_settings(HUMAN_MANAGER &manager, int width, int height)
{
    static const int16_t WEIGHTS[2] = {1, 1};
    WM_SCREEN_OBJECT *content = frame->content();
    settings_grid = create_grid_with_background(content, 0, height - 164, width / 2 - 4, height - 1,
                                                SETTINGS_ROW_HEIGHT, 2, WEIGHTS,
                                                skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                skin_style_set("TABLE_SCROLLBAR"));
    if (!settings_grid)
        return;
    settings_grid->set_cell_text(0, 0, "News Subscription Settings", skin_style_set("GRID_TITLE_LEFT"));
    settings_grid->set_cell_text(0, 1, "Subscribe to:", skin_style_set("PANEL_PROFILE_LABEL"));
    auto *scope = new (std::nothrow)
        WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                    skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, 1, 19, page_owner_callback, MN_SUBSCRIPTION, 0,
                    skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), skin_style_set("DIALOG_LIST_BOX_SCROLL_UP"),
                    skin_style_set("DIALOG_LIST_BOX_SCROLL_DOWN"));
    if (scope) {
        for (size_t i = 0; i < std::size(SUBSCRIPTION_SCOPES); ++i)
            scope->append_item(SUBSCRIPTION_SCOPES[i], static_cast<intptr_t>(i));
        // A stored scope that matches no item shows the first one. Only the display falls back;
        // the manager's value stays as it is until he picks an entry.
        if (!scope->select_item_by_value(manager.news_scope, true))
            scope->select_index(0, true);
        settings_grid->set_cell(1, 1, scope);
    }
    settings_grid->set_cell_text(0, 2, "Subscriptions include:", skin_style_set("PANEL_PROFILE_LABEL"));
    // With scope 0 the boxes are disabled but still show their stored values, so the choices
    // return when a wider scope is picked.
    const bool categories_on = manager.news_scope != 0;
    for (int i = 0; i < MANAGER_NEWS_SUBSCRIPTIONS; ++i) {
        // The command carries the index of the category, and handle_page subtracts
        // MN_FIRST_CATEGORY to find the setting again.
        auto *box = new (std::nothrow) WM_CHECK_BOX(MN_FIRST_CATEGORY + i, page_owner_callback, 0, 0,
                                                    skin_style_set("DIALOG_CHECK_BOX"), CATEGORY_CAPTIONS[i]);
        if (!box)
            continue;
        box->set_checked(manager.news_subscriptions[i] != 0);
        box->set_enabled(categories_on);
        category_boxes[i] = box;
        // Two boxes to a row, starting at row 3: index 5 lands in column 1 of row 5, and index 8
        // in column 0 of row 7. That leaves column 1 of row 7 free for the shortlist box, so a
        // tenth category would collide with it.
        settings_grid->set_cell(i % 2, 3 + i / 2, box);
    }
    // Unlike the category boxes, this one is not switched off by scope 0.
    shortlist_box = new (std::nothrow) WM_CHECK_BOX(MN_SHORTLISTED, page_owner_callback, 0, 0,
                                                    skin_style_set("DIALOG_CHECK_BOX"),
                                                    "News involving shortlisted players");
    if (shortlist_box) {
        shortlist_box->set_checked(manager.news_shortlisted != 0);
        settings_grid->set_cell(1, 7, shortlist_box);
    }
    content->add_child(settings_grid, true);
}

// Replaces the message panel with one for the current selection. It runs at the end of a build and
// also by itself when another message is picked, so it must first remove the old panel. Each early
// return leaves the right half empty and message_panel null.
void MANAGER_NEWS_PAGE::show_selected_message()
{
    if (message_panel && frame) {
        frame->content()->remove_child(message_panel, true, true);
    }
    message_panel = nullptr;
    DATABASE *database = app_state.database;
    // Both special selection values, 0 and -1, fail the test for a positive id and give no
    // message.
    MAIL_MESSAGE *message =
        database && selected_message_id > 0 ? database->get_message_by_id(selected_message_id) : nullptr;
    if (!message || message->deleted || !frame)
        return;
    MESSAGE_RECIPIENT *entry = own_entry(*message);
    if (!entry || entry->deleted)
        return;
    // Opening a message is what marks it read, for this manager's delivery only.
    entry->read = 1;
    // The respond menu was enabled and filled by the build; a trade closed
    // since expires the message here too.
    if (entry->response_needed && !entry->responded) {
        // A positive response_kind is used as the id of the trade that the message asks about.
        if (message->response_kind > 0) {
            const HUMAN_MANAGER *user = mailbox_manager();
            TRADE *trade = database->get_trade(message->response_kind);
            const int32_t team_id = user ? user->team_id : 0;
            // The offer stays open only while the trade exists and the manager's present team is
            // one of its two sides. For a trade between teams 4 and 9, a manager of team 4 keeps
            // it, but after a move to team 6 the message expires. Team 0 is ruled out first, since
            // it stands for having no team.
            if (trade && !trade->deleted && team_id != 0 && (trade->team_a_id == team_id || trade->team_b_id == team_id))
                selected_trade = trade;
            else
                expire_selected_message(*message, TRADE_EXPIRED_TEXT);
        }
    }
    WM_SCREEN_OBJECT *content = frame->content();
    const int w = content->width, h = content->height;
    // Built after the expiry check, so that the panel is made from the message and delivery as
    // that check left them.
    message_panel = new (std::nothrow) MESSAGE_PANEL(static_cast<int16_t>(w / 2), 0, static_cast<int16_t>(w - 1),
                                                     static_cast<int16_t>(h - 1), message, entry);
    if (!message_panel)
        return;
    message_panel->create_objects();
    content->add_child(message_panel, true);
    show_reply_buttons(*message, w, h);
}

void MANAGER_NEWS_PAGE::open_page_help()
{
    open_help_page(nullptr, MANAGER_NEWS_HELP_KIND, MANAGER_NEWS_PAGE_ID, view_id);
}

int MANAGER_NEWS_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Sends each command to its handler. The ranges are tested before the switch and rest on the order
// of the command numbers: a new command placed inside one of them goes to that range's handler and
// never reaches the switch.
int MANAGER_NEWS_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // The frame is recognised by being the source, whatever the command number, because the new
    // view arrives in extra.
    if (frame && source == frame)
        return change_view(static_cast<int32_t>(extra));
    HUMAN_MANAGER *manager = mailbox_manager();
    if (!manager)
        return PMC_NOTHING;
    if (command >= FIRST_FILTER && command <= LAST_FILTER) {
        filter_code = command;
        // The old selection may not be in the newly filtered list, so 0 lets the rebuild choose
        // again.
        selected_message_id = 0;
        mark_area_changed();
        return PMC_NOTHING;
    }
    if ((command >= MN_REJECT_TRADE && command <= MN_ACCEPT_JOB) || command == MN_STORY_REPLY)
        return handle_reply_command(source, command, extra);
    if (command >= MN_SELECT_NOTE && command <= MN_NOTE_DATE)
        return handle_note_command(source, command, extra);
    // The category commands must be as many as the entries of news_subscriptions, since the
    // difference is used as an index with no further check.
    if (command >= MN_FIRST_CATEGORY && command <= MN_LAST_CATEGORY)
        return set_flag(source, &manager->news_subscriptions[command - MN_FIRST_CATEGORY]);
    switch (command) {
    case MN_SELECT_MESSAGE: return select_message(static_cast<int32_t>(extra));
    case MN_DELETE_MESSAGE: return delete_selected_message();
    case MN_DELETE_ALL: {
        VOND_STRING title("Question"), text("Are you sure you want to delete all messages?");
        // Nothing is deleted yet. The box answers with one of its two commands, and each of them
        // ends by taking the box off the dialog stack.
        show_ok_cancel_box(this, MN_DELETE_ALL_CONFIRMED, title, text, -1, PAGE_BOX_CANCEL);
        return PMC_NOTHING;
    }
    case PAGE_BOX_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case MN_DELETE_ALL_CONFIRMED: return delete_all_messages();
    case MN_READ_ALL: return read_all_messages();
    case MN_SUBSCRIPTION: return set_subscription(source);
    case MN_SHORTLISTED: return set_flag(source, &manager->news_shortlisted);
    default: break;
    }
    return PMC_NOTHING;
}

// Switching tabs installs a fresh page instead of altering this one, so the filter and the
// selected message are not carried over. Here manager is the page manager, not the human manager
// that handle_page holds under the same name.
int MANAGER_NEWS_PAGE::change_view(int32_t view)
{
    auto *page = new (std::nothrow) MANAGER_NEWS_PAGE(manager, view, 0, 0);
    if (!page)
        fatal_exit_with_message("MANAGER_NEWS_PAGE::handle_page - unable to create the manager news page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

// Takes one of two paths. A message that still needs an answer has the whole area rebuilt; any
// other is shown in place, without building the buttons, list and settings again.
int MANAGER_NEWS_PAGE::select_message(int32_t message_id)
{
    selected_message_id = message_id;
    // Used without a null test: handle_page gets here only with an active manager, which implies a
    // database.
    DATABASE *database = app_state.database;
    MAIL_MESSAGE *message = message_id > 0 ? database->get_message_by_id(message_id) : nullptr;
    const MESSAGE_RECIPIENT *entry = message ? own_entry(*message) : nullptr;
    if (entry && entry->response_needed && !entry->responded) {
        // The respond menu is filled for the message when the page is built.
        mark_area_changed();
        return PMC_NOTHING;
    }
    // The menu may still hold the replies of the message selected before, and this one needs none.
    if (respond_menu)
        respond_menu->set_enabled(false);
    if (message_list_panel && message_list_panel->table)
        message_list_panel->table->request_rebuild();
    show_selected_message();
    // The list panel holds its own selected id. A rebuild passes it to the constructor, but on
    // this path it has to be set by hand.
    if (message_list_panel)
        message_list_panel->current_message_id = selected_message_id;
    return PMC_NOTHING;
}

// Puts a trade back to not offered and not answered when its message is being deleted. One with
// offered and answered both set has both cleared, while one that is offered but unanswered is left
// as it is.
void MANAGER_NEWS_PAGE::reopen_trade_of(const MAIL_MESSAGE &message) const
{
    if (message.response_kind <= 0)
        return;
    TRADE *trade = app_state.database->get_trade(message.response_kind);
    // A submitted trade still waiting for its answer is left alone.
    if (!trade || (trade->offered && !trade->answered))
        return;
    trade->offered = 0;
    trade->answered = 0;
}

// Moves the selection to the next newer message, the one before it in the list. With ids 9, 7, 5,
// deleting 7 selects 9. Deleting 9, which has nothing before it, sets the selection to 0, and the
// rebuild then takes the oldest unread message or else the newest.
int MANAGER_NEWS_PAGE::delete_selected_message()
{
    // Kept aside because the loop overwrites selected_message_id before the deletion takes place.
    const int32_t deleted_id = selected_message_id;
    bool moved = false;
    for (int32_t i = 0; i < message_list.count(); ++i) {
        MAIL_MESSAGE *message = message_list.get_as<MAIL_MESSAGE>(i);
        if (message->id != deleted_id)
            continue;
        // Only this message's trade: the others listed keep their answers.
        reopen_trade_of(*message);
        if (own_entry(*message) && i > 0) {
            selected_message_id = message_list.get_as<MAIL_MESSAGE>(i - 1)->id;
            moved = true;
        }
        break;
    }
    if (!moved)
        selected_message_id = 0;
    MAIL_MESSAGE *deleted = deleted_id > 0 ? app_state.database->get_message_by_id(deleted_id) : nullptr;
    // What is handed over for deletion is this manager's delivery, not the message itself, which
    // may have other recipients.
    if (MESSAGE_RECIPIENT *entry = deleted ? own_entry(*deleted) : nullptr)
        app_state.database->delete_message_recipient(entry);
    mark_area_changed();
    return PMC_NOTHING;
}

// Goes through message_list, which was gathered with the current filter, so messages hidden by
// that filter are not touched.
int MANAGER_NEWS_PAGE::delete_all_messages()
{
    for (int32_t i = 0; i < message_list.count(); ++i) {
        MAIL_MESSAGE *message = message_list.get_as<MAIL_MESSAGE>(i);
        reopen_trade_of(*message);
        if (MESSAGE_RECIPIENT *entry = own_entry(*message))
            app_state.database->delete_message_recipient(entry);
    }
    // Here manager is the page manager. All pages are marked, not just this one, as others may
    // also show the mailbox.
    manager->mark_all_pages_for_recreation();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// Like the deletion, this covers the messages listed under the current filter. No question is
// asked first, so there is no dialog to take off the stack.
int MANAGER_NEWS_PAGE::read_all_messages()
{
    for (int32_t i = 0; i < message_list.count(); ++i)
        if (MESSAGE_RECIPIENT *entry = own_entry(*message_list.get_as<MAIL_MESSAGE>(i)))
            entry->read = 1;
    manager->mark_all_pages_for_recreation();
    return PMC_NOTHING;
}

int MANAGER_NEWS_PAGE::set_subscription(WM_SCREEN_OBJECT *source)
{
    auto *list = dynamic_cast<WM_LIST_BOX *>(source);
    HUMAN_MANAGER *manager = mailbox_manager();
    if (!list || !manager)
        return PMC_NOTHING;
    // The value of an item is its index in SUBSCRIPTION_SCOPES, as create_settings appended it.
    manager->news_scope = static_cast<int32_t>(list->get_selected_value());
    // The category boxes follow the scope.
    mark_area_changed();
    return PMC_NOTHING;
}

// Writes the state of the box straight into the manager's setting as 1 or 0. No rebuild is
// requested, because no other control on the page depends on these settings. A source that is not
// a check box changes nothing.
int MANAGER_NEWS_PAGE::set_flag(WM_SCREEN_OBJECT *source, uint8_t *setting)
{
    if (auto *box = dynamic_cast<WM_CHECK_BOX *>(source))
        *setting = box->is_checked() ? 1 : 0;
    return PMC_NOTHING;
}

WM_PAGE_BASE *make_manager_news_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    // Plain new throws when memory runs out, so unlike the open functions below there is no null
    // result to test.
    return new MANAGER_NEWS_PAGE(manager, link);
}

int open_manager_news_page(int32_t view, int32_t note_index)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) MANAGER_NEWS_PAGE(manager, view, note_index, 0);
    if (!page)
        fatal_exit_with_message("MANAGER_NEWS_PAGE - unable to create page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

int open_manager_news_on_message(int32_t message_id)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) MANAGER_NEWS_PAGE(manager, MANAGER_NEWS_VIEW, 0, 0);
    if (!page)
        fatal_exit_with_message("MANAGER_NEWS_PAGE - unable to create page");
    // Must be set before the page is installed. A non-zero id tells the build to keep this message
    // instead of choosing one itself.
    page->selected_message_id = message_id;
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

// Registers the mailbox for its three ways in: a stored page link, a page number and a simulation
// stop caused by mail. It has to run before any of these is used.
void install_manager_news_page()
{
    register_page_constructor(MANAGER_NEWS_PAGE_ID, make_manager_news_page);
    register_page_number_opener(MANAGER_NEWS_PAGE_NUMBER, open_mailbox_by_number);
    // A mail's arrival stops the simulation and leads to the mailbox.
    register_interrupt_page_opener(SIM_INTERRUPT_MAIL_PAGE, open_mailbox_on_arrival);
}
