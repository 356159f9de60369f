// team_finance_pages.h - an organisation's money pages: the financial
// report (payrolls, budget, the highest-paid players, this and last
// season's books) and the ten-year player salary table.
#pragma once

#include <cstdint>
#include <string>

#include "platform/vond_string.h"

class LEAGUE;
class PLAYER;
class TEAM;
class TEMPLATES_ENGINE;

// The team's financial statement into its content template (values emptied
// first); page_body gets the filled text. page_body is emptied first and
// stays empty when the team, the league or the template is missing. The
// league financial report fills the same statement for each of its teams.
void get_team_finance_values(TEAM *team, LEAGUE *league, TEMPLATES_ENGINE *content, std::string *page_body);

// "team_<id>_financial_report.html". The file name goes to the caller
// first; a wrong team id or a team without league shows its error box and
// writes nothing.
bool write_team_financial_report(VOND_STRING *file_name, int32_t team_id);
void make_team_financial_report(VOND_STRING *file_name, int32_t team_id);

// The text of an amount already in display money: below 1000 the number,
// then "$<n>k" rounded to thousands, from 1000000 "$<n.n>m".
std::string salary_amount_text(int32_t amount);

// The salary cell of a season column (0 this season .. 9) and what it
// counts in display money (0 when nothing): a contracted year's salary, an
// estimate by service time (the league minimum, or an arbitration figure
// marked "(A)"), or " ".
VOND_STRING &get_contract_year_text(VOND_STRING *text, int column, PLAYER *player, const LEAGUE &league,
                                    int32_t *amount);

// "team_<id>_player_salary_report.html", the organisation's players under
// contract with their next ten seasons and a total line.
bool write_team_player_salary_page(VOND_STRING *file_name, int32_t team_id);
void make_team_player_salary_page(VOND_STRING *file_name, int32_t team_id);
