// rates_link.h - installs the import's rate functions for the league's
// yearly ratings recalculation.
#pragma once

void install_history_import_rates();
