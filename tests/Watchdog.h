#pragma once

// Ends the test program with a message when the code in its scope has not
// returned in time: a call that would hang fails the suite at once rather
// than holding it until ctest's timeout.

#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace glifora::test {

class Watchdog {
public:
    Watchdog(const char* what, std::chrono::seconds limit)
        : thread_([this, what, limit] {
              std::unique_lock lock(mutex_);
              if (!returned_.wait_for(lock, limit, [this] { return done_; }))
                  qFatal("%s did not return within %lld s", what,
                         static_cast<long long>(limit.count()));
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        returned_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable returned_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace glifora::test
