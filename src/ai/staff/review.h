// review.h - how staff lose or keep their jobs: the daily firing check, the
// season-end review of every staff contract, and the jobs offered to human
// managers.
#pragma once

class HUMAN_MANAGER;
class TEAM;

// The team's season grade 1..5 from last season's playoffs and record.
int season_grade(TEAM *team);

// Daily in the regular season: may fire the human general manager or the
// computer's general manager, manager, hitting coach or pitching coach.
void consider_firing_staff(TEAM *team);
// At the season's end; always true.
bool review_staff_contracts(TEAM *team);
// Whether the team offers its vacant job to the manager (null: the current
// manager).
bool would_offer_job(const HUMAN_MANAGER *manager, TEAM *team);
// The same for a manager the caller knows to be no commissioner: the
// commissioner test reads the settings file, and the daily pass asks every
// team of every league.
bool would_offer_job_to_non_commissioner(const HUMAN_MANAGER *manager, TEAM *team);
// Every unemployed human manager who is no commissioner hears once from each
// team of a league feeding no other that would hire him (a manager rated 7
// or more only from top-level teams): the offer is marked with him and the
// job-offer message sent. Nothing in an online league. The count of offers.
int offer_jobs_to_unemployed_managers();
// The organisation's team one level above this affiliate; null for a
// top-level team.
TEAM *get_next_higher_team(const TEAM *team);
