// text_handler_support.h - what the condition and token handlers share: the
// request's objects by kind, a token name without its index suffix, and a
// hashed table from token names to the handler's cases.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

class GAME;
class LEAGUE;
class PERSON;
class PLAYER;
class PLAYER_CONTRACT;
class SUB_LEAGUE;
class TEAM;
class TEXT_CATEGORY;
class VOND_STRING;

// The n-th object of its kind, else the first; null when there is none.
PERSON *text_person_argument(const TEXT_CATEGORY *category, int n);
TEAM *text_team_argument(const TEXT_CATEGORY *category, int n);
GAME *text_game_argument(const TEXT_CATEGORY *category);
PLAYER_CONTRACT *text_contract_argument(const TEXT_CATEGORY *category);
// The n-th league argument, else the first; without any league argument
// the league of the first team.
LEAGUE *text_league_argument(const TEXT_CATEGORY *category, int n);
// The person when his record is a player's, else null.
PLAYER *text_person_as_player(PERSON *person);

// A token name with its index suffix ("#1" up to "#highest", the first
// found, "#1" first, anywhere after the first character) taken out. Names
// too long for any token keep their text and index 1.
class TEXT_TOKEN_NAME {
public:
    TEXT_TOKEN_NAME(const char *name, int highest_index);
    const char *text() const { return bare; }
    std::string_view view() const { return {bare, length}; }
    int index() const { return rank; }

private:
    static constexpr size_t CAPACITY = 96;
    char buffer[CAPACITY] = {};
    const char *bare = buffer;
    size_t length = 0;
    int rank = 1;
};

// Token names to a handler's case numbers, looked up without allocating.
class TEXT_TOKEN_TABLE {
public:
    struct ENTRY {
        const char *name;
        int code;
    };
    TEXT_TOKEN_TABLE(std::initializer_list<ENTRY> entries);
    void add(const char *name, int code);
    int find(std::string_view name) const;   // -1 for a name not in the table

private:
    std::unordered_map<std::string_view, int> codes;
};

// out takes the text; a null text leaves out as it is.
void set_text(VOND_STRING *out, const char *text);
void set_text(VOND_STRING *out, const VOND_STRING &text);
// Upper-cases the first letter of the text and of every letter after a blank.
void capitalise_after_blanks(VOND_STRING *text);
