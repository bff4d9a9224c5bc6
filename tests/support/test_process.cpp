/*
 * Runs every selected test in a fresh process, so that no state in memory passes from one to the
 * next. The parent starts its own executable once to list the tests and then once per test with a
 * filter naming just that one, and counts any exit status but 0 as a failure. An environment
 * variable marks the children, which is_test_process() reports.
 */
#include "test_process.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

// list_tests() spells this name out in its shell command, so the two must change together.
const char child_variable[] = "TD_TEST_PROCESS";

// Runs argv[0] with args; its output goes where this program's goes. The exit
// status, or -1 when it could not be started or did not exit.
int run(const char* program, const std::vector<std::string>& args)
{
    std::vector<char*> list;
    list.push_back(const_cast<char*>(program));
    for (const std::string& a : args)
        list.push_back(const_cast<char*>(a.c_str()));
    list.push_back(nullptr);
    setenv(child_variable, "1", 1);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, list.data(), environ);
    unsetenv(child_variable);
    if (spawned != 0)
        return -1;
    int status = 0;
    // A child killed by a signal, as in a crash, has no exit status and gives -1.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The tests --gtest_list_tests names for the filter given: "Suite.name".
std::vector<std::string> list_tests(const std::string& filter)
{
    std::vector<std::string> out;
    // The pid is written out because /proc/self inside the shell command would no longer mean this
    // process. The quotes keep the shell from expanding * in the filter.
    std::string command = std::string("TD_TEST_PROCESS=1 /proc/") + std::to_string(getpid()) +
                          "/exe --gtest_list_tests '--gtest_filter=" + filter + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 1024> line{};
    std::string suite;
    while (fgets(line.data(), int(line.size()), pipe)) {
        std::string text(line.data());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        // Parameterized tests are listed with their value: "  reads/0  # GetParam() = 5" under
        // "Ports." becomes "Ports.reads/0".
        const std::size_t comment = text.find("  #");
        if (comment != std::string::npos)
            text.erase(comment);
        if (text.empty())
            continue;
        if (text[0] != ' ')
            suite = text; // "Suite."
        else
            out.push_back(suite + text.substr(text.find_first_not_of(' ')));
    }
    pclose(pipe);
    return out;
}

} // namespace

namespace td_test {

bool is_test_process()
{
    return std::getenv(child_variable) != nullptr;
}

int run_each_test_in_own_process(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::vector<std::string> passed_on; // flags but the filter
    // InitGoogleTest() has already taken the flags it knows out of argv, so only the others are
    // left here.
    for (int i = 1; i < argc; ++i)
        passed_on.push_back(argv[i]);
    const std::vector<std::string> tests = list_tests(::testing::GTEST_FLAG(filter));
    std::vector<std::string> failed;
    for (const std::string& test : tests) {
        std::vector<std::string> args = passed_on;
        args.push_back("--gtest_filter=" + test);
        // Parent and children share stdout; text still buffered here would otherwise appear after
        // the child's.
        std::fflush(stdout);
        if (run(argv[0], args) != 0)
            failed.push_back(test);
    }
    std::printf("\n[==========] %zu tests, each in a process of its own.\n", tests.size());
    for (const std::string& f : failed)
        std::printf("[  FAILED  ] %s\n", f.c_str());
    // A filter that matches nothing counts as a failure.
    return tests.empty() || !failed.empty() ? 1 : 0;
}

} // namespace td_test
