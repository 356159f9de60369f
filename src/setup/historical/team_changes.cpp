// team_changes.cpp - the coming real season's teams of a historical league.
#include "setup/historical/team_changes.h"

#include <cstring>

#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "platform/vond_string.h"
#include "setup/historical/db_entry.h"
#include "setup/historical/historical_folder.h"

namespace {

constexpr int NAME_WORDS = 6;

// The words of a text split at single blanks, counted from 1; two blanks
// in a row give an empty word.
std::vector<std::string> words_of(const std::string &text)
{
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        const size_t blank = text.find(' ', start);
        words.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    return words;
}

bool is_joined_word(const std::string &nickname)
{
    static constexpr const char *JOINED[] = {"Jays", "Citys", "Sox", "Caps", "Stockings", ".45's"};
    for (const char *word : JOINED)
        if (nickname == word)
            return true;
    return false;
}

}   // namespace

bool read_historical_team_lines(const char *folder_path, int32_t year,
                                std::vector<std::unique_ptr<CSV_FIELD_LIST>> *lines)
{
    lines->clear();
    FOLDER folder;
    if (!point_at_historical_folder(folder_path, &folder))
        return false;
    TEXT_FILE file;
    if (!file.open(folder, TEXT_FILE_READ, false, HISTORICAL_TEAMS_FILE))
        return false;
    std::vector<char> buffer(HISTORICAL_TEAMS_LINE_LIMIT + 1);
    while (file.read_line(buffer.data(), HISTORICAL_TEAMS_LINE_LIMIT + 1)) {
        VOND_STRING line(buffer.data());
        std::unique_ptr<CSV_FIELD_LIST> fields = make_csv_field_list(&line);
        if (leading_number(get_csv_field(fields.get(), TEAM_FIELD_YEAR).c_str()) != year)
            continue;
        if (fields->count() < 2) {
            lines->clear();
            return false;
        }
        const VOND_STRING &league_code = get_csv_field(fields.get(), TEAM_FIELD_LEAGUE);
        if (league_code.equals_text("AL") || league_code.equals_text("NL"))
            lines->push_back(std::move(fields));
    }
    return true;
}

void split_historical_team_name(const char *full_name, std::string *city, std::string *nickname)
{
    std::string text = std::string(full_name ? full_name : "") + " ";
    for (size_t at = text.find("45 s"); at != std::string::npos; at = text.find("45 s", at))
        text.replace(at, 4, "45s");
    city->clear();
    nickname->clear();
    if (text == "Los Angeles Angels of Anaheim ") {
        *city = "Los Angeles";
        *nickname = "Angels";
        return;
    }
    if (text == "Tampa Bay Devil Rays ") {
        *city = "Tampa Bay";
        *nickname = "Devil Rays";
        return;
    }
    const std::vector<std::string> words = words_of(text);
    auto word = [&](int n) { return n >= 1 && n <= static_cast<int>(words.size()) ? words[n - 1] : std::string(); };
    int stop = 0;   // the word the walk stopped at; 0 when it ran out
    for (int n = NAME_WORDS; n >= 1; --n) {
        if (word(n).empty())
            continue;
        *nickname = word(n) + *nickname;
        if (is_joined_word(*nickname)) {
            *nickname = " " + *nickname;
            continue;
        }
        stop = n;
        break;
    }
    // A name of joined words only keeps no leading blank.
    if (!nickname->empty() && (*nickname)[0] == ' ')
        nickname->erase(0, 1);
    for (int n = 1; n < stop; ++n) {
        if (word(n).empty())
            continue;
        if (!city->empty())
            *city += " ";
        *city += word(n);
    }
}

double historical_park_factor(const VOND_STRING &field)
{
    return (leading_number(field.c_str()) + 100) / 200.0;
}

int historical_games_per_team(int32_t year)
{
    if (year == 1919)
        return 140;
    if (year <= 1871)
        return 30;
    if (year <= 1873)
        return 50;
    if (year <= 1878)
        return 60;
    if (year <= 1882)
        return 84;
    if (year == 1883)
        return 98;
    if (year <= 1885)
        return 112;
    if (year <= 1887)
        return 126;
    if (year <= 1892)
        return 154;
    if (year <= 1897)
        return 132;
    if (year <= 1899)
        return 154;
    if (year <= 1903)
        return 140;
    if (year <= 1960)
        return 154;
    return 162;
}

void retarget_historical_transactions(LEAGUE *league, const char *old_abbr, const char *old_historical_id,
                                      const char *new_text)
{
    if (!league || !league->world || !new_text)
        return;
    auto names_team = [&](const VOND_STRING &text) {
        return !text.is_empty() && ((old_abbr && *old_abbr && text.equals_text(old_abbr))
                                    || (old_historical_id && *old_historical_id && text.equals_text(old_historical_id)));
    };
    for (int32_t i = 0; i < league->historical_transactions.count(); ++i) {
        LEAGUE_HISTORICAL_TRANSACTION *move = league->historical_transactions.get(i);
        if (!move || !move->date.is_after(league->world->current_date))
            continue;
        if (names_team(move->from_team_ref))
            move->from_team_ref.set(new_text);
        if (names_team(move->to_team_ref))
            move->to_team_ref.set(new_text);
    }
}
