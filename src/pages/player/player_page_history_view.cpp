// player_page_history_view.cpp - the player page's history: his awards and
// leaderboard places above, and below either the history by section with
// the "EDIT HISTORY" button or the editor of his history file; and the
// view's commands.
#include <algorithm>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/player/player_page.h"
#include "pages/player_views/game_log_view.h"
#include "pages/player_views/history_view.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/text_box_base.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/player_history.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"

namespace {

constexpr int HISTORY_TEXT_LIMIT = 32000;
constexpr int HOLDER_BUTTON_PADDING = 8;   // as the holder row's other buttons
constexpr const char *HISTORY_NOTE = "Note: Each entry must begin with a date in this format: YYYYMMDD ... "
                                     "Example: \"20060315 Released by Atlanta.\"";

}   // namespace

void PLAYER_PAGE::create_history_view(PLAYER &player)
{
    // The day's history lines wait in the cache until flushed.
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();
    WM_SCREEN_OBJECT *holder = frame->content();
    HISTORY_VIEW_CONTEXT context;
    context.tab_callback = page_owner_callback;
    context.tab_command = PP_HISTORY_TAB;
    context.beige_tab_row = true;
    context.box_style = "BOX_STATS_ALT";
    context.box_backdrop = "WHITE_TRANSPARENT_BACKGROUND";
    context.reader = !history_edit;
    context.failure = "NEWS_ITEM_PANEL::NEWS_ITEM_PANEL - unable to create body hyper text";
    ::create_history_view(holder, player, history_section, context);
    layout_left = 0;
    layout_top = holder->height / 2;
    if (!history_edit) {
        // The frame sizes its width; its height is the caption's.
        const WM_STYLE_SET *style = get_style_set(nullptr, "PANEL_BUTTON");
        int text_width = 0, text_height = 0;
        measure_text(style, "EDIT HISTORY", &text_width, &text_height);
        auto *edit = new (std::nothrow) WM_BUTTON(PP_EDIT_HISTORY, page_owner_callback, 0, 0, text_width,
                                                  text_height + HOLDER_BUTTON_PADDING - 1, style, "EDIT HISTORY");
        if (edit && !frame->add_holder_button(edit))
            delete edit;
        return;
    }
    create_history_editor(player);
}

void PLAYER_PAGE::create_history_editor(PLAYER &player)
{
    WM_SCREEN_OBJECT *holder = frame->content();
    const int width = holder->width, top = holder->height / 2;
    history_text = get_player_history_file_lines(app_state.txt_file_cache.get(), player.player_id);
    auto *box = new WM_SCRIPT(get_style_set(nullptr, "BOX_STATS"), 0, top, width, holder->height - 1, "");
    holder->add_child(box, true);
    const std::string title = "Edit Player History : File player_" + std::to_string(player.player_id) + "_history.txt";
    box->add_child(new WM_SCRIPT(get_style_set(nullptr, "BOX_STATS_TITLE"), 4, 0, -1, 20, title.c_str()), true);
    history_box = new TEXT_BOX_BASE(current_skin, 4, 24, std::max(1, box->width - 8), std::max(1, box->height - 44),
                                    history_text.c_str(), "HTML_INPUT", HISTORY_TEXT_LIMIT, PP_SAVE_HISTORY,
                                    forward_to_page_handle);
    box->add_child(history_box, true);
    box->add_child(new WM_SCRIPT(get_style_set(nullptr, "BLACK_HYPER_TEXT_SCRIPT"), 4, box->height - 18,
                                 box->width - 4, box->height - 2, HISTORY_NOTE),
                   true);
    holder->add_child(new WM_BUTTON(PP_EDIT_HISTORY, page_owner_callback, width - 120, top + 1, width - 3,
                                    top + 16, get_style_set(nullptr, "PANEL_BUTTON_SMALL"), "Save"),
                      true);
    history_box->take_focus();
}

bool PLAYER_PAGE::handle_record_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra, int *code)
{
    // The scout commands start at PP_SCOUT_FIRST, past every game id.
    if (command > GAME_LOG_RESULT_COMMAND && command < PP_SCOUT_FIRST) {
        *code = open_box_score(static_cast<int32_t>(command - GAME_LOG_RESULT_COMMAND));
        return true;
    }
    switch (command) {
    case PP_EDIT_HISTORY:
        history_edit = history_edit ? 0 : 1;
        *code = PMC_REBUILD_PAGE;
        return true;
    case PP_HISTORY_TAB:
        history_section = extra >= 0 && extra <= 5 ? static_cast<int32_t>(extra) : 0;
        *code = PMC_REBUILD_PAGE;
        return true;
    case PP_SAVE_HISTORY: {
        // The editor's text box, or a one-line field sending the same code.
        const auto *box = dynamic_cast<const TEXT_BOX_BASE *>(source);
        if (!box)
            box = history_box;
        if (const auto *field = dynamic_cast<const WM_TEXT_EDIT *>(source))
            history_text = field->get_text();
        else if (box)
            history_text = box->get_text();
        // Every typed change is written; a failed write keeps the last
        // history and is told once, not at every key.
        const bool written =
            write_player_history_file(app_state.txt_file_cache.get(), player_id, history_text.c_str());
        if (!written && !history_write_failed)
            error_msgbox("PLAYER_PAGE::handle_page - unable to write the player's history file");
        history_write_failed = !written;
        *code = PMC_NOTHING;
        return true;
    }
    default:
        return false;
    }
}
