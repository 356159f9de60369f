// text_handler_support.cpp - argument lookups and token names of the handlers.
#include "engine/texts/text_handler_support.h"

#include <cctype>
#include <cstring>

#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/player_contract.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "platform/vond_string.h"
#include "utilities/text_category.h"

namespace {

// Gives the token handlers their common tools. The argument lookups all pass through nth_or_first,
// which fetches an object by kind and number from the category and accepts a null category.
// TEXT_TOKEN_NAME takes a "#n" suffix out of a token name, TEXT_TOKEN_TABLE maps names to codes,
// and set_text writes the result.
void *nth_or_first(const TEXT_CATEGORY *category, intptr_t kind, int n)
{
    if (!category)
        return nullptr;
    void *object = TEXT_CATEGORY::get_argument(kind, category, static_cast<int16_t>(n));
    // A text that asks for the second person but was given one gets the first instead of nothing.
    return object ? object : TEXT_CATEGORY::get_argument(kind, category, 1);
}

}  // namespace

PERSON *text_person_argument(const TEXT_CATEGORY *category, int n)
{
    return static_cast<PERSON *>(nth_or_first(category, TEXT_ARGUMENT_PERSON, n));
}

TEAM *text_team_argument(const TEXT_CATEGORY *category, int n)
{
    return static_cast<TEAM *>(nth_or_first(category, TEXT_ARGUMENT_TEAM, n));
}

GAME *text_game_argument(const TEXT_CATEGORY *category)
{
    return static_cast<GAME *>(nth_or_first(category, TEXT_ARGUMENT_GAME, 1));
}

PLAYER_CONTRACT *text_contract_argument(const TEXT_CATEGORY *category)
{
    return static_cast<PLAYER_CONTRACT *>(nth_or_first(category, TEXT_ARGUMENT_CONTRACT, 1));
}

LEAGUE *text_league_argument(const TEXT_CATEGORY *category, int n)
{
    if (auto *league = static_cast<LEAGUE *>(nth_or_first(category, TEXT_ARGUMENT_LEAGUE, n)))
        return league;
    // Reached when no league was passed at all, not even a first one; the first team's league then
    // stands in, and without a team the result is null.
    const TEAM *team = text_team_argument(category, 1);
    return team ? get_loaded_league(team->league_id) : nullptr;
}

PLAYER *text_person_as_player(PERSON *person)
{
    // Coaches and managers share the person kind; only a player's record
    // has the player fields.
    return dynamic_cast<PLAYER *>(person);
}

TEXT_TOKEN_NAME::TEXT_TOKEN_NAME(const char *name, int highest_index)
{
    const size_t name_length = std::strlen(name);
    // A name this long isn't copied: bare points at the caller's own text, which must outlive this
    // object, and no suffix is looked for.
    if (name_length >= CAPACITY) {
        bare = name;
        length = name_length;
        return;
    }
    std::memcpy(buffer, name, name_length + 1);
    length = name_length;
    // The suffix has room for one digit, so highest_index must not exceed 9. The lowest n found
    // wins, and a single suffix is removed.
    for (int n = 1; n <= highest_index; ++n) {
        const char suffix[3] = {'#', static_cast<char>('0' + n), 0};
        // The search starts at the second character, so a name can't be reduced to nothing by its
        // suffix.
        char *at = length > 1 ? std::strstr(buffer + 1, suffix) : nullptr;
        if (at) {
            // Closes the gap and brings the terminator along: in "person#2 name", 13 long with the
            // suffix at 6, 13 - 6 - 1 = 6 bytes move, leaving "person name" and rank 2.
            std::memmove(at, at + 2, length - static_cast<size_t>(at - buffer) - 1);
            length -= 2;
            rank = n;
            return;
        }
    }
}

TEXT_TOKEN_TABLE::TEXT_TOKEN_TABLE(std::initializer_list<ENTRY> entries)
{
    codes.reserve(entries.size() * 2);
    for (const ENTRY &entry : entries)
        codes.emplace(entry.name, entry.code);
}

void TEXT_TOKEN_TABLE::add(const char *name, int code)
{
    codes.emplace(name, code);
}

// The -1 means unknown, so codes in a table must not be negative.
int TEXT_TOKEN_TABLE::find(std::string_view name) const
{
    const auto found = codes.find(name);
    return found == codes.end() ? -1 : found->second;
}

void set_text(VOND_STRING *out, const char *text)
{
    if (text)
        out->set(text);
}

// Unlike a null pointer in the other overload, an empty string here does replace what out held.
void set_text(VOND_STRING *out, const VOND_STRING &text)
{
    out->set(text.c_str());
}

void capitalise_after_blanks(VOND_STRING *text)
{
    char *c = text->data();
    bool starts_word = true;
    for (; c && *c; ++c) {
        if (starts_word)
            *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        // Just a blank starts a new word, so "left-field line" becomes "Left-field Line"; several
        // blanks in a row keep the flag set.
        starts_word = *c == ' ';
    }
}
