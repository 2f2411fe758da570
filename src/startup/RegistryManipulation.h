#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Registry.h"

namespace velkaro {

// The two advapi32 calls the program makes, over the platform's registry. Status codes and
// the root handle have their Windows values, so the lookup below tests the very codes the
// registry calls return on Windows.
namespace regapi {

inline constexpr std::int32_t HKEY_LOCAL_MACHINE = static_cast<std::int32_t>(0x80000002u);
inline constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003F;
inline constexpr long ERROR_SUCCESS = 0;
inline constexpr long ERROR_FILE_NOT_FOUND = 2;
inline constexpr long ERROR_INVALID_HANDLE = 6;
inline constexpr long ERROR_MORE_DATA = 234;

// An open key: which registry and which path.
struct KeyHandle {
    const platform::Registry* registry = nullptr;
    std::string path;
};

long RegOpenKeyExA(const platform::Registry& registry, std::int32_t root, const char* subKey,
                   std::uint32_t options, std::uint32_t samDesired, KeyHandle* result);

// valueName null: the key's unnamed value. data null: only the size is returned. With data,
// *size is the buffer's length on entry; the data's length (terminating zero included) on
// return, ERROR_MORE_DATA when the buffer is too small.
long RegQueryValueExA(const KeyHandle& key, const char* valueName, void* reserved,
                      std::uint32_t* type, char* data, std::uint32_t* size);

}  // namespace regapi

// Reads one value of one key under HKEY_LOCAL_MACHINE\Software as text.
class CRegistry_Manipulation {
  public:
    explicit CRegistry_Manipulation(const platform::Registry& registry) : registry_(registry) {}

    // Blanks around the name are dropped; an empty name stands for the program's product name.
    void setAppName(std::string_view NewVal);
    const std::string& AppName() const { return appName_; }

    // Every failure gives Default. lngRootsKey 0 stands for HKEY_LOCAL_MACHINE and is set to it;
    // a Key of "*" reads the key's unnamed value.
    std::string GetKey(std::int32_t& lngRootsKey, std::string_view Section, std::string_view Key,
                       std::string_view Default = {}) const;

  private:
    std::string BuildKeyPath(std::string_view Section) const;

    const platform::Registry& registry_;
    std::string appName_;
};

// One lookup through a fresh reader: the value Key of Software\AppKey\Section, or Default.
std::string GetRegistryKey(const platform::Registry& registry, std::string_view AppKey,
                           std::string_view Section, std::string_view Key,
                           std::string_view Default);

}  // namespace velkaro

namespace velkaro {

// The simulator's folder as its installation recorded it, blanks around it removed; empty
// when the registry names none.
std::string SimulatorFolderFromRegistry(const platform::Registry& registry);

}  // namespace velkaro
