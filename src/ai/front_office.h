// front_office.h - the computer front office's side of the model's links:
// the program installs it at start-up, after the game engine.
#pragma once

// Installs every model link member the front office answers.
void install_front_office();
