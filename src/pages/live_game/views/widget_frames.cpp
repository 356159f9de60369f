// widget_frames.cpp - the broadcast view's out-of-town scores widget, which
// builds itself.
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/field_view_widgets.h"

// The scores widget places itself, as its refresh does.
void build_scores_widget(GAME_PAGE &page, int, int)
{
    page.create_out_of_town_scores();
}
