// injury_support.h - what the daily update's injury and suspension steps
// share: the settings they read, the team and manager they report to, the
// development changes they cause and the texts they write.
#pragma once

#include <cstdint>

class HUMAN_MANAGER;
class PLAYER;
class TEAM;
class VOND_STRING;
class WORLD;

// 1..13 as "P" .. "CL": his position, his role when he pitches; "-" else.
const char *injury_position_text(const PLAYER &player);
TEAM *injury_team_of(const PLAYER &player);
// Neither the world's setting nor a missing world stops development.
bool player_development_enabled();
// Both set the development context for him first.
void apply_event_ceiling_setback(PLAYER *player, bool severe);
void run_forced_speed_decline(PLAYER *player, int times);
// The manager the user plays, when he runs this team itself.
const HUMAN_MANAGER *manager_running(const TEAM &team);
// Days of his "Out for at least" choice (0..7; a larger value is days).
int injury_stop_minimum_days(const HUMAN_MANAGER &manager);
// A human makes the team's roster decisions: it gets the trainer's mails.
bool human_handles(const TEAM &team);
// Full name + " (" + team name + ")" + tail stops the simulation.
void stop_simulation_for(const PLAYER &player, const TEAM &team, const char *tail);
// The injury's duration in days, lower case ("3-4 weeks").
const char *injury_duration_text(int days);
