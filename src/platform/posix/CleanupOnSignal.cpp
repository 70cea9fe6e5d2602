/*
 * Keeps tables of files and child processes for a signal handler to clear before the process ends.
 * Holding a file claims one of 16 fixed slots; holding a child fills a zero entry in a linked list
 * of blocks, which grows when full. Both tables are shared through atomics alone, since a handler
 * cannot wait for a lock. The handler kills the children first, then removes the files and
 * folders, and ends the process by the same signal.
 */
#include "platform/posix/CleanupOnSignal.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <mutex>

namespace tembrix::platform {
namespace {

// The handler may only touch what is ready before a slot turns active, and may not allocate:
// the paths live in fixed buffers.
struct FileSlot {
    // Filling reserves a slot while its paths are copied; the handler skips it, so it never reads
    // a half-written path.
    enum State { Free, Filling, Active };
    std::atomic<int> state{Free};
    char file[PATH_MAX];
    char folder[PATH_MAX];
};

std::array<FileSlot, 16> fileSlots;

// As many children as run at once, in blocks that are never freed, so that the handler may
// walk them while other threads add blocks.
struct ChildSlots {
    std::array<std::atomic<pid_t>, 64> children{};
    ChildSlots* next = nullptr;
};

std::atomic<ChildSlots*> childSlots{nullptr};

constexpr std::array kSignals{SIGHUP, SIGINT, SIGQUIT, SIGTERM};

extern "C" void cleanUpThenEndBySignal(int signalNumber) {
    for (ChildSlots* slots = childSlots.load(); slots != nullptr; slots = slots->next) {
        for (const auto& slot : slots->children) {
            // The process is going, and cannot wait out a child's grace.
            if (const pid_t child = slot.load(); child > 0) ::kill(child, SIGKILL);
        }
    }
    for (FileSlot& slot : fileSlots) {
        if (slot.state.load() != FileSlot::Active) continue;
        ::unlink(slot.file);
        // rmdir removes only an empty folder, so the file has to go first.
        if (slot.folder[0] != '\0') ::rmdir(slot.folder);
    }
    // The full mask keeps the raised signal pending until this handler returns; the default action
    // then ends the process.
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
            handler.sa_handler = cleanUpThenEndBySignal;
            sigfillset(&handler.sa_mask);
            ::sigaction(signalNumber, &handler, nullptr);
        }
    });
}

bool copyPath(char (&buffer)[PATH_MAX], const std::filesystem::path& path) {
    const std::string& text = path.native();
    // The terminating null needs room too: with a PATH_MAX of 4096, 4095 bytes still fit.
    if (text.size() >= PATH_MAX) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

std::atomic<pid_t>* holdChild(pid_t child) {
    for (ChildSlots* slots = childSlots.load(); slots != nullptr; slots = slots->next) {
        for (auto& slot : slots->children) {
            pid_t free = 0;
            if (slot.compare_exchange_strong(free, child)) return &slot;
        }
    }
    // Reached when no entry is free, as for a 65th child beside 64 running ones. The child is
    // stored before the block is linked in, so the handler finds it there at once.
    auto* slots = new ChildSlots;
    slots->children[0] = child;
    slots->next = childSlots.load();
    // A failed exchange loads the current head into next, so a block added meanwhile stays linked.
    while (!childSlots.compare_exchange_weak(slots->next, slots)) {
    }
    return &slots->children[0];
}

}  // namespace

int holdFileForSignal(const std::filesystem::path& file, const std::filesystem::path& folder) {
    installHandlers();
    for (int index = 0; index < static_cast<int>(fileSlots.size()); ++index) {
        FileSlot& slot = fileSlots[static_cast<std::size_t>(index)];
        int expected = FileSlot::Free;
        if (!slot.state.compare_exchange_strong(expected, FileSlot::Filling)) continue;
        if (!copyPath(slot.file, file) || !copyPath(slot.folder, folder)) {
            slot.state = FileSlot::Free;
            return -1;
        }
        slot.state = FileSlot::Active;
        return index;
    }
    return -1;
}

void releaseFileForSignal(int slot) {
    if (slot >= 0) fileSlots[static_cast<std::size_t>(slot)].state = FileSlot::Free;
}

ChildOnSignal::ChildOnSignal(pid_t child) : slot_(holdChild(child)) {
    installHandlers();
}

ChildOnSignal::~ChildOnSignal() {
    slot_->store(0);
}

}  // namespace tembrix::platform
