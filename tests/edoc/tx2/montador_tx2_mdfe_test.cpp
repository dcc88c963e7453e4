#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "edoc/tx2/montador_tx2_mdfe.h"
#include "edoc/tx2/tx2_text.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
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

class MontadorTX2MDFeTest : public ::testing::Test {
 protected:
  MontadorTX2MDFeTest() : db("mdfe_fixture.sql") { montador.ambiente = "Produção"; }

  Linhas Montar(int id = 1, double lote = 77) {
    TMDFe mdfe;
    mdfe.id_mdfe = id;
    montador.montarTX2MDFe(mdfe, lote);
    chave = mdfe.chave_acesso;
    return mdfe.MDFe.Lines();
  }

  test::TX2Database db;
  TMontadorTX2MDFe montador;
  std::string chave;
};

TEST_F(MontadorTX2MDFeTest, FixtureManifestEqualsTheGoldenTextLineByLine) {
  const std::string arquivo = test::SourceDir() + "/tests/edoc/tx2/golden/mdfe_rodoviario.tx2";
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
  EXPECT_EQ(chave, "35240511222333000181580010000000451000000018");
  EXPECT_EQ(db.Scalar("SELECT SUBSTR(arquivo_tx2, 1, 15) FROM korva_fis.mdfe WHERE id_mdfe = 1").AsString(),
            "incluirenviMDFe");
}

TEST_F(MontadorTX2MDFeTest, ABareManifestWritesItsHeaderItsUnloadingTownAndTheRoadModalOnly) {
  const Linhas linhas = Montar(2);
  EXPECT_EQ(Blocos(linhas), (Linhas{"incluirenviMDFe", "salvarenviMDFe", "incluirinfMunDescarga", "incluirinfNFe",
                                    "salvarinfNFe", "salvarinfMunDescarga", "incluirRodo", "salvarRodo"}));
  // A gross weight is written with 0.0001 more; counts of 0 are left out.
  EXPECT_EQ(Conta(linhas, "QCARGA_75=250.5001"), 1);
  EXPECT_EQ(Conta(linhas, "VCARGA_73=100.00"), 1);
  EXPECT_FALSE(TemCampo(linhas, "QNFE_71"));
  EXPECT_FALSE(TemCampo(linhas, "TPTRANSP_20"));
  EXPECT_EQ(Conta(linhas, "TPEMIT_7=2"), 1);
}

TEST_F(MontadorTX2MDFeTest, AWeightOfAThousandKilosIsWrittenWithItsTenThousandth) {
  db.Execute("UPDATE korva_fis.mdfe SET total_peso_bruto_carga = 1000 WHERE id_mdfe = 2");
  EXPECT_EQ(Conta(Montar(2), "QCARGA_75=1000.0001"), 1);
}

TEST_F(MontadorTX2MDFeTest, TheContractingPartyIsWrittenOnlyWithoutCiotAndVouchers) {
  EXPECT_EQ(Conta(Blocos(Montar()), "INCLUIRINFCONTRATANTE"), 0);
  db.Execute("DELETE FROM korva_fis.mdfe_vale_pedagio");
  const Linhas linhas = Montar();
  EXPECT_EQ(Conta(Blocos(linhas), "INCLUIRINFCONTRATANTE"), 1);
  EXPECT_EQ(Conta(linhas, "NROCONTRATO_219=CT-2024-01"), 1);
  EXPECT_EQ(Conta(linhas, "VCONTRATOGLOBAL_220=15000.00"), 1);
  EXPECT_FALSE(TemCampo(linhas, "CATEGCOMBVEIC_RODO_213"));
  // A complete CIOT registration keeps it out again.
  db.Execute("INSERT INTO korva_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, registro_ciot, cnpj_responsavel_ciot) "
             "VALUES (1, 1, '123456', '11222333000181')");
  const Linhas comCiot = Montar();
  EXPECT_EQ(Conta(Blocos(comCiot), "INCLUIRINFCONTRATANTE"), 0);
  EXPECT_EQ(Conta(comCiot, "CIOT_RODO_3=000000123456"), 1);
}

TEST_F(MontadorTX2MDFeTest, APixKeyTakesThePlaceOfTheBankWhileNote2021001IsInForce) {
  db.Execute("UPDATE korva_fis.mdfe_pagamento_frete SET chave_pix = 'frete@korva.com.br'");
  Linhas linhas = Montar();
  EXPECT_EQ(Conta(linhas, "PIX_215=frete@korva.com.br"), 1);
  for (const char* campo : {"CODBANCO_191", "CODAGENCIA_192", "CNPJIPEF_193"}) EXPECT_FALSE(TemCampo(linhas, campo));
  // Before the note is in force the PIX key is not written and the bank is.
  db.Execute("UPDATE korva_pdv.vigencia_nota_tecnica SET data_vigencia = TO_DATE('01/01/2021', 'DD/MM/YYYY') "
             "WHERE nota_tecnica = '2021.001'");
  linhas = Montar();
  EXPECT_FALSE(TemCampo(linhas, "PIX_215"));
  EXPECT_EQ(Conta(linhas, "CODBANCO_191=001"), 1);
  EXPECT_EQ(Conta(linhas, "CODAGENCIA_192=12345"), 1);
  EXPECT_FALSE(TemCampo(linhas, "TPVALEPED_RODO_212"));
}

TEST_F(MontadorTX2MDFeTest, TheNotesAreReadForTheEnvironmentOfTheStatusOrProductionBeforeIt) {
  // Notes configured for homologation only: with the status never queried they are read for
  // production ("P") and none is in force; with a homologation status they are.
  db.Execute("UPDATE korva_pdv.vigencia_nota_tecnica SET ambiente = 'H'");
  montador.ambiente.clear();
  EXPECT_EQ(montador.notaTecnicaVigenteMDFe("2021.001", 1.01, 1), 0);
  EXPECT_FALSE(TemCampo(Montar(), "PIX_215"));
  montador.ambiente = "Homologação";
  EXPECT_EQ(montador.notaTecnicaVigenteMDFe("2021.001", 1.01, 1), 1);
  EXPECT_EQ(montador.notaTecnicaVigenteMDFe("2099.001", 1, 1), 0);  // never configured: dated 1900, not after 2021
  EXPECT_EQ(montador.notaTecnicaVigenteMDFe("2021.001", 1.01, 99), 0);  // no such manifest
}

TEST_F(MontadorTX2MDFeTest, AManifestWithoutKeyIsRefused) {
  db.Execute("UPDATE korva_fis.mdfe SET chave_acesso = NULL WHERE id_mdfe = 2");
  try {
    Montar(2);
    FAIL() << "a manifest without key was written";
  } catch (const Exception& erro) {
    EXPECT_STREQ(erro.what(), "Atenção! A Chave de acesso não foi gerada corretamente!");
  }
}

TEST_F(MontadorTX2MDFeTest, TwoManifestsOfABatchCarryTheSameBatchNumberEachInItsOwnEnvelope) {
  const Linhas primeiro = Montar(1, 123);
  const Linhas segundo = Montar(2, 123);
  EXPECT_EQ(Linhas(primeiro.begin(), primeiro.begin() + 3), (Linhas{"incluirenviMDFe", "idLote=123", "versao=3.00"}));
  EXPECT_EQ(Linhas(segundo.begin(), segundo.begin() + 3), (Linhas{"incluirenviMDFe", "idLote=123", "versao=3.00"}));
  EXPECT_GT(TMontadorTX2MDFe::gerarNumeroLoteMDFe(), 0);
}

}  // namespace
}  // namespace korva::edoc
