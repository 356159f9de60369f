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
#include "platform/input.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/check_box.h"
#include "model/people/player.h"
#include "model/people/person_face.h"
#include "faces/face_styles.h"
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

// The test home's "incoming" folder holding pictures of one colour under
// the names given: the files a user picks to load.
FOLDER incoming_pictures(const FOLDER &home, int16_t width, int16_t height, uint32_t colour,
                         std::initializer_list<const char *> names)
{
    // The folder given is copied first, so the caller's own folder stays where it was. The picture
    // is written in PNG format under every name, even one ending in gif or bmp, so a refusal in
    // the tests below rests on the extension.
    FOLDER incoming(home);
    incoming.enter_subfolder("incoming", true);
    IMAGE picture(width, height);
    picture.fill(colour, true);
    for (const char *name : names)
        EXPECT_TRUE(picture.save_png_file(incoming, name)) << name;
    return incoming;
}

TEST(ColourFields, CleanAndReadTheTypedText)
{
    // The hex cleaner turns each character that is no hex digit into "F" and keeps the case of the
    // rest: "fg00zz" gives "fF00FF". The channel cleaner gives a decimal from 0 to 255, so "-4"
    // gives "0" and "12a" gives "12".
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
    // The third function reads without clamping to 255: "300" is 0x12C, and with the low byte
    // filled it reads as 0x1FF, or 511, whose low byte is the 255 the field shows. A negative
    // number is passed through as it is.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(cleaned_hex_colour_text(c.typed), c.hex);
        EXPECT_EQ(cleaned_colour_channel_text(c.typed), c.channel);
        EXPECT_EQ(read_colour_channel_text(c.typed), c.read);
    }
}

int opener_value = 0;
// Keeps the value of the last report to the opener, so a test can tell what a control sent there.
// It is set back to 0 before each league dialog test.
int record_opener(WM_SCREEN_OBJECT *, intptr_t, intptr_t value)
{
    opener_value = static_cast<int>(value);
    return PMC_NOTHING;
}

class LeagueColorDialogTest : public DialogLeagueTest {
protected:
    // The colours must be set before the dialog opens, since its fields are filled from the
    // league. Background and text differ, so an edit that reached the wrong row would show.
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
        // The field's extra value tells the dialog which row and which of the four fields was
        // typed in, so it is passed on unchanged as the callback value.
        field->set_text(text);
        return LEAGUE_COLOR_DIALOG::handle_callback(field, reinterpret_cast<intptr_t>(dialog), field->extra);
    }
    static uint32_t swatch_pixel(const COLOUR_ROW_CONTROLS &row)
    {
        // Alpha is forced to full, so that the comparison covers the colour whatever alpha the
        // image stores.
        return row.swatch->image.get_pixel(1, 1) | 0xFF000000u;
    }

    FOLDER logos{home.folder()};
};

TEST_F(LeagueColorDialogTest, TypedFieldsRecolourTheLeagueAtOnce)
{
    LEAGUE_COLOR_DIALOG *dialog = open_dialog();
    const COLOUR_ROW_CONTROLS &row = dialog->row_controls(0);
    ASSERT_NE(row.hex, nullptr);
    // The opening colour 101010 is shown in both notations at once: hex 10 is decimal 16.
    EXPECT_STREQ(row.hex->get_text(), "101010");
    EXPECT_STREQ(row.red->get_text(), "16");

    // An applied colour returns PMC_REBUILD_PAGE, while text that is not yet a whole colour
    // returns PMC_NOTHING. The dialog also rewrites the field in upper case.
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
    // The "q" counts as a sixth digit once it has become "F", so 00FFF0 is applied at once.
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
    // The row is added to the select offset, so this value asks for the picker of row 1, the text
    // colour. The dialog has to remember that row until the picker is confirmed, as
    // LEAGUE_COLOR_PICKER_OK does not carry it.
    EXPECT_EQ(LEAGUE_COLOR_DIALOG::handle_callback(&select, self, LEAGUE_COLOR_FIELDS + COLOUR_ROW_SELECT_OFFSET + 1),
              PMC_NOTHING);
    SELECT_COLOUR *picker = dialog->open_picker();
    ASSERT_NE(picker, nullptr);
    // The picker opens on the row's present colour, so confirming it untouched would leave the
    // league as it was.
    EXPECT_EQ(SELECT_COLOUR::get_colour(picker), 0xFFF0F0F0u);
    SELECT_COLOUR::set_colour(picker, 0xFF008000);
    EXPECT_EQ(LEAGUE_COLOR_DIALOG::handle_callback(&select, self, LEAGUE_COLOR_PICKER_OK),
              PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(league().get_text_color(), 0xFF008000u);
    EXPECT_STREQ(dialog->row_controls(1).hex->get_text(), "008000");
    EXPECT_EQ(swatch_pixel(dialog->row_controls(1)), 0xFF008000u);
    // Typing a colour asks for a rebuild of the page, but here the code returned is needed to take
    // the picker down, and the content area must not have been marked for a rebuild either.
    EXPECT_EQ(manager->areas[AREA_CONTENT].rebuild_current, 0);
}

TEST_F(LeagueColorDialogTest, F1AndTheHelpIconAskForTheDialogsHelp)
{
    LEAGUE_COLOR_DIALOG *dialog = open_dialog();
    // The two ways to the help end in different places: the key is seen as a topic in the
    // fixture's record, the icon as a value sent to the opener.
    press_key(VK_F1);
    ASSERT_EQ(dialog_league_record().help_topics.size(), 1u);
    EXPECT_EQ(dialog_league_record().help_topics[0], LEAGUE_COLOR_DIALOG_ID);
    click(dialog->help_icon());
    EXPECT_EQ(opener_value, LEAGUE_COLOR_HELP);
}

TEST_F(LeagueColorDialogTest, ALoadedLogoSetsBothColoursFromItsName)
{
    LEAGUE_COLOR_DIALOG *dialog = open_dialog();
    // The names carry the colours: background first, then text. The gif name carries green, so if
    // it were accepted the background would turn to 00FF00 and the check below would catch it.
    const FOLDER incoming = incoming_pictures(home.folder(), 150, 150, 0xFF3366CC,
                                              {"stars_ff0000_0000ff.png", "stars_00ff00_00ff00.gif"});

    // A refused extension changes nothing.
    dialog->load_logo_file(incoming, "stars_00ff00_00ff00.gif");
    EXPECT_EQ(league().get_background_color(), 0xFF101010u);

    dialog->load_logo_file(incoming, "stars_ff0000_0000ff.png");
    EXPECT_EQ(league().get_background_color(), 0xFFFF0000u);
    EXPECT_EQ(league().get_text_color(), 0xFF0000FFu);
    EXPECT_STREQ(dialog->row_controls(1).hex->get_text(), "0000FF");
    VOND_STRING name;
    // The picture is stored under the league's own file name, not the name it was loaded from, and
    // the league's logo folder must now hold that file.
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
    // This name holds no colours, so the test is about the picture alone.
    ASSERT_TRUE(picture.save_png_file(incoming, "stars.png"));
    dialog->load_logo_file(incoming, "stars.png");
    VOND_STRING name;
    league().make_logo_file_name(&name, true);
    FOLDER global("$MYCUSTDATA/logos", true);
    // The global folder gets a picture in another colour under the league's file name. The pixel
    // read at the end then tells where the logo came from: 3366CC would be the old one still in
    // place, 22AA44 the global one.
    picture.fill(0xFF22AA44, true);
    ASSERT_TRUE(picture.save_png_file(global, name.c_str()));

    const intptr_t self = reinterpret_cast<intptr_t>(dialog);
    // The button only asks. Nothing is deleted until LEAGUE_COLOR_YES arrives from the box.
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
        // The first two colours belong to rows 0 and 1 of the dialog. The third has no row there;
        // it is set so that a test can show it is left alone.
        edited.background_color_id = 0xFF101010;
        edited.text_color_id = 0xFFF0F0F0;
        edited.third_color_id = 0xFF777777;
    }
    TEAM_COLOR_DIALOG *open_dialog()
    {
        return open(new TEAM_COLOR_DIALOG(AWAY_TEAM, "Team Colors, Logos and Uniforms - Away", 0, 1, 0, 2,
                                          record_opener));
    }
    // The dialog itself serves as the source, which is enough for buttons because the callback
    // tells them apart by value. Typed fields go through type instead, which passes the field and
    // its extra value.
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
    // This fixture never starts the face system, so the dialog opens in its reduced form.
    EXPECT_FALSE(dialog->can_use_faces);
    const COLOUR_ROW_CONTROLS &row = dialog->row_controls(0);
    EXPECT_EQ(type(dialog, row.hex, "ff0000"), PMC_REBUILD_PAGE);
    EXPECT_STREQ(row.hex->get_text(), "FF0000");
    EXPECT_STREQ(row.red->get_text(), "255");
    EXPECT_EQ(team(AWAY_TEAM).get_background_color(), 0xFFFF0000u);
    EXPECT_EQ(row.swatch->image.get_pixel(1, 1) | 0xFF000000u, 0xFFFF0000u);
    // An edited team colour also makes the members' pictures out of date, and this flag is how the
    // dialog remembers it.
    EXPECT_TRUE(dialog->pictures_changed);
    // A negative number counts as 0, so the green part of F0F0F0 drops out and the text colour
    // becomes F000F0.
    EXPECT_EQ(type(dialog, dialog->row_controls(1).green, "-4"), PMC_REBUILD_PAGE);
    EXPECT_STREQ(dialog->row_controls(1).green->get_text(), "0");
    EXPECT_EQ(team(AWAY_TEAM).get_text_color(), 0xFFF000F0u);

    // The visor colour is noted before the attempt, because the team supplies it and the test sets
    // no value of its own.
    const uint32_t visor = team(AWAY_TEAM).get_ballcaps_visor_color();
    for (int r = 2; r < TEAM_COLOR_ROWS; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FALSE(dialog->row_controls(r).hex->is_enabled());
        EXPECT_FALSE(dialog->row_controls(r).blue->is_enabled());
    }
    // The callback is called on a disabled field here, past the control's own guard, and the
    // dialog must still refuse the edit.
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
        // Each box is removed before the next value is tried. Otherwise top_dialog could find the
        // old one, and a button that opened nothing would pass.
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
    // The colours are taken in order: background, text, third, cap main, visor, jersey main,
    // jersey secondary, pin stripes. All eight differ, so a shift by one place would show in the
    // checks below.
    const char *name = "hawks_ff0000_00ff00_0000ff_111111_222222_333333_444444_555555.png";
    const FOLDER incoming = incoming_pictures(home.folder(), 150, 150, 0xFF3366CC, {name, "hawks_abcdef.bmp"});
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
    // Row 6 is the last of the seven rows and shows the eighth colour of the name, as the third
    // colour has no row.
    EXPECT_STREQ(dialog->row_controls(6).hex->get_text(), "555555");
    ASSERT_NE(dialog->picture_control(0), nullptr);
    EXPECT_TRUE(dialog->picture_control(0)->visible);
    EXPECT_EQ(dialog->picture_control(0)->image.get_pixel(70, 70) | 0xFF000000u, 0xFF3366CCu);

    // A file of another kind is refused and changes nothing.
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
    // No logo was loaded in this test, so the file found in the team's logo folder can only be the
    // one made after the answer.
    VOND_STRING name;
    team(AWAY_TEAM).make_logo_file_name(&name, true);
    EXPECT_TRUE(logos.file_exists(name.c_str()));
    EXPECT_TRUE(dialog->picture_control(0)->visible);
    EXPECT_TRUE(dialog->pictures_changed);
}

}  // namespace

namespace {

// The team colour dialog with the face pictures, where the machine can draw
// them.
class TeamColorDialogFacesTest : public TeamColorDialogTest {
protected:
    // The order matters: the data is copied and the off-screen flag set before the face system
    // starts, and the folders and links are put in place after it, once it is known to run.
    void SetUp() override
    {
        TeamColorDialogTest::SetUp();
        namespace fs = std::filesystem;
        const std::string custom = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("");
        fs::copy(source_data_folder() + "/faces", custom + "/faces", fs::copy_options::recursive);
        fs::copy(source_data_folder() + "/jerseys", custom + "/jerseys", fs::copy_options::recursive);
        fg_opengl_without_display = true;
        const char *arguments[] = {"kvrn13"};
        start_face_system(1, const_cast<char **>(arguments));
        // A skip in SetUp passes over the test body, but TearDown still runs. That is why TearDown
        // asks for the face system before it undoes anything.
        if (!face_system)
            GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
        // The links are global, so the present ones are kept before the real ones replace them,
        // and TearDown puts them back for the tests that follow.
        kept = faces_link;
        install_faces_links();
        for (const auto &[name, folder] : {std::pair{"images", &database.images_folder},
                                           std::pair{"league_jerseys", &database.jerseys_folder},
                                           std::pair{"league_ballcaps", &database.ballcaps_folder}}) {
            // A fresh copy of the home folder is taken in each pass. Reusing one would nest the
            // folders, with the jerseys inside the images.
            FOLDER made{home.folder()};
            made.enter_subfolder(name, true);
            *folder = std::make_unique<FOLDER>(made);
        }
        database.person_pictures_folder = std::make_unique<FOLDER>(*database.images_folder);
        database.initialized = 1;
        add_human_manager(AWAY_TEAM);
    }
    void TearDown() override
    {
        if (face_system) {
            // The database is marked as not ready and the old links are restored before the face
            // system stops, so nothing can call into it afterwards.
            database.initialized = 0;
            faces_link = kept;
            stop_face_system();
        }
        TeamColorDialogTest::TearDown();
    }
    // The players of the team's roster slots, given a face record.
    PLAYER &player_with_face(int32_t team_id, int slot)
    {
        // The roster holds player numbers, not players, so the record is fetched from the
        // database. A missing player would be a null dereference, so the slot must be filled.
        PLAYER &player = *database.get_player(team(team_id).roster[slot]);
        player.face = std::make_unique<PERSON_FACE>();
        player.picture_state = 2;   // settled: no photo looked for
        return player;
    }
    const FOLDER &pictures() const { return *database.person_pictures_folder; }
    // Player 12 has the file "player_12.png". The tests use this name to see whose picture was
    // drawn.
    static std::string picture_name(const PLAYER &player) { return "player_" + std::to_string(player.player_id) + ".png"; }

    FACES_LINK kept;
};

}  // namespace

TEST_F(TeamColorDialogFacesTest, TheCapTheJerseyTheFacePreviewTheStyleListAndTheBeardsBox)
{
    TEAM_COLOR_DIALOG *dialog = open_dialog();
    EXPECT_TRUE(dialog->can_use_faces);
    // Indexes 3, 4 and 5 are the cap texture, the jersey texture and the face wearing both; 0 to 2
    // are the logos.
    for (int index : {3, 4, 5}) {
        ASSERT_NE(dialog->picture_control(index), nullptr) << index;
        EXPECT_TRUE(dialog->picture_control(index)->visible) << index;
        EXPECT_GT(dialog->picture_control(index)->image.width, 20) << index;
    }
    EXPECT_EQ(dialog->picture_control(5)->image.width, 100);   // the preview at 100 x 150
    EXPECT_EQ(dialog->picture_control(5)->image.height, 150);
    EXPECT_FALSE(pictures().file_exists("temp_face_preview.png"));   // the preview's file is gone again
    ASSERT_NE(TEAM_COLOR_DIALOG::preview_player(), nullptr);
    EXPECT_EQ(TEAM_COLOR_DIALOG::preview_player()->team_id, AWAY_TEAM);

    // The list: the custom jersey, then each style; the team's shown.
    WM_LIST_BOX *list = dialog->jersey_style_list();
    ASSERT_NE(list, nullptr);
    // The custom jersey takes the first place, so the list is one longer than the styles, and list
    // item i stands for style i - 1.
    ASSERT_EQ(list->item_count(), 1 + static_cast<int>(jersey_styles.size()));
    EXPECT_EQ(list->get_selected_value(), team(AWAY_TEAM).jersey_style);
    EXPECT_GT(team(AWAY_TEAM).jersey_style, 0);   // built from the first style
    ASSERT_GE(jersey_styles.size(), 2u);
    for (int i = 0; i < list->item_count(); ++i) {
        ASSERT_TRUE(list->select_index(i, true));
        EXPECT_EQ(std::string(list->get_caption()),
                  i == 0 ? std::string("(Uses custom jersey)")
                         : "Jersey style: " + face_style_caption(jersey_styles[i - 1]->name));
        // The check on the wording applies only where the data's first style is the one named
        // "plain"; other data passes over it.
        if (jersey_styles[0]->name == "plain" && i == 1) {
            EXPECT_STREQ(list->get_caption(), "Jersey style: Plain") << "the name a person reads";
        }
        EXPECT_EQ(list->get_selected_value(), i == 0 ? -1 : jersey_styles[i - 1]->id);
    }
    // Another style: the team wears it and the jersey picture changes.
    std::vector<uint32_t> before;
    // This refers to the image inside the widget, which the style change redraws. The pixels are
    // therefore copied out first, row by row.
    const IMAGE &shown = dialog->picture_control(4)->image;
    for (int16_t y = 0; y < shown.height; ++y)
        for (int16_t x = 0; x < shown.width; ++x)
            before.push_back(shown.get_pixel(x, y));
    const int32_t other = jersey_styles[1]->id;
    ASSERT_TRUE(list->select_item_by_value(other, true));
    // The flag is cleared so that the later check can only be met by this press.
    dialog->pictures_changed = false;
    EXPECT_EQ(press(dialog, TEAM_COLOR_JERSEY_STYLE), PMC_NOTHING);
    EXPECT_EQ(team(AWAY_TEAM).jersey_style, other);
    EXPECT_TRUE(dialog->pictures_changed);
    const IMAGE &after = dialog->picture_control(4)->image;
    int changed = 0;
    // The sizes must agree before the pixels are compared, as y times width plus x is used as an
    // index into the old copy.
    ASSERT_EQ(before.size(), static_cast<size_t>(after.width) * after.height);
    for (int16_t y = 0; y < after.height; ++y)
        for (int16_t x = 0; x < after.width; ++x)
            changed += before[static_cast<size_t>(y) * after.width + x] != after.get_pixel(x, y) ? 1 : 0;
    // More than a hundred changed pixels are asked for, so a few stray differences do not pass for
    // a new style.
    EXPECT_GT(changed, 100);

    WM_CHECK_BOX *beards = dialog->beards_check_box();
    ASSERT_NE(beards, nullptr);
    EXPECT_TRUE(beards->is_checked());
    beards->set_checked(false);
    EXPECT_EQ(press(dialog, TEAM_COLOR_BEARDS), PMC_NOTHING);
    EXPECT_EQ(team(AWAY_TEAM).beards_allowed, 0);
    ASSERT_NE(dialog->member_pictures_button(), nullptr);
}

TEST_F(TeamColorDialogFacesTest, ZoomAndAngleGoRoundTheirValuesAndSaySo)
{
    TEAM_COLOR_DIALOG *dialog = open_dialog();
    // Fixed starting values make the table below predictable, whatever the configuration held
    // before.
    app_state.config.set_for_run("face_zoom", 0);
    app_state.config.set_for_run("face_angle", 3);
    const struct {
        intptr_t button;
        const char *key;
        int value;
        const char *text;
    } presses[] = {
        {TEAM_COLOR_ZOOM, "face_zoom", 1, "The zoom has been set to 'No zoom'"},
        {TEAM_COLOR_ZOOM, "face_zoom", 2, "The zoom has been set to 'Zoom out'"},
        {TEAM_COLOR_ZOOM, "face_zoom", 3, "The zoom has been set to 'Random zoom'"},
        {TEAM_COLOR_ZOOM, "face_zoom", 0, "The zoom has been set to 'Zoom in'"},
        {TEAM_COLOR_ANGLE, "face_angle", 2, "The angle of view has been set to 'From the left'"},
        {TEAM_COLOR_ANGLE, "face_angle", 1, "The angle of view has been set to 'From the right'"},
        {TEAM_COLOR_ANGLE, "face_angle", 0, "The angle of view has been set to 'Random'"},
        {TEAM_COLOR_ANGLE, "face_angle", 3, "The angle of view has been set to 'Straight'"},
    };
    for (const auto &step : presses) {
        SCOPED_TRACE(step.text);
        EXPECT_EQ(press(dialog, step.button), PMC_NOTHING);
        EXPECT_EQ(app_state.config.get_int(step.key), step.value);
        auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->message_label()->get_text(), step.text);
        EXPECT_TRUE(dialog->picture_control(5)->visible);
        // Without this, the box of the previous press could be found on top in the next pass.
        remove_dialog_from_screen(dialog, box, true);
    }
    app_state.config.set_for_run("face_zoom", 1);
    app_state.config.set_for_run("face_angle", 0);
}

TEST_F(TeamColorDialogFacesTest, MemberPicturesAreTheTeamsOnlyAndEscapeEndsTheirGroup)
{
    PLAYER &first = player_with_face(AWAY_TEAM, 0);
    PLAYER &second = player_with_face(AWAY_TEAM, 1);
    // A player of the other team also gets a face, so the missing file below shows that he was
    // passed over for his team and not for want of a face.
    PLAYER &other_team = player_with_face(HOME_TEAM, 0);
    TEAM_COLOR_DIALOG *dialog = open_dialog();
    dialog->pictures_changed = true;
    EXPECT_EQ(press(dialog, TEAM_COLOR_MEMBER_PICTURES), PMC_NOTHING);
    EXPECT_FALSE(dialog->pictures_changed);   // every group ran to its end
    EXPECT_TRUE(pictures().file_exists(picture_name(first).c_str()));
    EXPECT_TRUE(pictures().file_exists(picture_name(second).c_str()));
    EXPECT_FALSE(pictures().file_exists(picture_name(other_team).c_str()));
    EXPECT_EQ(first.picture_state, 2);
    // The face record began empty, so the drawing run must have filled in the data itself.
    EXPECT_FALSE(first.face->face_data.empty());

    // Escape during the players: the first is made, the group ends, the
    // flag stays, so "OK" still marks every member's pictures.
    for (PLAYER *player : {&first, &second})
        ASSERT_TRUE(pictures().delete_file(picture_name(*player).c_str()));
    dialog->pictures_changed = true;
    // The key is planted before the run, and the first player is still drawn: the key is looked at
    // after a player is finished, not before the first one.
    last_key = VK_ESCAPE;
    EXPECT_FALSE(dialog->update_member_pictures());
    EXPECT_TRUE(pictures().file_exists(picture_name(first).c_str()));
    EXPECT_FALSE(pictures().file_exists(picture_name(second).c_str()));
    EXPECT_TRUE(dialog->pictures_changed);
    // All the marks are cleared first, those of the other team included, so that any mark found
    // afterwards was set by apply_color_edits.
    for (PLAYER *player : {&first, &second, &other_team})
        player->face->person_picture_outdated = player->face->profile_picture_outdated = 0;
    // With pictures_changed still set, applying marks the pictures of the whole team as out of
    // date, even the first player's, which was just redrawn. The other team stays unmarked.
    EXPECT_TRUE(dialog->apply_color_edits());
    EXPECT_EQ(first.face->person_picture_outdated, 1);
    EXPECT_EQ(second.face->profile_picture_outdated, 1);
    EXPECT_EQ(other_team.face->person_picture_outdated, 0);
}

TEST_F(TeamColorDialogFacesTest, LoadedCapAndJerseyLogosTakeTheirColoursAndRegenerateDeletesTheFile)
{
    TEAM_COLOR_DIALOG *dialog = open_dialog();
    const FOLDER incoming = incoming_pictures(
        home.folder(), 80, 40, 0xFF55AA11,
        {"cap_123456_abcdef_999999.png", "jersey_111111_222222_333333.png", "my_jersey.png"});
    // The number added to TEAM_COLOR_LOAD_LOGO is the picture index: 0 the team logo, 1 the cap
    // logo, 2 the jersey logo. For the cap, the first two colours of the name go to the main part
    // and the visor.
    ASSERT_TRUE(dialog->load_picture_file(TEAM_COLOR_LOAD_LOGO + 1, incoming, "cap_123456_abcdef_999999.png"));
    EXPECT_EQ(team(AWAY_TEAM).get_ballcaps_main_color(), 0xFF123456u);
    EXPECT_EQ(team(AWAY_TEAM).get_ballcaps_visor_color(), 0xFFABCDEFu);
    EXPECT_STREQ(dialog->row_controls(3).hex->get_text(), "ABCDEF");
    EXPECT_EQ(dialog->picture_control(1)->image.get_pixel(40, 20) | 0xFF000000u, 0xFF55AA11u);
    // For the jersey logo the three colours go to main, secondary and pin stripes in that order,
    // so 333333 ends up as the pin stripes.
    ASSERT_TRUE(dialog->load_picture_file(TEAM_COLOR_LOAD_LOGO + 2, incoming, "jersey_111111_222222_333333.png"));
    EXPECT_EQ(team(AWAY_TEAM).get_jersey_main_color(), 0xFF111111u);
    EXPECT_EQ(team(AWAY_TEAM).get_jersey_pin_stripes_color(), 0xFF333333u);
    EXPECT_TRUE(dialog->picture_control(2)->visible);
    VOND_STRING cap_logo;
    team(AWAY_TEAM).make_caps_logo_file_name(&cap_logo, true);
    // The file must be there now, or its absence at the end would prove nothing.
    ASSERT_TRUE(database.ballcaps_folder->file_exists(cap_logo.c_str()));

    // A custom jersey texture: the team's style becomes the custom one.
    ASSERT_TRUE(dialog->load_picture_file(TEAM_COLOR_LOAD_LAST, incoming, "my_jersey.png"));
    // The value -1 stands for the custom jersey in the team record and in the first item of the
    // list alike, so the list follows without a translation.
    EXPECT_EQ(team(AWAY_TEAM).jersey_style, -1);
    EXPECT_EQ(dialog->jersey_style_list()->get_selected_value(), -1);

    EXPECT_EQ(press(dialog, TEAM_COLOR_FIND_LOGO), PMC_NOTHING);   // the team gets a logo
    // Index 1 again means the cap, and the question names the cap logo to match.
    EXPECT_EQ(press(dialog, TEAM_COLOR_REGENERATE_LOGO + 1), PMC_NOTHING);
    auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->message_label()->get_text(),
                 "Do you really want to delete the current cap logo and regenerate it using the current colors?");
    EXPECT_EQ(press(dialog, TEAM_COLOR_YES), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_FALSE(database.ballcaps_folder->file_exists(cap_logo.c_str()));
    // No cap logo to be had: the picture shows the team logo in its place.
    EXPECT_TRUE(dialog->picture_control(1)->visible);
    // The loaded cap logo was 80 wide and the team logo is 150, so the width tells which of the
    // two is on show.
    EXPECT_EQ(dialog->picture_control(1)->image.width, 150);
}
