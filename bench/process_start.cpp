// Whole-process time of kelmora-calc on the default case (start, calculate, print, exit)
// beside a bare C++ program that prints one line: the median of 30 runs of each, run in
// turn so that both see the same load of a shared machine. Engineers call the calculator
// in shell loops, so its start-up is most of what they wait for.
// Usage: process_start [KELMORA_CALC [BARE_LINE [RUNS]]]   (defaults: this build's, 30)
// Target: the calculator within 2x the bare program.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

//! Runs program without arguments, its output to /dev/null; the wall-clock time from the
//! start to the end of its process [ms], or a negative value when it failed.
double RunOnce(const std::string& program)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = { const_cast<char*>(program.c_str()), nullptr };
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return -1;
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    return n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string calc = argc > 1 ? argv[1] : KELMORA_CALC_PATH;
    const std::string bare = argc > 2 ? argv[2] : BARE_LINE_PATH;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 30;
    std::vector<double> calcTimes, bareTimes;
    // One run of each first, to bring both programs and their libraries into the page cache.
    if (runs < 1 || RunOnce(calc) < 0 || RunOnce(bare) < 0) {
        std::fprintf(stderr, "process_start: %s or %s does not run\n", calc.c_str(), bare.c_str());
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        bareTimes.push_back(RunOnce(bare));
        calcTimes.push_back(RunOnce(calc));
    }
    const double calcMedian = Median(calcTimes);
    const double bareMedian = Median(bareTimes);
    const double ratio = calcMedian / bareMedian;
    std::printf(
        "kelmora-calc, default case: %.3f ms median of %d (%s)\n", calcMedian, runs, calc.c_str());
    std::printf("bare C++ program, one line: %.3f ms median of %d\n", bareMedian, runs);
    std::printf("ratio %.2f (target <= 2: %s)\n", ratio, ratio <= 2 ? "met" : "NOT met");
    return 0;
}
