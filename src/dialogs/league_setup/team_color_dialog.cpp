// team_color_dialog.cpp - the team's seven colour rows, its logo, and the
// picker, file chooser and boxes they open.
#include "dialogs/league_setup/team_color_dialog.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "faces/face/face_creation.h"
#include "faces/face_styles.h"
#include "faces/face_system.h"
#include "faces/kit/fg_image.h"
#include "faces/pictures/person_pictures.h"
#include "faces/render/make_photo.h"
#include "model/links/faces.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/person_face.h"
#include "model/teams/team.h"
#include "model/teams/team_uniform_logos.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "ui/game/page_flags.h"
#include "platform/vond_string.h"
#include "setup/world/team_logos.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/message_box.h"
#include "ui/game/select_colour.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// Lets the user change one team's colours, logos and uniform textures and see the result on a
// made-up player. The constructor copies the team's colours into the dialog, and setup builds a
// grid whose controls report to handle_callback. An accepted colour goes through apply_color_row
// to apply_color_edits, which writes it to the team at once, while pictures go through
// update_picture, which can lead on from logo to texture to preview. Pickers, choosers and
// questions are answered in a later callback, so picking_row, load_button and regenerate_button
// hold what was asked until then.
constexpr int TEAM_COLOR_WIDTH = 1000, TEAM_COLOR_HEIGHT = 710, TEAM_COLOR_ROW_HEIGHT = 24, TEAM_COLOR_GAP_HEIGHT = 8, TEAM_COLOR_PICTURE_ROW_HEIGHT = 160;
constexpr int32_t TEAM_COLOR_PICKER_HELP_ID = 1012, TEAM_COLOR_CHOOSER_HELP_ID = 1026, TEAM_COLOR_DELETE_LOGO_HELP = 24000000;
constexpr const char *TEAM_COLOR_LABELS[TEAM_COLOR_ROWS] = {"Team color",          "Team text color",
                                                 "Ballcap main color",  "Ballcap visor color",
                                                 "Jersey main color",   "Jersey secondary color",
                                                 "Jersey pin stripes color"};
constexpr const char *TEAM_COLOR_FIND_TIP =
    "Looks for a file in your league folder and in the global folder. Loads a default file if it doesn't find anything.";
constexpr const char *TEAM_COLOR_LOAD_TIP =
    "Select a file manually. It will automatically be copied to your database folder and renamed.";
constexpr const char *REGENERATE_TIPS[] = {
    "Deletes the currently used file from disk and generates a new default logo.",
    "Deletes the currently used file from disk and generates a new default cap logo.",
    "Deletes the currently used file from disk and loads a new file or a default file.",
    "Deletes the currently used file from disk and generates a new cap texture using the current colors.",
    "Deletes the currently used file from disk and generates a new jersey texture using the current colors."};
// Indexed by the pressed Regenerate button less TEAM_COLOR_REGENERATE_LOGO, so the order must stay
// that of the pictures 0 to 4.
constexpr const char *REGENERATE_WHAT[] = {"team logo", "cap logo", "jersey logo", "cap texture", "jersey texture"};
// Twelve columns make three groups of a label and three buttons. Each group adds up to 26 (7 + 5 +
// 5 + 9), a third of the row, so that it stands over its own picture in the three-column row
// below. TEXTURE_WEIGHTS keeps the same sum in its last group with 7 + 7 + 6 + 6.
constexpr int16_t ACTION_WEIGHTS[] = {7, 5, 5, 9, 7, 5, 5, 9, 7, 5, 5, 9};
constexpr int16_t TEXTURE_WEIGHTS[] = {7, 5, 5, 9, 7, 5, 5, 9, 7, 7, 6, 6};
// The controls go into columns 0, 2 and 4; the two narrow columns between them stay empty as
// spacing.
constexpr int16_t LAST_ROW_WEIGHTS[] = {3, 1, 3, 1, 3};
constexpr int PREVIEW_WIDTH = 100, PREVIEW_HEIGHT = 150, PREVIEW_EXPRESSION = 4;
constexpr int64_t MEMBER_PUMP_MS = 300;
// The Load buttons' choosers, from the team logo's on.
constexpr const char *CHOOSER_TITLES[] = {"Select team logo file...", "Select caps logo file...",
                                          "Select jerseys logo file...", "Select caps texture file...",
                                          "Select jerseys texture file..."};
// Runs parallel to CHOOSER_TITLES: open_file_chooser takes the same index for both.
constexpr const char *CHOOSER_PURPOSES[] = {"TEAMLOGO", "CAPSLOGO", "JERSEYSLOGO", "CAPSTEXTURE", "JERSEYSTEXTURE"};
// The zoom's and the angle's values in the order the presses go through.
constexpr int ZOOM_NEXT[] = {1, 2, 3, 0};
// Each entry is the value that follows its index. From 0 the angle goes to 3, 2, 1 and back to 0,
// which in ANGLE_NAMES reads random, straight, from the left, from the right. The zoom simply
// counts up and wraps from 3 to 0.
constexpr int ANGLE_NEXT[] = {3, 0, 1, 2};
constexpr const char *ZOOM_NAMES[] = {"'Zoom in'", "'No zoom'", "'Zoom out'", "'Random zoom'"};
constexpr const char *ANGLE_NAMES[] = {"'Random'", "'From the right'", "'From the left'", "'Straight'"};

// One preview player serves every dialog of this kind. The first dialog with a valid team makes
// him and he outlives it, so whatever depends on the team or the day is set again at each opening.
std::unique_ptr<PLAYER> g_temp_player;

}  // namespace

TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG(int32_t team_id, const char *title, intptr_t help_data, intptr_t help_value,
                                     intptr_t ok_data, intptr_t ok_value, WM_CALLBACK opener_callback)
    : COLOUR_DIALOG(-1, -1, TEAM_COLOR_WIDTH, TEAM_COLOR_HEIGHT, title,
                    DIALOG_BUTTON_SPEC{"Help", help_data, help_value, DIALOG_BUTTON_HELP},
                    DIALOG_BUTTON_SPEC{"OK", ok_data, ok_value, DIALOG_BUTTON_POSITIVE}, opener_callback)
{
    // Read once here and kept for the dialog's life. It decides which controls setup makes or
    // disables, and the handlers test it again before they touch a cap, a jersey or the preview.
    can_use_faces = faces_link.can_use_face_pictures();
    DATABASE *database = app_state.database;
    // Both failures below return before setup, which leaves the dialog without a grid. With an
    // unknown team id the team pointer stays null, and the methods that can be reached then test
    // for it.
    if (!database) {
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - invalid db object");
        return;
    }
    team = database->get_team(team_id);
    if (!team) {
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - invalid team id");
        return;
    }
    if (!g_temp_player) {
        g_temp_player = std::make_unique<PLAYER>();
        g_temp_player->weight = 195;
        g_temp_player->height = 186;
    }
    // The birth date is fixed, so the age is worked out again at each opening and the two fields
    // agree even when the player was made by an earlier dialog.
    g_temp_player->date_of_birth.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(1977), CALENDAR_DAY(15));
    CALENDAR_DATE today;
    set_date_to_now(&today);
    g_temp_player->age = static_cast<int16_t>(years_between(g_temp_player->date_of_birth, today));
    g_temp_player->team_id = team->team_id;
    // The order is that of TEAM_COLOR_LABELS, and read_team_colours and apply_color_edits use the
    // same one. All seven must be filled before setup runs, because refreshing a row there can
    // write the whole array back to the team.
    colours[0] = team->get_background_color();
    colours[1] = team->get_text_color();
    colours[2] = team->get_ballcaps_main_color();
    colours[3] = team->get_ballcaps_visor_color();
    colours[4] = team->get_jersey_main_color();
    colours[5] = team->get_jersey_secondary_color();
    colours[6] = team->get_jersey_pin_stripes_color();
    if (!setup())
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - unable to setup");
}

bool TEAM_COLOR_DIALOG::setup()
{
    set_usage_id(TEAM_COLOR_DIALOG_ID);
    // The grid is sized from the content area, with lower limits of one pixel in width and one row
    // in height for a very small holder.
    WM_MANAGER *holder = content();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    grid = new WM_GRID(0, 0, std::max(1, holder->width - 2), std::max(TEAM_COLOR_ROW_HEIGHT, holder->height - 2), TEAM_COLOR_ROW_HEIGHT,
                       7, nullptr, dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    // Fills rows with the edit fields of each colour. The field values start at TEAM_COLOR_FIELDS,
    // from which handle_callback works out the row and the field again.
    add_colour_block(grid, 0, TEAM_COLOR_LABELS, TEAM_COLOR_ROWS, TEAM_COLOR_FIELDS, handle_callback, self, rows);
    // Without the face-picture system only the team's own colours are typed.
    for (int r = 2; r < TEAM_COLOR_ROWS && !can_use_faces; ++r)
        for (WM_TEXT_EDIT *field : {rows[r].hex, rows[r].red, rows[r].green, rows[r].blue})
            if (field)
                field->set_enabled(false);
    // The colour block has rows 0 to 7 to itself. From here row counts on: 8 is a gap, 9 and 10
    // are the logo buttons and pictures, 11 and 12 the texture buttons and pictures, 13 a gap and
    // 14 the uniform row.
    int row = TEAM_COLOR_ROWS + 1;
    // The blank rows are short, so that the last row fits without a
    // scroll bar.
    auto add_gap_row = [&](int at) {
        // The height is set before the cell is filled and put back at once, so that the rows added
        // next have the normal height again.
        grid->set_row_height(TEAM_COLOR_GAP_HEIGHT);
        grid->set_cell_text(0, at, "", dialog_style("GRID_ENTRY_LEFT"));
        grid->set_row_height(TEAM_COLOR_ROW_HEIGHT);
    };
    add_gap_row(row++);
    // Adds one row of three groups, each a label and three buttons, and moves row on, which it
    // holds by reference. The column widths are set first because this row has twelve columns
    // where the row before it had another number.
    auto add_actions = [&](const int16_t *weights, const char *const *labels, const intptr_t (*values)[3],
                           const char *const (*tips)[3]) {
        grid->set_column_widths(12, weights);
        for (int group = 0; group < 3; ++group) {
            grid->set_cell_text(group * 4, row, labels[group], dialog_style("GRID_ENTRY_LEFT"));
            for (int i = 0; i < 3; ++i) {
                static constexpr const char *FILE_ACTIONS[] = {"Find", "Load", "Regenerate"};
                static constexpr const char *PREVIEW_ACTIONS[] = {"Refresh", "Zoom", "Angle"};
                // The preview is no file of the team, so its group has other captions. It is
                // recognised by its first value, which has to be TEAM_COLOR_FIND_LAST.
                const bool preview = values[group][0] == TEAM_COLOR_FIND_LAST;
                const char *caption = preview ? PREVIEW_ACTIONS[i] : FILE_ACTIONS[i];
                if (WM_BUTTON *b = grid->set_cell_button(group * 4 + 1 + i, row, caption, dialog_style("DIALOG_BUTTON"),
                                                         handle_callback, self, values[group][i], BUTTON_ON_RELEASE))
                    if (tips[group][i])
                        b->set_tooltip(tips[group][i]);
            }
        }
        ++row;
    };
    // first is the index of the row's leftmost picture, 0 for the logos and 3 for the textures and
    // the preview, and slot is the place in picture_rows where the grid row is noted. The tall
    // height holds for this one row.
    auto add_pictures = [&](int first, int slot) {
        grid->set_column_widths(3, nullptr);
        grid->set_row_height(TEAM_COLOR_PICTURE_ROW_HEIGHT);
        picture_rows[slot] = row;
        for (int i = 0; i < 3; ++i)
            panels[first + i] = add_picture_cell(grid, i, row, self, &pictures[first + i]);
        grid->set_row_height(TEAM_COLOR_ROW_HEIGHT);
        ++row;
    };
    const char *const logo_labels[] = {"Team logo", "Cap logo", "Jersey logo"};
    // These are the values handle_callback receives, so they must agree with the TEAM_COLOR_
    // constants it compares them with. It subtracts the first value of a run to get the picture,
    // so each run must stay consecutive across both tables: Find has 103 to 105 here and 106 to
    // 108 below, which makes 107 picture 4, the jersey texture.
    const intptr_t logo_values[3][3] = {{103, 109, 122}, {104, 110, 123}, {105, 111, 124}};
    const char *const logo_tips[3][3] = {{TEAM_COLOR_FIND_TIP, TEAM_COLOR_LOAD_TIP, REGENERATE_TIPS[0]},
                                         {TEAM_COLOR_FIND_TIP, TEAM_COLOR_LOAD_TIP, REGENERATE_TIPS[1]},
                                         {TEAM_COLOR_FIND_TIP, TEAM_COLOR_LOAD_TIP, REGENERATE_TIPS[2]}};
    add_actions(ACTION_WEIGHTS, logo_labels, logo_values, logo_tips);
    add_pictures(0, 0);
    const char *const texture_labels[] = {"Cap", "Jersey", "Preview"};
    const intptr_t texture_values[3][3] = {{106, 112, 125}, {107, 113, 126}, {108, 114, 127}};
    const char *const texture_tips[3][3] = {{TEAM_COLOR_FIND_TIP, TEAM_COLOR_LOAD_TIP, REGENERATE_TIPS[3]},
                                            {TEAM_COLOR_FIND_TIP, TEAM_COLOR_LOAD_TIP, REGENERATE_TIPS[4]},
                                            {"Generate new picture", "Change the zoom.", "Change the angle of view."}};
    add_actions(TEXTURE_WEIGHTS, texture_labels, texture_values, texture_tips);
    add_pictures(3, 1);
    add_gap_row(row++);
    add_uniform_row(row);
    holder->add_child(grid, true);
    for (int r = 0; r < TEAM_COLOR_ROWS; ++r)
        apply_color_row(r, COLOUR_REFRESH);
    // The pictures are shown from 0 up, so the textures are handled before the preview that wears
    // them. Cascade is off because the loop visits each picture itself; with it on, the preview
    // would be made several times over.
    for (int i = 0; i < TEAM_PICTURES; ++i)
        update_picture(i, false, false, false);
    return true;
}

// The jersey style list, the beards box and the member-pictures button:
// the face pictures' controls, not shown without them (a dialog shown again
// would show hidden children, so they are not made).
void TEAM_COLOR_DIALOG::add_uniform_row(int row)
{
    if (!can_use_faces)
        return;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    grid->set_column_widths(5, LAST_ROW_WEIGHTS);
    style_list = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                 dialog_style("DIALOG_LIST_BOX_READOUT"), 0, 0, 200, TEAM_COLOR_ROW_HEIGHT - 1,
                                 handle_callback, self, TEAM_COLOR_JERSEY_STYLE,
                                 dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                 dialog_style("DIALOG_LIST_BOX_SCROLL_UP"), dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    // The value -1 is what load_picture_file stores in jersey_style after a texture of the user's
    // own was loaded, so the list then shows this entry.
    style_list->append_item("(Uses custom jersey)", -1);
    for (const std::unique_ptr<JERSEY_STYLE> &style : jersey_styles)
        style_list->append_item(("Jersey style: " + face_style_caption(style->name)).c_str(), style->id);
    if (team)
        style_list->select_item_by_value(team->jersey_style, true);
    // A refused control has already been deleted by place_in_grid. The pointer is cleared so that
    // the later tests for null keep the handlers away from it; the beards box below follows the
    // same rule.
    if (!place_in_grid(grid, 0, row, style_list))
        style_list = nullptr;
    beards_box = new WM_CHECK_BOX(self, handle_callback, 0, 0, dialog_style("DIALOG_CHECK_BOX"),
                                  "Allow beards for team members", TEAM_COLOR_BEARDS);
    beards_box->set_checked(team && team->beards_allowed != 0);
    if (!place_in_grid(grid, 2, row, beards_box))
        beards_box = nullptr;
    member_button = grid->set_cell_button(4, row, "Update this team's member pictures", dialog_style("DIALOG_BUTTON"),
                                          handle_callback, self, TEAM_COLOR_MEMBER_PICTURES, BUTTON_ON_RELEASE);
}

void TEAM_COLOR_DIALOG::read_team_colours(int first, int last)
{
    if (!team)
        return;
    // All seven are read before the loop because the loop changes the team: apply_color_row can
    // write the whole colours array back. For rows 4 to 6, refreshing row 4 would put the old
    // values of 5 and 6 into the team before they had been read.
    const uint32_t now[TEAM_COLOR_ROWS] = {team->get_background_color(),     team->get_text_color(),
                                           team->get_ballcaps_main_color(),  team->get_ballcaps_visor_color(),
                                           team->get_jersey_main_color(),    team->get_jersey_secondary_color(),
                                           team->get_jersey_pin_stripes_color()};
    for (int r = first; r <= last; ++r) {
        colours[r] = now[r];
        apply_color_row(r, COLOUR_REFRESH);
    }
}

namespace {

// The team's cached uniform textures are rebuilt from the files and colours
// at their next use.
void forget_cap_texture(TEAM *team)
{
    // uniform_picture holds both textures, the cap's in mask_pixels and the jersey's in pixels.
    // Clearing just one keeps the other usable.
    if (team->uniform_picture)
        team->uniform_picture->mask_pixels.clear();
}

void forget_jersey_texture(TEAM *team)
{
    if (team->uniform_picture)
        team->uniform_picture->pixels.clear();
}

bool show_texture(WM_SCRIPT *panel, WM_IMAGE *widget, const FG_IMAGE &texture)
{
    // The image is converted into a local picture first, so a failed conversion leaves the panel
    // showing what it had.
    IMAGE picture;
    if (!copy_fg_image_to_image(texture, &picture))
        return false;
    show_fitted_picture(panel, widget, &picture);
    return true;
}

bool file_in(const FOLDER *folder, const VOND_STRING &name)
{
    // A missing folder counts as a missing file.
    return folder && folder->file_exists(name.c_str());
}

// The file of picture 0 to 4 (team, cap and jersey logo, cap and jersey
// texture) in its league folder; null without the folder.
const FOLDER *picture_file(const TEAM &team, const DATABASE &database, int index, VOND_STRING *name)
{
    // The name is written even when the folder returned is null, so callers must test the folder
    // before they use either. The database keeps ownership of the folder. Index 4 has no case of
    // its own and falls to the default, so callers have to pass 0 to 4.
    switch (index) {
    case 0: team.make_logo_file_name(name, true); return database.team_logos_folder.get();
    case 1: team.make_caps_logo_file_name(name, true); return database.ballcaps_folder.get();
    case 2: team.make_jerseys_logo_file_name(name, true); return database.jerseys_folder.get();
    case 3: team.make_caps_file_name(name, false); return database.ballcaps_folder.get();
    default: team.make_jerseys_file_name(name, false); return database.jerseys_folder.get();
    }
}

// The league's three person tables: 0 players, 1 coaches, 2 human managers.
constexpr int PERSON_TABLES = 3;

int32_t person_table_count(const DATABASE &database, int kind)
{
    // The numbering here, in person_table_entry and in the groups of update_member_pictures must
    // stay the same, since kind 0 is cast to PLAYER there.
    return kind == 0 ? database.players_by_id.count() : kind == 1 ? database.coaches.count()
                                                                  : database.human_managers.count();
}

PERSON *person_table_entry(const DATABASE &database, int kind, int32_t slot)
{
    // The casts give the three branches one common type. An entry may be null, which
    // is_pictured_member tests first.
    return kind == 0   ? static_cast<PERSON *>(database.players_by_id.get(slot))
           : kind == 1 ? static_cast<PERSON *>(database.coaches.get(slot))
                       : static_cast<PERSON *>(database.human_managers.get(slot));
}

// A member whose pictures the team's uniform is on.
bool is_pictured_member(const PERSON *person, int32_t team_id)
{
    // The test for a face comes with the rest because callers go on to use person->face without
    // asking again.
    return person && !person->deleted && !person->retired && person->team_id == team_id && person->face;
}

} // namespace

PLAYER *TEAM_COLOR_DIALOG::preview_player()
{
    // The player stays owned by g_temp_player. The result is null until a dialog with a valid team
    // has been opened.
    return g_temp_player.get();
}

// The made-up player in the team's uniform, a new race group each time; his
// picture is written to a temporary file that goes once shown.
bool TEAM_COLOR_DIALOG::show_preview(bool find)
{
    DATABASE *database = app_state.database;
    FACE_SYSTEM *faces = face_system.get();
    if (!faces || !database || !g_temp_player)
        return false;
    // With find set, both cached textures are dropped, so the photo is made from the files as they
    // are now. Without it the photo can use the textures update_picture has just made, as at the
    // end of a cascade.
    if (find) {
        forget_cap_texture(team);
        forget_jersey_texture(team);
    }
    // The person pictures' folder is preferred for the temporary file and the general images
    // folder stands in for it. Without either there is no preview.
    const FOLDER *folder = database->person_pictures_folder ? database->person_pictures_folder.get()
                                                            : database->images_folder.get();
    if (!folder)
        return false;
    PLAYER &preview = *g_temp_player;
    // A fresh face each time; the file names no table's person.
    preview.clear_picture(nullptr, nullptr);
    // The new face replaces and frees the last one, so nothing of an earlier preview's face is
    // carried over.
    preview.face = std::make_unique<PERSON_FACE>();
    preview.facial_type = get_random_in_range(1, 5);
    preview.team_id = team->team_id;
    // An empty name means that no photo was made. Otherwise the returned name, not the requested
    // one, is used to load and to delete the file.
    const std::string name = make_photo(faces, PHOTO_REQUEST{.person = &preview, .expression = PREVIEW_EXPRESSION,
                                                             .team_id = team->team_id, .folder = folder,
                                                             .file_name = "temp_face_preview", .temporary = true});
    IMAGE picture;
    const bool loaded = !name.empty() && picture.load_file(*folder, name.c_str());
    // The file is deleted after the load attempt, whether that worked or not, so a picture that
    // cannot be read leaves no file behind either.
    if (!name.empty())
        folder->delete_file(name.c_str());
    if (!loaded)
        return false;
    picture.scale(PREVIEW_WIDTH, PREVIEW_HEIGHT);
    show_fitted_picture(panels[5], pictures[5], &picture);
    return true;
}

// Shows picture index again: 0 to 2 are the team, cap and jersey logos, 3 and 4 the cap and jersey
// textures, 5 the preview. With find set, the team logo is looked for or made and the preview
// drops the cached textures. Regenerate matters only for the team logo together with find. Cascade
// goes on to the pictures that depend on this one: from 1 to 3 to 5, or from 2 to 4 to 5. Without
// the face-picture system, everything but the team logo is left alone.
void TEAM_COLOR_DIALOG::update_picture(int index, bool find, bool cascade, bool regenerate)
{
    if (!team || index < 0 || index >= TEAM_PICTURES || (index > 0 && !can_use_faces))
        return;
    DATABASE *database = app_state.database;
    FACE_SYSTEM *faces = face_system.get();
    IMAGE picture;
    FG_IMAGE texture;
    switch (index) {
    case 0:
        if (find && database) {
            // Regenerate skips the search, so a logo that could still be found elsewhere does not
            // come back. Otherwise a random logo is made only when the search finds none.
            if (regenerate || !find_team_logo(database, team, true))
                create_random_team_logo(database, team);
            if (database->team_logos_folder) {
                VOND_STRING name;
                team->make_logo_file_name(&name, true);
                write_logo_files(database, *database->team_logos_folder, name.c_str(),
                                 team->get_logo_image(LOGO_SIZE, LOGO_SIZE), &team->logo_images, false);
            }
            // Finding or making a logo can change the team's own two colours, so their rows are
            // read back from the team. If they were not, the next edit would write the old values
            // over them.
            read_team_colours(0, 1);
        }
        show_fitted_picture(panels[0], pictures[0], team->get_logo_image(LOGO_SIZE, LOGO_SIZE));
        if (cascade && database) {
            // Without a cap logo file the cap can be showing the team logo, so a new team logo has
            // to be carried on to the cap logo, its texture and the preview. With a file of its
            // own the cap does not depend on the logo and the cascade stops here.
            VOND_STRING cap_logo;
            team->make_caps_logo_file_name(&cap_logo, true);
            if (!file_in(database->ballcaps_folder.get(), cap_logo))
                update_picture(1, false, true, false);
        }
        return;
    case 1:
    case 2: {
        // A cap logo that cannot be had shows the team logo in its place, a
        // jersey logo nothing.
        const bool caps = index == 1;
        if (caps ? load_caps_logo_image(team, &picture) : load_jerseys_logo_image(team, &picture)) {
            // Loading the file may have set the colours that belong to it, so just those rows are
            // read back: 2 and 3 for the cap, 4 to 6 for the jersey.
            read_team_colours(caps ? 2 : 4, caps ? 3 : 6);
            show_fitted_picture(panels[index], pictures[index], &picture);
        } else {
            show_fitted_picture(panels[index], pictures[index],
                                caps ? team->get_logo_image(LOGO_SIZE, LOGO_SIZE) : nullptr);
        }
        break;
    }
    case 3:
        // The cached cap goes first, so that the overlay is built from the present colours and
        // files. If it cannot be made, the panel keeps its last picture.
        forget_cap_texture(team);
        if (faces && make_cap_overlay(faces, team, &texture))
            show_texture(panels[3], pictures[3], texture);
        break;
    case 4:
        // The team's own jersey file, else its style's (the first style for
        // a team without one), and the list shows which.
        forget_jersey_texture(team);
        if (faces && !load_team_jersey_texture(team))
            apply_jersey_style(team, faces, team->jersey_style > 0 ? team->jersey_style : first_jersey_style_id());
        // The selection is set after the texture step because applying a style can change the
        // team's jersey_style.
        if (style_list)
            style_list->select_item_by_value(team->jersey_style, true);
        if (get_team_jersey_texture(team, &texture))
            show_texture(panels[4], pictures[4], texture);
        break;
    default: show_preview(find); return;
    }
    // A new logo leads on to its texture, a new texture to the preview,
    // each made from what was just cached.
    if (cascade)
        update_picture(index <= 2 ? index + 2 : 5, false, true, false);
}

bool TEAM_COLOR_DIALOG::change_jersey_style()
{
    // Here the style chosen in the list is applied to the team, and the jersey and the preview are
    // redrawn only once that has worked. The result is false when there is nothing to apply it to
    // or the style is refused.
    FACE_SYSTEM *faces = face_system.get();
    if (!can_use_faces || !faces || !team || !style_list)
        return false;
    if (!apply_jersey_style(team, faces, static_cast<int32_t>(style_list->get_selected_value())))
        return false;
    update_picture(4, true, true, false);
    return true;
}

// Makes the photos of the team's players, coaches and human managers at once instead of at their
// next showing. Each table is first searched for members and then worked through under a second
// progress bar. The result is false only when ESC was hit; having nothing to do counts as done.
bool TEAM_COLOR_DIALOG::update_member_pictures()
{
    DATABASE *database = app_state.database;
    if (!can_use_faces || !team || !database)
        return true;
    struct GROUP {
        const char *preparing, *updating;
        // The number of table entries looked at for each step of the preparing bar. With 250
        // players the bar has 2 steps, taken at entries 100 and 200. The lower limit of 1 below
        // keeps a short or empty table from asking for a bar without steps.
        int per_step;
    };
    const GROUP groups[PERSON_TABLES] = {{"Preparing players", "Updating / generating player pictures", 100},
                             {"Preparing coaches", "Updating / generating coaches pictures", 30},
                             {"Preparing managers", "Updating / generating manager pictures", 10}};
    bool all_ran = true;
    for (int kind = 0; kind < PERSON_TABLES; ++kind) {
        const GROUP &group = groups[kind];
        const int32_t count = person_table_count(*database, kind);
        open_progress_bar_dialog("Please wait...", group.preparing, std::max(1, count / group.per_step));
        // The members are collected first so that the second bar can be sized by their number: 25
        // members give 8 steps, one after every third photo.
        std::vector<PERSON *> members;
        for (int32_t i = 0; i < count; ++i) {
            PERSON *person = person_table_entry(*database, kind, i);
            if ((i + 1) % group.per_step == 0)
                step_progress_bar_dialog();
            if (is_pictured_member(person, team->team_id))
                members.push_back(person);
        }
        if (members.empty())
            continue;
        open_progress_bar_dialog("Please wait... (Hit ESC to cancel)", group.updating,
                                 std::max<int32_t>(1, static_cast<int32_t>(members.size() / 3)));
        uint64_t last_pump = get_tick_count_ms();
        for (size_t i = 0; i < members.size(); ++i) {
            PERSON *person = members[i];
            if (person->picture_state == 0)
                refresh_person_picture(person);
            // The old pictures are marked outdated before the new photo is asked for; in the other
            // order the mark would fall on the new one.
            person->face->mark_pictures_outdated();
            // Players have a photo routine of their own. The cast holds because kind 0 is the
            // player table.
            if (kind == 0)
                make_player_mood_photo(static_cast<PLAYER *>(person), database->world ? database->world->facegen_color_mode : 0,
                                       nullptr, nullptr);
            else
                make_photo(face_system.get(), PHOTO_REQUEST{.person = person,
                                                            .colour_mode = database->world ? database->world->facegen_color_mode : 0});
            if ((i + 1) % 3 == 0)
                step_progress_bar_dialog();
            // The loop does not return to the page manager while it works, so window messages are
            // handled here, at most about every 300 ms and only between two photos.
            if (get_tick_count_ms() - last_pump > static_cast<uint64_t>(MEMBER_PUMP_MS)) {
                pump_messages();
                last_pump = get_tick_count_ms();
            }
            // ESC is looked for both as a key held down now and as the last key noted. Clearing
            // last_key uses the key up, so the dialog does not act on it afterwards.
            if (is_key_pressed(VK_ESCAPE) || last_key == VK_ESCAPE) {
                last_key = -1;
                all_ran = false;
                break;
            }
        }
    }
    close_progress_bar_dialog();
    // Once every photo has been made there is nothing left to mark, so later colour refreshes need
    // not outdate the members again until something else changes.
    if (all_ran)
        pictures_changed = false;
    return all_ran;
}

// changed says which field of the row was edited, or COLOUR_REFRESH when the value comes from the
// program. A row out of range or a field that is not accepted returns false and leaves the team as
// it was; otherwise all seven colours are written, not just this one.
bool TEAM_COLOR_DIALOG::apply_color_row(int row, int changed)
{
    if (row < 0 || row >= TEAM_COLOR_ROWS || !apply_colour_field(rows[row], &colours[row], changed))
        return false;
    apply_color_edits();
    return true;
}

// Imports the chosen file as the picture of the Load button that opened the chooser. The team logo
// takes the longer way at the end, since it can carry the colours of all the rows; the other four
// go through picture_file.
bool TEAM_COLOR_DIALOG::load_picture_file(intptr_t button, const FOLDER &folder, const char *file_name)
{
    DATABASE *database = app_state.database;
    if (!team || !database || button < TEAM_COLOR_LOAD_LOGO || button > TEAM_COLOR_LOAD_LAST)
        return false;
    if (button != TEAM_COLOR_LOAD_LOGO) {
        if (!can_use_faces)
            return false;
        // The cap and jersey pictures: the import takes the colours its
        // name carries into the slots of its picture.
        const int index = static_cast<int>(button - TEAM_COLOR_LOAD_LOGO);
        VOND_STRING target;
        const FOLDER *target_folder = picture_file(*team, *database, index, &target);
        if (!target_folder)
            return false;
        // The import works on copies, so a failed one leaves the dialog's colours alone. A cap
        // logo fills two slots from row 2, a jersey logo three from row 4, and a texture none, so
        // its pointers stay null.
        uint32_t slots[3] = {};
        uint32_t *wanted[3] = {};
        const int first_row = index == 1 ? 2 : 4, rows = index == 1 ? 2 : index == 2 ? 3 : 0;
        for (int i = 0; i < rows; ++i) {
            slots[i] = colours[first_row + i];
            wanted[i] = &slots[i];
        }
        // A cap logo has only two rows, so a third colour in its name goes into dropped instead of
        // into a row.
        uint32_t dropped = 0;
        if (!import_logo_file(folder, file_name, *target_folder, target.c_str(), wanted[0], wanted[1],
                              rows == 2 ? &dropped : wanted[2], nullptr, nullptr, nullptr, nullptr, nullptr))
            return false;
        for (int i = 0; i < rows; ++i) {
            colours[first_row + i] = slots[i];
            apply_color_row(first_row + i, COLOUR_REFRESH);
        }
        if (button == TEAM_COLOR_LOAD_LAST) {
            // A jersey texture of the user's own belongs to no style. The cached jersey is dropped
            // too, so the next step takes the new file.
            team->jersey_style = -1;
            forget_jersey_texture(team);
        }
        update_picture(index, index >= 3, true, false);
        return true;
    }
    if (!database->team_logos_folder)
        return false;
    VOND_STRING target;
    team->make_logo_file_name(&target, true);
    // There are eight slots for seven rows, because the team's third colour sits at index 2 and
    // has no row. The rows from 2 on are therefore one place further along: row 2 is slot 3 and
    // row 6 is slot 7.
    uint32_t slots[TEAM_COLOR_ROWS + 1] = {colours[0], colours[1], team->get_third_color(), colours[2],
                                           colours[3], colours[4], colours[5], colours[6]};
    if (!import_logo_file(folder, file_name, *database->team_logos_folder, target.c_str(), &slots[0], &slots[1],
                          &slots[2], &slots[3], &slots[4], &slots[5], &slots[6], &slots[7]))
        return false;
    // The third colour's code is read and dropped.
    colours[0] = slots[0];
    colours[1] = slots[1];
    for (int r = 2; r < TEAM_COLOR_ROWS; ++r)
        colours[r] = slots[r + 1];
    // The rows are refreshed only after the whole array is filled, since each refresh can write
    // all seven colours to the team.
    for (int r = 0; r < TEAM_COLOR_ROWS; ++r)
        apply_color_row(r, COLOUR_REFRESH);
    // The imported file is the team's logo now: the cached sizes and the
    // sized files are of the one it replaced.
    const FOLDER &logos = *database->team_logos_folder;
    // The order matters: the sized files and cached images of the old logo go first, then the team
    // is given the file name, and only then is the logo created. Otherwise the old sizes could be
    // picked up again.
    delete_sized_logo_files(target.c_str(), logos);
    team->clear_logo_images();
    team->logo_file.set(target.c_str());
    team->create_logo(logos, false);
    // Find stays off, so the logo just imported is shown and no search or random logo can take its
    // place.
    update_picture(0, false, true, false);
    return true;
}

// Writes the whole colours array to the team, so a stale entry would overwrite the team's value.
// Without a team there is nothing to write, and that counts as success. The members are gone
// through only when pictures_changed is already set, which spares plain refreshes the walk over
// three tables.
bool TEAM_COLOR_DIALOG::apply_color_edits()
{
    if (!team)
        return true;
    team->background_color_id = colours[0];
    team->text_color_id = colours[1];
    team->ballcaps_main_color_id = colours[2];
    team->ballcaps_visor_color_id = colours[3];
    team->jersey_main_color_id = colours[4];
    team->jersey_secondary_color_id = colours[5];
    team->jersey_pin_stripes_color_id = colours[6];
    team_colours_changed = true;
    if (!pictures_changed || !app_state.database)
        return true;
    // Every member's pictures are made anew at their next showing.
    const DATABASE &database = *app_state.database;
    for (int kind = 0; kind < PERSON_TABLES; ++kind)
        for (int32_t i = 0; i < person_table_count(database, kind); ++i)
            if (PERSON *person = person_table_entry(database, kind, i); is_pictured_member(person, team->team_id))
                person->face->mark_pictures_outdated();
    return true;
}

int TEAM_COLOR_DIALOG::monitor()
{
    // F1 is handled before the base class sees it, and only while the dialog is visible. Clearing
    // last_key makes one press open the help once.
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, TEAM_COLOR_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

void TEAM_COLOR_DIALOG::inform(const char *text)
{
    // The OK button carries this dialog as its data, so the press comes back to handle_callback as
    // TEAM_COLOR_BOX_OK, which takes the box off the dialog stack.
    DIALOG_BUTTON_SPEC ok = {"OK", reinterpret_cast<intptr_t>(this), TEAM_COLOR_BOX_OK, DIALOG_BUTTON_POSITIVE};
    auto *box = new MESSAGE_BOX("Information", text, nullptr, &ok, 1, handle_callback);
    add_dialog_to_screen(box, this, false);
    box->show(true);
}

int TEAM_COLOR_DIALOG::not_available()
{
    // Closed through the same TEAM_COLOR_BOX_OK as the box of inform. The return value lets
    // handle_callback answer a refused button in one statement.
    DIALOG_BUTTON_SPEC ok = {"OK", reinterpret_cast<intptr_t>(this), TEAM_COLOR_BOX_OK, DIALOG_BUTTON_POSITIVE};
    auto *box = new MESSAGE_BOX("Function not available", TEAM_COLOR_NOT_AVAILABLE, nullptr, &ok, 1, handle_callback);
    add_dialog_to_screen(box, this, false);
    box->show(true);
    return PMC_NOTHING;
}

int TEAM_COLOR_DIALOG::open_colour_picker(int row)
{
    // The picked colour is not returned here. It is fetched when TEAM_COLOR_PICKER_OK arrives, for
    // the row in picking_row.
    return show_colour_picker(row, colours[row], team ? team->get_logo_image(LOGO_SIZE, LOGO_SIZE) : nullptr,
                              TEAM_COLOR_PICKER_OK, TEAM_COLOR_PICKER_CANCEL, TEAM_COLOR_PICKER_HELP, handle_callback);
}

int TEAM_COLOR_DIALOG::open_file_chooser(intptr_t pressed)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    build_standard_folders_list();
    FOLDER start;
    start.set_path("$MYCUSTDATA", false);
    // pressed must be one of the five Load values, since the difference indexes the titles and
    // purposes without a check. The cap texture's button, for instance, is 3 past the team logo's.
    const auto which = static_cast<size_t>(pressed - TEAM_COLOR_LOAD_LOGO);
    auto *select = new SELECT_FILE_DIALOG(CHOOSER_TITLES[which], start, nullptr,
                                          SELECT_FILE_PICTURES | SELECT_FILE_RECENT, nullptr, CHOOSER_PURPOSES[which], self,
                                          TEAM_COLOR_CHOOSER_HELP, "Load", self, TEAM_COLOR_CHOOSER_LOAD, self,
                                          TEAM_COLOR_CHOOSER_CANCEL, handle_callback);
    if (!select)
        fatal_exit_with_message("TEAM_COLOR_DIALOG::handle_callback - unable to create select file dialog");
    // The chooser's own button sends only TEAM_COLOR_CHOOSER_LOAD, so the picture the file is
    // meant for has to be remembered here.
    load_button = pressed;
    return show_file_chooser(select);
}

int TEAM_COLOR_DIALOG::ask_to_regenerate(intptr_t pressed)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // The answer arrives as a plain yes or no, so the button is kept until then. It must be one of
    // the five Regenerate values, because it also picks the words of the question: 1 past the
    // first gives "cap logo".
    regenerate_button = pressed;
    const std::string text = std::string("Do you really want to delete the current ") +
                             REGENERATE_WHAT[pressed - TEAM_COLOR_REGENERATE_LOGO] +
                             " and regenerate it using the current colors?";
    const DIALOG_BUTTON_SPEC specs[3] = {{"Help", self, TEAM_COLOR_DELETE_LOGO_HELP, DIALOG_BUTTON_HELP},
                                         {"Yes", self, TEAM_COLOR_YES, DIALOG_BUTTON_POSITIVE},
                                         {"No", self, TEAM_COLOR_NO, DIALOG_BUTTON_NEGATIVE}};
    auto *box = new MESSAGE_BOX("Question", text.c_str(), nullptr, specs, 3, handle_callback);
    add_dialog_to_screen(box, this, false);
    box->show(true);
    return PMC_NOTHING;
}

// The file of the Regenerate button's picture, deleted when it exists; a
// file that stays is said, and the picture is made anew all the same.
bool TEAM_COLOR_DIALOG::delete_picture_file(intptr_t button)
{
    // False means that there is no team, database or folder, and the caller then leaves the
    // picture as it is. A file that does not exist is no error.
    DATABASE *database = app_state.database;
    if (!team || !database)
        return false;
    VOND_STRING name;
    const FOLDER *folder = picture_file(*team, *database, static_cast<int>(button - TEAM_COLOR_REGENERATE_LOGO), &name);
    if (!folder)
        return false;
    if (folder->file_exists(name.c_str()) && !folder->delete_file(name.c_str()))
        error_msgbox(("Sorry, could not delete the file '" + std::string(name.c_str()) +
                      "'. Maybe it's write-protected or in use?")
                         .c_str());
    // Only the team logo is kept in several sizes, so the other pictures need no further clearing.
    if (button == TEAM_COLOR_REGENERATE_LOGO) {
        // The sized copies and the cache are of the deleted logo.
        delete_sized_logo_files(name.c_str(), *folder);
        team->clear_logo_images();
    }
    return true;
}

// Answers every control of the dialog and of the boxes it opens. The runs of consecutive values
// come first, colour fields, picker buttons, help topics and picture buttons, and the switch takes
// the single values left over. The result tells the page manager what to do next;
// PMC_REMOVE_FROM_DIALOG_STACK is returned for the buttons that close a picker, chooser or box.
int TEAM_COLOR_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value)
{
    // dialog is the pointer that setup and the boxes passed as their data. It is checked before it
    // is cast and used.
    if (!check_callback_arguments("TEAM_COLOR_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<TEAM_COLOR_DIALOG *>(dialog);
    int row = 0;
    if (const int kind = colour_field_of_value(value, TEAM_COLOR_FIELDS, TEAM_COLOR_ROWS, &row)) {
        if (row >= 2 && !self->can_use_faces)
            return PMC_NOTHING;
        // The typed text is tidied before apply_color_row is called, so the row is worked out from
        // the cleaned field. A value that is not accepted changes nothing and sets no flag.
        auto *field = dynamic_cast<WM_TEXT_EDIT *>(source);
        if (kind == COLOUR_HEX)
            clean_hex_colour_field(field);
        else
            clean_colour_channel_field(field);
        if (!self->apply_color_row(row, kind))
            return PMC_NOTHING;
        self->pictures_changed = true;
        return PMC_REBUILD_PAGE;
    }
    // The picker buttons have one value per row, so the difference is the row. Rows 2 to 6 are cap
    // and jersey colours and need the face-picture system.
    const intptr_t select_first = TEAM_COLOR_FIELDS + COLOUR_ROW_SELECT_OFFSET;
    if (value >= select_first && value < select_first + TEAM_COLOR_ROWS) {
        const int picked = static_cast<int>(value - select_first);
        return picked >= 2 && !self->can_use_faces ? self->not_available() : self->open_colour_picker(picked);
    }
    if (is_help_topic_code(value)) {
        show_help_page(static_cast<int32_t>(value));
        return PMC_NOTHING;
    }
    // The cap, jersey and preview buttons are the face-picture system's.
    const bool face_button = (value > TEAM_COLOR_FIND_LOGO && value <= TEAM_COLOR_FIND_LAST) ||
                             (value > TEAM_COLOR_LOAD_LOGO && value <= TEAM_COLOR_LOAD_LAST) ||
                             (value > TEAM_COLOR_REGENERATE_LOGO && value <= TEAM_COLOR_REGENERATE_LAST) ||
                             value == TEAM_COLOR_ZOOM || value == TEAM_COLOR_ANGLE;
    // Tested once here for all these buttons, so the branches below can rely on the system being
    // there.
    if (face_button && !self->can_use_faces)
        return self->not_available();
    // The difference is the index for update_picture. The last value is the preview's Refresh,
    // which changes nothing of the team's, so it does not set pictures_changed.
    if (value > TEAM_COLOR_FIND_LOGO && value <= TEAM_COLOR_FIND_LAST) {
        self->update_picture(static_cast<int>(value - TEAM_COLOR_FIND_LOGO), true, true, false);
        mark_shown_page_changed();
        if (value != TEAM_COLOR_FIND_LAST)
            self->pictures_changed = true;
        return PMC_NOTHING;
    }
    if (value > TEAM_COLOR_LOAD_LOGO && value <= TEAM_COLOR_LOAD_LAST)
        return self->open_file_chooser(value);
    if (value > TEAM_COLOR_REGENERATE_LOGO && value <= TEAM_COLOR_REGENERATE_LAST)
        return self->ask_to_regenerate(value);
    switch (value) {
    case TEAM_COLOR_ZOOM:
    case TEAM_COLOR_ANGLE: {
        const bool zoom = value == TEAM_COLOR_ZOOM;
        const char *key = zoom ? "face_zoom" : "face_angle";
        // The stored setting can be any number, so it is limited to the four entries of the tables
        // before it is used as an index. A zoom of 2 goes to 3, 'Random zoom', and an angle of 0
        // goes to 3, 'Straight'.
        const int now = std::clamp(app_state.config.get_int(key), 0, 3);
        const int next = zoom ? ZOOM_NEXT[now] : ANGLE_NEXT[now];
        // Set before the preview is made, so that the new photo can already follow it.
        app_state.config.set_for_run(key, next);
        self->update_picture(5, true, true, false);
        const std::string text = std::string(zoom ? "The zoom has been set to " : "The angle of view has been set to ") +
                                 (zoom ? ZOOM_NAMES[next] : ANGLE_NAMES[next]);
        self->inform(text.c_str());
        return PMC_NOTHING;
    }
    case TEAM_COLOR_MEMBER_PICTURES: self->update_member_pictures(); return PMC_NOTHING;
    case TEAM_COLOR_JERSEY_STYLE:
        self->change_jersey_style();
        self->pictures_changed = true;
        return PMC_NOTHING;
    case TEAM_COLOR_BEARDS:
        // The team's flag is taken from the box itself, so the two agree after each click.
        if (self->team && self->beards_box)
            self->team->beards_allowed = self->beards_box->is_checked() ? 1 : 0;
        self->pictures_changed = true;
        return PMC_NOTHING;
    case TEAM_COLOR_PICKER_OK:
        // The colour is read while the picker is still open, as the return value below takes it
        // off the stack. A picking_row of -1 means that no row is waiting for a colour.
        if (self->picking_row >= 0 && self->open_picker()) {
            self->colours[self->picking_row] = SELECT_COLOUR::get_colour(self->open_picker());
            self->apply_color_row(self->picking_row, COLOUR_REFRESH);
            self->pictures_changed = true;
            mark_shown_page_changed();
        }
        self->picking_row = -1;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case TEAM_COLOR_PICKER_CANCEL: self->picking_row = -1; return PMC_REMOVE_FROM_DIALOG_STACK;
    case TEAM_COLOR_PICKER_HELP: show_help_page(TEAM_COLOR_PICKER_HELP_ID); return PMC_NOTHING;
    // The team logo's buttons stand in the switch, apart from the other pictures', because they
    // work without the face-picture system as well.
    case TEAM_COLOR_FIND_LOGO:
        self->update_picture(0, true, true, false);
        mark_shown_page_changed();
        self->pictures_changed = true;
        return PMC_NOTHING;
    case TEAM_COLOR_LOAD_LOGO: return self->open_file_chooser(value);
    case TEAM_COLOR_CHOOSER_LOAD:
        // The folder and file name are taken from the chooser while it still exists. load_button
        // goes back to 0 afterwards, so no picture is left waiting for a file.
        if (SELECT_FILE_DIALOG *select = self->open_chooser()) {
            select->store_recent_paths();
            self->load_picture_file(self->load_button, select->current_folder, select->get_selected_file());
        }
        self->load_button = 0;
        mark_shown_page_changed();
        self->pictures_changed = true;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case TEAM_COLOR_CHOOSER_CANCEL: self->load_button = 0; return PMC_REMOVE_FROM_DIALOG_STACK;
    case TEAM_COLOR_CHOOSER_HELP: open_help_page(self, 1, TEAM_COLOR_CHOOSER_HELP_ID); return PMC_NOTHING;
    case TEAM_COLOR_REGENERATE_LOGO: return self->ask_to_regenerate(value);
    case TEAM_COLOR_YES:
        // The old file must be gone before the picture is made again, or the search could find it
        // once more. The range test turns away a yes with no question pending, for which
        // regenerate_button is 0.
        if (self->regenerate_button >= TEAM_COLOR_REGENERATE_LOGO &&
            self->regenerate_button <= TEAM_COLOR_REGENERATE_LAST && self->delete_picture_file(self->regenerate_button)) {
            self->update_picture(static_cast<int>(self->regenerate_button - TEAM_COLOR_REGENERATE_LOGO), true, true, true);
            self->pictures_changed = true;
        }
        self->regenerate_button = 0;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case TEAM_COLOR_NO: self->regenerate_button = 0; return PMC_REMOVE_FROM_DIALOG_STACK;
    case TEAM_COLOR_BOX_OK: return PMC_REMOVE_FROM_DIALOG_STACK;
    default: return PMC_NOTHING;
    }
}
