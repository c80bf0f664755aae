// Times the Find window from outside, as a user sees it: an X client that
// starts the program (fork and execve), waits for its main window, opens the
// Find window with the keyboard (Shift+F10, Down to its menu item, Enter)
// and types a query set through the XTest extension. For each keystroke it
// records the time from the key press sent to the first repaint (XDamage,
// raw rectangles) of at least 100x100 pixels in the left half of the Find
// window, where the result list lies (the details stand at the right).
//
//   find_keystrokes [--runs N] [--quiet-ms MS] [--timeout-ms MS] [--verbose]
//                   [--menu-downs N] [--opening-only] [--memory [--more N] [--settle-ms MS]]
//                   -- [VAR=VALUE...] PATH [ARG...]
//
// Latency (the default): N runs (9), each a fresh start of the program; per
// step of the query set the median, 90th percentile and worst over the runs,
// then the same over every step, and the first opening (Enter on the menu
// item to the first such repaint of the new window); --opening-only: that
// opening alone, no query typed.
// --memory: one start; the program's resident memory (VmRSS) before the
// Find window is opened, after its first opening, after 20 varied queries
// and every 20 queries over N more (--more, 200), with the growth per query
// over those. --settle-ms: MS (0) more before each of the first two
// readings, so that what comes after the first paint (the other ways to
// type each character, found on a worker) is shown and counted.
//
// The characters of the query set a US keymap cannot type (ñ, ó, €, →, 😀,
// 字...) are given keys of their own on free keycodes before the program
// starts, so it reads them with its keymap; the old map is put back at the
// end. Such a key stands for a pasted character: the search line's text
// changes by that one character, as it does when it is pasted.
//
// Run on an X server with no window manager (Xvfb), QT_QPA_PLATFORM=xcb.
// Benchmark only: nothing here belongs in the test suite.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kBackSpace = 0xff08, kReturn = 0xff0d, kDown = 0xff54, kF10 = 0xffc7,
                   kShiftL = 0xffe1, kControlL = 0xffe3;

struct Options {
    int runs = 9;
    int quietMs = 80;
    int timeoutMs = 1000;  // a key whose list is not repainted by then counts as missing
    bool verbose = false;
    bool openingOnly = false;
    bool memory = false;
    int settleMs = 0;
    bool quietGiven = false;
    int more = 200;
    int menuDowns = 7;  // the table menu's item "Find a character…", counted from the top
    std::vector<std::string> argv, env;
};

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "find_keystrokes: %s\n", what.c_str());
    std::exit(2);
}

std::u32string decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x7f >> n);
        for (int k = 1; k < n && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(c);
        i += n;
    }
    return out;
}

std::string encode(const std::u32string& s) {
    std::string out;
    for (const char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

uint32_t keysymOf(char32_t c) {
    if ((c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff))
        return c;
    return 0x01000000u | c;
}

// One keystroke of the query set, and the search line's text after it.
struct Step {
    uint32_t keysym;
    std::string label;
};

std::string quoted(const std::u32string& s, const char* after) {
    std::string out(1, '"');
    out.append(encode(s));
    out.push_back('"');
    out.append(after);
    return out;
}

// Types each query and deletes it back to empty, one step a key.
void addQuery(std::vector<Step>& steps, const std::string& query) {
    const std::u32string q = decode(query);
    for (size_t i = 0; i < q.size(); ++i)
        steps.push_back({keysymOf(q[i]), quoted(q.substr(0, i + 1), "")});
    for (size_t i = q.size(); i > 0; --i)
        steps.push_back({kBackSpace, quoted(q.substr(0, i - 1), " (BackSpace)")});
}

// Single letters a-z, two-letter starts, whole words in both languages,
// codes and pasted characters, each deleted back to empty.
std::vector<Step> querySet() {
    std::vector<Step> steps;
    for (char c = 'a'; c <= 'z'; ++c) addQuery(steps, std::string(1, c));
    for (const char* q : {"ce", "eu", "al", "gr", "fl", "sm", "ar", "le"}) addQuery(steps, q);
    for (const char* q : {"cedilla", "euro", "arrow", "heart", "greek", "flecha", "corazón",
                          "letra", "griega", "moneda"})
        addQuery(steps, q);
    for (const char* q : {"U+20AC", "20AC", "8364", "U+1F600"}) addQuery(steps, q);
    for (const char* q : {"€", "ñ", "→", "😀", "字", "Ж", "ش", "अ"}) addQuery(steps, q);
    return steps;
}

// Varied queries for the memory run: words, starts over many scripts' names
// and codes across the planes, so that new scripts and fonts keep coming.
std::vector<std::string> memoryQueries(size_t n) {
    std::vector<std::string> base = {"cedilla", "euro",   "arrow",  "heart",     "greek",  "flecha",
                                     "corazón", "letra",  "griega", "moneda",    "hangul", "cjk",
                                     "arabic",  "hebrew", "thai",   "devanagari"};
    for (const char* v : {"a", "e", "i", "o", "u"})
        for (const char* c : {"b", "c", "d", "f", "g", "k", "l", "m", "n", "p", "r", "s", "t"})
            base.push_back(std::string(c) + v);
    for (unsigned cp = 0x0400; base.size() < 400; cp += 0x0380) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", cp % 0x2FFFF);
        base.push_back(buf);
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < n; ++i) out.push_back(base[(i * 7) % base.size()]);
    return out;
}

class Client {
public:
    Client() {
        conn_ = xcb_connect(nullptr, &screen_);
        if (xcb_connection_has_error(conn_))
            die("cannot connect to the X server (is DISPLAY set?)");
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn_));
        for (int i = 0; i < screen_; ++i) xcb_screen_next(&it);
        root_ = it.data->root;
        const std::pair<xcb_extension_t*, const char*> extensions[] = {
            {&xcb_damage_id, "DAMAGE"}, {&xcb_xfixes_id, "XFIXES"}, {&xcb_test_id, "XTEST"}};
        for (const auto& [ext, name] : extensions) {
            const xcb_query_extension_reply_t* r = xcb_get_extension_data(conn_, ext);
            if (!r || !r->present)
                die(std::string("the X server lacks the extension ") + name);
            if (ext == &xcb_damage_id)
                damageEvent_ = static_cast<uint8_t>(r->first_event + XCB_DAMAGE_NOTIFY);
        }
        free(xcb_xfixes_query_version_reply(conn_, xcb_xfixes_query_version(conn_, 5, 0), nullptr));
        free(xcb_damage_query_version_reply(conn_, xcb_damage_query_version(conn_, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        readKeymap();
    }
    ~Client() {
        restoreKeymap();
        xcb_disconnect(conn_);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Gives every keysym of the steps a key; the ones the map lacks get free keycodes.
    void provide(const std::vector<Step>& steps, const std::vector<std::string>& extra) {
        std::set<uint32_t> wanted;
        for (const Step& s : steps) wanted.insert(s.keysym);
        for (const std::string& q : extra)
            for (const char32_t c : decode(q)) wanted.insert(keysymOf(c));
        std::vector<xcb_keycode_t> free;
        for (int k = min_; k <= max_; ++k) {
            bool empty = true;
            for (int j = 0; j < per_; ++j) empty = empty && syms_[(k - min_) * per_ + j] == 0;
            if (empty)
                free.push_back(static_cast<xcb_keycode_t>(k));
        }
        for (const uint32_t sym : wanted) {
            if (keys_.count(sym))
                continue;
            if (free.empty())
                die("no free keycode left for the query set's characters");
            const xcb_keycode_t k = free.back();
            free.pop_back();
            std::vector<xcb_keysym_t> row(per_, 0);
            row[0] = sym;
            if (per_ > 1)
                row[1] = sym;
            xcb_change_keyboard_mapping(conn_, 1, k, static_cast<uint8_t>(per_), row.data());
            changed_.push_back(k);
            keys_[sym] = {k, false};
        }
        sync();
    }

    xcb_connection_t* conn() const { return conn_; }
    xcb_window_t root() const { return root_; }
    uint8_t damageNotify() const { return damageEvent_; }

    void sync() { free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr)); }

    // Sends a press and release of the keysym (Shift or Control held when
    // asked or needed); returns the moment the press was flushed.
    double stroke(uint32_t keysym, bool control = false) {
        auto it = keys_.find(keysym);
        if (it == keys_.end())
            die("no key for a keysym of the query set");
        const auto [code, shift] = it->second;
        const xcb_keycode_t shiftCode = keys_.at(kShiftL).first,
                            controlCode = keys_.at(kControlL).first;
        auto fake = [&](uint8_t type, xcb_keycode_t k) {
            xcb_test_fake_input(conn_, type, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        };
        if (control)
            fake(XCB_KEY_PRESS, controlCode);
        if (shift)
            fake(XCB_KEY_PRESS, shiftCode);
        fake(XCB_KEY_PRESS, code);
        xcb_flush(conn_);
        const double at = nowMs();
        fake(XCB_KEY_RELEASE, code);
        if (shift)
            fake(XCB_KEY_RELEASE, shiftCode);
        if (control)
            fake(XCB_KEY_RELEASE, controlCode);
        xcb_flush(conn_);
        return at;
    }
    double shifted(uint32_t keysym) {
        const xcb_keycode_t shiftCode = keys_.at(kShiftL).first;
        xcb_test_fake_input(conn_, XCB_KEY_PRESS, shiftCode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        const double at = stroke(keysym);
        xcb_test_fake_input(conn_, XCB_KEY_RELEASE, shiftCode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(conn_);
        return at;
    }

private:
    void readKeymap() {
        const xcb_setup_t* setup = xcb_get_setup(conn_);
        min_ = setup->min_keycode;
        max_ = setup->max_keycode;
        xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(
            conn_,
            xcb_get_keyboard_mapping(conn_, static_cast<xcb_keycode_t>(min_),
                                     static_cast<uint8_t>(max_ - min_ + 1)),
            nullptr);
        if (!r)
            die("cannot read the keyboard mapping");
        per_ = r->keysyms_per_keycode;
        const xcb_keysym_t* s = xcb_get_keyboard_mapping_keysyms(r);
        syms_.assign(s, s + xcb_get_keyboard_mapping_keysyms_length(r));
        free(r);
        for (int k = min_; k <= max_; ++k)
            for (int j = 0; j < std::min(per_, 2); ++j) {
                const xcb_keysym_t sym = syms_[(k - min_) * per_ + j];
                if (sym && !keys_.count(sym))
                    keys_[sym] = {static_cast<xcb_keycode_t>(k), j == 1};
            }
        if (!keys_.count(kShiftL) || !keys_.count(kControlL))
            die("the keymap has no Shift_L or Control_L");
    }
    void restoreKeymap() {
        for (const xcb_keycode_t k : changed_) {
            std::vector<xcb_keysym_t> row(per_, 0);
            xcb_change_keyboard_mapping(conn_, 1, k, static_cast<uint8_t>(per_), row.data());
        }
        if (!changed_.empty())
            sync();
    }

    xcb_connection_t* conn_ = nullptr;
    int screen_ = 0;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
    int min_ = 8, max_ = 255, per_ = 1;
    std::vector<xcb_keysym_t> syms_;
    std::map<uint32_t, std::pair<xcb_keycode_t, bool>> keys_;
    std::vector<xcb_keycode_t> changed_;
};

// One start of the program and the windows it shows.
class Session {
public:
    Session(Client& x, const Options& opt) : x_(x), opt_(opt) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('=') + 1);
            if (std::none_of(opt.env.begin(), opt.env.end(),
                             [&](const std::string& o) { return o.rfind(name, 0) == 0; }))
                env.push_back(entry);
        }
        env.insert(env.end(), opt.env.begin(), opt.env.end());
        std::vector<char*> argv, envp;
        for (const std::string& a : opt.argv) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        x_.sync();
        while (xcb_generic_event_t* e = xcb_poll_for_event(x_.conn())) free(e);
        pid_ = fork();
        if (pid_ < 0)
            die("fork failed");
        if (pid_ == 0) {
            const int null = open("/dev/null", O_RDWR);
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }
    ~Session() {
        kill(pid_, SIGTERM);
        const double until = nowMs() + 5000;
        while (waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (nowMs() > until) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                break;
            }
            usleep(2000);
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Waits for the main window, mapped and painted, then quiet.
    void mainWindow() {
        waitFor([&] { return main_ != XCB_NONE && damaged_.count(main_); }, 60000,
                "the main window was not painted within a minute");
        settle(300);
        focus(main_);
    }

    // Shift+F10, Down to the item Find a character… (--menu-downs), Enter;
    // the time from Enter to the first repaint of the Find window's result
    // list. The new window must be titled as the Find window is.
    double openFind() {
        const size_t menus = overrides_;
        x_.shifted(kF10);
        waitFor([&] { return overrides_ > menus; }, 5000, "Shift+F10 opened no menu");
        settle(100);
        for (int i = 0; i < opt_.menuDowns; ++i) {
            x_.stroke(kDown);
            settle(30);
        }
        listPaints_ = 0;
        const double at = x_.stroke(kReturn);
        waitFor([&] { return find_ != XCB_NONE && listPaints_ > 0; }, 10000,
                "Enter on the menu item opened no window that painted a list");
        const double ms = firstListPaint_ - at;
        const std::string title = titleOf(find_);
        if (title.rfind("Buscar un car", 0) != 0 && title.rfind("Find a character", 0) != 0)
            die("the menu item opened \"" + title + "\", not the Find window (--menu-downs)");
        settle(300);
        focus(find_);
        settle(100);
        return ms;
    }

    // A keystroke to the list's first repaint (NaN when none came within the time-out).
    double timed(uint32_t keysym, bool control = false) {
        listPaints_ = 0;
        const double at = x_.stroke(keysym, control);
        const bool painted = waitFor([&] { return listPaints_ > 0; }, opt_.timeoutMs, nullptr);
        const double ms = painted ? firstListPaint_ - at : NAN;
        settle(opt_.quietMs);
        return ms;
    }

    long residentKiB() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0)
                return std::strtol(line.c_str() + 6, nullptr, 10);
        return -1;
    }

    // Handles events for ms, whatever they are (the search line's cursor
    // blinks: the windows are never quiet for long).
    void wait(int ms) {
        const double until = nowMs() + ms;
        while (nowMs() < until) pump(until - nowMs());
    }

    // The resident memory's parts: anonymous (heaps), file-backed (libraries,
    // fontconfig's caches, fonts) and shared, in MiB.
    std::string residentParts() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line, parts;
        while (std::getline(status, line))
            for (const char* key : {"RssAnon:", "RssFile:", "RssShmem:"})
                if (line.rfind(key, 0) == 0) {
                    char buf[64];
                    std::snprintf(
                        buf, sizeof buf, "%s%s %.1f", parts.empty() ? "" : ", ",
                        std::string(key + 3, std::strlen(key) - 4).c_str(),
                        std::strtol(line.c_str() + std::strlen(key), nullptr, 10) / 1024.0);
                    parts += buf;
                }
        return parts;
    }

    // Handles events until the list has been quiet for ms.
    void settle(int ms) {
        double last = nowMs();
        while (nowMs() - last < ms) {
            if (pump(last + ms - nowMs()))
                last = nowMs();
        }
    }

private:
    template <typename Done>
    bool waitFor(Done done, int ms, const char* failure) {
        const double until = nowMs() + ms;
        while (!done()) {
            if (nowMs() >= until) {
                if (failure)
                    die(failure);
                return false;
            }
            pump(until - nowMs());
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_)
                die("the program ended");
        }
        return true;
    }

    // Reads the events that come within ms; true when one was a damage.
    bool pump(double ms) {
        xcb_connection_t* c = x_.conn();
        pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
        bool damage = false;
        xcb_generic_event_t* e = xcb_poll_for_event(c);
        if (!e && ms > 0) {
            poll(&pfd, 1, std::max(1, static_cast<int>(std::ceil(ms))));
            e = xcb_poll_for_event(c);
        }
        for (; e; e = xcb_poll_for_event(c)) {
            const double at = nowMs();
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto* ev = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (ev->parent == x_.root() && !ev->override_redirect) {
                    const xcb_damage_damage_t d = xcb_generate_id(c);
                    xcb_damage_create(c, d, ev->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    xcb_flush(c);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                auto* ev = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (ev->override_redirect) {
                    ++overrides_;
                } else if (ev->event == x_.root()) {
                    if (main_ == XCB_NONE)
                        main_ = ev->window;
                    else if (find_ == XCB_NONE && ev->window != main_)
                        find_ = ev->window, findWidth_ = widthOf(ev->window);
                }
                if (opt_.verbose)
                    std::fprintf(stderr, "  map 0x%x%s\n", ev->window,
                                 ev->override_redirect ? " (override-redirect)" : "");
            } else if (type == x_.damageNotify()) {
                auto* ev = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                damaged_.insert(ev->drawable);
                damage = true;
                if (opt_.verbose)
                    std::fprintf(stderr, "  damage 0x%x %dx%d+%d+%d\n", ev->drawable,
                                 ev->area.width, ev->area.height, ev->area.x, ev->area.y);
                if (ev->drawable == find_ && ev->area.width >= 100 && ev->area.height >= 100 &&
                    ev->area.x < findWidth_ / 2) {
                    if (listPaints_++ == 0)
                        firstListPaint_ = at;
                }
            }
            free(e);
        }
        if (xcb_connection_has_error(c))
            die("the X connection broke");
        return damage;
    }

    std::string titleOf(xcb_window_t w) {
        xcb_connection_t* c = x_.conn();
        const char* name = "_NET_WM_NAME";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        std::string title;
        if (atom) {
            xcb_get_property_reply_t* p = xcb_get_property_reply(
                c, xcb_get_property(c, 0, w, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                nullptr);
            if (p) {
                title.assign(static_cast<const char*>(xcb_get_property_value(p)),
                             static_cast<size_t>(xcb_get_property_value_length(p)));
                free(p);
            }
            free(atom);
        }
        return title;
    }

    int widthOf(xcb_window_t w) {
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(x_.conn(), xcb_get_geometry(x_.conn(), w), nullptr);
        const int width = g ? g->width : 0;
        free(g);
        return width;
    }

    // What a window manager does for a window it maps: gives it the keyboard.
    void focus(xcb_window_t w) {
        xcb_set_input_focus(x_.conn(), XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
        x_.sync();
    }

    Client& x_;
    const Options& opt_;
    pid_t pid_ = -1;
    xcb_window_t main_ = XCB_NONE, find_ = XCB_NONE;
    int findWidth_ = 0;
    size_t overrides_ = 0;
    std::set<xcb_window_t> damaged_;
    int listPaints_ = 0;
    double firstListPaint_ = 0;
};

// The label padded to width characters (code points, not bytes).
std::string padded(const std::string& label, size_t width) {
    const size_t n = decode(label).size();
    return label + std::string(n < width ? width - n : 0, ' ');
}

double percentile(std::vector<double> v, double p) {
    v.erase(std::remove_if(v.begin(), v.end(), [](double d) { return std::isnan(d); }), v.end());
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const double at = p * static_cast<double>(v.size() - 1);
    const size_t lo = static_cast<size_t>(std::floor(at));
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

Options parse(int argc, char** argv) {
    Options opt;
    int i = 1;
    auto number = [&]() {
        if (i + 1 >= argc)
            die("a flag lacks its number");
        return std::atoi(argv[++i]);
    };
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string a = argv[i];
        if (a == "--runs")
            opt.runs = number();
        else if (a == "--quiet-ms")
            opt.quietMs = number(), opt.quietGiven = true;
        else if (a == "--timeout-ms")
            opt.timeoutMs = number();
        else if (a == "--more")
            opt.more = number();
        else if (a == "--menu-downs")
            opt.menuDowns = number();
        else if (a == "--memory")
            opt.memory = true;
        else if (a == "--settle-ms")
            opt.settleMs = number();
        else if (a == "--verbose")
            opt.verbose = true;
        else if (a == "--opening-only")
            opt.openingOnly = true;
        else
            die("usage: find_keystrokes [--runs N] [--quiet-ms MS] [--timeout-ms MS] [--verbose] "
                "[--menu-downs N] [--opening-only] [--memory [--more N] [--settle-ms MS]] -- "
                "[VAR=VALUE...] PATH "
                "[ARG...]");
    }
    for (++i; i < argc; ++i) {
        const char* word = argv[i];
        const char* eq = std::strchr(word, '=');
        if (opt.argv.empty() && eq && eq != word &&
            std::all_of(word, eq, [](char ch) { return std::isalnum(ch) || ch == '_'; }))
            opt.env.push_back(argv[i]);
        else
            opt.argv.push_back(argv[i]);
    }
    if (opt.argv.empty() || access(opt.argv[0].c_str(), X_OK) != 0)
        die("no program to run after --");
    return opt;
}

int latency(Client& x, const Options& opt) {
    const std::vector<Step> steps = querySet();
    x.provide(steps, {});
    std::vector<std::vector<double>> times(steps.size());
    std::vector<double> opens;
    for (int run = 0; run < opt.runs; ++run) {
        Session s(x, opt);
        s.mainWindow();
        opens.push_back(s.openFind());
        if (!opt.openingOnly)
            for (size_t i = 0; i < steps.size(); ++i) times[i].push_back(s.timed(steps[i].keysym));
        std::fprintf(stderr, "run %d of %d: first opening %.1f ms\n", run + 1, opt.runs,
                     opens.back());
    }
    if (opt.openingOnly) {
        std::printf("first opening (Enter to the list painted): median %.1f ms, worst %.1f ms\n",
                    percentile(opens, 0.5), percentile(opens, 1.0));
        return 0;
    }
    std::printf("%-28s %5s %8s %8s %8s\n", "step (search line after it)", "runs", "median", "p90",
                "worst");
    std::vector<double> all;
    int missing = 0, over16 = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::vector<double>& t = times[i];
        const long painted =
            std::count_if(t.begin(), t.end(), [](double d) { return !std::isnan(d); });
        missing += static_cast<int>(t.size()) - static_cast<int>(painted);
        for (const double d : t)
            if (!std::isnan(d)) {
                all.push_back(d);
                over16 += d > 16.0;
            }
        std::printf("%s %5ld %8.1f %8.1f %8.1f\n", padded(steps[i].label, 28).c_str(), painted,
                    percentile(t, 0.5), percentile(t, 0.9), percentile(t, 1.0));
    }
    std::printf(
        "\nall %zu keystrokes x %d runs: median %.1f ms, p90 %.1f ms, worst %.1f ms; "
        "%d over 16 ms; %d with no repaint of the list within %d ms\n",
        steps.size(), opt.runs, percentile(all, 0.5), percentile(all, 0.9), percentile(all, 1.0),
        over16, missing, opt.timeoutMs);
    std::printf("first opening (Enter to the list painted): median %.1f ms, worst %.1f ms\n",
                percentile(opens, 0.5), percentile(opens, 1.0));
    return 0;
}

int memory(Client& x, const Options& opt) {
    const std::vector<std::string> queries = memoryQueries(20 + static_cast<size_t>(opt.more));
    x.provide({{kBackSpace, ""}, {kReturn, ""}, {kDown, ""}, {kF10, ""}, {'a', ""}}, queries);
    Session s(x, opt);
    s.mainWindow();
    s.wait(opt.settleMs);
    const long before = s.residentKiB();
    const std::string beforeParts = s.residentParts();
    s.openFind();
    s.wait(opt.settleMs);
    const long opened = s.residentKiB();
    const std::string openedParts = s.residentParts();
    std::printf("resident memory (VmRSS), MiB\n");
    std::printf("  main window alone           %7.1f  [%s]\n", before / 1024.0,
                beforeParts.c_str());
    std::printf("  Find window opened          %7.1f  (%+.1f)  [%s]\n", opened / 1024.0,
                (opened - before) / 1024.0, openedParts.c_str());
    long after20 = 0;
    std::vector<std::pair<int, long>> points;
    for (size_t q = 0; q < queries.size(); ++q) {
        for (const char32_t c : decode(queries[q])) s.timed(keysymOf(c));
        s.timed('a', true);  // Ctrl+A: the whole query, then BackSpace clears it
        s.timed(kBackSpace);
        const int done = static_cast<int>(q) + 1;
        if (done == 20) {
            after20 = s.residentKiB();
            std::printf("  after 20 queries            %7.1f  (%+.1f over the main window)  [%s]\n",
                        after20 / 1024.0, (after20 - before) / 1024.0, s.residentParts().c_str());
        } else if (done > 20 && (done - 20) % 20 == 0) {
            const long now = s.residentKiB();
            points.emplace_back(done - 20, now);
            std::printf("  after %3d more              %7.1f  (%+.1f since the 20th)\n", done - 20,
                        now / 1024.0, (now - after20) / 1024.0);
        }
    }
    if (points.size() >= 2) {
        // Least squares over the points after the 20th query: growth per query.
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const auto& [n, kib] : points) {
            sx += n, sy += static_cast<double>(kib), sxx += double(n) * n,
                sxy += double(n) * static_cast<double>(kib);
        }
        const double k = static_cast<double>(points.size());
        const double slope = (k * sxy - sx * sy) / (k * sxx - sx * sx);
        std::printf("  growth over the %d more: %.1f KiB a query (%s)\n", opt.more, slope,
                    std::fabs(slope) < 4.0 ? "flat" : "growing");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt = parse(argc, argv);
    // The memory run needs no quiet between keys: a key once its list is painted.
    if (opt.memory && !opt.quietGiven)
        opt.quietMs = 20;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    signal(SIGPIPE, SIG_IGN);
    Client x;
    return opt.memory ? memory(x, opt) : latency(x, opt);
}
