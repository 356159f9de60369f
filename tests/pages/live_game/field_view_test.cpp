// field_view_test.cpp - the broadcast view on a running game: widgets where
// the layout puts them, size buttons and handles only in the manual layout,
// the field picture, its markers and the drops on the drop layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_page_fixture.h"
#include "model/teams/team.h"
#include "platform/folder.h"
#include "support/source_data.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/image_widget.h"
#include "model/people/player.h"
#include "model/world/park.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/widget_layout.h"
#include "ui/toolkit/script.h"

namespace {

// The cast is unchecked, so the node must come from the child list of a screen object; a node of
// another list would give a bad pointer.
WM_SCREEN_OBJECT *field_view_object_of(LLIST_NODE *node)
{
    return static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
}

// Copies the direct children in list order. The vector owns nothing and does not follow later
// changes, which lets a test compare the children before and after a refresh.
std::vector<WM_SCREEN_OBJECT *> children_of(const WM_SCREEN_OBJECT *parent)
{
    std::vector<WM_SCREEN_OBJECT *> found;
    for (LLIST_NODE *node = parent->child_list().first; node; node = node->next)
        found.push_back(field_view_object_of(node));
    return found;
}

// Walks depth first and adds a button before the buttons inside it, so a panel's background button
// comes ahead of those lying on it. The parent itself is not tested, and found is appended to, not
// cleared.
void collect_buttons(const WM_SCREEN_OBJECT *parent, std::vector<WM_BUTTON *> *found)
{
    for (WM_SCREEN_OBJECT *child : children_of(parent)) {
        if (auto *button = dynamic_cast<WM_BUTTON *>(child))
            found->push_back(button);
        collect_buttons(child, found);
    }
}

// The content child whose rectangle starts at the widget's place.
WM_SCREEN_OBJECT *panel_at(GAME_PAGE *page, int x, int y)
{
    // Child places are absolute while widget places count from the content's corner, so the corner
    // is added before comparing. The drop layer is left out because it covers the whole area and
    // could match a widget at 0, 0. The first match wins; null means no widget stands there.
    WM_SCREEN_OBJECT *content = page->frame->content();
    for (WM_SCREEN_OBJECT *child : children_of(content))
        if (child != page->field_overlay && child->x == content->x + x
            && child->y == content->y + y)
            return child;
    return nullptr;
}

} // namespace

class FieldViewTest : public GamePageTest {};

TEST_F(FieldViewTest, TheAutomaticLayoutPlacesEachWidgetWithoutHandlesOrButtons)
{
    show_page(GAME_VIEW_BROADCAST, 0, true);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    const LOCAL_USER &user = app_state.local_user;
    int shown_widgets = 0;
    // Widgets are numbered from 1, so entry 0 of the size and place arrays is not read. A negative
    // size marks a widget that is not shown.
    for (int n = 1; n <= GAME_SCREEN_WIDGETS; ++n) {
        if (user.widget_size[n] < 0)
            continue;
        ++shown_widgets;
        SCOPED_TRACE(testing::Message() << "widget " << n);
        WM_SCREEN_OBJECT *panel = panel_at(shown, user.widget_x[n], user.widget_y[n]);
        ASSERT_NE(panel, nullptr);
        // The expected size comes from the layout's own functions, called with the stored size
        // step and this page, so the check does not depend on fixed pixel sizes.
        EXPECT_EQ(panel->width, get_widget_width(user.widget_size[n], *shown, n));
        EXPECT_EQ(panel->height, get_widget_height(user.widget_size[n], *shown, n));
    }
    // The count keeps the loop from passing for want of widgets: with every size negative nothing
    // above would be checked.
    EXPECT_EQ(shown_widgets, 6);   // field, controls, scoreboard, offence, pitcher, batter
    std::vector<WM_BUTTON *> buttons;
    collect_buttons(shown->frame->content(), &buttons);
    for (WM_BUTTON *button : buttons) {
        // Drag values from 20 up stand for widgets, 20 plus the widget number; lower ones belong
        // to the field's player markers and are allowed here.
        EXPECT_EQ(button->drag_value >= 20, false) << "a drag handle";
        EXPECT_NE(button->user_data, GAME_COMMAND_WIDGET_MAXIMISE);
    }
    // The drop layer lies over everything and covers the area.
    WM_SCREEN_OBJECT *content = shown->frame->content();
    EXPECT_EQ(children_of(content).back(), shown->field_overlay);
    EXPECT_EQ(shown->field_overlay->width, content->width);
    EXPECT_EQ(shown->field_overlay->height, content->height);
    // The framed field fills the width right of the left column.
    EXPECT_EQ(shown->field_width, content->width - 382 - 3);
}

TEST_F(FieldViewTest, AManualWidgetBeyondTheAreaComesBackNearItsEdge)
{
    LOCAL_USER &user = app_state.local_user;
    // The layout settings are written before show_page, because the build places the widgets from
    // them. The area must be lower than 900 for this y to lie beyond it.
    user.auto_screen_layout = 0;
    user.widget_size[WIDGET_LINEUP_DEFENSE] = 0;
    user.widget_y[WIDGET_LINEUP_DEFENSE] = 900;
    user.widget_x[WIDGET_LINEUP_DEFENSE] = 10;
    show_page(GAME_VIEW_BROADCAST, 0, true);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    const int height = shown->frame->content()->height;
    // The widget comes back with its top 80 above the lower edge and its x untouched: in an area
    // 600 high it would stand at 10, 520 instead of 10, 900.
    WM_SCREEN_OBJECT *panel = panel_at(shown, 10, height - 160 + 80);
    ASSERT_NE(panel, nullptr);
    // Manual: the background is the drag handle, with a close button (the
    // lineup's player links aside).
    std::vector<WM_BUTTON *> all, buttons;
    collect_buttons(panel, &all);
    for (WM_BUTTON *button : all)
        if (button->user_data != GAME_COMMAND_OPEN_PLAYER)
            buttons.push_back(button);
    // The size check must be fatal since both entries are read next. The handle is entry 0 because
    // collect_buttons meets the background before the close button on it.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->drag_value, 20 + WIDGET_LINEUP_DEFENSE);
    EXPECT_EQ(buttons[1]->user_data, GAME_COMMAND_WIDGET_CLOSE);
    // The extra value carries the widget number, the same number handle() takes as its last
    // argument to know which widget a command is for.
    EXPECT_EQ(buttons[1]->extra, WIDGET_LINEUP_DEFENSE);
}

TEST_F(FieldViewTest, MaximiseExpandsThePitcherInformationOnceThenDisables)
{
    LOCAL_USER &user = app_state.local_user;
    user.auto_screen_layout = 0;
    show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(page(), nullptr);
    // The command only changes the stored size and answers that the page needs a rebuild; the
    // panel on screen is not looked at until the rebuild further down.
    EXPECT_EQ(page()->handle(nullptr, GAME_COMMAND_WIDGET_MAXIMISE, WIDGET_PITCHER_INFO),
              PMC_REBUILD_PAGE);
    EXPECT_EQ(user.widget_size[WIDGET_PITCHER_INFO], 1);
    // Size 1 is the last step for this widget, so a second maximise must leave the stored value
    // alone.
    page()->handle(nullptr, GAME_COMMAND_WIDGET_MAXIMISE, WIDGET_PITCHER_INFO);
    EXPECT_EQ(user.widget_size[WIDGET_PITCHER_INFO], 1);
    // handle() was called directly, so the test itself marks the area as changed and lets frames
    // run before it looks for the larger panel. The page is then asked for again instead of being
    // kept from before.
    page()->mark_area_changed();
    frames();
    WM_SCREEN_OBJECT *panel =
        panel_at(page(), user.widget_x[WIDGET_PITCHER_INFO], user.widget_y[WIDGET_PITCHER_INFO]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->height, 330);
    std::vector<WM_BUTTON *> buttons;
    collect_buttons(panel, &buttons);
    for (WM_BUTTON *button : buttons) {
        if (button->user_data == GAME_COMMAND_WIDGET_MAXIMISE) {
            EXPECT_FALSE(button->is_enabled());
        }
        if (button->user_data == GAME_COMMAND_WIDGET_MINIMISE) {
            EXPECT_TRUE(button->is_enabled());
        }
    }
    page()->handle(nullptr, GAME_COMMAND_WIDGET_CLOSE, WIDGET_PITCHER_INFO);
    EXPECT_EQ(user.widget_size[WIDGET_PITCHER_INFO], -1);
    page()->mark_area_changed();
    frames();
    // Closing stores -1 as the size, and the search uses the place still stored for the widget, so
    // finding nothing there means that the panel is gone.
    EXPECT_EQ(panel_at(page(), user.widget_x[WIDGET_PITCHER_INFO],
                       user.widget_y[WIDGET_PITCHER_INFO]),
              nullptr);
}

TEST_F(FieldViewTest, ARefreshWithoutThePitchSequenceRebuildsOnlyTheDropLayer)
{
    show_page(GAME_VIEW_BROADCAST, 0, true);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    // The test needs the pitch widget closed, as a refresh also brings that widget's list up to
    // date when it is shown.
    ASSERT_LT(app_state.local_user.widget_size[WIDGET_PITCH_LOCATIONS], 0);
    std::vector<WM_SCREEN_OBJECT *> before = children_of(shown->frame->content());
    // The old layer's address is not compared with the new one: a new object may be given the
    // address of a freed one, so equal pointers would prove nothing.
    WM_SCREEN_OBJECT *old_layer = shown->field_overlay;
    shown->create_field_view(true);
    std::vector<WM_SCREEN_OBJECT *> after = children_of(shown->frame->content());
    ASSERT_EQ(after.size(), before.size());
    // Equal pointers show that the widgets were kept and not built again. The last child, the drop
    // layer, is left out; writing i + 1 < size also avoids the unsigned wrap that size - 1 would
    // have on an empty list.
    for (size_t i = 0; i + 1 < after.size(); ++i)
        EXPECT_EQ(after[i], before[i]);
    EXPECT_EQ(after.back(), shown->field_overlay);
    EXPECT_NE(before.back(), nullptr);
    (void)old_layer;
}

TEST_F(FieldViewTest, DropsOnTheLayerMoveMarkersAndWidgets)
{
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(played->park, nullptr);
    // A park has one set of spots for day and one for night, and a drop changes the set being
    // shown. This is a reference, so the starting values are copied out before the first drop.
    PARK_COORDINATES &spots = played->park->shows_night ? played->park->night : played->park->day;
    const int16_t shortstop_x = spots.positions_x[6], shortstop_y = spots.positions_y[6];
    // Spots are stored for a field 640 wide. On one of 1280 a drag counts half: 64, -30 on the
    // screen moves the shortstop by 32, -15.
    shown->field_width = 1280;
    shown->field_height = 960;
    shown->handle_player_drop(nullptr, shown->field_overlay, 0, 6, 0, 64, -30);
    EXPECT_EQ(spots.positions_x[6], shortstop_x + 32);
    EXPECT_EQ(spots.positions_y[6], shortstop_y - 15);
    // Off the layer nothing moves.
    shown->handle_player_drop(nullptr, shown->frame, 0, 6, 0, 64, 0);
    shown->handle_player_drop(nullptr, nullptr, 0, 6, 0, 64, 0);
    // Still 32 and not 64: the two drops in between, one on the frame and one on nothing, were
    // ignored.
    EXPECT_EQ(spots.positions_x[6], shortstop_x + 32);
    const int16_t runner_x = spots.bases_x[1];
    // Drag value 13 is a base marker and changes bases_x[1], again at half scale: -20 becomes -10.
    shown->handle_player_drop(nullptr, shown->field_overlay, 0, 13, 0, -20, 0);
    EXPECT_EQ(spots.bases_x[1], runner_x - 10);
    // A widget handle moves the widget unscaled.
    LOCAL_USER &user = app_state.local_user;
    const int16_t x = user.widget_x[5], y = user.widget_y[5];
    // Drag value 25 is 20 + 5, the handle of widget 5. The field is still 1280 wide, yet 64, -7 is
    // added as it is, because widget places are not measured on the field.
    shown->handle_player_drop(nullptr, shown->field_overlay, 0, 25, 0, 64, -7);
    EXPECT_EQ(user.widget_x[5], x + 64);
    EXPECT_EQ(user.widget_y[5], y - 7);
}

TEST(FieldPicture, AFullAreaFieldKeepsFourToThree)
{
    struct CASE {
        int width, height, alignment, field_width, field_height, x;
    };
    // At 1200 x 600 the height decides: 600 * 4 / 3 = 800, which leaves 400 over. Alignment 0 puts
    // the field at 0, 1 centres it at 200 and 2 puts it at 399, one short of the spare width. At
    // 900 x 800 the width decides, 900 * 3 / 4 = 675, and no width is left to align in.
    const CASE cases[] = {
        {1200, 600, 1, 800, 600, 200},
        {1200, 600, 2, 800, 600, 399},
        {1200, 600, 0, 800, 600, 0},
        {900, 800, 1, 900, 675, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " align " << c.alignment);
        const FIELD_AREA_PLACE place = full_area_field_place(c.width, c.height, c.alignment);
        EXPECT_EQ(place.width, c.field_width);
        EXPECT_EQ(place.height, c.field_height);
        EXPECT_EQ(place.x, c.x);
    }
}

TEST_F(FieldViewTest, TheTitleTellsTheParkAttendanceAndWeather)
{
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(played, nullptr);
    GAME &game = *played;
    // The game is pointed at a park on the stack, so its own park is kept and must be put back
    // before the test ends; otherwise the game would hold a dangling pointer.
    PARK *own_park = game.park;
    PARK park;
    park.name = "Harbor Field";
    game.park = &park;
    game.attendance = 31250;
    struct CASE {
        int16_t type;
        uint8_t roof_closed;
        int32_t weather, temperature, wind;
        std::string title;
    };
    // The degree sign is added as the single byte 176, so the expected text does not depend on how
    // the source file is encoded.
    const std::string degrees = std::string(" ") + static_cast<char>(176) + "), ";
    // Park type 1 leaves out the weather altogether. Weather 4 turns from snow to rain between 33
    // and 34 degrees, and a closed roof hides both sky and wind, even at wind speed 8.
    const CASE cases[] = {
        {1, 0, 4, 20, 10, "Harbor Field, attendance: 31250"},
        {0, 0, 4, 33, 0, "Harbor Field, attendance: 31250, snow (33" + degrees + "no wind"},
        {0, 0, 4, 34, 0, "Harbor Field, attendance: 31250, rain (34" + degrees + "no wind"},
        {0, 0, 1, 70, 0, "Harbor Field, attendance: 31250, clear skies (70" + degrees + "no wind"},
        {0, 1, 1, 70, 8, "Harbor Field, attendance: 31250, roof closed, 70 degrees"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.title);
        park.type = c.type;
        game.roof_closed = c.roof_closed;
        game.weather = c.weather;
        game.temperature = c.temperature;
        game.wind_speed = c.wind;
        EXPECT_EQ(field_title_text(game), c.title);
    }
    game.weather = 2;
    // The last case left the roof closed, which would hide the weather and the wind that are
    // checked next.
    game.roof_closed = 0;
    game.wind_speed = 12;
    game.wind_direction = 1;
    const std::string windy = field_title_text(game);
    EXPECT_NE(windy.find("partly cloudy"), std::string::npos);
    EXPECT_NE(windy.find("wind blowing "), std::string::npos);
    // The ending is exactly ten characters long. The words for the direction stand before it and
    // are not checked.
    EXPECT_EQ(windy.substr(windy.size() - 10), " at 12 mph");
    game.park = own_park;
}

TEST_F(FieldViewTest, TheFieldShowsEveryFielderAndTheBatterByHisBox)
{
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    // Entry 0 is the marker of a left-handed batter and entry 1 that of a right-handed one; just
    // one of them has a picture.
    const bool left = played->batter_bats_left != 0;
    EXPECT_NE(shown->marker_pictures[left ? 0 : 1], nullptr);
    EXPECT_EQ(shown->marker_pictures[left ? 1 : 0], nullptr);
    for (int entry = 2; entry <= 4; ++entry)
        EXPECT_EQ(shown->marker_pictures[entry], nullptr) << "no runners yet";
    // The nine fielders take entries 6 to 14. Their texts exist from the start but stay hidden, as
    // does the ball.
    for (int entry = 6; entry <= 14; ++entry) {
        EXPECT_NE(shown->marker_pictures[entry], nullptr) << entry;
        ASSERT_NE(shown->marker_texts[entry], nullptr) << entry;
        EXPECT_FALSE(shown->marker_texts[entry]->visible);
    }
    EXPECT_NE(shown->ball_marker, nullptr);
    EXPECT_FALSE(shown->ball_marker->visible);

    // After the last out only the fielders stay.
    played->game_over = 1;
    shown->end_handled = 1;   // the field view stays; no box score
    shown->handle(nullptr, GAME_COMMAND_WIDGET_MAXIMISE, 99);   // no widget: nothing
    settle(shown->rebuild_with_view(GAME_VIEW_BROADCAST, 0));
    // Markers are made while the view is built, so the end of the game shows only after the
    // rebuild, and the page is fetched again.
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->marker_pictures[0], nullptr);
    EXPECT_EQ(page()->marker_pictures[1], nullptr);
    EXPECT_NE(page()->marker_pictures[6], nullptr);
}

TEST_F(FieldViewTest, CardsScaleWithTheFieldAndOpenThePlayer)
{
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    struct CASE {
        int field_width, card_width, card_height;
        bool numbered;
    };
    // Doubling the field makes the card only half as large again: 156 x 49 becomes 234 x 74, with
    // 73.5 rounded up. The larger card also has room for the uniform number and the full name.
    for (const CASE &c : {CASE{640, 156, 49, false}, CASE{1280, 234, 74, true}}) {
        SCOPED_TRACE(c.field_width);
        shown->field_width = c.field_width;
        shown->field_height = c.field_width * 3 / 4;
        // The marker comes back without a parent, so the test owns it.
        std::unique_ptr<WM_SCREEN_OBJECT> card(shown->create_defending_player_marker(100, 100, 1, false));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->width, c.card_width);
        EXPECT_EQ(card->height, c.card_height);
        std::vector<WM_BUTTON *> buttons;
        collect_buttons(card.get(), &buttons);
        ASSERT_EQ(buttons.size(), 1u);
        const PLAYER *pitcher = played->get_fielder_at(1);
        EXPECT_EQ(buttons[0]->user_data, GAME_COMMAND_OPEN_PLAYER);
        EXPECT_EQ(buttons[0]->extra, pitcher->player_id);
        // One button serves as player link and drag handle. Its drag value is the fielding
        // position, the number the drop handler takes for moving his spot.
        EXPECT_EQ(buttons[0]->drag_value, 1);
        const std::string hand = pitcher->throws == 2 ? "LHP " : "RHP ";
        const std::string expected =
            c.numbered ? "#" + std::to_string(pitcher->roster_uniform_number) + " " + hand
                             + pitcher->get_full_name().c_str()
                       : hand + pitcher->get_initial_and_last_name().c_str();
        EXPECT_EQ(buttons[0]->get_caption(), expected);
    }
    EXPECT_EQ(shown->create_attacking_player_marker(0, 0, 1, false), nullptr);   // empty base
}

TEST_F(FieldViewTest, CardsRateOnTheDisplayScaleInTheTeamsColours)
{
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    shown->field_width = 640;
    shown->field_height = 480;
    // The scales are global, so they are saved here and put back once the card is made, as other
    // tests read them too.
    const RATING_SCALES saved = rating_scales;
    rating_scales.actual = RATING_SCALE::TWENTY_TO_EIGHTY;
    TEAM *fielding = played->teams[played->fielding_side];
    fielding->background_color_id = 0xFFFF0000u;   // pure red: tinted pixels have green == blue
    // The card's images come from the shipped skin.
    const std::string installed = home.path() + "/installed";
    std::filesystem::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    std::filesystem::create_directory_symlink(source_data_folder() + "/fonts",
                                              installed + "/fonts");
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    // The folder root has to be set, with the skin sources and fonts in place, before the skin is
    // loaded from it.
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    std::unique_ptr<WM_SCREEN_OBJECT> card(shown->create_defending_player_marker(100, 100, 2, false));
    free_current_skin();
    // The card already holds its texts and pixels, so the skin and the scales can go before the
    // checks; a failed ASSERT leaves the test at once and would skip any clean-up after it.
    rating_scales = saved;
    ASSERT_NE(card, nullptr);
    const PLAYER *catcher = played->get_fielder_at(2);
    std::vector<std::string> texts;
    std::vector<WM_IMAGE *> images;
    for (WM_SCREEN_OBJECT *child : children_of(card.get())) {
        if (auto *label = dynamic_cast<WM_SCRIPT *>(child))
            texts.push_back(label->get_text());
        if (auto *image = dynamic_cast<WM_IMAGE *>(child))
            images.push_back(image);
    }
    const std::string arm = UTILITY_FUNCTIONS::get_rating_string(
        RATING_SCALE::TWENTY_TO_EIGHTY, catcher->fielding_ratings.catcher_arm);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Catcher Arm: "), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), arm), texts.end()) << "20-80 text " << arm;

    // No picture file: the picture-less card, its text band in the team's colour.
    ASSERT_EQ(images.size(), 2u);
    const IMAGE &band = images[1]->image;
    ASSERT_TRUE(band.has_pixels());
    int tinted = 0;
    // Every third pixel both ways is enough. Fully transparent pixels are skipped because their
    // colour is not seen, and the count of the others makes sure that the band was really drawn.
    for (int16_t py = 0; py < band.height; py += 3)
        for (int16_t px = 0; px < band.width; px += 3) {
            const uint32_t pixel = band.get_pixel(px, py);
            if ((pixel >> 24) == 0)
                continue;
            ++tinted;
            EXPECT_EQ((pixel >> 8) & 0xFF, pixel & 0xFF) << px << "," << py;
        }
    EXPECT_GT(tinted, 0);
}
