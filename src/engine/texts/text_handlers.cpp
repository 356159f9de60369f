// text_handlers.cpp - plugs the record-reading conditions and tokens into
// the text engine's tables.
#include "engine/texts/text_handlers.h"

#include "engine/texts/text_handler_families.h"
#include "utilities/text_tokens.h"

namespace {

// Walks one array of family and handler pairs to plug the record-reading token handlers into the
// text engine, or to unplug them, then passes the same on or off choice to the installers of the
// general tokens and of the condition tests. A family added to the array is covered in both
// directions.
struct FAMILY_HANDLER {
    TEXT_TOKEN_FAMILY family;
    TEXT_TOKEN_HANDLER handler;
};

constexpr FAMILY_HANDLER FAMILY_HANDLERS[] = {
    {TEXT_TOKEN_FAMILY::PERSON, replace_record_person_token},
    {TEXT_TOKEN_FAMILY::PLAYER, replace_record_player_token},
    {TEXT_TOKEN_FAMILY::TEAMPLAYER, replace_record_teamplayer_token},
    {TEXT_TOKEN_FAMILY::TEAM, replace_record_team_token},
    {TEXT_TOKEN_FAMILY::LEAGUE, replace_record_league_token},
    {TEXT_TOKEN_FAMILY::SUBLEAGUE, replace_record_subleague_token},
    {TEXT_TOKEN_FAMILY::GAME, replace_record_game_token},
    {TEXT_TOKEN_FAMILY::BATTING, replace_record_batting_token},
    {TEXT_TOKEN_FAMILY::PITCHING, replace_record_pitching_token},
    {TEXT_TOKEN_FAMILY::FIELDING, replace_record_fielding_token},
    {TEXT_TOKEN_FAMILY::INJURY, replace_record_injury_token},
};

}  // namespace

void install_text_handlers()
{
    for (const FAMILY_HANDLER &entry : FAMILY_HANDLERS)
        set_text_token_handler(entry.family, entry.handler);
    // The general tokens and the conditions are registered by functions of their own; true
    // installs them.
    install_general_record_tokens(true);
    install_record_conditions(true);
}

void remove_text_handlers()
{
    // Null takes the place of each handler set at installation, so no second list of families has
    // to be kept.
    for (const FAMILY_HANDLER &entry : FAMILY_HANDLERS)
        set_text_token_handler(entry.family, nullptr);
    install_general_record_tokens(false);
    install_record_conditions(false);
}
