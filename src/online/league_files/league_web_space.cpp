// league_web_space.cpp - the commissioner's own web space: the file list,
// its gzip tar archive, and the general manager's download of it.
#include "online/league_files/league_web_space.h"

#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "online/ftp/ftp_client.h"
#include "online/ftp/ftp_transfers.h"
#include "online/http/http_progress.h"
#include "online/http/http_text.h"
#include "online/http/http_wait.h"
#include "online/http/league_file_progress.h"
#include "online/league_files/league_file_engine.h"
#include "online/server/online_act_values.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "reports/engine/almanac.h"
#include "reports/engine/template_cache.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/check_box.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"
#include "utilities/tar_file.h"
#include "utilities/txt_file_cache.h"

namespace {

// A folder code of the list: the archive folder its files go under and the
// league's folder they are read from.
struct LIST_FOLDER {
    // First character of a list line. LIST_WRITER writes it and add_listed_files looks it up again
    // when packing, so both steps must agree on the codes in LIST_FOLDERS.
    char code;
    const char *archive_folder;   // null: the archive's root
    // A pointer to a member, so the table can be constant and be applied to whichever database is
    // passed in. The FOLDER behind it can be null, and the code that uses it tests for that.
    std::unique_ptr<FOLDER> DATABASE::*folder;
};

// The path in the archive comes from this table and not from where the league keeps its folder on
// disk. For example, code 't' with "a.png" is read from team_logos_folder and packed under
// "news/html/images/team_logos". Code 'm' also carries the game logs, which lie beside the league
// news.
constexpr LIST_FOLDER LIST_FOLDERS[] = {
    {'z', nullptr, &DATABASE::league_folder},
    {'i', "news/html/images", &DATABASE::images_folder},
    {'s', "news/html/images/person_pictures", &DATABASE::person_pictures_folder},
    {'t', "news/html/images/team_logos", &DATABASE::team_logos_folder},
    {'u', "news/html/images/league_logos", &DATABASE::league_logos_folder},
    {'m', "news/txt/leagues", &DATABASE::league_news_folder},
    {'n', "news/txt/teams", &DATABASE::team_news_folder},
    {'o', "news/txt/players", &DATABASE::player_news_folder},
    {'e', "news/html/box_scores", &DATABASE::box_scores_folder},
    {'r', "replays", &DATABASE::replays_folder},
    {'p', "messages", &DATABASE::messages_folder},
};

// Null means the code is not in the table. add_listed_files tests for it because its codes come
// from a text file. LIST_WRITER and list_changed_images use the result directly, so a code passed
// to them must have a row in LIST_FOLDERS.
const LIST_FOLDER *list_folder_of(char code)
{
    for (const LIST_FOLDER &one : LIST_FOLDERS)
        if (one.code == code)
            return &one;
    return nullptr;
}

// The lines of the list as they are written.
class LIST_WRITER {
public:
    // Keeps references only, so the stream and the database must outlive the writer.
    LIST_WRITER(std::ofstream &file, const DATABASE &database) : file(file), database(database) {}

    // A line for name when it exists in the code's folder.
    void add_existing(char code, const std::string &name)
    {
        // A folder that is not set is treated like a missing file: no line is written and nothing
        // is reported. That lets callers offer each name a league might have without testing
        // first.
        const FOLDER *folder = (database.*list_folder_of(code)->folder).get();
        if (folder && folder->file_exists(name.c_str()))
            add(code, name);
    }
    // Writes the line without looking for the file. list_changed_images calls it directly because
    // its names have just come from a folder listing.
    void add(char code, const std::string &name)
    {
        file << code << '\t' << name << '\n';
        ++count;
    }
    // Lines written so far. create_league_files_list hands it on as listed_files.
    int32_t count = 0;

private:
    std::ofstream &file;
    const DATABASE &database;
};

bool is_box_unchecked(const WM_CHECK_BOX *box) { return box && !box->is_checked(); }

// The day count only switches the limit on; the comparison itself uses first_date, which must
// already be worked out. The first day is included: with first_date 10 May, a game of 10 May
// passes and one of 9 May does not.
bool passes_day_limit(const LEAGUE_FILES_DAY_LIMIT &limit, const CALENDAR_DATE &date)
{
    return limit.days == 0 || !date.is_before(limit.first_date);
}

// The four image folders' files changed since the last archive; false when
// a folder cannot be listed.
bool list_changed_images(const DATABASE &database, LIST_WRITER *list)
{
    int32_t version = 0;
    // Stays 0 without a settings folder, and then each image with a time above 0 counts as
    // changed.
    uint32_t archive_time = 0;
    if (database.settings_folder)
        read_league_file_version_info(&version, *database.settings_folder, &archive_time);
    // One folder that is unset or cannot be listed fails the whole call, unlike add_existing,
    // which passes over what is missing.
    for (char code : {'i', 's', 't', 'u'}) {
        const FOLDER *folder = (database.*list_folder_of(code)->folder).get();
        std::vector<FOLDER_ITEM> files;
        if (!folder || !list_folder_entries(*folder, &files, false))
            return false;
        // The comparison is strict and made in 64 bits, so the unsigned archive time is not mixed
        // with a signed file time. With an archive time of 1000, a file of time 1000 is left out
        // and one of 1001 is listed.
        for (const FOLDER_ITEM &file : files)
            if (!file.hidden_or_system && file.time > int64_t(archive_time) && is_image_file_name(file.name.c_str()))
                list->add(code, file.name);
    }
    return true;
}

// Lists the text histories of one league, with a separate box for league, team and player files.
// Names are built from ids and pass through add_existing, so a history that was never written
// simply gives no line.
void list_league_records(const DATABASE &database, const LEAGUE_FILES_UPLOAD_ENTRY &entry, LIST_WRITER *list)
{
    if (!entry.league)
        return;
    const int32_t league_id = entry.league->league_id;
    const std::string id = std::to_string(league_id);
    if (!is_box_unchecked(entry.league_news_box)) {
        update_progress_bar_dialog(("League News " + std::string(entry.name.c_str())).c_str());
        for (const char *ending : {"_transactions.txt", "_all_transactions.txt", "_news.txt", "_injuries.txt",
                                   "_draft_log.txt"})
            list->add_existing('m', "league_" + id + ending);
    }
    if (!is_box_unchecked(entry.team_news_box)) {
        update_progress_bar_dialog(("Team News " + std::string(entry.name.c_str())).c_str());
        // Teams of the other leagues are in the same table, hence the filter on league_id.
        for (int32_t t = 0; t < database.teams.count(); ++t) {
            const TEAM *team = database.teams.get(t);
            if (!team || team->league_id != league_id)
                continue;
            for (const char *ending : {"_transactions.txt", "_all_transactions.txt", "_news.txt", "_injuries.txt",
                                       "_development.txt"})
                list->add_existing('n', "team_" + std::to_string(team->team_id) + ending);
        }
    }
    if (!is_box_unchecked(entry.player_history_box)) {
        update_progress_bar_dialog(("Player History " + std::string(entry.name.c_str())).c_str());
        for (int32_t p = 0; p < database.players_by_id.count(); ++p) {
            // The file number is the index plus one: the player at index 0 owns
            // "player_1_history.txt".
            const PLAYER *player = database.players_by_id.get(p);
            if (!player || player->deleted || player->hidden)
                continue;
            // A free agent is listed with the league he last played in, since otherwise his
            // history would be missed when he has no current league. A player under contract goes
            // by his present league alone.
            if (player->league_id == league_id || (player->free_agent && player->last_league_id == league_id))
                list->add_existing('o', "player_" + std::to_string(p + 1) + "_history.txt");
        }
    }
}

// Works on the whole world and not per league, so it runs once, after the loop over the entries.
void list_games_and_messages(const DATABASE &database, const LEAGUE_FILES_UPLOAD_CHOICES &choices,
                             LIST_WRITER *list)
{
    update_progress_bar_dialog("Box Scores & Game Logs...");
    step_progress_bar_dialog();
    const WORLD &world = *database.world;
    for (int32_t g = 0; g < world.schedule.count(); ++g) {
        const SCHEDULED_GAME *game = world.schedule.get(g);
        // Games not played yet are passed over, as are deleted ones and empty slots.
        if (!game || game->deleted || !game->played)
            continue;
        const CALENDAR_DATE date = game->get_date();
        const std::string id = std::to_string(game->game_id);
        // The three limits are independent. A game of 5 May with box scores from 1 May, logs from
        // 10 May and replays without a limit gives a box score line and a replay line but no log
        // line.
        if (passes_day_limit(choices.box_scores, date))
            list->add_existing('e', "game_box_" + id + ".html");
        if (passes_day_limit(choices.game_logs, date))
            list->add_existing('m', "log_" + id + ".txt");
        if (passes_day_limit(choices.replays, date))
            list->add_existing('r', "replay_" + id + ".rpl");
    }
    update_progress_bar_dialog("Messages...");
    step_progress_bar_dialog();
    for (int32_t m = 0; m < database.messages.count(); ++m) {
        const MAIL_MESSAGE *message = database.messages.get(m);
        // The file name uses the message's own id, not its index in the table.
        if (message && !message->deleted && passes_day_limit(choices.messages, message->date))
            list->add_existing('p', "message" + std::to_string(message->id) + ".txt");
    }
}

// A list line's name must stay a file of its coded folder.
bool is_plain_file_name(const std::string &name)
{
    // Both kinds of slash are refused whatever the platform, because the name is joined to a
    // folder when reading and to an archive path when packing. The list is read back from disk,
    // and the download applies the same test to the name its caller gives.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\\') == std::string::npos;
}

// The lines of the list file; false when it cannot be opened.
bool read_list_lines(const DATABASE &database, std::vector<std::string> *lines)
{
    // An existing but empty list is not a failure here: it returns true with no lines, and
    // create_league_files_archive deals with that case.
    std::ifstream file(database.import_export_folder->native_path(LEAGUE_FILES_LIST_NAME));
    if (!file)
        return false;
    for (std::string line; std::getline(file, line);) {
        // Drops the carriage return of a Windows line ending, which would otherwise become the
        // last character of the file name.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines->push_back(line);
    }
    return true;
}

// Adds the listed files; false after an error box.
bool add_listed_files(const DATABASE &database, const std::vector<std::string> &lines, TAR_FILE *archive)
{
    const int32_t count = int32_t(lines.size());
    for (int32_t i = 0; i < count; ++i) {
        // Every twentieth line moves the bar, matching the size / 20 part of the range the caller
        // opens: 45 lines give steps at 20 and 40, and 45 / 20 is 2.
        if ((i + 1) % 20 == 0) {
            step_progress_bar_dialog();
            update_progress_bar_dialog(
                ("Adding file " + std::to_string(i + 1) + " out of " + std::to_string(count) + "...").c_str());
        }
        const std::string &line = lines[size_t(i)];
        // The shortest usable line has three characters: code, tab and a name of one character.
        // Shorter lines, blank ones included, and lines without the tab in second place are
        // skipped without a message.
        if (line.size() < 3 || line[1] != '\t')
            continue;
        const LIST_FOLDER *coded = list_folder_of(line[0]);
        // An unknown code ends the packing, while a malformed line is only skipped.
        if (!coded) {
            error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - unknown path code", line.c_str());
            return false;
        }
        // The name starts after the code and the tab, so "z\tteams.dat" gives "teams.dat".
        const std::string name = line.substr(2);
        const FOLDER *source = (database.*coded->folder).get();
        if (!is_plain_file_name(name) || !source)
            continue;
        if (!archive->add_file(coded->archive_folder, name.c_str(), *source))
            return false;
    }
    return true;
}

}   // namespace

VOND_STRING league_files_tar_name(const char *league_file_name)
{
    // A null name is taken as empty. The ending is added before the cleaning, and
    // make_valid_file_name works in place on the buffer; the result is built from c_str(), so it
    // ends at the terminator and not at the string's old length.
    std::string name = std::string(league_file_name ? league_file_name : "") + ".tar";
    make_valid_file_name(name.data(), false);
    return VOND_STRING(name.c_str());
}

bool create_league_files_list(LEAGUE_FILES_UPLOAD_CHOICES *choices)
{
    if (!choices)
        return false;
    // Reset first and set again only at the end, so a call that fails leaves 0 and not the count
    // of an earlier list.
    choices->listed_files = 0;
    DATABASE *database = online_acts::loaded_database();
    if (!database || !database->import_export_folder || !database->league_folder) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_files - could not create text file");
        return false;
    }
    // Must come before the listing, because add_existing judges by the files on disk.
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();
    // Truncation discards the previous list at once, so it is gone even if a later step fails.
    std::ofstream file(database->import_export_folder->native_path(LEAGUE_FILES_LIST_NAME), std::ios::trunc);
    if (!file) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_files - could not create text file");
        return false;
    }
    choices->status_text = "Creating Files...";
    open_progress_bar_dialog("Create Files...", "Starting...", 8);
    LIST_WRITER list(file, *database);
    update_progress_bar_dialog("Data files...");
    step_progress_bar_dialog();
    struct DATA_FILE_LINE {
        const char *name;
        // Points at the user's choice and is read in the loop below. A switched file gets a
        // progress text of its own.
        const bool *switched;   // null: always
    };
    // These names go through add_existing like the others, so a data file the league lacks is left
    // out without an error.
    const DATA_FILE_LINE before_images[] = {
        {"coaches.dat", nullptr},   {"faces.dat", nullptr},  {"human_managers.dat", nullptr},
        {"messages.dat", nullptr},  {"names.dat", &choices->include_names},
        {"offers.dat", nullptr},    {"parks.dat", nullptr},  {"players.dat", nullptr},
        {"storylines.dat", nullptr}, {"retired.dat", &choices->include_retired},
    };
    for (const DATA_FILE_LINE &one : before_images)
        if (!one.switched || *one.switched) {
            if (one.switched)
                update_progress_bar_dialog((std::string(one.name) + "...").c_str());
            list.add_existing('z', one.name);
        }
    if (choices->include_changed_images) {
        update_progress_bar_dialog("Changed images...");
        step_progress_bar_dialog();
        if (!list_changed_images(*database, &list))
            return false;
    }
    for (const char *name : {"scouting.dat", "teams.dat", "trades.dat", "weather.dat", "world.dat"})
        list.add_existing('z', name);
    step_progress_bar_dialog();
    for (const std::unique_ptr<LEAGUE_FILES_UPLOAD_ENTRY> &entry : choices->entries)
        if (entry)
            list_league_records(*database, *entry, &list);
    list_games_and_messages(*database, *choices, &list);
    // Closed explicitly before the test, because buffered lines may reach the disk only now. A
    // full disk would show up here and not at the single writes.
    file.close();
    if (!file) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_files - could not create text file");
        return false;
    }
    if (app_state.config.get_int("cache_templates") != 1)
        clear_templates();
    choices->listed_files = list.count;
    return true;
}

// Works from the list file on disk and not from anything create_league_files_list keeps in memory,
// so that function must have run first. A failure before packing returns early; later ones end in
// the status text at the bottom.
bool create_league_files_archive(LEAGUE_FILES_UPLOAD_CHOICES *choices)
{
    if (!choices) {
        error_msgbox("create_league_files_archive - missing parameter 'dialog'");
        return false;
    }
    DATABASE *database = online_acts::loaded_database();
    FOLDER destination;
    if (!database || !database->import_export_folder
        || !set_folder_to_path(choices->destination.c_str(), &destination, true)) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not create or open target folder",
                     choices->destination.c_str());
        return false;
    }
    std::vector<std::string> lines;
    if (!read_list_lines(*database, &lines)) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not open text file");
        return false;
    }
    VOND_STRING league_file_name;
    database->get_league_file_name(&league_file_name);
    const VOND_STRING tar_name = league_files_tar_name(league_file_name.c_str());
    // A league file name "abc" gives "abc.tar" for packing and "abc.tar.gz" for the finished
    // archive.
    const std::string compressed_name = std::string(tar_name.c_str()) + ".gz";
    // With an empty list no archive and no progress dialog are opened; ok stays false and the
    // status text reports the error.
    bool ok = !lines.empty();
    if (ok) {
        open_progress_bar_dialog("Creating archive", "Adding files...", int32_t(lines.size()) / 20 + 50);
        choices->archive_name = compressed_name.c_str();
        choices->archive_folder = destination;
        TAR_FILE archive;
        if (!archive.create_archive(tar_name.c_str(), destination)) {
            error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not open target file",
                         destination.native_path(tar_name.c_str()).c_str());
            ok = false;
        } else {
            // Finishing and closing are attempted even when a file could not be added, which is
            // why ok stands last in the condition below. With ok in front, a failed packing would
            // skip both calls.
            ok = add_listed_files(*database, lines, &archive);
            // A failed packing leaves the partial tar for a look.
            ok = archive.finish_archive() && archive.close() && ok;
        }
        if (ok) {
            update_progress_bar_dialog("Compressing archive...");
            ok = gzip_file(tar_name.c_str(), destination, compressed_name.c_str());
            // The tar file goes whether or not the compression worked; only a failed packing,
            // which never gets here, keeps it.
            destination.delete_file(tar_name.c_str());
        }
        close_progress_bar_dialog();
    }
    choices->status_text = ok ? ("Created archive file " + compressed_name + " in destination folder").c_str()
                              : ("Error! Could not create archive file " + compressed_name).c_str();
    return ok;
}

// A missing file and an unreadable one both give an empty text. To the FTP download that means no
// earlier time is known, so any time text the server reports counts as new.
VOND_STRING read_online_league_file_time(const FOLDER &settings)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(settings, ONLINE_LEAGUE_FILE_TIME_NAME, DATA_FILE_READ, 0);
    if (!file)
        return VOND_STRING("");
    std::unique_ptr<char[]> text;
    const bool read = file->get_string(&text);
    close_data_file(file);
    return VOND_STRING(read && text ? text.get() : "");
}

// Writes to an unused name beside the real file and moves it into place only when complete, so a
// failed write leaves the earlier time as it was. download_league_file does not call this; it
// hands the new time back in remote_time.
bool write_online_league_file_time(const FOLDER &settings, const char *time_text)
{
    const std::string part = unused_name_beside(settings, ONLINE_LEAGUE_FILE_TIME_NAME);
    std::unique_ptr<DATA_FILE> file = open_data_file(settings, part.c_str(), DATA_FILE_WRITE, 0);
    if (!file)
        return false;
    const bool written = file->put_string(time_text ? time_text : "");
    // The order matters: closing comes first so that it happens even after a failed write, and the
    // move is tried only when both succeeded. Any failure removes the temporary file.
    if (!close_data_file(file) || !written || !settings.move_file(part.c_str(), settings, ONLINE_LEAGUE_FILE_TIME_NAME)) {
        settings.delete_file(part.c_str());
        return false;
    }
    return true;
}

namespace {

// The FTP half of the download: true once the server's file is in target.
bool download_league_file_by_ftp(const DATABASE &database, const FTP_SETTINGS &account, const FOLDER &target,
                                 const std::string &server_name, const VOND_STRING &stored_time,
                                 VOND_STRING *error_text, VOND_STRING *remote_time)
{
    static constexpr const char *WHERE = " You'll find the FTP options in the Game Setup screen.";
    // The settings are checked before a dialog or connection is opened, and each message tells the
    // user what to fill in.
    if (account.host.is_empty()) {
        *error_text = (std::string("Please enter a host name first.") + WHERE).c_str();
        return false;
    }
    if (account.user_name.is_empty()) {
        *error_text = (std::string("Please enter the FTP user name first.") + WHERE).c_str();
        return false;
    }
    // This range also makes the cast to uint16_t below lossless; 65536 would otherwise turn into
    // port 0.
    if (account.port < 1 || account.port > 65535) {
        *error_text = (std::string("Please enter a valid FTP port first.") + WHERE).c_str();
        return false;
    }
    open_progress_bar_dialog("Load online league file", "Please wait, opening FTP client...", 5);
    FTP_CLIENT client;
    update_progress_bar_dialog("Please wait, configuring FTP client...");
    step_progress_bar_dialog();
    client.set_timeout();
    update_progress_bar_dialog("Please wait, opening FTP connection...");
    step_progress_bar_dialog();
    if (!client.open(account.host.c_str(), account.user_name.c_str(), account.password.c_str(),
                     uint16_t(account.port), get_effective_ftp_mode(&database, account.mode),
                     account.use_secure_connection)) {
        *error_text = "Error: Could not open a connection to the FTP server.";
        return false;
    }
    update_progress_bar_dialog("Please wait, opening directory on server...");
    step_progress_bar_dialog();
    // Must precede the calls below, which give the server a bare file name that is looked up in
    // the current remote directory.
    if (!ftp_change_remote_folder(&client, true, true, account.remote_path)) {
        *error_text = "Error: Could not open FTP export directory.";
        return false;
    }
    update_progress_bar_dialog("Please wait, reading file information...");
    step_progress_bar_dialog();
    char time_text[64] = "";
    if (!client.get_remote_file_mod_time(server_name.c_str(), time_text)) {
        *error_text = "Error: Could not get file information.";
        return false;
    }
    *remote_time = time_text;
    // The texts are compared for equality only, so any difference counts as an update, even an
    // older time. Having nothing new returns false like an error, but remote_time is already set
    // by then.
    if (*remote_time == stored_time) {
        *error_text = "There is no updated league file available on the server.";
        return false;
    }
    open_progress_bar_dialog("Downloading online league file", "Please wait, downloading league file...", 100, 1);
    // An earlier copy is removed before the transfer, so what lies under this name afterwards
    // comes from this download.
    target.delete_file(server_name.c_str());
    // Progress, callback and size limit have to be in place before get starts the transfer.
    reset_league_file_download_progress();
    client.download_progress_callback = league_file_download_progress;
    client.max_download_bytes = league_file_download_limit_bytes();
    if (!client.get(target, server_name.c_str())) {
        *error_text = ("Error: Could not download file: " + client.last_error() + ".").c_str();
        return false;
    }
    return true;
}

// Unlike the FTP way, this has no time check: the file is fetched on each call and remote_time
// stays empty.
bool download_league_file_by_http(const FTP_SETTINGS &account, const FOLDER &target, const std::string &server_name,
                                  VOND_STRING *error_text)
{
    update_progress_bar_dialog("Downloading file...");
    step_progress_bar_dialog();
    HTTP_PROGRESS client;
    client.max_download_bytes = league_file_download_limit_bytes();
    const VOND_STRING address = join_url(account.url.c_str(), server_name.c_str());
    bool is_loaded = false;
    {
        // The inner block ends the wait object's life right after the transfer, before the error
        // text is made and the file deleted.
        const HTTP_WAIT wait(&client, "Downloading online league file", "Please wait, downloading league file...");
        is_loaded = client.load_file(server_name.c_str(), address.c_str(), &target);
    }
    if (!is_loaded) {
        *error_text = (std::string("Error: could not load file ") + address.c_str() + ": " + client.last_error() + ".").c_str();
        // Removes whatever a broken transfer left behind, so a partial archive is not taken for a
        // whole one.
        target.delete_file(server_name.c_str());
        return false;
    }
    return true;
}

}   // namespace

// archive_name works both ways: it comes in as the compressed file's name on the server, or empty
// to derive it from the settings, and goes out as the name of the unpacked tar file in target.
// True means that tar file is ready; on false, error_text says why.
bool ONLINE_LEAGUE_FILE_ENGINE::download_league_file(const FOLDER &target, VOND_STRING *archive_name,
                                                     VOND_STRING *error_text, VOND_STRING *remote_time)
{
    *error_text = "";
    *remote_time = "";
    DATABASE *database = online_acts::loaded_database();
    if (!database || !database->settings_folder) {
        *error_text = "Error: No database loaded.";
        return false;
    }
    const FTP_SETTINGS &account = database->world->league_file_download;
    // The stored time is used only when online_world_id is 0. Otherwise it is left empty, so a
    // time kept from an earlier download does not hold this one back.
    const VOND_STRING stored_time = database->world->online_world_id == 0
        ? read_online_league_file_time(*database->settings_folder)
        : VOND_STRING("");
    std::string server_name = archive_name->c_str();
    std::string local_name;
    if (!server_name.empty()) {
        // The name must stay a plain file name of the target folder.
        if (server_name.size() <= 3 || !is_plain_file_name(server_name) || server_name[0] == '.') {
            *error_text = ("Error: invalid league file name " + server_name).c_str();
            return false;
        }
        // The caller's name is expected to end in ".gz": "abc.tar.gz" becomes "abc.tar".
        local_name = server_name.substr(0, server_name.size() - 3);
    } else {
        // The league's name, as the commissioner's archive is named.
        const VOND_STRING &name =
            account.league_file_name.is_empty() ? database->saved_game_name : account.league_file_name;
        // Uses the same function as the packing side, so both arrive at the same file name from
        // the same league name.
        local_name = league_files_tar_name(name.c_str()).c_str();
        server_name = local_name + ".gz";
    }
    *archive_name = local_name.c_str();
    const bool is_fetched =
        account.use_ftp
            ? download_league_file_by_ftp(*database, account, target, server_name, stored_time, error_text, remote_time)
            : download_league_file_by_http(account, target, server_name, error_text);
    bool is_unpacked = false;
    if (is_fetched) {
        update_progress_bar_dialog("Unpacking files...");
        step_progress_bar_dialog();
        // Unpacking stays in the target folder, from server_name to local_name. If it fails, its
        // message becomes the error text; after a failed fetch this is skipped and the fetch's own
        // message stands.
        is_unpacked = gunzip_downloaded_league_file(target, server_name.c_str(), local_name.c_str());
        if (!is_unpacked)
            *error_text = ("Error: could not unpack " + server_name).c_str();
    }
    // The HTTP way steps the caller's dialog; the FTP way opened its own.
    if (account.use_ftp)
        close_progress_bar_dialog();
    return is_unpacked;
}
