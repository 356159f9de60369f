// edit_recap_dialog.cpp - writing a played game's recap under its box score.
#include "dialogs/game/edit_recap_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/app_state.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "panels/browser_panel/browser_panel.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "reports/engine/box_score_recap.h"
#include "ui/game/message_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/text_box_base.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/news_markup.h"
#include "utilities/program_log.h"

namespace {

// Shows a game's box score page in the upper half of the screen and an editor for its headline and
// recap below it. The constructor first loads what the page already holds into headline and
// recap_text, then lays out the buttons, frame and browser, and last calls setup(), which fills
// the editor from those two fields. While the user types, handle_callback() copies the controls
// back into the fields. save() collects the two teams and their players once and uses them to link
// names both in the news message and in the page. The game's stored recap changes only in save(),
// so cancelling needs no undo.
constexpr int EDIT_RECAP_GRID_TOP = 24, GRID_BOTTOM = 60, TEXT_TOP = 62, PANEL_GAP = 4, PANEL_FROM_BOTTOM = 34,
              BUTTONS_FROM_BOTTOM = 28, BUTTON_GAP = 8;

} // namespace

EDIT_RECAP_DIALOG::EDIT_RECAP_DIALOG(int32_t game)
    : FULLSCREEN_DIALOG_BASE("Edit / Write Game Recap"), game_id(game)
{
    // Must come before setup(), which takes the starting text of the headline field and the recap
    // box from these two strings.
    read_recap_from_box_score(game_id, &headline, &recap_text);
    // A headline of its own means the recap was posted before.
    if (headline.length() > 1)
        send_as_news = false;
    WM_MANAGER *holder = content();
    const int w = holder->width, h = holder->height;
    const WM_STYLE_SET *button_style = dialog_style("DIALOG_BUTTON");
    // Only the height is wanted: both buttons share it, while their width is a quarter of the
    // content.
    int ignored = 0, button_height = 0;
    measure_text(button_style, "Save Recap", &ignored, &button_height);
    const int button_width = w / 4, button_top = h - BUTTONS_FROM_BOTTOM;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // Places the pair flush with the right edge, counting both edges of a button as part of it.
    // With w = 800 each button is 200 wide: Save runs from 392 to 591, and Cancel, after the gap
    // of 8, from 600 to 799.
    const int save_left = w - 2 * button_width - BUTTON_GAP;
    save_control = new WM_BUTTON(self, handle_callback, save_left, button_top, save_left + button_width - 1,
                                 button_top + button_height - 1, button_style, "Save Recap", nullptr,
                                 EDIT_RECAP_SAVE);
    holder->add_child(save_control, true);
    const int cancel_left = save_left + button_width + BUTTON_GAP;
    cancel_control = new WM_BUTTON(self, handle_callback, cancel_left, button_top, cancel_left + button_width - 1,
                                   button_top + button_height - 1, button_style, "Cancel", nullptr,
                                   EDIT_RECAP_CANCEL);
    holder->add_child(cancel_control, true);

    frame = new PANEL_FRAME(current_skin, 0, 0, w, h / 2 + 1, "Box Score", nullptr, 0, 0, PANEL_FRAME_HOLDER_ROW, "DIALOG",
                            nullptr, 0);
    if (!frame) {
        error_msgbox("EDIT_RECAP_DIALOG::EDIT_RECAP_DIALOG - unable to create panel frame");
        std::exit(EXIT_FAILURE);
    }
    holder->add_child(frame, true);
    // Without a database or a box score folder the frame stays empty and browser stays null, but
    // the editor below is still built. The browser takes its size from the frame's content, so the
    // frame has to exist first. For game 57 the page is game_box_57.html.
    DATABASE *database = app_state.database;
    if (database && database->box_scores_folder) {
        browser = new BROWSER_PANEL(*database->box_scores_folder, int16_t(frame->get_content_width()),
                                    int16_t(frame->get_content_height()), frame, 0, 0, 1,
                                    "game_box_" + std::to_string(game_id) + ".html");
        frame->content()->add_child(browser, true);
    }
    if (!setup())
        error_msgbox("EDIT_RECAP_DIALOG::EDIT_RECAP_DIALOG - unable to setup");
}

EDIT_RECAP_DIALOG::~EDIT_RECAP_DIALOG() = default;

bool EDIT_RECAP_DIALOG::setup()
{
    set_usage_id(EDIT_RECAP_DIALOG_ID);
    WM_MANAGER *holder = content();
    const int w = holder->width, h = holder->height;
    // The panel normally ends 34 above the content's bottom, which leaves room for the buttons.
    // The other bound keeps at least 20 below TEXT_TOP for the recap box in a low window. With h =
    // 600, top is 304 and bottom is max(386, 566) = 566; with h = 160 they are 84 and max(166,
    // 126) = 166.
    const int top = h / 2 + PANEL_GAP, bottom = std::max(top + TEXT_TOP + 20, h - PANEL_FROM_BOTTOM);
    recap_panel = new WM_SCRIPT(dialog_style("BOX_STATS"), 0, top, w - 1, bottom, "");
    holder->add_child(recap_panel, true);
    const int panel_width = recap_panel->width, panel_height = recap_panel->height;
    const intptr_t self = reinterpret_cast<intptr_t>(this);

    recap_panel->add_child(new WM_SCRIPT(dialog_style("BOX_STATS_TITLE"), 4, 0, -1, 20, "Write / Edit Game Recap"), true);
    // Made at 0, 0 and moved afterwards, because its width, needed to align it right, is known
    // only once it exists. The new position already includes the panel's own x and y, so it is
    // added with false, where the siblings placed relative to the panel pass true.
    news_check = new WM_CHECK_BOX(self, handle_callback, 0, 0, dialog_style("DIALOG_CHECK_BOX"),
                                  "Send as league news too", EDIT_RECAP_NEWS);
    news_check->set_checked(send_as_news);
    news_check->move_to(recap_panel->x + panel_width - 2 - news_check->width, recap_panel->y);
    recap_panel->add_child(news_check, false);

    const int16_t weights[] = {1, 3};
    // Two rows of (60 - 24) / 2 = 18 each: the headline, then the prompt above the recap box. The
    // weights give the label a quarter of the width and the field three quarters.
    grid = new WM_GRID(4, EDIT_RECAP_GRID_TOP, panel_width - 4, GRID_BOTTOM, (GRID_BOTTOM - EDIT_RECAP_GRID_TOP) / 2, 2, weights, dialog_style("GRID_DEFAULT_FIXED_TOP"),
                       dialog_style("BLANK"));
    grid->set_cell_text(0, 0, "Headline", dialog_style("PANEL_PROFILE_LABEL"));
    headline_edit = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), 0, 0, 1,
                                     EDIT_RECAP_HEADLINE_LENGTH, headline.c_str(), EDIT_RECAP_HEADLINE);
    // save() uses the headline member and never asks this control, so handle_callback() has to
    // hear of each edit to keep the member current.
    headline_edit->notify_on_change = true;
    // A refused control still belongs to this method and is deleted here. The pointer goes back to
    // null because handle_callback() tests it before reading.
    if (!grid->set_cell(1, 0, headline_edit)) {
        delete headline_edit;
        headline_edit = nullptr;
    }
    grid->set_cell_text(0, 1, "Enter recap below...", dialog_style("GRID_TITLE_LEFT"));
    recap_panel->add_child(grid, true);

    recap_box = new TEXT_BOX_BASE(current_skin, 4, TEXT_TOP, std::max(1, panel_width - 8),
                                  std::max(1, panel_height - 2 - TEXT_TOP), recap_text.c_str(), "HTML_INPUT",
                                  EDIT_RECAP_TEXT_LENGTH, self, handle_callback);
    recap_panel->add_child(recap_box, true);
    return true;
}

int EDIT_RECAP_DIALOG::monitor()
{
    // The key is cleared before the help page opens, so the same press is not handled again on a
    // later pass.
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, 0, 0, 0, "edit_recap_dialog");
        return PMC_NOTHING;
    }
    return FULLSCREEN_DIALOG_BASE::monitor();
}

// Writes the recap to its places and closes the dialog. If the database or the game cannot be
// found nothing is stored, yet the pages are still marked and the dialog still closes.
int EDIT_RECAP_DIALOG::save()
{
    DATABASE *database = app_state.database;
    SCHEDULED_GAME *game = database ? database->get_scheduled_game(game_id) : nullptr;
    if (game) {
        if (recap_box)
            recap_text = recap_box->get_text();
        // Holds the two sides and their current players, the only names that will become links.
        // The test against 0 keeps out players without a team even if a game carries 0 as a team
        // id.
        PTRARRAY teams, players;
        for (int32_t i = 0; i < database->teams.count(); ++i) {
            TEAM *team = database->teams.get(i);
            if (team && (team->team_id == game->home_team || team->team_id == game->away_team))
                teams.add(team);
        }
        for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
            PLAYER *player = database->players_by_id.get(i);
            if (player && player->team_id != 0
                && (player->team_id == game->home_team || player->team_id == game->away_team))
                players.add(player);
        }
        // The schedule keeps just the headline; the full text goes into the page and, if asked
        // for, the news message.
        game->recap = headline;
        if (send_as_news) {
            // Typed by the manager: his "<" and "&" stay text, not markup.
            VOND_STRING subject(headline.c_str()), body(recap_text.c_str());
            escape_user_message_text(&subject);
            escape_user_message_text(&body);
            auto message = make_news_message(*database, NEWS_TYPE_RUV, 0, SENDER_NONE, game->home_team);
            message->add_league_id(game->league_id);
            message->set_subject(subject.c_str());
            message->set_body(body.c_str());
            // Links are added after the escaping above, since they are markup themselves and would
            // otherwise be turned into plain text.
            add_team_links(message.get(), teams);
            add_player_links(message.get(), players);
            database->post_message(std::move(message), false);
        }
        // Starts again from the raw recap_text, not from the news body, which is already escaped
        // and linked. Here too the escaping has to come before the links.
        VOND_STRING page_text(recap_text.c_str());
        page_text.escape_html();
        add_team_links_to_text(&page_text, teams, true, nullptr);
        add_player_links_to_text(&page_text, players, true, nullptr);
        write_recap_into_box_scores(game_id, headline.c_str(), page_text.c_str());
    }
    // Pages built earlier may still show the old recap, so they are all made anew.
    if (app_state.page_manager)
        app_state.page_manager->mark_all_pages_for_recreation();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int EDIT_RECAP_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action)
{
    if (!check_callback_arguments("EDIT_RECAP_DIALOG", source, reinterpret_cast<void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<EDIT_RECAP_DIALOG *>(dialog);
    // The recap box is recognised by its address, since it was created without an action code.
    // This test therefore has to stand before the switch.
    if (source == self->recap_box) {
        self->recap_text = self->recap_box->get_text();
        return PMC_NOTHING;
    }
    switch (action) {
    case EDIT_RECAP_NEWS:
        if (self->news_check)
            self->send_as_news = self->news_check->is_checked();
        return PMC_NOTHING;
    case EDIT_RECAP_HEADLINE:
        if (self->headline_edit)
            self->headline = self->headline_edit->get_text();
        return PMC_NOTHING;
    case EDIT_RECAP_SAVE: return self->save();
    case EDIT_RECAP_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    default: return PMC_NOTHING;
    }
}
