#pragma once

#include <string_view>

// Every test fails when an error line is written to the log that it did not expect: the frame
// loop catches a script's fault, logs it and goes on, so without this a fault shows only as a
// line nobody reads. A test that means to provoke an error says so, at any point of the test:
//   ExpectLoggedError("no entry 75");
// Then every error line must contain one of the parts it expects, and each part it expects must
// be in at least one error line.
void ExpectLoggedError(std::string_view part);

// Installs the check for every test of the program; called once by the tests' main.
void CheckLoggedErrors();
