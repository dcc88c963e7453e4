/*
 * Builds the database, service and form that the point-of-sale tests start from, and gives them
 * queries over coupons and tape. The constructor's order matters: the schema and session come
 * first, then the shared connection, then the service's port in the parameters, and last the form,
 * whose setup reads those parameters. The destructor frees the form before it detaches the shared
 * connection.
 */
#include "pdv_fixture.h"

#include "edoc/pdv/conexao_pdv.h"
#include "platform/data/query.h"
#include "platform/sql/connection.h"
#include "support/schema_database.h"

namespace korva::test {

PdvFixture::PdvFixture() {
  const std::string path = dir_.File("pdv.db");
  CreateSchemaDatabase(path, true);
  database_ = std::make_unique<data::Database>("Data_Base");
  database_->Open(path);
  edoc::Global_Library().DBXConnection.Adopt(database_->Handle());
  // The port comes from the running fake, so the row has to hold it before setarParametrosEDocNFCe
  // reads it below.
  Execute("UPDATE korva_pdv.parametros SET edoc_porta = '" + std::to_string(service_.Port()) + "'");
  form_ = CreateForm<edoc::TF_eDoc>();
  fita_ = CreateOwned<TRichEdit>(*form_);
  form_->setarParametrosEDocNFCe(1, edoc::TTipoConexao::tcDBE, 1, edoc::TOrigemEnvio_Log::oePDV);
}

PdvFixture::~PdvFixture() {
  form_.reset();
  edoc::Global_Library().DBXConnection.Detach();
}

Variant PdvFixture::Scalar(const std::string& sql) {
  data::Query query;
  query.SQL.SetText(sql);
  query.Open();
  // Just the first column of the first row is read; no row gives Null.
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).Value();
}

void PdvFixture::Execute(const std::string& sql) { database_->Connection().Execute(sql); }

std::string PdvFixture::Situacao(double id) {
  return Scalar("SELECT situacao FROM korva_pdv.cupom WHERE id_cupom = " + std::to_string(static_cast<long long>(id)))
      .AsString();
}

std::string PdvFixture::Chave(double id) {
  return Scalar("SELECT chave_acesso FROM korva_pdv.cupom WHERE id_cupom = " + std::to_string(static_cast<long long>(id)))
      .AsString();
}

std::vector<std::string> PdvFixture::Fita() const {
  std::vector<std::string> linhas;
  for (int i = 0; i < fita_->Lines.Count(); ++i) {
    std::string linha = fita_->Lines[i];
    // Takes off exactly three blanks: a line with four keeps one, a line with two stays whole.
    if (linha.rfind("   ", 0) == 0) linha.erase(0, 3);
    linhas.push_back(linha);
  }
  return linhas;
}

bool PdvFixture::FitaContem(const std::string& trecho) const {
  for (const std::string& linha : Fita())
    if (linha.find(trecho) != std::string::npos) return true;
  return false;
}

TColor PdvFixture::CorNaFita(const std::string& trecho) const {
  for (int i = 0; i < fita_->Lines.Count(); ++i)
    if (fita_->Lines[i].find(trecho) != std::string::npos) return fita_->ParagraphAttributes(i).Color;
  // Marks the test as failed without stopping it, so a color still has to be returned.
  ADD_FAILURE() << "not on the tape: " << trecho;
  return clNone;
}

}  // namespace korva::test
