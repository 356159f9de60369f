// page_flags.h - one-shot flags that ask the shown page to rebuild.
#pragma once

// Set when a team's colours were changed; the first page monitor that sees
// it clears it and rebuilds its page.
extern bool team_colours_changed;
