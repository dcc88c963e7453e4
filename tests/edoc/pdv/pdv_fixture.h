#pragma once
// The demo database (its shop, points of sale and coupons of server/demo/korva_pdv.sql) with the
// point-of-sale connection on its session, the document service's stand-in as the shop's
// service, and the manager form set up as a point of sale sets it up (company 1, point of sale 1,
// tcDBE, oePDV), with a coupon tape.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edoc/manager/edoc_form.h"
#include "platform/data/database.h"
#include "platform/os/shell.h"
#include "support/fakes/document_service_fake.h"
#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"

namespace korva::test {

class PdvFixture : public ::testing::Test {
 protected:
  // The demo's coupons: NFC-e to an unidentified consumer in cash, NFC-e to the identified
  // consumer by card, CF-e of the SAT point of sale.
  static constexpr double kCupomDinheiro = 1001;
  static constexpr double kCupomCartao = 1002;
  static constexpr double kCupomSAT = 1003;

  PdvFixture();
  ~PdvFixture() override;

  Variant Scalar(const std::string& sql);
  void Execute(const std::string& sql);
  std::string Situacao(double id);
  std::string Chave(double id);
  // The tape's lines, without the three leading blanks the log puts before each.
  std::vector<std::string> Fita() const;
  bool FitaContem(const std::string& trecho) const;
  // The color of the tape's first line that contains `trecho`.
  TColor CorNaFita(const std::string& trecho) const;

  TempDir dir_;
  std::unique_ptr<data::Database> database_;
  DocumentServiceFake service_;
  TestDriver driver_;
  os::ScopedShellRecorder shell_;
  Owned<edoc::TF_eDoc> form_;
  TRichEdit* fita_ = nullptr;
};

}  // namespace korva::test
