#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velkaro::platform {

// One value as the registry stores it: its type code and its data bytes (a text value's
// bytes include the terminating zero).
struct RegistryValue {
    std::uint32_t type = 1;  // REG_SZ
    std::string data;
};

// HKEY_LOCAL_MACHINE, read only. Key paths use "\" between components; key and value names
// compare without regard to case; an empty value name is the key's unnamed value.
class Registry {
  public:
    virtual ~Registry() = default;
    virtual bool keyExists(std::string_view keyPath) const = 0;
    virtual std::optional<RegistryValue> value(std::string_view keyPath,
                                               std::string_view valueName) const = 0;
};

// Keys and their values as the registries keep them: key paths without the outer "\" and key
// and value names compared without regard to case (an empty value name is the unnamed value).
class RegistryKeys {
  public:
    // The form a key is kept under: "\SOFTWARE\Microsoft\" and "software\microsoft" are one key.
    static std::string keyName(std::string_view keyPath);

    void addKey(const std::string& key);
    void set(const std::string& key, std::string_view valueName, RegistryValue value);
    // The key is there, or a key below it is (a key that holds only subkeys exists too).
    bool holds(const std::string& key) const;
    std::optional<RegistryValue> value(const std::string& key, std::string_view valueName) const;

  private:
    // Keyed by the key name, then the upper-cased value name.
    std::map<std::string, std::map<std::string, RegistryValue>> keys_;
};

// A registry held in memory, for tests and scenarios.
class MemoryRegistry : public Registry {
  public:
    // Stores text as a REG_SZ value with its terminating zero.
    void setString(std::string_view keyPath, std::string_view valueName, std::string_view text);
    void set(std::string_view keyPath, std::string_view valueName, RegistryValue value);
    bool keyExists(std::string_view keyPath) const override;
    std::optional<RegistryValue> value(std::string_view keyPath,
                                       std::string_view valueName) const override;

  private:
    RegistryKeys keys_;
};

}  // namespace velkaro::platform
