// staff_messages.h - mail and news about managers' jobs, their staff and
// their owner, and the e-mail after a simulation run.
#pragma once

#include <cstdint>

#include "utilities/calendar_date.h"

class COACH;
class HUMAN_MANAGER;
class LEAGUE;
class PERSON;
class SUB_LEAGUE;
class TEAM;

// News that a human manager took over the team.
void send_inaugural_draft_skipper_message(TEAM *team, HUMAN_MANAGER *manager, LEAGUE *league,
                                          SUB_LEAGUE *sub_league);
// News that the team fired its general manager or its manager.
void send_staff_fired_message(TEAM *team, PERSON *person, bool is_general_manager);
// News that the team fired its human general manager.
void send_gm_fired_message(TEAM *team, HUMAN_MANAGER *manager);
// A team's job offer to the manager; he answers it (reply -3).
void send_job_offer_message(HUMAN_MANAGER *manager, TEAM *team);
// To a manager moved up in his organisation: his team is his new one.
void send_promotion_message(HUMAN_MANAGER *manager);
// A coach's reaction 0..5 to the team's offer, to the team's manager.
void send_offer_reaction_message(TEAM *team, COACH *coach, int32_t reaction);
// To the team's manager (or its parent's): the listed staff left, their
// contracts ran out.
void send_personnel_leaving_message(const char *list_text, TEAM *team);
// To the team's manager (or its parent's): a staff member retires.
void send_staff_retires_message(TEAM *team, PERSON *person);
// To the team's manager (or its parent's): the listed players retire.
void send_players_retiring_message(const char *list_text, TEAM *team);
// The simulation results e-mail since the start date, with the team's
// sim_mail_text as its body.
void send_sim_results_email(TEAM *team, const CALENDAR_DATE &start_date);
// The first-year draft is over and signing-bonus talks begin.
void send_draft_concluded_message(TEAM *team);
// The owner's budget for the coming season and his season goal.
void send_owner_budget_message(TEAM *team);
void send_owner_expectation_message(TEAM *team);
