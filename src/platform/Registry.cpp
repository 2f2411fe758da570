/*
 * Keeps registry keys and values in memory for lookups that ignore letter case. MemoryRegistry
 * turns a key path into its kept form with keyName and then hands the work to RegistryKeys, whose
 * other methods take the key as given and fold only value names.
 */
#include "platform/Registry.h"

#include "common/TextForms.h"

namespace velkaro::platform {

std::string RegistryKeys::keyName(std::string_view keyPath) {
    while (!keyPath.empty() && keyPath.front() == '\\') {
        keyPath.remove_prefix(1);
    }
    while (!keyPath.empty() && keyPath.back() == '\\') {
        keyPath.remove_suffix(1);
    }
    return UCase(keyPath);
}

void RegistryKeys::addKey(const std::string& key) {
    // Indexing alone creates an empty entry; a key already there keeps its values.
    keys_[key];
}

void RegistryKeys::set(const std::string& key, std::string_view valueName, RegistryValue value) {
    keys_[key][UCase(valueName)] = std::move(value);  // a later value of the name replaces it
}

bool RegistryKeys::holds(const std::string& key) const {
    // The empty key is the root, which exists even when nothing is stored.
    if (key.empty() || keys_.count(key) > 0) {
        return true;
    }
    // In sorted order the first subkey stands at this bound, and the added backslash keeps longer
    // names out: with only SOFTWARE\MICROSOFT stored, SOFTWARE is held but SOFT is not.
    const std::string parent = key + '\\';
    const auto child = keys_.lower_bound(parent);
    return child != keys_.end() && child->first.compare(0, parent.size(), parent) == 0;
}

std::optional<RegistryValue> RegistryKeys::value(const std::string& key,
                                                 std::string_view valueName) const {
    const auto found = keys_.find(key);
    if (found == keys_.end()) {
        return std::nullopt;
    }
    const auto named = found->second.find(UCase(valueName));
    if (named == found->second.end()) {
        return std::nullopt;
    }
    return named->second;
}

void MemoryRegistry::setString(std::string_view keyPath, std::string_view valueName,
                               std::string_view text) {
    RegistryValue value;
    value.type = 1;
    value.data.assign(text);
    // The data length counts this zero, so "AB" takes three bytes and an empty text one.
    value.data.push_back('\0');
    set(keyPath, valueName, std::move(value));
}

void MemoryRegistry::set(std::string_view keyPath, std::string_view valueName,
                         RegistryValue value) {
    keys_.set(RegistryKeys::keyName(keyPath), valueName, std::move(value));
}

bool MemoryRegistry::keyExists(std::string_view keyPath) const {
    return keys_.holds(RegistryKeys::keyName(keyPath));
}

std::optional<RegistryValue> MemoryRegistry::value(std::string_view keyPath,
                                                   std::string_view valueName) const {
    return keys_.value(RegistryKeys::keyName(keyPath), valueName);
}

}  // namespace velkaro::platform
