#pragma once
// Test doubles that record: a drawing surface and a printer that write one
// readable line per call ("line 0.000 0.000 12.500 4.000",
// "text 20.00 35.00 \"...\""), and message and file-dialog services that
// answer from a script and keep every box shown.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/FileDialogs.h"
#include "core/platform/Messages.h"
#include "core/platform/ReportPrinter.h"

namespace zarv::test {

class RecordingSurface : public ReportPrinter {
public:
    std::vector<std::string> log;

    void doSetScale(double l, double t, double r, double b) override;
    void doClear() override;
    void setColor(uint32_t rgb) override;
    void setLineStyle(LineStyle style) override;
    void setLineWidth(int width) override;
    void doLine(double x1, double y1, double x2, double y2) override;
    void doCircle(double cx, double cy, double radius) override;
    void doArc(double cx, double cy, double radius, double a1, double a2) override;
    void doText(double x, double y, const std::string& s) override;
    void doFillPolygon(const std::vector<double>& xy, uint32_t rgb) override;
    void setFont(const FontSpec& font) override;
    double textWidth(const std::string& s) override;
    double textHeight() override;
    void doBox(double x1, double y1, double x2, double y2, bool filled) override;
    void doPicture(const std::string& path, double x, double y, double w, double h) override;
    void newPage() override;
    void endDoc() override;
    void abortDoc() override;
    int page() const override { return page_; }

    // The texts printed, in order.
    std::vector<std::string> texts() const;
    // Lines of the log that start with the given word.
    std::vector<std::string> entries(const std::string& word) const;

private:
    int page_ = 1;
    FontSpec font_;
};

using RecordingPrinter = RecordingSurface;

struct ShownBox {
    std::string text;
    std::string title;
    platform::Icon icon;
    platform::Buttons buttons;
};

class ScriptedMessages : public platform::MessageService {
public:
    std::deque<platform::Answer> answers;  // consumed in order; empty -> first button
    std::vector<ShownBox> shown;
    int beeps = 0;

    platform::Answer show(const std::string& text, const std::string& title, platform::Icon icon,
                          platform::Buttons buttons) override;
    void beep() override { ++beeps; }
};

class ScriptedFileDialogs : public platform::FileDialogService {
public:
    std::deque<std::optional<std::string>> answers;  // nullopt = cancel; empty -> cancel
    std::vector<platform::FileDialogRequest> requests;

    std::optional<std::string> openFile(const platform::FileDialogRequest& r) override;
    std::optional<std::string> saveFile(const platform::FileDialogRequest& r) override;
};

// Installs scripted services and a fresh program state in a temporary data
// root for the lifetime of the object; restores the previous services after.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    std::shared_ptr<ScriptedMessages> messages = std::make_shared<ScriptedMessages>();
    std::shared_ptr<ScriptedFileDialogs> files = std::make_shared<ScriptedFileDialogs>();
    std::string root;  // temporary data root (removed at the end)

private:
    std::shared_ptr<platform::MessageService> oldMessages_;
    std::shared_ptr<platform::FileDialogService> oldFiles_;
};

} // namespace zarv::test
