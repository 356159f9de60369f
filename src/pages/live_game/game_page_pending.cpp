// game_page_pending.cpp - the game page's members whose views and loop come
// with the later parts of the live game screen. Until then each gives the
// neutral answer: no code, an idle loop, an empty view.
#include "pages/live_game/game_page.h"

#include "pages/live_game/player_views.h"
#include "ui/game/panel_frame.h"
#include "utilities/game_random.h"
#include "ui/toolkit/page_manager_code.h"

// Until the whole small field view is built: its field size, the status
// box and the pitch panel where the view places them.
void GAME_PAGE::create_small_field_view()
{
    if (!frame || !frame->content() || !game)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const int holder_width = content->width, holder_height = content->height;
    field_height = holder_height - 146;
    field_width = round_to_int(field_height * 4.0 / 3.0);
    if (field_width > holder_width - 357) {
        field_width = holder_width - 357;
        field_height = round_to_int(field_width * 3.0 / 4.0);
    }
    field_scale_x = field_width / 640.0;
    field_scale_y = field_height / 480.0;
    if (WM_SCREEN_OBJECT *box = create_situation_box())
        content->add_child(box, true);
    pitch_sequence_rect[0] = 355;
    pitch_sequence_rect[1] = 0;
    pitch_sequence_rect[2] = static_cast<int16_t>((field_width - 2) / 2);
    pitch_sequence_rect[3] = static_cast<int16_t>(field_height - 159);
    create_pitch_sequence_panel();
}

void GAME_PAGE::show_message()
{
    if (game_page_player_views().show_message)
        game_page_player_views().show_message(this);
}
