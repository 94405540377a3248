#pragma once
// A write cut short, as by a full disk: while this object lives, no file this
// process writes can grow beyond the given bytes (the write that would pass
// them fails with EFBIG; the signal that would end the process is ignored).
#include <csignal>
#include <sys/resource.h>

namespace zarv::test {

class LimiteTamanhoArquivo {
public:
    explicit LimiteTamanhoArquivo(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &antes_);
        sinal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = antes_;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteTamanhoArquivo()
    {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, sinal_);
    }
    LimiteTamanhoArquivo(const LimiteTamanhoArquivo&) = delete;
    LimiteTamanhoArquivo& operator=(const LimiteTamanhoArquivo&) = delete;

private:
    rlimit antes_{};
    void (*sinal_)(int) = SIG_DFL;
};

} // namespace zarv::test
