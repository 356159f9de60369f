// picture_status_box_test.cpp - the picture status report in the game's
// message box on a headless screen with the default skin: the box shows
// the report's parts in their order, and its picture is written beside the
// test program (picture_status_box.png).
#include "faces/batches/picture_batches.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/input.h"
#include "support/game_dialog_fixture.h"
#include "support/widget_fixture.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/image_cache.h"

namespace {

std::string status_box_title;
bool status_box_shown = false;

// At the box's fifth frame its picture is taken, then Enter closes it.
void take_status_box(MESSAGE_BOX *box)
{
    static int frame = 0;
    if (++frame < 5)
        return;
    frame = 0;
    status_box_shown = box != nullptr;
    status_box_title = box && box->get_title() ? box->get_title() : "";
    get_screen_image()->save_png_file(FOLDER(KVRN_TEST_BINARY_DIR), "picture_status_box.png");
    last_key = VK_RETURN;
}

class PictureStatusBoxTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        show_default_skin_on_screen(900, 500);
        install_game_message_boxes();
        set_message_boxes_shown_headless(true);
        set_message_box_frame_hook(take_status_box);
        database.world = std::make_unique<WORLD>(&database);
        database.world->player_pictures_for = 0;
        kept_database = app_state.database;
        app_state.database = &database;
    }
    void TearDown() override
    {
        app_state.database = kept_database;
        set_message_box_frame_hook(nullptr);
        set_message_boxes_shown_headless(false);
        set_message_box_presenter(nullptr);
        set_msgbox_presenter(nullptr);
        WIDGET_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    DATABASE database{"Status.lg"};
    DATABASE *kept_database = nullptr;
};

} // namespace

TEST_F(PictureStatusBoxTest, TheReportOfAPersonWithFaceDataShowsInAnInfoBox)
{
    database.add_team(std::make_unique<TEAM>("Redford", "RF", "Foxes"));
    database.get_team(1)->jersey_style = 4;
    auto added = std::make_unique<PLAYER>();
    PLAYER *player = added.get();
    database.add_player(std::move(added));
    player->team_id = 1;
    player->weight = 190;
    player->height = 185;
    player->picture_state = 2;
    player->picture_type = 1;
    player->face = std::make_unique<PERSON_FACE>(player->player_id, 0);
    player->face->hair_colour = 2;
    player->face->beard_style = 1;
    player->face->face_data.assign(2048, 0);
    const std::string text = person_picture_status_text(player);
    status_box_shown = false;
    EXPECT_TRUE(get_person_picture_status(player));
    ASSERT_TRUE(status_box_shown);
    EXPECT_EQ(status_box_title, "Info");
    EXPECT_EQ(get_dialog_count(), 0) << "Enter closed the box";
    // The report's parts in their order.
    size_t at = 0;
    for (const char *part : {"File name: ", "face data person ID: ", "person type: ", "face data object exists",
                             "hair color: 2", "beard: 1", "BMI: ", "BMI factor: ", "buffer size: 2.00 KB",
                             "jersey-ID: 4", "photo status: has picture", "source: facegen fictional", "NOT locked"}) {
        const size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part;
        at = found;
    }
}
