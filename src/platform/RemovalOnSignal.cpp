/*
 * A fixed table of paths lets a signal handler delete files without allocating. Constructing an
 * object claims a slot, copies both paths in and only then marks it active; the handler walks the
 * table and removes what active slots name. Destruction merely frees the slot and deletes nothing.
 * The atomic state is all that orders these steps between threads and handler, so the buffers must
 * be complete before it turns Active.
 */
#include "RemovalOnSignal.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <utility>

namespace tembrix::platform {
namespace {

// The handler may only touch what is ready before a slot turns active, and may not allocate:
// the paths live in fixed buffers.
struct Slot {
    enum State { Free, Filling, Active };
    std::atomic<int> state{Free};
    char file[PATH_MAX];
    char folder[PATH_MAX];
};

std::array<Slot, 16> slots;
constexpr std::array kSignals{SIGHUP, SIGINT, SIGQUIT, SIGTERM};

extern "C" void removeThenEndBySignal(int signalNumber) {
    for (Slot& slot : slots) {
        if (slot.state.load() != Slot::Active) continue;
        ::unlink(slot.file);
        // rmdir takes only an empty folder, so one that holds anything else stays.
        if (slot.folder[0] != '\0') ::rmdir(slot.folder);
    }
    // The signal is blocked while its handler runs, so the raised one stays pending and ends the
    // process by default action once the handler returns.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(signalNumber, &fallback, nullptr);
    ::raise(signalNumber);
}

void installHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int signalNumber : kSignals) {
            struct sigaction current {};
            if (::sigaction(signalNumber, nullptr, &current) != 0) continue;
            const bool isDefault =
                (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
            if (!isDefault) continue;
            struct sigaction handler {};
            handler.sa_handler = removeThenEndBySignal;
            sigfillset(&handler.sa_mask);
            ::sigaction(signalNumber, &handler, nullptr);
        }
    });
}

bool copyPath(char (&buffer)[PATH_MAX], const std::filesystem::path& path) {
    const std::string& text = path.native();
    // A text of exactly PATH_MAX bytes is refused too, since the terminating zero needs a place.
    if (text.size() >= PATH_MAX) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

}  // namespace

RemovalOnSignal::RemovalOnSignal(const std::filesystem::path& file,
                                 const std::filesystem::path& folder) {
    installHandlers();
    for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
        Slot& slot = slots[static_cast<std::size_t>(index)];
        int expected = Slot::Free;
        // The exchange lets just one thread win a free slot. With all 16 taken, or a path too
        // long, slot_ stays -1 and nothing is registered.
        if (!slot.state.compare_exchange_strong(expected, Slot::Filling)) continue;
        if (!copyPath(slot.file, file) || !copyPath(slot.folder, folder)) {
            slot.state = Slot::Free;
            return;
        }
        slot.state = Slot::Active;
        slot_ = index;
        return;
    }
}

RemovalOnSignal::RemovalOnSignal(RemovalOnSignal&& other) noexcept
    : slot_(std::exchange(other.slot_, -1)) {}

RemovalOnSignal::~RemovalOnSignal() {
    if (slot_ >= 0) slots[static_cast<std::size_t>(slot_)].state = Slot::Free;
}

}  // namespace tembrix::platform
