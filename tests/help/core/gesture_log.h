#pragma once
// Test help: the last gestures of a random run, and how to replay it, kept so
// that they can be printed however the run ends: by a failed check (Report),
// by an exception that nobody caught (std::terminate), or by a report of a
// sanitizer, which stops the process on its own (its death callback).
//
//   Begin("seed 7 ...", "BW_RANDOM_SEED=7 ...") then Note() x 1000, Report()
//     -> the heading, the replay command and the last kKept gestures, oldest first
// With BW_RANDOM_TRACE set in the environment every gesture is also printed
// as it is noted, for following a replay.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace test {

class GestureLog {
public:
    static constexpr std::size_t kKept = 40;

    static GestureLog& Instance() {
        static GestureLog log;
        return log;
    }

    // A new run: what it is, and the command that replays it.
    void Begin(std::string heading, std::string replay) {
        heading_ = std::move(heading);
        replay_ = std::move(replay);
        ring_.assign(kKept, std::string());
        next_ = 0;
        count_ = 0;
        trace_ = std::getenv("BW_RANDOM_TRACE") != nullptr;
        InstallHooks();
    }

    void Note(std::string gesture) {
        if (trace_)
            std::fprintf(stderr, "%s\n", gesture.c_str());
        ring_[next_] = std::move(gesture);
        next_ = (next_ + 1) % kKept;
        ++count_;
    }

    std::string Report() const {
        std::string out = heading_ + "\nreplay: " + replay_ + "\nlast gestures, oldest first:\n";
        const std::size_t kept = count_ < kKept ? count_ : kKept;
        for (std::size_t i = 0; i < kept; ++i) {
            out += "  ";
            out += ring_[(next_ + kKept - kept + i) % kKept];
            out += '\n';
        }
        return out;
    }

private:
    GestureLog() = default;

    static void PrintOnDeath() {
        const std::string report = Instance().Report();
        std::fprintf(stderr, "\n--- random input run stopped ---\n%s", report.c_str());
        std::fflush(stderr);
    }

    void InstallHooks() {
        if (hooked_)
            return;
        hooked_ = true;
        previousTerminate_ = std::set_terminate([] {
            PrintOnDeath();
            if (Instance().previousTerminate_)
                Instance().previousTerminate_();
            std::abort();
        });
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(&PrintOnDeath);
#endif
    }

    std::string heading_;
    std::string replay_;
    std::vector<std::string> ring_ = std::vector<std::string>(kKept);
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    bool hooked_ = false;
    bool trace_ = false;
    std::terminate_handler previousTerminate_ = nullptr;
};

} // namespace test
