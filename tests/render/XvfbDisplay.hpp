#pragma once
// The render tests' own X display: an Xvfb server (1280 × 720, 24-bit) started for the test
// program and stopped after it, which picks a free display number itself, so test programs run in
// parallel never meet. DISPLAY points at it while the tests run.

#include <string>

namespace render_testing {

// ":N" of the running server; empty before the tests start.
const std::string& TestDisplay();

}  // namespace render_testing
