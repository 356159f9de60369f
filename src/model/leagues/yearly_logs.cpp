// yearly_logs.cpp - archiving and thinning the yearly text logs.
#include "model/leagues/yearly_logs.h"

#include "utilities/txt_file_cache.h"

namespace {

constexpr uint8_t KEEP_NONE = 0;
constexpr uint8_t KEEP_TWO_YEARS = 1;
constexpr uint8_t KEEP_TEN_YEARS = 2;

} // namespace

void archive_yearly_log(int32_t kind, int32_t owner_id, int32_t year, uint8_t keep)
{
    int32_t dropped = 0;
    // "None" keeps no news of an earlier season, but the season just ended
    // stays until the next one ends: its news is what the league's and
    // teams' pages show before the new season has any.
    const bool is_news = kind == TXT_FILE_LEAGUE_NEWS || kind == TXT_FILE_TEAM_NEWS || kind == TXT_FILE_TEAM_DEVELOPMENT;
    if (keep == KEEP_NONE)
        dropped = is_news ? year - 1 : year;
    else if (keep == KEEP_TWO_YEARS)
        dropped = year - 2;
    else if (keep == KEEP_TEN_YEARS)
        dropped = year - 10;
    // An archive of the year that would go at once is never made: the
    // current log goes with any older archive of the year, as the rename
    // over that archive and its deletion would leave the folder.
    if (dropped > 0 && dropped == year) {
        delete_txt_file(kind, owner_id, year);
        delete_txt_file(kind, owner_id, 0);
        return;
    }
    rename_txt_file(kind, owner_id, year);
    // Number 0 names the current log, which is never an archive.
    if (dropped > 0)
        delete_txt_file(kind, owner_id, dropped);
}
