// news_page.h - MANAGER_NEWS_PAGE, the human manager's mailbox: his mail and
// news in a filtered list beside the chosen message, the buttons that delete
// and mark them read, the news he subscribes to, and his notebook.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ptr_array.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"

class DATA_DEVICE;
class HUMAN_MANAGER;
class MAIL_MESSAGE;
class MANAGER_NOTE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class ONGOING_STORY;
class PAGE_LINK;
class PANEL_FRAME;
class TRADE;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_MENU;
class TEXT_BOX_BASE;
class WM_TEXT_EDIT;

constexpr int32_t MANAGER_NEWS_PAGE_NUMBER = 47;

// The views (the frame's tab item ids).
constexpr int32_t MANAGER_NEWS_VIEW = 1, MANAGER_NOTES_VIEW = 2;

// The commands of the news view (the widgets' user data).
enum MANAGER_NEWS_COMMAND : int32_t {
    MN_DELETE_MESSAGE = 1,
    MN_DELETE_ALL = 2,
    MN_READ_ALL = 3,
    MN_DELETE_ALL_CONFIRMED = 5,
    MN_SUBSCRIPTION = 6,
    MN_SHORTLISTED = 7,
    MN_FIRST_CATEGORY = 70,   // 70..78: news_subscriptions[0..8]
    MN_LAST_CATEGORY = 78,
    MN_SELECT_MESSAGE = -1009,   // the extra word is the message id
    // The notes view.
    MN_SELECT_NOTE = 109,   // the extra word is the note's index
    MN_DELETE_NOTE = 111,
    MN_CREATE_NOTE = 112,
    MN_NOTE_SUBJECT = 113,
    MN_NOTE_TEXT = 114,
    MN_REMINDER_ON = 115,
    MN_REMINDER_DAYS = 116,
    MN_REMINDER_REPEAT = 117,
    MN_NOTE_DATE = 118,
    // The answers to the selected message.
    MN_REJECT_TRADE = 100,
    MN_REJECT_CONFIRMED = 101,
    MN_COMPLETE_TRADE = 102,
    MN_COMPLETE_CONFIRMED = 103,
    MN_DISCUSS_AGAIN = 104,   // the manager's own proposal, reopened
    MN_DISCUSS = 105,         // the partner's proposal, mirrored
    MN_EXECUTE_OPTION = 106,
    MN_VOID_OPTION = 107,
    MN_ACCEPT_JOB = 108,
    MN_STORY_REPLY = 120,     // the extra word is the reply's article id
};

constexpr const char *TRADE_EXPIRED_TEXT = "This trade offer has expired!";
constexpr const char *MESSAGE_EXPIRED_TEXT = "This message has expired!";
constexpr int32_t JOB_ACCEPTED_HELP_ID = 30000019;

constexpr int NOTE_SUBJECT_LENGTH = 50;
constexpr int NOTE_TEXT_LENGTH = 10000;

// "Filter: " and the filter's name; "Filter: " alone outside 2010..2020.
std::string manager_news_filter_title(int32_t filter_code);

class MANAGER_NEWS_PAGE : public PAGE_BASE {
public:
    // The flag is kept for the callers that pass it; it changes nothing.
    MANAGER_NEWS_PAGE(PAGE_MANAGER *manager, int32_t view, int32_t note_index, uint8_t flag = 0);
    // The page factory's: the fields in write_to_page_link's order. A link
    // cut before a field shows its box and keeps the defaults of the rest.
    MANAGER_NEWS_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~MANAGER_NEWS_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    int32_t user_id = -1;   // kept for the link; the page shows the active manager
    int32_t view_id = MANAGER_NEWS_VIEW;
    int32_t selected_note_index = 0;
    PTRARRAY message_list;   // this build's messages, the database's
    int32_t selected_message_id = 0;   // 0 none chosen yet, -1 none to choose
    int32_t filter_code = 2010;
    uint8_t flag = 0;
    PANEL_FRAME *frame = nullptr;
    MESSAGE_LIST_PANEL *message_list_panel = nullptr;
    MESSAGE_PANEL *message_panel = nullptr;
    WM_BUTTON *holder_buttons[3] = {};   // delete, delete all, read all
    WM_MENU *respond_menu = nullptr;
    TRADE *selected_trade = nullptr;
    ONGOING_STORY *selected_story = nullptr;
    // The selected message's storyline replies: (article id, reply text).
    std::vector<std::pair<int32_t, std::string>> reply_options;
    std::vector<WM_BUTTON *> reply_buttons;
    WM_GRID *settings_grid = nullptr;
    WM_CHECK_BOX *category_boxes[9] = {};
    WM_CHECK_BOX *shortlist_box = nullptr;
    std::string main_title;
    // The notes view of this build.
    WM_GRID *notes_grid = nullptr, *note_editor = nullptr;
    WM_TEXT_EDIT *subject_edit = nullptr, *days_edit = nullptr;
    TEXT_BOX_BASE *text_box = nullptr;
    WM_CHECK_BOX *reminder_box = nullptr, *repeat_box = nullptr;
    // The note at the selected index; null outside the manager's notes.
    MANAGER_NOTE *selected_note() const;

private:
    void set_view(int32_t view);
    void create_news_view(HUMAN_MANAGER &manager);
    void create_settings(HUMAN_MANAGER &manager, int width, int height);
    void create_notes_view(HUMAN_MANAGER &manager);
    void show_selected_message();
    // message_replies.cpp: the respond menu, the reply buttons, the answers.
    void fill_respond_menu();
    void expire_selected_message(MAIL_MESSAGE &message, const char *text);
    void show_reply_buttons(const MAIL_MESSAGE &message, int width, int height);
    void clear_reply_options();
    int handle_reply_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    int reject_trade();
    int ask_to_complete_trade();
    int complete_selected_trade();
    int discuss_trade(bool mirrored);
    int answer_option(bool execute);
    int accept_job();
    int reply_to_story(WM_SCREEN_OBJECT *source, int32_t article_id);
    int change_view(int32_t view);
    int select_message(int32_t message_id);
    int delete_selected_message();
    int delete_all_messages();
    int read_all_messages();
    int set_subscription(WM_SCREEN_OBJECT *source);
    int set_flag(WM_SCREEN_OBJECT *source, uint8_t *setting);
    void create_note_editor(MANAGER_NOTE &note, int width, int height);
    int handle_note_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    int create_note();
    // Reopens the trade the message names when it is not waiting for an
    // answer, so the manager may offer it again.
    void reopen_trade_of(const MAIL_MESSAGE &message) const;
};

WM_PAGE_BASE *make_manager_news_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// A new mailbox page on the view in the content area; the page manager's code.
int open_manager_news_page(int32_t view, int32_t note_index);
// The mailbox's news view with the message selected.
int open_manager_news_on_message(int32_t message_id);
// A new note at the end of the manager's notes, dated today and named
// "Note <count>"; its index.
int32_t append_manager_note(HUMAN_MANAGER &manager);
// The home page's "Create Note": a new note opened in the notebook.
int open_notes_on_new_note();
// Whether the manager may still answer the message: a contract option his
// team must decide before free agency filing, or a job offer made at the
// world's present moment by a team that would still hire him.
bool option_answer_possible(const MAIL_MESSAGE &message, const HUMAN_MANAGER &manager);
bool job_offer_open(const MAIL_MESSAGE &message, const HUMAN_MANAGER &manager);
// The team the message concerns: its first named team, else the team that
// sent it; 0 for none.
int32_t message_team_id(const MAIL_MESSAGE &message);

// The page constructor of id 6 and page number 47 (install_manager_pages
// calls it).
void install_manager_news_page();
