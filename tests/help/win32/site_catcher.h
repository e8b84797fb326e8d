#pragma once
// Test help: the web addresses the program hands to the shell, caught as
// the shell hands them on, without a browser. While it lives, the program
// registered for http and https addresses (the command of "open" under
// HKLM\Software\Classes\<scheme>, which wine reads; each run of a suite has
// a wine prefix of its own) is the catcher, win32_address_catcher.exe beside the
// suite, which appends each address it is given to a file of the catcher's.
// The processes the shell starts are counted as they are started (the
// suite's process and everything it starts are in one job), so a count is
// exact as soon as the call that started them has returned.
//
//   SiteCatcher catcher;          -> the catcher registered, nothing caught
//   ... the site button clicked, its greeting closed ...
//   catcher.Launches()            -> 1: the shell started one program
//   catcher.WaitCaught(1)         -> true once one address has arrived
//   catcher.Caught()              -> {"https://www.example.org/"}
//   SiteCatcher none(SiteCatcher::Missing)
//                                 -> a program that does not exist registered
//   the catcher going out of scope -> the previous handlers back, its file gone

#include <windows.h>

#include <string>
#include <vector>

namespace test {

class SiteCatcher {
public:
    enum Handler { Catcher, Missing };
    explicit SiteCatcher(Handler handler = Catcher);
    ~SiteCatcher();
    SiteCatcher(const SiteCatcher&) = delete;
    SiteCatcher& operator=(const SiteCatcher&) = delete;

    int Launches() const;
    std::vector<std::string> Caught() const;
    bool WaitCaught(std::size_t count) const;

private:
    struct Saved {
        std::wstring key;
        bool existed = false;
        std::wstring value;
    };

    std::wstring file_;
    std::vector<Saved> saved_;
    int launchesBefore_;
};

} // namespace test
