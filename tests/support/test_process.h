#pragma once

namespace td_test {

// Runs every test of this program, each in a process of its own (this
// program again, with --gtest_filter naming the one test), one after the
// other, and returns 0 when all passed. For tests that load code from beside
// the program: what a process has loaded stays loaded (libraries are never
// unloaded), so each test starts from the folder as it made it. A program
// started this way runs its test itself: is_test_process() is true there.
int run_each_test_in_own_process(int argc, char** argv);
bool is_test_process();

} // namespace td_test
