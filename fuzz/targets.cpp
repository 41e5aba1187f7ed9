// The list of the fuzz targets.
#include "fuzz/targets.hpp"

namespace quorl::fuzz {

// The returned span points at kTargets, which has to be static: an ordinary local array would be
// gone when the caller reads it.
std::span<const Target> Targets() {
  static constexpr Target kTargets[] = {{"loader", LoaderTarget},   {"restore", RestoreTarget},
                                        {"session", SessionTarget}, {"builder", BuilderTarget},
                                        {"map", MapTarget},         {"autosave", AutosaveTarget}};
  return kTargets;
}

}  // namespace quorl::fuzz
