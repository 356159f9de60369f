// figure_row.h - one line of a review print: a season figure beside the
// figure it is aimed at.
#pragma once

#include <cstdio>

inline void print_row(const char *name, double value, double target)
{
    std::printf("  %-8s %7.3f   target %7.3f\n", name, value, target);
}
