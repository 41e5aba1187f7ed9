// The game in progress kept by itself (the autosave) in the terminal and the page: looked for
// before the title, resumed after loading, written after every line, dropped at the game's
// end; and the transcript of the session that is kept beside it.
#pragma once

#include <string>

#include "driver/session.hpp"

namespace quorl {

// Before the title, once the game's files are known: where the game is kept, the transcript of
// the session begun, and a kept game looked for; with Resume::Ask it is offered with one
// question.
void LookForKeptGame(Session& g);
// After loading, in place of the first look: the kept game chosen before the title put in
// place and described. False when there was none or it was refused (TellKeptRefusal tells
// why, after the first look).
bool ResumeKeptGame(Session& g);
// Tells why a kept game was refused, if one was.
void TellKeptRefusal(Session& g);
// The game as it stands into its autosave (unless nothing changed since the last). While more
// input is there without waiting for the player (a script), it is kept only when the program
// waits for the player, or the input ends (KeepGameAtTheEndOfInput: the game as the input
// left it, unless it has ended).
void KeepGame(Session& g);
void KeepGameAtTheEndOfInput(Session& g);
// The game has ended: it leaves no autosave.
void DropKeptGame(Session& g);

// The fingerprint of the game's files, as 16 hexadecimal digits.
std::string GameFingerprint(Game& g);

}  // namespace quorl
