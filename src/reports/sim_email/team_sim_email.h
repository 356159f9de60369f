// team_sim_email.h - a human-run team's report of a stretch of simulated
// days: its games with scores and notable players, its record, its top
// three performers and its manager's news, as game text or as HTML.
#pragma once

#include <string>
#include <vector>

class CALENDAR_DATE;
class SCHEDULED_GAME;
class TEAM;

// Empties the team's sim_mail_text and appends the intro, the results, the
// record line, the top performers and the news. games are the stretch's
// played games of the world (the team's own are picked out); html chooses
// the "..._html.tpl" templates, "<br>" breaks and escaped names, else the
// game text's " \n" breaks and link markup. A template that cannot be
// loaded shows its box and ends the work, keeping what was appended, and
// gives false. With free_templates and "cache_templates" off the templates
// go at the end.
bool make_team_sim_email(TEAM &team, const std::vector<const SCHEDULED_GAME *> &games, bool html,
                         const CALENDAR_DATE &start_date, bool free_templates);

// The loaded saved game's folder name less its last three characters (its
// ".lg"); empty for a shorter name or without a league.
std::string sim_email_league_name();

// Games behind as the record line shows them: "2", "0.5".
std::string games_behind_text(double games_behind);
