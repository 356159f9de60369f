// colour_dialogs_test.cpp - the colour fields' cleaning rules, and the
// league colour dialog on the engine's fixture league: typed colours,
// the picker, the help, and a logo loaded with the colours of its name.
#include "dialogs/league_setup/league_color_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/league_setup/colour_fields.h"
#include "model/leagues/league.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "support/dialog_league_fixture.h"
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

}  // namespace
