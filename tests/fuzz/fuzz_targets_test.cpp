// The fuzz targets, once over their seeds and their regression inputs: a clean build checks
// them without a fuzzing campaign.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/targets.hpp"

namespace quorl::fuzz {
namespace {

namespace fs = std::filesystem;

// The regression inputs of a target: the files of tests/fuzz/TARGET, one input each.
std::vector<fs::path> RegressionInputs(std::string_view target) {
  std::vector<fs::path> inputs;
  fs::path dir = fs::path(QUORL_SOURCE_DIR) / "tests" / "fuzz" / target;
  // A target without a directory gives an empty list, and its regression test then passes with
  // nothing to run.
  if (fs::exists(dir))
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file()) inputs.push_back(e.path());
  // The order of a directory iterator is unspecified; sorting makes the inputs run in a repeatable
  // order.
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

std::vector<uint8_t> ReadBytes(const fs::path& p) {
  // Binary mode keeps line ends and control bytes as they are stored, so the target gets the exact
  // input.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzTarget : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzTarget, RunsOverItsSeeds) {
  std::vector<std::vector<uint8_t>> seeds = Seeds(GetParam().name);
  // Without this check a target that has no seeds would pass, since the loop below would not run
  // at all.
  EXPECT_FALSE(seeds.empty());
  for (std::size_t k = 0; k < seeds.size(); ++k) {
    SCOPED_TRACE("seed " + std::to_string(k + 1));
    EXPECT_EQ(GetParam().run(seeds[k].data(), seeds[k].size()), 0);
  }
}

TEST_P(FuzzTarget, RunsOverItsRegressionInputs) {
  for (const fs::path& input : RegressionInputs(GetParam().name)) {
    SCOPED_TRACE(input.string());
    std::vector<uint8_t> bytes = ReadBytes(input);
    EXPECT_EQ(GetParam().run(bytes.data(), bytes.size()), 0);
  }
}

TEST_P(FuzzTarget, TakesEmptyAndTinyInputs) {
  // The second input needs its length given: a string_view made from a C string alone would end at
  // the zero byte and be empty. The sizes are 0, 1, 2 and 4 bytes.
  for (std::string_view input : {std::string_view(""), std::string_view("\0", 1),
                                 std::string_view("\1\n"), std::string_view("\2\377\377\377")}) {
    const auto* data = reinterpret_cast<const uint8_t*>(input.data());
    EXPECT_EQ(GetParam().run(data, input.size()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTarget,
                         ::testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const ::testing::TestParamInfo<Target>& info) {
                           // This becomes part of the test name, so the names of targets must be
                           // unique and made of letters, digits and underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quorl::fuzz
