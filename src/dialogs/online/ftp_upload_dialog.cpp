// ftp_upload_dialog.cpp - the report upload dialog's settings, its
// callbacks, its per-frame driving and the Automator's run.
#include "dialogs/online/ftp_upload_dialog.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "app/app_state.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/online/edit_profile_dialog.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/input.h"
#include "reports/engine/reports_set.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/file_utilities.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

// Drives the report upload dialog: it copies a reports set into working fields, creates the
// reports and hands the files to the transfer member, which reports back through hooks. Events
// arrive through handle_callback and route_ftp_upload_dialog_button, while monitor() carries a
// running upload forward a step at a time; run_unattended() goes through creation and upload in
// one call instead. The working fields reach the set only in save_settings(), which has to run
// before the set is used or edited elsewhere. The league flags are different: they are changed
// directly in the set's own items.
FTP_UPLOAD_DIALOG *open_ftp_upload_dialog = nullptr;

namespace {

constexpr int FTP_UPLOAD_DIALOG_WIDTH = 920, FTP_UPLOAD_DIALOG_HEIGHT = 640;
constexpr int COPY_FOLDER_SHOWN_LENGTH = 60;

// Null without a database or without a settings folder; the callers check for it.
const FOLDER *settings_folder()
{
    const DATABASE *database = app_state.database;
    return database ? database->settings_folder.get() : nullptr;
}

} // namespace

// Accepts digits with spaces around them and returns 0 for everything else, so " 14 " gives 14
// while "12a", "-3" and an empty text give 0. A caller cannot tell a bad entry from a typed 0.
uint16_t parse_report_day_count(const char *text)
{
    if (!text)
        return 0;
    while (*text == ' ')
        ++text;
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // hold for accented letters.
    if (!std::isdigit(static_cast<unsigned char>(*text)))
        return 0;   // letters, a sign or nothing
    char *end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    while (*end == ' ')
        ++end;
    // Taken whole, not cut to 16 bits: 70000 is past the limit, not 4464.
    if (errno != 0 || *end != 0 || value > FTP_UPLOAD_MAX_DAYS)
        return 0;
    return uint16_t(value);
}

// Prepares the transfer's hooks, then takes values from the world, then from the reports set, and
// builds the controls last. The hooks capture this dialog, so they must not be called once it is
// gone.
FTP_UPLOAD_DIALOG::FTP_UPLOAD_DIALOG(WM_CALLBACK owner_callback, intptr_t close_code, const char *title,
                                     const char *report_set_name, const char *page_caption, intptr_t page_data,
                                     intptr_t page_code, const char *close_caption, intptr_t close_data,
                                     int32_t dialog_mode, bool method_list)
    : DIALOG_BASE(-1, -1, FTP_UPLOAD_DIALOG_WIDTH, FTP_UPLOAD_DIALOG_HEIGHT, title,
                  {page_caption, page_data, page_code, DIALOG_BUTTON_POSITIVE},
                  {close_caption, close_data, close_code, DIALOG_BUTTON_NEGATIVE}, owner_callback),
      mode(dialog_mode), show_method_list(method_list), set_name(report_set_name ? report_set_name : ""),
      transfer(report_set_name)
{
    transfer.unattended = mode == FTP_UPLOAD_MODE_UNATTENDED;
    transfer.hooks.log_line = [this](const char *text) { add_log_line(text); };
    transfer.hooks.enable_buttons = [this] { enable_dialog_buttons(); };
    // Each kind of archive enables its own upload button. The button may not be on the current
    // page, so a null result is normal.
    transfer.hooks.archive_created = [this](bool php) {
        if (WM_BUTTON *button = button_of(php ? FTP_UPLOAD_UPLOAD_MYSQL : FTP_UPLOAD_UPLOAD_ARCHIVE))
            button->set_enabled(true);
    };
    const DATABASE *database = app_state.database;
    // Only a starting value: load_settings() replaces it when the reports set can be loaded.
    if (database && database->world)
        upload_method = database->world->report_upload_mode;
    report_set = std::make_unique<REPORTS_SET>();
    load_settings();
    if (database && database->world)
        reference_date = database->world->current_date;
    // Repeated because load_settings() has already called set_days() before the reference date was
    // known. This call works out the cutoff from the league's current date.
    set_days(day_count);
    if (!setup())
        visible_error_msg("FTP_UPLOAD_DIALOG::FTP_UPLOAD_DIALOG - unable to setup");
}

// The hooks are emptied before the connection closes, so that closing cannot log into a dialog
// that is being destroyed.
FTP_UPLOAD_DIALOG::~FTP_UPLOAD_DIALOG()
{
    transfer.hooks = REPORT_TRANSFER_HOOKS();
    transfer.close_connection();
    // A sub-dialog that outlives this one must not clear its freed pointer.
    for (DIALOG_BASE *held : {folder_chooser, profile_editor})
        if (held)
            DIALOG_BASE::forget_holder(held);
    if (open_ftp_upload_dialog == this)
        open_ftp_upload_dialog = nullptr;
}

// If the set cannot be loaded, the fields keep their current values. Also runs again after the
// profile editor has saved.
void FTP_UPLOAD_DIALOG::load_settings()
{
    if (!report_set || !report_set->load(set_name.c_str()))
        return;
    // Keeps one entry per league, the first item found for it. Items with leagues 3, 3, 5 give two
    // entries, pointing at the first and the third item. The entries point into the set and do not
    // own the items, so they depend on the set keeping them.
    for (int32_t i = 0; i < report_set->items.count(); ++i) {
        REPORTS_SET_ITEM *item = report_set->items.get(i);
        bool is_listed = false;
        for (const REPORTS_SET_ITEM *entry : league_entries)
            is_listed = is_listed || entry->league == item->league;
        if (!is_listed)
            league_entries.push_back(item);
    }
    report_level = report_set->report_level;
    set_days(report_set->days);
    copy_images = report_set->add_images;
    update_pictures = report_set->update_pictures;
    set_copy_folder(report_set->copy_folder.c_str());
    if (report_level_label)
        report_level_label->set_text(get_report_level_text());
    upload_method = report_set->upload_method;
}

// Copies the working fields back into the set and writes it out. The copy folder comes from the
// transfer, which holds its only working copy.
void FTP_UPLOAD_DIALOG::save_settings()
{
    if (!report_set)
        return;
    // Shows the number that is really stored: after "12a" the field changes to 0.
    if (days_edit)
        days_edit->set_text(long_to_text(day_count));
    report_set->report_level = report_level;
    report_set->set_date(day_count);
    report_set->add_images = copy_images;
    report_set->update_pictures = update_pictures;
    report_set->copy_folder = transfer.copy_folder;
    report_set->upload_method = upload_method;
    // The boxes hold the flags; the entries are the set's own items.
    report_set->write_binary_copy();
}

void FTP_UPLOAD_DIALOG::toggle_page()
{
    page = page == 0 ? 1 : 0;
    setup();
}

// Saves first, so that the set works with what the dialog shows. On success it moves to page 1;
// the page itself is rebuilt later by monitor(), because this can run inside the callback of a
// button on the old page.
bool FTP_UPLOAD_DIALOG::create_reports()
{
    if (!report_set)
        return false;
    save_settings();
    if (page == 1)
        add_log_line("Creating Reports...");
    const CALENDAR_DATE since = load_upload_date();
    // Without a usable upload date the set gets null instead of an empty date.
    const bool is_done = report_set->create_reports(since.is_set() ? &since : nullptr, VOND_STRING(""));
    if (is_done)
        reports_created = true;
    if (page == 1)
        add_log_line(" ");
    close_progress_bar_dialog();
    enable_dialog_buttons();
    if (is_done)
        page = 1;
    rebuild_requested = true;
    return is_done;
}

// Count and cutoff date belong together, so changes should go through here. With a reference date
// of the 20th and a count of 7, the cutoff is the 13th.
void FTP_UPLOAD_DIALOG::set_days(uint16_t count)
{
    day_count = count;
    cutoff_date = reference_date;
    cutoff_date.subtract_days(count);
}

// Every level other than 1 is described as complete reports, which matches toggle_report_level(),
// where anything but 1 turns into 1.
const char *FTP_UPLOAD_DIALOG::get_report_level_text() const
{
    return report_level == 1 ? "Report level: Online league reports (no splits, less files)"
                             : "Report level: Complete reports (not recommended for online leagues)";
}

void FTP_UPLOAD_DIALOG::toggle_report_level()
{
    report_level = report_level == 1 ? 0 : 1;
    if (report_level_label)
        report_level_label->set_text(get_report_level_text());
}

// Null counts as no folder. Button and labels are updated only if they exist, so the call also
// works before the controls are built, as it does during construction.
void FTP_UPLOAD_DIALOG::set_copy_folder(const char *path)
{
    transfer.copy_folder.set(path ? path : "");
    if (WM_BUTTON *button = button_of(FTP_UPLOAD_COPY_FILES))
        button->set_enabled(transfer.copy_folder.c_str()[0] != 0);
    if (copy_folder_label)
        copy_folder_label->set_text(get_copy_folder_text().c_str());
    if (one_by_one_label)
        one_by_one_label->set_text("Upload files to server one by one");
}

VOND_STRING FTP_UPLOAD_DIALOG::get_copy_folder_text() const
{
    VOND_STRING text("Folder to copy files into: ");
    if (transfer.copy_folder.c_str()[0])
        text.append(shorten_path_text(transfer.copy_folder.c_str(), COPY_FOLDER_SHOWN_LENGTH).c_str());
    else
        text.append("(not set)");
    return text;
}

// Writes the present time into the date file or, with delete_file, removes the file.
// load_upload_date() then finds no date, and create_reports() runs without a starting time.
void FTP_UPLOAD_DIALOG::log_upload_date(FTP_UPLOAD_DIALOG *, bool delete_file)
{
    const FOLDER *folder = settings_folder();
    if (!folder)
        return;
    if (delete_file) {
        folder->delete_file(UPLOAD_DATE_FILE_NAME);
        return;
    }
    // The report run compares file times in UTC; the date is kept the same way.
    CALENDAR_DATE now;
    set_date_to_now(&now);
    auto file = open_data_file(*folder, UPLOAD_DATE_FILE_NAME, DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    if (file && now.put_to_data_device(file.get()))
        close_data_file(file);
}

// A missing folder, a missing file, a failed read and an unset date all end in the same unset
// date, so callers need only is_set().
CALENDAR_DATE FTP_UPLOAD_DIALOG::load_upload_date() const
{
    CALENDAR_DATE date;
    const FOLDER *folder = settings_folder();
    auto file = folder && folder->file_exists(UPLOAD_DATE_FILE_NAME)
                    ? open_data_file(*folder, UPLOAD_DATE_FILE_NAME, DATA_FILE_READ, BYTE_ORDER_HEADER)
                    : nullptr;
    if (!file || !date.get_from_data_device(file.get()) || !date.is_set())
        return CALENDAR_DATE();
    return date;
}

// Lines are dropped unless page 1 is showing. The text goes to the progress bar if one is open and
// to the status label if there is one.
void FTP_UPLOAD_DIALOG::add_log_line(const char *text)
{
    if (page != 1 || !text)
        return;
    if (is_progress_bar_dialog_open())
        update_progress_bar_dialog(text);
    if (status_label)
        status_label->set_text(text);
}

void FTP_UPLOAD_DIALOG::enable_dialog_buttons()
{
    set_button_enabled(true, DIALOG_BUTTON_POSITIVE);
    set_button_enabled(true, DIALOG_BUTTON_NEGATIVE);
}

// Creates the reports and uploads them by the chosen method, and returns true only if each step
// succeeded. The && chains stop at the first failure, so no upload starts without its archive.
bool FTP_UPLOAD_DIALOG::run_unattended()
{
    if (!create_reports())
        return false;
    switch (upload_method) {
    case 1: return create_archive() && start_archive_upload(false) && upload_archive();
    case 2: return create_php_archive() && start_mysql_archive_upload() && upload_archive();
    default:
        if (!start_upload())
            return false;
        // Takes the place of monitor(), which would otherwise send the files over many calls. It
        // ends when the transfer clears its uploading flag; success then needs both no failed file
        // and an empty last error.
        while (transfer.uploading)
            upload_next_file();
        return transfer.failed_count == 0 && !transfer.get_last_error().c_str()[0];
    }
}

// Sets one flag for all listed leagues. The flag changes even where no check box is found, since
// the boxes only display it.
void FTP_UPLOAD_DIALOG::set_column(int column, bool checked)
{
    for (size_t i = 0; i < league_entries.size(); ++i) {
        league_entries[i]->flags[column] = checked ? 1 : 0;
        // Each league has a block of 100 codes: league 2, column 3 gives the first code plus 203.
        // handle_code() reverses this by dividing by 100, so both places must change together.
        const intptr_t code = FTP_UPLOAD_LEAGUE_BOX_FIRST + 100 * intptr_t(i) + column;
        if (auto *box = dynamic_cast<WM_CHECK_BOX *>(control_of(code)))
            box->set_checked(checked);
    }
}

void FTP_UPLOAD_DIALOG::open_folder_chooser()
{
    FOLDER start;
    const DATABASE *database = app_state.database;
    // Starts in the present copy folder if it can be resolved, and otherwise in the import and
    // export folder, if there is one.
    if (!transfer.copy_folder.c_str()[0] || !set_folder_to_path(transfer.copy_folder.c_str(), &start, false)) {
        if (database && database->import_export_folder)
            start.assign(*database->import_export_folder);
    }
    build_standard_folders_list();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *chooser = new SELECT_FILE_DIALOG("Open the desired path and click on OK...", start, nullptr,
                                           SELECT_FILE_FOLDERS | SELECT_FILE_RECENT, nullptr, "CREATEREPORTS", self,
                                           FTP_UPLOAD_CHOOSER_HELP, "OK", self, FTP_UPLOAD_CHOOSER_OK, self,
                                           FTP_UPLOAD_CHOOSER_CANCEL, handle_callback);
    // Lets the chooser clear this pointer when it goes away, so folder_chooser is either null or
    // usable. The destructor undoes the link from this side.
    chooser->remember_in(&folder_chooser);
    add_dialog_to_screen(chooser, this, false);
}

void FTP_UPLOAD_DIALOG::open_profile_editor()
{
    // The editor is given only the set's name, so the dialog's pending changes have to be written
    // out before it opens.
    save_settings();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *editor = new EDIT_PROFILE_DIALOG(set_name.c_str(), handle_callback, EDIT_PROFILE_MODE_REPORT_SET,
                                           EDIT_PROFILE_SAVE, self, EDIT_PROFILE_CANCEL, self,
                                           EDIT_PROFILE_KIND_REPORT_SET);
    editor->remember_in(&profile_editor);
    add_dialog_to_screen(editor, this, false);
}

void FTP_UPLOAD_DIALOG::open_unpack_script()
{
    // Cleared first, since monitor() would otherwise open the script again on its next call.
    transfer.open_unpack_script = false;
    msgbox("Upload reports", "KVRN will now open your web browser and run the unpack script on your server.",
           MSGBOX_OK);
    const DATABASE *database = app_state.database;
    std::string address = database && database->world ? database->world->report_upload.url.c_str() : "";
    // Adds the slash between folder and script name only if it is missing, so a URL ending in
    // "reports" and one ending in "reports/" lead to the same address.
    if (address.empty() || address.back() != '/')
        address += "/";
    address += REPORT_UNPACK_SCRIPT;
    open_url_in_web_browser(address.c_str());
}

// Handles the dialog's own controls and also the buttons of the folder chooser and the profile
// editor, which use the same callback. The single codes are checked first and the ranges after
// them. PMC_REMOVE_FROM_DIALOG_STACK is the answer of the codes that close a dialog.
int FTP_UPLOAD_DIALOG::handle_code(intptr_t code, WM_SCREEN_OBJECT *source)
{
    switch (code) {
    case FTP_UPLOAD_DAYS:
        if (days_edit)
            set_days(parse_report_day_count(days_edit->get_text()));
        return PMC_NOTHING;
    case FTP_UPLOAD_TOGGLE_LEVEL: toggle_report_level(); return PMC_NOTHING;
    case FTP_UPLOAD_FILES: start_upload(); return PMC_NOTHING;
    case FTP_UPLOAD_SELECT_FOLDER: open_folder_chooser(); return PMC_NOTHING;
    case FTP_UPLOAD_COPY_FILES: copy_files_now(); return PMC_NOTHING;
    case FTP_UPLOAD_COPY_IMAGES:
        copy_images = copy_images_box && copy_images_box->is_checked() ? 1 : 0;
        return PMC_NOTHING;
    case FTP_UPLOAD_UPDATE_PICTURES:
        update_pictures = update_pictures_box && update_pictures_box->is_checked() ? 1 : 0;
        return PMC_NOTHING;
    case FTP_UPLOAD_CREATE_ARCHIVE: create_archive(); return PMC_NOTHING;
    case FTP_UPLOAD_UPLOAD_ARCHIVE:
        // Takes the first step at once if the start has put the transfer into the plain archive
        // state. The remaining steps come from monitor().
        if (start_archive_upload(false) && transfer.archive_upload_state == REPORT_ARCHIVE_PLAIN)
            upload_archive();
        return PMC_NOTHING;
    case FTP_UPLOAD_SELECT_REPORTS: open_profile_editor(); return PMC_NOTHING;
    case FTP_UPLOAD_CREATE_REPORTS: create_reports(); return PMC_NOTHING;
    case FTP_UPLOAD_CHOOSER_OK:
        if (auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(folder_chooser)) {
            chooser->store_recent_paths();
            set_copy_folder(chooser->current_folder.file_path());
        }
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case FTP_UPLOAD_CHOOSER_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case FTP_UPLOAD_METHOD_LIST:
        if (method_box)
            upload_method = int32_t(method_box->get_selected_value());
        return PMC_NOTHING;
    case FTP_UPLOAD_CHOOSER_HELP: open_help_page(folder_chooser, 1, FTP_UPLOAD_CHOOSER_HELP_ID); return PMC_NOTHING;
    case FTP_UPLOAD_LOG_DATE:
        log_upload_date(this, false);
        msgbox("Log date & time",
               "KVRN updated the current date & time in a file in the league settings folder. Your next upload "
               "will only contain new or changed image files.",
               MSGBOX_OK);
        return PMC_NOTHING;
    case FTP_UPLOAD_RESET_DATE:
        log_upload_date(this, true);
        msgbox("Log date & time", "KVRN reset the date & time flag. Your next upload will contain all image files.",
               MSGBOX_OK);
        return PMC_NOTHING;
    case FTP_UPLOAD_CREATE_PHP_ARCHIVE: create_php_archive(); return PMC_NOTHING;
    case FTP_UPLOAD_UPLOAD_MYSQL:
        if (start_mysql_archive_upload() && transfer.archive_upload_state == REPORT_ARCHIVE_MYSQL)
            upload_archive();
        return PMC_NOTHING;
    case EDIT_PROFILE_SAVE:
        // The editor's changes are saved before the set is loaded again; the other way round, the
        // dialog would show the old values.
        if (auto *editor = dynamic_cast<EDIT_PROFILE_DIALOG *>(profile_editor)) {
            EDIT_PROFILE_DIALOG::save_profile(editor);
            load_settings();
        }
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case EDIT_PROFILE_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case FTP_UPLOAD_CANCEL_UPLOAD:
        stop_upload();
        add_log_line("Upload canceled.");
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default: break;
    }
    if (code >= FTP_UPLOAD_ALL_FIRST && code <= FTP_UPLOAD_ALL_FIRST + 6) {
        set_column(int(code - 199), true);
        return PMC_REBUILD_PAGE;
    }
    if (code >= FTP_UPLOAD_NONE_FIRST && code <= FTP_UPLOAD_NONE_FIRST + 6) {
        set_column(int(code - 399), false);
        return PMC_REBUILD_PAGE;
    }
    // This range has no upper end, so its first code must lie above all the others. First code
    // plus 203 gives league 2, flag 3; the entry and the slot are both checked before the flag is
    // written.
    if (code >= FTP_UPLOAD_LEAGUE_BOX_FIRST) {
        const size_t entry = size_t((code - FTP_UPLOAD_LEAGUE_BOX_FIRST) / 100);
        const int slot = int((code - FTP_UPLOAD_LEAGUE_BOX_FIRST) % 100);
        auto *box = dynamic_cast<WM_CHECK_BOX *>(source);
        if (entry < league_entries.size() && slot < REPORTS_SET_FLAG_COUNT && box)
            league_entries[entry]->flags[slot] = box->is_checked() ? 1 : 0;
    }
    return PMC_NOTHING;
}

int FTP_UPLOAD_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t code)
{
    if (!source) {
        visible_error_msg("FTP_UPLOAD_DIALOG::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    if (!dialog) {
        visible_error_msg("FTP_UPLOAD_DIALOG::handle_callback - invalid bookmarks dialog");
        return PMC_NOTHING;
    }
    return reinterpret_cast<FTP_UPLOAD_DIALOG *>(dialog)->handle_code(code, source);
}

// Advances a waiting start first and then does at most one further job, in the order unpack
// script, files, archive, rebuild, help key. A rebuild therefore waits until no transfer is
// running.
int FTP_UPLOAD_DIALOG::monitor()
{
    int16_t *counters[] = {&transfer.upload_step, &transfer.plain_archive_step, &transfer.mysql_archive_step};
    for (int kind = 0; kind < 3; ++kind) {
        int16_t &counter = *counters[kind];
        if (counter == 0)
            continue;
        // The start is put off for two calls so that the message can appear before connecting
        // holds up the program. The first call logs and makes the counter 2, the second makes it
        // 3, and the third starts the upload.
        if (counter == 1)
            add_log_line("Please wait, connecting to server...");
        if (counter < 3) {
            ++counter;
        } else if (kind == 0) {
            start_upload();
        } else if (start_archive_upload(kind == 2) &&
                   transfer.archive_upload_state == (kind == 2 ? REPORT_ARCHIVE_MYSQL : REPORT_ARCHIVE_PLAIN)) {
            upload_archive();
        }
        // Only the first counter that is not 0 is served per call, so two kinds of upload do not
        // start together.
        break;
    }
    if (transfer.open_unpack_script) {
        open_unpack_script();
    } else if (transfer.uploading) {
        upload_next_file();
    } else if (transfer.archive_upload_state != REPORT_ARCHIVE_NONE) {
        upload_archive();
    } else if (rebuild_requested) {
        rebuild_requested = false;
        setup();
        return PMC_NOTHING;
    } else if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, FTP_UPLOAD_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

// Handles buttons whose callback belongs to the dialog's owner. The pointer is compared with the
// open dialog before it is used, so a call for a dialog that has closed does nothing.
int route_ftp_upload_dialog_button(FTP_UPLOAD_DIALOG *dialog, intptr_t code)
{
    if (!dialog || dialog != open_ftp_upload_dialog)
        return PMC_NOTHING;
    switch (code) {
    case FTP_UPLOAD_PAGE: dialog->toggle_page(); return PMC_NOTHING;
    // Closing stops a running upload before the dialog leaves the stack.
    case FTP_UPLOAD_CLOSE:
        dialog->stop_upload();
        dialog->add_log_line("Upload canceled.");
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case FTP_UPLOAD_SETTINGS_SAVE:
    case FTP_UPLOAD_ALMANAC_SAVE: dialog->save_settings(); return PMC_REMOVE_FROM_DIALOG_STACK;
    case FTP_UPLOAD_SETTINGS_CANCEL:
    case FTP_UPLOAD_ALMANAC_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    default: return PMC_NOTHING;
    }
}
