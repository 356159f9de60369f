// staff_links.h - the staff decisions the front office installs into the
// model's links.
#pragma once

// The hire, the firing, the daily vacancy and dismissal passes, the
// season-end contract review and the owner's succession.
void install_staff_links();
