#include "platform/FileSystem.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/VbError.h"
#include "common/Windows1252.h"
#include "platform/WindowsPath.h"

namespace velkaro::platform {

namespace fs = std::filesystem;

namespace {

enum class Kind { Any, Folder, File };

bool isKind(const fs::path& path, Kind kind) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        return false;
    }
    switch (kind) {
        case Kind::Folder:
            return fs::is_directory(status);
        case Kind::File:
            return !fs::is_directory(status);
        case Kind::Any:
            break;
    }
    return true;
}

// Host names are UTF-8; the program's names are its 8-bit text. A host name is shown with "?"
// for each character that text cannot hold, and that shown name is what finds it again.
std::string shownName(const fs::path& hostPath) {
    return windows1252FromUtf8(hostPath.filename().string());
}

// The name a new file or folder gets on the host.
std::string hostName(const std::string& name) {
    return utf8FromWindows1252(name);
}

// The entry of folder that a Windows name stands for: the one entry whose shown name is that
// name but for letter case (the program's case table). A name shown alike by several entries
// (case twins, or names that differ only where the listing shows "?") stands for none of them
// alone: it fails with 52 and names them all, so that neither is read or replaced in the
// other's place. windowsPath is the path the name is part of, for the failure's text.
std::optional<fs::path> findEntry(const fs::path& folder, std::string_view name,
                                  std::string_view windowsPath) {
    std::vector<fs::path> matches;
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        if (equalsIgnoringCase(shownName(entry->path()), name)) {
            matches.push_back(entry->path());
        }
    }
    if (matches.size() > 1) {
        std::sort(matches.begin(), matches.end());
        std::string names;
        for (const fs::path& match : matches) {
            names += (names.empty() ? "" : ", ") + windows1252SpelledOut(match.filename().string());
        }
        const bool folders = std::all_of(matches.begin(), matches.end(), [](const fs::path& match) {
            return isKind(match, Kind::Folder);
        });
        throw VbError(err::BadFileName, std::string(windowsPath) +
                                            ": the name stands for more than one " +
                                            (folders ? "folder" : "file") + " (" + names + ")");
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    return matches.front();
}

// The host folder of the first count components, or nothing when one of them is missing or
// no folder (52 when one stands for several entries).
std::optional<fs::path> findFolder(const fs::path& root, const std::vector<std::string>& components,
                                   std::size_t count, std::string_view windowsPath) {
    if (!isKind(root, Kind::Folder)) {
        return std::nullopt;
    }
    fs::path folder = root;
    for (std::size_t i = 0; i < count; ++i) {
        const auto next = findEntry(folder, components[i], windowsPath);
        if (!next || !isKind(*next, Kind::Folder)) {
            return std::nullopt;
        }
        folder = *next;
    }
    return folder;
}

// A lookup that answers a question rather than opening a file: a name that stands for several
// entries finds nothing, as it cannot be opened either.
template <typename Lookup>
auto orNothing(Lookup lookup) -> decltype(lookup()) {
    try {
        return lookup();
    } catch (const VbError&) {
        return {};
    }
}

// A "?" is let through: it stands in a shown name for a character the program's text cannot
// hold, and it finds only the entry shown with it. A new file or folder cannot be named so.
bool isRefusedName(const std::string& name) {
    return hasIllegalNameCharacter(name, true) || name.find('*') != std::string::npos;
}

bool anyIllegal(const std::vector<std::string>& components, std::size_t count) {
    return std::any_of(components.begin(), components.begin() + static_cast<std::ptrdiff_t>(count),
                       isRefusedName);
}

// A Windows path on its way to a host file: its parts, its drive's host root and the host
// folder that holds its last component. Opening fails with the Windows numbers.
struct FileTarget {
    WindowsPath parsed;
    fs::path folder;
    const std::string& name() const { return parsed.components.back(); }
};

FileTarget locateFile(const DriveMap& drives, std::string_view windowsPath) {
    const std::string shown(windowsPath);
    const auto parsed = parseWindowsPath(windowsPath);
    if (!parsed) {
        throw VbError(err::PathNotFound, shown);
    }
    const auto root = drives.hostRoot(parsed->drive);
    if (!root) {
        throw VbError(err::PathNotFound, shown);
    }
    if (anyIllegal(parsed->components, parsed->components.size())) {
        throw VbError(err::BadFileName, shown);
    }
    if (parsed->components.empty()) {
        throw VbError(err::PathFileAccessError, shown + " is a folder");
    }
    const std::size_t folderDepth =
        parsed->namesFolder ? parsed->components.size() : parsed->components.size() - 1;
    const auto folder = findFolder(*root, parsed->components, folderDepth, shown);
    if (!folder) {
        throw VbError(err::PathNotFound, shown);
    }
    if (parsed->namesFolder) {
        throw VbError(err::PathFileAccessError, shown + " is a folder");
    }
    return {*parsed, *folder};
}

template <typename Keep>
std::vector<std::string> listFolder(const fs::path& folder, Keep keep) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        std::string name = shownName(entry->path());
        if (keep(entry->path(), name)) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return lessIgnoringCase(a, b); });
    return names;
}

std::optional<fs::path> findFolderOf(const DriveMap& drives, std::string_view windowsFolder) {
    const auto parsed = parseWindowsPath(windowsFolder);
    if (!parsed || anyIllegal(parsed->components, parsed->components.size())) {
        return std::nullopt;
    }
    const auto root = drives.hostRoot(parsed->drive);
    if (!root) {
        return std::nullopt;
    }
    return findFolder(*root, parsed->components, parsed->components.size(), windowsFolder);
}

bool matchesFrom(std::string_view name, std::string_view pattern) {
    // Iterative match with one back-track point for the last "*" seen.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || equalsIgnoringCase(name.substr(n, 1), pattern.substr(p, 1)))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

// The host entry a Windows path names: a folder when the path ends in "\" or is a root, else
// an entry of the kind asked for. Each name is looked up as it is; a "?" is no wildcard here.
// 52 when a name in it stands for several entries.
std::optional<fs::path> findPath(const DriveMap& drives, std::string_view windowsPath, Kind kind) {
    const auto parsed = parseWindowsPath(windowsPath);
    if (!parsed || anyIllegal(parsed->components, parsed->components.size())) {
        return std::nullopt;
    }
    const auto root = drives.hostRoot(parsed->drive);
    if (!root) {
        return std::nullopt;
    }
    const std::size_t count = parsed->components.size();
    if (count == 0 || parsed->namesFolder) {
        return kind == Kind::File ? std::nullopt
                                  : findFolder(*root, parsed->components, count, windowsPath);
    }
    const auto folder = findFolder(*root, parsed->components, count - 1, windowsPath);
    if (!folder) {
        return std::nullopt;
    }
    const auto entry = findEntry(*folder, parsed->components.back(), windowsPath);
    if (!entry || !isKind(*entry, kind)) {
        return std::nullopt;
    }
    return entry;
}

}  // namespace

FileSystem::FileSystem(DriveMap drives) : drives_(std::move(drives)) {}

std::optional<fs::path> FileSystem::findExisting(std::string_view windowsPath) const {
    return orNothing([&] { return findPath(drives_, windowsPath, Kind::Any); });
}

std::optional<fs::path> FileSystem::findFile(std::string_view windowsPath) const {
    return orNothing([&] { return findPath(drives_, windowsPath, Kind::File); });
}

bool FileSystem::fileExists(std::string_view windowsPath) const {
    return findFile(windowsPath).has_value();
}

fs::path FileSystem::hostPathForNewFile(std::string_view windowsPath) const {
    const FileTarget target = locateFile(drives_, windowsPath);
    // Replacing a file keeps its name as it is on disk, as Windows does.
    if (const auto existing = findEntry(target.folder, target.name(), windowsPath)) {
        if (isKind(*existing, Kind::Folder)) {
            throw VbError(err::PathFileAccessError, std::string(windowsPath) + " is a folder");
        }
        return *existing;
    }
    if (hasWildcard(target.name())) {
        throw VbError(err::BadFileName, std::string(windowsPath));
    }
    return target.folder / hostName(target.name());
}

TextInput FileSystem::openForInput(std::string_view windowsPath) const {
    const std::string shown(windowsPath);
    const FileTarget target = locateFile(drives_, windowsPath);
    const auto host = findEntry(target.folder, target.name(), shown);
    if (!host) {
        throw VbError(hasWildcard(target.name()) ? err::BadFileName : err::FileNotFound, shown);
    }
    if (isKind(*host, Kind::Folder)) {
        throw VbError(err::PathFileAccessError, shown + " is a folder");
    }
    std::ifstream in(*host, std::ios::binary);
    if (!in) {
        throw VbError(err::PathFileAccessError, shown + ": the file cannot be read");
    }
    std::string contents;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size > 0) {
        contents.resize(static_cast<std::size_t>(size));
        in.seekg(0, std::ios::beg);
        in.read(contents.data(), size);
        contents.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        throw VbError(err::PathFileAccessError, shown + ": the file cannot be read");
    }
    return TextInput(shown, std::move(contents));
}

TextOutput FileSystem::openForOutput(std::string_view windowsPath) const {
    TextOutput out(std::string(windowsPath), hostPathForNewFile(windowsPath), this);
    // Find out now, while nothing is lost, whether the folder takes the file at all; the
    // lines themselves are written when the file is closed.
    out.checkReplaceable();
    return out;
}

std::string FileSystem::Dir(std::string_view windowsPath) const {
    return orNothing([&]() -> std::string {
        const auto parsed = parseWindowsPath(windowsPath);
        if (!parsed) {
            return {};
        }
        const auto root = drives_.hostRoot(parsed->drive);
        if (!root) {
            return {};
        }
        const std::size_t count = parsed->components.size();
        const std::size_t folderDepth = parsed->namesFolder ? count : count - 1;
        if (anyIllegal(parsed->components, folderDepth)) {
            return {};
        }
        const auto folder = findFolder(*root, parsed->components, folderDepth, windowsPath);
        if (!folder) {
            return {};
        }
        // A path ending in "\" asks for any file of the folder.
        const std::string pattern = parsed->namesFolder ? "*" : parsed->components.back();
        if (hasIllegalNameCharacter(pattern, true)) {
            return {};
        }
        if (!hasWildcard(pattern)) {
            const auto host = findEntry(*folder, pattern, windowsPath);
            return host && isKind(*host, Kind::File) ? shownName(*host) : std::string{};
        }
        const auto matching =
            files(std::string(windowsPath.substr(0, windowsPath.rfind('\\') + 1)), pattern);
        return matching.empty() ? std::string{} : matching.front();
    });
}

bool FileSystem::folderExists(std::string_view windowsPath) const {
    return orNothing([&] { return findFolderOf(drives_, windowsPath); }).has_value();
}

std::vector<std::string> FileSystem::subfolders(std::string_view windowsFolder) const {
    const auto folder = orNothing([&] { return findFolderOf(drives_, windowsFolder); });
    if (!folder) {
        return {};
    }
    return listFolder(*folder, [](const fs::path& path, const std::string&) {
        return isKind(path, Kind::Folder);
    });
}

std::vector<std::string> FileSystem::files(std::string_view windowsFolder,
                                           std::string_view pattern) const {
    const auto folder = orNothing([&] { return findFolderOf(drives_, windowsFolder); });
    if (!folder) {
        return {};
    }
    const std::string_view wanted = pattern.empty() ? std::string_view("*") : pattern;
    return listFolder(*folder, [wanted](const fs::path& path, const std::string& name) {
        return matchesPattern(name, wanted) && isKind(path, Kind::File);
    });
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    // As on Windows, "*.*" also takes names without an extension.
    if (pattern == "*.*") {
        return true;
    }
    return matchesFrom(name, pattern);
}

}  // namespace velkaro::platform
