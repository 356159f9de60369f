// column_sets_csv.cpp - prints every built-in table column set as CSV, for
// review beside the catalogues.
#include <cstdio>

#include "tables/columns/column_sets_csv.h"

int main()
{
    std::fputs(column_sets_csv().c_str(), stdout);
    return 0;
}
