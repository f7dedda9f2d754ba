// The program's static test hooks go back to empty after every test, whether it passed,
// failed or threw, so that no test leaves its hook to the next. A fixture names the hooks it
// uses once, in an initializer at namespace scope:
//   inline const bool kFormHooks = ResetAfterEachTest(MessageBoxHook, TMainForm::FileDialogHook);
// and the test main (support/qt_test_main.cpp) runs the resets after each test.
#pragma once
#include <functional>

namespace lumora::test {

// Adds a reset to run after each test; true, for use in an initializer.
bool AddResetAfterEachTest(std::function<void()> reset);

template <typename... Hooks>
bool ResetAfterEachTest(Hooks&... hooks) {
  (AddResetAfterEachTest([&hooks] { hooks = {}; }), ...);
  return true;
}

// Runs every reset added so far.
void RunResetsAfterTest();

}  // namespace lumora::test
