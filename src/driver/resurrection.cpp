// Resurrection.
#include "driver/resurrection.hpp"

#include "parser/line_editor.hpp"
#include "world/description_texts.hpp"

namespace quorl {

// A death is settled here, and PlayerDead tells the caller the result: it is cleared first and set
// again when the lives are used up or the offer is declined. FirstTurnPending is likewise cleared
// first and set only when the player comes back. An accepted offer moves the player to a room and
// shows its description.
void OfferResurrection(Game& g) {
  GameState& s = g.state;
  GameOutput& out = g.out;
  s.FirstTurnPending = false;
  out.BlankLine();
  s.PlayerDead = false;
  g.turn.MorePartsPending = false;
  if (s.LifeNumber == 1) {
    out.WriteLine("Oh dear, you seem to have gotten yourself killed.");
    out.BlankLine();
    // The first offer does not depend on MaxLives. With MaxLives 3, offers are made at life 1, 2
    // and 3, and the death in life 4 is final.
    out.Write("Would you like me to try to get you resurrected?.... ");
  } else if (s.LifeNumber <= g.world.MaxLives) {
    out.WriteLine("Oh you clumsy oaf, you've gone and done it again!");
    out.WriteLine("I don't know how long I can keep patching you up....");
    out.Write("Would you like me to try to get you resurrected again?.... ");
  } else {
    s.PlayerDead = true;
    out.WriteLine("I'm all out of angel dust.., and you've used all of");
    out.WriteLine("your available lives. Better luck next time!");
    return;
  }
  std::string answer = ReadInputLine(g);
  out.BlankLine();
  // Only a capital Y in first place accepts; an empty line counts as a refusal.
  if (!answer.empty() && answer[0] == 'Y') {
    s.FirstTurnPending = true;
    ++s.LifeNumber;
    // A resurrection room that is no room would leave the player nowhere: the start room
    // serves instead.
    s.CurrentRoom =
        g.world.IsRoom(g.world.ResurrectionRoom) ? g.world.ResurrectionRoom : g.world.StartRoom;
    out.WriteLine("I'll try...but don't blame me if something goes wr@#%&&");
    out.BlankLine();
    out.WriteLine("                 ---- POOF----");
    out.BlankLine();
    out.WriteLine("You are engulfed in a cloud of thick angel dust.., and");
    out.WriteLine("you emerge coughing and gasping, and find that");
    out.WriteLine("you must start all over ...");
    out.BlankLine();
    g.PageLineCount = 9;
    ShowText(g, "ROOM_DESCR", s.CurrentRoom);
  } else {
    s.PlayerDead = true;
    out.WriteLine("OKay. If you're so smart, do it yourself! I'm leaving!");
  }
}

}  // namespace quorl
