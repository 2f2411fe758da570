/*
 * Simulates a Windows machine for a scenario inside a temporary host folder, with one subfolder
 * per drive and a registry in memory. Files and registry values are put in place first; start or
 * restart then builds a platform over them and runs the program on it. The host folder lasts as
 * long as this object, so files outlive a restart.
 */
#include "scenario/ScenarioMachine.h"

#include <atomic>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace velkaro::scenario {

namespace fs = std::filesystem;

namespace {

fs::path freshRoot() {
    static std::atomic<unsigned> counter{0};
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() /
            ("velkaro-scenario-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
             "-" + std::to_string(seed() % 100000));
        // create_directory returns false for a folder that already exists, so a taken name leads
        // to another attempt and is not shared.
        if (fs::create_directory(candidate)) {
            return candidate;
        }
    }
    throw std::runtime_error("cannot make a temporary folder for the scenario");
}

}  // namespace

ScenarioMachine::ScenarioMachine()
    : root_(freshRoot()), registry_(std::make_unique<platform::MemoryRegistry>()) {
    addDrive('C');
}

ScenarioMachine::~ScenarioMachine() {
    // The program holds a reference to the platform, so it has to go first.
    program_.reset();
    platform_.reset();
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root_, ignored);
}

void ScenarioMachine::addDrive(char letter) {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const fs::path folder = root_ / std::string(1, static_cast<char>(std::tolower(letter)));
    fs::create_directories(folder);
    drives_.map(letter, folder);
}

void ScenarioMachine::setProgramFolder(std::string_view windowsPath) {
    programFolder_ = windowsPath;
}

void ScenarioMachine::makeFolder(std::string_view windowsPath) {
    std::string path(windowsPath);
    // Stops at three characters so that the root "C:\" keeps its backslash.
    while (path.size() > 3 && path.back() == '\\') {
        path.pop_back();
    }
    const platform::FileSystem files(drives_);
    if (path.size() <= 3 || files.folderExists(path)) {
        return;
    }
    // Parents come first: "C:\A\B" recurses to "C:\A" and then to "C:", which is short enough to
    // return, after which A and then B are created.
    makeFolder(path.substr(0, path.rfind('\\')));
    fs::create_directory(files.hostPathForNewFile(path));
}

void ScenarioMachine::writeFile(std::string_view windowsPath, const std::string& bytes) {
    const std::string path(windowsPath);
    makeFolder(path.substr(0, path.rfind('\\')));
    const platform::FileSystem files(drives_);
    const auto existing = files.findExisting(path);
    const fs::path host = existing ? *existing : files.hostPathForNewFile(path);
    std::ofstream out(host, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::optional<std::string> ScenarioMachine::readFile(std::string_view windowsPath) const {
    const platform::FileSystem files(drives_);
    const auto host = files.findExisting(windowsPath);
    // A folder of that name also gives nullopt, while an empty file gives an empty string and so
    // still counts as existing.
    if (!host || !fs::is_regular_file(*host)) {
        return std::nullopt;
    }
    std::ifstream in(*host, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool ScenarioMachine::fileExists(std::string_view windowsPath) const {
    return readFile(windowsPath).has_value();
}

Program& ScenarioMachine::start(toolkit::MessagePresenter& presenter) {
    if (program_) {
        throw std::runtime_error("the program has already started");
    }
    return launch(presenter);
}

Program& ScenarioMachine::restart(toolkit::MessagePresenter& presenter) {
    // Dropped before launch, which replaces platform_ while building; an old program would be left
    // referring to a destroyed platform. Registry changes made by the old run go with its copy.
    program_.reset();
    platform_.reset();
    return launch(presenter);
}

Program& ScenarioMachine::launch(toolkit::MessagePresenter& presenter) {
    makeFolder(programFolder_);
    // The program gets a copy of the registry, so that a later start sees the same values.
    platform_ = std::make_unique<platform::Platform>(
        platform::FileSystem(drives_), std::make_unique<platform::MemoryRegistry>(*registry_),
        std::make_unique<platform::FixedClock>(date_), programFolder_);
    program_ = std::make_unique<Program>(*platform_, presenter);
    // Set before start so that problems during loading are also kept off standard error.
    program_->setProblemReporter([](const std::string&) {});
    program_->start();
    return *program_;
}

}  // namespace velkaro::scenario
