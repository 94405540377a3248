/*
 * Turns drawing, printing, message-box and file-dialog calls into data a test can compare. Drawing
 * calls append text lines to the log, which entries() filters by first word and texts() reduces to
 * the quoted strings. The message and dialog doubles store each request, then take the next
 * scripted answer, or a default once the script runs out. TestEnvironment points the folders at a
 * temporary root, resets the global state and installs both services; its destructor puts the
 * previous ones back.
 */
#include "support/Recording.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "core/platform/DataFolders.h"
#include "core/state/ProgramState.h"

namespace zarv::test {

namespace {

std::string fmt(const char* f, double a)
{
    char b[64];
    std::snprintf(b, sizeof b, f, a);
    return b;
}
std::string n3(double v) { return fmt("%.3f", v); }

} // namespace

void RecordingSurface::doSetScale(double l, double t, double r, double b)
{
    log.push_back("scale " + n3(l) + " " + n3(t) + " " + n3(r) + " " + n3(b));
}
void RecordingSurface::doClear() { log.push_back("clear"); }
void RecordingSurface::setColor(uint32_t rgb)
{
    char b[32];
    std::snprintf(b, sizeof b, "color %06X", static_cast<unsigned>(rgb));
    log.push_back(b);
}
void RecordingSurface::setLineStyle(LineStyle style)
{
    // Indexed by the enumerator's value, so the names must keep the order of LineStyle and cover
    // each of its values.
    static const char* names[] = {"solid", "dash", "dot", "dashdot"};
    log.push_back(std::string("style ") + names[static_cast<int>(style)]);
}
void RecordingSurface::setLineWidth(int width) { log.push_back("width " + std::to_string(width)); }
void RecordingSurface::doFillPolygon(const std::vector<double>& xy, uint32_t rgb)
{
    // "fill RRGGBB x0 y0 x1 y1 ..."
    char cor[16];
    std::snprintf(cor, sizeof cor, "%06X", static_cast<unsigned>(rgb));
    std::string e = std::string("fill ") + cor;
    for (double v : xy) e += " " + n3(v);
    log.push_back(e);
}

void RecordingSurface::doLine(double x1, double y1, double x2, double y2)
{
    log.push_back("line " + n3(x1) + " " + n3(y1) + " " + n3(x2) + " " + n3(y2));
}
void RecordingSurface::doCircle(double cx, double cy, double r)
{
    log.push_back("circle " + n3(cx) + " " + n3(cy) + " " + n3(r));
}
void RecordingSurface::doArc(double cx, double cy, double r, double a1, double a2)
{
    log.push_back("arc " + n3(cx) + " " + n3(cy) + " " + n3(r) + " " + n3(a1) + " " + n3(a2));
}
void RecordingSurface::doText(double x, double y, const std::string& s)
{
    log.push_back("text " + fmt("%.2f", x) + " " + fmt("%.2f", y) + " \"" + s + "\"");
}
void RecordingSurface::setFont(const FontSpec& f)
{
    // Kept because textWidth and textHeight measure from the size last set here.
    font_ = f;
    log.push_back("font \"" + f.name + "\" " + fmt("%.1f", f.size) + (f.bold ? " bold" : "")
                  + (f.italic ? " italic" : "") + (f.underline ? " underline" : ""));
}
// size() counts bytes, so a letter stored in two bytes is two advances wide; 10 bytes at size 10
// give 10 * 10 * 0.3528 * 0.5 = 17.64.
double RecordingSurface::textWidth(const std::string& s)
{
    // A fixed advance of half the font height per character: enough for layout tests.
    return static_cast<double>(s.size()) * font_.size * 0.3528 * 0.5;
}
double RecordingSurface::textHeight() { return font_.size * 0.3528 * 1.2; }
void RecordingSurface::doBox(double x1, double y1, double x2, double y2, bool filled)
{
    log.push_back(std::string(filled ? "fillbox " : "box ") + n3(x1) + " " + n3(y1) + " " + n3(x2) + " "
                  + n3(y2));
}
void RecordingSurface::doPicture(const std::string& path, double x, double y, double w, double h)
{
    log.push_back("picture \"" + path + "\" " + n3(x) + " " + n3(y) + " " + n3(w) + " " + n3(h));
}
void RecordingSurface::newPage()
{
    ++page_;
    log.push_back("newpage");
}
void RecordingSurface::endDoc() { log.push_back("enddoc"); }
void RecordingSurface::abortDoc() { log.push_back("abortdoc"); }

std::vector<std::string> RecordingSurface::texts() const
{
    std::vector<std::string> out;
    for (const auto& l : entries("text")) {
        const auto a = l.find('"');
        // Drops only the outer quotes, so quotes inside the text survive. In text 20.00 35.00 "ab"
        // the first quote is at 17 and the size is 21, which leaves 21 - 17 - 2 = 2 characters.
        out.push_back(l.substr(a + 1, l.size() - a - 2));
    }
    return out;
}

std::vector<std::string> RecordingSurface::entries(const std::string& word) const
{
    std::vector<std::string> out;
    for (const auto& l : log)
        if (l.rfind(word + " ", 0) == 0 || l == word)
            out.push_back(l);
    return out;
}

platform::Answer ScriptedMessages::show(const std::string& text, const std::string& title,
                                        platform::Icon icon, platform::Buttons buttons)
{
    shown.push_back({text, title, icon, buttons});
    // A scripted answer is returned as it stands, without a check that the box has such a button.
    if (!answers.empty()) {
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (buttons) {
    case platform::Buttons::YesNo:
    case platform::Buttons::YesNoCancel: return platform::Answer::Yes;
    case platform::Buttons::RetryCancel: return platform::Answer::Retry;
    default: return platform::Answer::Ok;
    }
}

std::optional<std::string> ScriptedFileDialogs::openFile(const platform::FileDialogRequest& r)
{
    requests.push_back(r);
    if (answers.empty())
        return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> ScriptedFileDialogs::saveFile(const platform::FileDialogRequest& r)
{
    // Shares the queue and the request list with openFile, so a script lists its answers in the
    // order of the calls, opens and saves mixed.
    return openFile(r);
}

TestEnvironment::TestEnvironment()
{
    namespace fs = std::filesystem;
    std::random_device rd;
    root = (fs::temp_directory_path() / ("zarv-test-" + std::to_string(rd()) + std::to_string(rd()))).string();
    fs::create_directories(root);
    platform::setDataRoot((fs::path(root) / "data").string());
    platform::setProjectFolder((fs::path(root) / "zarvdata").string());
    fs::create_directories(fs::path(root) / "zarvdata");
    // The shipped pictures are only read: the images folder links to them
    // instead of every test copying some megabytes of pictures. A test that
    // writes pictures points gPastaImagens at a folder of its own.
    std::error_code ec;
    const fs::path pictures = fs::path(platform::defaultsRoot()) / "zvimage";
    if (fs::is_directory(pictures, ec)) {
        fs::create_directories(fs::path(root) / "data", ec);
        // The target is made absolute because a relative one would be resolved from the link's own
        // folder. A failure goes to ec and the test runs on without the link.
        fs::create_directory_symlink(fs::absolute(pictures, ec), fs::path(root) / "data" / "zvimage", ec);
    }
    resetProgramState();
    platform::prepareDataFolders();
    oldMessages_ = platform::installMessages(messages);
    oldFiles_ = platform::installFileDialogs(files);
}

TestEnvironment::~TestEnvironment()
{
    platform::installMessages(oldMessages_);
    platform::installFileDialogs(oldFiles_);
    resetProgramState();
    std::error_code ec;
    // remove_all deletes the picture link itself without following it, so the shipped pictures
    // stay. With ec, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(root, ec);
}

} // namespace zarv::test
