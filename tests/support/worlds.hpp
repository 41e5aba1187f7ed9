// Parts of game sources that several tests build their worlds on.
#pragma once

namespace quorl::testing {

// A hall, room 2, with a garden to its north and back.
inline constexpr const char* kHallAndGarden = R"(
[rooms.2]
name = "Hall"
room_descr = "A hall."
exits = { north = 3 }

[rooms.3]
name = "Garden"
room_descr = "A garden."
exits = { south = 2 }
)";

}  // namespace quorl::testing
