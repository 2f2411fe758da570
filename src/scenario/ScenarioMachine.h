#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "program/Program.h"

namespace velkaro::scenario {

// A fresh, empty machine in a temporary folder: drive C: (others on request), a program folder,
// a registry in memory and a fixed date. The program starts on it on request.
class ScenarioMachine {
  public:
    ScenarioMachine();
    ~ScenarioMachine();
    ScenarioMachine(const ScenarioMachine&) = delete;
    ScenarioMachine& operator=(const ScenarioMachine&) = delete;

    void addDrive(char letter);
    void setProgramFolder(std::string_view windowsPath);
    platform::MemoryRegistry& registry() { return *registry_; }
    void setDate(platform::Date date) { date_ = date; }

    void makeFolder(std::string_view windowsPath);
    // Writes the file's bytes as given, making its folders.
    void writeFile(std::string_view windowsPath, const std::string& bytes);
    // The bytes of a file, or nothing when it does not exist.
    std::optional<std::string> readFile(std::string_view windowsPath) const;
    bool fileExists(std::string_view windowsPath) const;

    // The file system as the program sees it.
    platform::FileSystem fileSystem() const { return platform::FileSystem(drives_); }
    const platform::DriveMap& drives() const { return drives_; }

    Program& start(toolkit::MessagePresenter& presenter);
    // Drops the running (or ended) program and starts a new one on the same files and
    // registry, as a person starting the program again would.
    Program& restart(toolkit::MessagePresenter& presenter);
    Program* program() { return program_.get(); }

  private:
    Program& launch(toolkit::MessagePresenter& presenter);

    std::filesystem::path root_;
    platform::DriveMap drives_;
    std::string programFolder_ = "C:\\Velkaro";
    std::unique_ptr<platform::MemoryRegistry> registry_;
    platform::Date date_{2026, 12, 18};
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<Program> program_;
};

}  // namespace velkaro::scenario
