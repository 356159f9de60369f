// text_handler_families.h - the handlers of each token family and the
// installers that text_handlers.cpp calls.
#pragma once

class TEXT_CATEGORY;
class VOND_STRING;

void replace_record_person_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_record_player_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_record_teamplayer_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_record_injury_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_record_team_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_record_league_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_record_subleague_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_record_game_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_record_batting_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_record_pitching_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);
void replace_record_fielding_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out);

// The general tokens that read records, by name; installing with false
// removes them.
void install_general_record_tokens(bool install);
// The condition tests 7 to 106; installing with false removes them.
void install_record_conditions(bool install);
