// coach_report_page.h - the report pages of the league's staff:
// "coach_<id>.html" for a coach and "human_manager_<id>.html" for a human
// manager, in the coaches folder of the league's website, each with the
// person's managing history.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

// Set the file name first, whether or not a page is then written: that
// needs a loaded database, an id naming a person and a file that opens.
// Both free the templates afterwards unless they are kept.
void make_coach_report_page(int32_t coach_id, VOND_STRING *file_name);
void make_human_manager_report_page(int32_t manager_id, VOND_STRING *file_name);

// The same, telling whether the file was written.
bool write_coach_report_page(int32_t coach_id, VOND_STRING *file_name);
bool write_human_manager_report_page(int32_t manager_id, VOND_STRING *file_name);
