// The inbound-invoice browser's page "Importação XML": the received documents listed, their
// selection, colours and ignored documents, the service connection and the invoices generated
// from the selected documents through the XML mapping screen.
#include <algorithm>
#include <fstream>

#include "documentos_recebidos_fixture.h"
#include "platform/base/text.h"
#include "platform/net/base64.h"
#include "platform/ui/dialogs.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

class ImportacaoXmlTest : public DocumentosRecebidosFixture {
 protected:
  bool NoLog(const std::string& linha) const {
    const std::vector<std::string> log = Log();
    return std::find(log.begin(), log.end(), linha) != log.end();
  }
};

const std::string kCte = "41240344555666000177570010000004561000004560";
const std::string kCteXml =
    "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><CTe><infCte Id=\"CTe" + kCte +
    "\" versao=\"3.00\"><emit><CNPJ>44555666000177</CNPJ><xNome>Transportes Rápidos</xNome></emit>"
    "<vPrest><vTPrest>900.50</vTPrest></vPrest></infCte></CTe></cteProc>";

// Switching to the page lists the company's received documents (it used to fail on its empty
// statement with "Parameter 'CODIGO_EMPRESA' not found"): authorised or not, of the issue
// period, without an invoice of their key, not ignored, newest first; a CT-e's emitter and value
// come from its stored XML.
TEST_F(ImportacaoXmlTest, APaginaListaOsDocumentosDaEmpresaSemNotaDeEntrada) {
  Documento({.id = 1});
  Documento({.id = 2, .situacao = "CANCELADA"});
  Documento({.id = 3, .empresa = 2});
  Documento({.id = 4, .diasAtras = 1});
  Documento({.id = 5, .ignorar = 1});
  Documento({.id = 6});
  Nota({.sequencial = 60, .chave = "'" + Chave(6) + "'"});
  Documento({.id = 7, .chave = kCte, .especie = "CTE", .cnpj = "", .nome = "", .valor = ""});
  Xml(kCte, kCteXml);
  Execute("INSERT INTO korva_ven.item_multicte (id_item_multicte, cte_chave_acesso) VALUES (1, '" + kCte + "')");
  Evento(Chave(1), "2");
  Evento(Chave(1), "1");
  Evento(Chave(2), "3");

  MostraImportacao();
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(ChavesListadas(), (std::vector<std::string>{kCte, Chave(2), Chave(1)}));

  data::Query& lista = form_->Q_ImportaXML;
  ASSERT_TRUE(lista.Locate("CHAVE", Variant(kCte)));
  EXPECT_EQ(lista.FieldByName("CNPJ").AsString(), "44555666000177");
  EXPECT_EQ(lista.FieldByName("NOMEEMITENTE").AsString(), "Transportes Rápidos");
  EXPECT_DOUBLE_EQ(lista.FieldByName("VALORTOTAL").AsFloat(), 900.5);
  EXPECT_EQ(lista.FieldByName("MULTICTE").AsString(), "Sim");
  EXPECT_EQ(lista.FieldByName("MDE").AsString(), "Não");
  ASSERT_TRUE(lista.Locate("CHAVE", Variant(Chave(1))));
  EXPECT_EQ(lista.FieldByName("MDE").AsString(), "Sim/Confirmado");
  EXPECT_EQ(lista.FieldByName("MDEDESCRICAO").AsString(), "Confirmação da Operação");
  EXPECT_EQ(lista.FieldByName("CODIGO_CLIENTE_FORNECEDOR").AsInteger(), 10);
  EXPECT_EQ(lista.FieldByName("XML").AsString(), "Sim");
  EXPECT_EQ(lista.FieldByName("MULTICTE").AsString(), "Não");
  EXPECT_EQ(lista.FieldByName("CHECK").AsInteger(), 0);
  ASSERT_TRUE(lista.Locate("CHAVE", Variant(Chave(2))));
  EXPECT_EQ(lista.FieldByName("MDE").AsString(), "Sim");
  EXPECT_TRUE(form_->view_ImportacaoXmlMdeDescricaoGetProperties(1));

  // The key search ignores the period.
  Pesquisa(purchasing::cpChaveAcesso, "=", Chave(4));
  EXPECT_EQ(ChavesListadas(), std::vector<std::string>{Chave(4)});
}

TEST_F(ImportacaoXmlTest, DocumentoIgnoradoVaiParaAListaDosIgnoradosEVolta) {
  Documento({.id = 1});
  Documento({.id = 2});
  MostraImportacao();
  Foca(Chave(1));
  driver_.ExpectMessage("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?", mrNo);
  form_->btnIgnorarImportacao->Click();
  EXPECT_EQ(Scalar("SELECT NVL(ignorar_importacao, 0) FROM korva_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 1")
                .AsInteger(),
            0);

  driver_.ExpectMessage("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?", mrYes);
  form_->btnIgnorarImportacao->Click();
  EXPECT_EQ(ChavesListadas(), std::vector<std::string>{Chave(2)});

  form_->cbExibiDocumentosImportacaoXmllgnorada->Click();
  ASSERT_TRUE(form_->cbExibiDocumentosImportacaoXmllgnorada->Checked());
  EXPECT_EQ(ChavesListadas(), std::vector<std::string>{Chave(1)});
  EXPECT_FALSE(form_->btnIgnorarImportacao->Visible);
  EXPECT_TRUE(form_->btnDesfazerIgnorarImportacao->Visible);
  driver_.ExpectMessage("Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?", mrYes);
  form_->btnDesfazerIgnorarImportacao->Click();
  EXPECT_TRUE(ChavesListadas().empty());
}

TEST_F(ImportacaoXmlTest, SelecaoEmLoteEUmCTeJuntoDeNFeERecusado) {
  Documento({.id = 1});
  Documento({.id = 2});
  Documento({.id = 3, .especie = "CTE"});
  MostraImportacao();
  form_->b_SelecionarTodos->Click();
  EXPECT_EQ(form_->view_ImportacaoXml->RowCount(), 3);
  form_->b_InverterSelecao->Click();
  Marca(Chave(1));
  Marca(Chave(3));
  EXPECT_EQ(Log(), std::vector<std::string>{"Não é permitido selecionar NF-e e CTe simultaneamente!"});
  EXPECT_EQ(CorDoLog("Não é permitido selecionar NF-e e CTe simultaneamente!"), clRed);
  ASSERT_TRUE(form_->Q_ImportaXML.Locate("CHAVE", Variant(Chave(3))));
  EXPECT_EQ(form_->Q_ImportaXML.FieldByName("CHECK").AsInteger(), 0);
  ASSERT_TRUE(form_->Q_ImportaXML.Locate("CHAVE", Variant(Chave(1))));
  EXPECT_EQ(form_->Q_ImportaXML.FieldByName("CHECK").AsInteger(), 1);
  // The marks stay in the screen.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_fis.mde_consultaretorno WHERE ignorar_importacao <> 0").AsInteger(), 0);
}

// Each row's font colour by situation, manifest, XML and confirmation, first rule first.
TEST_F(ImportacaoXmlTest, CoresDasLinhasSeguemALegenda) {
  const struct {
    const char* situacao;
    const char* xml;
    const char* confirmada;
    const char* evento;  // "": no manifest
    TColor cor;
    bool riscado;
  } casos[] = {{"CANCELADA", "N", "N", "", clBlack, true},  {"AUTORIZADA", "N", "N", "", clRed, false},
               {"AUTORIZADA", "N", "S", "2", clFuchsia, false}, {"AUTORIZADA", "N", "S", "1", clGreen, false},
               {"AUTORIZADA", "N", "S", "3", clBlack, false}, {"AUTORIZADA", "S", "S", "2", clBlue, false},
               {"AUTORIZADA", "S", "N", "1", clRed, false},   {"AUTORIZADA", "S", "S", "", clBlack, false}};
  int id = 0;
  for (const auto& caso : casos) {
    ++id;
    Documento({.id = id, .situacao = caso.situacao, .xml = caso.xml, .confirmada = caso.confirmada});
    if (*caso.evento) Evento(Chave(id), caso.evento);
  }
  MostraImportacao();
  TGridView* grade = form_->view_ImportacaoXml;
  ASSERT_EQ(grade->RowCount(), id);
  for (int linha = 0; linha < grade->RowCount(); ++linha) {
    const int caso = static_cast<int>(id - linha - 1);  // newest first
    TGridCell celula;
    celula.Row = linha;
    celula.RecordIndex = grade->RowRecordIndex(linha);
    TCellStyle estilo;
    form_->view_ImportacaoXmlCustomDrawCell(grade, celula, estilo);
    EXPECT_EQ(estilo.Font.Color, casos[caso].cor) << "caso " << caso;
    EXPECT_EQ(estilo.Font.Style.Contains(fsStrikeOut), casos[caso].riscado) << "caso " << caso;
  }
  // The focused row is drawn white on navy.
  EXPECT_EQ(grade->CellStyle(grade->FocusedRowIndex(), 1).Color, clNavy);
  EXPECT_EQ(grade->CellStyle(grade->FocusedRowIndex(), 1).Font.Color, clWhite);
}

TEST_F(ImportacaoXmlTest, GerarNotaContaOsAutorizadosSelecionadosAteDez) {
  for (int id = 1; id <= 12; ++id) Documento({.id = id, .situacao = id == 12 ? "CANCELADA" : "AUTORIZADA"});
  MostraImportacao();
  form_->b_importa_nota->Click();
  EXPECT_EQ(Log(), std::vector<std::string>{"Nenhuma nota foi selecionada para gerar a entrada!"});

  form_->b_SelecionarTodos->Click();
  form_->b_importa_nota->Click();
  EXPECT_EQ(Log().back(), "Não é permitido selecionar mais que 10 notas simultaneamente!");

  // Ten authorised ones go on (the cancelled one does not count and is skipped): none has its
  // XML here, each is refused in the log and the run reaches its end.
  Execute("UPDATE korva_fis.mde_consultaretorno SET xml_download = 'N'");
  form_->btnLocaliza->Click();
  form_->b_SelecionarTodos->Click();
  Marca(Chave(1));
  form_->b_importa_nota->Click();
  const std::vector<std::string> log = Log();
  EXPECT_EQ(log.size(), 20u);
  EXPECT_EQ(log.front(), "XML não encontrado! Chave de acesso: " + Chave(11));
  EXPECT_EQ(log[1], "Não foi gerado Entrada para a Chave de acesso: " + Chave(11));
  EXPECT_FALSE(NoLog("XML não encontrado! Chave de acesso: " + Chave(12)));
  EXPECT_FALSE(NoLog("XML não encontrado! Chave de acesso: " + Chave(1)));
}

// One run over documents in screen order: a refused manifest event and a layout the import does
// not take are reported and the run goes on; the NF-e of a registered supplier and a CT-e of
// layout 3.00 open the mapping screen with the company, key and kind; a key whose invoice exists
// ends the run there.
TEST_F(ImportacaoXmlTest, CadaDocumentoSelecionadoTemSuaRecusaOuAbreOMapeamento) {
  const std::string nfe = "35240311222333000144550010000123451123456780";
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, cpf_cnpj, ativa) VALUES (500, 'Frigorífico', "
          "'11222333000144', 1)");
  Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade, situacao) "
          "VALUES (500, 'Frigorífico', '11222333000144', 500, 'A')");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, cpf_cnpj, ativa) VALUES (600, 'Transportes', "
          "'44555666000177', 1)");
  Documento({.id = 9, .chave = kCte, .especie = "CTE"});
  Xml(kCte, kCteXml);
  Documento({.id = 1});
  Documento({.id = 2, .chave = nfe});
  Xml(nfe, Arquivo("nfe_fornecedor.xml"));
  Documento({.id = 3});
  Xml(Chave(3), "<nfeProc versao=\"3.10\"><NFe/></nfeProc>");
  Documento({.id = 4});
  Evento(Chave(4), "DO");
  Documento({.id = 5});
  MostraImportacao();
  for (int id : {3, 4, 5}) Marca(Chave(id));
  Marca(nfe);

  std::vector<std::string> abertas;
  const auto mapeamento = [&] {
    driver_.OnShowModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
      abertas.push_back(tela.nEspecie + " " + tela.nChaveAcesso + " " + std::to_string(tela.CodigoEmpresa) + " " +
                        std::to_string(static_cast<int>(tela.codigo_fornecedor)) + " " + tela.UfEmpresa);
      tela.Close();
    });
  };
  mapeamento();
  form_->b_importa_nota->Click();
  EXPECT_EQ(abertas, std::vector<std::string>{"NFE " + nfe + " 1.000000 500 SP"}) << ::testing::PrintToString(Log());
  EXPECT_TRUE(NoLog("Erro ao importar XML da Chave de Acesso: " + Chave(5) + " não encontrada!"));
  EXPECT_TRUE(NoLog("Erro ao importar XML: Operation aborted - Chave de Acesso: " + Chave(5)));
  EXPECT_TRUE(NoLog("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", "
                    "\"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: " + Chave(4)));
  EXPECT_TRUE(NoLog("Não foi gerado Entrada para a Chave de acesso: " + Chave(4)));
  EXPECT_TRUE(NoLog("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: " +
                    Chave(3)));
  EXPECT_EQ(purchasing::F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr);

  // The CT-e alone (kinds are never mixed) goes to the mapping screen without a supplier.
  form_->b_DesmarcarTodos->Click();
  Marca(kCte);
  mapeamento();
  form_->b_importa_nota->Click();
  ASSERT_EQ(abertas.size(), 2u) << ::testing::PrintToString(erros_.messages);
  EXPECT_EQ(abertas[1], "CTE " + kCte + " 1.000000 0 SP");

  // Once an invoice of the NF-e's key exists the run stops at it: the list is not searched again
  // and the next document is not reached.
  Nota({.sequencial = 90, .numero = 12345, .chave = "'" + nfe + "'"});
  form_->b_DesmarcarTodos->Click();
  Marca(nfe);
  Marca(Chave(1));
  ExceptionRecorder erros;
  form_->b_importa_nota->Click();
  EXPECT_EQ(Log().size(), 1u);
  EXPECT_EQ(Log().front(),
            "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: 12345\r"
            "Data de Entrada: 18/03/2026\rChave de Acesso: " + nfe);
  EXPECT_EQ(abertas.size(), 2u);
}

// A document whose own protocol is a denial is told and the run goes on with the next one; a
// CT-e whose key is booked already is refused like an NF-e's, before its mapping screen opens.
TEST_F(ImportacaoXmlTest, DocumentoDenegadoOuCTeJaLancadoNaoAbreOMapeamento) {
  const std::string denegada = "35240311222333000144550010000123451123456780";
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, cpf_cnpj, ativa) VALUES (500, 'Frigorífico', "
          "'11222333000144', 1)");
  Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade, situacao) "
          "VALUES (500, 'Frigorífico', '11222333000144', 500, 'A')");
  Documento({.id = 2, .chave = denegada});
  Xml(denegada, StringReplace(Arquivo("nfe_fornecedor.xml"), "<cStat>100</cStat>",
                              "<cStat>302</cStat><xMotivo>Uso Denegado: Irregularidade fiscal do destinatario</xMotivo>",
                              rfReplaceAll));
  Documento({.id = 9, .chave = kCte, .especie = "CTE"});
  Xml(kCte, kCteXml);
  MostraImportacao();
  Marca(denegada);
  int abertas = 0;
  driver_.OnShowModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
    ++abertas;
    tela.Close();
  });
  form_->b_importa_nota->Click();
  EXPECT_TRUE(NoLog("Erro ao importar XML: O documento não pode ser importado: a SEFAZ denegou o seu uso (cStat 302 - "
                    "Uso Denegado: Irregularidade fiscal do destinatario). Importação não realizada. - Chave de "
                    "Acesso: " + denegada))
      << ::testing::PrintToString(Log());
  EXPECT_EQ(abertas, 0);

  Nota({.sequencial = 91, .numero = 987, .chave = "'" + kCte + "'"});
  form_->b_DesmarcarTodos->Click();
  Marca(kCte);
  ExceptionRecorder erros;
  form_->b_importa_nota->Click();
  EXPECT_EQ(Log().front().rfind("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\r"
                                "Documento: 987\r", 0),
            0u)
      << ::testing::PrintToString(Log());
  EXPECT_EQ(abertas, 0);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada").AsInteger(), 1);
}

TEST_F(ImportacaoXmlTest, FornecedorNaoCadastradoEncerraAExecucao) {
  const std::string nfe = "35240311222333000144550010000123451123456780";
  Documento({.id = 1, .chave = nfe});
  Xml(nfe, Arquivo("nfe_fornecedor.xml"));
  MostraImportacao();
  Marca(nfe);
  form_->b_importa_nota->Click();
  EXPECT_EQ(Log(), std::vector<std::string>{"Fornecedor não cadastrado! Chave de Acesso: " + nfe});
}

// The connection's settings: each missing one is listed and the action ends with the error; a
// complete set logs in to the service with the company's CNPJ and group, whose import takes the
// file encoded in Base64.
TEST_F(ImportacaoXmlTest, ConexaoComOServicoDeDocumentosECargaManual) {
  MostraImportacao();
  Execute("UPDATE korva_nfe.parametros SET xml_grupo = NULL, xml_senha = NULL, edoc_delimitador = NULL");
  try {
    form_->ConfiguraConexaoEDoc();
    ADD_FAILURE() << "a conexão sem grupo nem senha foi aceita";
  } catch (const Exception& erro) {
    EXPECT_STREQ(erro.what(), "Atenção! Host não configurado para CNPJ 12345678000195");
  }
  EXPECT_EQ(Log(), (std::vector<std::string>{"Atenção! Grupo não configurado!", "Atenção! Senha não configurada!",
                                             "Atenção! Delimitador não configurado!"}));
  EXPECT_EQ(form_->e_delimitador, "|");

  Execute("UPDATE korva_nfe.parametros SET xml_grupo = 'grupo1', xml_senha = 's3gredo', edoc_delimitador = '#'");
  const std::string arquivo = ::testing::TempDir() + "carga_manual.xml";
  {
    std::ofstream saida(arquivo);
    saida << "<nfeProc/>";
  }
  edoc_.On("POST", "/ManagerAPIWeb/nfe/importa", FakeReply::Text("OK - importado"));
  form_->cxButton1->Enabled = true;
  driver_.ExpectOpenFile(arquivo);
  form_->cxButton1->Click();
  EXPECT_EQ(Log(), (std::vector<std::string>{"Conectado no e-Doc (" + edoc_.BaseUrl() + "). CNPJ: 12345678000195",
                                             "Tentando importar arquivo XML para o eDoc...", "OK - importado",
                                             "Atualize a pesquisa (F3), e importe Notas de Entrada."}));
  EXPECT_EQ(CorDoLog("OK - importado"), clPurple);
  EXPECT_EQ(form_->e_delimitador, "#");
  const RecordedRequest pedido = edoc_.LastRequest();
  EXPECT_EQ(pedido.version, "HTTP/1.0");
  EXPECT_EQ(pedido.Header("cnpj"), "12345678000195");
  EXPECT_EQ(pedido.Header("grupo"), "grupo1");
  EXPECT_EQ(pedido.Header("encode"), "true");
  EXPECT_EQ(pedido.Header("Authorization"), "Basic " + net::Base64Encode("korva:s3gredo"));
  EXPECT_EQ(pedido.body, "arquivo=PG5mZVByb2MvPg%3D%3D");

  edoc_.Stop();
  driver_.ExpectOpenFile(arquivo);
  form_->cxButton1->Click();
  EXPECT_EQ(Log().back(), "Erro na comunicação com o Manager eDOC");
}

}  // namespace
}  // namespace korva::test
