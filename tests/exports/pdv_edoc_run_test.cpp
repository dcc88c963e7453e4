// A point of sale of the demo company played through the shipped libraries with korva-host run:
// its NFC-e sent through the document service's stand-in, authorised, printed, reprinted and
// cancelled, and its CF-e sent to the stand-in of the SAT service of its SAT point of sale.
#include <gtest/gtest.h>

#include <string>

#include "services/edoc/document_service.h"
#include "services/edoc/sat_service.h"
#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class PdvEdocRunTest : public testing::Test {
 protected:
  PdvEdocRunTest() : db_(true) {
    db_.Sql("UPDATE korva_pdv.parametros SET edoc_porta = '" + std::to_string(service_.Port()) + "'");
    db_.Sql("UPDATE korva_pdv.pdv SET sat_porta = '" + std::to_string(sat_.Port()) + "' WHERE sequencial_pdv = 2");
  }

  // The point of sale calls one operation of the manager; `roteiro` answers its dialogs.
  test::ProcessResult Operacao(const std::string& operacao, const std::vector<std::string>& argumentos,
                               const std::string& roteiro = "", const std::string& biblioteca = test::FaturelLibrary()) {
    std::vector<std::string> linha = {"--operacao", operacao};
    for (const std::string& argumento : argumentos) {
      linha.push_back("--arg");
      linha.push_back(argumento);
    }
    return db_.Run(biblioteca, "ex_gerenciador_edoc_pdv", roteiro, linha);
  }
  std::string Cupom(const std::string& colunas, int id) {
    return db_.Sql("SELECT " + colunas + " FROM korva_pdv.cupom WHERE id_cupom = " + std::to_string(id));
  }

  services::DocumentService service_;
  services::SatService sat_;
  test::HostDatabase db_;
};

TEST_F(PdvEdocRunTest, TheNFCeOfTheDemoShopIsSentAuthorisedPrintedAndCancelled) {
  auto envio = Operacao("EnviarNFCe", {"cupom=1001"});
  ASSERT_EQ(envio.exitCode, 0) << envio.output;
  EXPECT_NE(envio.output.find("fita:       Autorizado o uso da NFCe"), std::string::npos) << envio.output;
  EXPECT_NE(envio.output.find("resultado da operação: 1"), std::string::npos) << envio.output;
  // The point of sale prints the DANFE NFC-e it fetched (korva-host keeps it under its output).
  EXPECT_NE(envio.output.find("printed: "), std::string::npos) << envio.output;
  ASSERT_EQ(service_.Lotes().size(), 1u);
  const std::string chave = service_.Lotes()[0].chaves.at(0);
  EXPECT_EQ(service_.Lotes()[0].kind, "nfce");
  EXPECT_EQ(service_.Resposta(chave).situacao, "AUTORIZADA");
  const std::string autorizado = Cupom("situacao, chave_acesso, numero_protocolo", 1001);
  EXPECT_NE(autorizado.find("A\t" + chave + "\t" + service_.Resposta(chave).protocolo), std::string::npos) << autorizado;

  auto reimpressao = Operacao("ImprimirNFCe", {"cupom=1001"});
  ASSERT_EQ(reimpressao.exitCode, 0) << reimpressao.output;
  EXPECT_NE(reimpressao.output.find("printed: "), std::string::npos) << reimpressao.output;

  auto cancelamento = Operacao("CancelarNFCe", {"cupom=1001", "justificativa=Cliente desistiu da compra no caixa",
                                                "usuario=CAIXA1"});
  ASSERT_EQ(cancelamento.exitCode, 0) << cancelamento.output;
  EXPECT_NE(cancelamento.output.find("fita:       Evento Registrado e Vinculado a NFCe!"), std::string::npos)
      << cancelamento.output;
  EXPECT_EQ(service_.Resposta(chave).situacao, "CANCELADA");
  const std::string cancelado = Cupom("situacao, cancelamento_protocolo, cancelamento_user", 1001);
  EXPECT_NE(cancelado.find("C\t" + service_.Resposta(chave).nprotcanc + "\tCAIXA1"), std::string::npos) << cancelado;
  // The service's password reaches no transcript.
  EXPECT_EQ(envio.output.find("senha=demonstracao"), std::string::npos);
}

TEST_F(PdvEdocRunTest, ACouponAlreadySentIsRefusedWithTheWarning) {
  db_.Sql("UPDATE korva_pdv.cupom SET situacao = 'P' WHERE id_cupom = 1002");
  auto envio = Operacao("EnviarNFCe", {"cupom=1002"},
                        "message-containing OK Somente é permitido enviar NFCe em Digitação!\n");
  ASSERT_EQ(envio.exitCode, 0) << envio.output;
  EXPECT_NE(envio.output.find("resultado da operação: 0"), std::string::npos) << envio.output;
  EXPECT_TRUE(service_.Lotes().empty());
}

TEST_F(PdvEdocRunTest, TheCFeOfTheSatPointOfSaleReachesItsSatService) {
  auto envio = Operacao("EnviarCFeSAT", {"cupom=1003"}, "", test::NotarelLibrary());
  ASSERT_EQ(envio.exitCode, 0) << envio.output;
  EXPECT_NE(envio.output.find("fita:       Autorizado o uso da CFe"), std::string::npos) << envio.output;
  EXPECT_NE(envio.output.find("resultado: A Autorizado o uso da CFe pelo SAT."), std::string::npos) << envio.output;
  ASSERT_EQ(sat_.Cupons().size(), 1u);
  const services::SatService::Cupom cupom = sat_.Cupons()[0];
  EXPECT_EQ(cupom.idIntegracao, "1003");
  EXPECT_NE(cupom.tx2.find("INCLUIRPARTE=PAGAMENTO"), std::string::npos);
  const std::string linha = Cupom("situacao, chave_acesso, numero_documento", 1003);
  EXPECT_NE(linha.find("A\t" + cupom.chave + "\t" + cupom.numero), std::string::npos) << linha;
}

// The points of sale go into offline contingency together: the service's NFC-e mode, every
// active point of sale's emission type and a log row for each online one; a coupon sent then is
// registered and printed, and once the mode is back to normal the re-send has it resolved.
TEST_F(PdvEdocRunTest, AnOfflineContingencyOfThePointsOfSaleAndTheCouponItRegistered) {
  auto motivos = Operacao("CarregarMotivosContingenciaNFCe", {"empresa=1", "pdv=1"});
  ASSERT_EQ(motivos.exitCode, 0) << motivos.output;
  EXPECT_NE(motivos.output.find("resultado: Sem comunicação com a SEFAZ\nresultado: Queda da internet do "
                                "estabelecimento"),
            std::string::npos)
      << motivos.output;
  auto ativo = Operacao("verificarManagerAtivoNFCe", {"empresa=1"});
  EXPECT_NE(ativo.output.find("resultado da operação: 1"), std::string::npos) << ativo.output;

  const std::string motivo = "motivo=Queda da internet do estabelecimento";
  auto modo = Operacao("SetarModoManagerNFCe", {"empresa=1", "modo=9"});
  ASSERT_EQ(modo.exitCode, 0) << modo.output;
  auto pdvs = Operacao("AtualizarTipoEmissaoPDVs", {"empresa=1", "pdv=1", "tipo_emissao=9", motivo,
                                                     "forma=OFFLINE", "usuario=CAIXA1", "id_usuario=7"});
  ASSERT_EQ(pdvs.exitCode, 0) << pdvs.output;
  EXPECT_EQ(db_.Sql("SELECT sequencial_pdv, tipo_emissao, contingencia_motivo, NVL2(contingencia_data, 'data', '-') "
                    "FROM korva_pdv.pdv ORDER BY 1"),
            "SEQUENCIAL_PDV\tTIPO_EMISSAO\tCONTINGENCIA_MOTIVO\tNVL2(CONTINGENCIA_DATA,'data','-')\n"
            "1\t9\tQueda da internet do estabelecimento\tdata\n"
            "2\t9\tQueda da internet do estabelecimento\tdata\n");
  EXPECT_EQ(db_.Sql("SELECT sequencial_pdv, tipo_emissao, motivo, usuario, id_usuario, contingencia_forma "
                    "FROM korva_pdv.pdv_log_tipo_emissao ORDER BY 1"),
            "SEQUENCIAL_PDV\tTIPO_EMISSAO\tMOTIVO\tUSUARIO\tID_USUARIO\tCONTINGENCIA_FORMA\n"
            "1\t9\tQueda da internet do estabelecimento\tCAIXA1\t7\tOFFLINE\n"
            "2\t9\tTipo Emissão Alterado pelo PDV:  1 Motivo: Queda da internet do estabelecimento\tCAIXA1\t7\t"
            "OFFLINE\n");
  auto status = Operacao("ConsultarStatusNFCe", {"empresa=1", "pdv=1"});
  EXPECT_NE(status.output.find("Scan=Ativo"), std::string::npos) << status.output;

  // The point of sale numbers the coupon of the contingency: emission type 9 in its key.
  db_.Sql("UPDATE korva_pdv.cupom SET tipo_emissao_nfce = 9 WHERE id_cupom = 1001");
  db_.Sql("UPDATE korva_pdv.cupom SET chave_acesso = korva_pdv.chave_acesso_cupom(id_cupom) WHERE id_cupom = 1001");
  const std::vector<std::string> contingencia = {"cupom=1001", "modo=9", "descricao=OFFLINE", motivo};
  auto envio = Operacao("EnviarNFCe", contingencia);
  ASSERT_EQ(envio.exitCode, 0) << envio.output;
  EXPECT_NE(envio.output.find("resultado da operação: 1"), std::string::npos) << envio.output;
  EXPECT_NE(envio.output.find("fita:       NFCe emitida em Contingência OFFLINE"), std::string::npos) << envio.output;
  EXPECT_NE(envio.output.find("printed: "), std::string::npos) << envio.output;
  ASSERT_EQ(service_.Lotes().size(), 1u);
  const std::string chave = service_.Lotes()[0].chaves.at(0);
  EXPECT_EQ(service_.Resposta(chave).situacao, "REGISTRADA");
  EXPECT_EQ(Cupom("situacao, tipo_emissao_nfce", 1001), "SITUACAO\tTIPO_EMISSAO_NFCE\nD\t9\n");

  ASSERT_EQ(Operacao("SetarModoManagerNFCe", {"empresa=1", "modo=1"}).exitCode, 0);
  auto reenvio = Operacao("ReenviarNFCe", contingencia);
  ASSERT_EQ(reenvio.exitCode, 0) << reenvio.output;
  EXPECT_NE(reenvio.output.find("resultado da operação: 1"), std::string::npos) << reenvio.output;
  // The service still holds it registered: the re-send resolves it.
  EXPECT_NE(reenvio.output.find("fita:    Resolvendo...\nfita:    Autorizado o uso da NFCe"), std::string::npos)
      << reenvio.output;
  EXPECT_EQ(Cupom("situacao, chave_acesso, numero_protocolo", 1001),
            "SITUACAO\tCHAVE_ACESSO\tNUMERO_PROTOCOLO\nA\t" + chave + "\t" + service_.Resposta(chave).protocolo + "\n");
}

TEST_F(PdvEdocRunTest, WhatThePointOfSaleEntryRefuses) {
  auto semOperacao = db_.Run(test::FaturelLibrary(), "ex_gerenciador_edoc_pdv", "", {});
  EXPECT_EQ(semOperacao.exitCode, 1);
  EXPECT_NE(semOperacao.output.find("chama a operação dada com --operacao"), std::string::npos) << semOperacao.output;
  auto desconhecida = Operacao("ApagarTudo", {"cupom=1001"}, "error Operação de ponto de venda desconhecida: ApagarTudo\n");
  EXPECT_EQ(desconhecida.exitCode, 0) << desconhecida.output;
  EXPECT_NE(desconhecida.output.find("resultado da operação: -1"), std::string::npos) << desconhecida.output;
  auto cupomInexistente = Operacao("EnviarNFCe", {"cupom=42"}, "error Cupom 42 não encontrado.\n");
  EXPECT_EQ(cupomInexistente.exitCode, 0) << cupomInexistente.output;
}

}  // namespace
}  // namespace korva
