/*
 * Keeps the message, file dialog and desktop services in one slot each and routes the free
 * functions through whichever service is in force, so callers need no user interface to run. Each
 * slot starts with a silent default, and installing null brings that default back. The install
 * functions return the service they replace, which lets a caller restore it later. Failure texts
 * end in msgBox, and saveFileName completes the chosen name from the request's filter.
 */
#include "core/platform/Desktop.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/platform/ServiceSlot.h"

#include <string>

namespace zarv::platform {

namespace {

class SilentMessages final : public MessageService {
public:
    Answer show(const std::string&, const std::string&, Icon, Buttons buttons) override
    {
        // OkCancel shares the default with Ok. A new Buttons value would also be answered Ok until
        // it gets a case here.
        switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return Answer::Yes;
        case Buttons::RetryCancel: return Answer::Retry;
        default: return Answer::Ok;
        }
    }
    void beep() override {}
};

class NoFileDialogs final : public FileDialogService {
public:
    // No value reads as a dialog closed without a choice, which saveFileName passes on to its
    // caller.
    std::optional<std::string> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const FileDialogRequest&) override { return std::nullopt; }
};

class NoDesktop final : public DesktopService {
public:
    void showHelp(const std::string&, int) override {}
    void startCalculator() override {}
    bool decimalSymbolIsPoint() override { return true; }
};

// The slot is built on the first call, so it is ready even when another file's static initialiser
// asks for it. A reference taken from it lasts only while something still owns that service: after
// an install, the returned pointer may be the last owner.
ServiceSlot<MessageService, SilentMessages>& messageSlot()
{
    static ServiceSlot<MessageService, SilentMessages> s;
    return s;
}
ServiceSlot<FileDialogService, NoFileDialogs>& fileDialogSlot()
{
    static ServiceSlot<FileDialogService, NoFileDialogs> s;
    return s;
}
ServiceSlot<DesktopService, NoDesktop>& desktopSlot()
{
    static ServiceSlot<DesktopService, NoDesktop> s;
    return s;
}
// Set only through setProgramUsesPoint; nothing here ties it to the desktop's
// decimalSymbolIsPoint().
bool gUsesPoint = false;

} // namespace

MessageService& messages() { return messageSlot().get(); }
std::shared_ptr<MessageService> installMessages(std::shared_ptr<MessageService> service)
{
    return messageSlot().install(std::move(service));
}
std::string fTextoFalhaGravacao(const std::string& caminho, const std::string& motivo)
{
    // The colon appears only with a reason, so an empty one still gives a complete sentence.
    return "Não foi possível gravar o arquivo \"" + caminho + "\"" + (motivo.empty() ? "" : ": " + motivo) + ".";
}
void msgFalhaGravacao(const std::string& caminho, const std::string& motivo)
{
    msgBox(fTextoFalhaGravacao(caminho, motivo), "Erro", Icon::Critical, Buttons::Ok);
}
// Reads lastFileError() at the moment of the call; pass the reason explicitly when it was obtained
// earlier.
void msgFalhaGravacao(const std::string& caminho) { msgFalhaGravacao(caminho, lastFileError()); }

Answer msgBox(const std::string& text, const std::string& title, Icon icon, Buttons buttons)
{
    return messages().show(text, title, icon, buttons);
}
void beep() { messages().beep(); }

FileDialogService& fileDialogs() { return fileDialogSlot().get(); }

std::string filterEnding(const std::string& filter)
{
    // Pairs "description|pattern": the pattern follows the first bar.
    const std::size_t bar = filter.find('|');
    std::string pattern = bar == std::string::npos ? filter : filter.substr(bar + 1);
    // Only the first pattern counts: "Texto|*.txt;*.csv" is cut to "*.txt", which gives ".txt".
    pattern = pattern.substr(0, pattern.find_first_of("|;"));
    const std::size_t dot = pattern.rfind('.');
    if (dot == std::string::npos || dot + 1 >= pattern.size())
        return {};
    const std::string ending = pattern.substr(dot);
    // A wildcard ending such as the ".*" of "*.*" names no type, so the result is empty and
    // nameWithEnding adds nothing.
    return ending.find_first_of("*?") == std::string::npos ? ending : std::string();
}

std::string nameWithEnding(const std::string& chosen, const std::string& filter)
{
    const std::string ending = filterEnding(filter);
    const std::size_t slash = chosen.find_last_of("/\\");
    // The dot test looks at the leaf alone, so a dot in a folder name, as in "a.b/dados", does not
    // pass for an ending.
    const std::string leaf = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    if (ending.empty() || leaf.empty())
        return chosen;
    if (leaf.find('.') != std::string::npos && leaf.back() != '.')
        return chosen;  // an ending of its own
    // With ".txt", "dados" becomes "dados.txt", and "dados." gives the same without doubling the
    // dot.
    return leaf.back() == '.' ? chosen + ending.substr(1) : chosen + ending;
}

std::optional<std::string> saveFileName(const FileDialogRequest& request)
{
    const auto chosen = fileDialogs().saveFile(request);
    if (!chosen || chosen->empty())
        return std::nullopt;
    return nameWithEnding(*chosen, request.filter);
}
std::shared_ptr<FileDialogService> installFileDialogs(std::shared_ptr<FileDialogService> service)
{
    return fileDialogSlot().install(std::move(service));
}

DesktopService& desktop() { return desktopSlot().get(); }
std::shared_ptr<DesktopService> installDesktop(std::shared_ptr<DesktopService> service)
{
    return desktopSlot().install(std::move(service));
}

void setProgramUsesPoint(bool on) { gUsesPoint = on; }
bool programUsesPoint() { return gUsesPoint; }

} // namespace zarv::platform
