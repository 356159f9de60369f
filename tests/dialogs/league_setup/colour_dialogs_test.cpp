// colour_dialogs_test.cpp - the colour fields' cleaning rules, and the
// team and league colour dialogs on the engine's fixture league: typed
// colours, the picker, the help, the rows and buttons that need the
// face-picture system, and logos loaded with the colours of their names.
#include "dialogs/league_setup/league_color_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>

#include "dialogs/league_setup/colour_fields.h"
#include "faces/face_startup.h"
#include "faces/face_system.h"
#include "faces/faces_links.h"
#include "faces/opengl/offscreen_gl.h"
#include "model/links/faces.h"
#include "dialogs/league_setup/team_color_dialog.h"
#include "model/teams/team.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/script.h"
#include "model/leagues/league.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "support/dialog_league_fixture.h"
#include "support/source_data.h"
#include "ui/game/select_colour.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/text_edit.h"

namespace {

TEST(ColourFields, CleanAndReadTheTypedText)
{
    const struct {
        const char *typed, *hex, *channel;
        int16_t read;
    } cases[] = {
        {"ff0000", "ff0000", "255", 0},   // four characters or more read as 255
        {"fg00zz", "fF00FF", "255", 0},
        {"", "", "0", 0},
        {"300", "300", "255", 300 | 0xFF},
        {"-4", "F4", "0", -4},
        {"x7", "F7", "0", 0},
        {"12a", "12a", "12", 12},
        {"255", "255", "255", 255},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(cleaned_hex_colour_text(c.typed), c.hex);
        EXPECT_EQ(cleaned_colour_channel_text(c.typed), c.channel);
        EXPECT_EQ(read_colour_channel_text(c.typed), c.read);
    }
}

int opener_value = 0;
int record_opener(WM_SCREEN_OBJECT *, intptr_t, intptr_t value)
{
    opener_value = static_cast<int>(value);
    return PMC_NOTHING;
}

class LeagueColorDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        opener_value = 0;
        logos.enter_subfolder("league_logos", true);
        database.league_logos_folder = std::make_unique<FOLDER>(logos);
        league().league_value_v16_a = 0xFF101010;
        league().league_value_v16_b = 0xFFF0F0F0;
    }
    LEAGUE &league() { return *database.world->get_league(LEAGUE_ID); }
    LEAGUE_COLOR_DIALOG *open_dialog()
    {
        return open(new LEAGUE_COLOR_DIALOG(LEAGUE_ID, 0, 0, record_opener));
    }
    // Types the text into the field as a keystroke reports it.
    static int type(LEAGUE_COLOR_DIALOG *dialog, WM_TEXT_EDIT *field, const char *text)
    {
        field->set_text(text);
        return LEAGUE_COLOR_DIALOG::handle_callback(field, reinterpret_cast<intptr_t>(dialog), field->extra);
    }
    static uint32_t swatch_pixel(const COLOUR_ROW_CONTROLS &row)
    {
        return row.swatch->image.get_pixel(1, 1) | 0xFF000000u;
    }

    FOLDER logos{home.folder()};
};

TEST_F(LeagueColorDialogTest, TypedFieldsRecolourTheLeagueAtOnce)
{
    LEAGUE_COLOR_DIALOG *dialog = open_dialog();
    const COLOUR_ROW_CONTROLS &row = dialog->row_controls(0);
    ASSERT_NE(row.hex, nullptr);
    EXPECT_STREQ(row.hex->get_text(), "101010");
    EXPECT_STREQ(row.red->get_text(), "16");

    EXPECT_EQ(type(dialog, row.hex, "ff0000"), PMC_REBUILD_PAGE);
    EXPECT_STREQ(row.hex->get_text(), "FF0000");
    EXPECT_STREQ(row.red->get_text(), "255");
    EXPECT_STREQ(row.green->get_text(), "0");
    EXPECT_STREQ(row.blue->get_text(), "0");
    EXPECT_EQ(league().get_background_color(), 0xFFFF0000u);
    EXPECT_EQ(swatch_pixel(row), 0xFFFF0000u);

    // Five digits apply nothing; a character that is no digit turns to "F".
    EXPECT_EQ(type(dialog, row.hex, "00ff0"), PMC_NOTHING);
    EXPECT_EQ(league().get_background_color(), 0xFFFF0000u);
    EXPECT_EQ(type(dialog, row.hex, "00ffq0"), PMC_REBUILD_PAGE);
    EXPECT_STREQ(row.hex->get_text(), "00FFF0");
    EXPECT_EQ(league().get_background_color(), 0xFF00FFF0u);

    // A channel: 300 shows 255, an emptied field 0; the other fields follow.
    EXPECT_EQ(type(dialog, row.red, "300"), PMC_REBUILD_PAGE);
    EXPECT_STREQ(row.red->get_text(), "255");
    EXPECT_EQ(type(dialog, row.blue, ""), PMC_REBUILD_PAGE);
    EXPECT_STREQ(row.blue->get_text(), "0");
    EXPECT_STREQ(row.hex->get_text(), "FFFF00");
    EXPECT_EQ(league().get_background_color(), 0xFFFFFF00u);
    EXPECT_EQ(league().get_text_color(), 0xFFF0F0F0u);   // the other row keeps its colour
}

TEST_F(LeagueColorDialogTest, ThePickersColourRecoloursTheRowWithoutRebuildingThePage)
{
    LEAGUE_COLOR_DIALOG *dialog = open_dialog();
    const intptr_t self = reinterpret_cast<intptr_t>(dialog);
    WM_SCREEN_OBJECT &select = *dialog;   // any control will do as the source
    EXPECT_EQ(LEAGUE_COLOR_DIALOG::handle_callback(&select, self, LEAGUE_COLOR_FIELDS + COLOUR_ROW_SELECT_OFFSET + 1),
              PMC_NOTHING);
    SELECT_COLOUR *picker = dialog->open_picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(SELECT_COLOUR::get_colour(picker), 0xFFF0F0F0u);
    SELECT_COLOUR::set_colour(picker, 0xFF008000);
    EXPECT_EQ(LEAGUE_COLOR_DIALOG::handle_callback(&select, self, LEAGUE_COLOR_PICKER_OK),
              PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(league().get_text_color(), 0xFF008000u);
    EXPECT_STREQ(dialog->row_controls(1).hex->get_text(), "008000");
    EXPECT_EQ(swatch_pixel(dialog->row_controls(1)), 0xFF008000u);
    EXPECT_EQ(manager->areas[AREA_CONTENT].rebuild_current, 0);
}

TEST_F(LeagueColorDialogTest, F1AndTheHelpIconAskForTheDialogsHelp)
{
    LEAGUE_COLOR_DIALOG *dialog = open_dialog();
    press_key(VK_F1);
    ASSERT_EQ(dialog_league_record().help_topics.size(), 1u);
    EXPECT_EQ(dialog_league_record().help_topics[0], LEAGUE_COLOR_DIALOG_ID);
    click(dialog->help_icon());
    EXPECT_EQ(opener_value, LEAGUE_COLOR_HELP);
}

TEST_F(LeagueColorDialogTest, ALoadedLogoSetsBothColoursFromItsName)
{
    LEAGUE_COLOR_DIALOG *dialog = open_dialog();
    FOLDER incoming(home.folder());
    incoming.enter_subfolder("incoming", true);
    IMAGE picture(150, 150);
    picture.fill(0xFF3366CC, true);
    ASSERT_TRUE(picture.save_png_file(incoming, "stars_ff0000_0000ff.png"));
    ASSERT_TRUE(picture.save_png_file(incoming, "stars_00ff00_00ff00.gif"));

    // A refused extension changes nothing.
    dialog->load_logo_file(incoming, "stars_00ff00_00ff00.gif");
    EXPECT_EQ(league().get_background_color(), 0xFF101010u);

    dialog->load_logo_file(incoming, "stars_ff0000_0000ff.png");
    EXPECT_EQ(league().get_background_color(), 0xFFFF0000u);
    EXPECT_EQ(league().get_text_color(), 0xFF0000FFu);
    EXPECT_STREQ(dialog->row_controls(1).hex->get_text(), "0000FF");
    VOND_STRING name;
    league().make_logo_file_name(&name, true);
    EXPECT_TRUE(logos.file_exists(name.c_str()));
    ASSERT_NE(dialog->logo_control(), nullptr);
    EXPECT_TRUE(dialog->logo_control()->visible);
    EXPECT_EQ(dialog->logo_control()->width, 150);
    EXPECT_EQ(dialog->logo_control()->image.get_pixel(70, 70) | 0xFF000000u, 0xFF3366CCu);
}

TEST_F(LeagueColorDialogTest, RegenerateBringsBackTheLogoOfTheLeaguesNameFromTheGlobalFolder)
{
    LEAGUE_COLOR_DIALOG *dialog = open_dialog();
    FOLDER incoming(home.folder());
    incoming.enter_subfolder("incoming", true);
    IMAGE picture(150, 150);
    picture.fill(0xFF3366CC, true);
    ASSERT_TRUE(picture.save_png_file(incoming, "stars.png"));
    dialog->load_logo_file(incoming, "stars.png");
    VOND_STRING name;
    league().make_logo_file_name(&name, true);
    FOLDER global("$MYCUSTDATA/logos", true);
    picture.fill(0xFF22AA44, true);
    ASSERT_TRUE(picture.save_png_file(global, name.c_str()));

    const intptr_t self = reinterpret_cast<intptr_t>(dialog);
    EXPECT_EQ(LEAGUE_COLOR_DIALOG::handle_callback(dialog, self, LEAGUE_COLOR_REGENERATE), PMC_NOTHING);
    auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->message_label()->get_text(),
                 "Do you really want to delete the current league logo and regenerate it using the current colors?");
    EXPECT_EQ(LEAGUE_COLOR_DIALOG::handle_callback(box, self, LEAGUE_COLOR_YES), PMC_REMOVE_FROM_DIALOG_STACK);
    ASSERT_TRUE(dialog->logo_control()->visible);
    EXPECT_EQ(dialog->logo_control()->image.get_pixel(70, 70) | 0xFF000000u, 0xFF22AA44u);
}

class TeamColorDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        logos.enter_subfolder("team_logos", true);
        database.team_logos_folder = std::make_unique<FOLDER>(logos);
        TEAM &edited = team(AWAY_TEAM);
        edited.background_color_id = 0xFF101010;
        edited.text_color_id = 0xFFF0F0F0;
        edited.third_color_id = 0xFF777777;
    }
    TEAM_COLOR_DIALOG *open_dialog()
    {
        return open(new TEAM_COLOR_DIALOG(AWAY_TEAM, "Team Colors, Logos and Uniforms - Away", 0, 1, 0, 2,
                                          record_opener));
    }
    static int press(TEAM_COLOR_DIALOG *dialog, intptr_t value)
    {
        return TEAM_COLOR_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), value);
    }
    static int type(TEAM_COLOR_DIALOG *dialog, WM_TEXT_EDIT *field, const char *text)
    {
        field->set_text(text);
        return TEAM_COLOR_DIALOG::handle_callback(field, reinterpret_cast<intptr_t>(dialog), field->extra);
    }

    FOLDER logos{home.folder()};
};

TEST_F(TeamColorDialogTest, WithoutFacesOnlyTheTeamsOwnColoursAreTyped)
{
    TEAM_COLOR_DIALOG *dialog = open_dialog();
    EXPECT_FALSE(dialog->can_use_faces);
    const COLOUR_ROW_CONTROLS &row = dialog->row_controls(0);
    EXPECT_EQ(type(dialog, row.hex, "ff0000"), PMC_REBUILD_PAGE);
    EXPECT_STREQ(row.hex->get_text(), "FF0000");
    EXPECT_STREQ(row.red->get_text(), "255");
    EXPECT_EQ(team(AWAY_TEAM).get_background_color(), 0xFFFF0000u);
    EXPECT_EQ(row.swatch->image.get_pixel(1, 1) | 0xFF000000u, 0xFFFF0000u);
    EXPECT_TRUE(dialog->pictures_changed);
    EXPECT_EQ(type(dialog, dialog->row_controls(1).green, "-4"), PMC_REBUILD_PAGE);
    EXPECT_STREQ(dialog->row_controls(1).green->get_text(), "0");
    EXPECT_EQ(team(AWAY_TEAM).get_text_color(), 0xFFF000F0u);

    const uint32_t visor = team(AWAY_TEAM).get_ballcaps_visor_color();
    for (int r = 2; r < TEAM_COLOR_ROWS; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FALSE(dialog->row_controls(r).hex->is_enabled());
        EXPECT_FALSE(dialog->row_controls(r).blue->is_enabled());
    }
    EXPECT_EQ(type(dialog, dialog->row_controls(3).hex, "00ff00"), PMC_NOTHING);
    EXPECT_EQ(team(AWAY_TEAM).get_ballcaps_visor_color(), visor);

    // Every button of the uniform rows and pictures answers with the box.
    const intptr_t needing_faces[] = {602, 606, 104, 107, 108, 110, 113, 114, 123, 126, 127};
    for (intptr_t value : needing_faces) {
        SCOPED_TRACE(value);
        EXPECT_EQ(press(dialog, value), PMC_NOTHING);
        auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->message_label()->get_text(), TEAM_COLOR_NOT_AVAILABLE);
        EXPECT_EQ(TEAM_COLOR_DIALOG::handle_callback(box, reinterpret_cast<intptr_t>(dialog), TEAM_COLOR_BOX_OK),
                  PMC_REMOVE_FROM_DIALOG_STACK);
        remove_dialog_from_screen(dialog, box, true);
    }
    // The team's own colours open the picker.
    EXPECT_EQ(press(dialog, 601), PMC_NOTHING);
    ASSERT_NE(dialog->open_picker(), nullptr);
    EXPECT_EQ(SELECT_COLOUR::get_colour(dialog->open_picker()), 0xFFF000F0u);
}

TEST_F(TeamColorDialogTest, ALogoNamedWithEightColoursSetsSevenOfThem)
{
    TEAM_COLOR_DIALOG *dialog = open_dialog();
    FOLDER incoming(home.folder());
    incoming.enter_subfolder("incoming", true);
    IMAGE picture(150, 150);
    picture.fill(0xFF3366CC, true);
    const char *name = "hawks_ff0000_00ff00_0000ff_111111_222222_333333_444444_555555.png";
    ASSERT_TRUE(picture.save_png_file(incoming, name));
    ASSERT_TRUE(dialog->load_picture_file(TEAM_COLOR_LOAD_LOGO, incoming, name));
    TEAM &loaded = team(AWAY_TEAM);
    EXPECT_EQ(loaded.get_background_color(), 0xFFFF0000u);
    EXPECT_EQ(loaded.get_text_color(), 0xFF00FF00u);
    EXPECT_EQ(loaded.get_third_color(), 0xFF777777u);   // read and dropped
    EXPECT_EQ(loaded.get_ballcaps_main_color(), 0xFF111111u);
    EXPECT_EQ(loaded.get_ballcaps_visor_color(), 0xFF222222u);
    EXPECT_EQ(loaded.get_jersey_main_color(), 0xFF333333u);
    EXPECT_EQ(loaded.get_jersey_secondary_color(), 0xFF444444u);
    EXPECT_EQ(loaded.get_jersey_pin_stripes_color(), 0xFF555555u);
    EXPECT_STREQ(dialog->row_controls(6).hex->get_text(), "555555");
    ASSERT_NE(dialog->picture_control(0), nullptr);
    EXPECT_TRUE(dialog->picture_control(0)->visible);
    EXPECT_EQ(dialog->picture_control(0)->image.get_pixel(70, 70) | 0xFF000000u, 0xFF3366CCu);

    // A file of another kind is refused and changes nothing.
    ASSERT_TRUE(picture.save_png_file(incoming, "hawks_abcdef.bmp"));
    EXPECT_FALSE(dialog->load_picture_file(TEAM_COLOR_LOAD_LOGO, incoming, "hawks_abcdef.bmp"));
    EXPECT_EQ(loaded.get_background_color(), 0xFFFF0000u);
}

TEST_F(TeamColorDialogTest, RegenerateAsksThenMakesANewLogo)
{
    TEAM_COLOR_DIALOG *dialog = open_dialog();
    EXPECT_EQ(press(dialog, TEAM_COLOR_REGENERATE_LOGO), PMC_NOTHING);
    auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->message_label()->get_text(),
                 "Do you really want to delete the current team logo and regenerate it using the current colors?");
    EXPECT_EQ(press(dialog, TEAM_COLOR_YES), PMC_REMOVE_FROM_DIALOG_STACK);
    VOND_STRING name;
    team(AWAY_TEAM).make_logo_file_name(&name, true);
    EXPECT_TRUE(logos.file_exists(name.c_str()));
    EXPECT_TRUE(dialog->picture_control(0)->visible);
    EXPECT_TRUE(dialog->pictures_changed);
}

}  // namespace

TEST_F(TeamColorDialogTest, WithFacesTheCapTheJerseyAndAFacePreviewShow)
{
    namespace fs = std::filesystem;
    const std::string custom = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("");
    fs::copy(source_data_folder() + "/faces", custom + "/faces", fs::copy_options::recursive);
    fs::copy(source_data_folder() + "/jerseys", custom + "/jerseys", fs::copy_options::recursive);
    fg_opengl_without_display = true;
    const char *arguments[] = {"kvrn13"};
    start_face_system(1, const_cast<char **>(arguments));
    if (!face_system)
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    const FACES_LINK kept = faces_link;
    install_faces_links();
    FOLDER images{home.folder()};
    images.enter_subfolder("images", true);
    database.images_folder = std::make_unique<FOLDER>(images);
    database.person_pictures_folder = std::make_unique<FOLDER>(images);
    FOLDER jerseys{home.folder()};
    jerseys.enter_subfolder("league_jerseys", true);
    database.jerseys_folder = std::make_unique<FOLDER>(jerseys);
    database.initialized = 1;
    add_human_manager(AWAY_TEAM);
    TEAM_COLOR_DIALOG *dialog = open_dialog();
    EXPECT_TRUE(dialog->can_use_faces);
    for (int index : {3, 4, 5}) {
        ASSERT_NE(dialog->picture_control(index), nullptr) << index;
        EXPECT_TRUE(dialog->picture_control(index)->visible) << index;
        EXPECT_GT(dialog->picture_control(index)->image.width, 20) << index;
    }
    EXPECT_FALSE(images.file_exists("temp_face_preview.png"));   // the preview's file is gone again
    database.initialized = 0;
    faces_link = kept;
    stop_face_system();
}
