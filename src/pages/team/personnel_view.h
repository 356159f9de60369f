// personnel_view.h - what the staff panels of the Personnel and Scouting
// tabs share: the value style of a graded skill, a skill's word and style,
// the year a contract runs through, and the nationality row.
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/screen_object.h"

class COACH;
class WM_BUTTON;
class KVRN_PROFILE_PANEL_GRID;
class LEAGUE;

// Grade 5 very high, 4 high, 3 medium, 2 low, anything else very low.
uint32_t grade_to_profile_flag(int grade);
// The profile flag of a coach skill, graded on the coach and scout scale.
uint32_t coach_skill_profile_flag(int16_t skill);
// The last season of a contract of so many years: one more in the offseason.
int32_t contract_through_year(const LEAGUE &league, int years);
// The nation's abbreviation with its flag (an empty one for an unknown nation).
void add_nationality_entry(KVRN_PROFILE_PANEL_GRID *panel, int row, int32_t nation_id);
// "w-l, .pct" over all his history rows.
std::string lifetime_record_text(const COACH &coach);
// A button sized to its caption, added to the parent; null when it cannot be made.
WM_BUTTON *add_caption_button(WM_SCREEN_OBJECT *parent, int left, int top, const char *style, const std::string &caption,
                              WM_CALLBACK callback, intptr_t command, intptr_t extra);
// "<full name> Action", opening the coach action menu.
void add_coach_action_button(WM_SCREEN_OBJECT *parent, int left, int top, const COACH &coach);
