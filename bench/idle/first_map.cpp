// first_map PROGRAM [ARGUMENT...]: starts PROGRAM on $DISPLAY and prints the
// seconds from the start to the X server mapping PROGRAM's first top-level
// window, to the microsecond; then ends PROGRAM and exits 0. Exits 1 when
// PROGRAM ends or 20 seconds pass without a window, 2 on a usage error.
//
// The server reports the map itself (SubstructureNotify on the root), so the
// figure holds no polling delay: idle.sh compares start-ups a few percent
// apart, which a tool that looks every few milliseconds cannot tell.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The process id a window names in _NET_WM_PID, or -1.
long window_pid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t net_wm_pid) {
    const auto cookie = xcb_get_property(c, 0, w, net_wm_pid, XCB_ATOM_CARDINAL, 0, 1);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return -1;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

void end(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_map PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "first_map: cannot open the display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    const xcb_atom_t net_wm_pid = atom(c, "_NET_WM_PID");

    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        close(xcb_get_file_descriptor(c));
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    const Clock::time_point deadline = t0 + std::chrono::seconds(20);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const Clock::time_point t = Clock::now();
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(e, &std::free);
            if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(e);
            if (map->override_redirect || window_pid(c, map->window, net_wm_pid) != pid) continue;
            std::printf("%.6f\n", std::chrono::duration<double>(t - t0).count());
            end(pid);
            return 0;
        }
        if (xcb_connection_has_error(c) || waitpid(pid, nullptr, WNOHANG) == pid) return 1;
        poll(&fd, 1, 50);
    }
    end(pid);
    return 1;
}
