/*
 * Gives each desktop test its own database and the means to drive the host program against it.
 * SetUp must run first, since the commands, queries and document service all work on the database
 * it creates. Programs run as child processes, so they share state with the test through that
 * database, the environment and the screens folder.
 */
#include "desktop_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "desktop_input.h"
#include "support/schema_database.h"
#include "support/test_paths.h"

namespace korva::test {

namespace fs = std::filesystem;

std::string LibraryPath(const std::string& library) { return library == "notarel" ? NotarelLibrary() : FaturelLibrary(); }

void DesktopTest::SetUp() {
  ASSERT_TRUE(display_.Running()) << "Xvfb could not be started (scripts/setup installs it)";
  // Under the sanitizers, what the desktop's libraries keep until exit is not the programs' leak.
  const std::string suppressions = "suppressions=" + SourceDir() + "/tests/ui_qt/lsan.supp";
  const char* lsan = std::getenv("LSAN_OPTIONS");
  // Appended after a colon so options already set by the caller survive; child processes inherit
  // the result.
  setenv("LSAN_OPTIONS", (lsan != nullptr && *lsan != '\0' ? std::string(lsan) + ":" : std::string()).append(suppressions).c_str(), 1);
  database_ = dir_.File("korva.db");
  // The demo company as korva-host init makes it, copied from the template the suite builds once.
  CreateSchemaDatabase(database_, true);
}

std::string DesktopTest::ScreensFolder(const std::string& name) {
  const fs::path folder = fs::path(BinaryDir()) / "ui-screens" / name;
  // Emptied first, or a wait could be met by a screen record left from an earlier run.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string();
}

std::vector<std::string> DesktopTest::ShowCommand(const std::string& library, const std::string& entry,
                                                  const std::string& folder, const std::vector<std::string>& arguments) const {
  std::vector<std::string> command{HostProgram(), "run", database_, LibraryPath(library), entry, "--show", "--pace", "0",
                                   "--screens", folder, "--out", dir_.File("saida")};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

std::string DesktopTest::Sql(const std::string& sql) const {
  const ProcessResult run = RunProcess({HostProgram(), "sql", database_, sql});
  EXPECT_EQ(run.exitCode, 0) << sql << "\n" << run.output;
  // Drops the header line: a count of 3 comes back as "3\n", and output without a newline as an
  // empty string.
  const size_t header = run.output.find('\n');
  return header == std::string::npos ? "" : run.output.substr(header + 1);
}

void DesktopTest::StartDocumentService() {
  service_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{HostProgram(), "edoc-service", "--port", "0", "--dir", dir_.File("edoc")});
  // Port 0 lets the system pick a free port, so the number is known only once the service has
  // printed its line.
  ASSERT_TRUE(service_->WaitForOutput("\n", kDesktopDeadline)) << service_->Output();
  std::smatch port;
  const std::string output = service_->Output();
  ASSERT_TRUE(std::regex_search(output, port, std::regex("127\\.0\\.0\\.1:([0-9]+)"))) << output;
  Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + port[1].str() + " WHERE codigo_empresa = 1");
}

}  // namespace korva::test
