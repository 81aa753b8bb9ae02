/*
 * Runs the tests with the logged-error check installed first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/logged_errors.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  CheckLoggedErrors();
  return RUN_ALL_TESTS();
}
