#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Registry.h"

namespace velkaro::platform {

// HKEY_LOCAL_MACHINE as a Wine prefix keeps it in its system.reg. Texts are given in the
// program's 8-bit text, as the ANSI calls give them, the form its file names take, so that a
// folder named in the registry can be found.
// In a 64-bit prefix the program sees the 32-bit view: Software\X is read from
// Software\Wow6432Node\X when that key exists, as Windows redirects a 32-bit program.
class WineRegistry : public Registry {
  public:
    WineRegistry() = default;

    // A file that is missing, cannot be read or does not begin with the Wine registry header
    // gives a registry that names nothing; a line that cannot be understood is skipped.
    static WineRegistry fromFile(const std::filesystem::path& systemReg);
    static WineRegistry fromText(std::string_view text);

    bool win64() const { return win64_; }
    bool keyExists(std::string_view keyPath) const override;
    std::optional<RegistryValue> value(std::string_view keyPath,
                                       std::string_view valueName) const override;

  private:
    void parse(std::string_view text);
    std::string viewedKey(std::string_view keyPath) const;

    bool win64_ = false;
    RegistryKeys keys_;
};

}  // namespace velkaro::platform
