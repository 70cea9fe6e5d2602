#pragma once

namespace tembrix::platform {

// Releases the COM object it holds when it goes out of scope.
template <typename Interface>
struct ComReference {
    ComReference() = default;
    ComReference(const ComReference&) = delete;
    ComReference& operator=(const ComReference&) = delete;
    ~ComReference() {
        if (pointer != nullptr) pointer->Release();
    }

    Interface* pointer = nullptr;
};

}  // namespace tembrix::platform
