// widget_frames.cpp - the broadcast view's widget whose content the
// out-of-town scores fill in: built here as its frame and title.
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/widget_layout.h"
#include "utilities/text_routines.h"

namespace {

std::string upper_cased(const char *text)
{
    std::string result(text);
    for (char &character : result)
        character = to_upper_latin1(character);
    return result;
}

} // namespace

void build_scores_widget(GAME_PAGE &page, int x, int y)
{
    create_widget_frame(page, WIDGET_OUT_OF_TOWN_SCORES, x, y,
                        upper_cased("Out of Town Scores").c_str(), WIDGET_CLOSE);
}
