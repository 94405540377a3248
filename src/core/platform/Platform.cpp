#include "core/platform/Desktop.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/platform/ServiceSlot.h"

namespace zarv::platform {

namespace {

class SilentMessages final : public MessageService {
public:
    Answer show(const std::string&, const std::string&, Icon, Buttons buttons) override
    {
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
    std::optional<std::string> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const FileDialogRequest&) override { return std::nullopt; }
};

class NoDesktop final : public DesktopService {
public:
    void showHelp(const std::string&, int) override {}
    void startCalculator() override {}
    bool decimalSymbolIsPoint() override { return true; }
};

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
bool gUsesPoint = false;

} // namespace

MessageService& messages() { return messageSlot().get(); }
std::shared_ptr<MessageService> installMessages(std::shared_ptr<MessageService> service)
{
    return messageSlot().install(std::move(service));
}
std::string fTextoFalhaGravacao(const std::string& caminho, const std::string& motivo)
{
    return "Não foi possível gravar o arquivo \"" + caminho + "\"" + (motivo.empty() ? "" : ": " + motivo) + ".";
}
void msgFalhaGravacao(const std::string& caminho, const std::string& motivo)
{
    msgBox(fTextoFalhaGravacao(caminho, motivo), "Erro", Icon::Critical, Buttons::Ok);
}
void msgFalhaGravacao(const std::string& caminho) { msgFalhaGravacao(caminho, lastFileError()); }

Answer msgBox(const std::string& text, const std::string& title, Icon icon, Buttons buttons)
{
    return messages().show(text, title, icon, buttons);
}
void beep() { messages().beep(); }

FileDialogService& fileDialogs() { return fileDialogSlot().get(); }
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
