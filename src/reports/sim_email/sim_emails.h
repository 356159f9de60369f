// sim_emails.h - after a stretch of simulated days, every human-run team's
// report, posted in the game and mailed to its general manager.
#pragma once

#include <cstdint>
#include <vector>

class CALENDAR_DATE;
class SCHEDULED_GAME;
class WORLD;

// The played, not deleted games of the world dated from from_date to the
// world's date, both days included, in schedule order.
std::vector<const SCHEDULED_GAME *> sim_stretch_games(const WORLD &world, const CALENDAR_DATE &from_date);

// With build_reports each human-run team that is not deleted gets its
// game-text report posted as an in-game message. A team takes part in the
// mail when its manager has an e-mail address and the world an SMTP
// server; with send_mails each such manager is mailed the HTML report
// through the mail sender link. sent and failed start at 0 and count the
// mails. A template that cannot be loaded shows its box and stops the work.
void make_sim_emails(WORLD &world, bool build_reports, bool send_mails, const CALENDAR_DATE &from_date,
                     int32_t *sent, int32_t *failed);
