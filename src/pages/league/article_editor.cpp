// article_editor.cpp - the league news page's article editor: a draft
// written and sent to the league news or to every owner, a stored message
// edited, linked to its players and teams, or deleted.
//
// In an online league several owners share one league, so there only a
// manager with commissioner rights opens stored messages in the editor;
// the others read them and may still write and send their own articles.
// Every action on a stored message checks that right again on arrival.
#include <algorithm>
#include <memory>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/account_data_files.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/news_types.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_news_page.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "ui/game/help_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/text_box_base.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Builds the editor half of the news page and carries out its actions on one target, either the
// unsent draft or a stored message. create_article_editor sets editor_on_draft and
// editor_message_id, and editor_target turns them back into a message for the later actions. Edits
// go straight into that message as the text changes, so there is no separate save step. An action
// that changes what is shown returns a code that rebuilds the page, and the editor is then filled
// again from the message.
constexpr int EDITOR_TITLE_BOTTOM = 20;
// The rows get 20 pixels each, so both labels show whole in the default skin.
constexpr int EDITOR_GRID_TOP = 24, EDITOR_GRID_BOTTOM = 64, EDITOR_BODY_TOP = 66;

// Null without a database, for an id below 1, for an unknown id and for a message marked deleted,
// so callers need one null test.
MAIL_MESSAGE *stored_article(int32_t message_id)
{
    DATABASE *database = app_state.database;
    MAIL_MESSAGE *message = database && message_id >= 1 ? database->get_message_by_id(message_id) : nullptr;
    return message && !message->deleted ? message : nullptr;
}

// False in a league that is not online, whatever the manager's rights; sending to all owners
// therefore exists in online leagues alone.
bool online_commissioner()
{
    const WORLD *world = get_loaded_world();
    return world && world->online_league && app_state.database && active_manager_is_commissioner(*app_state.database);
}

}  // namespace

// Outside an online league no commissioner rights are needed. Without a loaded world nothing may
// be edited.
bool LEAGUE_NEWS_PAGE::may_edit_stored_messages()
{
    const WORLD *world = get_loaded_world();
    return world && (!world->online_league || online_commissioner());
}

// A stored message is looked up by id on each call and no pointer is kept, so one deleted since
// the editor was built comes back as null.
MAIL_MESSAGE *LEAGUE_NEWS_PAGE::editor_target() const
{
    if (editor_on_draft)
        return draft.get();
    return editor_message_id > 0 ? stored_article(editor_message_id) : nullptr;
}

// The user's own draft needs no rights. The null test must come first: without a draft, a null
// message would equal draft.get() and pass.
bool LEAGUE_NEWS_PAGE::may_change(const MAIL_MESSAGE *message) const
{
    return message && (message == draft.get() || may_edit_stored_messages());
}

// An existing draft takes the editor before the selected message, and the button to add an article
// then gives way to the send buttons. With neither draft nor selection, just the add button is
// made.
void LEAGUE_NEWS_PAGE::create_article_editor()
{
    editor_on_draft = false;
    editor_message_id = 0;
    holder_actions.clear();
    const auto add_button = [this](int32_t action, const char *caption) {
        // An action is listed in holder_actions only when the frame accepted its button, so the
        // list matches the buttons present.
        if (frame->add_holder_button(new WM_BUTTON(action, page_owner_callback, 0, 0, 99, 19,
                                                   skin_style_set("PANEL_BUTTON"), caption)))
            holder_actions.push_back(action);
    };
    MAIL_MESSAGE *message = nullptr;
    if (draft) {
        editor_on_draft = true;
        message = draft.get();
        add_button(LN_SEND_NEWS, "Send News");
        if (online_commissioner())
            add_button(LN_SEND_TO_ALL_OWNERS, "Send as message to all Owners");
    } else {
        add_button(LN_ADD_ARTICLE, "Add a News Article");
        message = stored_article(selected_message_id);
        if (message && !may_edit_stored_messages()) {
            // Read, not edited.
            show_selected_message();
            // editor_message_id is still 0 here, so editor_target gives null and the change and
            // delete actions find nothing to work on.
            return;
        }
        if (message)
            editor_message_id = message->id;
    }
    if (!message)
        return;
    add_button(LN_DELETE_ARTICLE, "Delete Article");
    add_button(LN_INSERT_LINKS, "Insert player & team links");

    WM_SCREEN_OBJECT *content = frame->content();
    const int w = content->width, h = content->height;
    // The editor takes the right half of the content area, from w / 2 to w - 1.
    editor_box = new WM_SCRIPT(skin_style_set("BOX_STATS"), w / 2, 0, w - 1, h - 1, "");
    content->add_child(editor_box, true);
    const int box_width = editor_box->width, box_height = editor_box->height;
    auto *title = new WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), 4, 0, -1, EDITOR_TITLE_BOTTOM,
                                "Write News Article / Message");
    set_script_text_flags(title, LABEL_LEFT);
    editor_box->add_child(title, true);

    VOND_STRING subject, body;
    message->get_subject(&subject);
    message->get_body(&body);
    // Opened here, its text is written on the next save of the league.
    message->text_changed = 1;

    // The subject field gets three quarters of the grid's width and its label one quarter.
    const int16_t weights[] = {1, 3};
    // Two rows to the view: the rows take the grid's height, with no scroll bar.
    WM_GRID *grid = WM_GRID::WM_GRID_simple(skin_style_set("GRID_DEFAULT_FIXED_TOP"), 4, EDITOR_GRID_TOP,
                                            box_width - 4, EDITOR_GRID_BOTTOM, 2, weights, 2,
                                            skin_style_set("BLANK"))
                        .release();
    grid->set_cell_text(0, 0, "Subject", skin_style_set("PANEL_PROFILE_LABEL"));
    subject_edit = new WM_TEXT_EDIT(LN_SUBJECT_CHANGED, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0,
                                    1, ARTICLE_SUBJECT_LENGTH, subject.c_str());
    // With this the page hears of the subject's changes under LN_SUBJECT_CHANGED.
    subject_edit->notify_on_change = true;
    // The grid did not take the field, so it is freed here, and the pointer is cleared because
    // store_text falls back on it.
    if (!grid->set_cell(1, 0, subject_edit)) {
        delete subject_edit;
        subject_edit = nullptr;
    }
    // The second row is one cell across the grid.
    const int16_t whole_width[] = {1};
    grid->set_column_widths(1, whole_width);
    grid->set_cell_text(0, 1, "Enter news text below...", skin_style_set("PANEL_PROFILE_LABEL"));
    editor_box->add_child(grid, true);

    // Width and height are kept at 1 or more for very small skins. A box 400 high gives 400 - 2 -
    // 66 = 332, so the text ends 2 pixels above the bottom.
    body_box = new TEXT_BOX_BASE(current_skin, 4, EDITOR_BODY_TOP, std::max(1, box_width - 8),
                                 std::max(1, box_height - 2 - EDITOR_BODY_TOP), body.c_str(), "HTML_INPUT",
                                 ARTICLE_BODY_LENGTH, LN_BODY_CHANGED, page_owner_callback);
    editor_box->add_child(body_box, true);
}

// The commissioner right is tested again here, as the button may have been made before the right
// or the league changed.
int LEAGUE_NEWS_PAGE::send_draft(bool to_all_owners)
{
    if (!draft || !app_state.database || (to_all_owners && !online_commissioner()))
        return PMC_NOTHING;
    if (to_all_owners)
        draft->addressee_id = -1;
    // The database owns the article from here on.
    const MAIL_MESSAGE *posted = app_state.database->post_message(std::move(draft), false);
    // With no draft left, the rebuilt editor goes on to the selected message, which the next line
    // makes the posted one. If nothing was posted, id 0 selects none.
    draft.reset();
    selected_message_id = posted ? posted->id : 0;
    show_help_box(0, area_index, "Information",
                  to_all_owners ? "The new message has been sent to all owners of the league!"
                                : "The new message has been added to the league news listing!");
    return PMC_REBUILD_PAGE;
}

// One draft at a time: a second request is ignored while one is open. The article stays with the
// page and is not in the database until send_draft posts it.
int LEAGUE_NEWS_PAGE::add_article()
{
    const WORLD *world = get_loaded_world();
    if (draft || !world)
        return PMC_NOTHING;
    auto article = std::make_unique<MAIL_MESSAGE>();
    article->add_league_id(league_id);
    article->date.assign(world->current_date);
    article->delivery = 3;
    article->news_type = 0;
    article->sender_kind = 3;
    article->sender_id = league_id;
    article->set_subject("Subject");
    article->set_body("News Text");
    draft = std::move(article);
    return PMC_REBUILD_PAGE;
}

// Asks and changes nothing itself; the deletion follows when LN_DELETE_CONFIRMED comes back from
// the box.
int LEAGUE_NEWS_PAGE::ask_delete()
{
    if (!may_change(editor_target()))
        return PMC_NOTHING;
    VOND_STRING title, text;
    title.set("Question");
    text.set("ARE YOU SURE? This will delete the current message.");
    show_ok_cancel_box(this, LN_DELETE_CONFIRMED, title, text, -1, PAGE_BOX_CANCEL);
    return PMC_NOTHING;
}

// Target and right are looked up anew, since either may have changed while the question was open.
// The box is taken off the dialog stack even when nothing was deleted.
int LEAGUE_NEWS_PAGE::delete_confirmed()
{
    MAIL_MESSAGE *target = editor_target();
    if (target && may_change(target)) {
        if (target == draft.get())
            draft.reset();
        else
            app_state.database->delete_message(target);
        // The next older message of the list, else the newest.
        const auto found = std::find(listed_ids.begin(), listed_ids.end(), selected_message_id);
        // The deleted id is still in listed_ids, which gives the place to go on from. With 40, 37,
        // 35 listed, deleting 37 selects 35, and deleting 35 leaves 0.
        selected_message_id = found != listed_ids.end() && found + 1 != listed_ids.end() ? *(found + 1) : 0;
        editor_on_draft = false;
        editor_message_id = 0;
    }
    mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// When the sender is not the expected kind of field, the text is read from the editor's own field
// instead. Without that one too, the message stays as it was.
int LEAGUE_NEWS_PAGE::store_text(WM_SCREEN_OBJECT *source, bool subject)
{
    MAIL_MESSAGE *target = editor_target();
    if (!may_change(target))
        return PMC_NOTHING;
    if (subject) {
        const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
        if (!edit)
            edit = subject_edit;
        if (edit)
            target->set_subject(edit->get_text());
    } else {
        const auto *box = dynamic_cast<const TEXT_BOX_BASE *>(source);
        if (!box)
            box = body_box;
        if (box)
            target->set_body(box->get_text());
    }
    return PMC_NOTHING;
}

int LEAGUE_NEWS_PAGE::insert_links()
{
    MAIL_MESSAGE *target = editor_target();
    DATABASE *database = app_state.database;
    if (!may_change(target) || !database)
        return PMC_REBUILD_PAGE;
    PTRARRAY players, teams;
    // A player whose last league was this one counts too, so articles about players who have since
    // left it still get their links.
    for (int32_t i = 0; i < database->players_by_id.count(); ++i)
        if (PLAYER *player = database->players_by_id.get(i);
            player && (player->league_id == league_id || player->last_league_id == league_id))
            players.add(player);
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (TEAM *team = database->teams.get(i); team && team->league_id == league_id)
            teams.add(team);
    VOND_STRING body;
    target->get_body(&body);
    // Both passes work on the same copy of the text, the players' pass on what the teams' pass
    // left, and the result is stored once at the end.
    add_team_links_to_text(&body, teams, false, target);
    add_player_links_to_text(&body, players, false, target);
    target->set_body(body.c_str());
    // The arrays hold pointers to players and teams that belong to the database, so they are
    // emptied before they go out of scope.
    players.clear_elements();
    teams.clear_elements();
    return PMC_REBUILD_PAGE;
}
