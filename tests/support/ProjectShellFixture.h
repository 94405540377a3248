#pragma once
// A fresh shell whose Save and Open go through the real project files: the
// recording navigation host and windows, so a test saves a module, starts the
// program afresh, opens the file and reads back what the restore rebuilt.
#include <memory>
#include <string>

#include "core/project/ProjectFilesHook.h"
#include "support/NavigationRecording.h"
#include "support/ShellFixture.h"

namespace zarv::test {

class ProjectShellTest : public ShellTest {
protected:
    NavigationScope nav;
    std::shared_ptr<app::ProjectFileHook> oldProjectFiles;

    void SetUp() override
    {
        ShellTest::SetUp();
        oldProjectFiles = app::installProjectFiles(std::make_shared<project::ProjectFiles>());
    }
    void TearDown() override
    {
        app::installProjectFiles(oldProjectFiles);
        ShellTest::TearDown();
    }
    // True when the window was shown (by name or as a "show" line of the log).
    bool shown(const std::string& w)
    {
        for (const auto& s : nav.shown())
            if (s == w || s == "show " + w) return true;
        return false;
    }
};

} // namespace zarv::test
