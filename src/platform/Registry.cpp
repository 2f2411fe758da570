#include "platform/Registry.h"

#include <algorithm>

namespace velkaro::platform {

namespace {

std::string upperCased(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return out;
}

// "\SOFTWARE\Microsoft\" and "software\microsoft" name the same key.
std::string keyOf(std::string_view keyPath) {
    while (!keyPath.empty() && keyPath.front() == '\\') {
        keyPath.remove_prefix(1);
    }
    while (!keyPath.empty() && keyPath.back() == '\\') {
        keyPath.remove_suffix(1);
    }
    return upperCased(keyPath);
}

}  // namespace

void MemoryRegistry::setString(std::string_view keyPath, std::string_view valueName,
                               std::string_view text) {
    RegistryValue value;
    value.type = 1;
    value.data.assign(text);
    value.data.push_back('\0');
    set(keyPath, valueName, std::move(value));
}

void MemoryRegistry::set(std::string_view keyPath, std::string_view valueName,
                         RegistryValue value) {
    keys_[keyOf(keyPath)][upperCased(valueName)] = std::move(value);
}

bool MemoryRegistry::keyExists(std::string_view keyPath) const {
    // A key that holds only subkeys exists too.
    const std::string key = keyOf(keyPath);
    if (key.empty() || keys_.count(key) > 0) {
        return true;
    }
    const std::string parent = key + '\\';
    const auto child = keys_.lower_bound(parent);
    return child != keys_.end() && child->first.compare(0, parent.size(), parent) == 0;
}

std::optional<RegistryValue> MemoryRegistry::value(std::string_view keyPath,
                                                   std::string_view valueName) const {
    const auto key = keys_.find(keyOf(keyPath));
    if (key == keys_.end()) {
        return std::nullopt;
    }
    const auto found = key->second.find(upperCased(valueName));
    if (found == key->second.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace velkaro::platform
