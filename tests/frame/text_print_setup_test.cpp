// Text-page jobs ask the printer dialog through the dialog service once the module has started.
#include <gtest/gtest.h>

#include "frame/library_entry.h"
#include "platform/print/rdprint.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

TEST(TextPrintSetup, SetupAsksThePrinterDialogOfTheDriver) {
  InicializaModulo();
  struct Case {
    bool accept;
    bool expected;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    test::TestDriver driver;
    DriverScope scope(driver);
    driver.ExpectPrintDialog(c.accept);
    print::TRDprint component;
    EXPECT_EQ(component.Setup(), c.expected) << "accept=" << c.accept;
  }
  LibExit();
}

}  // namespace
}  // namespace korva
