// text_tokens.h - replacing the [%name] tokens of a chosen text by values of
// the request's objects, family by family.
#pragma once

#include <cstdint>

class TEXT_CATEGORY;
class VOND_STRING;

// Token families, chosen by the start of the lower-cased name: "player",
// "teamplayer", "coach", "human_manager" and "person" (both person), "team",
// "league", "subleague", "game", "batting", "fielding", "pitching",
// "injury", "help"; any other name is general.
enum class TEXT_TOKEN_FAMILY {
    PLAYER,
    TEAMPLAYER,
    PERSON,
    TEAM,
    LEAGUE,
    SUBLEAGUE,
    GAME,
    BATTING,
    FIELDING,
    PITCHING,
    INJURY,
    HELP,
    GENERAL,
    COUNT,
};

// name is lower case; out starts empty. An output left empty becomes a
// single blank.
using TEXT_TOKEN_HANDLER = void (*)(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);

TEXT_TOKEN_FAMILY text_token_family(const char *name);

// Replaces the family's handler; null puts the built-in one back. The
// built-in handlers of the families that read game records give a blank
// without their object and, with it, what a family gives for a name it
// does not know.
void set_text_token_handler(TEXT_TOKEN_FAMILY family, TEXT_TOKEN_HANDLER handler);
// A general token (such as "ballpark") that needs a record: the handler
// answers that name only. Null removes it. At most 32 names.
bool set_general_token_handler(const char *name, TEXT_TOKEN_HANDLER handler);

// The award's name for a text without a league ("batteraward" "MVP Award",
// "pitcheraward", "rookieaward", "defenseaward"); null for another name.
const char *get_default_award_name(const char *name);

// Replaces every token of text from left to right. Each output is inserted
// where its token stood and the scan goes on after it, so an output that
// holds "[%" (a player named so, a string argument) is left as it is. A
// "[%" without a closing "]" keeps the rest of the text unchanged.
void replace_text_tokens(TEXT_CATEGORY *category, VOND_STRING *text);

// Takes the index suffix "#1" to "#highest" (the first found, "#1" first,
// anywhere after the first character) out of name and returns it; 1 when
// there is none.
int take_text_token_index(VOND_STRING *name, int highest);

// The built-in handlers.
void replace_person_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_player_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_teamplayer_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_team_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_league_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_subleague_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_game_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_statistics_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_injury_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_help_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_general_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
