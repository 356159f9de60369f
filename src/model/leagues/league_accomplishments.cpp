// league_accomplishments.cpp - a player's milestones and feats in the
// league's list, his morale and his history line.
#include "model/leagues/league_accomplishments.h"

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/number_text.h"

namespace {

// Turns one feat into a league record first, and only then into effects on the player. A missing
// database or an unknown id costs the date or the player effects, but not the record. The kind
// code drives the rest: it picks the morale gain and, through milestone_text, decides whether a
// history line follows.
constexpr uint8_t LAST_SMALL_KIND = 3;   // kinds 0..3 are the smaller feats
constexpr int16_t SMALL_MORALE_GAIN = 50;
constexpr int16_t MORALE_GAIN = 150;

// The history text of kinds 9..16; null for the others.
const char *milestone_text(uint8_t kind)
{
    switch (kind) {
    case ACCOMPLISHMENT_TRIPLE_CROWN: return "Wins the %l triple-crown!!";
    case 10: return "Collects his %m career %l hit!";
    case 11: return "Hits his %m career %l home run!";
    case 12: return "Collects his %m career %l RBI!";
    case 13: return "Scores his %m career %l run!";
    case 14: return "Earns his %m career %l victory!";
    case 15: return "Collects his %m career %l strikeout!";
    case 16: return "Earns his %m career %l save!";
    default: return nullptr;
    }
}

} // namespace

void check_player_milestones(int32_t player_id, LEAGUE *league, uint8_t kind, int32_t team_id, int16_t first_value,
                             int16_t milestone, int16_t value_2, int16_t value_3, int16_t value_4, int16_t value_5)
{
    const DATABASE *database = app_state.database;
    PLAYER *player = database ? database->get_player(player_id) : nullptr;
    // An unknown id leaves player null and passes this test, so its record is still stored. Only a
    // known temporary player or a null league ends the call with nothing changed.
    if ((player && player->temporary_player) || !league)
        return;
    auto accomplishment = std::make_unique<LEAGUE_ACCOMPLISHMENT>();
    accomplishment->player_id = player_id;
    accomplishment->team_id = team_id;
    if (database && database->world)
        accomplishment->date = database->world->current_date;
    accomplishment->kind = kind;
    accomplishment->year = first_value;
    // The order here fixes the stored layout: milestone is values[0], while first_value went to
    // the year field.
    const int16_t values[ACCOMPLISHMENT_VALUES] = {milestone, value_2, value_3, value_4, value_5};
    for (int i = 0; i < ACCOMPLISHMENT_VALUES; ++i)
        accomplishment->values[i] = values[i];
    // The list takes over the record and the local pointer is empty afterwards, so every field
    // must be set before this line.
    league->accomplishments.add(std::move(accomplishment));
    if (!player)
        return;
    const int16_t gain = kind <= LAST_SMALL_KIND ? SMALL_MORALE_GAIN : MORALE_GAIN;
    // The sum is cut back to 16 bits with no cap here: a morale of 400 becomes 550 for kind 10 and
    // 450 for kind 3.
    player->morale_player_performance = static_cast<int16_t>(player->morale_player_performance + gain);
    const char *text = milestone_text(kind);
    if (!text)
        return;
    VOND_STRING line(text);
    line.replace_all("%m", get_ordinal_text(milestone).c_str());   // first: a league's name may hold "%m"
    line.replace_all("%l", league->name.c_str());
    player->add_history_entry(line.c_str(), HISTORY_ACHIEVEMENT);
}
