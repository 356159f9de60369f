// database_texts.cpp - small services of the league database: names and
// abbreviations by id, money texts, the main league and season year, the
// schedule queries, the report images and the almanac list.
#include "model/world/database.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/export.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"
#include "utilities/string_ring.h"

namespace {

// The functions here that return a text by reference each keep a static ring of this size, shared
// by all DATABASE objects. A caller can therefore use a few results of one function side by side,
// such as two team names in one sentence, and calls to the other functions do not use up those
// slots.
constexpr int TEXT_RING_SIZE = 3;
// Measured on the whole digit text, so a decimal amount spends 3 of it on the point and two
// decimals: 97 digits before the point still pass, 98 give the error text.
constexpr size_t LONGEST_MONEY_DIGITS = 100;
constexpr const char *MONEY_ERROR_TEXT = "#ERROR";
constexpr int GAME_DESCRIPTION_DATE_STYLE = 2;   // month/day/year

// The reference returned is a ring slot and not the record the text came from. A caller that keeps
// the text across further calls of the same function needs its own copy.
const VOND_STRING &ring_text(STRING_RING<TEXT_RING_SIZE> &ring, const char *text)
{
    VOND_STRING &result = ring.next();
    result.set(text);
    return result;
}

// "$", a minus for a negative amount, then the digits with a "," before
// each digit (not the first) whose remaining count, up to the end of the
// integer part, is a multiple of 3.
const VOND_STRING &money_text(STRING_RING<TEXT_RING_SIZE> &ring, bool negative, const std::string &digits,
                              size_t fraction_length)
{
    if (digits.size() > LONGEST_MONEY_DIGITS)
        return ring_text(ring, MONEY_ERROR_TEXT);
    // fraction_length includes the point, so "1234.50" with 3 leaves an integer part of 4. The
    // subtraction is unsigned, so digits must never be shorter than fraction_length.
    const size_t integer_length = digits.size() - fraction_length;
    std::string text = negative ? "$-" : "$";
    for (size_t i = 0; i < digits.size(); ++i) {
        // For "1234567" the commas go in at i = 1 (6 digits left) and i = 4 (3 left), giving
        // "$1,234,567". The bound on i keeps commas out of the decimals and stops the unsigned
        // difference from wrapping.
        if (i > 0 && i < integer_length && (integer_length - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return ring_text(ring, text.c_str());
}

double shown_coefficient(const WORLD *world)
{
    return world ? world->financial_coefficient : 1.0;
}

// A coefficient of 0 or below would divide by zero: such a world setting
// parses as 1.
double parsing_coefficient(const WORLD *world)
{
    // Formatting uses the raw setting and parsing this guarded one, so the two are inverse only
    // for a positive coefficient. At 0 each amount shows as "$0", while an entered amount is read
    // unscaled.
    const double coefficient = shown_coefficient(world);
    return coefficient > 0.0 ? coefficient : 1.0;
}

// The working copy of a money text: the first "$" gone, then each "," (and,
// when asked, each ".") that is not the first character.
std::string strip_money_text(const char *text, bool points_too)
{
    std::string copy(text);
    // The "$" has to go first because it stands before the minus: "$-1,500" becomes "-1,500" and
    // then "-1500". With the "$" still in front, atol and atof would find no number and return 0.
    const size_t dollar = copy.find('$');
    if (dollar != std::string::npos)
        copy.erase(dollar, 1);
    const auto strip = [&copy](char separator) {
        // Position 0 ends the loop so that a leading point survives: ".75" stays as it is and
        // reads as 0 whole units instead of turning into 75.
        for (size_t found = copy.find(separator); found != std::string::npos && found != 0;
             found = copy.find(separator))
            copy.erase(found, 1);
    };
    strip(',');
    if (points_too)
        strip('.');
    return copy;
}

bool league_counts(const LEAGUE *league)
{
    return league && !league->league_inactive;
}

}  // namespace

const VOND_STRING &DATABASE::get_league_name(int32_t league_id) const
{
    static STRING_RING<TEXT_RING_SIZE> ring;
    // Id 0 stands for no league and is not looked up. A missing or unnamed league gives a single
    // blank, never an empty text.
    const LEAGUE *league = league_id != 0 ? get_league(league_id) : nullptr;
    return ring_text(ring, league && !league->name.is_empty() ? league->name.c_str() : " ");
}

const VOND_STRING &DATABASE::get_league_abbr(int32_t league_id) const
{
    static STRING_RING<TEXT_RING_SIZE> ring;
    const LEAGUE *league = league_id != 0 ? get_league(league_id) : nullptr;
    return ring_text(ring, league && !league->abbr.is_empty() ? league->abbr.c_str() : " ");
}

const VOND_STRING &DATABASE::get_team_name(int32_t team_id, bool with_nickname) const
{
    static STRING_RING<TEXT_RING_SIZE> ring;
    const TEAM *team = get_team(team_id);
    // The test looks at the name alone, so a team that has only a nickname also gives the blank,
    // whatever with_nickname asks for.
    if (!team || team->name.is_empty())
        return ring_text(ring, " ");
    return ring_text(ring, team->get_name_copy(with_nickname).c_str());
}

const VOND_STRING &DATABASE::get_team_name_with_nickname(const TEAM *team) const
{
    static STRING_RING<TEXT_RING_SIZE> ring;
    if (!team || team->name.is_empty())
        return ring_text(ring, " ");
    return ring_text(ring, team->get_name_copy(true).c_str());
}

const VOND_STRING &DATABASE::get_team_abbr(int32_t team_id) const
{
    static STRING_RING<TEXT_RING_SIZE> ring;
    const TEAM *team = get_team(team_id);
    return ring_text(ring, team && !team->abbr.is_empty() ? team->abbr.c_str() : "-");
}

const VOND_STRING &DATABASE::get_team_nickname(int32_t team_id) const
{
    static STRING_RING<TEXT_RING_SIZE> ring;
    const TEAM *team = get_team(team_id);
    if (!team)
        return ring_text(ring, "");
    // A team without a nickname answers with its plain name; only an unknown team is sure to give
    // the empty text.
    return ring_text(ring, !team->nickname.is_empty() ? team->nickname.c_str() : team->name.c_str());
}

const VOND_STRING &DATABASE::get_team_name_in_year(int32_t team_id, int32_t) const
{
    static STRING_RING<TEXT_RING_SIZE> ring;
    const TEAM *team = get_team(team_id);
    // A team's names of past years come with its history; until then the
    // current name stands for every year.
    return ring_text(ring, team ? team->get_name_copy(true).c_str() : "-");
}

const VOND_STRING &DATABASE::get_team_abbr_in_year(int32_t team_id, int32_t year) const
{
    static STRING_RING<TEXT_RING_SIZE> ring;
    const TEAM *team = get_team(team_id);
    return ring_text(ring, team ? team->get_abbr_in_year(year).c_str() : "-");
}

const VOND_STRING &DATABASE::get_player_name(int32_t player_id, bool with_nickname) const
{
    static STRING_RING<TEXT_RING_SIZE> ring;
    const PLAYER *player = get_player(player_id);
    if (!player)
        return ring_text(ring, " ");
    const VOND_STRING &name = player->get_full_name(with_nickname);
    return ring_text(ring, name.is_empty() ? " " : name.c_str());
}

const VOND_STRING &DATABASE::format_money(int32_t amount) const
{
    static STRING_RING<TEXT_RING_SIZE> ring;
    // The rounding comes after the coefficient, with halves going away from zero: 1001 at a
    // coefficient of 0.5 is 500.5 and shows as "$501".
    const double shown = std::round(static_cast<double>(amount) * shown_coefficient(world.get()));
    // The limit lies just under the largest long long, about 9.22e18, so the cast below stays
    // defined. NaN and infinity are caught by the first test.
    if (!std::isfinite(shown) || std::fabs(shown) > 9.0e18)
        return ring_text(ring, MONEY_ERROR_TEXT);
    const long long whole = static_cast<long long>(shown);
    // money_text writes the minus itself and wants bare digits, so the sign is dropped here in
    // unsigned arithmetic: -1500 gives 1500 and then "$-1,500".
    const unsigned long long magnitude =
        whole < 0 ? 0ULL - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
    return money_text(ring, whole < 0, std::to_string(magnitude), 0);
}

const VOND_STRING &DATABASE::format_money_decimal(double amount) const
{
    static STRING_RING<TEXT_RING_SIZE> ring;
    const double shown = amount * shown_coefficient(world.get());
    if (!std::isfinite(shown))
        return ring_text(ring, MONEY_ERROR_TEXT);
    // The largest double takes 309 digits before the point.
    char buffer[400];
    // Printed without its sign for the same reason. The 3 passed to money_text covers the point
    // and both decimals, so -1234.5 becomes "1234.50" and then "$-1,234.50".
    const int length = std::snprintf(buffer, sizeof buffer, "%.2f", std::fabs(shown));
    // snprintf returns the length it needed, so a result of the buffer's size or more means the
    // text was cut short.
    if (length < 0 || static_cast<size_t>(length) >= sizeof buffer)
        return ring_text(ring, MONEY_ERROR_TEXT);
    const std::string digits(buffer, static_cast<size_t>(length));
    return money_text(ring, shown < 0, digits, 3);
}

int32_t DATABASE::parse_money(const char *text) const
{
    if (!text || !*text)
        return 0;
    // Points count as separators here, so "1,500" and "1.500" both read as 1500. The division
    // undoes what format_money multiplied in: at a coefficient of 2, "$3,000" comes back as 1500.
    const long value = std::atol(strip_money_text(text, true).c_str());
    return round_to_int(static_cast<double>(value) / parsing_coefficient(world.get()));
}

double DATABASE::parse_money_decimal(const char *text) const
{
    if (!text || !*text)
        return 0.0;
    // The point is kept as the decimal point and only commas go, so "$1,234.50" reads as 1234.5
    // before the division.
    return std::atof(strip_money_text(text, false).c_str()) / parsing_coefficient(world.get());
}

SCHEDULED_GAME *DATABASE::get_scheduled_game(int32_t game_id) const
{
    // Game ids start at 1 and slots at 0, so id 1 is slot 0 and an id equal to the count is the
    // last slot.
    if (!world || game_id < 1 || game_id > world->schedule.count())
        return nullptr;
    return world->schedule.get(game_id - 1);
}

SCHEDULED_GAME *DATABASE::get_last_played_game(int32_t team_id) const
{
    if (!world)
        return nullptr;
    SCHEDULED_GAME *latest = nullptr;
    for (int32_t slot = 0; slot < world->schedule.count(); ++slot) {
        SCHEDULED_GAME *game = world->schedule.get(slot);
        if (!game || !game->played || game->deleted || (game->home_team != team_id && game->away_team != team_id))
            continue;
        // Packs the date into one number that sorts by calendar: 9 April 2024 becomes 20240409,
        // which is above 20240331.
        const auto key = [](const SCHEDULED_GAME &g) { return (g.year * 100 + g.month) * 100 + g.day; };
        // The comparison is strict, so of two games on the same day the one in the lower slot is
        // kept.
        if (!latest || key(*game) > key(*latest))
            latest = game;
    }
    return latest;
}

LEAGUE *DATABASE::get_main_league() const
{
    // While a MAIN_LEAGUE_HELD object lives, the stored answer is returned without a scan. It does
    // not follow later changes to the leagues until renew_held_main_league is called.
    return main_league_held ? held_main_league : find_main_league();
}

// was_held is read before the body raises the flag, so nested holds unwind properly: the inner one
// puts back true and only the outermost one ends the holding.
DATABASE::MAIN_LEAGUE_HELD::MAIN_LEAGUE_HELD(const DATABASE &database)
    : holder(database), was_held(database.main_league_held)
{
    holder.held_main_league = holder.find_main_league();
    holder.main_league_held = true;
}

DATABASE::MAIN_LEAGUE_HELD::~MAIN_LEAGUE_HELD()
{
    // An outer hold keeps the answer found last, which is the one it stands at.
    holder.main_league_held = was_held;
}

void DATABASE::renew_held_main_league() const
{
    // Without a hold there is nothing to renew, since get_main_league then searches afresh on each
    // call.
    if (main_league_held)
        held_main_league = find_main_league();
}

LEAGUE *DATABASE::find_main_league() const
{
    if (!world)
        return nullptr;
    const auto strongest = [this](bool majors_only) -> LEAGUE * {
        LEAGUE *best = nullptr;
        for (int32_t slot = 0; slot < world->leagues.count(); ++slot) {
            LEAGUE *league = world->leagues.get(slot);
            if (!league_counts(league) || (majors_only && league->league_level != LEAGUE_LEVEL_MAJOR))
                continue;
            // A negative rating rules a league out. Equal ratings go to the later slot because of
            // the >=: with 50, 60 and 60 the third league wins.
            if (league->avg_rating_overall >= 0 && (!best || league->avg_rating_overall >= best->avg_rating_overall))
                best = league;
        }
        return best;
    };
    // Lower levels are considered only when no active major league has a usable rating, so a
    // stronger minor league never displaces a major one. The result is null if no league qualifies
    // at all.
    LEAGUE *major = strongest(true);
    return major ? major : strongest(false);
}

int32_t DATABASE::get_league_year(int32_t league_id) const
{
    // The year comes from the first source that exists: the league asked for, the main league, the
    // league currently selected, the world's date. 0 is left for a database without a world.
    if (const LEAGUE *league = get_league(league_id))
        return league->season_year;
    if (const LEAGUE *main = get_main_league())
        return main->season_year;
    if (const LEAGUE *current = get_league(app_state.current_league_id))
        return current->season_year;
    return world ? world->current_date.year : 0;
}

uint8_t DATABASE::get_league_level(int32_t league_id) const
{
    const LEAGUE *league = get_league(league_id);
    return league ? league->league_level : 0;
}

int32_t DATABASE::get_team_league_id(int32_t team_id) const
{
    const TEAM *team = get_team(team_id);
    return team ? team->league_id : 0;
}

void DATABASE::refresh_report_images()
{
    if (!images_folder)
        return;
    export_styles_link.install_report_styles(this);
    copy_custom_template_images();
}

void DATABASE::copy_custom_template_images()
{
    // Tested again here so that the function can also be called by itself, without
    // refresh_report_images.
    if (!images_folder)
        return;
    FOLDER templates("$MYCUSTDATA/templates/images", true);
    std::vector<FOLDER_ITEM> files;
    list_folder_entries(templates, &files, false);
    bool copied = false;
    // The copy stands left of the || on purpose: the other way round, the first success would
    // short-circuit the rest and no further file would be copied.
    for (const FOLDER_ITEM &file : files)
        copied = copy_file_unsynced(templates, file.name.c_str(), *images_folder) || copied;
    // The copies reach the disk together, with one wait for the file
    // system rather than a disk flush each.
    if (copied)
        sync_file_system(*images_folder);
}

bool DATABASE::load_almanac_list()
{
    // Cleared before the folders are tried, so a failed load leaves an empty list and not the
    // almanacs of an earlier one.
    clear_almanac_list();
    FOLDER news;
    if (!news.set("$SAVEDGAMES") || !news.enter_subfolder(folder_name.c_str()) || !news.enter_subfolder("news"))
        return false;
    std::vector<FOLDER_ITEM> folders;
    if (!list_folder_entries(news, &folders, true))
        return false;
    for (const FOLDER_ITEM &folder : folders) {
        // The match ignores case and the stored name is lowercased, so "Almanac_2024" is filed as
        // "almanac_2024". A news folder without almanacs still counts as a successful load.
        if (!name_matches_pattern(folder.name.c_str(), "almanac_", MATCH_BEGINS_WITH_IGNORE_CASE))
            continue;
        auto name = std::make_unique<VOND_STRING>(folder.name.c_str());
        name->to_lower();
        almanac_files.add(std::move(name));
    }
    return true;
}

void DATABASE::clear_almanac_list()
{
    add_to_log_file("clear_almanac_list", "Closing alamanc list");
    almanac_files.clear();
}

void DATABASE::get_game_description(VOND_STRING *text) const
{
    const LEAGUE *main_league = get_main_league();
    // Builds "league name, date". Without a main league the name part is empty and the text starts
    // with the comma; without a world the date part is left out.
    text->set(main_league ? main_league->name.c_str() : "");
    if (world) {
        text->append(", ");
        text->append(get_date_text(GAME_DESCRIPTION_DATE_STYLE, world->current_date).c_str());
    }
}
