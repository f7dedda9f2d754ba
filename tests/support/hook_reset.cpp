#include "support/hook_reset.h"

#include <utility>
#include <vector>

namespace lumora::test {
namespace {

// Filled while the program starts (namespace-scope initializers), read after each test.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

bool AddResetAfterEachTest(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void RunResetsAfterTest() {
  for (const std::function<void()>& reset : Resets()) reset();
}

}  // namespace lumora::test
