#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>

#include "batch/ControlIds.h"

namespace tembrix::app {

// The command buttons' handlers, one per button, and the message map that binds each
// button's click and a folder dropped onto it to its handler; both front ends' CTembrixDlg
// take them from here. Each handler runs its button's row of the command table through the
// dialog's OnCommandButton, on `folder`, or on the folder the user picks when it is empty.
template <class Dialog>
class CommandButtonHandlers {
  public:
    void OnUnpackFuz(const std::filesystem::path& folder = {}) {
        run(batch::IDC_UNPACK_FUZ, folder);
    }
    void OnXwmToWav(const std::filesystem::path& folder = {}) {
        run(batch::IDC_XWM_TO_WAV, folder);
    }
    void OnPackFuz(const std::filesystem::path& folder = {}) { run(batch::IDC_PACK_FUZ, folder); }
    void OnWavToXwm(const std::filesystem::path& folder = {}) {
        run(batch::IDC_WAV_TO_XWM, folder);
    }
    void OnDeleteFuz(const std::filesystem::path& folder = {}) {
        run(batch::IDC_DELETE_FUZ, folder);
    }
    void OnDeleteWav(const std::filesystem::path& folder = {}) {
        run(batch::IDC_DELETE_WAV, folder);
    }
    void OnDeleteXwm(const std::filesystem::path& folder = {}) {
        run(batch::IDC_DELETE_XWM, folder);
    }
    void OnDeleteLip(const std::filesystem::path& folder = {}) {
        run(batch::IDC_DELETE_LIP, folder);
    }
    void OnAudioToFuz(const std::filesystem::path& folder = {}) {
        run(batch::IDC_AUDIO_TO_FUZ, folder);
    }
    void OnAudioToXwm(const std::filesystem::path& folder = {}) {
        run(batch::IDC_AUDIO_TO_XWM, folder);
    }
    void OnCheck(const std::filesystem::path& folder = {}) { run(batch::IDC_CHECK, folder); }

    struct Binding {
        std::uint16_t buttonId;
        void (CommandButtonHandlers::*handler)(const std::filesystem::path& folder);
    };

    static std::span<const Binding> messageMap() {
        static constexpr Binding kMessageMap[] = {
            {batch::IDC_UNPACK_FUZ, &CommandButtonHandlers::OnUnpackFuz},
            {batch::IDC_XWM_TO_WAV, &CommandButtonHandlers::OnXwmToWav},
            {batch::IDC_PACK_FUZ, &CommandButtonHandlers::OnPackFuz},
            {batch::IDC_WAV_TO_XWM, &CommandButtonHandlers::OnWavToXwm},
            {batch::IDC_DELETE_FUZ, &CommandButtonHandlers::OnDeleteFuz},
            {batch::IDC_DELETE_WAV, &CommandButtonHandlers::OnDeleteWav},
            {batch::IDC_DELETE_XWM, &CommandButtonHandlers::OnDeleteXwm},
            {batch::IDC_DELETE_LIP, &CommandButtonHandlers::OnDeleteLip},
            {batch::IDC_AUDIO_TO_FUZ, &CommandButtonHandlers::OnAudioToFuz},
            {batch::IDC_AUDIO_TO_XWM, &CommandButtonHandlers::OnAudioToXwm},
            {batch::IDC_CHECK, &CommandButtonHandlers::OnCheck},
        };
        return kMessageMap;
    }

    // The binding of a command button, or none for another control.
    static const Binding* bindingFor(int buttonId) {
        const auto map = messageMap();
        const auto entry = std::ranges::find(map, buttonId, &Binding::buttonId);
        return entry == map.end() ? nullptr : &*entry;
    }

    // Calls the handler of `binding` as a click (no folder) or a drop (the folder).
    void handle(const Binding& binding, const std::filesystem::path& folder = {}) {
        (this->*binding.handler)(folder);
    }

  private:
    void run(std::uint16_t buttonId, const std::filesystem::path& folder) {
        static_cast<Dialog&>(*this).OnCommandButton(buttonId, folder);
    }
};

}  // namespace tembrix::app
