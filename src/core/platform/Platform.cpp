#include "core/platform/Desktop.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/Messages.h"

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

std::shared_ptr<MessageService>& messageSlot()
{
    static std::shared_ptr<MessageService> s = std::make_shared<SilentMessages>();
    return s;
}
std::shared_ptr<FileDialogService>& fileDialogSlot()
{
    static std::shared_ptr<FileDialogService> s = std::make_shared<NoFileDialogs>();
    return s;
}
std::shared_ptr<DesktopService>& desktopSlot()
{
    static std::shared_ptr<DesktopService> s = std::make_shared<NoDesktop>();
    return s;
}
bool gUsesPoint = false;

template <class T, class Default>
std::shared_ptr<T> swapIn(std::shared_ptr<T>& slot, std::shared_ptr<T> next)
{
    auto previous = slot;
    slot = next ? std::move(next) : std::make_shared<Default>();
    return previous;
}

} // namespace

MessageService& messages() { return *messageSlot(); }
std::shared_ptr<MessageService> installMessages(std::shared_ptr<MessageService> service)
{
    return swapIn<MessageService, SilentMessages>(messageSlot(), std::move(service));
}
Answer msgBox(const std::string& text, const std::string& title, Icon icon, Buttons buttons)
{
    return messages().show(text, title, icon, buttons);
}
void beep() { messages().beep(); }

FileDialogService& fileDialogs() { return *fileDialogSlot(); }
std::shared_ptr<FileDialogService> installFileDialogs(std::shared_ptr<FileDialogService> service)
{
    return swapIn<FileDialogService, NoFileDialogs>(fileDialogSlot(), std::move(service));
}

DesktopService& desktop() { return *desktopSlot(); }
std::shared_ptr<DesktopService> installDesktop(std::shared_ptr<DesktopService> service)
{
    return swapIn<DesktopService, NoDesktop>(desktopSlot(), std::move(service));
}

void setProgramUsesPoint(bool on) { gUsesPoint = on; }
bool programUsesPoint() { return gUsesPoint; }

} // namespace zarv::platform
