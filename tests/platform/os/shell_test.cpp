#include "platform/os/shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/base/exceptions.h"
#include "scoped_env.h"
#include "support/temp_dir.h"

namespace korva::os {
namespace {

// A stand-in program that writes each argument it receives on its own line into `log`.
void WriteRecordingProgram(const std::string& path, const std::string& log, int exitCode = 0) {
  std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << log << "'\nexit "
                      << exitCode << "\n";
  chmod(path.c_str(), 0755);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Shell, RecorderTakesTheCallsWhileInstalled) {
  {
    ScopedShellRecorder recorder;
    Shell().Open("/tmp/a.pdf");
    Shell().Print("/tmp/b.pdf", "Laser01");
    const auto calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].verb, "open");
    EXPECT_EQ(calls[0].path, "/tmp/a.pdf");
    EXPECT_EQ(calls[1].verb, "print");
    EXPECT_EQ(calls[1].printer, "Laser01");
  }
  EXPECT_NE(dynamic_cast<SystemShell*>(&Shell()), nullptr);
}

TEST(Shell, SystemShellPassesThePathAsOneArgumentWithoutAShell) {
  korva::test::TempDir temp;
  const std::string bin = temp.File("bin");
  std::filesystem::create_directory(bin);
  WriteRecordingProgram(bin + "/lp", temp.File("lp.log"));
  WriteRecordingProgram(bin + "/xdg-open", temp.File("open.log"));
  ScopedEnv path("PATH", bin + ":/usr/bin:/bin");

  const std::string hostile = temp.File("-n nota $(touch injected); 'x'.pdf");
  SystemShell shell;
  shell.Print(hostile, "Laser 01");
  EXPECT_EQ(ReadAll(temp.File("lp.log")), "-d\nLaser 01\n--\n" + hostile + "\n");

  shell.Open("relative.pdf");
  const std::string expected = std::filesystem::current_path().string() + "/relative.pdf\n";
  for (int i = 0; i < 200 && ReadAll(temp.File("open.log")) != expected; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ReadAll(temp.File("open.log")), expected);
  EXPECT_FALSE(std::filesystem::exists("injected"));
  EXPECT_FALSE(std::filesystem::exists(temp.File("injected")));
}

TEST(Shell, FailuresAreReported) {
  korva::test::TempDir temp;
  WriteRecordingProgram(temp.File("lp"), temp.File("lp.log"), 1);
  {
    ScopedEnv path("PATH", temp.Path().string());
    SystemShell shell;
    EXPECT_THROW(shell.Print("/tmp/a.pdf"), Exception);
    EXPECT_THROW(shell.Open("/tmp/a.pdf"), Exception);  // no xdg-open on PATH
  }
}

}  // namespace
}  // namespace korva::os
