#pragma once
// A watchdog over a step that may never come back: a drawing that spins in
// the thread of the event loop, where no wait (test::espera, QTRY_*) can
// time out. Armed for a time; when it is not disarmed by then, it writes the
// failure, naming the window and what the user did, and ends the test
// executable with status 1 at once.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace zarv::test {

class Vigia {
public:
    Vigia(std::string janela, std::string passo, int ms = 10000)
        : janela_(std::move(janela)), passo_(std::move(passo)), ms_(ms), fio_([this] { vigia(); })
    {
    }
    ~Vigia()
    {
        {
            std::lock_guard<std::mutex> trava(mutex_);
            desarmado_ = true;
        }
        cv_.notify_all();
        fio_.join();
    }
    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;

private:
    void vigia()
    {
        std::unique_lock<std::mutex> trava(mutex_);
        if (cv_.wait_for(trava, std::chrono::milliseconds(ms_), [this] { return desarmado_; }))
            return;
        std::fprintf(stderr, "FAIL!  : %s: %s did not come back within %d ms (the window hangs)\n", janela_.c_str(),
                     passo_.c_str(), ms_);
        std::fflush(stderr);
        std::_Exit(1);
    }

    std::string janela_, passo_;
    int ms_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool desarmado_ = false;
    std::thread fio_;  // last: it starts once the rest is built
};

} // namespace zarv::test
