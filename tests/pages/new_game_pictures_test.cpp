// new_game_pictures_test.cpp - a fictional league made with the program's
// links all installed and the shipped face kit, pictures made "Upon Player
// Creation": its inaugural draft leaves every drafted player with his
// picture, an induction into the Hall of Fame writes his card and the
// next year-end scan of the card files counts it for him.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/game_data_install.h"
#include "faces/face_system.h"
#include "model/leagues/league.h"
#include "model/leagues/season_events.h"
#include "model/links/faces.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/day_step.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "pages/program_links.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "setup/new_game/headless_new_game.h"
#include "setup/setup_area.h"
#include "faces/face_startup.h"
#include "faces/opengl/offscreen_gl.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "utilities/game_random.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t CREATE_PLAYER_PICTURES_OPTION = 4081;
constexpr int NEW_GAME_PICTURES_DAY_LIMIT = 60;

std::vector<std::string> file_names_in(const FOLDER &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(folder.native_path(""), error))
        names.push_back(entry.path().filename().string());
    return names;
}

class NewGamePictures : public TestHomeFixture {
protected:
    NewGamePictures()
    {
        set_game_random_seed(11);
        FOLDER installed;
        EXPECT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
        install_all_links();
        app_state.config.set_for_run(INSTALLED_DATA_VERSION_SETTING, 0);
        install_game_files();
    }
    ~NewGamePictures() override
    {
        set_new_game_database(nullptr);
        if (app_state.database) {
            app_state.database->clear_database();
            delete app_state.database;
            app_state.database = nullptr;
        }
    }
};

TEST_F(NewGamePictures, TheInauguralDraftPicturesItsPlayersAndAnInductionWritesACardTheScanCounts)
{
    // The installed game files hold the face kit; it is drawn without a display.
    fg_opengl_without_display = true;
    const char *arguments[] = {"kvrn13"};
    start_face_system(1, const_cast<char **>(arguments));
    if (!face_system)
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    NEW_GAME_REQUEST request;
    request.game_name = "Pictures";
    request.setup_id = NEW_GAME_FICTIONAL_SETUP;
    request.teams_per_division = 4;
    request.without_minor_leagues = true;
    request.inaugural_draft = true;
    request.options = {{CREATE_PLAYER_PICTURES_OPTION, 1, false, ""}};
    const NEW_GAME_RESULT result = create_new_game(request);
    ASSERT_TRUE(result.created) << result.error;
    DATABASE &database = *app_state.database;
    WORLD &world = *database.world;
    ASSERT_EQ(world.create_player_pictures, 1);
    LEAGUE *league = world.leagues.get(0);
    ASSERT_NE(league, nullptr);
    ASSERT_EQ(league->start_fantasy_draft, 1);

    // The computer makes every pick; the days go on until the draft's
    // wrap-up has run.
    for (int day = 0; day < NEW_GAME_PICTURES_DAY_LIMIT && league->start_fantasy_draft; ++day)
        for (int refusal = 0; refusal < 5 && !advance_world(&world, false); ++refusal)
            request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);
    ASSERT_EQ(league->start_fantasy_draft, 0) << "the inaugural draft did not end";

    std::vector<PLAYER *> drafted;
    for (PLAYER *player : database.active_players)
        if (player && player->team_id > 0 && player->league_id == league->league_id)
            drafted.push_back(player);
    ASSERT_GE(drafted.size(), 4u * 25u);
    ASSERT_NE(database.person_pictures_folder, nullptr);
    int without = 0;
    for (const PLAYER *player : drafted)
        if (!database.person_pictures_folder->file_exists(player->get_picture_file_name(true).c_str()))
            ++without;
    EXPECT_EQ(without, 0) << "of " << drafted.size() << " drafted players";

    // The induction's card goes into the league's card folder, and the
    // year-end scan of the next year (cards of earlier years count) counts
    // it for the inductee.
    ASSERT_NE(database.bb_cards_folder, nullptr);
    const size_t cards_before = file_names_in(*database.bb_cards_folder).size();
    PLAYER *inductee = drafted.front();
    inductee->bb_card_count = 0;
    inductee->induct_into_hall_of_fame(static_cast<int16_t>(world.current_date.year));
    const std::vector<std::string> cards = file_names_in(*database.bb_cards_folder);
    EXPECT_EQ(cards.size(), cards_before + 1);
    faces_card_link.scan_bb_card_files(world.current_date.year + 1);
    EXPECT_EQ(inductee->bb_card_count, 1);
}

} // namespace
