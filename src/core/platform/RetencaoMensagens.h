#pragma once
// Keeps every message box shut while a calculation runs: the first text a
// called routine wanted to show is kept, so that the calculation can return it
// in its status and its caller shows it once, after the calculation.
#include <memory>
#include <string>

#include "core/platform/Messages.h"

namespace zarv::loadcap {

class RetencaoMensagens {
public:
    RetencaoMensagens();
    ~RetencaoMensagens();
    RetencaoMensagens(const RetencaoMensagens&) = delete;
    RetencaoMensagens& operator=(const RetencaoMensagens&) = delete;

    // The first text shown while the object lived (empty when none).
    const std::string& primeira() const;

private:
    class Servico;
    std::shared_ptr<Servico> retidas_;
    std::shared_ptr<platform::MessageService> anterior_;
};

} // namespace zarv::loadcap
