#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

namespace tembrix::platform {

// The entries a folder search found, in the order found (each folder's by name). Each folder
// is kept once, as its parent and its name, and each entry as its folder and its name, so that
// what a search holds follows the number of entries and folders, not how deep they lie. Names
// are kept byte for byte in the system's own form (UTF-16 units on Windows); a whole path is
// made only when one is asked for.
class FoundFiles {
  public:
    using Name = std::basic_string_view<std::filesystem::path::value_type>;
    // The searched folder, the one every other folder lies in.
    static constexpr std::size_t kTop = 0;

    // No entries yet, in the searched folder `top`, whose path is kept as given.
    explicit FoundFiles(const std::filesystem::path& top);
    FoundFiles() : FoundFiles(std::filesystem::path()) {}

    // Records the sub-folder `name` of the folder `parent` and returns its number.
    std::size_t addFolder(std::size_t parent, Name name);
    // Records the entry `name` of the folder `folder`.
    void add(std::size_t folder, Name name);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // The entry's whole path: its folder's path, a separator unless that ends in one, its name.
    std::filesystem::path path(std::size_t index) const;
    std::size_t folderOf(std::size_t index) const { return entries_[index].folder; }
    Name name(std::size_t index) const { return text(entries_[index]); }

    std::size_t folderCount() const { return folders_.size(); }
    std::filesystem::path folderPath(std::size_t folder) const;
    // The folder a sub-folder lies in; the top has none and gives itself.
    std::size_t parentOf(std::size_t folder) const { return folders_[folder].folder; }
    // A sub-folder's own name; the top's whole path.
    Name folderName(std::size_t folder) const { return text(folders_[folder]); }

    // Puts the entries from `first` on in the order of their names, compared as the system's
    // strings; a search adds a folder's entries together, so that this sorts one folder's.
    void sortNamesFrom(std::size_t first);
    // Puts the entries in the order of their whole paths, compared as the system's strings;
    // holds each folder's whole path while it sorts.
    void sortByPath();

  private:
    using String = std::filesystem::path::string_type;
    // A name in `names_` and the folder it lies in.
    struct Piece {
        std::size_t folder;
        std::size_t start;
        std::size_t size;
    };

    Piece stored(std::size_t folder, Name name);
    Name text(const Piece& piece) const { return Name(names_).substr(piece.start, piece.size); }
    // The folder's path with a separator after it, as its entries' paths begin.
    String prefix(std::size_t folder) const;

    String names_;  // every name, one after the other
    std::vector<Piece> folders_;
    std::vector<Piece> entries_;
};

}  // namespace tembrix::platform
