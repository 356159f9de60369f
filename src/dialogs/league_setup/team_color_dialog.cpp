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
#include "faces/render/make_photo.h"
#include "model/links/faces.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/vond_string.h"
#include "setup/world/team_logos.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/message_box.h"
#include "ui/game/select_colour.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

constexpr int TEAM_COLOR_WIDTH = 1000, TEAM_COLOR_HEIGHT = 710, TEAM_COLOR_ROW_HEIGHT = 24, TEAM_COLOR_PICTURE_ROW_HEIGHT = 160;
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
constexpr const char *REGENERATE_WHAT[] = {"team logo", "cap logo", "jersey logo", "cap texture", "jersey texture"};
constexpr int16_t ACTION_WEIGHTS[] = {7, 5, 5, 9, 7, 5, 5, 9, 7, 5, 5, 9};
constexpr int16_t TEXTURE_WEIGHTS[] = {7, 5, 5, 9, 7, 5, 5, 9, 7, 7, 6, 6};

DIALOG_BUTTON_SPEC team_color_button(const char *caption, intptr_t data, intptr_t value, int kind)
{
    DIALOG_BUTTON_SPEC spec;
    spec.caption = caption;
    spec.user_data = data;
    spec.extra = value;
    spec.kind = kind;
    return spec;
}

void team_color_mark_current_page()
{
    if (app_state.page_manager)
        app_state.page_manager->mark_area_changed(-1);
}

}  // namespace

TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG(int32_t team_id, const char *title, intptr_t help_data, intptr_t help_value,
                                     intptr_t ok_data, intptr_t ok_value, WM_CALLBACK opener_callback)
    : DIALOG_BASE(-1, -1, TEAM_COLOR_WIDTH, TEAM_COLOR_HEIGHT, title, team_color_button("Help", help_data, help_value, DIALOG_BUTTON_HELP),
                  team_color_button("OK", ok_data, ok_value, DIALOG_BUTTON_POSITIVE), opener_callback)
{
    can_use_faces = faces_link.can_use_face_pictures();
    DATABASE *database = app_state.database;
    if (!database) {
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - invalid db object");
        return;
    }
    team = database->get_team(team_id);
    if (!team) {
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - invalid team id");
        return;
    }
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

TEAM_COLOR_DIALOG::~TEAM_COLOR_DIALOG()
{
    forget_holder(picker);
    forget_holder(chooser);
}

SELECT_COLOUR *TEAM_COLOR_DIALOG::open_picker() const
{
    return static_cast<SELECT_COLOUR *>(picker);
}

SELECT_FILE_DIALOG *TEAM_COLOR_DIALOG::open_chooser() const
{
    return static_cast<SELECT_FILE_DIALOG *>(chooser);
}

bool TEAM_COLOR_DIALOG::setup()
{
    set_usage_id(TEAM_COLOR_DIALOG_ID);
    WM_MANAGER *holder = content();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    grid = new WM_GRID(0, 0, std::max(1, holder->width - 2), std::max(TEAM_COLOR_ROW_HEIGHT, holder->height - 2), TEAM_COLOR_ROW_HEIGHT,
                       7, nullptr, dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    add_colour_block(grid, 0, TEAM_COLOR_LABELS, TEAM_COLOR_ROWS, TEAM_COLOR_FIELDS, handle_callback, self, rows);
    // Without the face-picture system only the team's own colours are typed.
    for (int r = 2; r < TEAM_COLOR_ROWS && !can_use_faces; ++r)
        for (WM_TEXT_EDIT *field : {rows[r].hex, rows[r].red, rows[r].green, rows[r].blue})
            if (field)
                field->set_enabled(false);
    int row = TEAM_COLOR_ROWS + 1;
    grid->set_cell_text(0, row++, "", dialog_style("GRID_ENTRY_LEFT"));
    auto add_actions = [&](const int16_t *weights, const char *const *labels, const intptr_t (*values)[3],
                           const char *const (*tips)[3]) {
        grid->set_column_widths(12, weights);
        for (int group = 0; group < 3; ++group) {
            grid->set_cell_text(group * 4, row, labels[group], dialog_style("GRID_ENTRY_LEFT"));
            for (int i = 0; i < 3; ++i) {
                static constexpr const char *FILE_ACTIONS[] = {"Find", "Load", "Regenerate"};
                static constexpr const char *PREVIEW_ACTIONS[] = {"Refresh", "Zoom", "Angle"};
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
    holder->add_child(grid, true);
    for (int r = 0; r < TEAM_COLOR_ROWS; ++r)
        apply_color_row(r, COLOUR_REFRESH);
    for (int i = 0; i < TEAM_PICTURES; ++i)
        update_picture(i, false, false, false);
    return true;
}

void TEAM_COLOR_DIALOG::read_team_colours(int first, int last)
{
    if (!team)
        return;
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

// The team's cap or jersey texture, or a face of a made-up player wearing
// them; false when faces are off or nothing could be made.
bool make_uniform_picture(TEAM *team, int index, IMAGE *picture)
{
    DATABASE *database = app_state.database;
    FACE_SYSTEM *faces = face_system.get();
    if (!faces || !database)
        return false;
    FG_IMAGE texture;
    if (index == 3) {
        return make_cap_overlay(faces, team, &texture) && copy_fg_image_to_image(texture, picture);
    }
    if (index == 4) {
        if (!get_team_jersey_texture(team, &texture) && !load_team_jersey_texture(team))
            apply_jersey_style(team, faces, team->jersey_style > 0 ? team->jersey_style : 0);
        return get_team_jersey_texture(team, &texture) && copy_fg_image_to_image(texture, picture);
    }
    const FOLDER *folder = database->images_folder ? database->images_folder.get()
                                                   : database->person_pictures_folder.get();
    if (!folder)
        return false;
    // A player of no table, with a face already, so that only this
    // temporary picture is written.
    PLAYER preview;
    preview.age = 27;
    preview.weight = 195;
    preview.height = 186;
    preview.team_id = team->team_id;
    preview.face = std::make_unique<PERSON_FACE>();
    const std::string name = make_photo(faces, PHOTO_REQUEST{.person = &preview, .team_id = team->team_id,
                                                             .folder = folder, .file_name = "temp_face_preview",
                                                             .temporary = true});
    const bool loaded = !name.empty() && picture->load_file(*folder, name.c_str());
    if (!name.empty())
        folder->delete_file(name.c_str());
    return loaded;
}

} // namespace

void TEAM_COLOR_DIALOG::update_picture(int index, bool find, bool, bool regenerate)
{
    if (!team)
        return;
    // The cap and jersey textures and the preview are the face pictures';
    // without them they stay empty.
    if (index >= 3) {
        IMAGE picture;
        if (can_use_faces && make_uniform_picture(team, index, &picture))
            show_fitted_picture(panels[index], pictures[index], &picture);
        return;
    }
    if (index != 0)
        return;
    DATABASE *database = app_state.database;
    if (find && database) {
        if (regenerate || !find_team_logo(database, team, true))
            create_random_team_logo(database, team);
        if (database->team_logos_folder) {
            VOND_STRING name;
            team->make_logo_file_name(&name, true);
            write_logo_files(database, *database->team_logos_folder, name.c_str(),
                             team->get_logo_image(LOGO_SIZE, LOGO_SIZE), &team->logo_images, false);
        }
        read_team_colours(0, 1);
    }
    show_fitted_picture(panels[0], pictures[0], team->get_logo_image(LOGO_SIZE, LOGO_SIZE));
}

bool TEAM_COLOR_DIALOG::apply_color_row(int row, int changed)
{
    if (row < 0 || row >= TEAM_COLOR_ROWS || !apply_colour_field(rows[row], &colours[row], changed))
        return false;
    apply_color_edits();
    return true;
}

bool TEAM_COLOR_DIALOG::load_picture_file(intptr_t button, const FOLDER &folder, const char *file_name)
{
    DATABASE *database = app_state.database;
    // The other Load buttons are the face-picture system's.
    if (button != TEAM_COLOR_LOAD_LOGO || !team || !database || !database->team_logos_folder)
        return false;
    VOND_STRING target;
    team->make_logo_file_name(&target, true);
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
    for (int r = 0; r < TEAM_COLOR_ROWS; ++r)
        apply_color_row(r, COLOUR_REFRESH);
    // The imported file is the team's logo now: the cached sizes and the
    // sized files are of the one it replaced.
    const FOLDER &logos = *database->team_logos_folder;
    delete_sized_logo_files(target.c_str(), logos);
    team->logo_images.clear();
    team->logo_file.set(target.c_str());
    team->create_logo(logos, false);
    update_picture(0, false, true, false);
    return true;
}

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
    return true;
}

int TEAM_COLOR_DIALOG::monitor()
{
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, TEAM_COLOR_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int TEAM_COLOR_DIALOG::not_available()
{
    DIALOG_BUTTON_SPEC ok = team_color_button("OK", reinterpret_cast<intptr_t>(this), TEAM_COLOR_BOX_OK, DIALOG_BUTTON_POSITIVE);
    auto *box = new MESSAGE_BOX("Function not available", TEAM_COLOR_NOT_AVAILABLE, nullptr, &ok, 1, handle_callback);
    add_dialog_to_screen(box, this, false);
    box->show(true);
    return PMC_NOTHING;
}

int TEAM_COLOR_DIALOG::open_colour_picker(int row)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *select = new SELECT_COLOUR(self, TEAM_COLOR_PICKER_OK, self, TEAM_COLOR_PICKER_CANCEL, self,
                                     TEAM_COLOR_PICKER_HELP, handle_callback);
    SELECT_COLOUR::set_colour(select, colours[row]);
    if (team)
        if (const IMAGE *image = team->get_logo_image(LOGO_SIZE, LOGO_SIZE))
            SELECT_COLOUR::set_preview_image(select, *image);
    picking_row = row;
    select->remember_in(&picker);
    add_dialog_to_screen(select, this, false);
    select->show(true);
    return PMC_NOTHING;
}

int TEAM_COLOR_DIALOG::open_file_chooser(intptr_t pressed)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    build_standard_folders_list();
    FOLDER start;
    start.set_path("$MYCUSTDATA", false);
    auto *select = new SELECT_FILE_DIALOG("Select team logo file...", start, nullptr,
                                          SELECT_FILE_PICTURES | SELECT_FILE_RECENT, nullptr, "TEAMLOGO", self,
                                          TEAM_COLOR_CHOOSER_HELP, "Load", self, TEAM_COLOR_CHOOSER_LOAD, self,
                                          TEAM_COLOR_CHOOSER_CANCEL, handle_callback);
    if (!select)
        fatal_exit_with_message("TEAM_COLOR_DIALOG::handle_callback - unable to create select file dialog");
    load_button = pressed;
    select->remember_in(&chooser);
    add_dialog_to_screen(select, this, false);
    select->show(true);
    return PMC_NOTHING;
}

int TEAM_COLOR_DIALOG::ask_to_regenerate(intptr_t pressed)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    regenerate_button = pressed;
    const std::string text = std::string("Do you really want to delete the current ") +
                             REGENERATE_WHAT[pressed - TEAM_COLOR_REGENERATE_LOGO] +
                             " and regenerate it using the current colors?";
    const DIALOG_BUTTON_SPEC specs[3] = {team_color_button("Help", self, TEAM_COLOR_DELETE_LOGO_HELP, DIALOG_BUTTON_HELP),
                                         team_color_button("Yes", self, TEAM_COLOR_YES, DIALOG_BUTTON_POSITIVE),
                                         team_color_button("No", self, TEAM_COLOR_NO, DIALOG_BUTTON_NEGATIVE)};
    auto *box = new MESSAGE_BOX("Question", text.c_str(), nullptr, specs, 3, handle_callback);
    add_dialog_to_screen(box, this, false);
    box->show(true);
    return PMC_NOTHING;
}

int TEAM_COLOR_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value)
{
    if (!check_callback_arguments("TEAM_COLOR_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<TEAM_COLOR_DIALOG *>(dialog);
    int row = 0;
    if (const int kind = colour_field_of_value(value, TEAM_COLOR_FIELDS, TEAM_COLOR_ROWS, &row)) {
        if (row >= 2 && !self->can_use_faces)
            return PMC_NOTHING;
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
    const intptr_t select_first = TEAM_COLOR_FIELDS + COLOUR_ROW_SELECT_OFFSET;
    if (value >= select_first && value < select_first + TEAM_COLOR_ROWS) {
        const int picked = static_cast<int>(value - select_first);
        return picked >= 2 && !self->can_use_faces ? self->not_available() : self->open_colour_picker(picked);
    }
    if (is_help_topic_code(value)) {
        show_help_page(static_cast<int32_t>(value));
        return PMC_NOTHING;
    }
    // The cap, jersey and preview buttons are the face-picture system's,
    // whose pictures this build does not make.
    if ((value > TEAM_COLOR_FIND_LOGO && value <= TEAM_COLOR_FIND_LAST) ||
        (value > TEAM_COLOR_LOAD_LOGO && value <= TEAM_COLOR_LOAD_LAST) ||
        (value > TEAM_COLOR_REGENERATE_LOGO && value <= TEAM_COLOR_REGENERATE_LAST) || value == TEAM_COLOR_ZOOM ||
        value == TEAM_COLOR_ANGLE)
        return self->not_available();
    switch (value) {
    case TEAM_COLOR_PICKER_OK:
        if (self->picking_row >= 0 && self->open_picker()) {
            self->colours[self->picking_row] = SELECT_COLOUR::get_colour(self->open_picker());
            self->apply_color_row(self->picking_row, COLOUR_REFRESH);
            self->pictures_changed = true;
            team_color_mark_current_page();
        }
        self->picking_row = -1;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case TEAM_COLOR_PICKER_CANCEL: self->picking_row = -1; return PMC_REMOVE_FROM_DIALOG_STACK;
    case TEAM_COLOR_PICKER_HELP: show_help_page(TEAM_COLOR_PICKER_HELP_ID); return PMC_NOTHING;
    case TEAM_COLOR_FIND_LOGO:
        self->update_picture(0, true, true, false);
        team_color_mark_current_page();
        self->pictures_changed = true;
        return PMC_NOTHING;
    case TEAM_COLOR_LOAD_LOGO: return self->open_file_chooser(value);
    case TEAM_COLOR_CHOOSER_LOAD:
        if (SELECT_FILE_DIALOG *select = self->open_chooser()) {
            select->store_recent_paths();
            self->load_picture_file(self->load_button, select->current_folder, select->get_selected_file());
        }
        self->load_button = 0;
        team_color_mark_current_page();
        self->pictures_changed = true;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case TEAM_COLOR_CHOOSER_CANCEL: self->load_button = 0; return PMC_REMOVE_FROM_DIALOG_STACK;
    case TEAM_COLOR_CHOOSER_HELP: open_help_page(self, 1, TEAM_COLOR_CHOOSER_HELP_ID); return PMC_NOTHING;
    case TEAM_COLOR_REGENERATE_LOGO: return self->ask_to_regenerate(value);
    case TEAM_COLOR_YES: {
        DATABASE *database = app_state.database;
        if (self->regenerate_button == TEAM_COLOR_REGENERATE_LOGO && self->team && database &&
            database->team_logos_folder) {
            VOND_STRING name;
            self->team->make_logo_file_name(&name, true);
            const FOLDER &logos = *database->team_logos_folder;
            if (logos.file_exists(name.c_str()) && !logos.delete_file(name.c_str()))
                error_msgbox(("Sorry, could not delete the file '" + std::string(name.c_str()) +
                              "'. Maybe it's write-protected or in use?")
                                 .c_str());
            // The sized copies and the cache are of the deleted logo.
            delete_sized_logo_files(name.c_str(), logos);
            self->team->logo_images.clear();
            self->update_picture(0, true, true, true);
            self->pictures_changed = true;
        }
        self->regenerate_button = 0;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case TEAM_COLOR_NO: self->regenerate_button = 0; return PMC_REMOVE_FROM_DIALOG_STACK;
    case TEAM_COLOR_BOX_OK: return PMC_REMOVE_FROM_DIALOG_STACK;
    default: return PMC_NOTHING;
    }
}
