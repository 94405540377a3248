/*
 * Swaps a recording message service in on construction and puts the previous one back on
 * destruction, so nested objects must end in reverse order.
 */
#include "core/platform/RetencaoMensagens.h"

namespace zarv::loadcap {

class RetencaoMensagens::Servico : public platform::MessageService {
public:
    std::string primeira;
    platform::Answer show(const std::string& text, const std::string&, platform::Icon,
                          platform::Buttons buttons) override
    {
        // An empty text does not count as the first; the next one still takes its place.
        if (primeira.empty()) primeira = text;
        switch (buttons) {
        case platform::Buttons::YesNo:
        case platform::Buttons::YesNoCancel: return platform::Answer::Yes;
        // Cancel, so that a caller repeating while the answer is Retry comes to an end.
        case platform::Buttons::RetryCancel: return platform::Answer::Cancel;
        default: return platform::Answer::Ok;
        }
    }
    void beep() override {}
};

RetencaoMensagens::RetencaoMensagens() : retidas_(std::make_shared<Servico>())
{
    anterior_ = platform::installMessages(retidas_);
}

RetencaoMensagens::~RetencaoMensagens() { platform::installMessages(anterior_); }

const std::string& RetencaoMensagens::primeira() const { return retidas_->primeira; }

} // namespace zarv::loadcap
