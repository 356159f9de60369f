// column_sets_csv.h - every built-in column set as CSV, for review and for
// checking the sets against their catalogues.
#pragma once

#include <string>

// A header line, then one line per entry of every set, the end mark
// included: set,entry,id,name,code,title,category,width,flags,shown,
// display_position,sort_priority,sort_direction. Texts are quoted.
std::string column_sets_csv();
