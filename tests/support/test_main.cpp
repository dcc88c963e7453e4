// The main of every test program. Each test runs in a process of its own (ctest starts one per
// test), and each process gets a temporary folder of its own as TMPDIR: the system writes fixed
// or time-stamped file names into the user's temporary folder, and tests running side by side
// must not overwrite each other's files.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/temp_dir.h"

int main(int argc, char** argv) {
  korva::test::TempDir folder;
  setenv("TMPDIR", folder.Path().c_str(), 1);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
