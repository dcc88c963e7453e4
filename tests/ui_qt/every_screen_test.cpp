// Every form of both libraries' screens, one row each, opened on the demo company as korva-host
// init makes it and drawn on the desktop by the way a clerk reaches it: its window is readable and
// reads as a clerk needs (support/screen_record_file.h: every input labelled, every label naming
// something, nothing overlapping, no row that shows nothing taking height), and no control it
// shows has no size. A screen that shows other inputs in another state (a criterion, a period of
// the clerk's own) is driven into it and read there too. The main screens' fuller paths are
// screens_test.cpp's.
#include <QColor>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "desktop_fixture.h"
#include "support/clerk_paths.h"
#include "support/screen_record_file.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

namespace fs = std::filesystem;

// Whether the control's part of the window's screenshot holds an upright line: a column whose
// pixels, but for a few at the ends, differ from the bar's colour at the control's corner.
bool DrawsUprightLine(const std::string& folder, const ScreenRecord& record, const std::string& name) {
  const QImage shot(QString::fromStdString(folder + "/" + record.className + ".png"));
  const RecordedControl* control = record.Find(name);
  if (shot.isNull() || control == nullptr || control->height < 4) return false;
  const QColor bar = shot.pixelColor(control->left, control->top);
  for (int x = control->left; x < control->Right() && x < shot.width(); ++x) {
    int marked = 0;
    for (int y = control->top; y < control->Bottom() && y < shot.height(); ++y)
      if (shot.pixelColor(x, y) != bar) ++marked;
    if (marked * 10 >= control->height * 7) return true;
  }
  return false;
}

class EveryFormTest : public DesktopTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(EveryFormTest, OpensReadableOnTheDemoCompany) {
  const FormCase& form = GetParam();
  fs::copy_file(SourceDir() + "/scripts/roteiros/jornada4/50261266777888000181550010000045211452145213-nfe.xml",
                dir_.File("50261266777888000181550010000045211452145213-nfe.xml"));
  for (const std::string& statement : form.sql) Sql(statement);
  const std::string folder = ScreensFolder(std::string("every/") + form.entry + "/" + form.form + form.state);
  if (form.invoiceFirst || form.documentService) StartDocumentService();
  if (form.invoiceFirst) {
    const std::vector<std::string> arguments{"--modal", "--script", SourceDir() + "/scripts/roteiros/faturamento.txt"};
    const ProcessResult invoiced =
        RunProcess(ShowCommand("faturel", "executa_faturamento", folder, arguments), "", dir_.Path().string());
    ASSERT_EQ(invoiced.exitCode, 0) << invoiced.output;
    for (const std::string& statement : form.afterInvoice) Sql(statement);
  }
  const std::string script = dir_.File("roteiro.txt");
  std::ofstream(script) << form.script;
  std::vector<std::string> arguments = form.arguments;
  arguments.insert(arguments.end(), {"--modal", "--script", script});
  const ProcessResult run = RunProcess(ShowCommand(form.library, form.entry, folder, arguments), "", dir_.Path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> records = form.shots.empty() ? std::vector<std::string>{form.form} : form.shots;
  records.insert(records.begin(), form.also.begin(), form.also.end());
  for (const std::string& name : records) {
    const auto shot = ReadScreenRecord(folder, name);
    ASSERT_TRUE(shot.has_value()) << "no screen record " << name << "\n" << run.output;
    EXPECT_FALSE(shot->controls.empty()) << name;
    for (const std::string& fault : ClerkFaults(*shot, form.scrolls)) ADD_FAILURE() << name << ": " << fault;
  }
  for (const auto& [before, after] : form.still) {
    const auto first = ReadScreenRecord(folder, before);
    const auto second = ReadScreenRecord(folder, after);
    ASSERT_TRUE(first.has_value() && second.has_value()) << before << ", " << after << "\n" << run.output;
    for (const std::string& fault : MovedControls(*first, *second))
      ADD_FAILURE() << "from " << before << " to " << after << ": " << fault;
  }
  const auto record = ReadScreenRecord(folder, records.back());
  for (const auto& [name, text] : form.texts) {
    const RecordedControl* control = record->Find(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->shown, text) << name;
  }
  for (const auto& row : form.rows)
    for (const std::string& fault : RowFaults(*record, row)) ADD_FAILURE() << fault;
  for (const std::string& divider : form.dividers)
    EXPECT_TRUE(DrawsUprightLine(folder, *record, divider)) << divider << " is not drawn as a line";
}

INSTANTIATE_TEST_SUITE_P(EveryForm, EveryFormTest, ::testing::ValuesIn(ClerkPaths()),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                           std::string name = std::string(info.param.form) + "_" + info.param.entry;
                           if (*info.param.state != '\0') name += std::string("_") + info.param.state;
                           return name;
                         });

}  // namespace
}  // namespace korva::test
