// Compares how fast programs open their first window on an X server with no
// window manager, and how much memory they take to get there.
//
//   startup_compare [--rounds N] [--quiet-ms MS] [--timeout-ms MS] [--gap-ms MS]
//                   [--tsv] [--verbose] [--log DIR]
//                   -- [VAR=VALUE...] NAME:PATH [ARG...] -- NAME:PATH [ARG...] ...
//
// VAR=VALUE words before a program set its environment alone (an installed
// copy finds its data through XDG_DATA_DIRS, say); the others inherit this one's.
// Each round starts every program once, one after the other (after one
// warm-up round that is not counted). For each start it records, from the
// moment execve replaced the child:
//   map      the first top-level window mapped (MapNotify on the root's
//            children, seen through SubstructureNotify on the root);
//   painted  the last damage (XDamage, raw rectangles) on the program's
//            top-level windows, after the map, before they stay quiet for
//            --quiet-ms (300);
//   RSS      the child's peak resident memory (wait4's ru_maxrss), after it
//            is sent SIGTERM once quiet;
//   CPU      the processor time it used (user and system, from wait4), less
//            sensitive than the times above to other work on the machine.
// Each start waits --gap-ms (250) first, for the previous one to settle.
// It prints the median, minimum and maximum of each per program, and the
// ratio of the medians to the first program's.
//
// Programs are started with fork and execve, never through a shell. Their
// output goes to /dev/null, or to DIR/NAME.log with --log.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct Program {
    std::string name;
    std::vector<std::string> argv;  // argv[0] is the path given to execve
    std::vector<std::string> env;   // VAR=VALUE, over the inherited environment
    std::vector<double> mapMs, paintedMs, rssMiB, cpuMs;
    int failures = 0;
};

struct Options {
    int rounds = 7;
    int quietMs = 300;
    int timeoutMs = 30000;
    int gapMs = 250;
    bool tsv = false;
    bool verbose = false;
    std::string logDir;
};

// This process's environment with the program's own settings over it.
std::vector<std::string> environmentOf(const Program& p) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(p.env.begin(), p.env.end(), [&](const std::string& o) {
            return o.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), p.env.begin(), p.env.end());
    return env;
}

// A word that sets a variable: VAR=VALUE, VAR a shell identifier.
bool isSetting(const char* word) {
    const char* eq = std::strchr(word, '=');
    if (!eq || eq == word || std::isdigit(static_cast<unsigned char>(*word)))
        return false;
    return std::all_of(word, eq, [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
    });
}

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

[[noreturn]] void die(const char* what) {
    std::fprintf(stderr, "startup_compare: %s\n", what);
    std::exit(2);
}

void usage() {
    std::fprintf(stderr,
                 "usage: startup_compare [--rounds N] [--quiet-ms MS] [--timeout-ms MS] [--gap-ms "
                 "MS] [--tsv] [--verbose] "
                 "[--log DIR] -- [VAR=VALUE...] NAME:PATH [ARG...] [-- ...]...\n");
    std::exit(2);
}

class Display {
public:
    Display() {
        int screenNumber = 0;
        conn_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(conn_))
            die("cannot connect to the X server (is DISPLAY set?)");
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn_));
        for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
        root_ = it.data->root;

        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conn_, &xcb_damage_id);
        if (!damage || !damage->present)
            die("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event;
        const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(conn_, &xcb_xfixes_id);
        if (!fixes || !fixes->present)
            die("the X server has no XFIXES extension");
        // Both versions must be negotiated before their requests are used.
        free(xcb_xfixes_query_version_reply(conn_, xcb_xfixes_query_version(conn_, 5, 0), nullptr));
        free(xcb_damage_query_version_reply(conn_, xcb_damage_query_version(conn_, 1, 1), nullptr));

        // A window manager would reparent the top-level windows; then the
        // root's MapNotify would be the frame's, and its timing not the program's.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_void_cookie_t c =
            xcb_change_window_attributes_checked(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        if (xcb_generic_error_t* e = xcb_request_check(conn_, c)) {
            free(e);
            die("cannot watch the root window");
        }
        xcb_get_selection_owner_reply_t* wm = xcb_get_selection_owner_reply(
            conn_, xcb_get_selection_owner(conn_, atom("WM_S0")), nullptr);
        if (wm && wm->owner != XCB_NONE)
            std::fprintf(stderr,
                         "startup_compare: warning: a window manager is running; "
                         "map times include its reparenting\n");
        free(wm);
    }
    ~Display() { xcb_disconnect(conn_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    xcb_connection_t* conn() const { return conn_; }
    xcb_window_t root() const { return root_; }
    uint8_t damageNotify() const { return damageEvent_ + XCB_DAMAGE_NOTIFY; }

    // Waits for the server to have handled everything sent so far, then
    // drops the events that were waiting.
    void drain() {
        free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) free(e);
    }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            conn_, xcb_intern_atom(conn_, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        free(r);
        return a;
    }

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
};

struct Start {
    bool ok = false;
    double mapMs = NAN, paintedMs = NAN, rssMiB = NAN, cpuMs = NAN;
    std::string why;
};

// Starts the program; returns its pid and sets execMs to the moment execve
// succeeded (a close-on-exec pipe reaches its end then), or -1 on failure.
pid_t spawn(const Program& p, const Options& opt, double* execMs, std::string* why) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        *why = "pipe2 failed";
        return -1;
    }
    std::vector<char*> argv;
    for (const std::string& a : p.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::vector<std::string> envStrings = environmentOf(p);
    std::vector<char*> envp;
    for (const std::string& e : envStrings) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const std::string log = opt.logDir.empty() ? "/dev/null" : opt.logDir + "/" + p.name + ".log";

    const pid_t pid = fork();
    if (pid < 0) {
        *why = "fork failed";
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    if (pid == 0) {
        close(fds[0]);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            close(out);
        }
        const int in = open("/dev/null", O_RDONLY);
        if (in >= 0) {
            dup2(in, STDIN_FILENO);
            close(in);
        }
        execve(argv[0], argv.data(), envp.data());
        const int err = errno;
        ssize_t ignored = write(fds[1], &err, sizeof err);
        (void)ignored;
        _exit(127);
    }
    close(fds[1]);
    int err = 0;
    ssize_t n;
    do {
        n = read(fds[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    *execMs = nowMs();
    close(fds[0]);
    if (n > 0) {
        *why = std::string("execve: ") + std::strerror(err);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

// Ends the child with SIGTERM (SIGKILL after 5 s) and returns its peak RSS in
// MiB; sets cpuMs to the processor time it used (user and system).
double reap(pid_t pid, double* cpuMs) {
    rusage ru{};
    int status = 0;
    kill(pid, SIGTERM);
    const double until = nowMs() + 5000;
    for (;;) {
        const pid_t r = wait4(pid, &status, WNOHANG, &ru);
        if (r == pid)
            break;
        if (r < 0 && errno != EINTR)
            return NAN;
        if (nowMs() > until) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &ru);
            break;
        }
        usleep(2000);
    }
    auto ms = [](const timeval& tv) {
        return static_cast<double>(tv.tv_sec) * 1e3 + static_cast<double>(tv.tv_usec) / 1e3;
    };
    *cpuMs = ms(ru.ru_utime) + ms(ru.ru_stime);
    return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

Start runOnce(Display& dpy, const Program& p, const Options& opt) {
    Start s;
    // Lets the server and the machine settle after the previous program.
    usleep(static_cast<useconds_t>(opt.gapMs) * 1000);
    dpy.drain();
    xcb_connection_t* c = dpy.conn();
    double execMs = 0;
    const pid_t pid = spawn(p, opt, &execMs, &s.why);
    if (pid < 0)
        return s;

    std::map<xcb_window_t, xcb_damage_damage_t> tops;  // the program's top-level windows
    double mapAt = -1, lastDamage = -1;
    auto watch = [&](xcb_window_t w) {
        if (tops.count(w))
            return;
        const xcb_damage_damage_t d = xcb_generate_id(c);
        xcb_damage_create(c, d, w, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        tops[w] = d;
        xcb_flush(c);
    };

    const int fd = xcb_get_file_descriptor(c);
    bool gone = false;
    rusage earlyUsage{};
    for (;;) {
        const double t = nowMs();
        double until;
        // Quiet counts from the first paint on: a window may take longer than
        // the quiet time to get its first paint after it is mapped.
        if (lastDamage < 0)
            until = execMs + opt.timeoutMs;
        else
            until = std::min(lastDamage + opt.quietMs, execMs + opt.timeoutMs);
        if (t >= until)
            break;
        int status = 0;
        if (wait4(pid, &status, WNOHANG, &earlyUsage) == pid) {
            gone = true;
            break;
        }
        pollfd pfd{fd, POLLIN, 0};
        const int wait = static_cast<int>(std::ceil(std::min(until - t, 50.0)));
        poll(&pfd, 1, wait);
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const double at = nowMs();
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from creation, so no paint can come before the damage object.
                auto* ev = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (ev->parent == dpy.root() && !ev->override_redirect)
                    watch(ev->window);
            } else if (type == XCB_MAP_NOTIFY) {
                auto* ev = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (opt.verbose)
                    std::fprintf(stderr, "    %8.1f ms map 0x%x%s\n", at - execMs, ev->window,
                                 ev->override_redirect ? " (override-redirect)" : "");
                if (ev->event == dpy.root() && !ev->override_redirect) {
                    watch(ev->window);
                    if (mapAt < 0)
                        mapAt = at;
                }
            } else if (type == dpy.damageNotify()) {
                auto* ev = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                if (opt.verbose)
                    std::fprintf(stderr, "    %8.1f ms damage 0x%x %dx%d+%d+%d%s\n", at - execMs,
                                 ev->drawable, ev->area.width, ev->area.height, ev->area.x,
                                 ev->area.y, mapAt < 0 ? " (before the map)" : "");
                if (tops.count(ev->drawable) && mapAt >= 0)
                    lastDamage = at;
            }
            free(e);
        }
        if (xcb_connection_has_error(c))
            die("the X connection broke");
    }

    if (gone) {
        s.why = "the program exited before it was quiet";
        return s;
    }
    s.rssMiB = reap(pid, &s.cpuMs);
    if (mapAt < 0) {
        s.why = "no top-level window was mapped within the time-out";
        return s;
    }
    if (lastDamage < 0) {
        s.why = "the window was mapped but never painted within the time-out";
        return s;
    }
    s.mapMs = mapAt - execMs;
    s.paintedMs = lastDamage - execMs;
    s.ok = true;
    return s;
}

struct Stats {
    double median = NAN, min = NAN, max = NAN;
};

Stats statsOf(std::vector<double> v) {
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    s.min = v.front();
    s.max = v.back();
    return s;
}

std::vector<Program> parse(int argc, char** argv, Options* opt) {
    int i = 1;
    auto number = [&](const char* flag) {
        if (i + 1 >= argc)
            usage();
        char* end = nullptr;
        const long v = std::strtol(argv[++i], &end, 10);
        if (!end || *end || v <= 0) {
            std::fprintf(stderr, "startup_compare: bad value for %s\n", flag);
            usage();
        }
        return static_cast<int>(v);
    };
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--rounds"))
            opt->rounds = number("--rounds");
        else if (!std::strcmp(argv[i], "--quiet-ms"))
            opt->quietMs = number("--quiet-ms");
        else if (!std::strcmp(argv[i], "--timeout-ms"))
            opt->timeoutMs = number("--timeout-ms");
        else if (!std::strcmp(argv[i], "--gap-ms"))
            opt->gapMs = number("--gap-ms");
        else if (!std::strcmp(argv[i], "--verbose"))
            opt->verbose = true;
        else if (!std::strcmp(argv[i], "--tsv"))
            opt->tsv = true;
        else if (!std::strcmp(argv[i], "--log") && i + 1 < argc)
            opt->logDir = argv[++i];
        else
            usage();
    }
    std::vector<Program> programs;
    while (i < argc) {
        ++i;  // the "--"
        if (i >= argc)
            break;
        Program p;
        for (; i < argc && isSetting(argv[i]); ++i) p.env.push_back(argv[i]);
        if (i >= argc)
            usage();
        const std::string first = argv[i];
        const size_t colon = first.find(':');
        if (colon == std::string::npos || colon == 0) {
            p.name = first.substr(first.rfind('/') + 1);
            p.argv.push_back(first);
        } else {
            p.name = first.substr(0, colon);
            p.argv.push_back(first.substr(colon + 1));
        }
        for (++i; i < argc && std::strcmp(argv[i], "--") != 0; ++i) p.argv.push_back(argv[i]);
        if (access(p.argv[0].c_str(), X_OK) != 0) {
            std::fprintf(stderr, "startup_compare: %s: cannot run %s\n", p.name.c_str(),
                         p.argv[0].c_str());
            std::exit(2);
        }
        programs.push_back(std::move(p));
    }
    if (programs.empty())
        usage();
    return programs;
}

std::string cell(const Stats& s, int decimals) {
    char buf[64];
    if (std::isnan(s.median))
        return "-";
    std::snprintf(buf, sizeof buf, "%.*f (%.*f-%.*f)", decimals, s.median, decimals, s.min,
                  decimals, s.max);
    return buf;
}

std::string ratio(double a, double b) {
    if (std::isnan(a) || std::isnan(b) || b <= 0)
        return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2fx", a / b);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    std::vector<Program> programs = parse(argc, argv, &opt);
    signal(SIGPIPE, SIG_IGN);
    Display dpy;

    for (int round = 0; round <= opt.rounds; ++round) {
        for (Program& p : programs) {
            const Start s = runOnce(dpy, p, opt);
            if (!s.ok) {
                ++p.failures;
                std::fprintf(stderr, "startup_compare: %s (round %d): %s\n", p.name.c_str(), round,
                             s.why.c_str());
                continue;
            }
            if (round == 0)
                continue;  // warm-up
            p.mapMs.push_back(s.mapMs);
            p.paintedMs.push_back(s.paintedMs);
            p.rssMiB.push_back(s.rssMiB);
            p.cpuMs.push_back(s.cpuMs);
            std::fprintf(
                stderr,
                "  round %d %-14s map %7.1f ms  painted %7.1f ms  RSS %6.1f MiB  CPU %7.1f ms\n",
                round, p.name.c_str(), s.mapMs, s.paintedMs, s.rssMiB, s.cpuMs);
        }
    }

    const Stats baseMap = statsOf(programs[0].mapMs);
    const Stats basePaint = statsOf(programs[0].paintedMs);
    const Stats baseRss = statsOf(programs[0].rssMiB);
    const Stats baseCpu = statsOf(programs[0].cpuMs);
    if (opt.tsv) {
        std::printf(
            "program\truns\tmap_med\tmap_min\tmap_max\tpainted_med\tpainted_min\tpainted_max"
            "\trss_med\trss_min\trss_max\tcpu_med\tcpu_min\tcpu_max\tmap_ratio\tpainted_ratio\trss_"
            "ratio"
            "\tcpu_ratio\n");
        for (const Program& p : programs) {
            const Stats m = statsOf(p.mapMs), d = statsOf(p.paintedMs), r = statsOf(p.rssMiB),
                        u = statsOf(p.cpuMs);
            std::printf(
                "%s\t%zu\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f"
                "\t%.3f\t%.3f\t%.3f\t%.3f\n",
                p.name.c_str(), p.mapMs.size(), m.median, m.min, m.max, d.median, d.min, d.max,
                r.median, r.min, r.max, u.median, u.min, u.max, m.median / baseMap.median,
                d.median / basePaint.median, r.median / baseRss.median, u.median / baseCpu.median);
        }
    } else {
        std::printf("%-16s %4s  %-24s %-24s %-22s %-24s %7s %8s %6s %6s\n", "program", "runs",
                    "map ms med (min-max)", "painted ms med (min-max)", "peak RSS MiB",
                    "CPU ms med (min-max)", "map x", "painted x", "RSS x", "CPU x");
        for (const Program& p : programs) {
            const Stats m = statsOf(p.mapMs), d = statsOf(p.paintedMs), r = statsOf(p.rssMiB),
                        u = statsOf(p.cpuMs);
            std::printf("%-16s %4zu  %-24s %-24s %-22s %-24s %7s %8s %6s %6s\n", p.name.c_str(),
                        p.mapMs.size(), cell(m, 1).c_str(), cell(d, 1).c_str(), cell(r, 1).c_str(),
                        cell(u, 1).c_str(), ratio(m.median, baseMap.median).c_str(),
                        ratio(d.median, basePaint.median).c_str(),
                        ratio(r.median, baseRss.median).c_str(),
                        ratio(u.median, baseCpu.median).c_str());
        }
    }
    int failed = 0;
    for (const Program& p : programs) failed += p.failures;
    return failed ? 1 : 0;
}
