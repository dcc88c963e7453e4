#pragma once
// A database with one company (1, state MT) and two suppliers: a meat plant (supplier 500,
// CNPJ 11222333000144, entity 10, state SP, simplified tax regime) and a carrier (supplier 600,
// CNPJ 44555666000177, entity 20, state PR, freight-parcel rule 1). Entry categories 1 (plain
// purchase), 2 (return bulletin), 3 (expense contract), 4 (cattle order), 5 (freight). The
// import screen is created as the driving callers create it and loaded from the XML files of
// data/.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "purchasing/xml_import/de_para_v2_grava.h"
#include "purchasing/xml_import/de_para_v3_grava.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

struct TituloLido {
  Variant valor;
  std::string numero;
  Variant vencimento;
  int aprovado = 0;
  int adiantamento = 0;
  int sequencial = 0;
  double fornecedor = 0;
  std::string razaoSocial;
};

// Rows a test's stand-in of the mapping puts into the grid as the save is to find them, codes the
// registers may lack included: the checks of the own tax codes are off while they are written.
class LinhasSemVerificacao {
 public:
  explicit LinhasSemVerificacao(purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela);
  ~LinhasSemVerificacao();
  LinhasSemVerificacao(const LinhasSemVerificacao&) = delete;
  LinhasSemVerificacao& operator=(const LinhasSemVerificacao&) = delete;

 private:
  purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela_;
  std::vector<std::pair<std::string, std::function<void(data::Field&)>>> validacoes_;
  std::function<void(data::Field&)> mudancaIpi_;
};

class XmlImportFixture : public ::testing::Test {
 protected:
  XmlImportFixture();
  ~XmlImportFixture() override;

  // The text of a file of data/.
  static std::string Arquivo(const std::string& nome);
  // A new screen (no owner), as F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.
  purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& NovaTela();
  // As the callers load the XML: document inactive, lines cleared, the text as one entry, then
  // ExecutaWS with the species.
  void PoeXml(const std::string& texto, const std::string& especie);
  // A new screen with the company, the species and the file, loaded (CarregaDadosNotaFiscal).
  purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Carrega(const std::string& arquivo, const std::string& especie);
  // A mapping lookup that records its runs, sets old_Categoria and adds one grid row.
  void MapeamentoDeTeste(const std::string& icmsDe = "0");
  std::vector<TituloLido> Titulos();
  // Every step of the save attached and doing nothing, for tests of the save's own work; the
  // steps the library attached come back when the test ends.
  static void EtapasSemEfeito();
  // The second generation's steps as the library attaches them, after EtapasSemEfeito.
  void EtapasV2DaBiblioteca() { purchasing::EtapasGravacaoV2 = etapasV2DaBiblioteca_; }
  void Execute(const std::string& sql) { db_.Execute(sql); }
  Variant Scalar(const std::string& sql) { return db_.Scalar(sql); }

  FixtureDatabase db_;
  TestDriver driver_;
  Owned<purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> tela_;
  int mapeamentos_ = 0;

 private:
  purchasing::TEtapasGravacaoV3 etapasDaBiblioteca_ = purchasing::EtapasGravacaoV3;
  purchasing::TEtapasGravacaoV2 etapasV2DaBiblioteca_ = purchasing::EtapasGravacaoV2;
};

}  // namespace korva::test
