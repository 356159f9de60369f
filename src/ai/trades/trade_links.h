// trade_links.h - the trade execution and the computer trade search,
// installed into the model's daily-pass link.
#pragma once

// Sets only the trade members of the link; the rest keep what they hold.
void install_trade_links();
