// Writes how it was started to out/start-<pid>.txt beside itself: one
// "key=value" a line. Then it stays a moment, so that a test can find it
// running, unless TD_REPORT_EXIT is set.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <grp.h>
#include <limits.h>
#include <string>
#include <unistd.h>

extern char** environ;

int main(int argc, char* argv[])
{
    char self[PATH_MAX];
    // readlink adds no terminating zero, so one byte of the buffer is held back for the one set
    // below.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return 2;
    self[n] = '\0';
    std::string dir(self);
    dir.resize(dir.rfind('/'));
    const std::string out = dir + "/out/start-" + std::to_string(getpid()) + ".txt";
    // The report grows under this second name and gets its .txt name only at the end, so a test
    // waiting for the .txt file finds it complete.
    const std::string temp = out + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "w");
    if (!f)
        return 3;
    uid_t ru, eu, su;
    gid_t rg, eg, sg;
    getresuid(&ru, &eu, &su);
    getresgid(&rg, &eg, &sg);
    std::fprintf(f, "uid=%u %u %u\ngid=%u %u %u\n", ru, eu, su, rg, eg, sg);
    gid_t groups[256];
    const int ng = getgroups(256, groups);
    std::fprintf(f, "groups=");
    for (int i = 0; i < ng; ++i)
        std::fprintf(f, "%s%u", i ? " " : "", groups[i]);
    std::fprintf(f, "\n");
    char cwd[PATH_MAX];
    std::fprintf(f, "cwd=%s\n", getcwd(cwd, sizeof cwd) ? cwd : "?");
    std::fprintf(f, "argc=%d\nargv0=%s\n", argc, argv[0]);
    for (char** e = environ; *e; ++e)
        std::fprintf(f, "env=%s\n", *e);
    sigset_t mask;
    // With a null new set the call changes nothing and only reads the mask. Blocked and ignored
    // signals survive an exec, so both values tell what the starter passed on.
    sigprocmask(SIG_SETMASK, nullptr, &mask);
    struct sigaction term;
    sigaction(SIGTERM, nullptr, &term);
    std::fprintf(f, "sigterm_blocked=%d\nsigterm_default=%d\n", sigismember(&mask, SIGTERM),
                 term.sa_handler == SIG_DFL ? 1 : 0);
    // True when this process leads its own session, as after a setsid between fork and exec.
    std::fprintf(f, "sid_is_pid=%d\n", getsid(0) == getpid() ? 1 : 0);
    std::fprintf(f, "fds=");
    if (DIR* d = opendir("/proc/self/fd")) {
        const int own = dirfd(d);
        bool first = true;
        while (dirent* e = readdir(d)) {
            // Leaves out the dot entries and the two descriptors opened here. With 0, 1 and 2
            // inherited, the report on 3 and the directory on 4, the line reads "fds=0 1 2".
            if (e->d_name[0] == '.' || std::atoi(e->d_name) == own || std::atoi(e->d_name) == fileno(f))
                continue;
            std::fprintf(f, "%s%s", first ? "" : " ", e->d_name);
            first = false;
        }
        closedir(d);
    }
    std::fprintf(f, "\n");
    std::fclose(f);
    std::rename(temp.c_str(), out.c_str());
    if (!std::getenv("TD_REPORT_EXIT"))
        sleep(5);
    return 0;
}
