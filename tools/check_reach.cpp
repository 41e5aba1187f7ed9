// The checks of reach: rooms nothing leads to, nouns nothing brings, treasures scored at once.
#include <set>
#include <vector>

#include "checker.hpp"

namespace quorl::checking {

// Looks for rooms and nouns the player can never get at, and for treasures that score without
// being moved. CheckReach first gathers the numbers that command tokens send the player to or
// bring into play, then spreads from the start room through exits and passages, and warns about
// what is left over. It does not ask whether a command can ever fire, so a mere mention in a token
// counts as a way in. CheckTreasureRoom works from the starting locations alone, following each
// noun out through its containers.
void Checker::CheckReach() {
  // What the commands do anywhere: the rooms they send the player to or link, the things
  // they bring into play, and the numbers they put in variables (a variable may name either).
  std::set<int> sent, brought, var_values;
  bool goes_by_variable = false, brings_by_variable = false;
  for (const CommandView command : w_.commands) {
    const CmdEntry e = command.Decode();
    if (e.cmd_verb >= 2000) continue;
    ForEachToken(e, [&](const TokenInfo* info, int, std::array<int, 2> p) {
      if (!info) return;
      using A = ActionCode;
      switch (static_cast<A>(info->code)) {
        case A::GOTO:
          sent.insert(p[0]);
          break;
        case A::GOTO_RANDOM:
          // Both ends are included: 5 and 8 add rooms 5, 6, 7 and 8. The limit kMaxRoom keeps a
          // huge second parameter from filling the set.
          for (int r = p[0]; r <= p[1] && r <= kMaxRoom; ++r) sent.insert(r);
          break;
        case A::LINK_EXIT:
          sent.insert(p[1]);
          break;
        // Which variable is used is not tracked, only that some command travels by one.
        case A::GOTO_VAR:
          goes_by_variable = true;
          break;
        case A::CARRY_VAR:
          brings_by_variable = true;
          break;
        case A::MOVE_TO_VAR:
          brings_by_variable = true;
          brought.insert(p[0]);
          break;
        case A::SET_VAR:
          var_values.insert(p[1]);
          break;
        case A::CARRY:
        case A::WEAR:
        case A::BRING:
        case A::FETCH:
        case A::SUMMON:
        case A::MOVE:
        case A::MOVE_TO_THING:
          brought.insert(p[0]);
          break;
        case A::SWAP:
          brought.insert(p[0]);
          brought.insert(p[1]);
          break;
        default:
          break;
      }
    });
  }
  // This waits until all commands are read, since a SET_VAR may stand after the command that uses
  // the variable. Each value set counts as a possible room and as a possible thing; reach drops
  // those that are no room.
  if (goes_by_variable) sent.insert(var_values.begin(), var_values.end());
  if (brings_by_variable) brought.insert(var_values.begin(), var_values.end());

  std::set<int> reached;
  std::vector<int> todo;
  // The room test filters out 0, message exits and other codes that are no room. A room is queued
  // only when it is new to the set, so exits that lead round in a circle still come to an end.
  auto reach = [&](int r) {
    if (RoomExists(r) && reached.insert(r).second) todo.push_back(r);
  };
  reach(w_.StartRoom);
  if (w_.MaxLives > 0) reach(w_.ResurrectionRoom);
  for (int r : sent) reach(r);
  while (!todo.empty()) {
    const Room& room = w_.RoomRec(todo.back());
    todo.pop_back();
    for (int to : room.exits) reach(to);
    reach(room.passage_room);
  }
  for (int n = kFirstRoom; n <= w_.LastRoom; ++n)
    if (RoomExists(n) && !reached.contains(n))
      Warning(at_.Thing(n, ""), "no exit, passage or command leads to " + Named(n));
  // Only nouns that start nowhere are tested: one inside a container or carried by a creature gets
  // no warning.
  for (int n = kFirstNoun; n <= w_.LastNoun; ++n)
    if (NounExists(n) && w_.NounRec(n).location == LOC_NOWHERE && !brought.contains(n))
      Warning(at_.Thing(n, "location"),
              Named(n) + " is nowhere, and no command brings it into play");
}

void Checker::CheckTreasureRoom() {
  if (!RoomExists(w_.TreasureRoom)) return;
  for (int n = kFirstNoun; n <= w_.LastNoun; ++n) {
    if (!NounExists(n) || w_.NounRec(n).points <= 0) continue;
    int at = w_.NounRec(n).location;
    // Climbs from container to container: a coin in a box in the treasure room goes from the box's
    // number to the room's. The limit of 100 hops ends the climb when containers lie inside each
    // other.
    for (int hops = 0; w_.IsNoun(at) && hops < 100; ++hops) at = w_.NounRec(at).location;
    if (at == w_.TreasureRoom)
      Warning(at_.Thing(n, "location"), Named(n) + " scores " + Str(w_.NounRec(n).points) +
                                            " points from the start: it lies in the treasure room");
  }
}

}  // namespace quorl::checking
