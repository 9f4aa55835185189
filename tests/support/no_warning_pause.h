#pragma once
// Test helper for every test that compiles: back end 1 pauses a second after each
// warning so the operator can read it; a test has no one to wait for.

#include "ulmo/backend1/ccompile1.h"

namespace zt_test {

// Switches the pause off and puts the previous one back when it ends.
class NoWarningPause {
public:
    NoWarningPause() : saved_(CCompile1::m_pfnPause) {
        CCompile1::m_pfnPause = [](int) {};
    }
    ~NoWarningPause() { CCompile1::m_pfnPause = saved_; }
    NoWarningPause(const NoWarningPause&) = delete;
    NoWarningPause& operator=(const NoWarningPause&) = delete;

private:
    CCompile1::PauseFn saved_;
};

}  // namespace zt_test
