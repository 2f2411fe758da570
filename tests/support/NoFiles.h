#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/FileBrowser.h"

namespace velkaro::testsupport {

// A machine with one empty drive, for forms that list no files.
class NoFiles : public toolkit::FileBrowser {
  public:
    std::vector<std::string> drives() const override { return {"C:"}; }
    std::vector<std::string> subfolders(std::string_view) const override { return {}; }
    std::vector<std::string> files(std::string_view, std::string_view) const override { return {}; }
    bool folderExists(std::string_view) const override { return true; }
};

}  // namespace velkaro::testsupport
