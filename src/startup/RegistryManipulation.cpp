/*
 * Looks up the simulator's folder in the registry through stand-alone versions of two Windows
 * calls. SimulatorFolderFromRegistry goes through GetRegistryKey to a reader, which builds the key
 * path, opens the key, asks for the value's size and then fetches its bytes. Failures come back as
 * status codes, which GetKey turns into the default text.
 */
#include "startup/RegistryManipulation.h"

#include <algorithm>

#include "common/TextForms.h"
#include "platform/Platform.h"

namespace velkaro {

namespace regapi {

long RegOpenKeyExA(const platform::Registry& registry, std::int32_t root, const char* subKey,
                   std::uint32_t /*options*/, std::uint32_t /*samDesired*/, KeyHandle* result) {
    if (root != HKEY_LOCAL_MACHINE || result == nullptr) {
        return ERROR_INVALID_HANDLE;
    }
    const std::string path = subKey == nullptr ? std::string() : std::string(subKey);
    if (!registry.keyExists(path)) {
        return ERROR_FILE_NOT_FOUND;
    }
    // The handle only points to the registry, which must outlive it; there is nothing to close.
    result->registry = &registry;
    result->path = path;
    return ERROR_SUCCESS;
}

long RegQueryValueExA(const KeyHandle& key, const char* valueName, void* /*reserved*/,
                      std::uint32_t* type, char* data, std::uint32_t* size) {
    if (key.registry == nullptr) {
        return ERROR_INVALID_HANDLE;
    }
    const auto value = key.registry->value(key.path, valueName == nullptr ? "" : valueName);
    if (!value) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (type != nullptr) {
        *type = value->type;
    }
    const auto needed = static_cast<std::uint32_t>(value->data.size());
    if (data == nullptr) {
        if (size != nullptr) {
            *size = needed;
        }
        return ERROR_SUCCESS;
    }
    if (size == nullptr) {
        return ERROR_INVALID_HANDLE;
    }
    // A short buffer is left untouched and the caller learns the size it needs.
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    std::copy(value->data.begin(), value->data.end(), data);
    *size = needed;
    return ERROR_SUCCESS;
}

}  // namespace regapi

void CRegistry_Manipulation::setAppName(std::string_view NewVal) {
    appName_ = NewVal.empty() ? std::string(platform::Platform::productName) : Trim(NewVal);
}

std::string CRegistry_Manipulation::BuildKeyPath(std::string_view Section) const {
    // setAppName must have run first. With section "7.0" the simulator lookup gives
    // "Software\Microsoft\Microsoft Games\Flight Simulator\7.0".
    std::string path = "Software\\" + appName_;
    if (!Section.empty()) {
        path += '\\';
        path += Section;
    }
    return path;
}

std::string CRegistry_Manipulation::GetKey(std::int32_t& lngRootsKey, std::string_view Section,
                                           std::string_view Key, std::string_view Default) const {
    std::string result(Default);
    if (lngRootsKey == 0) {
        lngRootsKey = regapi::HKEY_LOCAL_MACHINE;
    }
    regapi::KeyHandle key;
    const std::string keyPath = BuildKeyPath(Section);
    if (regapi::RegOpenKeyExA(registry_, lngRootsKey, keyPath.c_str(), 0, regapi::KEY_ALL_ACCESS,
                              &key) != regapi::ERROR_SUCCESS) {
        return result;
    }
    const std::string name(Key);
    const char* valueName = Key == "*" ? nullptr : name.c_str();
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // A value without bytes gives Default, and the test also keeps size - 1 below from wrapping
    // round. A value holding only its terminating zero passes and gives empty text.
    if (regapi::RegQueryValueExA(key, valueName, nullptr, &type, nullptr, &size) !=
            regapi::ERROR_SUCCESS ||
        size == 0) {
        return result;
    }
    std::string buffer(size, ' ');
    // The second call overwrites its size argument, so a copy is passed and the first size stays
    // for the cut: "C:\FS2000" is stored as 10 bytes and returned as 9 characters.
    std::uint32_t bufferSize = size;
    if (regapi::RegQueryValueExA(key, valueName, nullptr, &type, buffer.data(), &bufferSize) !=
        regapi::ERROR_SUCCESS) {
        return result;
    }
    // The first size counts the terminating zero of a text value.
    return buffer.substr(0, size - 1);
}

std::string GetRegistryKey(const platform::Registry& registry, std::string_view AppKey,
                           std::string_view Section, std::string_view Key,
                           std::string_view Default) {
    std::int32_t root = 0;
    CRegistry_Manipulation reader(registry);
    reader.setAppName(AppKey);
    return reader.GetKey(root, Section, Key, Default);
}

}  // namespace velkaro

namespace velkaro {

std::string SimulatorFolderFromRegistry(const platform::Registry& registry) {
    // A missing value and one of blanks alone both end up empty, the case in which repairSettings
    // opens the folder chooser.
    return Trim(GetRegistryKey(registry, "Microsoft\\Microsoft Games\\Flight Simulator", "7.0",
                               "path", ""));
}

}  // namespace velkaro
