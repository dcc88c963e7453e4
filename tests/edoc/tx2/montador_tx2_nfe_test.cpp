#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "edoc/tx2/csrt.h"
#include "edoc/tx2/montador_tx2_nfe.h"
#include "edoc/tx2/tx2_text.h"
#include "platform/base/datetime.h"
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

bool Tem(const Linhas& linhas, const std::string& linha) { return Conta(linhas, linha) > 0; }

// True when `trecho` appears in `linhas` as consecutive lines.
bool TemTrecho(const Linhas& linhas, const Linhas& trecho) {
  return std::search(linhas.begin(), linhas.end(), trecho.begin(), trecho.end()) != linhas.end();
}

bool TemCampo(const Linhas& linhas, const std::string& campo) {
  return std::any_of(linhas.begin(), linhas.end(), [&](const std::string& l) { return nomeCampoTX2(l) == campo; });
}

class MontadorTX2NFeTest : public ::testing::Test {
 protected:
  MontadorTX2NFeTest() {
    montador.contexto.ambiente = "Produção";
    montador.contexto.exibirLog = [this](const std::string& texto, TColor cor) { log.push_back({texto, cor}); };
    montador.contexto.setarSituacaoNFeDigitacao = [this](int id) { digitacao.push_back(id); };
  }
  ~MontadorTX2NFeTest() override { SetClock(std::nullopt); }

  Linhas Montar(int id = 1) {
    TNFe nota;
    nota.id_nota = id;
    montador.MontarTX2NFe(nota);
    chave = nota.chave_acesso;
    return nota.NFe.Lines();
  }

  std::string ErroAoMontar(int id = 1) {
    try {
      Montar(id);
    } catch (const EAbort&) {
      return "(abort)";
    } catch (const Exception& erro) {
      return erro.what();
    }
    return "";
  }

  test::TX2Database db;
  TMontadorTX2NFe montador;
  std::vector<std::pair<std::string, TColor>> log;
  std::vector<int> digitacao;
  std::string chave;
};

TEST_F(MontadorTX2NFeTest, FixtureNoteEqualsTheGoldenTextLineByLine) {
  const Linhas esperado = test::LinhasArquivo(test::SourceDir() + "/tests/edoc/tx2/golden/nota_duas_adicoes.tx2");
  ASSERT_FALSE(esperado.empty());
  // The fixture's moments are the clock of a server in São Paulo, the issuer's zone.
  test::ProcessTimeZone zona("America/Sao_Paulo");
  TNFe nota;
  nota.id_nota = 1;
  montador.MontarTX2NFe(nota);
  const Linhas& linhas = nota.NFe.Lines();
  for (size_t i = 0; i < std::min(linhas.size(), esperado.size()); ++i)
    ASSERT_EQ(linhas[i], esperado[i]) << "line " << i + 1;
  EXPECT_EQ(linhas.size(), esperado.size());

  EXPECT_EQ(nota.chave_acesso, "35240512345678000195550010000012341000012344");
  EXPECT_EQ(db.Scalar("SELECT arquivo_tx2 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").AsString(),
            nota.NFe.Text());
  // The key column is never written, and no hash goes without the switch.
  EXPECT_FALSE(TemCampo(linhas, "ID_NOTA"));
  EXPECT_FALSE(TemCampo(linhas, "IDCSRT_ZD08"));
  EXPECT_FALSE(TemCampo(linhas, "HASHCSRT_ZD09"));
  EXPECT_TRUE(log.empty());
}

TEST_F(MontadorTX2NFeTest, SeveralNotesMakeOneBatch) {
  db.InserirNotaSimples(2, 1235, "35240512345678000195550010000012351000012350");
  StringList lote;
  EXPECT_EQ(iniciarLoteNFe(lote), 1);
  for (int id : {1, 2}) {
    TNFe nota;
    nota.id_nota = id;
    montador.MontarTX2NFe(nota);
    lote.AddStrings(nota.NFe);
  }
  const Linhas& linhas = lote.Lines();
  ASSERT_GE(linhas.size(), 4u);
  EXPECT_EQ(linhas[0], "NumLote=1");
  EXPECT_EQ(linhas[1], "Formato=tx2");
  EXPECT_EQ(linhas[2], "INCLUIR");
  EXPECT_EQ(linhas.back(), "SALVAR");
  EXPECT_EQ(Conta(linhas, "INCLUIR"), 2);
  EXPECT_EQ(Conta(linhas, "SALVAR"), 2);
  const auto segundo = std::find(linhas.begin() + 3, linhas.end(), "INCLUIR");
  EXPECT_EQ(*(segundo - 1), "SALVAR");
  EXPECT_EQ(*(segundo + 2), "ID_A03=NFe35240512345678000195550010000012351000012350");
  // A note without any payment declares "no payment".
  EXPECT_TRUE(TemTrecho(Linhas(segundo, linhas.end()), {"INCLUIRPARTE=YA", "TPAG_YA02=90", "VPAG_YA03=0.00",
                                                        "SALVARPARTE=YA", "SALVAR"}));

  StringList proximo;
  EXPECT_EQ(iniciarLoteNFe(proximo), 2);
}

TEST_F(MontadorTX2NFeTest, NoInvoiceMeansNoBillingBlockEvenWithDuplicatas) {
  db.Execute("DELETE FROM korva_nfe.fatura_nota");
  const Linhas linhas = Montar();
  EXPECT_FALSE(Tem(linhas, "INCLUIRCOBRANCA"));
  EXPECT_FALSE(TemCampo(linhas, "NDUP_Y08"));
}

TEST_F(MontadorTX2NFeTest, DuplicatasAreNumberedInOrderOfNumberDueDateAndValue) {
  db.Execute("INSERT INTO korva_nfe.duplicata_nota (id_duplicata_nota, id_nota_fiscal, numero_duplicata, "
             "data_vencimento, valor) VALUES (50, 1, '1234/0', TO_DATE('09/05/2024', 'DD/MM/YYYY'), 10)");
  const Linhas linhas = Montar();
  EXPECT_EQ(Conta(linhas, "INCLUIRCOBRANCA"), 3);
  EXPECT_TRUE(TemTrecho(linhas, {"INCLUIRCOBRANCA", "NDUP_Y08=001", "DVENC_Y09=2024-05-09", "VDUP_Y10=10.00",
                                 "SALVARCOBRANCA", "INCLUIRCOBRANCA", "NDUP_Y08=002", "DVENC_Y09=2024-06-09"}));
}

TEST_F(MontadorTX2NFeTest, OnlyTheFirstContingentObservationIsWritten) {
  for (int i = 1; i <= 3; ++i)
    db.Execute("INSERT INTO korva_nfe.nota_fiscal_obs_cont (id_nota_fiscal, sequencia, campo, texto) VALUES (1, " +
               std::to_string(i) + ", 'CAMPO" + std::to_string(i) + "', 'TEXTO" + std::to_string(i) + "')");
  const Linhas linhas = Montar();
  EXPECT_TRUE(TemTrecho(linhas, {"XCAMPO_Z05=CAMPO1", "XTEXTO_Z06=TEXTO1"}));
  EXPECT_FALSE(Tem(linhas, "XCAMPO_Z05=CAMPO2"));
  EXPECT_FALSE(Tem(linhas, "XCAMPO_Z05=CAMPO3"));
}

TEST_F(MontadorTX2NFeTest, ReferencesAndAuthorisedReadersGoInParts) {
  db.Execute("INSERT INTO korva_nfe.nota_fiscal_referencia (id_nota_fiscal_referencia, id_nota_fiscal, "
             "origem_referencia, codigo_uf, ano_mes, cpf, ie, serie, numero) "
             "VALUES (71, 1, 'NP', 41, '2404', '12345678909', '9011122233', 1, 77)");
  db.Execute("INSERT INTO korva_nfe.nota_fiscal_referencia (id_nota_fiscal_referencia, id_nota_fiscal, "
             "origem_referencia, chave_acesso) VALUES (72, 1, 'DV', '41240498765432000110550010000004441000004440')");
  db.Execute("INSERT INTO korva_nfe.autorizacao_xml (codigo_empresa, documento) VALUES (1, '11122233000155')");
  db.Execute("INSERT INTO korva_nfe.autorizacao_xml (codigo_empresa, documento) VALUES (1, '98765432100')");
  const Linhas linhas = Montar();
  // Returns come before producer notes, whatever the row order.
  EXPECT_TRUE(TemTrecho(linhas, {"INCLUIRPARTE=Nref", "REFNFE_BA02=41240498765432000110550010000004441000004440",
                                 "SALVARPARTE=Nref", "INCLUIRPARTE=Nref", "CUF_BA11=41", "AAMM_BA12=2404",
                                 "CPF_BA14=12345678909", "IE_BA15=9011122233", "MOD_BA16=04", "SERIE_BA17=1",
                                 "NNF_BA18=77", "SALVARPARTE=Nref", "INCLUIRCOBRANCA"}));
  EXPECT_TRUE(TemTrecho(linhas, {"INCLUIRPARTE=AUTXML", "CNPJ_GA02=11122233000155", "SALVARPARTE=AUTXML",
                                 "INCLUIRPARTE=AUTXML", "CPF_GA03=98765432100", "SALVARPARTE=AUTXML",
                                 "INCLUIRITEM"}));
}

TEST_F(MontadorTX2NFeTest, ItemExportAndFuelGroups) {
  db.Execute("UPDATE korva_nfe.item_nota SET numero_drawnback = '20240000999' WHERE id_item_nota IN (11, 12)");
  db.Execute("INSERT INTO korva_nfe.item_nota_exportacao (id_item_nota_exportacao, id_item_nota, indireta, "
             "numero_registro, chave_nfe, quantidade) VALUES (81, 11, 1, '240012345678', "
             "'35240599888777000166550010000000101000000105', 2)");
  db.Execute("INSERT INTO korva_nfe.item_nota_exportacao (id_item_nota_exportacao, id_item_nota, indireta, "
             "numero_registro) VALUES (82, 12, 0, '240087654321')");
  db.Execute("INSERT INTO korva_nfe.item_nota_origem_comb (id_item_nota_origem_comb, id_item_nota, "
             "indicador_importacao, codigo_uf_origem, percentual_origem) VALUES (91, 12, 0, 35, 100)");
  const Linhas linhas = Montar();
  EXPECT_TRUE(TemTrecho(linhas, {"SALVARPARTE=DI", "INCLUIRPARTE=detExport", "nDraw_I51=20240000999",
                                 "INCLUIRPARTE=ExportInd", "NRE_I53=240012345678",
                                 "CHNFE_I54=35240599888777000166550010000000101000000105", "QEXPORT_I55=2.0000",
                                 "SALVARPARTE=ExportInd", "SALVARPARTE=detExport", "SALVARITEM"}));
  EXPECT_TRUE(TemTrecho(linhas, {"INFADPROD_V01=LOTE 2024/05 VALIDADE INDETERMINADA", "NRE_I53=240087654321",
                                 "INCLUIRPARTE=detExport", "nDraw_I51=20240000999", "SALVARPARTE=detExport",
                                 "INCLUIRPARTE=LA18", "INDIMPORT_LA19=0", "CUFORIG_LA20=35", "PORIG_LA21=100.0000",
                                 "SALVARPARTE=LA18", "SALVARITEM"}));
}

// The number of each item is its place in item-number order, ties by the item's id, items
// without a number last; each number heads its own item's lines.
TEST_F(MontadorTX2NFeTest, ItemsAreNumberedInItemNumberOrderWhateverTheirIds) {
  auto copia = [&](int id, const char* numero, const char* produto) {
    db.Execute(std::string("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, "
                           "codigo_produto, descricao, cfop, unidade_medida, quantidade, valor_unitario) "
                           "SELECT ") +
               std::to_string(id) + ", 1, " + numero + ", '" + produto +
               "', descricao, cfop, unidade_medida, quantidade, valor_unitario FROM korva_nfe.item_nota "
               "WHERE id_item_nota = 12");
  };
  db.Execute("UPDATE korva_nfe.item_nota SET numero_item = 2 WHERE id_item_nota = 11");
  db.Execute("UPDATE korva_nfe.item_nota SET numero_item = 1 WHERE id_item_nota = 12");
  copia(10, "NULL", "SEM-NUMERO");
  copia(13, "2", "EMPATE-13");
  copia(9, "2", "EMPATE-9");
  const Linhas linhas = Montar();
  Linhas numerados;
  for (size_t i = 0; i + 2 < linhas.size(); ++i)
    if (linhas[i] == "INCLUIRITEM") numerados.push_back(linhas[i + 1] + " " + linhas[i + 2]);
  EXPECT_EQ(numerados, (Linhas{"NITEM_H02=1 CPROD_I02=SUP-010", "NITEM_H02=2 CPROD_I02=EMPATE-9",
                               "NITEM_H02=3 CPROD_I02=MOT-220", "NITEM_H02=4 CPROD_I02=EMPATE-13",
                               "NITEM_H02=5 CPROD_I02=SEM-NUMERO"}));
}

TEST_F(MontadorTX2NFeTest, EmailLines) {
  db.Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
             "VALUES (4, 200, 'FA', 'cte@transportes.com.br')");
  Linhas linhas = Montar();
  EXPECT_TRUE(TemTrecho(linhas, {"EmailDestinatario=fiscal@cliente.com.br,nfe@cliente.com.br",
                                 "EmailCCo=cte@transportes.com.br", "Assunto=NOTA FISCAL ELETRÔNICA : 1234",
                                 "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ", "AnexaPDF=1",
                                 "SALVAR"}));

  TNFe servico;
  servico.id_nota = 1;
  montador.montarEmailTX2NFSe(servico);
  EXPECT_EQ(servico.NFe.Lines(),
            (Linhas{"EmailDestinatario=fiscal@cliente.com.br;nfe@cliente.com.br", "EmailCCo=cte@transportes.com.br",
                    "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 1234",
                    "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica "}));

  db.Execute("DELETE FROM korva_ven.entidade_email WHERE id_entidade = 100");
  linhas = Montar();
  EXPECT_TRUE(Tem(linhas, "EmailDestinatario=cte@transportes.com.br"));
  EXPECT_FALSE(TemCampo(linhas, "EmailCCo"));

  db.Execute("DELETE FROM korva_ven.entidade_email");
  linhas = Montar();
  for (const char* campo : {"EmailDestinatario", "EmailCCo", "Assunto", "Texto", "AnexaPDF"})
    EXPECT_FALSE(TemCampo(linhas, campo)) << campo;
}

TEST_F(MontadorTX2NFeTest, NaturalPersonIssuerNeedsSeries920To969) {
  db.Execute("UPDATE korva_nfe.parametros_emissao SET tipo_pessoa = 'F'");
  for (int serie : {919, 920, 969, 970}) {
    db.Execute("UPDATE korva_nfe.nota_fiscal SET serie = " + std::to_string(serie));
    const bool permitida = serie >= 920 && serie <= 969;
    EXPECT_EQ(ErroAoMontar(), permitida ? ""
                                        : "Atenção! Série " + std::to_string(serie) +
                                              " não permitida para emitente Pessoa Física. Para este tipo de "
                                              "emitente utilize série entre 920 e 969")
        << serie;
  }
}

TEST_F(MontadorTX2NFeTest, MissingAccessKeyIsRefused) {
  db.Execute("UPDATE korva_nfe.nota_fiscal SET chave_acesso = NULL");
  EXPECT_EQ(ErroAoMontar(), "Atenção! A Chave de acesso não foi gerada corretamente!");
  EXPECT_EQ(ErroAoMontar(99), "Atenção! A Chave de acesso não foi gerada corretamente!");
}

TEST_F(MontadorTX2NFeTest, TechnicalResponsibleHashGoesOnlyWithTheSwitch) {
  const std::string csrt = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  db.Execute("UPDATE korva_nfe.parametros_emissao SET csrt_resp_tecnico = '" + codificarCSRT(csrt) + "'");
  EXPECT_FALSE(TemCampo(Montar(), "HASHCSRT_ZD09"));

  db.Execute("UPDATE korva_nfe.parametros SET envia_hash_resp_tecnico = 1");
  const Linhas linhas = Montar();
  EXPECT_TRUE(TemTrecho(linhas, {"FONE_ZD06=1836420001", "IDCSRT_ZD08=01", "HASHCSRT_ZD09=VHzOJMAC7MXHWi11VOrOsFjAbLw="}));
  EXPECT_EQ(hashCSRT(csrt, chave), "VHzOJMAC7MXHWi11VOrOsFjAbLw=");
  // Stored scrambled, never in clear.
  EXPECT_EQ(db.Scalar("SELECT csrt_resp_tecnico FROM korva_nfe.parametros_emissao").AsString().find(csrt.substr(0, 8)),
            std::string::npos);
  EXPECT_EQ(decodificarCSRT(codificarCSRT(csrt)), csrt);
}

TEST_F(MontadorTX2NFeTest, InboundStockEntryNeedsAReversalMovementType) {
  db.Execute("UPDATE korva_nfe.nota_fiscal SET tipo_documento = 0, origem = 'ES', categoria = 9");
  db.Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, "
             "atualiza_estoque_entrada) VALUES (9, 'DEVOLUCAO DE CLIENTE', 'N')");
  EXPECT_EQ(ErroAoMontar(),
            "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
            "Categoria da Nota!\rCategoria de Entrada: 9-DEVOLUCAO DE CLIENTE");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].first, "Validando Categoria da Nota de Entrada");

  db.Execute("UPDATE korva_mat.categoria_nota_entrada SET tipo_movimentacao_cancelamento = 12");
  log.clear();
  EXPECT_EQ(ErroAoMontar(), "");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].first, "Categoria da Nota de Entrada Validada!!");
}

TEST_F(MontadorTX2NFeTest, NewPaymentCodesBeforeTheirTechnicalNoteSendTheNoteBackToTyping) {
  db.Execute("UPDATE korva_nfe.pagamento_nota SET forma_pagamento = '17'");
  SetClock(EncodeDateTime(2021, 3, 1, 9, 0, 0));
  EXPECT_EQ(ErroAoMontar(), "(abort)");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().first,
            "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "
            "05/04/2021 00:00:00 para o ambiente de Produção.");
  EXPECT_EQ(log.back().second, clRed);
  EXPECT_EQ(digitacao, std::vector<int>{1});

  SetClock(EncodeDateTime(2021, 4, 5, 0, 0, 0));
  log.clear();
  EXPECT_TRUE(TemTrecho(Montar(), {"INCLUIRPARTE=YA", "TPAG_YA02=17", "VPAG_YA03=1255.00", "SALVARPARTE=YA"}));
  EXPECT_TRUE(log.empty());
}

TEST_F(MontadorTX2NFeTest, MarketplaceSaleCarriesTheIntermediary) {
  db.Execute("UPDATE korva_nfe.nota_fiscal SET indicador_intermediador = 1");
  db.Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, cnpj_intermediador, "
             "identificacao_perfil) VALUES (7, 'MARKETPLACE', '55666777000188', 'LOJA-KORVA')");
  Linhas linhas = Montar();
  EXPECT_TRUE(Tem(linhas, "INDINTERMED_B25C=1"));
  EXPECT_TRUE(TemTrecho(linhas, {"SALVARPARTE=YA", "INCLUIRPARTE=YB", "CNPJ_YB02=55666777000188",
                                 "IDCADINTTRAN_YB03=LOJA-KORVA", "SALVARPARTE=YB"}));

  // A card sale: the intermediary goes only once the technical note is in force.
  db.Execute("UPDATE korva_nfe.pagamento_nota SET cartao = 1, forma_pagamento = '03', cnpj_credenciadora = "
             "'01027058000191', bandeira = '01', autorizacao = 'A1B2C3'");
  linhas = Montar();
  EXPECT_TRUE(TemTrecho(linhas, {"INCLUIRPARTE=YA", "TPAG_YA02=03", "VPAG_YA03=1255.00", "CNPJ_YA05=01027058000191",
                                 "TBAND_YA06=01", "CAUT_YA07=A1B2C3", "SALVARPARTE=YA", "INCLUIRPARTE=YB"}));
  SetClock(EncodeDateTime(2021, 3, 1, 9, 0, 0));
  EXPECT_FALSE(Tem(Montar(), "INCLUIRPARTE=YB"));

  // Without a configured start the indicator leaves the note and the intermediary with it.
  SetClock(std::nullopt);
  db.Execute("UPDATE korva_nfe.pagamento_nota SET cartao = 0, forma_pagamento = '15'");
  db.Execute("DELETE FROM korva_pdv.vigencia_nota_tecnica WHERE nota_tecnica = '2020.006'");
  linhas = Montar();
  EXPECT_FALSE(TemCampo(linhas, "INDINTERMED_B25C"));
  EXPECT_FALSE(Tem(linhas, "INCLUIRPARTE=YB"));
}

TEST_F(MontadorTX2NFeTest, LayoutEnvironmentPrinterAndDestinationVariants) {
  montador.contexto.ambiente = "Homologação";
  montador.contexto.impressoraEdoc = "EXPEDICAO-01";
  Linhas linhas = Montar();
  EXPECT_TRUE(Tem(linhas, "TPAMB_B24=2"));
  EXPECT_TRUE(Tem(linhas, "XNOME_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
  EXPECT_TRUE(TemTrecho(linhas, {"INFCPL_Z03=PEDIDO 4455 ENTREGAR NO PERIODO DA MANHA", "IMPRESSORA=EXPEDICAO-01",
                                 "IDDEST_B11A=2"}));

  // Layout 3.10: fields of later layouts are left out.
  db.Execute("UPDATE korva_nfe.parametros_emissao SET versao_xml = '3.10'");
  db.Execute("UPDATE korva_nfe.nota_fiscal SET indicador_pagamento = 1");
  linhas = Montar();
  EXPECT_TRUE(Tem(linhas, "VERSAO_A02=3.10"));
  EXPECT_TRUE(Tem(linhas, "INDPAG_B05=1"));
  for (const char* campo : {"INDINTERMED_B25C", "VFCPST_W06A", "VIPIDEVOL_W12A", "VFCP_W04H", "CNPJ_ZD02"})
    EXPECT_FALSE(TemCampo(linhas, campo)) << campo;

  // Export to a foreign buyer: empty CNPJ and foreign id, plates allowed, place of shipment.
  db.Execute("UPDATE korva_nfe.nota_fiscal SET dest_uf = 'EX', dest_cnpj_cpf = NULL, dest_codigo_pais = 1600, "
             "uf_embarque = 'SP', local_embarque = 'PORTO DE SANTOS', placa_veiculo = 'ABC1D23', uf_veiculo = 'SP'");
  linhas = Montar();
  EXPECT_TRUE(TemTrecho(linhas, {"CNPJ_E02=", "IDESTRANGEIRO_E03A=", "XNOME_E04=NF-E EMITIDA EM AMBIENTE DE "
                                                                      "HOMOLOGACAO - SEM VALOR FISCAL"}));
  EXPECT_TRUE(TemTrecho(linhas, {"PLACA_X19=ABC1D23", "UF_X20=SP"}));
  EXPECT_TRUE(Tem(linhas, "IDDEST_B11A=3"));
  // Without a plate, the vehicle's state and RNTRC stay out: its group begins with the plate.
  db.Execute("UPDATE korva_nfe.nota_fiscal SET placa_veiculo = NULL, rntc_veiculo = '12345678', uf_reboque = 'SP'");
  for (const char* campo : {"PLACA_X19", "UF_X20", "RNTC_X21", "PLACA_X23", "UF_X24"})
    EXPECT_FALSE(TemCampo(Montar(), campo)) << campo;
  db.Execute("UPDATE korva_nfe.nota_fiscal SET placa_veiculo = 'ABC1D23', rntc_veiculo = NULL, uf_reboque = NULL");
  linhas = Montar();
  EXPECT_TRUE(TemTrecho(linhas, {"VDUP_Y10=1255.00", "SALVARCOBRANCA", "UFSAIDAPAIS_ZA02=SP",
                                 "XLOCEXPORTA_ZA03=PORTO DE SANTOS", "INCLUIRITEM"}));
}

TEST_F(MontadorTX2NFeTest, SimpleTaxationIssuerSendsCsosnAndZeroIcmsTotals) {
  db.Execute("UPDATE korva_nfe.nota_fiscal SET emit_crt = 1");
  db.Execute("UPDATE korva_nfe.item_nota SET cst_icms = '102'");
  Linhas linhas = Montar();
  EXPECT_TRUE(TemTrecho(linhas, {"VBC_W03=0", "VICMS_W04=0"}));
  EXPECT_TRUE(Tem(linhas, "CSOSN_N12A=102"));
  EXPECT_FALSE(TemCampo(linhas, "CST_N12"));

  db.Execute("UPDATE korva_nfe.item_nota SET cst_icms = '900' WHERE id_item_nota = 12");
  linhas = Montar();
  EXPECT_TRUE(TemTrecho(linhas, {"VBC_W03=1100.00", "VICMS_W04=132.00"}));
}

}  // namespace
}  // namespace korva::edoc
