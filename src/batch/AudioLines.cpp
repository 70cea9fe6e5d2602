#include "AudioLines.h"

#include <map>
#include <string>

#include "platform/Utf8Path.h"

namespace tembrix::batch {
namespace {

// The folder and the base name, each as bytes; the name in ASCII lower case when `folded`.
std::string lineKey(const std::filesystem::path& file, bool folded) {
    std::string name = platform::utf8FromPath(file.stem());
    if (folded)
        for (char& c : name)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return platform::utf8FromPath(file.parent_path()) + '\0' + name;
}

}  // namespace

AudioLines::AudioLines(const std::vector<platform::FoundEntry>& inputs,
                       const std::vector<platform::FoundEntry>& lipFiles)
    : namesakes_(inputs.size()), lips_(inputs.size()) {
    std::map<std::string, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < inputs.size(); ++i) byName[lineKey(inputs[i], true)].push_back(i);
    for (const auto& [key, indices] : byName)
        for (std::size_t i = 0; i < indices.size() && indices.size() > 1; ++i)
            namesakes_[indices[i]] = indices[(i + 1) % indices.size()];

    std::map<std::string, platform::FoundEntry> exact, folded;
    for (const auto& lip : lipFiles) {
        exact.emplace(lineKey(lip, false), lip);
        folded.emplace(lineKey(lip, true), lip);
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (const auto found = exact.find(lineKey(inputs[i], false)); found != exact.end())
            lips_[i] = found->second;
        else if (const auto same = folded.find(lineKey(inputs[i], true)); same != folded.end())
            lips_[i] = same->second;
    }
}

}  // namespace tembrix::batch
