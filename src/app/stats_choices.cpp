// stats_choices.cpp - the shared statistics choices.
#include "app/stats_choices.h"

STATS_CHOICES stats_choices;

void reset_stats_choices()
{
    stats_choices = STATS_CHOICES();
}
