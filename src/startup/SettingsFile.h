#pragma once

#include <string>
#include <string_view>

namespace velkaro {

// "Velkaro.INI" in the program's folder; a drive root already ends in "\".
inline std::string SettingsFilePath(std::string_view programFolder) {
    std::string path(programFolder);
    if (!path.ends_with('\\')) {
        path += '\\';
    }
    return path + "Velkaro.INI";
}

}  // namespace velkaro
