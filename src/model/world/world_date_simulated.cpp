// world_date_simulated.cpp - the date of the last simulated day, kept in the
// league's settings folder, and the clean-up of news text-file lines that a
// database saved earlier never reached.
#include "model/world/world.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"
#include "utilities/txt_file_cache.h"

namespace {

constexpr const char *LAST_DATE_FILE_NAME = "last_date_simulated.dat";
constexpr const char *CLEAN_UP_QUESTION =
    "The game has found entries in text files which are newer than the current game date and need to be "
    "deleted. This can happen if the game crashed or if you restored an incomplete backup. Click OK to delete "
    "the unneeded entries.";
constexpr int DATE_TEXT_STYLE = 2;

// The kinds of league and team text file, between "<owner>_<id>" and ".txt".
constexpr const char *OWNER_FILE_KINDS[] = {"_transactions.txt", "_all_transactions.txt", "_news.txt",
                                            "_injuries.txt"};

// The date a line begins with: eight digits YYYYMMDD and a tab; unset for a
// line of another shape or a date that does not exist.
CALENDAR_DATE line_date(const std::string &text, size_t start, size_t end)
{
    CALENDAR_DATE date;
    constexpr size_t DIGITS = 8;
    if (end - start <= DIGITS || text[start + DIGITS] != '\t')
        return date;
    int number[DIGITS];
    for (size_t i = 0; i < DIGITS; ++i) {
        const char c = text[start + i];
        if (c < '0' || c > '9')
            return date;
        number[i] = c - '0';
    }
    const int year = number[0] * 1000 + number[1] * 100 + number[2] * 10 + number[3];
    const int month = number[4] * 10 + number[5];
    const int day = number[6] * 10 + number[7];
    if (year == 0 || month < 1 || month > 12 || day < 1
        || day > get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month)))
        return date;
    date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    return date;
}

bool world_date_simulated_read_whole_file(const FOLDER &folder, const char *name, std::string *contents)
{
    FILE *file = folder.open_file("rb", name);
    if (!file)
        return false;
    char block[65536];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        contents->append(block, got);
    const bool read = !std::ferror(file);
    std::fclose(file);
    return read;
}

// Writes the bytes to name + ".tmp", pushes them to the disk and renames the
// file over name, so the text file is either the old one or the new one.
bool replace_file_contents(const FOLDER &folder, const char *name, const char *bytes, size_t length)
{
    const std::string real_name = folder.existing_name(name);
    const std::string temporary = real_name + ".tmp";
    FILE *file = folder.open_file("wb", temporary.c_str());
    if (!file)
        return false;
    bool written = std::fwrite(bytes, 1, length, file) == length;
    written = std::fflush(file) == 0 && written;
    written = fsync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (written)
        written = std::rename(folder.native_path(temporary.c_str()).c_str(),
                              folder.native_path(real_name.c_str()).c_str()) == 0;
    if (!written) {
        folder.delete_file(temporary.c_str());
        return false;
    }
    const int directory = open(folder.native_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
    return true;
}

// The lines from start on: every line end, and a last line without one.
int32_t world_date_simulated_count_lines(const std::string &text, size_t start)
{
    int32_t lines = 0;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] == '\n')
            ++lines;
    if (start < text.size() && text.back() != '\n')
        ++lines;
    return lines;
}

}   // namespace

void WORLD::write_last_date_simulated() const
{
    if (!database || !database->settings_folder)
        return;
    // The date is written over the last one in place: a file emptied and
    // written again is pushed to the disk at its close by the file system,
    // which made this daily write wait on the disk. The update open makes
    // a missing file with its header, so the first day's file is the same
    // bytes with no look for it first.
    const FOLDER &settings = *database->settings_folder;
    std::unique_ptr<DATA_FILE> file =
        open_data_file_savely(DATA_FILE_UPDATE, settings, LAST_DATE_FILE_NAME, false, BYTE_ORDER_HEADER);
    if (!file)
        return;
    CALENDAR_DATE date = current_date;
    file->seek(0, false);
    file->put_client(&date);
    file->close();
}

void WORLD::check_date_simulated(CALENDAR_DATE database_date)
{
    if (!database || !database->settings_folder || !database->settings_folder->file_exists(LAST_DATE_FILE_NAME))
        return;
    const FOLDER &settings = *database->settings_folder;
    std::unique_ptr<DATA_FILE> file =
        open_data_file_savely(DATA_FILE_READ, settings, LAST_DATE_FILE_NAME, false, BYTE_ORDER_HEADER);
    if (!file)
        return;
    CALENDAR_DATE stored;
    const bool read = file->get_client(&stored);
    file->close();
    if (!read || stored.day == 0 || stored.month == 0 || stored.year == 0)
        return;
    if (!database_date.is_before(stored))
        return;
    if (msgbox("Question", CLEAN_UP_QUESTION, MSGBOX_OK_CANCEL) != MSGBOX_ANSWER_OK)
        return;
    update_progress_bar_dialog("Cleaning up text files...");
    const std::string message = std::string("Looks like the game or the OS crashed w/o saving the database! ")
        + "Last simulated date = " + get_date_text(DATE_TEXT_STYLE, stored).c_str()
        + ", last game date in database = " + get_date_text(DATE_TEXT_STYLE, database_date).c_str();
    add_to_log_file("WORLD::check_date_simulated", message.c_str());
    // Lines still in the cache belong to these files: they are cut with them.
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();

    const auto clean_owner_files = [&](const FOLDER *folder, const char *owner, int32_t id) {
        if (!folder)
            return;
        for (const char *kind : OWNER_FILE_KINDS) {
            const std::string name = std::string(owner) + std::to_string(id) + kind;
            if (folder->file_exists(name.c_str()))
                delete_inconsistent_data(*folder, name.c_str(), database_date);
        }
    };
    for (int32_t i = 0; i < leagues.count(); ++i)
        if (const LEAGUE *league = leagues.get(i); league && !league->league_inactive)
            clean_owner_files(database->league_news_folder.get(), "league_", league->league_id);
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (const TEAM *team = database->teams.get(i))
            clean_owner_files(database->team_news_folder.get(), "team_", team->team_id);
    if (const FOLDER *players = database->player_news_folder.get()) {
        for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
            const PLAYER *player = database->players_by_id.get(i);
            const std::string name = "player_" + std::to_string(player ? player->player_id : 0) + "_history.txt";
            if (player && players->file_exists(name.c_str()))
                delete_inconsistent_data(*players, name.c_str(), database_date);
        }
    }
    write_last_date_simulated();
}

bool WORLD::delete_inconsistent_data(const FOLDER &folder, const char *file_name, CALENDAR_DATE database_date) const
{
    std::string text;
    if (!world_date_simulated_read_whole_file(folder, file_name, &text))
        return false;
    size_t cut = std::string::npos;
    for (size_t start = 0; start < text.size() && cut == std::string::npos;) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const CALENDAR_DATE date = line_date(text, start, end);
        if (date.is_set() && database_date.is_before(date))
            cut = start;
        start = end + 1;
    }
    if (cut == std::string::npos)
        return true;
    const int32_t deleted_lines = world_date_simulated_count_lines(text, cut);
    if (!replace_file_contents(folder, file_name, text.data(), cut))
        return false;
    const std::string message = "Deleted " + std::to_string(deleted_lines) + " lines from " + file_name
        + " because the game date of that line has been greater than the database game date.";
    add_to_log_file("WORLD::delete_inconsistent_data", message.c_str());
    return true;
}
