// engine_link.h - the engine's side of the world's game-engine link: the
// program installs it at start-up.
#pragma once

void install_game_engine();
