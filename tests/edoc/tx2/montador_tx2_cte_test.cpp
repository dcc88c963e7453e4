#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "edoc/tx2/csrt.h"
#include "edoc/tx2/montador_tx2_cte.h"
#include "edoc/tx2/tx2_text.h"
#include "platform/base/exceptions.h"
#include "support/process_time_zone.h"
#include "support/test_paths.h"
#include "tx2_database.h"

namespace korva::edoc {
namespace {

using Linhas = std::vector<std::string>;

int Conta(const Linhas& linhas, const std::string& linha) {
  return static_cast<int>(std::count(linhas.begin(), linhas.end(), linha));
}

bool TemCampo(const Linhas& linhas, const std::string& campo) {
  return std::any_of(linhas.begin(), linhas.end(), [&](const std::string& l) { return nomeCampoTX2(l) == campo; });
}

// The block keywords of a text, in order.
Linhas Blocos(const Linhas& linhas) {
  Linhas blocos;
  for (const std::string& linha : linhas)
    if (linha.find('=') == std::string::npos) blocos.push_back(linha);
  return blocos;
}

class MontadorTX2CTeTest : public ::testing::Test {
 protected:
  MontadorTX2CTeTest() : db("cte_fixture.sql") {
    montador.exibirLog = [this](const std::string& texto, TColor cor) { log.push_back({texto, cor}); };
  }

  Linhas Montar(int id = 1) {
    TCTe cte;
    cte.id_cte = id;
    montador.montarTX2CTe(cte);
    chave = cte.chave_acesso;
    return cte.CTe.Lines();
  }

  test::TX2Database db;
  TMontadorTX2CTe montador;
  std::vector<std::pair<std::string, TColor>> log;
  std::string chave;
};

TEST_F(MontadorTX2CTeTest, FixtureCTeEqualsTheGoldenTextLineByLine) {
  const std::string arquivo = test::SourceDir() + "/tests/edoc/tx2/golden/cte_rodoviario.tx2";
  // The fixture's moments are the clock of a server in São Paulo, the issuer's zone.
  test::ProcessTimeZone zona("America/Sao_Paulo");
  const Linhas linhas = Montar();
  if (std::getenv("KORVA_UPDATE_GOLDEN") != nullptr) {
    std::ofstream saida(arquivo, std::ios::binary);
    for (const std::string& linha : linhas) saida << linha << "\n";
  }
  const Linhas esperado = test::LinhasArquivo(arquivo);
  ASSERT_FALSE(esperado.empty());
  for (size_t i = 0; i < std::min(linhas.size(), esperado.size()); ++i)
    ASSERT_EQ(linhas[i], esperado[i]) << "line " << i + 1;
  EXPECT_EQ(linhas.size(), esperado.size());
  EXPECT_EQ(chave, "35240511222333000181570010000001231000000013");
  // The stored copy is the whole text.
  EXPECT_EQ(db.Scalar("SELECT arquivo_tx2 FROM korva_fis.cte WHERE id_cte = 1").AsString(),
            [&] {
              StringList texto;
              for (const std::string& linha : linhas) texto.Add(linha);
              return texto.Text();
            }());
}

TEST_F(MontadorTX2CTeTest, CarriedDocumentsKeepTheirOrderAndKind) {
  const Linhas blocos = Blocos(Montar());
  const Linhas documentos(blocos.begin() + 2, blocos.begin() + 8);
  EXPECT_EQ(documentos, (Linhas{"incluirInfNFe", "salvarInfNFe", "incluirInfNF", "salvarInfNF", "incluirInfNFe",
                                "salvarInfNFe"}));
  EXPECT_TRUE(log.empty());
}

TEST_F(MontadorTX2CTeTest, ComplementCTeCarriesOnlyTheComplementedCTeAndTheirComponents) {
  db.Execute("UPDATE korva_fis.cte SET tipo_cte = 1 WHERE id_cte = 1");
  db.Execute("INSERT INTO korva_fis.cte_complemento (id_cte_complemento, id_cte, chave_acesso) "
             "VALUES (5, 1, '35240411222333000181570010000001001000000100')");
  db.Execute("INSERT INTO korva_fis.cte_complemento (id_cte_complemento, id_cte, chave_acesso) "
             "VALUES (6, 1, '35240411222333000181570010000001011000000101')");
  db.Execute("INSERT INTO korva_fis.cte_complemento_componente (id_cte_complemento_componente, id_cte_complemento, "
             "descricao, valor) VALUES (1, 5, 'FRETE VALOR', 35.5)");
  const Linhas linhas = Montar();
  const Linhas blocos = Blocos(linhas);
  for (const char* ausente : {"incluirComp", "incluirinfQ", "incluirseg", "incluirvalePed", "incluirInfNFe", "incluirInfNF",
                              "incluirmoto"})
    EXPECT_EQ(Conta(blocos, ausente), 0) << ausente;
  EXPECT_EQ(Conta(blocos, "incluirinfCTeComp"), 2);
  const auto primeiro = std::find(linhas.begin(), linhas.end(), "incluirinfCTeComp");
  EXPECT_EQ(Linhas(primeiro, primeiro + 7),
            (Linhas{"incluirinfCTeComp", "CHAVE_467=35240411222333000181570010000001001000000100", "salvarinfCTeComp",
                    "incluircompComp", "XNOME_471=FRETE VALOR", "VCOMP_472=35.50", "salvarcompComp"}));
}

TEST_F(MontadorTX2CTeTest, LayoutThreeWritesVehiclesAndDriversAsObservationsWithoutInsuranceOrTolls) {
  db.Execute("UPDATE korva_fis.cte SET versao_modal = '3.00' WHERE id_cte = 1");
  const Linhas linhas = Montar();
  const Linhas blocos = Blocos(linhas);
  EXPECT_EQ(Conta(blocos, "incluirseg"), 0);
  EXPECT_EQ(Conta(blocos, "incluirvalePed"), 0);
  EXPECT_EQ(Conta(blocos, "incluirveic"), 0);
  EXPECT_EQ(Conta(blocos, "incluirmoto"), 0);
  EXPECT_EQ(Conta(blocos, "incluirObsCont"), 2);
  EXPECT_EQ(Conta(linhas, "XTEXTO_90=ABC1D23/SP"), 1);
  EXPECT_EQ(Conta(linhas, "XTEXTO_90=João Motorista"), 1);
  EXPECT_EQ(Conta(linhas, "VERSAO_2=3.00"), 1);
  // The sender is an ICMS contributor with a state registration.
  EXPECT_EQ(Conta(linhas, "INDIETOMA_1406=1"), 1);
  EXPECT_FALSE(TemCampo(linhas, "FORPAG_9"));
}

TEST_F(MontadorTX2CTeTest, TechnicalResponsibleHashGoesOnlyWhenTheCompanySendsIt) {
  EXPECT_FALSE(TemCampo(Montar(), "IDCSRT_475"));
  EXPECT_FALSE(TemCampo(Montar(), "HASHCSRT_476"));

  db.Execute("UPDATE korva_nfe.parametros SET envia_hash_resp_tecnico = 1");
  db.Execute("UPDATE korva_nfe.parametros_emissao SET csrt_resp_tecnico = '" + codificarCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO") + "'");
  const Linhas linhas = Montar();
  EXPECT_EQ(Conta(linhas, "IDCSRT_475=01"), 1);
  EXPECT_EQ(Conta(linhas, "HASHCSRT_476=" + hashCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", chave)), 1);
}

TEST_F(MontadorTX2CTeTest, OutsideProductionThePartiesAreNamedAsHomologation) {
  db.Execute("UPDATE korva_nfe.parametros SET identificacao_ambiente_nfe = 2");
  const Linhas linhas = Montar();
  EXPECT_EQ(Conta(linhas, "TPAMB_17=2"), 1);
  EXPECT_EQ(Conta(linhas, "XNOME_115=CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"), 1);
  EXPECT_EQ(Conta(linhas, "XNOME_202=CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"), 1);
  EXPECT_EQ(Conta(linhas, "XNOME_97=Korva Transportes Ltda"), 1);
}

TEST_F(MontadorTX2CTeTest, IcmsGroupFollowsTheCstAndTheSimplifiedRegimeSendsOnlyItsIndicator) {
  db.Execute("UPDATE korva_fis.cte SET icms_cst = '90', uf_inicio = 'MG' WHERE id_cte = 1");
  Linhas linhas = Montar();
  EXPECT_TRUE(TemCampo(linhas, "CST_630"));
  EXPECT_FALSE(TemCampo(linhas, "CST_624"));
  EXPECT_FALSE(TemCampo(linhas, "CST_609"));

  db.Execute("UPDATE korva_fis.cte SET uf_inicio = 'SP' WHERE id_cte = 1");
  EXPECT_TRUE(TemCampo(Montar(), "CST_624"));

  db.Execute("UPDATE korva_fis.cte SET emitente_crt = 1 WHERE id_cte = 1");
  linhas = Montar();
  EXPECT_EQ(Conta(linhas, "INDSN_635=1"), 1);
  EXPECT_FALSE(TemCampo(linhas, "CST_624"));
}

TEST_F(MontadorTX2CTeTest, AnotherTakerBringsItsBlockAndItsAddresses) {
  db.Execute("UPDATE korva_fis.cte SET tomador_papel = 4, tomador_id_entidade = 20 WHERE id_cte = 1");
  const Linhas linhas = Montar();
  EXPECT_EQ(Conta(linhas, "TOMA_38=4"), 1);
  EXPECT_FALSE(TemCampo(linhas, "TOMA_36"));
  EXPECT_EQ(Conta(linhas, "CNPJ_39=77888999000181"), 1);
  EXPECT_EQ(Conta(linhas, "CMUN_50=4106902"), 1);
  // The taker has no billing e-mail: the line goes empty and the log says whom to fix.
  EXPECT_EQ(linhas.back(), "emaildestinatario=");
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].first, "Email não enviado ao Tomador");
  EXPECT_EQ(log[2].first, "Tomador: 20 - Frigo Sul Distribuidora Ltda");
  EXPECT_EQ(log[0].second, clRed);
}

TEST_F(MontadorTX2CTeTest, ACTeWithoutKeyIsRefused) {
  db.Execute("UPDATE korva_fis.cte SET chave_acesso = NULL WHERE id_cte = 1");
  try {
    Montar();
    FAIL() << "no error";
  } catch (const Exception& erro) {
    EXPECT_STREQ(erro.what(), "Atenção! A Chave de acesso não foi gerada corretamente!");
  }
}

TEST_F(MontadorTX2CTeTest, BatchEnvelopeComesBeforeTheFormatLineExceptInLayoutFour) {
  StringList lote;
  const double primeiro = montador.montarLoteCTe(lote, "3.00");
  EXPECT_EQ(lote.Lines(), (Linhas{"incluirenviCTe", "idLote=" + std::to_string(static_cast<long long>(primeiro)),
                                  "versao=3.00", "salvarenviCTe"}));
  StringList quatro;
  const double segundo = montador.montarLoteCTe(quatro, " 4.00 ");
  EXPECT_EQ(segundo, primeiro + 1);
  EXPECT_TRUE(quatro.Lines().empty());
}

}  // namespace
}  // namespace korva::edoc
