#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/SharedVariables.h"
#include "formbase/ProgramContext.h"
#include "platform/Platform.h"
#include "toolkit/Application.h"
#include "toolkit/FileBrowser.h"
#include "toolkit/UserActions.h"

namespace velkaro {

// Shows the platform's drives, folders and files in the toolkit's lists.
class PlatformFileBrowser : public toolkit::FileBrowser {
  public:
    explicit PlatformFileBrowser(const platform::FileSystem& files) : files_(files) {}
    std::vector<std::string> drives() const override;
    std::vector<std::string> subfolders(std::string_view windowsFolder) const override;
    std::vector<std::string> files(std::string_view windowsFolder,
                                   std::string_view pattern) const override;
    bool folderExists(std::string_view windowsFolder) const override;

  private:
    const platform::FileSystem& files_;
};

// One run of the program: the machine it runs on, the forms and the variables they share.
// Every test builds its own, so each starts fresh.
class Program final : public ProgramContext {
  public:
    Program(platform::Platform& platform, toolkit::MessagePresenter& presenter);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    platform::Platform& platform() override { return platform_; }
    toolkit::Application& app() override { return app_; }
    toolkit::UserActions& user() { return user_; }
    SharedVariables& vars() override { return vars_; }
    const SharedVariables& vars() const { return vars_; }

    // Loads the start-up form, which reads the settings and shows the main menu.
    void start();

    // Failures are told on standard error as "velkaro: " and the text, unless a test takes
    // the lines instead.
    void reportProblem(const std::string& text) const override;
    void setProblemReporter(std::function<void(const std::string&)> reporter) {
        reporter_ = std::move(reporter);
    }

  private:
    platform::Platform& platform_;
    PlatformFileBrowser browser_;
    toolkit::Application app_;
    toolkit::UserActions user_;
    SharedVariables vars_;
    std::function<void(const std::string&)> reporter_;
};

// Adds every form of the program to its application (one place that knows them all).
void registerProgramForms(Program& program);

}  // namespace velkaro
