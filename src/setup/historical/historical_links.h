// historical_links.h - the era data's answers to the league model's season
// steps.
#pragma once

// Installs the historical financial settings and the season steps.
void install_historical_links();
