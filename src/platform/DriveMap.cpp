/*
 * Keeps a table from drive letters to host folders, filled one by one or from a Wine prefix's
 * drive entries, and translates both ways: a letter to its host folder, and a host path to a
 * Windows path. Folders are stored in a normalised form that does not follow links. Links are
 * resolved anew on each translation of a host path, so that direction reads the file system.
 */
#include "platform/DriveMap.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "common/Windows1252.h"

namespace velkaro::platform {

namespace fs = std::filesystem;

namespace {

// A folder in a form that compares component by component: absolute, without "." and "..",
// without a trailing separator.
fs::path normalFolder(const fs::path& folder) {
    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec);
    if (ec) {
        absolute = folder;
    }
    fs::path normal = absolute.lexically_normal();
    // After normalising, /home/u/ still ends in a separator and has no file name, so its parent
    // path /home/u is taken; the root / stays as it is.
    if (!normal.has_filename() && normal != normal.root_path()) {
        normal = normal.parent_path();
    }
    return normal;
}

// The same with links resolved, so that a path reached through a link still finds its drive.
fs::path resolvedFolder(const fs::path& folder) {
    std::error_code ec;
    // weakly_canonical resolves the leading part that exists and normalises the rest, so the path
    // itself need not exist yet.
    fs::path resolved = fs::weakly_canonical(folder, ec);
    return ec ? normalFolder(folder) : normalFolder(resolved);
}

// How many components of path lie below root, or nothing when root does not hold path.
std::optional<std::vector<std::string>> componentsBelow(const fs::path& root,
                                                        const fs::path& path) {
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty()) {
            continue;
        }
        // Comparing whole components keeps /data/ab from counting as the holder of /data/abc.
        if (p == path.end() || *r != *p) {
            return std::nullopt;
        }
    }
    // Root /a/b and path /a/b/c/d give c and d. Equal paths give an empty list, which still means
    // that root holds path.
    std::vector<std::string> below;
    for (; p != path.end(); ++p) {
        if (!p->empty()) {
            below.push_back(p->string());
        }
    }
    return below;
}

char upperLetter(char letter) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

}  // namespace

void DriveMap::map(char letter, fs::path hostFolder) {
    // Mapping a letter again, in either case, replaces its earlier folder.
    drives_[upperLetter(letter)] = normalFolder(hostFolder);
}

std::optional<fs::path> DriveMap::hostRoot(char letter) const {
    const auto found = drives_.find(upperLetter(letter));
    if (found == drives_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<char> DriveMap::letters() const {
    std::vector<char> result;
    for (const auto& [letter, folder] : drives_) {
        result.push_back(letter);
    }
    return result;
}

DriveMap DriveMap::fromWinePrefix(const fs::path& prefix) {
    DriveMap drives;
    const fs::path devices = prefix / "dosdevices";
    std::error_code ec;
    // A missing or unreadable dosdevices folder sets ec, which ends the loop and leaves the map
    // empty.
    for (fs::directory_iterator entry(devices, ec), end; !ec && entry != end; entry.increment(ec)) {
        // Only drive links ("c:"); "c::" names the raw device, "com1" a port.
        const std::string name = entry->path().filename().string();
        if (name.size() != 2 || name[1] != ':' ||
            !std::isalpha(static_cast<unsigned char>(name[0]))) {
            continue;
        }
        std::error_code linkError;
        // Links are tested first because is_directory follows them and would also accept a link to
        // a folder.
        if (entry->is_symlink(linkError)) {
            fs::path target = fs::read_symlink(entry->path(), linkError);
            if (linkError) {
                continue;
            }
            // A relative target counts from the folder that holds the link: ../drive_c becomes
            // drive_c directly under the prefix once map has normalised it.
            drives.map(name[0], target.is_absolute() ? target : devices / target);
        } else if (entry->is_directory(linkError)) {
            drives.map(name[0], entry->path());
        }
    }
    return drives;
}

std::optional<fs::path> DriveMap::defaultWinePrefix() {
    // An empty variable counts as unset. The folder named here is not checked for existence,
    // unlike ~/.wine below; forRealMachine copes with a prefix that yields no drives.
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') {
        return fs::path(prefix);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        const fs::path wine = fs::path(home) / ".wine";
        std::error_code ec;
        if (fs::is_directory(wine, ec)) {
            return wine;
        }
    }
    return std::nullopt;
}

DriveMap DriveMap::forRealMachine() {
    DriveMap drives;
    if (const auto prefix = defaultWinePrefix()) {
        drives = fromWinePrefix(*prefix);
    }
    // A prefix without drives is as good as none: the whole machine is still reachable.
    if (drives.empty()) {
        drives.map('Z', "/");
    }
    return drives;
}

std::optional<std::string> DriveMap::windowsPathOf(const fs::path& hostPath) const {
    const fs::path lexical = normalFolder(hostPath);
    const fs::path resolved = resolvedFolder(hostPath);
    std::optional<char> bestLetter;
    std::size_t bestDepth = 0;
    std::vector<std::string> bestBelow;
    for (const auto& [letter, root] : drives_) {
        // Each drive is tried twice, with root and path both as written and then both resolved, so
        // that the two sides are compared in the same form.
        for (const auto& [candidateRoot, path] :
             {std::pair{root, lexical}, std::pair{resolvedFolder(root), resolved}}) {
            const auto below = componentsBelow(candidateRoot, path);
            const std::size_t depth =
                static_cast<std::size_t>(std::distance(candidateRoot.begin(), candidateRoot.end()));
            // The deepest root wins. With C: at /home/u/.wine/drive_c (depth 5) and Z: at / (depth
            // 1), /home/u/.wine/drive_c/Velkaro becomes C:\Velkaro. On equal depth the earlier
            // letter stays, since the map is walked in letter order.
            if (below && (!bestLetter || depth > bestDepth)) {
                bestLetter = letter;
                bestDepth = depth;
                bestBelow = *below;
            }
        }
    }
    if (!bestLetter) {
        return std::nullopt;
    }
    std::string windows{*bestLetter, ':', '\\'};
    for (std::size_t i = 0; i < bestBelow.size(); ++i) {
        if (i > 0) {
            windows += '\\';
        }
        windows += windows1252FromUtf8(bestBelow[i]);
    }
    return windows;
}

}  // namespace velkaro::platform
