// The TX2 the NF-e writer makes of the demo company's notes, as the manager sends them (numbered and
// keyed as they enter processing): each carries what the authority's layout requires of it — the
// towns of the taxable event and of both parties, how it is paid and, when it has receivables,
// its invoice and duplicatas.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "edoc/tx2/montador_tx2_nfe.h"
#include "edoc/tx2/tx2_text.h"
#include "platform/data/database.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::edoc {
namespace {

// The lines of one note's TX2 as field → values in order, and its blocks' keywords.
struct CamposTX2 {
  std::map<std::string, std::vector<std::string>> valores;
  std::vector<std::string> blocos;

  explicit CamposTX2(const std::vector<std::string>& linhas) {
    for (const std::string& linha : linhas) {
      const size_t igual = linha.find('=');
      if (igual == std::string::npos || linha.rfind("INCLUIRPARTE", 0) == 0 || linha.rfind("SALVARPARTE", 0) == 0) {
        blocos.push_back(linha);
        continue;
      }
      valores[linha.substr(0, igual)].push_back(linha.substr(igual + 1));
    }
  }
  std::string Um(const std::string& campo) const {
    auto found = valores.find(campo);
    if (found == valores.end()) return "(ausente)";
    return found->second.size() == 1 ? found->second.front() : "(" + std::to_string(found->second.size()) + " vezes)";
  }
  std::vector<std::string> Todos(const std::string& campo) const {
    auto found = valores.find(campo);
    return found == valores.end() ? std::vector<std::string>{} : found->second;
  }
};

class NotasDemoTX2Test : public testing::Test {
 protected:
  NotasDemoTX2Test() : database_("Data_Base") {
    const std::string path = dir_.File("demo.db");
    test::CreateSchemaDatabase(path, true);
    database_.Open(path);
    montador_.contexto.ambiente = "Homologação";
  }

  sql::Connection& Conexao() { return database_.Connection(); }

  std::vector<int> Inteiros(const std::string& sql) {
    auto statement = Conexao().Prepare(sql);
    std::vector<int> valores;
    while (statement->Step()) valores.push_back(static_cast<int>(statement->Value(0).AsInteger()));
    return valores;
  }

  std::string Texto(const std::string& sql) {
    auto statement = Conexao().Prepare(sql);
    return statement->Step() ? statement->Value(0).AsString() : "(nenhuma linha)";
  }

  // The note entering processing, as the manager sends it, and its TX2.
  CamposTX2 Enviar(int idNota) {
    Conexao().Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = :id",
                      {{"ID", Variant(idNota)}});
    TNFe nota;
    nota.id_nota = idNota;
    montador_.MontarTX2NFe(nota);
    return CamposTX2(nota.NFe.Lines());
  }

  test::TempDir dir_;
  data::Database database_;
  TMontadorTX2NFe montador_;
};

TEST_F(NotasDemoTX2Test, EachInvoicedNoteSaysWhereItIsIssuedAndHowItIsPaidWithItsDuplicatas) {
  Conexao().Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;");
  // Order by order: the customer's town, the collection species' payment code, the instalments.
  const struct {
    const char* cliente;
    const char* municipio;
    const char* pagamento;
  } esperados[] = {{"11", "3502804", "14"}, {"12", "4106902", "15"}, {"13", "3506508", "14"}};
  const std::vector<int> notas = Inteiros(
      "SELECT ns.id_nota_fiscal FROM korva_mat.nota_saida ns WHERE ns.sequencial_romaneio = 1 "
      "ORDER BY ns.sequencial_pedido");
  ASSERT_EQ(notas.size(), std::size(esperados));
  for (size_t i = 0; i < notas.size(); ++i) {
    SCOPED_TRACE(esperados[i].cliente);
    const CamposTX2 nota = Enviar(notas[i]);
    EXPECT_EQ(nota.Um("CMUNFG_B12"), "3506508");
    EXPECT_EQ(nota.Um("CMUN_C10"), "3506508");
    EXPECT_EQ(nota.Um("CMUN_E10"), esperados[i].municipio);
    // One payment of the note's total in its species' code.
    EXPECT_EQ(nota.Um("TPAG_YA02"), esperados[i].pagamento);
    EXPECT_EQ(nota.Um("VPAG_YA03"), nota.Um("VNF_W16"));
    EXPECT_EQ(nota.Um("XPAG_YA02A"), "(ausente)");
    // The invoice, numbered as the note, and its one duplicata due in the condition's 28 days.
    EXPECT_EQ(nota.Um("NFAT_Y03"), nota.Um("NNF_B08"));
    EXPECT_EQ(nota.Um("VORIG_Y04"), nota.Um("VNF_W16"));
    EXPECT_EQ(nota.Um("VDESC_Y05"), "0.00");
    EXPECT_EQ(nota.Um("VLIQ_Y06"), nota.Um("VNF_W16"));
    EXPECT_EQ(nota.Um("NDUP_Y08"), "001");
    EXPECT_EQ(nota.Um("VDUP_Y10"), nota.Um("VNF_W16"));
    EXPECT_EQ(nota.Um("DVENC_Y09"), Texto("SELECT TO_CHAR(TRUNC(SYSDATE) + 28, 'YYYY-MM-DD') FROM dual"));
  }
}

}  // namespace
}  // namespace korva::edoc
