#pragma once
// While it lives, every message box first runs a routine of the caller's (a
// window's caption brought up to date, say) and then comes up as the message
// service in force before shows it.
#include <functional>
#include <memory>

#include "core/platform/Messages.h"

namespace zarv::platform {

class AntesDasMensagens {
public:
    explicit AntesDasMensagens(std::function<void()> antes);
    ~AntesDasMensagens();
    AntesDasMensagens(const AntesDasMensagens&) = delete;
    AntesDasMensagens& operator=(const AntesDasMensagens&) = delete;

private:
    class Servico;
    std::shared_ptr<Servico> servico_;
};

} // namespace zarv::platform
