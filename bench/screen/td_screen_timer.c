/* Times the screen as a user sees it: starts a command and grabs the whole X
 * screen as often as it can until the screen has been still for a while.
 *
 *   td_screen_timer [--still S] [--max S] [--keep] [--log FILE] [--rss-of PID] CMD [ARGS...]
 *
 * t0 is the moment CMD is started (a program to time from its start, or a
 * click sent by xdotool to a program already running). Printed on one line:
 *   pid=     CMD's process id (with --keep it is left running for the caller)
 *   first=   seconds from t0 to the first change of the screen (-1: none)
 *   settled= seconds from t0 to the last change before the screen stayed
 *            still for --still seconds (default 2), or --max (default 30)
 *            passed: the time at which nothing more was seen to happen
 *   still=   1 when the screen did settle, 0 when --max cut the run short
 *   frames= changes=  grabs made and grabs that differed from the one before
 *   rss_kb=  resident memory of --rss-of PID (else of CMD) once settled
 * Without --keep CMD's process group is ended afterwards. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static long rss_kb(pid_t pid)
{
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

static volatile pid_t child = 0;
static int keep = 0;

static void on_signal(int sig)
{
    if (child > 0 && !keep)
        kill(-child, SIGKILL);
    _exit(128 + sig);
}

static void usage(void)
{
    fprintf(
        stderr,
        "usage: td_screen_timer [--still S] [--max S] [--keep] [--log FILE] [--rss-of PID] CMD [ARGS...]\n");
    exit(2);
}

int main(int argc, char** argv)
{
    double still = 2.0, max = 30.0;
    const char* log = "/dev/null";
    pid_t rss_of = 0;
    int i = 1;
    for (; i < argc && strncmp(argv[i], "--", 2) == 0; ++i) {
        if (!strcmp(argv[i], "--keep"))
            keep = 1;
        else if (i + 1 >= argc)
            usage();
        else if (!strcmp(argv[i], "--still"))
            still = atof(argv[++i]);
        else if (!strcmp(argv[i], "--max"))
            max = atof(argv[++i]);
        else if (!strcmp(argv[i], "--log"))
            log = argv[++i];
        else if (!strcmp(argv[i], "--rss-of"))
            rss_of = (pid_t)atol(argv[++i]);
        else
            usage();
    }
    if (i >= argc || still <= 0 || max <= 0)
        usage();

    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "td_screen_timer: no X display\n");
        return 2;
    }
    const int s = DefaultScreen(d);
    const Window root = RootWindow(d, s);
    const int w = DisplayWidth(d, s), h = DisplayHeight(d, s);
    if (!XShmQueryExtension(d)) {
        fprintf(stderr, "td_screen_timer: the X server has no shared-memory images\n");
        return 2;
    }
    XShmSegmentInfo shm;
    XImage* image = XShmCreateImage(d, DefaultVisual(d, s), DefaultDepth(d, s), ZPixmap, NULL, &shm, w, h);
    if (!image)
        return 2;
    const size_t size = (size_t)image->bytes_per_line * (size_t)image->height;
    shm.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (shm.shmid < 0)
        return 2;
    shm.shmaddr = image->data = shmat(shm.shmid, NULL, 0);
    shm.readOnly = False;
    XShmAttach(d, &shm);
    XSync(d, False);
    /* Gone with the last detach, even when this program is killed. */
    shmctl(shm.shmid, IPC_RMID, NULL);
    char* before = malloc(size);
    if (!before)
        return 2;
    XShmGetImage(d, root, image, 0, 0, AllPlanes);
    memcpy(before, image->data, size);

    signal(SIGTERM, on_signal);
    signal(SIGINT, on_signal);
    signal(SIGHUP, on_signal);
    const double t0 = now();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        setpgid(0, 0);
        const int fd = open(log, O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        execvp(argv[i], argv + i);
        _exit(127);
    }
    setpgid(pid, pid);
    child = pid;

    double first = -1, last = -1, t;
    long frames = 0, changes = 0;
    int settled = 0, status;
    while ((t = now() - t0) < max) {
        XShmGetImage(d, root, image, 0, 0, AllPlanes);
        ++frames;
        if (memcmp(before, image->data, size) != 0) {
            memcpy(before, image->data, size);
            ++changes;
            if (first < 0)
                first = t;
            last = t;
        } else if (first >= 0 && t - last >= still) {
            settled = 1;
            break;
        }
        /* A command that ends (xdotool) is reaped; a program is left to run. */
        waitpid(pid, &status, WNOHANG);
    }
    const long kb = rss_kb(rss_of > 0 ? rss_of : pid);
    printf("pid=%d first=%.3f settled=%.3f still=%d frames=%ld changes=%ld rss_kb=%ld\n", (int)pid, first,
           last, settled, frames, changes, kb);
    fflush(stdout);
    if (!keep) {
        kill(-pid, SIGTERM);
        for (int n = 0; n < 30 && waitpid(pid, &status, WNOHANG) == 0; ++n)
            usleep(100000);
        kill(-pid, SIGKILL);
        waitpid(pid, &status, WNOHANG);
    }
    XShmDetach(d, &shm);
    shmdt(shm.shmaddr);
    XCloseDisplay(d);
    free(before);
    return 0;
}
