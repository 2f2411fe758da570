/*
 * Ties the platform, the toolkit's application and the forms into one run. Construction registers
 * the forms by name, and start then has the application load the first of them. The browser hands
 * the toolkit's folder queries on to the platform's file system.
 */
#include "program/Program.h"

#include <iostream>

namespace velkaro {

std::vector<std::string> PlatformFileBrowser::drives() const {
    std::vector<std::string> drives;
    for (const char letter : files_.drives().letters()) {
        drives.push_back(std::string(1, letter) + ":");
    }
    return drives;
}

std::vector<std::string> PlatformFileBrowser::subfolders(std::string_view windowsFolder) const {
    return files_.subfolders(windowsFolder);
}

std::vector<std::string> PlatformFileBrowser::files(std::string_view windowsFolder,
                                                    std::string_view pattern) const {
    return files_.files(windowsFolder, pattern);
}

bool PlatformFileBrowser::folderExists(std::string_view windowsFolder) const {
    return files_.folderExists(windowsFolder);
}

Program::Program(platform::Platform& platform, toolkit::MessagePresenter& presenter)
    : platform_(platform), browser_(platform.files()), app_(presenter, browser_), user_(app_) {
    // Runs in the body because registration reaches app_ through this object, so app_ must already
    // be built.
    registerProgramForms(*this);
}

Program::~Program() = default;

void Program::start() {
    app_.start("InitialLoad");
}

void Program::reportProblem(const std::string& text) const {
    if (reporter_) {
        reporter_(text);
    } else {
        std::cerr << "velkaro: " << text << '\n';
    }
}

}  // namespace velkaro
