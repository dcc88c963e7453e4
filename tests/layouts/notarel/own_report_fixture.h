#pragma once
// The certificate fixture with what the guides that read their own report need: the order's
// load list with its vehicle, two customers, a plant company 3, the note 123 invoiced ('I') to the
// first customer, no items yet, and the order listed in IN-list 0.
#include <string>

#include "certificate_fixture.h"
#include "support/temp_dir.h"

namespace korva::test {

class OwnReportGuideTest : public CertificateTest {
 protected:
  OwnReportGuideTest();
  ~OwnReportGuideTest() override;

  // `count` products, codes P01…, named "PRODUTO n", each sold on the note as 10 boxes of
  // 1.000,5 kg.
  void AddProducts(int count, int note = 100);
  // Another invoiced note of the order, for the second customer.
  void AddNote(int note, int number);
  // The installation's layout settings (lines "key=value").
  void Settings(const std::string& text);

  TempDir dir_;

 private:
  int nextProduct_ = 1;
};

}  // namespace korva::test
