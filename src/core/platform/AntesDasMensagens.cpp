/*
 * Puts a message service in front of the one in force: it runs the caller's routine before each
 * box and passes beeps straight on.
 */
#include "core/platform/AntesDasMensagens.h"

#include <string>
#include <utility>

namespace zarv::platform {

class AntesDasMensagens::Servico : public MessageService {
public:
    explicit Servico(std::function<void()> a) : antes(std::move(a)) {}
    Answer show(const std::string& text, const std::string& title, Icon icon, Buttons buttons) override
    {
        antes();
        return anterior->show(text, title, icon, buttons);
    }
    void beep() override { anterior->beep(); }

    std::function<void()> antes;
    std::shared_ptr<MessageService> anterior;
};

AntesDasMensagens::AntesDasMensagens(std::function<void()> antes)
    : servico_(std::make_shared<Servico>(std::move(antes)))
{
    servico_->anterior = installMessages(servico_);
}

// Nested instances must end in reverse order, since each reinstalls the service it found.
AntesDasMensagens::~AntesDasMensagens() { installMessages(servico_->anterior); }

} // namespace zarv::platform
