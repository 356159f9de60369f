// bb_cards_dialog_test.cpp - the card browser on a small card folder: the
// names it lists, browsing with buttons and arrows, deleting, importing a
// picture file, and new cards through the create dialog with a scripted
// card system.
#include "dialogs/game/bb_cards_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "dialogs/game/select_file_dialog.h"
#include "faces/cards/bb_cards.h"
#include "model/links/faces.h"
#include "model/people/player.h"
#include "model/world/world.h"
#include "platform/image.h"
#include "support/dialog_league_fixture.h"
#include "support/source_data.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// What the scripted card system was asked, and whether it writes the card.
struct BB_CARDS_COMPOSED {
    // Counts the requests, so that a test can tell a refused card from one that was composed
    // again.
    int calls = 0;
    int32_t person_id = 0, year = 0;
    // Starts at a value other than the 0 a player's card is expected to pass, so a call that never
    // came cannot look right.
    int kind = -1;
    std::string title, template_name;
    bool template_given = false;
    // The setting as it stood during the call. The dialog puts it back afterwards, so it cannot be
    // read later.
    uint8_t cards_enabled = 0;
    // A switch set by the test rather than something recorded: false makes the composer report
    // success without writing a file.
    bool writes_file = true;
};

BB_CARDS_COMPOSED &bb_cards_composed()
{
    // One record for the whole program, since the composer is a plain function. SetUp assigns a
    // fresh one before each test.
    static BB_CARDS_COMPOSED record;
    return record;
}

// Stands in for the card system: notes the arguments, then saves a small blank picture under the
// name the dialog itself would work out, so that the dialog finds it. It returns true even if the
// person is unknown or writing is switched off.
bool bb_cards_scripted_composer(int32_t id, int32_t year, int kind, const char *title, const char *template_name,
                                bool template_given)
{
    BB_CARDS_COMPOSED &record = bb_cards_composed();
    ++record.calls;
    record.person_id = id;
    record.year = year;
    record.kind = kind;
    // A null title or template is kept as empty text, as a std::string must not be built from
    // null.
    record.title = title ? title : "";
    record.template_name = template_name ? template_name : "";
    record.template_given = template_given;
    record.cards_enabled = app_state.database->bb_cards_enabled;
    const PERSON *person = DATABASE::get_person_by_id(id, kind);
    if (record.writes_file && person) {
        IMAGE card;
        card.create(30, 42);
        card.save_png_file(*app_state.database->bb_cards_folder,
                           BB_CARDS_DIALOG::make_card_file_name(*person, year, title).c_str());
    }
    return true;
}

class BbCardsDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        // Creates the league's folders, among them the card folder that the tests write to
        // directly.
        ASSERT_TRUE(database.set_up_league_folders());
        ASSERT_TRUE(database.bb_cards_folder);
        // Known names give known file names: the first player's cards start with "hal_arm_", the
        // second's with "ozzie_other_".
        hal = database.get_player(team(HOME_TEAM).roster[0]);
        hal->set_first_name(&database, "Hal");
        hal->set_last_name(&database, "Arm");
        other = database.get_player(team(HOME_TEAM).roster[1]);
        other->set_first_name(&database, "Ozzie");
        other->set_last_name(&database, "Other");
        game_year = 2013;
        // Keeps the world's year equal to the year handed to the dialogs, so 2013 is the latest
        // year a card may have.
        database.world->current_date.year = game_year;
        bb_cards_composed() = BB_CARDS_COMPOSED();
    }
    void TearDown() override
    {
        // Closed while the page and the database still exist. A test that closes the dialog itself
        // sets the pointer to null first.
        if (dialog)
            remove_dialog_from_screen(page->area_root(), dialog, true);
        // The link and the setting below outlast the fixture, so a scripted composer or another
        // template set would carry over into later tests.
        faces_card_link.create_person_bb_card = default_create_person_bb_card;
        app_state.config.set_text_for_run("bb_cards_template_set", "kvrn13");
        // With an error code remove_all does not throw, whatever goes wrong. The folder removed
        // also holds the import test's files.
        std::error_code ignored;
        std::filesystem::remove_all(templates_root(), ignored);
        DialogLeagueTest::TearDown();
    }
    static std::string templates_root()
    {
        FOLDER custom;
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that has a result.
        EXPECT_TRUE(custom.set_path("$MYCUSTDATA", true));
        return custom.native_path() + "/bb_cards";
    }
    static void add_templates(const char *set, std::initializer_list<const char *> names)
    {
        const std::string folder = templates_root() + "/templates/" + set;
        // Creates missing parent folders too, and accepts a folder that is already there.
        std::filesystem::create_directories(folder);
        for (const char *name : names)
            std::ofstream(folder + "/" + name) << "<card/>";
    }
    // A card file: a real picture, or bytes that are none.
    void add_card(const std::string &name, bool picture = true)
    {
        if (picture) {
            IMAGE card;
            card.create(40, 60);
            ASSERT_TRUE(card.save_png_file(*database.bb_cards_folder, name.c_str()));
        } else {
            std::ofstream(database.bb_cards_folder->native_path(name.c_str())) << "no picture";
        }
    }
    // Lists everything in the folder, cards or not. The set sorts the names, so comparisons do not
    // depend on the order in which the directory is read.
    std::set<std::string> files() const
    {
        std::set<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(database.bb_cards_folder->native_path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    BB_CARDS_DIALOG *open_for(PLAYER *person)
    {
        // Kept in the member so that TearDown can close it. Opening a second browser overwrites
        // the pointer, and the first must then be removed by the test.
        dialog = open(new BB_CARDS_DIALOG(30000001, BB_CARDS_SUBJECT_PLAYER, person->player_id, game_year, 7));
        return dialog;
    }
    // Passes an action to the dialog's handler directly, with the dialog as both source and user
    // data, and then runs frames so that the effects show. The handler's code is returned for the
    // caller to check.
    int act(intptr_t action)
    {
        const int code = BB_CARDS_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), action);
        frames();
        return code;
    }
    static std::string text(WM_SCRIPT *line) { return line->get_text() ? line->get_text() : ""; }
    // A picture (or bytes that are none) in a folder outside the card
    // folder, which the tear-down removes with the templates.
    FOLDER outside_file(const std::string &name, bool picture)
    {
        FOLDER outside;
        // This lies under the folder that templates_root() names, which is why the tear-down
        // reaches it.
        EXPECT_TRUE(outside.set_path("$MYCUSTDATA/bb_cards/import_test", true));
        if (picture) {
            IMAGE image;
            image.create(20, 28);
            EXPECT_TRUE(image.save_png_file(outside, name.c_str()));
        } else {
            std::ofstream(outside.native_path(name.c_str())) << "no picture";
        }
        return outside;
    }
    CREATE_BB_CARD_DIALOG *open_create()
    {
        act(BB_CARDS_NEW);
        // Null when something other than the create dialog is on top, so callers check the result
        // before using it.
        return dynamic_cast<CREATE_BB_CARD_DIALOG *>(top_dialog());
    }

    // Both belong to the database and are not deleted here.
    PLAYER *hal = nullptr, *other = nullptr;
    int32_t game_year = 0;
    BB_CARDS_DIALOG *dialog = nullptr;
};

} // namespace

TEST_F(BbCardsDialogTest, CardNamesGiveYearAndTitle)
{
    struct CASE {
        const char *name;
        bool listed;
        int year;
        const char *title;
    } cases[] = {
        {"hal_arm_2012_all_star_game.png", true, 2012, "All Star Game"},
        {"hal_arm_2010.png", true, 2010, ""},
        {"hal_arm_2014.png", false, 0, ""},     // after the latest year
        {"hal_arm_0_rookie.png", false, 0, ""}, // no year
        {"hal_arm_x.png", false, 0, ""},
        {"ozzie_other_2010.png", false, 0, ""}, // another person
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        BB_CARD_ENTRY card;
        // The name must begin with the person's prefix, followed by a year from 1 to the limit of
        // 2013. What follows the year becomes the title: "all_star_game" is read as "All Star
        // Game", and nothing after the year gives an empty title.
        ASSERT_EQ(read_bb_card_name(c.name, "hal_arm_", 2013, &card), c.listed);
        // The entry's fields are compared only for a name that was accepted.
        if (c.listed) {
            EXPECT_EQ(card.year, c.year);
            EXPECT_EQ(card.title, c.title);
        }
    }
}

TEST_F(BbCardsDialogTest, APersonWithoutCardsSeesTheHints)
{
    // The folder is not empty, so the hints show that cards are chosen by person and not by what
    // the folder holds.
    add_card("ozzie_other_2010.png");
    open_for(hal);
    EXPECT_TRUE(dialog->cards.empty());
    // The three lines that otherwise show name, year and title carry the hints here.
    EXPECT_EQ(text(dialog->line(0)), "No baseball card found");
    EXPECT_EQ(text(dialog->line(1)), "Click on 'New' to create one");
    EXPECT_EQ(text(dialog->line(2)), "Click on 'Import' to load an image file");
    EXPECT_FALSE(dialog->delete_button()->is_enabled());
    EXPECT_FALSE(dialog->open_button()->is_enabled());
    EXPECT_FALSE(dialog->next_button()->is_enabled());
    // New has to work without any card, as it is one of the two ways to get the first.
    act(BB_CARDS_NEW);
    EXPECT_NE(dynamic_cast<CREATE_BB_CARD_DIALOG *>(top_dialog()), nullptr);
}

TEST_F(BbCardsDialogTest, BrowsesTheListedCardsWithButtonsAndArrows)
{
    VOND_STRING prefix;
    hal->get_name_for_file_name(&prefix);
    // The file name prefix comes without the underscore that stands before the year.
    ASSERT_STREQ(prefix.c_str(), "hal_arm");
    // Added with the later year first; the browser still starts at 2010, so it orders the cards
    // itself.
    add_card("hal_arm_2012_all_star_game.png");
    add_card("hal_arm_2010.png");
    add_card("hal_arm_2014.png");
    open_for(hal);
    // Three files, two cards: 2014 lies after the browser's year.
    ASSERT_EQ(dialog->cards.size(), 2u);
    EXPECT_EQ(text(dialog->line(0)), "Hal Arm");
    EXPECT_EQ(text(dialog->line(1)), "2010");
    EXPECT_EQ(text(dialog->line(2)), "");
    EXPECT_TRUE(dialog->picture()->image.has_pixels());
    EXPECT_FALSE(dialog->previous_button()->is_enabled());
    EXPECT_TRUE(dialog->next_button()->is_enabled());
    // The right and down arrows go to the next card, up goes back, and neither end wraps round to
    // the other.
    press_key(VK_RIGHT);
    EXPECT_EQ(text(dialog->line(1)), "2012");
    EXPECT_EQ(text(dialog->line(2)), "All Star Game");
    EXPECT_TRUE(dialog->previous_button()->is_enabled());
    EXPECT_FALSE(dialog->next_button()->is_enabled());
    press_key(VK_DOWN);   // the last stays
    EXPECT_EQ(dialog->current, 1);
    press_key(VK_UP);
    EXPECT_EQ(dialog->current, 0);
}

TEST_F(BbCardsDialogTest, OneCardDisablesPreviousAndNextAndAnUnreadablePictureShowsNothing)
{
    // The name is valid but the content is not a picture. The card is listed by its name, so it
    // can still be deleted, while the picture stays empty.
    add_card("hal_arm_2011.png", false);
    open_for(hal);
    ASSERT_EQ(dialog->cards.size(), 1u);
    EXPECT_FALSE(dialog->previous_button()->is_enabled());
    EXPECT_FALSE(dialog->next_button()->is_enabled());
    EXPECT_TRUE(dialog->delete_button()->is_enabled());
    EXPECT_FALSE(dialog->picture()->image.has_pixels());
}

TEST_F(BbCardsDialogTest, DeletingRemovesOnlyTheCurrentCardAfterTheQuestion)
{
    add_card("hal_arm_2010.png");
    add_card("hal_arm_2011.png");
    add_card("ozzie_other_2010.png");
    add_card("notes.txt", false);
    open_for(hal);
    // Only opens the question; the files are untouched until the answer arrives.
    act(BB_CARDS_DELETE);
    auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Question");
    EXPECT_EQ(files().size(), 4u);   // nothing before the answer
    // The answer comes from the message box, with the browser as user data. The returned code asks
    // the caller to close the box, which the test does itself on the next line.
    EXPECT_EQ(BB_CARDS_DIALOG::handle_callback(box, reinterpret_cast<intptr_t>(dialog), BB_CARDS_DELETE_YES),
              PMC_REMOVE_FROM_DIALOG_STACK);
    remove_dialog_from_screen(page->area_root(), box, true);
    frames();
    // Another card of the same person, a card of another person and a file that is no card all
    // survive.
    EXPECT_EQ(files(), (std::set<std::string>{"hal_arm_2011.png", "ozzie_other_2010.png", "notes.txt"}));
    ASSERT_EQ(dialog->cards.size(), 1u);
    // The remaining card becomes the current one.
    EXPECT_EQ(text(dialog->line(1)), "2011");
}

TEST_F(BbCardsDialogTest, TheCreateDialogListsTheSetsTemplatesAndPrefersDefault)
{
    // Four files give three templates: the extension is matched without regard to case, the text
    // file is left out, and the names are sorted without their extension.
    add_templates("kvrn13", {"shiny.xml", "default.xml", "classic.XML", "notes.txt"});
    add_templates("mine", {"zebra.xml", "apple.xml"});
    open_for(hal);
    CREATE_BB_CARD_DIALOG *create = open_create();
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->dialog_id, CREATE_BB_CARD_DIALOG_ID);
    EXPECT_STREQ(create->get_title(), "Create a new card");
    EXPECT_EQ(create->template_names, (std::vector<std::string>{"classic", "default", "shiny"}));
    ASSERT_NE(get_selected_bb_card_template(), nullptr);
    EXPECT_STREQ(get_selected_bb_card_template(), "default");
    // "default" is selected where it stands in the sorted list, at index 1, and is not moved to
    // the front.
    EXPECT_EQ(create->template_list()->get_selected_index(), 1);
    EXPECT_TRUE(create->title_field()->is_focused());
    EXPECT_EQ(create->width, 480);
    EXPECT_EQ(create->height, 260);
    // Picking another template is what OK passes on.
    create->template_list()->select_index(2, false);
    // The selection takes effect once the frames have run.
    frames();
    EXPECT_STREQ(get_selected_bb_card_template(), "shiny");
    EXPECT_EQ(BB_CARDS_DIALOG::handle_callback(create, reinterpret_cast<intptr_t>(dialog), BB_CARDS_CREATE_CANCEL),
              PMC_REMOVE_FROM_DIALOG_STACK);
    remove_dialog_from_screen(page->area_root(), create, true);
    // The selected template belongs to the open create dialog; once that is removed there is none.
    EXPECT_EQ(get_selected_bb_card_template(), nullptr);

    // Another set, its name read trimmed, and without "default" the first.
    app_state.config.set_text_for_run("bb_cards_template_set", "  mine ");
    create = open_create();
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->template_names, (std::vector<std::string>{"apple", "zebra"}));
    EXPECT_STREQ(get_selected_bb_card_template(), "apple");
    // The set names one folder of the templates, never a path.
    for (const char *path : {"../templates/mine", "mine/..", ".."}) {
        // The set "mine" exists by now, so a name that was followed as a path would list apple and
        // zebra instead of nothing.
        app_state.config.set_text_for_run("bb_cards_template_set", path);
        EXPECT_TRUE(CREATE_BB_CARD_DIALOG::list_templates().empty()) << path;
    }
}

TEST_F(BbCardsDialogTest, OkWithoutACardSystemSaysTheFunctionIsNotAvailable)
{
    // No composer is installed in this test, so the link still has its default, which makes no
    // card.
    open_for(hal);
    CREATE_BB_CARD_DIALOG *create = open_create();
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(get_selected_bb_card_template(), nullptr);   // no templates
    database.bb_cards_enabled = 0;
    EXPECT_EQ(BB_CARDS_DIALOG::handle_callback(create, reinterpret_cast<intptr_t>(dialog), BB_CARDS_CREATE_OK),
              PMC_REMOVE_FROM_DIALOG_STACK);
    // The message stands above the create dialog, which has not been removed yet at this point.
    auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Function not available");
    // The setting is back at 0 after a failed attempt too.
    EXPECT_EQ(database.bb_cards_enabled, 0);
    EXPECT_TRUE(dialog->cards.empty());
}

TEST_F(BbCardsDialogTest, CardFileNamesFollowTheCardNaming)
{
    struct CASE {
        const char *title;
        const char *name;
    } cases[] = {
        {"", "hal_arm_2013.png"},
        {nullptr, "hal_arm_2013.png"},
        {"All Star Game", "hal_arm_2013_all_star_game.png"},
        {"MVP/Cy: Young?", "hal_arm_2013_mvp_cy__young_.png"},
        {"../up", "hal_arm_2013_.._up.png"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // A missing title and an empty one give the same name. Otherwise the title is put in lower
        // case, and blanks and characters unfit for file names become one underscore each: in
        // "MVP/Cy: Young?" the slash, the colon, the blank and the question mark give
        // "mvp_cy__young_". Dots are kept, and with its slash replaced "../up" is a plain name
        // within the folder.
        EXPECT_EQ(BB_CARDS_DIALOG::make_card_file_name(*hal, 2013, c.title), c.name);
    }
}

TEST_F(BbCardsDialogTest, OkComposesTheCardWithCardsOnAndShowsIt)
{
    faces_card_link.create_person_bb_card = bb_cards_scripted_composer;
    add_templates("kvrn13", {"default.xml", "gold.xml"});
    // An older card, so that the new one lands at index 1 and the change of the current card can
    // be seen.
    add_card("hal_arm_2010.png");
    // Cards are switched off on purpose: the dialog has to turn them on for the call and restore
    // the 0 afterwards.
    database.bb_cards_enabled = 0;
    open_for(hal);
    CREATE_BB_CARD_DIALOG *create = open_create();
    ASSERT_NE(create, nullptr);
    create->title_field()->set_text("Rookie Of The Year");
    EXPECT_EQ(BB_CARDS_DIALOG::handle_callback(create, reinterpret_cast<intptr_t>(dialog), BB_CARDS_CREATE_OK),
              PMC_REMOVE_FROM_DIALOG_STACK);
    remove_dialog_from_screen(page->area_root(), create, true);
    frames();
    const BB_CARDS_COMPOSED &asked = bb_cards_composed();
    EXPECT_EQ(asked.calls, 1);
    EXPECT_EQ(asked.person_id, hal->player_id);
    EXPECT_EQ(asked.year, 2013);
    EXPECT_EQ(asked.kind, 0);
    EXPECT_EQ(asked.title, "Rookie Of The Year");
    // The template nobody picked by hand: "default" is preselected, and it still counts as given.
    EXPECT_EQ(asked.template_name, "default");
    EXPECT_TRUE(asked.template_given);
    // Recorded inside the composer, while the dialog had the setting on.
    EXPECT_EQ(asked.cards_enabled, 1);
    EXPECT_EQ(database.bb_cards_enabled, 0);   // put back
    EXPECT_TRUE(files().count("hal_arm_2013_rookie_of_the_year.png"));
    ASSERT_EQ(dialog->cards.size(), 2u);
    EXPECT_EQ(dialog->current, 1);
    EXPECT_EQ(text(dialog->line(1)), "2013");
    EXPECT_EQ(text(dialog->line(2)), "Rookie Of The Year");
}

TEST_F(BbCardsDialogTest, OkWithTheCardSystemComposesACardOfTheShippedSet)
{
    // Calls the real composer and answers true, the result the link passes back to the dialog.
    faces_card_link.create_person_bb_card = [](int32_t id, int32_t year, int kind, const char *title,
                                               const char *template_name, bool template_given) {
        create_person_bb_card(id, year, kind, title, template_name, template_given);
        return true;
    };
    // The parent folder must exist first, because copy creates only the last folder of its target
    // path.
    std::filesystem::create_directories(templates_root() + "/templates");
    std::filesystem::copy(source_data_folder() + "/bb_cards/templates/kvrn13", templates_root() + "/templates/kvrn13",
                          std::filesystem::copy_options::recursive);
    open_for(hal);
    CREATE_BB_CARD_DIALOG *create = open_create();
    ASSERT_NE(create, nullptr);
    create->title_field()->set_text("All Star Game");
    EXPECT_EQ(BB_CARDS_DIALOG::handle_callback(create, reinterpret_cast<intptr_t>(dialog), BB_CARDS_CREATE_OK),
              PMC_REMOVE_FROM_DIALOG_STACK);
    remove_dialog_from_screen(page->area_root(), create, true);
    frames();
    ASSERT_TRUE(files().count("hal_arm_2013_all_star_game.png"));
    IMAGE card;
    ASSERT_TRUE(card.load_file(*database.bb_cards_folder, "hal_arm_2013_all_star_game.png"));
    // The size of the composed card, unlike the 30 by 42 picture of the scripted composer.
    EXPECT_EQ(card.width, 250);
    EXPECT_EQ(card.height, 350);
    // Composing raises the player's own count as well.
    EXPECT_EQ(hal->bb_card_count, 1);
    ASSERT_EQ(dialog->cards.size(), 1u);
    EXPECT_EQ(text(dialog->line(2)), "All Star Game");
}

TEST_F(BbCardsDialogTest, ASecondCardOfTheYearAsksBeforeReplacing)
{
    faces_card_link.create_person_bb_card = bb_cards_scripted_composer;
    open_for(hal);
    // Called without the create dialog and with a null template, which reaches the composer as
    // "not given".
    dialog->create_card("", nullptr);
    EXPECT_EQ(bb_cards_composed().calls, 1);
    EXPECT_FALSE(bb_cards_composed().template_given);
    // There is no card for 2013 yet, so nothing is asked.
    EXPECT_TRUE(headless->message_boxes().empty());
    ASSERT_EQ(dialog->cards.size(), 1u);
    EXPECT_EQ(dialog->cards[0].file_name, "hal_arm_2013.png");

    // The reply must be scripted before the call that asks the question.
    headless->script_message_box_replies({{"replace_existing_baseball_card", "No"}});
    dialog->create_card("", nullptr);
    ASSERT_EQ(headless->message_boxes().size(), 1u);
    EXPECT_EQ(headless->message_boxes()[0].text_utf8,
              "Do you want to replace the existing baseball card hal_arm_2013.png?");
    EXPECT_EQ(bb_cards_composed().calls, 1);   // refused: the old card stays

    headless->script_message_box_replies({{"replace_existing_baseball_card", "Yes"}});
    dialog->create_card("", nullptr);
    EXPECT_EQ(bb_cards_composed().calls, 2);
    // The replaced card keeps its one entry and is not listed a second time.
    EXPECT_EQ(dialog->cards.size(), 1u);
}

TEST_F(BbCardsDialogTest, ACardTheSystemDidNotWriteIsStillListedAndAGonePersonGetsNone)
{
    faces_card_link.create_person_bb_card = bb_cards_scripted_composer;
    // The composer reports success but leaves the folder empty, so the entry must come from the
    // name the dialog worked out.
    bb_cards_composed().writes_file = false;
    open_for(hal);
    dialog->create_card("Debut", nullptr);
    ASSERT_EQ(dialog->cards.size(), 1u);
    EXPECT_EQ(dialog->cards[0].file_name, "hal_arm_2013_debut.png");
    EXPECT_EQ(dialog->cards[0].year, 2013);

    // The first browser stays open below the second; it is remembered here because TearDown
    // removes only the one in the member.
    BB_CARDS_DIALOG *browser = dialog;
    dialog = open(new BB_CARDS_DIALOG(30000001, BB_CARDS_SUBJECT_PLAYER, 99999, game_year, 7));
    dialog->create_card("Debut", nullptr);
    // Still the one call from before: a person who cannot be found is refused before the composer
    // is reached.
    EXPECT_EQ(bb_cards_composed().calls, 1);
    remove_dialog_from_screen(page->area_root(), browser, true);
}

TEST_F(BbCardsDialogTest, ImportCopiesOnlyAPictureFileIntoTheCardFolder)
{
    open_for(hal);
    struct CASE {
        const char *name;
        bool picture;
        bool imported;
    } cases[] = {
        {"hal_arm_2011_minors.png", true, true},
        {"fake.png", false, false},       // no picture inside
        {"picture.txt", true, false},     // not a picture file's name
        {"missing.png", false, false},    // never written
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the count at the end of the loop covers this import
        // alone.
        dialog_league_record().boxes.clear();
        FOLDER outside;
        if (std::string(c.name) == "missing.png")
            ASSERT_TRUE(outside.set_path("$MYCUSTDATA/bb_cards/import_test", true));
        else
            outside = outside_file(c.name, c.picture);
        // Taken before the import, as the browser stays open from case to case and its list grows.
        const size_t listed = dialog->cards.size();
        EXPECT_EQ(dialog->import_card(outside, c.name), c.imported);
        // Checked in both directions: an import that failed must not leave a copy behind.
        EXPECT_EQ(files().count(c.name) == 1, c.imported);
        EXPECT_EQ(dialog->cards.size(), listed + (c.imported ? 1 : 0));
        // A file that is there but unusable gets one message; a file that does not exist is
        // refused without any.
        const bool says_why = std::string(c.name) != "missing.png" && !c.imported;
        EXPECT_EQ(dialog_league_record().boxes.size(), says_why ? 1u : 0u);
    }
    frames();
    // Only one of the four files was taken, so it is the first entry. It shows 2013 although its
    // name says 2011.
    EXPECT_EQ(dialog->current, 0);
    EXPECT_EQ(text(dialog->line(1)), "2013");   // the browser's latest year
    EXPECT_TRUE(dialog->picture()->image.has_pixels());

    // A file of the card folder itself is listed without a copy.
    add_card("hal_arm_2012.png");
    // Source and target are the same folder here, so copying would mean writing the file over
    // itself.
    EXPECT_TRUE(dialog->import_card(*database.bb_cards_folder, "hal_arm_2012.png"));
    EXPECT_EQ(dialog->cards.size(), 2u);
    // The imported card goes to the end of the list and becomes the current one.
    EXPECT_EQ(dialog->current, 1);
}

TEST_F(BbCardsDialogTest, ImportOpensTheChooserOnTheCardFolder)
{
    open_for(hal);
    act(BB_CARDS_IMPORT);
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(top_dialog());
    ASSERT_NE(chooser, nullptr);
    // The browser keeps track of the chooser while it is open and gives null once it is removed,
    // as checked at the end.
    EXPECT_EQ(dialog->open_chooser(), chooser);
    EXPECT_EQ(chooser->recent_key(), "BBCARDS_RECENT_PATH");
    // Searching backwards from position 0 finds the text only at the very start, so the title may
    // go on after it.
    EXPECT_EQ(std::string(chooser->get_title()).rfind("Locate the baseball card image file and click on OK...", 0), 0u);
    // Help must leave the chooser open, so the code is not the one that closes it.
    EXPECT_EQ(BB_CARDS_DIALOG::handle_callback(chooser, reinterpret_cast<intptr_t>(dialog), BB_CARDS_CHOOSER_HELP),
              PMC_NOTHING);
    EXPECT_EQ(dialog_league_record().help_topics.back(), BB_CARDS_CHOOSER_HELP_ID);
    EXPECT_EQ(BB_CARDS_DIALOG::handle_callback(chooser, reinterpret_cast<intptr_t>(dialog), BB_CARDS_CHOOSER_OK),
              PMC_REMOVE_FROM_DIALOG_STACK);   // nothing chosen: nothing imported
    EXPECT_TRUE(dialog->cards.empty());
    remove_dialog_from_screen(page->area_root(), chooser, true);
    EXPECT_EQ(dialog->open_chooser(), nullptr);
}

TEST_F(BbCardsDialogTest, TheCardCountFollowsDeletesAndIsStoredWhenTheBrowserCloses)
{
    add_card("hal_arm_2010.png");
    add_card("hal_arm_2011.png");
    // Wrong on purpose, as there are two files. It shows which steps change the stored count by
    // one and which replace it.
    hal->bb_card_count = 5;
    open_for(hal);
    // Called directly, without the question. The count goes from 5 to 4, not to the number of
    // cards left.
    dialog->delete_card();
    EXPECT_EQ(hal->bb_card_count, 4);
    // Closing stores the number of listed cards, which is 1 and replaces the 4.
    remove_dialog_from_screen(page->area_root(), dialog, true);
    // Already removed, so TearDown must not remove it again.
    dialog = nullptr;
    EXPECT_EQ(hal->bb_card_count, 1);
}
